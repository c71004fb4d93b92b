#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, only those
# that are missing, so a second run costs nothing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build
  qt6-base-dev qt6-tools-dev qt6-l10n-tools libboost-dev libgtest-dev libbenchmark-dev
  clang libclang-rt-dev clang-format clang-tidy
  xvfb xauth fonts-dejavu-core fonts-noto-cjk qt6-translations-l10n
  nlohmann-json3-dev
  dpkg-dev file lintian appstream desktop-file-utils groff-base
)
# The programs the real-client tests read the documents with, and the web
# page's build and browser, for CI only: without them those tests are skipped.
if [ "${CI:-}" = true ]; then
  packages+=(
    texlive-latex-base texlive-latex-recommended texlive-science
    chromium libxml2-utils unzip libreoffice-writer-nogui libreoffice-math-nogui poppler-utils
    lmodern latex-cjk-chinese latex-cjk-chinese-arphic-gbsn00lp
    emscripten chromium-driver python3-selenium
  )
fi
# "deps.sh web": only what the web page's build needs (scripts/web.sh), no Qt.
if [ "${1:-}" = web ]; then
  packages=(cmake ninja-build libboost-dev nlohmann-json3-dev emscripten python3)
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

install="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}"
echo "Installing the packages the build needs: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sh -c "$install" && exit 0
elif command -v sudo >/dev/null 2>&1; then
  sudo sh -c "$install" && exit 0
fi
cat >&2 <<MSG

Molvane needs Debian packages that are not installed, and they could not be
installed from here. Run this as root, then try again:

  $install

MSG
exit 1
