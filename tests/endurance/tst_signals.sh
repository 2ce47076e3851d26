#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Termination signals reaching the real program in the middle of things: with the editor open
# over the list, with the add dialog open after an accepted edit, and with a ring window open.
# Each time the program ends with status 0 and dorvell.ini holds the alarms as they stood:
# changes made in the list and accepted in the editor are written, the open editor's are not.
#   tst_signals.sh <path to the dorvell program>
set -u
program=$(realpath "$1")
support=$(cd "$(dirname "$0")/../support" && pwd)
source "$(dirname "$0")/../../tools/session/session.sh"
export TZ=UTC LC_ALL=C.UTF-8

session_start || fail "desktop session"
work=$SESSION_DIR/work
ini=$work/dorvell.ini

fresh_ini() {
    {
        ini_general alpha beta
        ini_alarm alpha type=4 enabled=true name=Alpha message=Morning time=2027-01-01T07:00:00
        ini_alarm beta type=1 enabled=true name=Beta message=Dentist time=2030-05-06T10:00:00
    } >"$ini"
}
# record <key> <field>: the value stored in dorvell.ini.
record() { "$SESSION_PYTHON" "$support/ini_value.py" "$ini" "alarm_$1" "$2"; }
expect_record() { # expect_record <key> <field> <value> <when>
    local value
    value=$(record "$1" "$2")
    [[ $value == "$3" ]] || fail "$4: $1's $2 is '$value', not '$3'"
}
open_list() {
    local icon
    icon=$(wait_tray_icon 60 dorvell) || fail "no tray icon"
    tray_icon_click "$icon" 1 double
    list=$(wait_window 20 "$LIST_TITLE") || fail "double-click did not show the list"
    xdotool windowactivate --sync "$list" >/dev/null || fail "activate the list"
}
# stop_with <signal>: send it, expect status 0 within a generous bound.
stop_with() {
    kill -"$1" "$pid" || fail "kill -$1"
    expect_clean_exit 30 "$pid" "on SIG$1"
}

faketime_start "2027-03-10 12:00:00" || fail "faketime"
cd "$work" || exit 1

# ---------------------------------------------------------------- SIGTERM over the editor
fresh_ini
session_spawn_program dorvell "$program"
pid=$SPAWNED_PID
open_list
# Space switches the current alarm, the first one, off; nothing is written yet.
keys space
keys alt+e
editor=$(wait_window 20 "Alarm...") || fail "alt+e did not open the editor"
expect_record alpha enabled true "before the signal"
xdotool windowactivate --sync "$editor" >/dev/null
# The name field has the focus.
keys ctrl+a
xdotool type --delay 20 "Renamed in the editor"
stop_with TERM
expect_record alpha enabled false "after SIGTERM"
expect_record alpha name Alpha "after SIGTERM"
expect_record beta name Beta "after SIGTERM"
grep -q 'Renamed in the editor' "$ini" && fail "the editor's change was saved without OK"
pass "SIGTERM with the editor open: 0, the list's change saved, the editor's not"

# ---------------------------------------------------------------- SIGHUP over the add dialog
fresh_ini
session_spawn_program dorvell "$program"
pid=$SPAWNED_PID
open_list
keys alt+e
editor=$(wait_window 20 "Alarm...") || fail "alt+e did not open the editor"
xdotool windowactivate --sync "$editor" >/dev/null
keys ctrl+a
xdotool type --delay 20 "Accepted name"
keys Return
wait_for 10 window_gone "$editor" || fail "Return did not accept the editor"
xdotool windowactivate --sync "$list" >/dev/null
keys alt+a
editor=$(wait_window 20 "Alarm...") || fail "alt+a did not open the editor"
xdotool windowactivate --sync "$editor" >/dev/null
xdotool type --delay 20 "Never added"
expect_record alpha name Alpha "before the signal"
stop_with HUP
expect_record alpha name "Accepted name" "after SIGHUP"
grep -q 'Never added' "$ini" && fail "the alarm being added was saved without OK"
ids=$(grep '^alarm_ids=' "$ini")
[[ $ids == 'alarm_ids=alpha, beta' ]] || fail "the list of alarms changed: $ids"
pass "SIGHUP with the add dialog open: 0, the accepted edit saved, the new alarm not"

# ---------------------------------------------------------------- SIGINT over a ring window
fresh_ini
faketime_set "2027-03-10 06:59:57" || fail "faketime"
session_spawn_program dorvell "$program"
pid=$SPAWNED_PID
wait_window 30 Alpha >/dev/null || fail "the daily alarm did not ring at 07:00"
open_list
keys space
stop_with INT
expect_record alpha enabled false "after SIGINT"
expect_record beta enabled true "after SIGINT"
pass "SIGINT with a ring window and the list open: 0, the list's change saved"
finish
