#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A real window whose results folder is on a file system that stops
# answering (hangfs, FUSE): the check shows its mark at once, the record
# waits in this computer past its deadline and the waiting line shows, keys typed
# after it are taken, the window closes and the program ends with a thread
# still stuck on the share; a start with a record waiting opens at once; and
# once the share answers again every record is on it, once. Skipped (77)
# where FUSE cannot be mounted here.
#
#   tst_sharehang.sh HANGFS PROBE PROGRAM
set -euo pipefail
hangfs=$1 probe=$2 program=$3

skip() { echo "SKIP: $*"; exit 77; }
[ -c /dev/fuse ] || skip "/dev/fuse is missing: no FUSE on this machine"
command -v fusermount3 >/dev/null || skip "fusermount3 is missing (Debian's fuse3)"

work=$(mktemp -d)
back=$work/back mnt=$work/mnt hang=$work/hang home=$work/home
mkdir -p "$back" "$mnt" "$home" "$work/xdg/tj.maktab"
server=
cleanup() {
  # The share answers again first, so nothing stays blocked on it; the
  # mount goes (lazily where still busy), the server last.
  rm -f "$hang"
  fusermount3 -u -z "$mnt" 2>/dev/null || umount -l "$mnt" 2>/dev/null || true
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

"$hangfs" "$back" "$hang" "$mnt" -f 2>"$work/hangfs.log" &
server=$!
for _ in $(seq 100); do mountpoint -q "$mnt" && break; sleep 0.1; done
mountpoint -q "$mnt" || skip "FUSE does not mount here: $(cat "$work/hangfs.log")"

printf '[General]\nResultsFolder=%s\n' "$mnt" >"$work/xdg/tj.maktab/exercises.conf"
touch "$mnt/.tj-maktab-results"
local_results=$home/.local/share/tj.maktab/results

fail() { echo "FAIL: $*"; exit 1; }
# Runs the probe, at most 60 s; prints its output.
run() {
  rm -rf "$home/.local/share/tj.maktab/unfinished"
  HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
    XDG_CONFIG_DIRS=$work/xdg timeout -k 5 60 "$probe" "$program"
}
# The press returned at once: the window waits on no share.
quick() {
  local ms
  ms=$(sed -n 's/^PRESSED //p' <<<"$1")
  [ -n "$ms" ] && [ "$ms" -lt 1000 ] || fail "the check press took ${ms:-?} ms: $1"
}
records() { cat "$@" 2>/dev/null | grep -c '"id"' || true; }
ids() { cat "$@" 2>/dev/null | grep -o '"id":"[0-9a-f]*"' | sort; }

out=$(run) || fail "the probe with the share answering: $out"
grep -qx 'CHECKED 0' <<<"$out" || fail "share answering: $out"
[ "$(records "$back"/*/*.jsonl)" = 1 ] || fail "the record is not on the share"

# With the share hung: the probe in the background. A thread stuck in a
# request the server holds cannot be killed (the kernel waits the request
# out), so the process ends once the share answers; its window closes and
# its main thread ends at once.
stuck=()
run_hung() {
  rm -rf "$home/.local/share/tj.maktab/unfinished"
  local log=$work/probe-${#stuck[@]}.log
  HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
    XDG_CONFIG_DIRS=$work/xdg "$probe" "$program" >"$log" &
  local pid=$! start=$SECONDS
  stuck+=("$pid")
  until grep -qx CLOSED "$log"; do
    [ $((SECONDS - start)) -lt 60 ] || fail "the window did not close with the share hung: $(cat "$log")"
    sleep 0.1
  done
  until ! [ -e "/proc/$pid" ] || grep -q '^State:.*Z' "/proc/$pid/status"; do
    [ $((SECONDS - start)) -lt 60 ] || fail "the program's main thread did not end: $(cat "/proc/$pid/status")"
    sleep 0.1
  done
  echo "closed with the share hung in $((SECONDS - start)) s"
  out=$(cat "$log")
}

touch "$hang"
run_hung
for line in OPEN 'CHECKED 1' CLOSED; do grep -qx "$line" <<<"$out" || fail "no $line: $out"; done
quick "$out"
grep -q '^TYPED .*3$' <<<"$out" || fail "a key typed after the check was not taken: $out"
[ "$(records "$local_results"/waiting/*/*.jsonl)" = 1 ] || fail "the record does not wait"

# A start with a record waiting, the share still hung: the window opens.
run_hung
grep -qx 'CHECKED 1' <<<"$out" || fail "second start: $out"
quick "$out"
[ "$(records "$local_results"/waiting/*/*.jsonl)" = 2 ] || fail "the second record does not wait"

# The share answers again: the stuck programs end.
rm -f "$hang"
for pid in "${stuck[@]}"; do
  start=$SECONDS
  while kill -0 "$pid" 2>/dev/null && [ $((SECONDS - start)) -lt 60 ]; do sleep 0.1; done
  wait "$pid" || fail "a program stuck on the share ended with $?"
done

out=$(run) || fail "the share back: $out"
grep -qx 'CHECKED 0' <<<"$out" || fail "share back: $out"
[ "$(records "$back"/*/*.jsonl)" = 4 ] || fail "not every record reached the share: $(cat "$back"/*/*.jsonl)"
[ -z "$(ids "$back"/*/*.jsonl | uniq -d)" ] || fail "a record twice on the share"
[ "$(records "$local_results"/waiting/*/*.jsonl)" = 0 ] || fail "records still wait"
echo "every record on the share, once"
