#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders each program's icon, <program>/<program>.svg, into what the build
# and the packages take, so that neither needs an SVG library: the window's
# icon <program>/<program>.png (64 px), the hicolor sizes under
# <program>/data/icons/hicolor, and from those one Windows icon
# (<program>/data/icons/windows). Run it again after an icon's picture
# changes; it needs rsvg-convert (Debian: librsvg2-bin) and python3.
#
#   tools/render-icons.sh [program...]      (default: every program and the journal, daftar)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -gt 0 ]; then programs=("$@"); else mapfile -t programs < programs; programs+=(daftar); fi
for program in "${programs[@]}"; do
  svg="$program/$program.svg"
  [ -f "$svg" ] || { echo "no $svg" >&2; exit 1; }
  icons="$program/data/icons"
  for size in 16 22 24 32 48 64 128 256; do
    out="$icons/hicolor/${size}x${size}/apps/tj.maktab.$program.png"
    mkdir -p "$(dirname "$out")"
    rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio --format png "$svg" -o "$out"
  done
  rsvg-convert --width 64 --height 64 --keep-aspect-ratio --format png "$svg" -o "$program/$program.png"
  mkdir -p "$icons/windows"
  python3 tools/png-to-ico.py "$icons/windows/tj.maktab.$program.ico" \
    "$icons"/hicolor/{16x16,24x24,32x32,48x48,64x64,256x256}/apps/"tj.maktab.$program.png"
done
