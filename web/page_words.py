#!/usr/bin/env python3
"""Writes the web page's words in every language as a script,
window.MOLVANE_WORDS = {LANGUAGE: {English: translation}}, from the window's
catalogues: the page's own words (context WebPage, listed in
web/page_texts.js, with the few it shares with the window under the
window's context there), and the core's reasons, notes and hints
(SpeciesCode, SetShape, ReadingNote, Result, CoefficientCheck), which the
core writes in English and the page translates, %1... matching what the core
filled in. The working's words go apart, by context, as
window.MOLVANE_WORKING_WORDS = {LANGUAGE: {CONTEXT: {English: translation}}}:
the page hands them to the core, which writes the working in them; the
element names as window.MOLVANE_ELEMENT_NAMES = {LANGUAGE: {English: name}}.

    page_words.py OUTPUT PAGE_TEXTS CATALOGUE...

Fails when a catalogue misses one of the page's words.
"""

import json
import re
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

PAGE_CONTEXT = "WebPage"
CORE_CONTEXTS = ("SpeciesCode", "SetShape", "ReadingNote", "Result", "CoefficientCheck")
# The contexts of the working document's entries (results/working,
# redox/document, results/entry).
WORKING_CONTEXTS = ("Working",)
# The element names the analysis table shows.
ELEMENT_CONTEXT = "Element"


def page_texts(path):
    """The page's words as (context, English) pairs."""
    text = Path(path).read_text(encoding="utf-8")
    pattern = r'QT_TRANSLATE_NOOP\("([^"]+)", ("(?:[^"\\]|\\.)*")\)'
    return [(context, json.loads(s)) for context, s in re.findall(pattern, text)]


def catalogue_words(path, contexts):
    words = {context: {} for context in contexts}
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
    if not any(context == PAGE_CONTEXT for context, _ in texts):
        sys.exit("page_words.py: no WebPage texts in " + sys.argv[2])
    shared = sorted({context for context, _ in texts} - {PAGE_CONTEXT})
    contexts = {PAGE_CONTEXT, *shared, *CORE_CONTEXTS, *WORKING_CONTEXTS, ELEMENT_CONTEXT}
    languages = {}
    working = {}
    elements = {}
    missing = []
    for catalogue in sorted(catalogues):
        language = Path(catalogue).stem.removeprefix("molvane_")
        words = catalogue_words(catalogue, contexts)
        missing += ["%s: %s: %s" % (language, context, text)
                    for context, text in texts if text not in words[context]]
        merged = {}
        for context in CORE_CONTEXTS[::-1]:
            merged.update(words[context])
        for context in shared:  # only the texts the page lists
            merged.update({text: words[context][text] for c, text in texts
                           if c == context and text in words[context]})
        merged.update(words[PAGE_CONTEXT])  # the page's own words win
        languages[language] = merged
        working[language] = {context: words[context] for context in WORKING_CONTEXTS}
        elements[language] = words[ELEMENT_CONTEXT]
    if missing:
        sys.exit("page_words.py: untranslated page words:\n  " + "\n  ".join(missing))
    output.parent.mkdir(parents=True, exist_ok=True)
    dump = lambda value: json.dumps(value, ensure_ascii=False, sort_keys=True, indent=0)
    output.write_text("window.MOLVANE_WORDS = " + dump(languages) + ";\n"
                      "window.MOLVANE_WORKING_WORDS = " + dump(working) + ";\n"
                      "window.MOLVANE_ELEMENT_NAMES = " + dump(elements) + ";\n", encoding="utf-8")


if __name__ == "__main__":
    main()
