#!/usr/bin/env bash
# Reads the writers' documents with the programs teachers paste them into:
#   latex        pdflatex with mhchem compiles every equation and formula;
#   html         headless Chromium renders the HTML and MathML page to
#                samples.png (look at it);
#   mathml       every MathML file is well-formed XML (xmllint);
#   libreoffice  headless LibreOffice Writer loads the MathML as formula
#                objects of an ODF text and LibreOffice Math reads each one
#                with its subscripts, charges and hydrate dot;
#   worksheet-latex  pdflatex compiles the worksheet's exercise and key;
#                pdftotext, when installed, reads them back;
#   worksheet-html   headless Chromium renders both to PNG (look at them)
#                and prints both to PDF.
# Skipped (status 77) when the program is not installed.
#   real_clients.sh CLIENT SAMPLES_PROGRAM OUTPUT_DIR
set -uo pipefail
readonly skipped=77
client=$1
samples=$2
out=$3

# Headless Chromium's screenshot of page into picture, a PNG or a failure.
screenshot() {
  local page=$1 picture=$2
  local sandbox=()
  [ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
  timeout 120 chromium --headless --disable-gpu --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync "${sandbox[@]}" --user-data-dir="$out/profile" \
    --hide-scrollbars --window-size=1000,1300 --screenshot="$out/$picture" \
    "file://$out/$page" >chromium.out 2>&1
  if [ "$(head -c 8 "$picture" 2>/dev/null | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]; then
    echo "no screenshot in $out/$picture" >&2
    cat chromium.out >&2
    return 1
  fi
  echo "screenshot: $out/$picture"
}

# pdflatex on document.tex, failing on an error or a warning in its log.
compile() {
  local document=$1
  if ! pdflatex -halt-on-error -interaction=nonstopmode "$document.tex" >"$document.out" 2>&1; then
    tail -n 30 "$document.log" >&2
    return 1
  fi
  # What TeX cannot typeset is only a warning in the log.
  if grep -n -i -E 'warning|undefined|missing character' "$document.log" >&2; then return 1; fi
  [ -s "$document.pdf" ] || { echo "no $document.pdf" >&2; return 1; }
}

need() {
  command -v "$1" >/dev/null || { echo "SKIPPED: $1 is not installed"; exit $skipped; }
}

rm -rf "$out"
"$samples" "$out" || exit 1
cd "$out" || exit 1

case $client in
  latex)
    need pdflatex
    kpsewhich mhchem.sty >/dev/null || { echo "SKIPPED: mhchem is not installed"; exit $skipped; }
    if ! pdflatex -halt-on-error -interaction=nonstopmode samples.tex >pdflatex.out 2>&1; then
      tail -n 30 samples.log >&2
      exit 1
    fi
    # What TeX cannot typeset is only a warning in the log.
    if grep -n -i -E 'warning|undefined|missing character' samples.log >&2; then exit 1; fi
    [ -s samples.pdf ] || { echo "no samples.pdf" >&2; exit 1; }
    ;;
  html)
    need chromium
    sandbox=()
    [ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
    timeout 120 chromium --headless --disable-gpu --no-first-run --disable-background-networking \
      --disable-component-update --disable-sync "${sandbox[@]}" --user-data-dir="$out/profile" \
      --hide-scrollbars --window-size=1000,1300 --screenshot="$out/samples.png" \
      "file://$out/samples.html" >chromium.out 2>&1
    if [ "$(head -c 8 samples.png 2>/dev/null | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]; then
      echo "no screenshot in $out/samples.png" >&2
      cat chromium.out >&2
      exit 1
    fi
    echo "screenshot: $out/samples.png"
    ;;
  worksheet-latex)
    need pdflatex
    kpsewhich mhchem.sty >/dev/null || { echo "SKIPPED: mhchem is not installed"; exit $skipped; }
    kpsewhich lmodern.sty >/dev/null || { echo "SKIPPED: lmodern is not installed"; exit $skipped; }
    # mhchem reads each \ce slowly: the two documents at once.
    compile worksheet-exercise &
    exercise=$!
    compile worksheet-key || exit 1
    wait $exercise || exit 1
    # Read back: the name and date line, the open-ended set said in words,
    # the medium on its item's line in both documents.
    command -v pdftotext >/dev/null || { echo "pdftotext is not installed: not read back"; exit 0; }
    pdftotext -layout worksheet-exercise.pdf exercise.txt || exit 1
    pdftotext -layout worksheet-key.pdf key.txt || exit 1
    grep -q -E '^ *Name: .*Date:' exercise.txt || { echo "no name and date line" >&2; exit 1; }
    grep -q 'Open-ended: this set has several independent equations: any combination' exercise.txt ||
      { echo "no open-ended set in the exercise" >&2; exit 1; }
    grep -q 'Open-ended: ' key.txt || { echo "no open-ended set in the key" >&2; exit 1; }
    for text in exercise.txt key.txt; do
      if ! grep -E '(solution|→)' "$text" | grep -q -E '(→|->).*in (acidic|basic) solution'; then
        echo "the medium is not on its item's line in $text" >&2
        exit 1
      fi
    done
    ;;
  worksheet-html)
    need chromium
    sandbox=()
    [ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
    screenshot worksheet-exercise.html worksheet-exercise.png || exit 1
    screenshot worksheet-key.html worksheet-key.png || exit 1
    # Printed: the medium on its item's line, read back when pdftotext is here.
    for document in worksheet-exercise worksheet-key; do
      timeout 120 chromium --headless --disable-gpu --no-first-run --disable-background-networking \
        --disable-component-update --disable-sync "${sandbox[@]}" --user-data-dir="$out/profile" \
        --no-pdf-header-footer --print-to-pdf="$out/$document.pdf" "file://$out/$document.html" \
        >chromium.out 2>&1
      [ "$(head -c 5 "$document.pdf" 2>/dev/null)" = %PDF- ] ||
        { echo "not printed: $document.pdf" >&2; cat chromium.out >&2; exit 1; }
      command -v pdftotext >/dev/null || continue
      pdftotext -layout "$document.pdf" "$document.txt" || exit 1
      if ! grep -q -E '→.*in (acidic|basic) solution' "$document.txt"; then
        echo "the medium is not on its item's line in the printed $document" >&2
        exit 1
      fi
      # Nothing printed past the right margin (2 cm, with a point to spare).
      pdftotext -bbox "$document.pdf" "$document.boxes.html" || exit 1
      past=$(awk -F'"' '/<page /{ right = $2 - 56.7 + 1 }
        /<word /{ if ($6 + 0 > right) print }' "$document.boxes.html" | head -3)
      [ -z "$past" ] || { echo "printed past the margin in $document: $past" >&2; exit 1; }
    done
    ;;
  mathml)
    need xmllint
    xmllint --noout ./*.mml || exit 1
    echo "$(ls ./*.mml | wc -l) MathML files are well-formed"
    ;;
  libreoffice)
    need soffice
    need unzip
    # Writer loads the formula objects through LibreOffice Math, which writes
    # each back with its own (StarMath) reading of the MathML.
    if ! timeout 300 soffice -env:UserInstallation="file://$out/profile" --headless \
      --convert-to odt samples.fodt >soffice.out 2>&1 || ! [ -s samples.odt ]; then
      cat soffice.out >&2
      exit 1
    fi
    status=0
    objects=$(grep -c '<draw:object>' samples.fodt)
    readings=
    for ((i = 1; i <= objects; i++)); do
      reading=$(unzip -p samples.odt "Object $i/content.xml" 2>/dev/null |
        grep -o '<annotation encoding="StarMath 5.0">[^<]*' | sed 's/<[^>]*>//')
      [ -n "$reading" ] || { echo "FAIL: formula object $i was not imported" >&2; status=1; }
      readings+="$reading"$'\n'
    done
    echo "$readings"
    # The hard cases keep their structure: subscripts, charges, the hydrate dot.
    for expected in 'nitalic H _ 2 nitalic O' 'nitalic Fe ^ { 3 + }' 'nitalic Na ^ { 99 + }' \
      'nitalic O ^ { 2 - } _ 4' '] } ^ { 4 - }' '_ 4 · 15 nitalic H _ 2'; do
      grep -qF -- "$expected" <<<"$readings" ||
        { echo "FAIL: no formula reads as: $expected" >&2; status=1; }
    done
    exit $status
    ;;
  *)
    echo "unknown client: $client" >&2
    exit 2
    ;;
esac
