#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole test suite once more, built with AddressSanitizer and
# UndefinedBehaviorSanitizer: the first invalid access, leak, signed
# overflow, bad shift or out-of-range conversion fails the test that hit it.
# The build uses a multi-configuration generator, as MSVC's projects do, so
# it also shows that nothing depends on where a single-configuration build
# puts its generated files. Runs after ./run test, which has installed the
# build's packages.
set -euo pipefail
cd "$(dirname "$0")/../.."

tools/need-packages ninja-build

build=build-asan
config=RelWithDebInfo
# -O1 keeps the instrumented build and its tests quick; -g1 is enough for
# the findings' stack traces. Warnings are the main build's business.
cmake -S . -B "$build" -G "Ninja Multi-Config" -DCMAKE_CONFIGURATION_TYPES="$config" \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
      -DSANITIZE=ON -DWARNINGS_AS_ERRORS=OFF >/dev/null
cmake --build "$build" --config "$config" --parallel "$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The differential test of the extended type is long under the sanitizers;
# a tenth of its operations still covers every kind.
export EXTENDED_COUNT=${EXTENDED_COUNT:-100000}
# An instrumented monkey run takes minutes; QtTest's own limit is five.
export QTEST_FUNCTION_TIMEOUT=${QTEST_FUNCTION_TIMEOUT:-1200000}
ctest --test-dir "$build" -C "$config" --output-on-failure --timeout 1500 --parallel "$(nproc)"
