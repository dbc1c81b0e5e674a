#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A fifth program needs no edit outside its folder but its line in
# "programs": in a copy of the committed tree, tools/new-exercise writes a
# scratch program, and the copy is built with it, its whole suite run,
# records written through the new window are rebuilt by the journal without
# a flag, its worksheets made; last, no file outside the new folder but
# "programs" may differ from the commit. Every part runs even after one
# fails, and the end lists what failed.
#
#   .ci/steps/60-new-exercise.sh [NAME]     (default: zarbak)
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/need-packages git librsvg2-bin clang-format python3

name=${1:-zarbak}
jobs=${JOBS:-$(nproc)} # JOBS= where the machine is shared
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tree=$scratch/tree build=$scratch/build logs=$scratch/logs
mkdir -p "$tree" "$logs"
start=$SECONDS
failed=()
part() { echo "== 60-new-exercise: $* (at $((SECONDS - start)) s)"; }
# A part's output goes to its log, shown whole when it fails.
run() {
  local what=$1 log=$logs/$1.log
  shift
  if "$@" >"$log" 2>&1; then return 0; fi
  tail -n 80 "$log"
  failed+=("$what (see its output above)")
  return 1
}
# The tests run as CTest runs them: headless, the pinned locale and zone.
pinned() {
  mkdir -p -m 700 "$scratch/runtime"
  env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch/runtime" LANG=C.UTF-8 LC_ALL=C.UTF-8 \
    TZ=UTC "$@"
}

part "the committed tree ($(git rev-parse --short HEAD)) copied to $tree"
git archive HEAD | tar -x -C "$tree"
cd "$tree"
git init -q
git add -A
git -c user.name=ci -c user.email=ci@localhost commit -qm "the committed tree"

part "tools/new-exercise $name"
tools/new-exercise "$name"

part "configure and build with $jobs jobs"
built=0
if run configure cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWARNINGS_AS_ERRORS=ON \
  && run build cmake --build "$build" -j"$jobs"; then
  built=1
fi

if [ "$built" = 1 ]; then
  part "the whole suite, $jobs tests at a time"
  if ! ctest --test-dir "$build" --timeout 300 -j"$jobs" >"$logs/ctest.log" 2>&1; then
    ctest --test-dir "$build" --timeout 300 --rerun-failed --output-on-failure 2>&1 | tail -n 150 || true
    failed+=("tests that fail with $name added (its own, or a shared one that knows the programs by name): $(grep -Eo '[0-9]+ - [^ ]+' "$logs/ctest.log" | cut -d' ' -f3 | tr '\n' ' ')")
  fi
  tail -n 3 "$logs/ctest.log"

  part "records written through the $name window, opened in the journal"
  records=$scratch/records results=$scratch/results/PC-01
  mkdir -p "$results"
  if run recordmaker pinned "$build/tests/recordmaker" "$records" 6; then
    if [ -s "$records/$name.jsonl" ]; then
      cp "$records/$name.jsonl" "$results/"
      lines=$(grep -c . "$results/$name.jsonl")
      if run export-csv pinned "$build/daftar/daftar" --export-csv "$scratch/journal.csv" \
        "$scratch/results"; then
        # The CSV's columns: when, machine, pupil, program, score, mark, flag,
        # the mark's number and the most points (from the new description).
        report=$(python3 - "$scratch/journal.csv" "$lines" <<'PY'
import csv, sys
with open(sys.argv[1], encoding="utf-8-sig", newline="") as f:
    rows = list(csv.reader(f, delimiter=";"))[1:]
flagged = [r for r in rows if r[6]]
unnumbered = [r for r in rows if not (r[7].isdigit() and r[8].isdigit())]
print("%d of %d records in the journal, %d flagged, %d without the mark's number"
      % (len(rows), int(sys.argv[2]), len(flagged), len(unnumbered)))
for r in (flagged + unnumbered)[:10]:
    print("  %s" % ";".join(r))
sys.exit(0 if len(rows) == int(sys.argv[2]) and not flagged and not unnumbered else 1)
PY
        ) && echo "$report" || { echo "$report"; failed+=("journal: $report"); }
      fi
    else
      echo "recordmaker wrote no records of $name"
      failed+=("recordmaker: no records of $name")
    fi
  fi

  part "worksheets of $name"
  if run worksheets pinned "$build/daftar/daftar" --worksheets "$name" 3 "$scratch/worksheets.pdf"; then
    if [ "$(grep -c . "$logs/worksheets.log")" -ne 4 ] || [ ! -s "$scratch/worksheets.pdf" ]; then
      cat "$logs/worksheets.log"
      failed+=("worksheets: not three codes and the file")
    else
      echo "codes: $(head -n 3 "$logs/worksheets.log" | tr '\n' ' ')"
    fi
  fi
fi

part "the sources written, as .clang-format has them"
mapfile -t sources < <(git ls-files --others --exclude-standard "$name" | grep -E '\.(cpp|h)$')
if [ ${#sources[@]} -eq 0 ]; then
  failed+=("format: tools/new-exercise wrote no sources")
else
  run format clang-format --dry-run --Werror "${sources[@]}" || true
fi

part "what differs from the committed tree outside $name/"
mapfile -t changed < <(git status --porcelain --untracked-files=all | cut -c4- \
  | grep -v -e "^$name/" -e '^programs$' || true)
if [ ${#changed[@]} -gt 0 ]; then
  printf '  %s\n' "${changed[@]}"
  failed+=("files outside $name/ that changed: ${changed[*]}")
else
  echo "  none"
fi

part "done"
if [ ${#failed[@]} -gt 0 ]; then
  echo "== 60-new-exercise failed, with $name added:"
  printf '  %s\n' "${failed[@]}"
  exit 1
fi
echo "== 60-new-exercise: $name built, tested, recorded, rebuilt by the journal and its worksheets made in $((SECONDS - start)) s"
