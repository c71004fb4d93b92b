#!/usr/bin/env bash
# Builds the Debian package from the build folder into a temporary folder and
# checks it: its fields, its Depends (found by dpkg-shlibdeps), every file it
# must install, the installed software-centre file with its desktop entry, and
# lintian finding no error.
#   check_package.sh BUILD_DIR VERSION APP_ID
set -uo pipefail
readonly skipped=77
build=$1
version=$2
app_id=$3

for tool in dpkg-deb dpkg-shlibdeps cpack; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit $skipped; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  exit 1
fi
package=$(echo "$work"/molvane_*.deb)
[ -f "$package" ] || { echo "no package in $work" >&2; ls "$work" >&2; exit 1; }

status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}

field() { dpkg-deb -f "$package" "$1"; }
[ "$(field Package)" = molvane ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version), not $version"
[ "$(field Section)" = science ] || fail "Section is $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
description=$(field Description)
[ "$(wc -l <<<"$description")" -gt 2 ] || fail "no long description: $description"
depends=$(field Depends)
echo "Depends: $depends"
depends_on=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
for library in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6; do
  grep -qxF "$library" <<<"$depends_on" || fail "Depends lacks $library"
done
[ "$(field Recommends)" = qt6-translations-l10n ] ||
  fail "Recommends is '$(field Recommends)', not qt6-translations-l10n"

contents=$(dpkg-deb -c "$package" | awk '{print $6}' | sed 's|^\.||; s|\(.\)/$|\1|')
expected=(
  /usr/bin/molvane
  /usr/bin/molvane-balance
  "/usr/share/applications/$app_id.desktop"
  "/usr/share/metainfo/$app_id.metainfo.xml"
  /usr/share/icons/hicolor/scalable/apps/molvane.svg
  /usr/share/icons/hicolor/48x48/apps/molvane.png
  /usr/share/icons/hicolor/256x256/apps/molvane.png
  /usr/share/man/man1/molvane.1.gz
  /usr/share/man/man1/molvane-balance.1.gz
  /usr/share/bash-completion/completions/molvane-balance
  /usr/share/doc/molvane/copyright
  /usr/share/doc/molvane/changelog.gz
)
for file in "${expected[@]}"; do
  grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done
# Nothing of the build or the tests slips in.
unexpected=$(grep -vE '^/(usr(/bin(/molvane(-balance)?)?|/share(/(applications|metainfo|icons|man|bash-completion|doc)(/.*)?)?)?)?$' <<<"$contents")
[ -z "$unexpected" ] || fail "the package holds more: $unexpected"

# The software-centre file and the desktop entry it launches, as installed.
if command -v appstreamcli >/dev/null; then
  dpkg-deb -x "$package" "$work/tree"
  appstreamcli validate-tree --no-net "$work/tree" || fail "appstreamcli validate-tree finds faults"
fi

if command -v lintian >/dev/null; then
  lintian --tag-display-limit 0 "$package" >"$work/lintian.log" 2>&1
  cat "$work/lintian.log"
  grep -q '^E: ' "$work/lintian.log" && fail "lintian reports errors"
else
  echo "lintian is not installed: not run"
fi
exit $status
