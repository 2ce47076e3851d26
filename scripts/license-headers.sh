#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Gives every file tracked by git that names no license yet its SPDX header (the REUSE rules):
#
#   ./scripts/license-headers.sh
#
# Files that already name one are left as they are, so running it again changes nothing. The
# kinds that cannot hold a comment, or whose bytes are the point (images, the settings files of
# tests/reliability/corpus, the translations that lupdate rewrites), are named in .reuse/dep5
# and left alone here. Each kind gets the comment it can hold: the XML ones after their XML
# declaration, the forms in Qt Designer's <comment> element (which Designer keeps), the manual
# pages as roff comments. The AppStream metadata is CC0-1.0, everything else GPL-3.0-or-later.
# Ends with `reuse lint`. Needs reuse (Debian package reuse).
set -euo pipefail
cd "$(dirname "$0")/.."

holder="Dorvell developers"
license=GPL-3.0-or-later
year=$(date +%Y)
# The tags in two pieces, so that reuse does not take this file's words for its own license.
tag_license="SPDX-License""-Identifier:"
tag_copyright="SPDX-File""CopyrightText:"

# A form: the tags on lines of their own inside <comment>, after <ui ...>.
ui_header() {
    grep -q "$tag_license" "$1" && return
    sed -i "0,/^<ui [^>]*>\$/s||&\n <comment>\n$tag_copyright $year $holder\n\n$tag_license $license\n </comment>|" "$1"
}

# A manual page: roff comments at the top.
roff_header() {
    grep -q "$tag_license" "$1" && return
    sed -i "1i .\\\\\" $tag_copyright $year $holder\n.\\\\\"\n.\\\\\" $tag_license $license" "$1"
}

# An SVG image: an XML comment after the XML declaration (reuse would put a .license file beside
# it instead).
svg_header() {
    grep -q "$tag_license" "$1" && return
    local header="<!--\n$tag_copyright $year $holder\n\n$tag_license $license\n-->"
    if [[ $(head -c 5 "$1") == '<?xml' ]]; then
        sed -i "1a $header" "$1"
    else
        sed -i "1i $header" "$1"
    fi
}

declare -A groups=() # "<style> <license>": its files, one a line
add() { groups["$1 $2"]+="$3"$'\n'; }

# This file gets a header too, while it runs: bash reads main whole before it starts.
main() {
    command -v reuse >/dev/null ||
        { echo "license-headers: reuse not found (apt-get install reuse)" >&2; exit 1; }
    local file group style group_license log options files
    while IFS= read -r -d '' file; do
        [[ -f $file && ! -L $file ]] || continue
        case $file in
            # covered by .reuse/dep5, or the licenses themselves
            LICENSES/* | .reuse/* | *.png | tests/reliability/corpus/* | translations/*.ts | po/*.po | po/*.pot | \
                packaging/copyright) ;;
            *.ui) ui_header "$file" ;;
            *.[1-8] | *.[1-8].in) roff_header "$file" ;;
            *.metainfo.xml | *.metainfo.xml.in) add html CC0-1.0 "$file" ;;
            *.svg) svg_header "$file" ;;
            *.qrc | *.xml | *.xml.in) add html "$license" "$file" ;;
            *.h.in | *.cpp.in) add c "$license" "$file" ;;
            *.desktop | *.supp | .clang-format | .gitignore) add python "$license" "$file" ;;
            *)
                if [[ $(head -c 2 "$file") == '#!' ]]; then
                    add python "$license" "$file"
                else
                    add auto "$license" "$file"
                fi
                ;;
        esac
    done < <(git ls-files -z)

    log=$(mktemp)
    for group in "${!groups[@]}"; do
        read -r style group_license <<<"$group"
        mapfile -t files < <(printf '%s' "${groups[$group]}")
        options=(--copyright "$holder" --license "$group_license" --year "$year" --skip-existing)
        if [[ $style == auto ]]; then
            # Kinds reuse does not know are reported: give them a style above or a dep5 entry.
            options+=(--skip-unrecognised)
        else
            options+=(--style "$style")
        fi
        reuse annotate "${options[@]}" "${files[@]}" >"$log" || { cat "$log"; rm -f "$log"; exit 1; }
        grep -v '^Successfully changed header of' "$log" || true
    done
    rm -f "$log"

    reuse lint
}

main "$@"; exit
