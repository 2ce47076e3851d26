#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# dorvell-autostart, installed into a temporary prefix whose path needs quoting (a space, a
# quote, a dollar and a percent sign): enable writes an entry that starts the installed program
# in the home folder, status reports it, disable removes it.
#   tst_autostart.sh <build folder>
set -u
build=$1
source "$(dirname "$0")/common.sh"

prefix="$TEST_TMP/pre fix's \$HOME 100%"
install_to "$build" "$prefix" "$TEST_TMP/install.log" ||
    { cat "$TEST_TMP/install.log" >&2; fail "cmake --install into $prefix"; }
command=$prefix/bin/dorvell-autostart
program=$prefix/bin/dorvell
[[ -x $command && -x $program ]] || fail "the prefix lacks bin/dorvell-autostart or bin/dorvell"

# A stand-in for the installed program, so the entry's command can really be run: it records
# its working folder, how it was started and its arguments, one per line.
mv "$program" "$program.real"
cat >"$program" <<EOF
#!/bin/sh
{ pwd; printf '%s\n' "\$0" "\$#"; } >"\$DORVELL_RAN.tmp" && mv "\$DORVELL_RAN.tmp" "\$DORVELL_RAN"
EOF
chmod +x "$program"

cd "$TEST_TMP" || fail "cd"
export HOME=$TEST_TMP/home XDG_CONFIG_HOME=$TEST_TMP/config
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
mkdir -p "$HOME"
entry=$XDG_CONFIG_HOME/autostart/dorvell.desktop

# run <command...>: capture output in $OUT and the exit status in $RC.
run() { OUT=$("$@" 2>&1); RC=$?; }

# ran_as_installed <record file>: the stand-in ran in $HOME, as the installed path, no arguments.
ran_as_installed() {
    local want
    want=$(printf '%s\n' "$HOME" "$program" 0)
    [[ -f $1 && $(<"$1") == "$want" ]]
}

# ---------------------------------------------------------------- before enabling

run "$command" status
if (( RC == 1 )) && [[ $OUT == disabled* ]]; then
    pass "status before enabling: $OUT"
else
    fail_later "status before enabling: exit $RC, '$OUT'"
fi
[[ -e $XDG_CONFIG_HOME/autostart ]] && fail_later "status created the autostart folder"

# ---------------------------------------------------------------- enable

run "$command" enable
(( RC == 0 )) || fail_later "enable: exit $RC, '$OUT'"
if [[ ! -f $entry ]]; then
    fail "enable wrote no $entry: '$OUT'"
fi
desktop-file-validate "$entry" || fail_later "desktop-file-validate rejects the autostart entry"
[[ $(entry_value "$entry" X-GNOME-Autostart-enabled) == true ]] ||
    fail_later "the entry lacks X-GNOME-Autostart-enabled=true"
[[ $(entry_value "$entry" Type) == Application ]] || fail_later "the entry lacks Type=Application"
for file in "$XDG_CONFIG_HOME"/autostart/{.[!.],}*; do
    [[ -e $file && $file != "$entry" ]] && fail_later "enable left $file behind"
done
(( $(failures) )) || pass "enable writes a valid $entry"

# The Exec line, read as the desktop entry rules say: sh, cd to $HOME, exec the installed path.
if ! entry_argv "$entry"; then
    fail_later "cannot parse the entry's Exec line: $(grep '^Exec=' "$entry")"
else
    want_script="cd \"\$HOME\" && exec '${program//\'/\'\\\'\'}'"
    if [[ ${#ARGV[@]} -ne 3 || ${ARGV[0]} != sh || ${ARGV[1]} != -c || ${ARGV[2]} != "$want_script" ]]; then
        fail_later "Exec runs $(printf '[%s] ' "${ARGV[@]}"), want [sh] [-c] [$want_script]"
    fi
    # Run it from elsewhere, with the prefix off PATH: the stand-in must record the home folder.
    export DORVELL_RAN=$TEST_TMP/ran-parsed
    (cd / && PATH=/usr/bin:/bin "${ARGV[@]}") || fail_later "the entry's command failed"
    if ran_as_installed "$DORVELL_RAN"; then
        pass "the entry's command starts $program in $HOME"
    else
        fail_later "the entry's command ran: $(cat "$DORVELL_RAN" 2>/dev/null || echo nothing)"
    fi
fi

# The same entry started by GLib's launcher, as a GNOME or Xfce session would.
export DORVELL_RAN=$TEST_TMP/ran-gio
(cd / && PATH=/usr/bin:/bin gio launch "$entry") || fail_later "gio launch $entry"
if wait_for 20 ran_as_installed "$DORVELL_RAN"; then
    pass "gio launch of the entry starts the installed program in $HOME"
else
    fail_later "gio launch of the entry ran: $(cat "$DORVELL_RAN" 2>/dev/null || echo nothing)"
fi

run "$command" status
if (( RC == 0 )) && [[ $OUT == enabled* && $OUT == *"$program"* ]]; then
    pass "status when enabled: $OUT"
else
    fail_later "status when enabled: exit $RC, '$OUT'"
fi

cp "$entry" "$TEST_TMP/first.desktop"
run "$command" enable
(( RC == 0 )) && cmp -s "$entry" "$TEST_TMP/first.desktop" ||
    fail_later "enabling again changed the entry or failed: exit $RC, '$OUT'"

# Switched off in the session's settings: status says so.
sed -i 's/^X-GNOME-Autostart-enabled=true$/X-GNOME-Autostart-enabled=false/' "$entry"
run "$command" status
(( RC == 1 )) && [[ $OUT == disabled* ]] ||
    fail_later "status of an entry switched off: exit $RC, '$OUT'"
cp "$TEST_TMP/first.desktop" "$entry"

# ---------------------------------------------------------------- disable

run "$command" disable
(( RC == 0 )) || fail_later "disable: exit $RC, '$OUT'"
[[ -e $entry ]] && fail_later "disable left $entry"
run "$command" status
(( RC == 1 )) && [[ $OUT == disabled* ]] || fail_later "status after disable: exit $RC, '$OUT'"
run "$command" disable
(( RC == 0 )) || fail_later "disabling twice: exit $RC, '$OUT'"
(( $(failures) )) || pass "disable removes the entry and status reports it"

# ---------------------------------------------------------------- where the entry goes

# Without XDG_CONFIG_HOME, or with a relative one (which the rules ignore): ~/.config.
for config in unset relative; do
    if [[ $config == unset ]]; then
        run env -u XDG_CONFIG_HOME "$command" enable
    else
        run env XDG_CONFIG_HOME=relative/config "$command" enable
    fi
    if (( RC != 0 )) || [[ ! -f $HOME/.config/autostart/dorvell.desktop ]]; then
        fail_later "XDG_CONFIG_HOME $config: enable did not write ~/.config/autostart: '$OUT'"
    else
        pass "XDG_CONFIG_HOME $config: the entry goes to ~/.config/autostart"
    fi
    run env -u XDG_CONFIG_HOME "$command" disable
    [[ -e $HOME/.config/autostart/dorvell.desktop ]] && fail_later "disable left ~/.config/autostart/dorvell.desktop"
done
[[ -e $TEST_TMP/relative ]] && fail_later "a relative XDG_CONFIG_HOME was used"

# ---------------------------------------------------------------- errors

run "$command" start
(( RC == 2 )) && [[ $OUT == *Usage* ]] || fail_later "an unknown word: exit $RC, '$OUT'"
run "$command"
(( RC == 2 )) || fail_later "no word: exit $RC, '$OUT'"

rm "$program"
run "$command" enable
if (( RC == 2 )) && [[ ! -e $entry ]]; then
    pass "enable refuses when the program is not installed beside it: $OUT"
else
    fail_later "enable without the program: exit $RC, '$OUT', entry $( [[ -e $entry ]] && echo written || echo absent)"
fi

finish
