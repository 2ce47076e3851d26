#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The manual pages as cmake --install puts them in share/man/man1: compressed, rendered by man
# without a warning, the project's version in the footer, the sections a reader looks for, and
# every option of the program's --help and every command of dorvell-autostart documented.
#   tst_man.sh <build folder>
set -u
build=$1
source "$(dirname "$0")/common.sh"

prefix=$TEST_TMP/prefix
install_to "$build" "$prefix" "$TEST_TMP/install.log" ||
    { cat "$TEST_TMP/install.log" >&2; fail "cmake --install into $prefix"; }

# render <page>: the page as man shows it on an 80-column terminal; groff's warnings, asked for
# as lintian asks for them, go to $TEST_TMP/warnings.
render() {
    LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$1" \
        >/dev/null 2>"$TEST_TMP/warnings" || return 1
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$1" 2>>"$TEST_TMP/warnings"
}

for page in dorvell dorvell-autostart; do
    file=$prefix/share/man/man1/$page.1.gz
    if [[ ! -f $file ]]; then
        fail_later "no share/man/man1/$page.1.gz"
        continue
    fi
    gzip -t "$file" || fail_later "$page.1.gz is not gzip"
    render "$file" >"$TEST_TMP/$page.txt" || fail_later "man -l $page.1.gz fails"
    [[ -s $TEST_TMP/warnings ]] &&
        fail_later "man warns about $page.1: $(head -5 "$TEST_TMP/warnings")"
    for section in NAME SYNOPSIS DESCRIPTION 'EXIT STATUS' FILES 'SEE ALSO'; do
        grep -qx "$section" "$TEST_TMP/$page.txt" || fail_later "$page.1 has no $section section"
    done
    grep -qE "^ +$page +- " "$TEST_TMP/$page.txt" || fail_later "$page.1's NAME line is not '$page - ...'"
    [[ $(tail -n 1 "$TEST_TMP/$page.txt") == "Dorvell $DORVELL_VERSION "* ]] ||
        fail_later "$page.1's footer is not Dorvell $DORVELL_VERSION: $(tail -n 1 "$TEST_TMP/$page.txt")"
    awk 'length > 80 { exit 1 }' "$TEST_TMP/$page.txt" || fail_later "$page.1 runs past 80 columns"
done
(( $(failures) )) && fail "the manual pages are wrong"
pass "dorvell.1.gz and dorvell-autostart.1.gz render without warnings, with the version"

# Every option the program offers, as its --help lists them, has its entry in OPTIONS.
# The help needs no display; offscreen keeps it so for a build that still opens one first.
LC_ALL=C.UTF-8 LANGUAGE= QT_QPA_PLATFORM=offscreen "$prefix/bin/dorvell" --help \
    >"$TEST_TMP/help" 2>"$TEST_TMP/help.err" || fail "dorvell --help: $(cat "$TEST_TMP/help.err")"
grep -oE '^ +(-[a-zA-Z], )?--[a-z-]+' "$TEST_TMP/help" | sed 's/^ *//' >"$TEST_TMP/options"
[[ -s $TEST_TMP/options ]] || fail "no options in dorvell --help: $(cat "$TEST_TMP/help")"
sed -n '/^OPTIONS$/,/^[A-Z]/p' "$TEST_TMP/dorvell.txt" >"$TEST_TMP/options.txt"
while read -r option; do
    grep -qE "^ +${option}( |$)" "$TEST_TMP/options.txt" ||
        fail_later "dorvell.1 does not document $option (from --help)"
done <"$TEST_TMP/options"
(( $(failures) )) || pass "dorvell.1 documents every option of --help: $(paste -sd' ' "$TEST_TMP/options")"

# The commands of dorvell-autostart, from its usage line, in COMMANDS.
commands=$("$prefix/bin/dorvell-autostart" --help | sed -n 's/^Usage: dorvell-autostart //p' | tr '|' ' ')
[[ -n $commands ]] || fail "no usage line from dorvell-autostart --help"
sed -n '/^COMMANDS$/,/^[A-Z]/p' "$TEST_TMP/dorvell-autostart.txt" >"$TEST_TMP/commands.txt"
for command in $commands; do
    grep -qE "^ +$command( |$)" "$TEST_TMP/commands.txt" ||
        fail_later "dorvell-autostart.1 does not document '$command'"
done
(( $(failures) )) || pass "dorvell-autostart.1 documents $commands"

finish
