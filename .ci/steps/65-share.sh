#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A real network file system under a real window: the results folder is an
# sshfs mount of a folder through an sshd of the step's own on the loopback
# (a throw-away key, a spare port). A check writes its record to the share;
# with the server stopped (kill -STOP, the share hung under its mount) a
# check's press returns at once, the keys typed after it are saved, the
# record waits in this computer and the quiet line says so, the window
# closes, and a second start opens its window; once the server goes on
# (kill -CONT) every record reaches the share exactly once. Then a results
# folder on a full disk (a small tmpfs): the record waits and the pupil sees
# the quiet line, no error box; with room again it reaches the folder once,
# and no line there is damaged. The windows are driven by
# tests/sharehangprobe.cpp. Mounts and processes go even on failure.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/need-packages openssh-server openssh-client sshfs fuse3 python3

skip() {
  echo "SKIP 65-share: $*"
  exit 0
}
[ -c /dev/fuse ] || skip "/dev/fuse is missing: no FUSE on this machine"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "${JOBS:-$(nproc)}" --target sharehang_probe >/dev/null
probe=$PWD/build/tests/sharehang_probe
program=$(head -n 1 programs)

work=$(mktemp -d)
back=$work/back mnt=$work/mnt full=$work/full home=$work/home keys=$work/ssh
mkdir -p "$back" "$mnt" "$full" "$home" "$keys" "$work/xdg/tj.maktab" "$work/runtime"
chmod 700 "$work/runtime"
chmod 700 "$keys"
sshd= sshfs= full_mounted= probes=()
# The processes serving the share: everything under the step's sshd.
serving() {
  local p
  for p in $(ps -o pid= --ppid "$1" 2>/dev/null); do
    echo "$p"
    serving "$p"
  done
}
cleanup() {
  # The server answers again first, so nothing stays blocked on the share;
  # then the probes, the mounts (lazily where still busy), the servers.
  if [ -n "$sshd" ]; then
    for p in $(serving "$sshd"); do kill -CONT "$p" 2>/dev/null || true; done
  fi
  for p in "${probes[@]}"; do kill "$p" 2>/dev/null || true; done
  fusermount3 -u -z "$mnt" 2>/dev/null || umount -l "$mnt" 2>/dev/null || true
  [ -z "$full_mounted" ] || umount -l "$full" 2>/dev/null || true
  for p in $sshfs $sshd; do
    kill "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL 65-share: $*"
  exit 1
}

# An sshd of the step's own on a spare port of the loopback, for this user.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
ssh-keygen -q -t ed25519 -N '' -f "$keys/host"
ssh-keygen -q -t ed25519 -N '' -f "$keys/user"
cp "$keys/user.pub" "$keys/authorized"
cat >"$keys/sshd_config" <<EOF
Port $port
ListenAddress 127.0.0.1
HostKey $keys/host
AuthorizedKeysFile $keys/authorized
PidFile $keys/sshd.pid
AllowUsers $(id -un)
PermitRootLogin prohibit-password
PasswordAuthentication no
KbdInteractiveAuthentication no
UsePAM no
StrictModes no
Subsystem sftp internal-sftp
EOF
# Privilege separation: root's sshd wants its empty folder.
[ "$(id -u)" -ne 0 ] || mkdir -p /run/sshd
/usr/sbin/sshd -D -e -f "$keys/sshd_config" 2>"$work/sshd.log" &
sshd=$!
for _ in $(seq 50); do
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
  sleep 0.1
done
# In the foreground of its own job, so the step knows its process.
sshfs "$(id -un)@127.0.0.1:$back" "$mnt" -f -p "$port" \
  -o IdentityFile="$keys/user",StrictHostKeyChecking=no,UserKnownHostsFile=/dev/null,BatchMode=yes \
  2>"$work/sshfs.log" &
sshfs=$!
for _ in $(seq 100); do mountpoint -q "$mnt" && break; sleep 0.1; done
mountpoint -q "$mnt" || skip "sshfs does not mount here: $(cat "$work/sshfs.log" "$work/sshd.log")"
touch "$mnt/.tj-maktab-results"

local_results=$home/.local/share/tj.maktab/results
unfinished=$home/.local/share/tj.maktab/unfinished
results_in() { printf '[General]\nResultsFolder=%s\n' "$1" >"$work/xdg/tj.maktab/exercises.conf"; }
records() { cat "$@" 2>/dev/null | grep -c '"id"' || true; }
ids() { cat "$@" 2>/dev/null | grep -o '"id":"[0-9a-f]*"' | sort; }
# Starts the probe in the background with a fresh unfinished work; its
# output goes to the log named.
start() {
  local log=$1
  shift
  rm -rf "$unfinished"
  HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
    XDG_CONFIG_DIRS=$work/xdg XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen \
    LANG=C.UTF-8 LC_ALL=C.UTF-8 "$probe" "$program" "$@" >"$log" 2>>"$work/probe.err" &
  probes+=("$!")
}
# Runs the probe until its window has closed, at most 30 s; out: its output.
run() {
  local log=$work/probe-${#probes[@]}.log at=$SECONDS
  start "$log" "$@"
  until grep -qx CLOSED "$log"; do
    [ $((SECONDS - at)) -lt 30 ] || fail "the window did not close: $(cat "$log")"
    kill -0 "${probes[-1]}" 2>/dev/null || grep -qx CLOSED "$log" || fail "the probe ended early: $(cat "$log" "$work/probe.err")"
    sleep 0.1
  done
  out=$(cat "$log")
  ! grep -q '^BOX ' <<<"$out" || fail "a message box: $out"
  ! grep -qx RUNNING <<<"$out" || fail "a start found a window still running: $out"
  local ms
  ms=$(sed -n 's/^PRESSED //p' <<<"$out")
  [ -n "$ms" ] && [ "$ms" -lt 1000 ] || fail "the check press took ${ms:-?} ms: $out"
  echo "  the press took $ms ms"
}
# Waits at most 30 s for the last probe to end; says how it ended.
ended() {
  local pid=${probes[-1]} at=$SECONDS
  while kill -0 "$pid" 2>/dev/null && ! grep -q '^State:.*Z' "/proc/$pid/status" 2>/dev/null; do
    [ $((SECONDS - at)) -lt 30 ] || fail "the program did not end: $(cat "/proc/$pid/status")"
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "  the window's thread ended; a thread of the program still waits on the share"
  else
    echo "  the program ended"
  fi
}

echo "== the share answering"
results_in "$mnt"
run
grep -qx 'CHECKED 0' <<<"$out" || fail "share answering: $out"
[ "$(records "$back"/*/*.jsonl)" = 1 ] || fail "the record is not on the share"
ended

echo "== the share hung (its server stopped)"
for p in $(serving "$sshd"); do kill -STOP "$p"; done
run
grep -qx 'CHECKED 1' <<<"$out" || fail "share hung: $out"
typed=$(sed -n 's/^TYPED //p' <<<"$out")
[[ $typed == *3 ]] || fail "a key typed after the check was not taken: $out"
grep -qF "\"$typed\"" "$unfinished/$program.json" || fail "the keys typed are not saved: $(cat "$unfinished/$program.json")"
[ "$(records "$local_results"/waiting/*/*.jsonl)" = 1 ] || fail "the record does not wait"
ended
echo "== a second start, the share still hung, closed while its record is kept"
run --close-at-once
grep -qx OPEN <<<"$out" || fail "the second start opened no window: $out"
[ "$(records "$local_results"/waiting/*/*.jsonl)" = 2 ] || fail "the second record does not wait"
ended

echo "== the server goes on"
for p in $(serving "$sshd"); do kill -CONT "$p"; done
for pid in "${probes[@]}"; do
  at=$SECONDS
  while kill -0 "$pid" 2>/dev/null && [ $((SECONDS - at)) -lt 30 ]; do sleep 0.1; done
  wait "$pid" || fail "a program stuck on the share ended with $?"
done
run
grep -qx 'CHECKED 0' <<<"$out" || fail "share back: $out"
[ "$(records "$back"/*/*.jsonl)" = 4 ] || fail "not every record reached the share: $(cat "$back"/*/*.jsonl)"
[ -z "$(ids "$back"/*/*.jsonl | uniq -d)" ] || fail "a record twice on the share"
[ "$(records "$local_results"/waiting/*/*.jsonl)" = 0 ] || fail "records still wait"
echo "  every record on the share, once"
ended

echo "== a results folder on a full disk"
if ! mount -t tmpfs -o size=64k tmpfs "$full" 2>/dev/null; then
  echo "  SKIP: no tmpfs can be mounted here"
  exit 0
fi
full_mounted=1
touch "$full/.tj-maktab-results"
# Its day's file filled up to a line short of a page, the disk then full: a
# record's line is cut where the disk ends.
python3 - "$back" "$full" <<'EOF'
import glob, json, os, sys
back, full = sys.argv[1], sys.argv[2]
source = sorted(glob.glob(os.path.join(back, "*", "*.jsonl")))[0]
record = json.loads(open(source, encoding="utf-8").readline())
os.makedirs(os.path.join(full, os.path.basename(os.path.dirname(source))))
day = os.path.join(full, os.path.basename(os.path.dirname(source)), os.path.basename(source))
with open(day, "w", encoding="utf-8") as f:
    n = 0
    while True:
        record["id"] = "%032x" % (0xfeed0000 + n)
        line = json.dumps(record, ensure_ascii=False, separators=(",", ":")) + "\n"
        if f.tell() + len(line.encode()) > 4096 - 64:
            break
        f.write(line)
        n += 1
EOF
dd if=/dev/zero of="$full/filler" bs=4k 2>/dev/null || true
results_in "$full"
before=$(records "$full"/*/*.jsonl)
run
grep -qx 'CHECKED 1' <<<"$out" || fail "full disk: $out"
[ "$(records "$local_results"/waiting/*/*.jsonl)" = 1 ] || fail "the record on a full disk does not wait"
ended
rm -f "$full/filler"
run
grep -qx 'CHECKED 0' <<<"$out" || fail "room again: $out"
[ "$(records "$local_results"/waiting/*/*.jsonl)" = 0 ] || fail "records still wait"
[ "$(records "$full"/*/*.jsonl)" = $((before + 2)) ] || fail "not every record reached the folder: $before before, then $(records "$full"/*/*.jsonl); $(tail -c 1500 "$full"/*/*.jsonl)"
python3 - "$full"/*/*.jsonl <<'EOF' || fail "a damaged line in the folder"
import json, sys
for name in sys.argv[1:]:
    for number, line in enumerate(open(name, encoding="utf-8"), 1):
        try:
            json.loads(line)["id"]
        except Exception:
            sys.exit(f"{name}:{number}: {line[:80]!r}")
EOF
ended
echo "  the record waited, then reached the folder once, whole"
