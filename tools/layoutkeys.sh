#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Keys sent by keycode, as a keyboard sends them, to answer boxes of the real
# windows under the Tajik and the Russian layouts with Num Lock on; what
# lands in each box is read back from the window (tests/keyprobe.cpp) and
# compared with tests/data/layoutkeys.tsv. Prints the table, then
# "N passed, N failed"; fails on a difference.
#
#   tools/layoutkeys.sh PROBE-COMMAND...
#
# Runs on the X display in DISPLAY, which must not reset when its last
# client goes (Xvfb -noreset): a reset drops the layout. The probe command
# is the keyprobe program, or wine with the Windows build's keyprobe.exe and
# "-platform windows" after the probe's own arguments (PROBE_TAIL).
set -euo pipefail
cd "$(dirname "$0")/.."
table=tests/data/layoutkeys.tsv
probe=("$@")
read -r -a tail <<<"${PROBE_TAIL:-}"

passed=0 failed=0
printf '%-6s %-8s %-7s %-3s %-20s %-14s %-8s %s\n' layout program box sep key "layout gave" expected typed

# run_box LAYOUT PROGRAM BOX SEPARATOR KEY... EXPECTED...: one probe, its keys.
run_box() {
  local layout=$1 program=$2 box=$3 sep=$4; shift 4
  local n=$(($# / 2)) keys=("${@:1:$#/2}") expected=("${@:$#/2+1}")
  coproc probe_io { exec "${probe[@]}" "$program" "$box" "$sep" "${tail[@]}" 2>/dev/null; }
  local pid=$probe_io_PID out=${probe_io[0]} in=${probe_io[1]} line=""
  exec {in}>&-
  while read -r -t 120 line <&"$out"; do
    [ "${line%$'\r'}" = ready ] && break
  done
  [ "${line%$'\r'}" = ready ] || { echo "$program $box: the probe never got ready" >&2; exit 1; }
  local i typed gave mark
  for ((i = 0; i < n; i++)); do
    xdotool key "${keys[i]}"
    typed="(no answer)" gave=""
    if read -r -t 20 line <&"$out"; then
      line=${line%$'\r'}
      typed=${line%%$'\t'gave:*} typed=${typed#typed:} gave=${line#*$'\t'gave:}
    fi
    if [ "$typed" = "${expected[i]}" ]; then mark=""; passed=$((passed + 1))
    else mark="  <-- expected"; failed=$((failed + 1)); fi
    printf '%-6s %-8s %-7s %-3s %-20s %-14s %-8s %s%s\n' "$layout" "$program" "$box" "$sep" \
      "${keys[i]}" "\"$gave\"" "\"${expected[i]}\"" "\"$typed\"" "$mark"
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# Num Lock on, whatever the layout left it as.
numlock_on() {
  xset q | grep -q 'Num Lock: *on' || xdotool key Num_Lock
  xset q | grep -q 'Num Lock: *on' || { echo "Num Lock does not go on" >&2; exit 1; }
}

group="" keys=() expected=()
flush() {
  [ -n "$group" ] || return 0
  # shellcheck disable=SC2086
  run_box $group "${keys[@]}" "${expected[@]}"
  keys=() expected=()
}
layout_now=""
while IFS=$'\t' read -r layout program box sep key typed; do
  case "$layout" in '#'* | '') continue ;; esac
  if [ "$layout $program $box $sep" != "$group" ]; then
    flush
    group="$layout $program $box $sep"
    if [ "$layout" != "$layout_now" ]; then
      setxkbmap "$layout"
      [ "$(setxkbmap -query | awk '/^layout:/ { print $2 }')" = "$layout" ] || {
        echo "the layout $layout did not take: a display that resets?" >&2; exit 1; }
      numlock_on
      layout_now=$layout
    fi
  fi
  keys+=("$key") expected+=("$typed")
done <"$table"
flush

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
