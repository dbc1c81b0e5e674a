#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Photographs each window of the Windows build under wine, on Qt's windows
# platform (Windows' font engine), as tools/screenshots.sh does natively:
# <program>-task.png and <program>-checked.png. Needs the build folder that
# `./run windows` leaves.
#
#   windows/screenshots.sh [output folder]     default docs/screenshots/windows
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-docs/screenshots/windows}")
tools/need-packages wine64 xvfb xauth
mapfile -t programs < programs
qt=$(windows/build-qt.sh --where)
[ -f build-windows/CMakeCache.txt ] && [ -d "$qt" ] || { echo "run ./run windows first" >&2; exit 1; }
cmake --build build-windows --parallel "$(nproc)" --target "${programs[@]/#/shoot_}" >/dev/null

mkdir -p "$out"
work=$(mktemp -d)
. windows/wine.sh
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$work"' EXIT
wine_prefix "$work/wine" "$qt"
export out programs_list="${programs[*]}"
shoot() {
  for p in $programs_list; do
    "$wine" "build-windows/shoot_$p.exe" -platform windows "Z:$out" | tr -d '\r'
  done
}
on_display shoot
