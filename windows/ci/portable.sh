#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The zip on a USB stick, under wine: unzipped into a folder outside the
# wine prefix, reached as a Z: path, with portable.ini beside the .exe files
# (the 10-point scale, the pupil's name asked). Each program is started from
# there, its name question answered, and closed; in the first of the file
# programs the task and the check are pressed by keyboard, and the check's
# record must land on the stick with "scale":10 and the pupil's name, its
# unfinished work too. Then nothing outside the stick may have changed:
# every file of the prefix (path, size, mtime) and the registry's contents,
# less the wine noise named below.
#
#   windows/ci/portable.sh ZIP STICK
#
# .ci/steps/45-windows.sh runs it on its display (on_display), in its prefix
# (WINEPREFIX, wine and wineserver exported). STICK is made anew.
set -euo pipefail
: "${wine:?}" "${wineserver:?}" "${WINEPREFIX:?}"
zip=$1 stick=$2
# The zip runs on the libraries it holds, not on the build's.
unset WINEPATH
pupil=Farzona

rm -rf "$stick"
mkdir -p "$stick"
stick=$(realpath "$stick")
python3 -m zipfile -e "$zip" "$stick"
mapfile -t programs <"$(dirname "$0")/../../programs"
first=${programs[0]}
bin=$(dirname "$(find "$stick" -name "$first.exe")")
printf 'MarkScale=10\r\nAskPupilName=1\r\n' >"$bin/portable.ini"

# The prefix as the machine holds it: every file but the registry's by
# path, size and mtime; the registry by its contents. Left out as wine's own:
# the time it stamps on each key it writes back ("#time=" lines, the number
# after a key's name in older prefixes), changed values or not; and the
# display adapter, the monitors and their classes, which its display driver
# enters anew at each start of a wine session on a screen, with the screen's
# size and the time as the adapter's driver date (a program started on a
# display does it before its first line runs).
wine_own='^system\.reg \[System\\\\CurrentControlSet\\\\(Control\\\\Class\\\\\{4D36E96[8E]-E325-11CE-BFC1-08002BE10318\}|Enum\\\\DISPLAY\\\\)'
snapshot() {
  cd "$WINEPREFIX"
  find . -path ./dosdevices -prune -o -type f ! -name '*.reg' -printf '%p %s %T@\n' | sort
  # Each value's line after its file and key.
  # shellcheck disable=SC2035 # wine's three files, named by wine
  awk '/^#time=/ || /^$/ { next }
       /^\[/ { key = $0; sub(/\] [0-9]+$/, "]", key); next }
       { print FILENAME " " key " " $0 }' *.reg | grep -Ev "$wine_own"
}

# window NAME-PART: waits up to a minute for a top-level window whose title
# holds NAME-PART.
window() {
  local w name
  for _ in $(seq 120); do
    for w in $(xwininfo -root -children | awk '/^ +0x/ { print $1 }'); do
      # A window may be gone by now.
      name=$(LC_ALL=C.UTF-8 xprop -id "$w" _NET_WM_NAME 2>/dev/null |
        sed -n 's/^_NET_WM_NAME([^)]*) = "\(.*\)"$/\1/p') || continue
      case "$name" in *"$1"*) return 0 ;; esac
    done
    sleep 0.5
  done
  echo "no window titled \"…$1…\"" >&2
  return 1
}

# until_file PATTERN TEXT: waits up to a minute for a file matching the
# pattern that holds the text.
until_file() {
  for _ in $(seq 120); do
    # shellcheck disable=SC2086 # the pattern is meant to expand
    grep -qs -- "$2" $1 && return 0
    sleep 0.5
  done
  echo "no $1 holding $2" >&2
  return 1
}

"$wineserver" -w
before=$(snapshot)
# A program left running on a failure would keep the step's display waiting.
trap '[ $? = 0 ] || "$wineserver" -k' EXIT

for p in "${programs[@]}"; do
  (cd "$bin" && exec "$wine" "$p.exe") &
  pid=$!
  window "Номи хонанда"
  xdotool type "$pupil"
  xdotool key Return
  window "$pupil"
  # The keys every window takes from its start (tst_keyboard's
  # keysFromTheStart): a window that opens with a variant has kept its work
  # (the pupil's own file, $p-<digits>.json) as it opened, and holds the
  # focus in the first answer box,
  # from which Shift+Tab reaches the task button; any other has the focus on
  # the task button. Enter there shows a new variant, which it keeps, and
  # puts the focus in the first box, where an answer is typed and Enter
  # presses the check button (an Enter right after the one that moved the
  # focus would be held back as its bounce).
  if [ "$p" = "$first" ]; then
    saved=
    work="$bin/unfinished/$p-*.json"
    if compgen -G "$work" >/dev/null; then
      until_file "$work" "$pupil"
      # shellcheck disable=SC2086 # the pattern is meant to expand
      saved=$(cat $work)
      xdotool key shift+Tab
    fi
    xdotool key Return
    until_file "$work" "$pupil"
    for _ in $(seq 120); do
      # shellcheck disable=SC2086
      [ "$(cat $work)" != "$saved" ] && break
      sleep 0.5
    done
    xdotool type 1
    xdotool key Return
    until_file "$bin/natija/*/*.jsonl" '"scale":10'
  fi
  # Closed as its window's close button closes it.
  "$wine" taskkill /IM "$p.exe" >/dev/null 2>&1
  wait "$pid"
  echo "$p: started from the stick, name answered, closed"
done
grep -h '"program":"'"$first"'"' "$bin"/natija/*/*.jsonl | grep -q '"pupil":"'"$pupil"'"' ||
  { echo "$first: its record has not the pupil's name" >&2; exit 1; }
find "$bin/natija" "$bin/unfinished" -type f | sed "s|^$stick/||"

"$wineserver" -w
after=$(snapshot)
if ! diff <(echo "$before") <(echo "$after"); then
  echo "the programs changed the machine outside the stick (above)" >&2
  exit 1
fi
echo "nothing outside the stick changed"
