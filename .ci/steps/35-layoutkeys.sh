#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Tajik and the Russian keyboard layouts at the real windows: keys sent
# by keycode on a virtual screen, with Num Lock on, and what each typed into
# an answer box read back (tools/layoutkeys.sh, tests/data/layoutkeys.tsv).
# The same table runs under wine in 45-windows.sh.
set -euo pipefail
cd "$(dirname "$0")/../.."

tools/need-packages xvfb xauth xdotool x11-xkb-utils x11-xserver-utils

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)" --target keyprobe >/dev/null

runtime=$(mktemp -d); chmod 0700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
# -noreset: a server that resets when its last client goes drops the layout.
XDG_RUNTIME_DIR="$runtime" LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC \
  xvfb-run -a -s "-screen 0 1366x768x24 -nolisten tcp -noreset" \
  tools/layoutkeys.sh build/tests/keyprobe
