#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Holds every line of the results files under the folders against the
record schema, and what a schema cannot say: the keys in their written
order, one verdict per answer, each line ended by its newline, UTF-8, no key
twice.

    validate_records.py SCHEMA FOLDER...

Exits 1 naming each line amiss (file:line), or when the folders hold no
record at all.
"""
import json
import pathlib
import sys

import jsonschema


def pairs_once(pairs):
    """An object's pairs as a dict, refusing a key given twice."""
    keys = [k for k, _ in pairs]
    twice = sorted({k for k in keys if keys.count(k) > 1})
    if twice:
        raise ValueError("key given twice: " + ", ".join(twice))
    return dict(pairs)


def no_constant(name):
    raise ValueError("not JSON: " + name)


def problems(line, validator, order):
    """What is wrong with one line's text, as messages."""
    try:
        record = json.loads(line, object_pairs_hook=pairs_once, parse_constant=no_constant)
    except ValueError as e:
        return [str(e)]
    found = [f"{'/'.join(map(str, e.absolute_path)) or '(record)'}: {e.message}"
             for e in sorted(validator.iter_errors(record), key=lambda e: list(e.absolute_path))]
    if isinstance(record, dict):
        written = [k for k in record if k in order]
        if written != [k for k in order if k in record]:
            found.append("keys out of their order: " + ", ".join(written))
        answers, verdicts = record.get("answers"), record.get("verdicts")
        if isinstance(answers, list) and isinstance(verdicts, list) and len(answers) != len(verdicts):
            found.append(f"{len(verdicts)} verdicts for {len(answers)} answers")
    return found


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    schema = json.loads(pathlib.Path(argv[1]).read_text(encoding="utf-8"))
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    order = list(schema["properties"])
    files = sorted(f for folder in argv[2:] for f in pathlib.Path(folder).rglob("*.jsonl"))
    records = failures = 0
    for file in files:
        data = file.read_bytes()
        if data and not data.endswith(b"\n"):
            print(f"{file}: the last line has no newline")
            failures += 1
        for number, raw in enumerate(data.splitlines(), 1):
            if not raw.strip():
                continue
            records += 1
            try:
                found = problems(raw.decode("utf-8"), validator, order)
            except UnicodeDecodeError as e:
                found = [f"not UTF-8: {e}"]
            for message in found:
                print(f"{file}:{number}: {message}")
            failures += bool(found)
    if records == 0:
        print("no records under " + ", ".join(argv[2:]))
        return 1
    print(f"{records} records in {len(files)} files, {failures} lines amiss")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
