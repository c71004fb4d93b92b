#!/usr/bin/env bash
# Writes the worksheets of the reactions table and one acidic set, in both
# forms, into OUTPUT_DIR for checks/support/real_clients.sh: exercise-*.{html,tex}
# and key-*. With MOLVANE_WORKSHEET_BATCH, the worksheets of that batch file
# instead.
#   MOLVANE_BALANCE=... MOLVANE_REACTIONS=... worksheet_samples.sh OUTPUT_DIR
set -uo pipefail
out=$1
mkdir -p "$out" || exit 1
if [ -n "${MOLVANE_WORKSHEET_BATCH:-}" ]; then
  cp "$MOLVANE_WORKSHEET_BATCH" "$out/reactions.batch" || exit 1
else
  awk -F'\t' 'NR > 1 { print $3 }' "$MOLVANE_REACTIONS" >"$out/reactions.batch" || exit 1
  # The table holds no set in a medium: one, so that the medium's place is read too.
  echo "--acidic MnO4- Fe+2 Mn+2 Fe+3" >>"$out/reactions.batch" || exit 1
fi
for form in html latex; do
  "$MOLVANE_BALANCE" --worksheet "$out/reactions.batch" --worksheet-format "$form" \
    --title "Reactions table" --output-prefix "$out/worksheet" >/dev/null 2>"$out/$form.err"
  # Rejected lines and sets without an equation are left out (status 1 or 2).
  [ $? -le 2 ] || { cat "$out/$form.err" >&2; exit 1; }
done
