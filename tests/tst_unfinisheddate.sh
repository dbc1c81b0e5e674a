#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Each real program, started after a power cut with its clock at the
# firmware's date (a dead clock battery: faketime), comes back to the work a
# pupil left years "later": the same variant (its clock reading, time and
# draws), nothing set aside as damaged. The work is left by the script that
# types into a window (unfinished_typist) and is killed. Prints each case,
# then "N passed, N failed"; exits 77 (skipped) without faketime.
#
#   tests/tst_unfinisheddate.sh TYPIST PROGRAM_EXECUTABLE...
set -euo pipefail
typist=$1; shift
command -v faketime >/dev/null || { echo "faketime is not installed"; exit 77; }
work=$(mktemp -d)
# A runtime folder of its own: a program of the same name started by another
# test at the same moment would otherwise answer this start as its second.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
started=()
# Each process started leads a process group of its own: faketime runs the
# program as its child, which a kill of faketime alone would leave running
# (and then answering the next start of the same program in its place).
stop() { kill -9 -- "-$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; }
trap 'for p in "${started[@]}"; do stop "$p"; done; rm -rf "$work"' EXIT

# The save's variant: its clock reading, time and draws.
variant() { grep -o '"clock":{[^}]*},"now":"[^"]*","draws":\[[^]]*\]' "$1"; }
day() { grep -o '"day":"[^"]*"' "$1" | head -n 1; }

# wait_for SECONDS COMMAND...: until the command succeeds, or fails.
wait_for() {
  local until=$((SECONDS + $1)); shift
  until "$@"; do
    [ $SECONDS -lt $until ] || return 1
    sleep 0.1
  done
}

passed=0 failed=0
for exe in "$@"; do
  p=$(basename "$exe")
  home=$work/$p
  folder=$home/data/tj.maktab/unfinished
  mkdir -p "$folder" "$home/config" "$home/etc"
  save=$folder/$p.json
  # A pupil's work, then the power gone.
  setsid "$typist" "$p" "$folder" 7 >/dev/null &
  started+=($!)
  wait_for 60 test -s "$save" && sleep 0.3
  stop "${started[-1]}"
  before=$(variant "$save" || true)

  # The program itself, its clock at 2002-01-01: it takes the work up and
  # saves it again at once, with that day.
  XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_CONFIG_DIRS=$home/etc \
    setsid faketime '2002-01-01 00:00:41' "$exe" >/dev/null 2>&1 &
  started+=($!)
  took=no
  wait_for 60 grep -q '"day":"2002-01-01"' "$save" && took=yes
  stop "${started[-1]}"

  aside=$(find "$folder" -name '*.damaged-*' -printf '%f ')
  if [ $took = yes ] && [ "$(variant "$save")" = "$before" ] && [ -z "$aside" ]; then
    echo "PASS $p: taken back at the firmware's date"
    passed=$((passed + 1))
  else
    echo "FAIL $p: taken up: $took; $(day "$save"); set aside: ${aside:-none}"
    echo "  saved:  $before"
    echo "  now:    $(variant "$save" || true)"
    failed=$((failed + 1))
  fi
done
echo "$passed passed, $failed failed"
[ $failed -eq 0 ]
