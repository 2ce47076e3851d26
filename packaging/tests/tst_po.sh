#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The translations of the menu entry and the AppStream metadata (po/): po/dorvell.pot is what
# xgettext makes of today's sources, every language of the program has a .po file, and every
# .po file has every text of the .pot translated, none fuzzy, none left over.
#   tst_po.sh <build folder> <source folder>
set -u
build=$1 source=$2
source "$(dirname "$0")/common.sh"

po=$source/po
"$source/scripts/update-po.sh" --pot "$TEST_TMP/dorvell.pot" "$build" 2>"$TEST_TMP/extract.log" ||
    { cat "$TEST_TMP/extract.log" >&2; fail "cannot extract the texts"; }
if diff -u "$po/dorvell.pot" "$TEST_TMP/dorvell.pot" >"$TEST_TMP/pot.diff"; then
    pass "po/dorvell.pot is in step with the menu entry, the metainfo and CHANGELOG.md"
else
    cat "$TEST_TMP/pot.diff" >&2
    fail_later "po/dorvell.pot is not what the sources give: run scripts/update-po.sh and translate"
fi

# The languages: po/LINGUAS, the .po files and the program's own .ts files name the same ones.
export LC_ALL=C
languages=$(awk '!/^#/ && NF { print $1 }' "$po/LINGUAS" | sort)
files=$(cd "$po" && ls -- *.po | sed 's/\.po$//' | sort)
program=$(cd "$source/translations" && ls -- dorvell_*.ts | sed 's/^dorvell_//; s/\.ts$//' | sort)
[[ $languages == "$files" ]] ||
    fail_later "po/LINGUAS names $(echo $languages), po/ has $(echo $files)"
[[ $languages == "$program" ]] ||
    fail_later "po/LINGUAS names $(echo $languages), the program speaks $(echo $program)"
(( $(failures) )) || pass "$(wc -w <<<"$languages") languages, the program's own"

total=$(grep -c '^msgid ' "$TEST_TMP/dorvell.pot")
total=$((total - 1)) # the header
declare -A bad=() # problem: the languages that have it
for language in $languages; do
    file=$po/$language.po
    [[ -f $file ]] || continue
    # Every text of the sources, each translated, none fuzzy, the format and header checked.
    stats=$(msgfmt --check --statistics -o /dev/null "$file" 2>&1)
    [[ $stats == "$total translated messages." ]] ||
        { echo "$language.po: $stats" >&2; bad["not all $total texts translated, or fuzzy"]+=" $language"; }
    msgcmp "$file" "$TEST_TMP/dorvell.pot" 2>/dev/null ||
        bad["texts of the sources missing"]+=" $language"
    # Nothing left over from texts the sources no longer have.
    { msgcmp --use-untranslated "$TEST_TMP/dorvell.pot" "$file" 2>/dev/null &&
        [[ -z $(msgattrib --only-obsolete "$file") ]]; } ||
        bad["texts the sources no longer have"]+=" $language"
    grep -q "^\"Language: $language\\\\n\"$" "$file" || bad["a wrong Language: header"]+=" $language"
done
for problem in "${!bad[@]}"; do
    fail_later "$problem:${bad[$problem]} (scripts/update-po.sh, then translate)"
done
(( ${#bad[@]} )) || pass "every .po file has all $total texts translated, none fuzzy, none vanished"

finish
