#!/usr/bin/env bash
# Fails on any C++ file that clang-format would change, and on any clang-tidy
# finding in the files the default build compiles. clang-tidy reads the
# compile database of build/default, so this configures that build first when
# it is missing.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/deps.sh
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
echo "== clang-format on ${#sources[@]} files"
clang-format --dry-run --Werror "${sources[@]}"

[ -f build/default/compile_commands.json ] || cmake --preset default >/dev/null
# The same database without the GCC-only tuning flags, which clang does not know.
mkdir -p build/default/tidy
sed -E 's/ -m(memset|memcpy)-strategy=[^ "]*//g' build/default/compile_commands.json \
  >build/default/tidy/compile_commands.json
# Every file the default build compiles: the core, the window, main.cpp, the
# tests and the benchmark (the fuzz targets and the web page's binding build
# with their own presets).
# The window's generated headers (ui_*.h, moc) must exist, so the window is
# built first.
cmake --build build/default --target molvane_shell >/dev/null
mapfile -t sources < <(git ls-files '*.cpp' | grep -Ev '^(fuzz|web)/')
echo "== clang-tidy on ${#sources[@]} files"
printf '%s\n' "${sources[@]}" |
  xargs -P "$(nproc)" -n 2 clang-tidy -p build/default/tidy --quiet 2> >(grep -v 'warnings generated' >&2)
