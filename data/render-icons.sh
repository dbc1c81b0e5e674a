#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders each program's icon into the hicolor sizes kept under data/icons,
# and those into one Windows icon (data/icons/windows), so that building and
# installing need no SVG library. Run it again after
# an icon's picture changes (needs ImageMagick).
set -euo pipefail
cd "$(dirname "$0")/.."
convert=/usr/bin/convert
[ -x "$convert" ] || convert=convert
mapfile -t programs < programs
for program in "${programs[@]}"; do
  svg="$program/$program.svg"
  # Drawn large, then scaled down: small sizes stay smooth.
  width=$(sed -n 's/.*<svg[^>]* width="\([0-9.]*\)".*/\1/p' "$svg" | head -n 1)
  for size in 16 22 24 32 48 64 128 256; do
    out="data/icons/hicolor/${size}x${size}/apps/tj.maktab.$program.png"
    mkdir -p "$(dirname "$out")"
    density=$((96 * 1024 / ${width%.*}))
    "$convert" -background none -density "$density" "$svg" -resize "${size}x${size}" \
      -define png:exclude-chunks=date,time -strip "PNG32:$out"
  done
  mkdir -p data/icons/windows
  "$convert" data/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,256x256}/apps/"tj.maktab.$program.png" \
    "data/icons/windows/tj.maktab.$program.ico"
done
