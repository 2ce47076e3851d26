#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The committed icon renders in packaging/icons/ still show what icon_clock.svg draws: each is
# rendered afresh and compared pixel by pixel (after changing the SVG, run
# packaging/render-icons.sh and commit the images).
set -u
source "$(dirname "$0")/common.sh"

"$PACKAGING_DIR/render-icons.sh" "$TEST_TMP/fresh" >/dev/null || fail "render-icons.sh"
for size in 48 64 128 256; do
    committed=$PACKAGING_DIR/icons/dorvell-$size.png
    fresh=$TEST_TMP/fresh/dorvell-$size.png
    [[ -f $committed ]] || { fail_later "no packaging/icons/dorvell-$size.png"; continue; }
    # Pixels whose colour or opacity is more than 8% off; a newer librsvg may antialias an
    # edge a shade differently, a changed drawing moves far more than a few pixels.
    differ=$("$COMPARE" -metric AE -fuzz 8% "$committed" "$fresh" null: 2>&1)
    if [[ ! $differ =~ ^[0-9]+$ ]]; then
        fail_later "cannot compare dorvell-$size.png: $differ"
    elif (( differ > size * size / 400 )); then
        fail_later "packaging/icons/dorvell-$size.png differs from the SVG in $differ pixels: run packaging/render-icons.sh"
    else
        pass "dorvell-$size.png matches the SVG ($differ pixels off)"
    fi
done
finish
