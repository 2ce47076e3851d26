#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program on a private desktop: tray icon, an alarm that rings on time with sound and
# command, snoozing, the list window, saving, and quitting from the tray menu.
#   tst_program.sh <path to the dorvell program>
set -u
program=$(realpath "$1")
source "$(dirname "$0")/../../tools/session/session.sh"

session_start || fail "desktop session"
work=$SESSION_DIR/work
make_tone "$work/tone.ogg" 3 || fail "fixture"
fired=$work/fired.txt
ini_wake_and_dentist "$work/tone.ogg" "$fired" >"$work/dorvell.ini"

faketime_start "2027-01-04 06:59:54" || fail "faketime"
record_start "$SESSION_DIR/sound.wav" || fail "recording"
cd "$work" || exit 1
session_spawn_program dorvell "$program"
app=$SPAWNED_PID
icon=$(wait_tray_icon 30 dorvell) || fail "the tray icon is not embedded"
pass "tray icon embedded"

ring=$(wait_window 30 "Wake up") || fail "no ring window for the alarm"
# One to two seconds after 07:00:00.
stamp_between "$fired" 1 "$(epoch '2027-01-04 07:00:01')" "$(epoch '2027-01-04 07:00:04')"
first=$(nth_stamp "$fired" 1)
pass "rang at $(date -d "@$first" '+%T.%N') with its command run"
wait_for 20 recording_has_sound || fail "the alarm's sound was not heard"
pass "sound heard"

# Snooze: the same alarm rings again five minutes later.
xdotool windowactivate --sync "$ring" key --clearmodifiers alt+s || fail "snooze key"
wait_for 10 no_window "Wake up" || fail "the ring window stayed open after snoozing"
snoozed_at=$(faketime_now)
faketime_set "$(date -d "@$(( ${first%.*} + 290 ))" '+%F %T')"
ring=$(wait_window 40 "Wake up") || fail "the snoozed alarm did not ring again"
stamp_between "$fired" 2 "$(awk -v f="$first" 'BEGIN { printf "%.3f", f + 301 }')" \
    "$(awk -v s="$snoozed_at" 'BEGIN { printf "%.3f", s + 303 }')"
second=$(nth_stamp "$fired" 2)
pass "snooze 5 minutes rang again after $(awk -v a="$first" -v b="$second" 'BEGIN { printf "%.1f", b - a }') s"
xdotool windowactivate --sync "$ring" key --clearmodifiers alt+F4
wait_for 10 no_window "Wake up" || fail "the ring window did not close"

# The list window: double-click the tray icon, switch the alarm off, close the list.
tray_icon_click "$icon" 1 double
list=$(wait_window 20 "$LIST_TITLE") || fail "double-click did not show the list"
# The title as the window system has it, whole: window rules and scripts match it exactly.
title=$(xdotool getwindowname "$list")
[[ $title == "Dorvell v1.1.10" ]] || fail "the list window is titled '$title', not 'Dorvell v1.1.10'"
pass "double-click shows the list, titled 'Dorvell v1.1.10'"
# Its windows are drawn without OpenGL: Mesa's drivers would add some 50 MB to the program.
[[ -r /proc/$app/maps ]] || fail "no memory map of the program"
if grep -qE 'swrast_dri|libGLX_mesa|libLLVM' "/proc/$app/maps"; then
    fail "showing windows loaded OpenGL: $(grep -oE '[^/]*(dri|mesa|LLVM)[^/ ]*' "/proc/$app/maps" | sort -u | tr '\n' ' ')"
fi
pass "ring windows and the list are shown without loading OpenGL"
grep -q '^\[main_widget\]' "$work/dorvell.ini" && fail "the list's geometry was written early"
xdotool windowactivate --sync "$list" key --clearmodifiers space alt+c || fail "list keys"
wait_for 10 grep -q '^enabled=false' "$work/dorvell.ini" || fail "closing the list did not save"
grep -q '^\[main_widget\]' "$work/dorvell.ini" || fail "closing the list did not store its geometry"
pass "closing the list saves"

# A change after the list was closed is saved by Quit from the tray menu.
tray_icon_click "$icon" 1 double
list=$(wait_window 20 "$LIST_TITLE") || fail "the list did not show again"
xdotool windowactivate --sync "$list" key --clearmodifiers space || fail "toggle key"
tray_icon_click "$icon" 3
wait_popup 20 dorvell >/dev/null || fail "no tray menu on a right-click"
xdotool key --clearmodifiers q
expect_clean_exit 30 "$app" "after Quit"
grep -A2 '^\[alarm_wake\]' "$work/dorvell.ini" | grep -q '^enabled=true' ||
    fail "Quit did not save the change"
pass "Quit ends with 0 and saves"
record_stop
finish
