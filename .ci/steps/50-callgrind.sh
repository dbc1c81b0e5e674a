#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts, under callgrind, the instructions of each program's start-up (to
# the end of its first paint) and of one press of its check button, and
# fails when a count has grown by more than 10% over the figure recorded in
# bench/callgrind-baseline.txt. Instruction counts do not depend on the
# load of the machine; the run is pinned (fixed clock and draws, offscreen,
# the programs' own font configuration, a fixed hash seed and environment).
#
#   .ci/steps/50-callgrind.sh            compare with the recorded figures
#   .ci/steps/50-callgrind.sh --record   write the figures of this run
set -euo pipefail
cd "$(dirname "$0")/../.."

record=false
case "${1:-}" in
  --record) record=true ;;
  "") ;;
  *) echo "usage: $0 [--record]" >&2; exit 2 ;;
esac
baseline=bench/callgrind-baseline.txt
tolerance=10

tools/need-packages cmake make g++ qt6-base-dev qt6-tools-dev qt6-l10n-tools libfontconfig-dev fonts-liberation2 \
  fonttools libboost-dev nlohmann-json3-dev libqrencode-dev libzbar-dev pkgconf \
  libbenchmark-dev valgrind

build=${BENCH_BUILD:-build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBENCH=ON >/dev/null
mapfile -t programs < programs
cmake --build "$build" --parallel "$(nproc)" --target "${programs[@]/#/press_}" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 0700 "$work/runtime"

# One line per count: program, what was counted, instructions.
counts() {
  local p=$1
  env -i PATH=/usr/bin:/bin HOME="$work" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
      QT_HASH_SEED=0 LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC \
    valgrind --tool=callgrind --callgrind-out-file="$work/$p.%p" "$build/bench/press_$p" --count \
    >"$work/$p.log" 2>&1 || { cat "$work/$p.log" >&2; return 1; }
  # Each dump names its trigger; the check is the first press of the
  # program's second button.
  for dump in "$work/$p".*.[0-9]*; do
    awk -v p="$p" '
      /^desc: Trigger: Client Request: / { sub(/^desc: Trigger: Client Request: /, ""); what = $0 }
      /^(summary|totals): / { n = $2 }
      END {
        if (what == "start-up") print p, "start-up", n
        else if (what ~ /^round 1 [A-Za-z]+2$/) print p, "check", n
        else if (what ~ /^round 2 /) { sub(/^round 2 /, "", what); print p, "press-" what, n }
      }' "$dump"
  done
}

: >"$work/counts"
for p in "${programs[@]}"; do counts "$p" >>"$work/counts"; done
sort -o "$work/counts" "$work/counts"

if $record; then
  {
    echo "# Instructions counted by .ci/steps/50-callgrind.sh: program, what, count."
    echo "# start-up: to the end of the first paint; check: the first press of the"
    echo "# check button. Rewritten by .ci/steps/50-callgrind.sh --record."
    grep -E ' (start-up|check) ' "$work/counts"
  } >"$baseline"
  echo "recorded in $baseline:"
  cat "$work/counts"
  exit 0
fi

[ -f "$baseline" ] || { echo "$baseline is missing: run $0 --record" >&2; exit 1; }
awk -v tolerance="$tolerance" '
  FNR == NR { if ($0 !~ /^#/) recorded[$1 " " $2] = $3; next }
  {
    key = $1 " " $2
    if (!(key in recorded)) { printf "%-8s %-14s %12d\n", $1, $2, $3; next }
    change = ($3 - recorded[key]) * 100 / recorded[key]
    verdict = change > tolerance ? "GREW" : "ok"
    printf "%-8s %-14s %12d  recorded %12d  %+6.1f%%  %s\n", $1, $2, $3, recorded[key], change, verdict
    if (change > tolerance) failed = 1
    seen[key] = 1
  }
  END {
    for (key in recorded) if (!(key in seen)) { print "no count for " key; failed = 1 }
    if (failed) print "a count grew by more than " tolerance "% (or is missing); if that is meant, run .ci/steps/50-callgrind.sh --record"
    exit failed
  }' "$baseline" "$work/counts"
