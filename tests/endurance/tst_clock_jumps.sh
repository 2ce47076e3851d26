#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The wall clock jumping under the running program, as after a suspend and resume or a clock
# being set back. A jump forward by a day rings every overdue alarm once, not once per missed
# minute, hour or day; after a jump back the alarms that rang and were closed do not ring again
# for the same time, and ring at their next time as usual.
#   tst_clock_jumps.sh <path to the dorvell program>
set -u
program=$(realpath "$1")
source "$(dirname "$0")/../../tools/session/session.sh"
export TZ=UTC LC_ALL=C.UTF-8

session_start || fail "desktop session"
session_openbox_no_focus_stealing || fail "openbox focus settings"
work=$SESSION_DIR/work

{
    ini_general minute hour day once again
    ini_ringing_alarm minute 2 Minutely 2027-01-01T00:00:30 "$work"
    ini_ringing_alarm hour 3 Hourly 2027-01-01T00:15:00 "$work"
    ini_ringing_alarm day 4 Daily 2027-01-01T07:00:00 "$work"
    ini_ringing_alarm once 1 Once 2027-01-04T12:00:00 "$work"
    ini_ringing_alarm again 1 Again 2027-01-05T07:15:00 "$work"
} >"$work/dorvell.ini"
all_titles='^(Minutely|Hourly|Daily|Once|Again)$'

rings() { stamp_count "$work/fired-$1.txt"; }
nth_ring() { nth_stamp "$work/fired-$1.txt" "$2"; }
has_rung() { stamped "$work/fired-$1.txt" "$2"; }
clock_reached() { at_least "$(faketime_now)" "$1"; }
# advance_to <epoch>: move the clock forward to that moment, if it is not there yet.
advance_to() {
    below "$(faketime_now)" "$1" || return 0
    faketime_set "$(date -u -d "@$1" '+%F %T')"
}
# The minutely alarm's next time after a moment: the next whole minute and 30 seconds.
next_half_minute() { local t=$(( ${1%.*} + 1 )); echo $(( t + ((30 - t % 60) + 60) % 60 )); }
# expect_rings <key> <count>: exactly that many rings so far.
expect_rings() {
    local n
    n=$(rings "$1")
    (( n == $2 )) || fail "$1 rang $n times, expected $2"
}
# expect_ring <key> <n> <title> <low> <high>: ring n of the alarm comes with its window, its
# command run in [low, high) of the fake clock; prints the window id.
expect_ring() {
    local win at
    win=$(wait_window 30 "$3") || fail "no ring window for $3"
    wait_for 15 has_rung "$1" "$2" || fail "the command of $3 did not run"
    at=$(nth_ring "$1" "$2")
    at_least "$at" "$4" || fail "$3 rang at $(show_time "$at"), before $(show_time "$4")"
    below "$at" "$5" || fail "$3 rang at $(show_time "$at"), not by $(show_time "$5")"
    echo "$win"
}
close_all() {
    local id
    for id in $(visible_windows "$all_titles"); do
        close_window "$id" || fail "ring window $(window_name "$id") did not close"
    done
    [[ -z $(visible_windows "$all_titles") ]] || fail "a ring window came back while closing the others"
}

faketime_start "2027-01-04 06:00:40" || fail "faketime"
cd "$work" || exit 1
session_spawn_program dorvell "$program"
pid=$SPAWNED_PID
wait_tray_icon 60 dorvell >/dev/null || fail "no tray icon"

# ---------------------------------------------------------------- a day forward
faketime_set "2027-01-05 06:30:31" || fail "faketime"
jumped=$(epoch '2027-01-05 06:30:31')
declare -A win=()
for pair in minute:Minutely hour:Hourly day:Daily once:Once; do
    win[${pair%%:*}]=$(expect_ring "${pair%%:*}" 1 "${pair#*:}" "$jumped" "$(( jumped + 15 ))")
done
pass "a day forward: each overdue alarm opened one ring window"
# Every ring is in by now; a few more ticks with the windows open must not add any.
settle=$(faketime_now)
wait_for 20 clock_reached "$(awk -v s="$settle" 'BEGIN { printf "%.3f", s + 3 }')" || fail "the clock stands still"
for key in minute hour day once; do expect_rings "$key" 1; done
expect_rings again 0
mapfile -t shown < <(visible_windows "$all_titles")
(( ${#shown[@]} == 4 )) || fail "${#shown[@]} ring windows open, expected 4"

closing=$(faketime_now)
close_all
closed=$(faketime_now)
pass "closed them at $(show_time "$closed")"
# Closed, each alarm waits for its next time: the minute's is the next half minute. Nothing is
# replayed for the missed day in between.
first=$(next_half_minute "$closing") next=$(next_half_minute "$closed")
advance_to "$(( first - 5 ))" || fail "faketime"
expect_ring minute 2 Minutely "$(( first + 1 ))" "$(( next + 15 ))" >/dev/null
for key in hour day once; do expect_rings "$key" 1; done
mapfile -t shown < <(visible_windows "$all_titles")
(( ${#shown[@]} == 1 )) || fail "${#shown[@]} ring windows open, expected the minute's alone"
pass "after closing, the minutely alarm rang once at its next time and nothing else rang"
close_all

# ---------------------------------------------------------------- ringing before the jump back
faketime_set "2027-01-05 07:14:56" || fail "faketime"
expect_ring day 2 Daily "$(epoch '2027-01-05 07:14:56')" "$(epoch '2027-01-05 07:15:10')" >/dev/null
expect_ring hour 2 Hourly "$(epoch '2027-01-05 07:15:01')" "$(epoch '2027-01-05 07:15:10')" >/dev/null
expect_ring again 1 Again "$(epoch '2027-01-05 07:15:01')" "$(epoch '2027-01-05 07:15:10')" >/dev/null
wait_for 15 has_rung minute 3 || fail "the overdue minutely alarm did not ring"
wait_for 15 clock_reached "$(epoch '2027-01-05 07:15:04')" || fail "the clock stands still"
closing=$(faketime_now)
close_all
closed=$(faketime_now)
expect_rings minute 3
expect_rings once 1
first=$(next_half_minute "$closing") next=$(next_half_minute "$closed")
pass "rang the daily, hourly and once alarms at 07:15 and closed them at $(show_time "$closed")"

# ---------------------------------------------------------------- ten minutes back
faketime_set "$(date -u -d "@$(( ${closed%.*} - 600 ))" '+%F %T')" || fail "faketime"
back=$(faketime_now)
below "$back" "$(epoch '2027-01-05 07:06:00')" || fail "the clock did not go back: $(show_time "$back")"
wait_for 20 clock_reached "$(awk -v s="$back" 'BEGIN { printf "%.3f", s + 3 }')" || fail "the clock stands still at $(faketime_now) (back at $back, $(cat $FAKETIME_TIMESTAMP_FILE))"
# Time passes up to and over 07:15 once more, short of the minutely alarm's next time.
faketime_set "2027-01-05 07:14:57" || fail "faketime"
wait_for 30 clock_reached "$(epoch '2027-01-05 07:15:07')" || fail "the clock stands still"
(( first > $(epoch '2027-01-05 07:15:08') )) || fail "the windows were closed too late for this check"
[[ -z $(visible_windows "$all_titles") ]] ||
    fail "a ring window opened again: $(window_name "$(visible_windows "$all_titles" | head -n1)")"
expect_rings hour 2
expect_rings day 2
expect_rings again 1
expect_rings minute 3
pass "ten minutes back and over 07:15 again: nothing rang a second time"
# The program still rings: the minutely alarm at its next time after the closing.
advance_to "$(( first - 5 ))" || fail "faketime"
expect_ring minute 4 Minutely "$(( first + 1 ))" "$(( next + 15 ))" >/dev/null
expect_rings hour 2
expect_rings day 2
expect_rings again 1
pass "the minutely alarm rang at $(show_time "$(nth_ring minute 4)"), after its next time $(show_time "$first")"
close_all

kill -TERM "$pid"
expect_clean_exit 30 "$pid" "on SIGTERM"
pass "SIGTERM ended the program with 0"
finish
