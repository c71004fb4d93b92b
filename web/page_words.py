#!/usr/bin/env python3
"""Writes the web page's words in every language, from the window's
catalogues (context WebPage of translations/molvane_LANG.ts), as a script
that sets window.MOLVANE_WORDS = {LANG: {English: translation}}."""

import json
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path


def page_words(catalogue):
    words = {}
    for context in ElementTree.parse(catalogue).getroot().iter("context"):
        if context.findtext("name") != "WebPage":
            continue
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if source is None or translation is None:
                continue
            if translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            if translation.text:
                words[source] = translation.text
    return words


def main():
    output, catalogues = Path(sys.argv[1]), sys.argv[2:]
    languages = {}
    for catalogue in sorted(catalogues):
        language = Path(catalogue).stem.removeprefix("molvane_")
        languages[language] = page_words(catalogue)
    output.parent.mkdir(parents=True, exist_ok=True)
    text = json.dumps(languages, ensure_ascii=False, sort_keys=True, indent=0)
    output.write_text("window.MOLVANE_WORDS = " + text + ";\n", encoding="utf-8")


if __name__ == "__main__":
    main()
