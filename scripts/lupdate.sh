#!/usr/bin/env bash
# Adds the sources' new texts to every catalogue (translations/molvane_*.ts),
# as the translators' tools read them; the build's update_translations target
# does the same over every target's sources, more slowly.
set -euo pipefail
cd "$(dirname "$0")/.."
shopt -s nullglob
/usr/lib/qt6/bin/lupdate -I shell/include -I results/include -I results/working/include \
  -I results/entry/include -I species/include -I redox/include -I redox/document/include \
  shell/*.cpp shell/*.ui shell/include/shell/*.h \
  species/*.cpp species/include/species/*.h results/*.cpp results/include/results/*.h \
  results/working/*.cpp results/working/include/results/*.h results/entry/*.cpp \
  redox/document/*.cpp redox/document/include/redox/*.h web/page_texts.js \
  -tr-function-alias QT_TRANSLATE_NOOP+=MOLVANE_TEXT \
  -locations none -no-obsolete -ts translations/molvane_*.ts
