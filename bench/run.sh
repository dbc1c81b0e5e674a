#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks and prints, per program:
#   start-up   median wall time to the end of the first paint, against a plain
#              Qt program showing one label (bench/start_plain.cpp), with the
#              range of the per-round ratios
#   memory     median peak RSS of the same processes, against the plain one
#   compose    median time of one compose plus one check, in nanoseconds
#   press      per button, the time from a click to the end of the repaint,
#              median and p95, wall and CPU (bench/press.cpp)
#   journal    the time to read a results folder of 100,000 check records
#              (bench/journalread.cpp), median wall and CPU
#   daftar     the teacher's journal opening a school year of 1,000,000 checks
#              over 15 machines' folders (bench/journal_open.cpp): the time to
#              its first rows on show, to every record read, to every flag in,
#              its peak RSS, the export button's CSV file, `daftar --export-csv`
#              of the folder, and LibreOffice converting that CSV file to ODS,
#              side by side
# The project's own start with one label as the window (start_bare) is shown
# as a second yardstick. Installs the Debian packages it needs first.
#
#   bench/run.sh [rounds]      (default 10 rounds; more is steadier)
#   bench/run.sh daftar        the journal alone (JOURNAL_COUNT checks, 1000000)
set -euo pipefail
cd "$(dirname "$0")/.."

only_daftar=false
if [[ ${1:-} == daftar ]]; then only_daftar=true; shift; fi
rounds=${1:-10}
[[ $rounds =~ ^[1-9][0-9]*$ ]] || { echo "usage: bench/run.sh [rounds] | bench/run.sh daftar" >&2; exit 2; }
presses=${PRESSES:-200}
journal_count=${JOURNAL_COUNT:-1000000}

tools/need-packages cmake make g++ qt6-base-dev qt6-tools-dev qt6-l10n-tools libfontconfig-dev fonts-liberation2 fonttools \
  libboost-dev nlohmann-json3-dev \
  libbenchmark-dev hyperfine time libreoffice-calc-nogui

# The programs' own build type, in a folder of its own.
build=${BENCH_BUILD:-build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBENCH=ON >/dev/null
mapfile -t programs < programs
targets=(journal_open daftar)
if ! $only_daftar; then
  targets+=(start_plain start_bare journalread)
  for p in "${programs[@]}"; do targets+=("start_$p" "press_$p" "compose_$p"); done
fi
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}" >/dev/null
bin="$PWD/$build/bench"

work=$(mktemp -d)
runtime=$(mktemp -d); chmod 0700 "$runtime"
trap 'rm -rf "$work" "$runtime"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC

# The journal over a school year, each step a process of its own, so the
# peak RSS is the journal's alone; LibreOffice converts the very CSV file the
# export wrote, with the same separator and encoding.
journal_year() {
  local year="$work/year" seconds
  echo "Journal: writing $journal_count checks ..." >&2
  "$bin/journal_open" --make "$year" "$journal_count" 15
  echo "Journal: opening them ..." >&2
  "$bin/journal_open" "$year" "$work/button.csv"
  /usr/bin/time -f '%e %M' -o "$work/export.time" "$PWD/$build/daftar/daftar" --export-csv "$work/journal.csv" "$year" \
    2>"$work/export.log" || { cat "$work/export.log" >&2; exit 1; }
  read -r seconds rss <"$work/export.time"
  printf 'daftar --export-csv: %d rows in %.2f s, %d MB peak RSS\n' \
    "$(($(wc -l <"$work/journal.csv") - 1))" "$seconds" "$((rss / 1024))"
  echo "Journal: LibreOffice converting the CSV file ..." >&2
  /usr/bin/time -f '%e' -o "$work/soffice.time" soffice -env:UserInstallation="file://$work/lo" --headless \
    --infilter="CSV:59,34,76,1" --convert-to ods --outdir "$work" "$work/journal.csv" >"$work/soffice.log" 2>&1 \
    || { cat "$work/soffice.log" >&2; exit 1; }
  [[ -s $work/journal.ods ]] || { echo "LibreOffice wrote no journal.ods" >&2; cat "$work/soffice.log" >&2; exit 1; }
  printf 'LibreOffice, the same CSV file to ODS: %.2f s\n' "$(cat "$work/soffice.time")"
  echo "targets: every record read < 2000 ms, peak RSS < 1 GB; the export faster than LibreOffice's conversion"
}

if $only_daftar; then
  journal_year
  exit 0
fi

harnesses=(plain bare "${programs[@]}")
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
  # The times of this round, one file per harness.
  awk -v dir="$work" -v r="$r" '
    /"command":/ { split($0, q, "\""); name = q[4]; sub(/.*\/start_/, "", name) }
    /"times":/ { inside = 1; next }
    inside && /\]/ { inside = 0 }
    inside { gsub(/[ ,]/, ""); print > (dir "/time_" name "_" r) }' "$work/round$r.json"
  for cmd in "${cmds[@]}"; do /usr/bin/time -f '%M' -a -o "$work/rss_${cmd##*/start_}" "$cmd"; done
done

declare -A time_med rss_med
for h in "${harnesses[@]}"; do
  for ((r = 0; r < rounds; r++)); do median <"$work/time_${h}_$r" >"$work/roundmed_${h}_$r"; done
  time_med[$h]=$(cat "$work/time_${h}"_* | median)
  rss_med[$h]=$(median <"$work/rss_$h")
done
# The lowest and highest of the rounds' ratios against the plain window.
spread() {
  local h=$1
  for ((r = 0; r < rounds; r++)); do
    awk -v a="$(cat "$work/roundmed_${h}_$r")" -v b="$(cat "$work/roundmed_plain_$r")" 'BEGIN { print a / b }'
  done | sort -g | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%.2f-%.2f", lo, hi }'
}

echo "Composition ..." >&2
declare -A compose_ns
for p in "${programs[@]}"; do
  "$bin/compose_$p" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv >"$work/compose_$p.csv" 2>/dev/null
  compose_ns[$p]=$(awk -F, '$1 == "\"ComposeCheck_median\"" { print $4 }' "$work/compose_$p.csv")
done

echo "Journal ..." >&2
"$bin/journalread" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=csv >"$work/journal.csv" 2>/dev/null

echo "Presses: $presses rounds per program ..." >&2
for p in "${programs[@]}"; do "$bin/press_$p" "$presses" >"$work/press_$p"; done

echo
echo "$(nproc) x $(lscpu | awk -F': +' '/^Model name/ { print $2; exit }'), $rounds rounds," \
     "load average $(cut -d' ' -f1-3 /proc/loadavg)"
printf 'plain Qt window: %.1f ms, %d KB peak RSS\n' \
  "$(awk -v t="${time_med[plain]}" 'BEGIN { print t * 1000 }')" "${rss_med[plain]}"
printf '%-8s %9s %7s %12s %9s %7s %11s\n' harness start-ms ratio round-ratios RSS-KB ratio compose-ns
for h in bare "${programs[@]}"; do
  awk -v h="$h" -v t="${time_med[$h]}" -v t0="${time_med[plain]}" -v s="$(spread "$h")" \
      -v m="${rss_med[$h]}" -v m0="${rss_med[plain]}" -v c="${compose_ns[$h]:--}" \
    'BEGIN { printf "%-8s %9.1f %6.2fx %12s %9d %6.2fx %11s\n", h, t * 1000, t / t0, s, m, m / m0,
             c == "-" ? c : sprintf("%.0f", c) }'
done
echo "targets: start-up <= 1.05x, peak RSS <= 1.10x the plain window"
echo
echo "press to the end of the repaint, microseconds, $presses presses per button:"
printf '%-8s %-8s %10s %9s %10s %9s\n' program button wall-p50 wall-p95 cpu-p50 cpu-p95
for p in "${programs[@]}"; do
  while read -r button count wall50 wall95 cpu50 cpu95; do
    printf '%-8s %-8s %10s %9s %10s %9s\n' "$p" "$button" "$wall50" "$wall95" "$cpu50" "$cpu95"
  done <"$work/press_$p"
done
echo "target: p95 <= 1000 us"
echo
awk -F, '$1 == "\"ReadRoom/real_time_median\"" { printf "journal: 100,000 records read in %.0f ms wall, %.0f ms CPU (median)\n", $3, $4 }' \
  "$work/journal.csv"
echo "target: under 500 ms"
echo
journal_year
