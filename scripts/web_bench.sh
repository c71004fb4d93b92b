#!/usr/bin/env bash
# The web page's speed beside the native core's, from one run: builds the
# site (preset web) and the native benchmark (preset default), then times the
# benchmark page in headless Chromium and the native cases on one core.
#   ./scripts/web_bench.sh [CPU]     (CPU: the core to pin the native run to, default 0)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/web.sh --build-only
bash scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target molvane_bench
for program in /usr/bin/chromium /usr/bin/chromedriver; do
  [ -x "$program" ] || { echo "$program is needed: apt-get install chromium chromium-driver python3-selenium" >&2; exit 1; }
done
exec /usr/bin/python3 web/bench/page_bench.py build/web/site build/default/bench/molvane_bench "${1:-0}"
