#!/usr/bin/env python3
"""Makes the page's manifest in each language: manifests.py MANIFEST OUTDIR ja=pomu_ja.ts ...

MANIFEST is written with the page's texts in their source language (context "page" of the
catalogues); each catalogue gives OUTDIR/manifest.CODE.webmanifest with its name, short name and
description translated and its "lang" set. A text without a finished translation fails the build."""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "l10n"))
from catalogue_table import entries  # noqa: E402

TRANSLATED = ("name", "short_name", "description")


def main(manifest_file, out_dir, *catalogues):
    with open(manifest_file, encoding="utf-8") as file:
        manifest = json.load(file)
    for catalogue in catalogues:
        code, ts_file = catalogue.split("=", 1)
        page = {source: text for context, source, text in entries(ts_file) if context == "page"}
        translated = dict(manifest, lang=code)
        for field in TRANSLATED:
            if manifest[field] not in page:
                sys.exit(f"{ts_file}: no translation of the manifest's {field}: {manifest[field]}")
            translated[field] = page[manifest[field]]
        with open(os.path.join(out_dir, f"manifest.{code}.webmanifest"), "w", encoding="utf-8") as file:
            json.dump(translated, file, ensure_ascii=False, indent=2)
            file.write("\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
