#!/usr/bin/env bash
# Builds the web page for the browser tests, preset "web" in BUILD_DIR.
# Skipped (status 77) when emscripten is not installed.
#   build_site.sh SOURCE_DIR BUILD_DIR WERROR
set -euo pipefail
source_dir=$1
build_dir=$2
werror=${3:-OFF}
if ! command -v em++ >/dev/null 2>&1; then
  echo "skipped: em++ (Debian's emscripten) is not installed"
  exit 77
fi
export NODE_PATH=/usr/share/nodejs
cd "$source_dir"
cmake --preset web -B "$build_dir" -DMOLVANE_WERROR="$werror" >/dev/null
cmake --build "$build_dir" -j4
