#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the Windows build under wine, against a plain Qt label window
# built the same way (bench/start_plain.cpp as plainlabel.exe): each program
# and the label window started from the zip's bin\ folder, as a machine runs
# them, on one Xvfb screen of 1366x768 with wine's server already running,
# and timed from the start to its window mapped on the screen
# (bench/mapwait.py). Rounds interleave them, each round in an order turned
# by one place, so a slow spell of the machine falls on all. Prints each
# median and its ratio to the label window's. Needs the build folder that
# `./run windows` leaves.
#
#   bench/wine-startup.sh [runs]      (default 10 of each)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "usage: bench/wine-startup.sh [runs]" >&2; exit 2; }

tools/need-packages wine64 xvfb xauth python3-xlib
mapfile -t programs < programs
qt=$(windows/build-qt.sh --where)
zip=$(ls build-windows/tajik-exercises-*-windows-x86_64.zip 2>/dev/null | head -n 1)
[ -n "$zip" ] && [ -d "$qt" ] || { echo "run ./run windows first" >&2; exit 1; }
cmake --build build-windows --target plainlabel >/dev/null

work=$(mktemp -d)
. windows/wine.sh
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work/zip"
bin=$(dirname "$(find "$work/zip" -name "${programs[0]}.exe")")
cp build-windows/plainlabel.exe "$bin/"
wine_prefix "$work/wine" "$qt"
# The programs find their libraries beside them, as installed.
unset WINEPATH
export bin runs work root=$PWD harnesses="plainlabel ${programs[*]}"

measure() {
  local names=($harnesses) n r k h
  n=${#names[@]}
  "$wineserver" -p
  # Wine's own start (its explorer, its services) and the disk's cache first.
  for h in "${names[@]}"; do "$root/bench/mapwait.py" "$h.exe" "$wine" "$bin/$h.exe" >/dev/null; done
  for ((r = 0; r < runs; r++)); do
    for ((k = 0; k < n; k++)); do
      h=${names[(r + k) % n]}
      "$root/bench/mapwait.py" "$h.exe" "$wine" "$bin/$h.exe" >>"$work/ms_$h"
    done
  done
  "$wineserver" -k
}
on_display measure

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
label=$(median <"$work/ms_plainlabel")
echo "$(/usr/lib/wine/wine64 --version), Xvfb 1366x768, $runs starts each, $(nproc) cores," \
     "load average $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-11s %8s %6s\n' window start-ms ratio
printf '%-11s %8.0f %6s\n' "label" "$label" 1
for p in "${programs[@]}"; do
  awk -v p="$p" -v t="$(median <"$work/ms_$p")" -v t0="$label" \
    'BEGIN { printf "%-11s %8.0f %5.2fx\n", p, t, t / t0 }'
done
