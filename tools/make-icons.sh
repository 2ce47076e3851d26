#!/bin/bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Redraws the built-in images in src/dorvell/resources/.
#
#   icon_clock.png  32 x 32, rendered from icon_clock.svg (application and tray icon)
#   icon_open.png   16 x 16, open folder
#   icon_play.png   16 x 16, play triangle
#   icon_stop.png   16 x 16, stop square
#   icon_remove.png 16 x 16, red cross
#
# Each also comes at twice its size as NAME@2x.png (icon_clock@2x.png is 64 x 64)
# for screens scaled to 200 %: Qt picks the @2x file beside the one a QIcon names
# when high-DPI pixmaps are on, so the code keeps naming the plain file.
#
# Each image is rendered at 8 times its size and box-averaged down, which
# antialiases curves and diagonals while edges that sit on the pixel grid of
# the final size stay sharp.  Output is always 8-bit RGBA (PNG32).
#
# Needs: rsvg-convert (Debian package librsvg2-bin) and ImageMagick's convert
# (Debian package imagemagick).  Set RSVG_CONVERT or CONVERT to override.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
res="$here/../src/dorvell/resources"
RSVG_CONVERT=${RSVG_CONVERT:-rsvg-convert}
CONVERT=${CONVERT:-/usr/bin/convert}
SCALE=8

command -v "$RSVG_CONVERT" >/dev/null || { echo "make-icons: rsvg-convert not found (apt-get install librsvg2-bin)" >&2; exit 1; }
command -v "$CONVERT" >/dev/null || { echo "make-icons: convert not found (apt-get install imagemagick)" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# draw SVG_FILE SIZE OUT_PNG
draw() {
    local svg=$1 size=$2 out=$3 big=$(( $2 * SCALE ))
    "$RSVG_CONVERT" -w "$big" -h "$big" "$svg" -o "$tmp/big.png"
    "$CONVERT" "$tmp/big.png" -filter box -resize "${size}x${size}" \
        -strip -define png:exclude-chunks=date,time "PNG32:$out"
    echo "wrote $out"
}

# render SVG_FILE SIZE OUT_PNG: the image at SIZE and, beside it, at twice SIZE.
render() {
    draw "$1" "$2" "$3"
    draw "$1" $(( $2 * 2 )) "${3%.png}@2x.png"
}

# The application icon has its own SVG file.
render "$res/icon_clock.svg" 32 "$res/icon_clock.png"

# The 16 x 16 toolbar images are drawn on a 16-unit grid; 1-unit outlines lie
# on half-unit coordinates so they fill whole pixels.
cat > "$tmp/open.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">
  <g stroke="#6b4a0c" stroke-width="1" stroke-linejoin="miter">
    <path d="M1.5 13.5 V2.5 H6 L7 3.5 H12.5 V6.5" fill="#d9a21b"/>
    <path d="M2.5 12.5 V3.5" fill="none" stroke="#f3d27a"/>
    <path d="M4.5 6.5 H15.5 L12.5 13.5 H1.5 Z" fill="#f8cd4a"/>
    <path d="M5.2 7.5 H14" fill="none" stroke="#fde9a6"/>
  </g>
</svg>
SVG
render "$tmp/open.svg" 16 "$res/icon_open.png"

cat > "$tmp/play.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">
  <path d="M4.5 2.5 L13.5 8 L4.5 13.5 Z" fill="#3cb043" stroke="#1b6420" stroke-width="1" stroke-linejoin="round"/>
  <path d="M5.5 4.3 V8" fill="none" stroke="#9be29f" stroke-width="1"/>
</svg>
SVG
render "$tmp/play.svg" 16 "$res/icon_play.png"

cat > "$tmp/stop.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">
  <rect x="3.5" y="3.5" width="9" height="9" rx="0.6" fill="#4d74b5" stroke="#1f3b6b" stroke-width="1"/>
  <path d="M4.5 4.5 H11.5" fill="none" stroke="#a9c2ea" stroke-width="1"/>
</svg>
SVG
render "$tmp/stop.svg" 16 "$res/icon_stop.png"

cat > "$tmp/remove.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">
  <path d="M4 4 L12 12 M12 4 L4 12" fill="none" stroke="#7f1212" stroke-width="4.2" stroke-linecap="round"/>
  <path d="M4 4 L12 12 M12 4 L4 12" fill="none" stroke="#e53935" stroke-width="2.2" stroke-linecap="round"/>
</svg>
SVG
render "$tmp/remove.svg" 16 "$res/icon_remove.png"
