#!/usr/bin/env python3
"""Writes the web page's words in every language as a script,
window.MOLVANE_WORDS = {LANGUAGE: {English: translation}}, from the window's
catalogues: the page's own words (context WebPage, listed in
web/page_texts.js) and the core's reasons, notes and hints (SpeciesCode,
SetShape, ReadingNote, Result, CoefficientCheck), which the core writes in
English and the page translates, %1... matching what the core filled in.

    page_words.py OUTPUT PAGE_TEXTS CATALOGUE...

Fails when a catalogue misses one of the page's words.
"""

import json
import re
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

CONTEXTS = ("WebPage", "SpeciesCode", "SetShape", "ReadingNote", "Result", "CoefficientCheck")


def page_texts(path):
    text = Path(path).read_text(encoding="utf-8")
    return [json.loads(s) for s in re.findall(r'QT_TRANSLATE_NOOP\("WebPage", ("(?:[^"\\]|\\.)*")\)', text)]


def catalogue_words(path):
    words = {context: {} for context in CONTEXTS}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        if name not in words:
            continue
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if source is None or translation is None or not translation.text:
                continue
            if translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            words[name][source] = translation.text
    return words


def main():
    output, texts, catalogues = Path(sys.argv[1]), page_texts(sys.argv[2]), sys.argv[3:]
    if not texts:
        sys.exit("page_words.py: no WebPage texts in " + sys.argv[2])
    languages = {}
    missing = []
    for catalogue in sorted(catalogues):
        language = Path(catalogue).stem.removeprefix("molvane_")
        words = catalogue_words(catalogue)
        missing += ["%s: %s" % (language, text) for text in texts if text not in words["WebPage"]]
        merged = {}
        for context in reversed(CONTEXTS):  # the page's own words win
            merged.update(words[context])
        languages[language] = merged
    if missing:
        sys.exit("page_words.py: untranslated page words:\n  " + "\n  ".join(missing))
    output.parent.mkdir(parents=True, exist_ok=True)
    text = json.dumps(languages, ensure_ascii=False, sort_keys=True, indent=0)
    output.write_text("window.MOLVANE_WORDS = " + text + ";\n", encoding="utf-8")


if __name__ == "__main__":
    main()
