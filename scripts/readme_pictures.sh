#!/usr/bin/env bash
# Refreshes the README's pictures of the window from the render tests' own
# run: builds the default preset, runs the two render tests (which write
# every page to build/default/shell/tests/) and copies the pages the README
# shows into docs/pictures/.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target shell_render_test shell_language_render_test
QT_QPA_PLATFORM=offscreen ctest --test-dir build/default --output-on-failure \
  -R '^(Render|LanguageRender)\.EveryPage'
pages=build/default/shell/tests/pages
languages=build/default/shell/tests/languages
mkdir -p docs/pictures
cp "$pages/default_5_result.png" docs/pictures/result.png
cp "$pages/default_9_working_algebra.png" docs/pictures/working.png
cp "$pages/default_4_analysis.png" docs/pictures/analysis.png
cp "$pages/dark_11pt_5_result.png" docs/pictures/result-dark.png
cp "$languages/ar_default_5_result.png" docs/pictures/result-arabic.png
echo "docs/pictures/ refreshed"
