#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program as a screen reader meets it: on a private desktop with an accessibility bus
# (AT-SPI), a ring window that reads out its message, and an alarm added through the list and
# the editor by their accessible names and actions (tests/e2e/a11y_driver.py) and the type
# chosen by keyboard, which closing the list saves; the tray icon's tool tip as the pointer
# resting on it shows it, and the list's line that the computer will not wake for alarms. Then
# another program changes the settings file while the list is open: the alarms it adds, changes
# and deletes show within 2 s, beside a change of this program's own that is not saved yet, and
# the next save keeps both.
#   tst_accessibility.sh <path to the dorvell program>
set -u
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tools/session/session.sh"

driver() { "$SESSION_PYTHON" "$here/a11y_driver.py" "$@"; }

"$SESSION_PYTHON" -c 'import pyatspi' 2>/dev/null ||
    fail "needs python3-pyatspi (apt-get install python3-pyatspi at-spi2-core)"
session_start || fail "desktop session"
session_start_atspi || fail "accessibility bus"
work=$SESSION_DIR/work
{
    ini_general wake
    ini_alarm wake type=4 "name=Wake up" "message=Time to get up" time=2027-01-04T07:00:00
} >"$work/dorvell.ini"

faketime_start "2027-01-04 06:59:57" || fail "faketime"
cd "$work" || exit 1
# The first asks Qt to join the accessibility bus whatever the desktop's setting says.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 session_spawn_program dorvell "$program"
app=$SPAWNED_PID
icon=$(wait_tray_icon 30 dorvell) || fail "the tray icon is not embedded"

driver ring "Wake up" "Time to get up" || fail "the ring window through AT-SPI"
pass "the ring window is read out and snoozed through AT-SPI"

tray_icon_click "$icon" 1 double
# Nothing on this desktop can wake the computer from sleep (no power daemon, no systemd).
no_wake_up="This computer will not wake up for alarms while it sleeps"
driver label "$LIST_TITLE" "$no_wake_up" || fail "the list does not say that the computer will not wake"
pass "the list says that the computer will not wake up for alarms"
driver add "Tea time" "Mon,Wed" "16:45:00" "Kettle on" "true tea" || fail "adding an alarm through AT-SPI"
pass "an alarm added through the list and the editor by AT-SPI"

# The new alarm's group, whatever its id, as written when the list closed.
saved() {
    awk -v RS='' '/\nname=Tea time\n/' "$work/dorvell.ini"
}
# The time of a group's "time=@DateTime(...)" as Qt's INI format writes it: a QVariant in a
# QDataStream, with bytes escaped as \xHH or as in C.
saved_time() { "$SESSION_PYTHON" "$here/../support/qt_datetime.py"; }
wait_for 10 grep -q '^name=Tea time$' "$work/dorvell.ini" || fail "closing the list did not save the alarm"
group=$(saved)
grep -q '^type=5$' <<<"$group" || fail "saved type: $group"
grep -q '^week_mask=true, false, true, false, false, false, false$' <<<"$group" ||
    fail "saved days: $group"
grep -q '^message=Kettle on$' <<<"$group" || fail "saved message: $group"
grep -q '^command_line=true tea$' <<<"$group" || fail "saved command: $group"
[[ $(saved_time <<<"$group") == "2027-01-04 16:45:00" ]] || fail "saved time: $group"
grep -q '^alarm_ids=wake, ' "$work/dorvell.ini" || fail "the new alarm is not in the list of ids"
pass "closing the list saved it to dorvell.ini"

# The tool tip as the pointer resting on the tray icon shows it: the snoozed alarm comes next.
driver tooltip "$icon" $'dorvell\nNext: Wake up — Mon 07:0[56]:[0-9]{2}, in [1-5] min\n'"$no_wake_up" ||
    fail "the tray icon's tool tip through AT-SPI"
pass "the tray icon's tool tip names the snoozed alarm and says the computer will not wake"

# Another program (a script, a sync tool, an editor) changes dorvell.ini while the program runs;
# each change is made by ini_edit.py once the driver has found the open list.
ini=$work/dorvell.ini
editing() { printf '%q ' "$SESSION_PYTHON" "$here/../support/ini_edit.py" "$@"; }
value() { "$SESSION_PYTHON" "$here/../support/ini_value.py" "$ini" "$@"; }
tray_icon_click "$icon" 1 double
list=$(wait_window 20 "$LIST_TITLE") || fail "the list did not show again"
driver shows-after "$(editing "$ini" +lunch alarm_lunch/type=4 alarm_lunch/name=Lunch \
    alarm_lunch/time=2027-01-04T12:30:00)" "Wake up" "Tea time" "Lunch" ||
    fail "an alarm added to the file elsewhere did not show in the open list"
pass "an alarm added to the file elsewhere (written beside and renamed) shows in the list"
driver shows-after "$(editing --in-place "$ini" "alarm_lunch/name=Long lunch" \
    alarm_lunch/enabled=false)" "Wake up" "Tea time" "Long lunch:off" ||
    fail "an alarm changed in the file elsewhere did not change in the open list"
pass "an alarm changed in the file elsewhere (written in place) changes in the list"
driver shows-after "$(editing "$ini" -lunch)" "Wake up" "Tea time" ||
    fail "an alarm deleted from the file elsewhere stayed in the open list"
pass "an alarm deleted from the file elsewhere goes from the list"

# Switched off here and not saved yet; meanwhile the file gets a new alarm, and the same alarm
# renamed, elsewhere.
xdotool windowactivate --sync "$list" || fail "activating the list"
driver switch "Wake up" || fail "switching an alarm off in the list"
driver shows-after "$(editing "$ini" +dentist alarm_dentist/type=1 alarm_dentist/name=Dentist \
    alarm_dentist/time=2030-05-06T10:00:00 "alarm_wake/name=Get up")" \
    "Wake up:off" "Tea time" "Dentist" ||
    fail "an alarm added elsewhere beside an unsaved change here"
pass "an alarm added elsewhere shows beside this program's unsaved change, which stays"
xdotool windowactivate --sync "$list" key --clearmodifiers alt+c || fail "closing the list"
wait_for 10 no_window "$LIST_TITLE" || fail "the list did not close"
switched_off_saved() { [[ $(value alarm_wake enabled) == false ]]; }
wait_for 10 switched_off_saved || fail "closing the list did not save the switch: $(cat "$ini")"
ids=$(value General alarm_ids)
[[ $ids =~ ^wake,\ [0-9_]+,\ dentist$ ]] || fail "the saved ids are '$ids'"
[[ $(value alarm_wake name) == "Wake up" ]] || fail "the saved name is '$(value alarm_wake name)'"
[[ $(value alarm_dentist name) == Dentist ]] || fail "the alarm added elsewhere lost its group"
pass "the save keeps the alarm added elsewhere and this program's own change"

session_kill "$app"
finish
