#!/usr/bin/env bash
# Everything molvane-balance writes as JSON over the reactions table, the hard
# set and the batch fuzz corpus (--json, with --steps, with --analysis; the
# one-set form and the batch form; stderr and exit statuses too), on one
# stream, so that two builds can be compared byte for byte:
#
#   bash scripts/json_outputs.sh BINARY > outputs.txt
set -uo pipefail
balance=$(realpath "${1:?usage: json_outputs.sh MOLVANE_BALANCE}")
cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit 1

hard='H491O217N395S570P475Na353Fe353 C282H160O152N237S428P122K270Na756Cl480Fe276'
hard+=' C100H330S212P414Na212Fe212 C419H294O113N473S113P301Na188Cl188Ca444'
hard+=' N479K316Na459Cl459Ca108 C407H114O295N166S295P216K443Ca486'
hard+=' C217N387S384K245Na384Fe384 H411N128K355Na439Cl439Ca156'
hard+=' C192N286S422P380Na920Cl498Fe422 H328O491N202S491P363K401Na301Cl301Ca248'

sets=$(mktemp)
trap 'rm -f "$sets"' EXIT
tail -n +2 testdata/reactions.tsv | cut -f3 > "$sets"
echo "$hard" >> "$sets"

options=("--json" "--json --steps" "--json --analysis" "--json --steps --analysis --acidic")
for option in "${options[@]}"; do
  echo "== batch $option"
  # shellcheck disable=SC2086
  "$balance" $option --batch "$sets" 2>&1
  echo "status $?"
done
set -f  # the species are split at white space, never globbed
for option in "${options[@]}"; do
  echo "== sets $option"
  while IFS= read -r line; do
    # shellcheck disable=SC2086
    "$balance" $option -- $line 2>&1
    echo "status $?"
  done < "$sets"
done
set +f
for option in "${options[@]}"; do
  for file in fuzz/corpus/batch/*; do
    echo "== corpus $option ${file##*/}"
    # shellcheck disable=SC2086
    "$balance" $option --batch "$file" 2>&1
    echo "status $?"
  done
done
