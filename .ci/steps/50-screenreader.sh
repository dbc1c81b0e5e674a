#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader gets from each window, through the AT-SPI bus: a
# client types the answers and presses the check button through the
# accessibility interface, and every box's name and verdict and the mark
# must reach it (tools/screenreader.py), at scale 1 and 2. Then on screens
# of 800x600, 1366x768 and 1920x1080, at scale 1, 1.5, 2 and 3 as a
# desktop sets it:
# every text query at every offset of every box must be answered in time (a
# window that stops answering fails the step as a hang) and Enter must press
# every button; where each window is drawn and at which zoom it was built to
# fit; and, under openbox, that the frame it draws stays on the screen.
set -euo pipefail
cd "$(dirname "$0")/../.."

tools/need-packages xvfb xauth dbus at-spi2-core python3-pyatspi openbox x11-utils

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
mapfile -t programs < programs
cmake --build build --parallel "$(nproc)" --target "${programs[@]/#/shoot_}" >/dev/null

runtime=$(mktemp -d); chmod 0700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
# One X server per screen, each with its own display and session bus, which
# starts the AT-SPI bus. -noreset: the programs run one after another on
# it, which would otherwise reset it each time the last of them goes. A
# client that itself stops answering is stopped, and fails the step.
read_windows() { # screen size, then the arguments of tools/screenreader.py
  local screen=$1 status=0; shift
  XDG_RUNTIME_DIR="$runtime" LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC \
    timeout 600 xvfb-run -a -s "-screen 0 ${screen}x24 -nolisten tcp -noreset" \
    dbus-run-session -- /usr/bin/python3 tools/screenreader.py build "$@" 2> >(
      grep -v -e 'dbus-daemon' -e 'SpiRegistry' >&2) || status=$?
  if [ "$status" -eq 124 ]; then
    echo "HANG: the screen reader's client on ${screen} got no end in 10 minutes" >&2
  fi
  return "$status"
}
scales=1,1.5,2,3
read_windows 800x600 800 600 keyboard=$scales place=$scales frame=1
read_windows 1366x768 1366 768 check=1,2 keyboard=$scales place=$scales frame=1.5,2,3
read_windows 1920x1080 1920 1080 keyboard=$scales place=$scales frame=2,3
