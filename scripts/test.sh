#!/usr/bin/env bash
# Builds and runs every test. With "sanitize" it builds and runs them under
# AddressSanitizer and UndefinedBehaviorSanitizer instead.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

preset=${1:-default}
bash scripts/deps.sh

options=()
[ "${CI:-}" = true ] && options+=(-DMOLVANE_WERROR=ON)
if [ "$preset" = sanitize ]; then
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
  export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp}
fi
export QT_QPA_PLATFORM=offscreen
# Qt wants a private runtime folder; make one for this run when there is
# none, and remove it afterwards.
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -O "$XDG_RUNTIME_DIR" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
  export XDG_RUNTIME_DIR
fi

# As many jobs as the machine has cores, for the build and the tests.
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset "$preset" "${options[@]}"
cmake --build --preset "$preset" --parallel "$jobs"
ctest --preset "$preset" --parallel "$jobs"
