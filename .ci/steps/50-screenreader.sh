#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader gets from each window, through the AT-SPI bus: a
# client types the answers and presses the check button through the
# accessibility interface, and every box's name and verdict and the mark
# must reach it (tools/screenreader.py); every text query at every offset of
# every answer box must be answered in time, and Enter must press every
# button. Then where each window opens, and at which zoom it was built to
# fit, on a 1366x768 screen at scale 1, 1.5 and 2 and on an 800x600 one.
set -euo pipefail
cd "$(dirname "$0")/../.."

tools/need-packages xvfb xauth dbus at-spi2-core python3-pyatspi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
mapfile -t programs < programs
cmake --build build --parallel "$(nproc)" --target "${programs[@]/#/shoot_}" >/dev/null

runtime=$(mktemp -d); chmod 0700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
# -noreset: the programs run one after another on one server, which would
# otherwise reset each time the last of them goes.
# Each run gets its own display and session bus, which starts the AT-SPI bus.
read_windows() { # screen size, then the arguments of tools/screenreader.py
  local screen=$1; shift
  XDG_RUNTIME_DIR="$runtime" LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC \
    xvfb-run -a -s "-screen 0 ${screen}x24 -nolisten tcp -noreset" \
    dbus-run-session -- /usr/bin/python3 tools/screenreader.py build "$@" 2> >(
      grep -v -e 'dbus-daemon' -e 'SpiRegistry' >&2)
}
read_windows 1366x768 check
read_windows 1366x768 keyboard
read_windows 1366x768 place 1366 768 1 1.5 2
read_windows 800x600 place 800 600 1
