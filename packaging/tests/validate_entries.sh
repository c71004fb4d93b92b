#!/usr/bin/env bash
# The software-centre file and the desktop entry as the desktop's own tools
# read them: appstreamcli and desktop-file-validate must find no error and no
# warning (hints and pedantic notes are allowed).
#   validate_entries.sh METAINFO DESKTOP_ENTRY
set -uo pipefail
readonly skipped=77
metainfo=$1
desktop=$2

for tool in appstreamcli desktop-file-validate; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit $skipped; }
done

status=0
if ! appstreamcli validate --no-net "$metainfo"; then
  echo "appstreamcli finds faults in $metainfo" >&2
  status=1
fi
report=$(desktop-file-validate "$desktop" 2>&1) || status=1
echo "$report"
if grep -qE ': (error|warning):' <<<"$report"; then
  echo "desktop-file-validate finds faults in $desktop" >&2
  status=1
fi
exit $status
