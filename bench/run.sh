#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks and prints, per program, three ratios:
#   start-up   median wall time to the first paint, against a bare label window
#   memory     median peak RSS of the same runs, against the bare window
#   compose    median CPU time of one compose plus one check, against the
#              same sines and cosines alone
# Installs the Debian packages it needs first (only those missing).
#
#   bench/run.sh [rounds]      (default 10 rounds; more is steadier)
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-10}
[[ $rounds =~ ^[1-9][0-9]*$ ]] || { echo "usage: bench/run.sh [rounds]" >&2; exit 2; }

tools/need-packages cmake make g++ qt6-base-dev qt6-tools-dev qt6-l10n-tools fonts-liberation2 libbenchmark-dev hyperfine time

# The programs' own build type, in a folder of its own.
build=${BENCH_BUILD:-build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBENCH=ON >/dev/null
mapfile -t programs < programs
targets=(start_bare)
for p in "${programs[@]}"; do targets+=("start_$p" "compose_$p"); done
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}" >/dev/null
bin="$PWD/$build/bench"

work=$(mktemp -d)
runtime=$(mktemp -d); chmod 0700 "$runtime"
trap 'rm -rf "$work" "$runtime"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC

harnesses=(bare "${programs[@]}")
for h in "${harnesses[@]}"; do
  "$bin/start_$h" || { echo "start_$h failed" >&2; exit 1; }
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Whole processes, interleaved: each round runs every harness a few times in
# an order turned by one place, so a slow spell of the machine falls on all.
echo "Start-up: $rounds rounds of ${#harnesses[@]} harnesses ..." >&2
n=${#harnesses[@]}
for ((r = 0; r < rounds; r++)); do
  cmds=()
  for ((k = 0; k < n; k++)); do cmds+=("$bin/start_${harnesses[(r + k) % n]}"); done
  hyperfine -N --warmup 2 --runs 3 --export-json "$work/round$r.json" "${cmds[@]}" \
    >"$work/hyperfine.log" 2>&1 || { cat "$work/hyperfine.log" >&2; exit 1; }
  for cmd in "${cmds[@]}"; do /usr/bin/time -f '%M' -a -o "$work/rss_${cmd##*/start_}" "$cmd"; done
done
# The times of every run, one file per harness.
cat "$work"/round*.json | awk -v dir="$work" '
  /"command":/ { split($0, q, "\""); name = q[4]; sub(/.*\/start_/, "", name) }
  /"times":/ { inside = 1; next }
  inside && /\]/ { inside = 0 }
  inside { gsub(/[ ,]/, ""); print > (dir "/time_" name) }'

declare -A time_med rss_med
for h in "${harnesses[@]}"; do
  time_med[$h]=$(median < "$work/time_$h")
  rss_med[$h]=$(median < "$work/rss_$h")
done

echo "Composition ..." >&2
declare -A compose_ns floor_ns trig_calls
for p in "${programs[@]}"; do
  "$bin/compose_$p" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv >"$work/compose_$p.csv" 2>"$work/compose_$p.ctx"
  compose_ns[$p]=$(awk -F, '$1 == "\"ComposeCheck_median\"" { print $4 }' "$work/compose_$p.csv")
  floor_ns[$p]=$(awk -F, '$1 == "\"TrigFloor_median\"" { print $4 }' "$work/compose_$p.csv")
  trig_calls[$p]=$(awk -F': ' '/trig calls per compose/ { printf "%g", $2 }' "$work/compose_$p.ctx")
done

echo
echo "$(nproc) x $(lscpu | awk -F': +' '/^Model name/ { print $2; exit }'), $rounds rounds"
printf 'bare window: %.1f ms, %d KB peak RSS\n' "$(awk -v t="${time_med[bare]}" 'BEGIN { print t * 1000 }')" "${rss_med[bare]}"
printf '%-8s %9s %8s %9s %8s %13s %10s %6s %8s\n' program start-ms ratio RSS-KB ratio compose-ns floor-ns trig ratio
for p in "${programs[@]}"; do
  awk -v p="$p" -v t="${time_med[$p]}" -v t0="${time_med[bare]}" -v m="${rss_med[$p]}" \
      -v m0="${rss_med[bare]}" -v c="${compose_ns[$p]}" -v f="${floor_ns[$p]}" -v n="${trig_calls[$p]}" \
    'BEGIN { printf "%-8s %9.1f %7.2fx %9d %7.2fx %13.0f %10.0f %6s %7.2fx\n",
             p, t * 1000, t / t0, m, m / m0, c, f, n, c / f }'
done
echo "targets: start-up <= 1.10x, RSS <= 1.10x, compose <= 1.50x"
