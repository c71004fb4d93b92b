#!/usr/bin/env bash
# Worksheet titles of any text through pdflatex: a blank line, CJK, the
# characters T1 needs (<, >, |, quotes), TeX's specials and injections, an
# invalid byte and a control character. Each exercise must compile without a
# warning and pdftotext must read its heading back as the title shows it
# (white space aside: pdftotext spaces CJK glyphs its own way). Skipped
# (status 77) when pdflatex, pdftotext, mhchem, lmodern or the CJK package is
# absent.
#   MOLVANE_BALANCE=... worksheet_titles.sh OUTPUT_DIR
set -uo pipefail
readonly skipped=77
out=$1

for program in pdflatex pdftotext kpsewhich; do
  command -v "$program" >/dev/null || { echo "SKIPPED: $program is not installed"; exit $skipped; }
done
for package in mhchem.sty lmodern.sty CJKutf8.sty; do
  kpsewhich "$package" >/dev/null || { echo "SKIPPED: $package is not installed"; exit $skipped; }
done
rm -rf "$out"
mkdir -p "$out" && cd "$out" || exit 1
printf 'H2 O2 H2O\n--acidic MnO4- Fe+2 Mn+2 Fe+3\n' >sets.batch

# Each title and the heading it reads back as.
titles=(
  $'Quiz\n\nWeek 3'
  '化学方程式の练习 (第3回)'
  'Compare <, > and |: "a" << b -- c'
  '\input{/etc/passwd} \write18{touch x} 100% $5 #1 & a_b ~ ^ {}'
  $'bad\xff byte\x01s, caf\xc3\xa9'
)
readings=(
  'Quiz Week 3'
  '化学方程式の练习 (第3回)'
  'Compare <, > and |: "a" << b -- c'
  '\input{/etc/passwd} \write18{touch x} 100% $5 #1 & a_b ~ ^ {}'
  'bad? bytes, café'
)
status=0
for i in "${!titles[@]}"; do
  if ! "$MOLVANE_BALANCE" --worksheet sets.batch --worksheet-format latex --title "${titles[$i]}" \
    --output-prefix "title$i" >/dev/null 2>"title$i.err"; then
    cat "title$i.err" >&2
    status=1
    continue
  fi
  if ! pdflatex -halt-on-error -interaction=nonstopmode "title$i-exercise.tex" >"title$i.out" 2>&1; then
    echo "FAIL: title $i does not compile" >&2
    tail -n 20 "title$i-exercise.log" >&2
    status=1
    continue
  fi
  if grep -a -n -i -E 'warning|undefined|missing character' "title$i-exercise.log" >&2; then
    echo "FAIL: title $i gives warnings" >&2
    status=1
  fi
  read=$(pdftotext -q "title$i-exercise.pdf" - | tr -d ' \n\f\t')
  # The name and date line's words, wherever pdftotext reads them.
  read=${read/Name:/}
  read=${read/Date:/}
  expected=$(printf '%s' "${readings[$i]}" | tr -d ' ')
  if [[ $read != "$expected"Balanceeachequation* ]]; then
    echo "FAIL: title $i reads back as: $read" >&2
    echo "      expected: $expected" >&2
    status=1
  fi
  [ -e x ] && { echo "FAIL: title $i ran a shell command" >&2; status=1; }
done
[ $status -eq 0 ] && echo "${#titles[@]} titles compile and read back"
exit $status
