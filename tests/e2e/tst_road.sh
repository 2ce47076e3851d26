#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# One alarm's whole road in the real program, driven by keys and clicks: added in the editor as
# a weekly Monday alarm, saved when the list closes, ringing on Monday with its message and
# sound, snoozed for five minutes, and moved on to the following Monday when closed, where it
# rings while the editor is open and is snoozed there with a click in its window.
#   tst_road.sh <path to the dorvell program>
set -u
program=$(realpath "$1")
source "$(dirname "$0")/../../tools/session/session.sh"

driver_on_failure() { [[ -f ${ini:-} ]] && cat "$ini"; }
# rings_between <low> <high>: the ring window shows, first seen in [low, high) of the fake clock.
rings_between() {
    local win seen
    win=$(wait_window 60 "Standup") || fail "no ring window"
    seen=$(faketime_now)
    at_least "$seen" "$1" || fail "rang too early: seen at $(date -d "@$seen" '+%F %T.%N')"
    below "$seen" "$2" || fail "rang too late: seen at $(date -d "@$seen" '+%F %T.%N')"
    printf '%s %s\n' "$win" "$seen"
}

session_start || fail "desktop session"
work=$SESSION_DIR/work
ini=$work/dorvell.ini
cd "$work" || exit 1
make_tone "$work/chime.flac" 3 || fail "fixture"

# Sunday 3 January 2027, mid-morning.
faketime_start "2027-01-03 10:15:00" || fail "faketime"
record_start "$SESSION_DIR/sound.wav" || fail "recording"
session_spawn_program dorvell "$program"
app=$SPAWNED_PID
icon=$(wait_tray_icon 30 dorvell) || fail "no tray icon"

tray_icon_click "$icon" 1 double
list=$(wait_window 20 "$LIST_TITLE") || fail "no list window"
xdotool windowactivate --sync "$list" || fail "activate list"
keys alt+a
editor=$(wait_window 20 "Alarm...") || fail "Add did not open the editor"
xdotool windowactivate --sync "$editor"
# The name field has the focus; the file field is nine steps back in the focus chain.
keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
xdotool type --delay 20 "$work/chime.flac"
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab
xdotool type --delay 20 "Standup"
# The time field moves on to the next section by itself once one is full.
keys Tab W Tab 0 7 0 0 0 0 Tab space Tab Tab Tab Tab Tab Tab Tab
xdotool type --delay 20 "Daily standup in room 4"
# Tab types into the message box, so OK is clicked: the right-hand one but one of the buttons
# along the bottom edge.
eval "$(xdotool getwindowgeometry --shell "$editor" | grep -E '^(WIDTH|HEIGHT)=')"
xdotool mousemove --window "$editor" $(( WIDTH - 126 )) $(( HEIGHT - 14 )) click 1
wait_for 10 no_window "Alarm..." || fail "OK did not close the editor"
pass "added a weekly alarm through the editor"

xdotool windowactivate --sync "$list"
keys alt+c
wait_for 10 no_window "$LIST_TITLE" || fail "the list did not close"
wait_for 10 grep -q '^name=Standup' "$ini" || fail "closing the list did not write the alarm"
grep -q '^type=5$' "$ini" || fail "not stored as weekly: $(cat "$ini")"
grep -q '^week_mask=true, false, false, false, false, false, false$' "$ini" ||
    fail "not Monday alone: $(grep week_mask "$ini")"
grep -q "^file_name=$work/chime.flac$" "$ini" || fail "sound file not stored"
grep -q '^message=Daily standup in room 4$' "$ini" || fail "message not stored"
grep -Eq '^time="?@DateTime\(' "$ini" || fail "time not stored"
pass "closing the list wrote it to dorvell.ini"

# Monday morning: it rings one to two seconds after 07:00.
faketime_set "2027-01-04 06:59:56"
read -r ring seen < <(rings_between "$(epoch '2027-01-04 07:00:01')" "$(epoch '2027-01-04 07:00:06')")
[[ -n ${ring:-} ]] || fail "no ring on Monday"
pass "rang on Monday at $(date -d "@$seen" '+%T.%N')"
wait_for 20 recording_has_sound || fail "the sound was not heard"
pass "sound heard"

xdotool windowactivate --sync "$ring"
keys alt+s
wait_for 10 no_window "Standup" || fail "snooze did not close the window"
snoozed=$(faketime_now)
faketime_set "$(date -d "@$(( ${snoozed%.*} + 295 ))" '+%F %T')"
read -r ring again < <(rings_between "$(awk -v s="$seen" 'BEGIN { printf "%.3f", s + 301 }')" \
    "$(awk -v s="$snoozed" 'BEGIN { printf "%.3f", s + 306 }')")
[[ -n ${ring:-} ]] || fail "no ring after the snooze"
pass "rang again five minutes later at $(date -d "@$again" '+%T.%N')"

xdotool windowactivate --sync "$ring"
keys alt+F4
wait_for 10 no_window "Standup" || fail "the ring window did not close"

# This time the person is adding another alarm when it rings: the editor is modal to the list
# alone, so the ring window answers the mouse while the editor stays open.
tray_icon_click "$icon" 1 double
list=$(wait_window 20 "$LIST_TITLE") || fail "no list window"
xdotool windowactivate --sync "$list" || fail "activate list"
keys alt+a
editor=$(wait_window 20 "Alarm...") || fail "Add did not open the editor"
# Closed without a snooze: next Monday at 07:00, and nothing before it.
faketime_set "2027-01-11 06:59:56"
read -r ring next < <(rings_between "$(epoch '2027-01-11 07:00:01')" "$(epoch '2027-01-11 07:00:06')")
[[ -n ${ring:-} ]] || fail "no ring on the following Monday"
pass "rang on the following Monday at $(date -d "@$next" '+%T.%N'), with the editor open"
# Over the editor, where a ring window opens when both keep their usual place, it must still be
# the one the click reaches: the window moved there keeps its place in the stack.
eval "$(xdotool getwindowgeometry --shell "$editor" | grep -E '^(X|Y)=')"
xdotool windowmove --sync "$ring" $(( X + 100 )) $(( Y + 60 )) || fail "moving the ring window"
# "Snooze 5 mins...", the left-hand one of the two buttons at the window's bottom right.
eval "$(xdotool getwindowgeometry --shell "$ring" | grep -E '^(WIDTH|HEIGHT)=')"
xdotool mousemove --window "$ring" $(( WIDTH - 144 )) $(( HEIGHT - 18 )) click 1
wait_for 10 window_gone "$ring" || fail "a click on Snooze 5 mins did not reach the ring window"
window_viewable "$editor" || fail "answering the ring closed the editor"
snoozed=$(faketime_now)
faketime_set "$(date -d "@$(( ${snoozed%.*} + 295 ))" '+%F %T')"
read -r ring again < <(rings_between "$(awk -v s="$snoozed" 'BEGIN { printf "%.3f", s + 300 }')" \
    "$(awk -v s="$snoozed" 'BEGIN { printf "%.3f", s + 306 }')")
[[ -n ${ring:-} ]] || fail "no ring after the snooze clicked while the editor was open"
pass "Snooze 5 mins, clicked while the editor was open, rang again at $(date -d "@$again" '+%T.%N')"
window_viewable "$editor" || fail "the editor did not stay open"
xdotool windowactivate --sync "$editor"
keys Escape
wait_for 10 no_window "Alarm..." || fail "Escape did not close the editor"

tray_icon_click "$icon" 3
wait_popup 20 dorvell >/dev/null || fail "no tray menu"
keys q
expect_clean_exit 30 "$app" "after Quit"
record_stop
finish
