#!/usr/bin/env python3
"""Makes the C++ table of the catalogues: catalogue_table.py OUT.cpp ja=pomu_ja.ts en=pomu_en.ts

Each finished translation of a catalogue becomes an entry (context, source, translation),
sorted as l10n::Translate looks them up; unfinished, vanished and obsolete ones are left out,
so that their source text is shown."""

import sys
import xml.etree.ElementTree as ElementTree

LANGUAGES = {"ja": "kJapanese", "en": "kEnglish"}


def entries(ts_file):
    found = {}
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") is not None:
                continue
            source = message.findtext("source", "")
            found[(name, source)] = translation.text or ""
    return sorted((key + (text,) for key, text in found.items() if text),
                  key=lambda entry: (entry[0].encode(), entry[1].encode()))


def literal(text):
    # A raw string literal holds any text but its own end.
    assert ')pomu"' not in text
    return 'R"pomu(' + text + ')pomu"'


def main(out, *catalogues):
    lines = ["// Made by l10n/catalogue_table.py from translations/*.ts: do not edit.",
             '#include "l10n/catalogue_table.h"', "", "namespace pomu::l10n {", "",
             "namespace {", ""]
    for catalogue in catalogues:
        code, ts_file = catalogue.split("=", 1)
        lines.append(f"constexpr Translation {LANGUAGES[code]}[] = {{")
        for context, source, translation in entries(ts_file):
            lines.append(f"    {{{literal(context)}, {literal(source)},")
            lines.append(f"     {literal(translation)}}},")
        lines.append('    {"\\x7F", "", ""},  // past every context: no table is empty')
        lines += ["};", ""]
    lines += ["}  // namespace", "",
              "std::span<const Translation> CatalogueOf(Language language) {",
              "    return language == Language::kJapanese ? std::span(kJapanese) : std::span(kEnglish);",
              "}", "", "}  // namespace pomu::l10n", ""]
    with open(out, "w", encoding="utf-8", newline="\n") as file:
        file.write("\n".join(lines))


if __name__ == "__main__":
    main(*sys.argv[1:])
