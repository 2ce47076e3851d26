#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Brings po/ in step with the menu entry (packaging/dorvell.desktop) and the AppStream metadata
# (packaging/io.github.dorvell.Dorvell.metainfo.xml.in with the released versions' notes from
# CHANGELOG.md): po/dorvell.pot is made anew with xgettext, and every po/<language>.po is merged
# with it (msgmerge): new texts come in untranslated, changed ones fuzzy, texts gone are dropped.
# Then translate them in the .po files (any PO editor, or a text editor) and remove the fuzzy marks.
#
#   scripts/update-po.sh                  # every language in po/LINGUAS
#   scripts/update-po.sh et               # start a new language: po/et.po, added to po/LINGUAS
#   scripts/update-po.sh --pot <file> [<build folder>]
#                                         # only write what the .pot would be to <file>
#
# The metainfo's releases are written by CMake, so a build folder is configured first:
# $DORVELL_BUILD, or build/po; a build folder given to --pot is taken as it is.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DORVELL_BUILD:-$root/build/po}
configure=yes
if [[ ${1:-} == --pot && -n ${3:-} ]]; then
    build=$3
    configure=no
fi
metainfo=$build/packaging/english/io.github.dorvell.Dorvell.metainfo.xml

# extract <pot>: the texts to translate, without places or a creation date, so that the .pot
# only changes when a text does.
extract() {
    if [[ $configure == yes ]]; then
        mkdir -p "$build"
        cmake -S "$root" -B "$build" -DDORVELL_TESTS=OFF >"$build/update-po.log" 2>&1 ||
            { cat "$build/update-po.log" >&2; echo "cannot configure $build" >&2; exit 1; }
    fi
    [[ -f $metainfo ]] || { echo "no $metainfo: not a configured build folder" >&2; exit 1; }
    (cd "$root" && xgettext --from-code=UTF-8 --add-comments --no-location --sort-output \
        --package-name=dorvell --msgid-bugs-address=https://github.com/dorvell/dorvell/issues \
        -o - packaging/dorvell.desktop "$metainfo") |
        sed -e '/^"POT-Creation-Date: /d' \
            -e 's/^# SOME DESCRIPTIVE TITLE\./# The menu entry and AppStream metadata of Dorvell./' \
            -e "s/^# Copyright (C) YEAR THE PACKAGE'S COPYRIGHT HOLDER/# Copyright (C) 2026 Dorvell developers/" \
            -e '/^# FIRST AUTHOR/d' >"$1"
}

if [[ ${1:-} == --pot ]]; then
    extract "$2"
    exit 0
fi

cd "$root/po"
extract dorvell.pot
for language in "$@"; do
    [[ $language =~ ^[a-z]{2,3}(_[A-Z]{2})?$ ]] || { echo "not a language code: $language" >&2; exit 2; }
    if [[ ! -f $language.po ]]; then
        msginit --no-translator --locale="$language.UTF-8" -i dorvell.pot -o "$language.po"
        echo "$language" >>LINGUAS
    fi
done
for language in $(grep -v '^#' LINGUAS); do
    msgmerge --quiet --update --backup=none --no-location --sort-output "$language.po" dorvell.pot
    # Texts gone from the sources are dropped, not kept as obsolete ones.
    msgattrib --no-obsolete --no-location --sort-output -o "$language.po" "$language.po"
done
