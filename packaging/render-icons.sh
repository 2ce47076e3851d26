#!/bin/bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the application icon for the hicolor theme from src/dorvell/resources/icon_clock.svg
# into packaging/icons/, or into the folder given:
#
#   packaging/render-icons.sh [folder]
#
# writes dorvell-48.png, dorvell-64.png, dorvell-128.png and dorvell-256.png (8-bit RGBA).
# The 32 x 32 icon is src/dorvell/resources/icon_clock.png itself (tools/make-icons.sh), and the
# SVG is installed as the scalable icon. Run this after changing the SVG and commit the results;
# the packaging tests check that the committed images still match it.
#
# Needs rsvg-convert (Debian package librsvg2-bin); set RSVG_CONVERT to override.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
svg=$here/../src/dorvell/resources/icon_clock.svg
out=${1:-$here/icons}
RSVG_CONVERT=${RSVG_CONVERT:-rsvg-convert}
sizes=(48 64 128 256)

command -v "$RSVG_CONVERT" >/dev/null ||
    { echo "render-icons: rsvg-convert not found (apt-get install librsvg2-bin)" >&2; exit 1; }
mkdir -p "$out"
for size in "${sizes[@]}"; do
    "$RSVG_CONVERT" --width "$size" --height "$size" --format png \
        --output "$out/dorvell-$size.png" "$svg"
    echo "wrote $out/dorvell-$size.png"
done
