#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The journal's CSV file opens right in a real LibreOffice Calc under a
# Russian and a Tajik locale: the journal exports a known results folder
# (daftar/tests/data/csvjournal) with its own code, LibreOffice converts the
# file headless with the options its text import takes on a double click
# (the separators it offers, ',' ';' and tab; '"' around texts; the
# character set the byte-order mark names; no special numbers detected, no
# formulas), the language of the locale, and every cell of the spreadsheet is
# read back and compared with daftar/tests/data/csvjournal.expected: its type
# (a number, a date and time, a text) and its exact value. The score, the
# mark's number (on the 2-5 and the 10-point scale) and the most points must
# read as numbers, and stay empty for a program the journal does not know;
# the folder's damaged file is told on the export's error output.
set -euo pipefail
cd "$(dirname "$0")/../.."
started=$SECONDS

command -v soffice >/dev/null || tools/need-packages libreoffice-calc-nogui
tools/need-packages python3

[ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)" --target daftar >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/daftar/daftar --export-csv "$work/journal.csv" daftar/tests/data/csvjournal 2>"$work/skipped.txt"
# The damaged file's lines are skipped, told in one line on the error output.
skipped="daftar/tests/data/csvjournal/PC-03/2026-12-14.jsonl: 3 сатри вайрон гузаронида шуд; аввалин, сатри 1: Сатр вайрон аст"
if [ "$(cat "$work/skipped.txt")" != "$skipped" ]; then
  echo "the export's error output is not the one line of the damaged file:" >&2
  cat "$work/skipped.txt" >&2
  exit 1
fi

# Language ids: Russian (Russia) 1049, Tajik (Tajikistan) 1064.
for locale in ru_RU:1049 tg_TJ:1064; do
  name=${locale%%:*} language=${locale##*:}
  mkdir -p "$work/$name"
  # A profile of its own, so no setting of the machine's user comes in.
  HOME="$work/home" LANG=C.UTF-8 soffice --headless --norestore \
    "-env:UserInstallation=file://$work/profile" \
    --infilter="Text - txt - csv (StarCalc):44/59/9,34,76,1,,$language,false,false" \
    --convert-to ods --outdir "$work/$name" "$work/journal.csv" >"$work/$name.log" 2>&1 || {
      cat "$work/$name.log" >&2; exit 1; }
  python3 - "$work/$name/journal.ods" daftar/tests/data/csvjournal.expected "$name" <<'PY'
import sys, zipfile
import xml.etree.ElementTree as ET

ods, expected_file, name = sys.argv[1:]
ns = {"table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
      "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
      "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0"}
office = "{%s}" % ns["office"]
root = ET.fromstring(zipfile.ZipFile(ods).read("content.xml"))
rows = []
for row in root.iter("{%s}table-row" % ns["table"]):
    cells = []
    for cell in row.findall("table:table-cell", ns):
        repeat = int(cell.get("{%s}number-columns-repeated" % ns["table"], "1"))
        kind = cell.get(office + "value-type")
        if kind is None:
            value = "empty"
        elif kind == "float":
            value = "float:" + cell.get(office + "value")
        elif kind == "date":
            value = "date:" + cell.get(office + "date-value")
        else:
            value = kind + ":" + "\n".join("".join(p.itertext()) for p in cell.findall("text:p", ns))
        cells += [value] * min(repeat, 64)
    while cells and cells[-1] == "empty":
        cells.pop()
    if cells:
        rows.append(cells)
expected = [line.split("\t") for line in open(expected_file, encoding="utf-8").read().splitlines()]
expected = [[c for c in row] for row in expected]
for row in expected:
    while row and row[-1] == "empty":
        row.pop()
failures = 0
for r in range(max(len(rows), len(expected))):
    got = rows[r] if r < len(rows) else []
    want = expected[r] if r < len(expected) else []
    for c in range(max(len(got), len(want))):
        g = got[c] if c < len(got) else "empty"
        w = want[c] if c < len(want) else "empty"
        if g != w:
            failures += 1
            print(f"{name}: row {r + 1}, column {c + 1}: expected {w!r}, LibreOffice read {g!r}")
cells = sum(len(row) for row in expected)
print(f"{name}: {cells - failures} of {cells} cells as expected")
sys.exit(1 if failures else 0)
PY
done
echo "CSV read back by $(soffice --version | head -1) in $((SECONDS - started)) s"
