#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Contended locks of the Windows build under wine (bench/contention.cpp):
# once with WaitOnAddress, once as on Windows 7 (TJ_MAKTAB_AS_WINDOWS7=1,
# an event per contended mutex). Needs the build folder that
# `./run windows` leaves.
#
#   bench/wine-contention.sh [runs]      (default 3 of each case)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "usage: bench/wine-contention.sh [runs]" >&2; exit 2; }
tools/need-packages wine64
qt=$(windows/build-qt.sh --where)
[ -f build-windows/CMakeCache.txt ] && [ -d "$qt" ] || { echo "run ./run windows first" >&2; exit 1; }
cmake --build build-windows --target contention >/dev/null

work=$(mktemp -d)
. windows/wine.sh
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$work"' EXIT
wine_prefix "$work/wine" "$qt"
echo "-- with WaitOnAddress"
"$wine" build-windows/contention.exe "$runs" | tr -d '\r'
echo "-- as Windows 7"
TJ_MAKTAB_AS_WINDOWS7=1 "$wine" build-windows/contention.exe "$runs" | tr -d '\r'
