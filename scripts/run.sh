#!/usr/bin/env bash
# Builds Molvane (the window, molvane-balance and everything they install)
# and opens the window.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/deps.sh
cmake --preset default
cmake --build --preset default --target molvane molvane-balance molvane_icon_pngs molvane_packaging_files
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No desktop found (DISPLAY is not set). To see the window without one: xvfb-run -a $0" >&2
  exit 1
fi
exec build/default/molvane
