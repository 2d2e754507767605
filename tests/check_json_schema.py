#!/usr/bin/env python3
"""Checks pomu-report's JSON output against the schemas in cli/schema: --json and --series --json
over sample, short, empty and random records and one whose name is not UTF-8, --diff --json of
records that differ and that are the same, and --history --json and --series --history --json of
versions kept of them.
Usage: check_json_schema.py POMU_REPORT POMU_MAKE_EXAMPLES SCHEMA_DIR"""

import json
import os
import pathlib
import random
import subprocess
import sys
import tempfile

from jsonschema import Draft202012Validator


def validator(schema_dir, name):
    schema = json.loads((pathlib.Path(schema_dir) / name).read_text(encoding="utf-8"))
    Draft202012Validator.check_schema(schema)
    return Draft202012Validator(schema)


def check(checker, document, what):
    errors = list(checker.iter_errors(document))
    for error in errors[:5]:
        print(f"{what}: {error.json_path}: {error.message}")
    return len(errors)


def main():
    report, make_examples, schema_dir = sys.argv[1:4]
    records = validator(schema_dir, "record.schema.json")
    diffs = validator(schema_dir, "diff.schema.json")
    series = validator(schema_dir, "series.schema.json")
    versions = validator(schema_dir, "history.schema.json")
    failures = 0
    checked = 0
    with tempfile.TemporaryDirectory() as work:
        folder = pathlib.Path(work)
        subprocess.run([make_examples, str(folder)], check=True)
        sample = (folder / "RECORD02.BIN").read_bytes()
        (folder / "RECORD04.BIN").write_bytes(sample[:5000])
        (folder / "RECORD05.BIN").write_bytes(b"")
        rng = random.Random(7)
        (folder / "RECORD06.BIN").write_bytes(bytes(rng.randrange(256) for _ in range(9285)))
        # A name that is not UTF-8 (Shift-JIS), whose bytes the JSON gives in hex.
        with open(os.path.join(os.fsencode(work), b"RECORD\x8b\x4c.BIN"), "wb") as named:
            named.write(sample)

        out = subprocess.run([report, "--json", str(folder)], check=True, capture_output=True).stdout
        lines = out.decode("utf-8").splitlines()
        if len(lines) != 7:
            print(f"expected 7 lines of JSON, got {len(lines)}")
            failures += 1
        for line in lines:
            document = json.loads(line)
            failures += check(records, document, document["file"])
            checked += 1

        if not any(json.loads(line).get("fileBytes", "").endswith("8b4c2e42494e") for line in lines):
            print("no fileBytes for the name that is not UTF-8")
            failures += 1
        for older, newer in [("RECORD01.BIN", "RECORD02.BIN"), ("RECORD05.BIN", "RECORD06.BIN"),
                             ("RECORD03.BIN", "RECORD03.BIN")]:
            run = subprocess.run([report, "--diff", str(folder / older), str(folder / newer),
                                  "--json"], capture_output=True)
            document = json.loads(run.stdout.decode("utf-8"))
            failures += check(diffs, document, f"{older} -> {newer}")
            if run.returncode != (0 if document["same"] else 1):
                print(f"{older} -> {newer}: exit status {run.returncode}")
                failures += 1
            checked += 1

        # The growth chart's numbers, of the records and of a record's versions.
        env = dict(os.environ, POMU_HISTORY=str(folder / "history.sqlite"))
        out = subprocess.run([report, "--series", "--json", str(folder)], check=True,
                             capture_output=True).stdout.decode("utf-8").splitlines()
        slot = folder / "RECORD03.BIN"
        for version in [sample[:5000], sample, (folder / "RECORD06.BIN").read_bytes()]:
            slot.write_bytes(version)
            subprocess.run([report, "--remember", str(slot)], check=True, env=env)
        out += subprocess.run([report, "--series", "--history", str(slot), "--json"], check=True,
                              capture_output=True, env=env).stdout.decode("utf-8").splitlines()
        if len(out) != 7 * 21 + 3 * 21:
            print(f"expected {10 * 21} lines of --series, got {len(out)}")
            failures += 1
        for line in out:
            document = json.loads(line)
            failures += check(series, document, f"--series {document['file']} {document['step']}")
            checked += 1
        listed = subprocess.run([report, "--history", str(slot), "--json"], check=True,
                                capture_output=True, env=env).stdout.decode("utf-8").splitlines()
        for line in listed:
            failures += check(versions, json.loads(line), f"--history {line[:40]}")
            checked += 1

    print(f"{checked - min(failures, checked)} passed, {min(failures, checked)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
