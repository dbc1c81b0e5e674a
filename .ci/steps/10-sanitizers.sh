#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole test suite once more, built with AddressSanitizer and
# UndefinedBehaviorSanitizer: the first invalid access, leak, signed
# overflow, bad shift or out-of-range conversion fails the test that hit it.
# Runs after ./run test, which has installed the build's packages.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=build-asan
# -O1 keeps the instrumented build and its tests quick; -g1 is enough for
# the findings' stack traces. Warnings are the main build's business.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="-O1 -g1" \
      -DSANITIZE=ON -DWARNINGS_AS_ERRORS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"

runtime=$(mktemp -d); chmod 0700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The differential test of the extended type is about its arithmetic, which
# the normal build runs in full; here a tenth keeps the step short.
export EXTENDED_COUNT=${EXTENDED_COUNT:-100000}
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC \
  ctest --test-dir "$build" --output-on-failure --timeout 600 --parallel "$(nproc)"
