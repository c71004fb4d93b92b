#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for a bounded time from a copy of the seed corpus in fuzz/corpus.
# Any finding (crash, failed check, timeout, leak, out of memory) makes it exit
# non-zero; the input that found it is kept in build/fuzz/artifacts/TARGET/.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#
# SECONDS per target: the argument, else FUZZ_SECONDS, else 60. TARGET is
# species, set or batch (default all three). FUZZ_FLAGS adds libFuzzer options, for a long
# run on several cores for instance FUZZ_FLAGS="-jobs=3 -workers=3".
# Everything it writes stays under build/fuzz; the corpus copies grow from run
# to run there, so later runs start from what earlier ones found.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
root=$PWD

seconds=${FUZZ_SECONDS:-60}
if [ $# -gt 0 ] && [[ $1 =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(species set batch)
for target in "${targets[@]}"; do
  case $target in
    species | set | batch) ;;
    *)
      echo "fuzz.sh: unknown target $target (species, set or batch)" >&2
      exit 64
      ;;
  esac
done

bash scripts/deps.sh
options=()
[ "${CI:-}" = true ] && options+=(-DMOLVANE_WERROR=ON)
cmake --preset fuzz "${options[@]}"
cmake --build --preset fuzz --target "${targets[@]/#/fuzz_}" molvane-balance

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
work=$root/build/fuzz
status=0
for target in "${targets[@]}"; do
  corpus=$work/corpus/$target
  artifacts=$work/artifacts/$target
  mkdir -p "$corpus" "$artifacts" "$work/logs/$target"
  cp -r "$root/fuzz/corpus/$target/." "$corpus/"
  # One box holds 60 characters; a set is up to ten boxes, one per line; a
  # batch file has room for a line over the 4096-byte limit and a few more.
  max_len=60
  [ "$target" = set ] && max_len=610
  [ "$target" = batch ] && max_len=8192
  echo "== fuzz_$target for $seconds s"
  # libFuzzer writes worker logs into the current folder: keep them in build/.
  if ! (cd "$work/logs/$target" &&
    "$work/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=1 \
      -rss_limit_mb=1024 -malloc_limit_mb=64 -max_len="$max_len" -dict="$root/fuzz/molvane.dict" \
      -artifact_prefix="$artifacts/" -print_final_stats=1 ${FUZZ_FLAGS:-} "$corpus"); then
    echo "fuzz_$target found a fault: see $artifacts" >&2
    status=1
  fi
done

# Whole-process runs of molvane-balance, built with the same sanitizers, as a
# hostile caller makes them: standard output full or closed, a line of 64 MB,
# a title of any bytes, a folder as input. Each must end with its status.
echo "== hostile runs of molvane-balance"
tool=$work/tools/molvane-balance
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
hostile() {
  local expected=$1 setup=$2
  shift 2
  local got=0
  (cd "$scratch" && eval "$setup" && exec "$tool" "$@") </dev/null 2>"$scratch/err" || got=$?
  if [ "$got" != "$expected" ]; then
    echo "hostile run failed (status $got, not $expected): $setup molvane-balance $*" >&2
    head -c 2000 "$scratch/err" >&2
    status=1
  fi
}
hostile 74 'exec >/dev/full' H2 O2 H2O
hostile 74 'exec >&-' H2 O2 H2O
hostile 74 'exec >/dev/full' --steps KMnO4 HCl KCl MnCl2 H2O Cl2
hostile 74 'exec >&-' --json --steps --analysis CuSO4.5H2O CuSO4 H2O
hostile 74 'exec >/dev/full' --batch "$root/fuzz/corpus/batch/$(ls "$root/fuzz/corpus/batch" | head -n 1)"
hostile 74 'exec >/dev/full' --worksheet "$root/tools/tests/worksheet_sample.batch" --shuffle 9
hostile 2 'exec >/dev/null' H0 H2
hostile 66 'exec >/dev/null' --batch /
head -c 67108864 /dev/zero | tr '\0' H >"$scratch/huge.batch"
hostile 2 'exec >/dev/null' --batch huge.batch
hostile 0 'exec >/dev/null' --worksheet "$root/tools/tests/worksheet_sample.batch" \
  --worksheet-format latex --title "$(printf 'a\n\nb\001\377 \\input{x} </title> 化学 😀')"
exit $status
