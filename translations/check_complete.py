#!/usr/bin/env python3
"""Fails when the catalogues are not complete for the source as it is now:
check_complete.py LUPDATE SOURCE_DIR

lupdate reads the source into copies of the catalogues (translations/pomu_*.ts, with the options
of translations/catalogues.cmake); a text without a finished translation, a translation no longer
used, or an English translation still in Japanese is named, and the check fails."""

import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

JAPANESE = re.compile("[\u3040-\u30ff\u4e00-\u9fff\uff66-\uff9f]")


def options(source_dir):
    text = (source_dir / "translations" / "catalogues.cmake").read_text(encoding="utf-8")
    folders = re.search(r"set\(POMU_TRANSLATED_FOLDERS ([^)]*)\)", text).group(1).split()
    lupdate_options = re.search(r"set\(POMU_LUPDATE_OPTIONS ([^)]*)\)", text).group(1).split()
    return folders, lupdate_options


def problems(catalogue, language):
    found = []
    for context in ElementTree.parse(catalogue).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            kind = translation.get("type")
            where = f"{language}: {name}: {source!r}"
            if kind in ("vanished", "obsolete"):
                found.append(f"{where}: no longer in the source")
            elif kind == "unfinished" or not (translation.text or ""):
                found.append(f"{where}: no finished translation")
            elif language == "en" and JAPANESE.search(translation.text):
                found.append(f"{where}: its English is Japanese: {translation.text!r}")
    return found


def main(lupdate, source_dir):
    source_dir = pathlib.Path(source_dir)
    folders, lupdate_options = options(source_dir)
    found = []
    with tempfile.TemporaryDirectory() as scratch:
        for language in ("ja", "en"):
            copy = pathlib.Path(scratch) / f"pomu_{language}.ts"
            shutil.copy(source_dir / "translations" / f"pomu_{language}.ts", copy)
            subprocess.run([lupdate, "-silent", "-I", str(source_dir), *lupdate_options,
                            *[str(source_dir / folder) for folder in folders], "-ts", str(copy)],
                           check=True, stderr=subprocess.DEVNULL)
            found += problems(copy, language)
    for problem in found:
        print(problem)
    if found:
        print(f"{len(found)} texts need the catalogues brought up to date: "
              "cmake --build BUILD --target update_translations, then translate them "
              "(Qt Linguist: linguist translations/pomu_en.ts)")
        return 1
    print("Every text of the source has its finished translation in each catalogue.")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
