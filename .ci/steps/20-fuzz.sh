#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzing: builds the libFuzzer targets of fuzz/ with clang, AddressSanitizer
# and UndefinedBehaviorSanitizer, and runs each for FUZZ_SECONDS (default 15)
# from its seed corpus, as many at a time as there are cores. A crash, hang,
# leak, finding of a sanitizer or failed property stops the step with the
# input that caused it. The committed corpus is only read.
set -euo pipefail
cd "$(dirname "$0")/../.."

# libFuzzer and the sanitizers' runtimes come with the compiler-rt package
# of the installed clang's own major version.
tools/need-packages clang
clang_major=$(clang++ -dumpversion | cut -d. -f1)
tools/need-packages "libclang-rt-$clang_major-dev"

root=$PWD
build=build-fuzz
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=None \
      -DCMAKE_CXX_FLAGS="-O1 -g1" -DSANITIZE=ON -DFUZZ=ON >/dev/null
cmake --build "$build" --target fuzz --parallel "$(nproc)"

seconds=${FUZZ_SECONDS:-15}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Each target with its seed corpus: the shared ones' in fuzz/corpus/, each
# program's in <program>/fuzz/corpus/.
declare -A corpus
for dir in fuzz/corpus/*/; do corpus[$(basename "$dir")]=$root/$dir; done
mapfile -t programs < programs
for p in "${programs[@]}"; do corpus[fuzz_${p}_check]=$root/$p/fuzz/corpus; done
targets=()
for t in "${!corpus[@]}"; do
  [ -x "$build/fuzz/$t" ] && targets+=("$t")
done

run() {
  local t=$1
  mkdir -p "$work/$t"
  # New inputs go to the scratch folder named first; crashes into $work.
  if (cd "$work" && "$root/$build/fuzz/$t" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1 \
        "$work/$t" "${corpus[$t]}" >"$work/$t.log" 2>&1); then
    echo "$t: $(grep -a 'stat::number_of_executed_units' "$work/$t.log" | awk '{print $2}') executions, no finding"
  else
    echo "$t: FINDING" >&2
    grep -av '^#\|^INFO' "$work/$t.log" | tail -60 >&2
    return 1
  fi
}

failed=0
running=0
for t in "${targets[@]}"; do
  run "$t" & running=$((running + 1))
  if [ "$running" -ge "$(nproc)" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets were built" >&2; exit 1; }
exit "$failed"
