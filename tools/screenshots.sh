#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Photographs each window under Xvfb on a fixed clock: <program>-task.png
# with a variant on show and <program>-checked.png after a check, with the
# mark. Run it again whenever a window changes.
#
#   tools/screenshots.sh [build folder [output folder]]
#
# Defaults: build/ and docs/screenshots/. QT_SCALE_FACTOR and the like are
# passed on to the windows; SCREEN sets the size of the virtual screen.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-docs/screenshots}

for tool in xvfb-run Xvfb xauth; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: apt-get install xvfb xauth" >&2; exit 1; }
done

[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
mapfile -t programs < programs
cmake --build "$build" --parallel "$(nproc)" --target "${programs[@]/#/shoot_}"

mkdir -p "$out"
runtime=$(mktemp -d); chmod 0700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
# A pinned locale and zone, so the date and time texts are the same
# everywhere, and no settings: the marks on the design's scale.
for p in "${programs[@]}"; do
  XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$runtime" XDG_CONFIG_DIRS="$runtime" \
    LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 ${SCREEN:-1024x768x24} -nolisten tcp" \
    "$build/tools/shoot/shoot_$p" "$out"
done
# The teacher's journal over a made school day, and its class register over
# a made week; each under a dark desktop scheme too.
for shot in daftar register; do
  cmake --build "$build" --parallel "$(nproc)" --target shoot_$shot
  for scheme in "" --dark; do
    XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$runtime" XDG_CONFIG_DIRS="$runtime" \
      LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC QT_QPA_PLATFORM=xcb \
      xvfb-run -a -s "-screen 0 ${SCREEN:-1024x768x24} -nolisten tcp" \
      "$build/daftar/shoot_$shot" "$out" $scheme
  done
done
# The paper answers' dialog over it; the class book, its import and the guide.
for dialog in --paper --classbook; do
  XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$runtime" XDG_CONFIG_DIRS="$runtime" \
    LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 ${SCREEN:-1024x768x24} -nolisten tcp" \
    "$build/daftar/shoot_daftar" "$out" $dialog
done
# The pupil's question at a start, its cases worked by keyboard.
cmake --build "$build" --parallel "$(nproc)" --target shoot_pupilname
XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$runtime" XDG_CONFIG_DIRS="$runtime" \
  LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 ${SCREEN:-1024x768x24} -nolisten tcp" \
  "$build/tools/shoot/shoot_pupilname" "$out"
