#!/usr/bin/env python3
"""Writes the benchmark page's sets as a script: the reactions table's
species lines (testdata/reactions.tsv) and the hard ten-species set
(testdata/hard_set.h), as window.MOLVANE_BENCH_SETS = {reactions, hard}.

    bench_sets.py OUTPUT REACTIONS_TSV HARD_SET_H
"""

import json
import re
import sys
from pathlib import Path


def main():
    output, reactions, hard = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
    rows = reactions.read_text(encoding="utf-8").splitlines()[1:]
    lines = [row.split("\t")[2] for row in rows if row.strip()]
    block = re.search(r"kHardTenSpecies = \{(.*?)\};", hard.read_text(encoding="utf-8"), re.S)
    if not lines or not block:
        sys.exit("bench_sets.py: no sets found")
    hard_set = " ".join(re.findall(r'"([^"]+)"', block.group(1)))
    text = json.dumps({"reactions": lines, "hard": hard_set}, ensure_ascii=False)
    output.write_text("window.MOLVANE_BENCH_SETS = " + text + ";\n", encoding="utf-8")


if __name__ == "__main__":
    main()
