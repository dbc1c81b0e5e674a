#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The two Windows builds side by side under wine, for the choice of what
# ships (docs/administrator.md, "Which Windows"): each program of each
# build's zip started from its bin\ folder, as a machine runs it, timed from
# the start to its window mapped (bench/mapwait.py, median of RUNS), and
# its memory once the window shows (the resident size of wine's process,
# median of 3): the x86-64 build in a 64-bit prefix, the 32-bit build in a
# 32-bit prefix (32-bit Windows) and in the 64-bit one (64-bit Windows'
# WoW64). Needs both build folders that `./run windows` leaves.
#
#   windows/measure-builds.sh [runs]      (default 5 of each)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "usage: windows/measure-builds.sh [runs]" >&2; exit 2; }
tools/need-packages wine64 xvfb xauth xdotool python3-xlib
windows/need-wine32.sh
mapfile -t programs < programs
zip64=$(ls build-windows/tajik-exercises-*-windows-x86_64.zip 2>/dev/null | head -n 1)
zip32=$(ls build-windows-i686/tajik-exercises-*-windows-i686.zip 2>/dev/null | head -n 1)
[ -n "$zip64" ] && [ -n "$zip32" ] || { echo "run ./run windows first" >&2; exit 1; }

work=$(mktemp -d)
. windows/wine.sh
trap 'for p in "$work"/wine*; do WINEPREFIX=$p "$wineserver" -k 2>/dev/null || true; done; rm -rf "$work"' EXIT
for zip in "$zip64" "$zip32"; do unzip -q "$zip" -d "$work/$(basename "$zip" .zip)"; done
export runs root=$PWD programs_list="${programs[*]}"

# measure LABEL BIN: the start and the memory of each program of BIN.
measure() {
  local p r ms kb pid
  "$wineserver" -p
  trap '"$wineserver" -k 2>/dev/null || true' EXIT
  for p in $programs_list; do
    # Wine's own start (its explorer, its services) and the disk's cache first.
    "$root/bench/mapwait.py" "$p.exe" "$wine" "$bin/$p.exe" >/dev/null
    ms=$(for ((r = 0; r < runs; r++)); do "$root/bench/mapwait.py" "$p.exe" "$wine" "$bin/$p.exe"; done | median)
    kb=$(for r in 1 2 3; do
           "$wine" "$bin/$p.exe" >/dev/null 2>&1 &
           xdotool search --sync --onlyvisible --classname "$p.exe" >/dev/null
           sleep 3
           pid=$(pgrep -x "$p.exe" | head -n 1)
           awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"
           "$wine" taskkill /F /IM "$p.exe" >/dev/null 2>&1 || true
           wait
         done | median)
    printf '%-26s %-9s %7.0f ms %7.1f MB\n' "$label" "$p" "$ms" "$(echo "$kb / 1024" | bc -l)"
  done
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
export -f median

bin_of() { dirname "$(find "$work/$(basename "$1" .zip)" -name "${programs[0]}.exe")"; }
# The programs find their libraries beside them, as installed.
wine_prefix "$work/wine64" /nonexistent
unset WINEPATH
label="x86-64, 64-bit Windows" bin=$(bin_of "$zip64") on_display measure median
label="32-bit, 64-bit Windows" bin=$(bin_of "$zip32") on_display measure median
wine_prefix "$work/wine32" /nonexistent i686
unset WINEPATH
label="32-bit, 32-bit Windows" bin=$(bin_of "$zip32") on_display measure median
echo "$("$wine" --version), Xvfb 1366x768, $runs starts each, $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
