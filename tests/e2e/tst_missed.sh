#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Alarms that fell due while the program was not running, and snoozes across a restart, with
# the real program started and ended again on one desktop (openbox, XFCE's notification server)
# under a fake clock in the Europe/Berlin zone. A first start, without a state file, tells
# nothing; a start a day and a half later tells, in one notification, the daily, the once and the
# weekly alarm that fell due meanwhile; after a kill the last ring's close is the moment things
# were seen up to, and a minutely alarm is counted; a snooze pending at the end rings at its
# time after the next start, and one whose time passed meanwhile is told as missed. Nothing of
# this goes into dorvell.ini.
#   tst_missed.sh <path to the dorvell program>
set -u
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tools/session/session.sh"
export TZ=Europe/Berlin LC_ALL=C.UTF-8
SESSION_TRAY=none
DRIVER_LOGS=(dorvell xfce4-notifyd notifications-watch)

session_start || fail "desktop session"
session_start_notifyd || fail "xfce4-notifyd did not start"
notifications_watch || fail "dbus-monitor"
work=$SESSION_DIR/work
ini=$work/dorvell.ini
fired=$work/fired-wake.txt
summary="Missed while Dorvell was not running"

# 2027-01-04 is a Monday.
{
    ini_general wake dentist gym tea stretch nap
    ini_ringing_alarm wake 4 "Wake up" 2027-01-04T07:00:00 "$work"
    ini_ringing_alarm dentist 1 "Dentist" 2027-01-05T14:00:00 "$work"
    ini_ringing_alarm gym 5 "Gym" 2027-01-04T18:00:00 "$work" \
        "week_mask=true, false, false, false, false, false, false"
    ini_ringing_alarm tea 1 "Tea" 2027-01-06T08:00:00 "$work"
    ini_ringing_alarm stretch 2 "Stretch" 2027-01-04T00:00:00 "$work"
    ini_ringing_alarm nap 4 "Nap" 2027-01-04T08:30:00 "$work"
} >"$ini"
# switch <id> <true|false>: the alarm's enabled flag in the file, while the program is not running.
switch() { sed -i "/^\[alarm_$1\]/,/^\$/s/^enabled=.*/enabled=$2/" "$ini"; }
switch stretch false
switch nap false
cd "$work" || exit 1

# The state file: its one file in $XDG_STATE_HOME/dorvell, and a field of it.
state_file() { compgen -G "$XDG_STATE_HOME/dorvell/*.json"; }
state() {
    "$SESSION_PYTHON" -c 'import json, sys; print(json.load(open(sys.argv[1]))[sys.argv[2]])' \
        "$(state_file)" "$1" 2>/dev/null
}
# seen_since <epoch>: the program wrote that it has seen every alarm up to a moment after it.
seen_since() { local seen; seen=$(state seen_until) && at_least "$seen" "$(( $1 * 1000 - 1000 ))"; }
snooze_of() { "$SESSION_PYTHON" -c 'import json, sys; print(json.load(open(sys.argv[1]))["snoozes"].get(sys.argv[2], ""))' "$(state_file)" "$1"; }
notices() { grep -c "string \"$summary\"" "$SESSION_NOTIFY_WATCH"; }
notices_at_least() { (( $(notices) >= $1 )); }
notice_body() {
    "$SESSION_PYTHON" "$here/../support/notifications.py" last-call "$SESSION_NOTIFY_WATCH" \
        "$summary" | cut -f2
}

# start_at <time>: the program starts with the fake clock at that moment, and is up once it has
# written what it saw at its start.
pid=
start_at() {
    if [[ -z ${FAKETIME_TIMESTAMP_FILE:-} ]]; then
        faketime_start "$1" || fail "faketime"
    else
        faketime_set "$1" || fail "faketime_set"
    fi
    session_spawn_program dorvell "$program"
    pid=$SPAWNED_PID
    wait_for 30 seen_since "$(epoch "$1")" || fail "no state written at the start at $1"
}
stop() {
    kill -TERM "$pid" || fail "kill -TERM"
    expect_clean_exit 30 "$pid" "on SIGTERM"
}
# expect_notice <count> <body regex>: that many reports so far, the last one's body lines
# (joined with "|") matching.
expect_notice() {
    wait_for 20 notices_at_least "$1" || fail "no report of missed alarms (number $1)"
    (( $(notices) == $1 )) || fail "$(notices) reports, not $1"
    [[ $(notice_body) =~ ^$2$ ]] || fail "the report says: $(notice_body)"
}
# ring_and_snooze: "Wake up" rings at 07:00 and is snoozed for 5 minutes in its window; prints
# nothing, leaves the moment of the snooze in $snoozed.
snoozed=
ring_and_snooze() {
    local ring
    ring=$(wait_window 30 "Wake up") || fail "Wake up did not ring"
    key_window "$ring" alt+s || fail "Alt+S did not snooze"
    snoozed=$(faketime_now)
    wait_for 10 eval '[[ -n $(snooze_of wake) ]]' || fail "the snooze was not written"
}

step() {
    case $1 in
    first-start)
        [[ -z $(state_file) ]] || fail "a state file before the first start"
        start_at "2027-01-04 06:00:00"
        [[ $(basename "$(state_file)") =~ ^dorvell-[0-9a-f]{16}\.json$ ]] ||
            fail "the state file is $(state_file)"
        stop
        pass "a first start (no state file) reports nothing and leaves $(basename "$(state_file)")"
        ;;
    a-day-off)
        start_at "2027-01-05 15:00:00"
        expect_notice 1 "Wake up, 2 times, last 07:00:00\|Dentist, due 14:00:00\|Gym, due Mon 18:00:00"
        pass "after a day and a half off, one report: $(notice_body)"
        # Nothing was rung late for it: the next runs are the specified ones.
        no_window "Dentist" || fail "the missed once alarm rang at the start"
        ;;
    killed)
        faketime_set "2027-01-06 06:59:55" || fail "faketime_set"
        ring=$(wait_window 30 "Wake up") || fail "Wake up did not ring on 6 January"
        close_window "$ring" || fail "the ring window did not close"
        wait_for 10 seen_since "$(epoch "2027-01-06 07:00:01")" || fail "the close was not written"
        kill -KILL "$pid"
        session_wait_exit 30 "$pid"
        switch stretch true
        start_at "2027-01-06 09:00:30"
        expect_notice 2 "Tea, due 08:00:00\|Stretch, 120 times, last 09:00:00"
        stop
        switch stretch false
        pass "after a kill, what fell due since the last ring's close: $(notice_body)"
        ;;
    snooze-kept)
        start_at "2027-01-07 06:59:55"
        ring_and_snooze
        stop
        [[ -n $(snooze_of wake) ]] || fail "the snooze was not kept at the end"
        start_at "2027-01-07 07:04:55"
        ring=$(wait_window 30 "Wake up") || fail "the snooze was forgotten across the restart"
        stamp_between "$fired" 3 "$(awk -v s="$snoozed" 'BEGIN { printf "%.3f", s + 300 }')" \
            "$(awk -v s="$snoozed" 'BEGIN { printf "%.3f", s + 310 }')"
        close_window "$ring" || fail "the ring window did not close"
        wait_for 10 eval '[[ -z $(snooze_of wake) ]]' || fail "the snooze stayed after the ring closed"
        stop
        (( $(notices) == 2 )) || fail "a pending snooze was reported as missed"
        pass "a snooze pending at the end rang at its time after the restart, $(show_time "$(nth_stamp "$fired" 3)")"
        ;;
    snooze-passed)
        start_at "2027-01-08 06:59:55"
        ring_and_snooze
        stop
        start_at "2027-01-08 07:30:00"
        expect_notice 3 "Wake up, snoozed until 07:05:[01][0-9]"
        no_window "Wake up" || fail "the passed snooze rang at the start"
        stop
        pass "a snooze whose time passed meanwhile is reported: $(notice_body)"
        ;;
    esac
}

for name in first-start a-day-off killed snooze-kept snooze-passed; do
    step "$name"
done
grep -Eiq 'seen|snooze' "$ini" && fail "the state went into dorvell.ini: $(grep -Ei 'seen|snooze' "$ini")"
pass "dorvell.ini holds nothing of it"
finish
