#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The same texts on every target: the programs' logic and the conformance
# runner, built without Qt, run every golden line (a) natively, (b) with a
# 64-bit long double as MSVC and Apple's compilers have it and (c) on
# aarch64 Linux under qemu. Windows x86-64 has a step of its own
# (45-windows.sh), which runs them beside the windows.
set -euo pipefail
cd "$(dirname "$0")/../.."
started=$SECONDS
step() { echo "-- $* ($((SECONDS - started)) s)"; }

tools/need-packages cmake g++ libboost-dev nlohmann-json3-dev \
  g++-aarch64-linux-gnu qemu-user-static

root=$PWD
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The cross compiler sees the two header-only libraries and nothing else
# of the host's /usr/include.
mkdir "$work/include"
ln -s /usr/include/boost /usr/include/nlohmann "$work/include/"

# target <name> <cmake options...>: configures and builds the runner.
target() {
  local name=$1; shift
  step "$name: building"
  cmake -S . -B "build-port/$name" -DLOGIC_ONLY=ON -DCMAKE_BUILD_TYPE=Release \
        -DWARNINGS_AS_ERRORS=ON "$@" >/dev/null
  cmake --build "build-port/$name" --parallel "$(nproc)" --target conformance >/dev/null
}

# check <name> <command...>: runs the runner over the golden lines.
lines=$(tools/golden-lines)
failed=0
check() {
  local name=$1; shift
  step "$name: running"
  local out
  out=$("$@" 2>&1 | tr -d '\r') || true
  echo "$out" | tail -n 20
  if [ "$(echo "$out" | tail -n 1)" != "$lines passed, 0 failed" ]; then
    echo "$name: not every golden line passed" >&2
    failed=1
  fi
}

target native
check native "build-port/native/conformance/conformance"

target long-double-64 -DCMAKE_CXX_FLAGS=-mlong-double-64
check long-double-64 "build-port/long-double-64/conformance/conformance"

cross=(-DHEADER_ONLY_DIR="$work/include" -DCMAKE_EXE_LINKER_FLAGS=-static)
target aarch64 "${cross[@]}" -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR=aarch64 \
       -DCMAKE_CXX_COMPILER=aarch64-linux-gnu-g++
check aarch64 qemu-aarch64-static "build-port/aarch64/conformance/conformance"

step "done"
exit "$failed"
