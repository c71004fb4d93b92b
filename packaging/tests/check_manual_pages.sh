#!/usr/bin/env bash
# Every manual page formats without a single groff warning.
#   check_manual_pages.sh PAGE...
set -uo pipefail
readonly skipped=77
command -v groff >/dev/null || { echo "groff is not installed"; exit $skipped; }

status=0
for page in "$@"; do
  warnings=$(groff -man -ww -z "$page" 2>&1)
  if [ -n "$warnings" ] || ! [ -s "$page" ]; then
    echo "$page:" >&2
    echo "$warnings" >&2
    status=1
  fi
done
exit $status
