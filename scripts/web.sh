#!/usr/bin/env bash
# Builds the web page (the core as WebAssembly, preset "web") into
# build/web/site/ and serves it on 127.0.0.1, printing the address.
#   ./scripts/web.sh [--build-only] [--port PORT]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build_only=false
port=${MOLVANE_WEB_PORT:-8028}
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) build_only=true ;;
    --port)
      [ $# -ge 2 ] || { echo "usage: $0 [--build-only] [--port PORT]" >&2; exit 64; }
      port=$2
      shift
      ;;
    -h | --help)
      echo "usage: $0 [--build-only] [--port PORT]"
      exit 0
      ;;
    *)
      echo "usage: $0 [--build-only] [--port PORT]" >&2
      exit 64
      ;;
  esac
  shift
done

bash scripts/deps.sh web
# em++'s JavaScript optimiser finds Debian's acorn there whatever node runs it.
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web
site=$PWD/build/web/site
echo "The page is built in $site (open index.html there, or serve it)."
$build_only && exit 0

echo "Serving the page at http://127.0.0.1:$port/ (Ctrl+C stops)"
exec python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port"
