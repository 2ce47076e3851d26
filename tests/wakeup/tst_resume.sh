#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Back from sleep: the fake clock jumps over the times of several alarms, as a night's sleep
# would, and logind (python3-dbusmock's, on a private system bus) says PrepareForSleep(false).
# Each alarm rings once however many of its times passed, and a ring more than a minute late
# says in its notification when it was due; an alarm later than its late limit does not ring
# but is reported once as missed, and rings on time at its next run. Before the next sleep
# (PrepareForSleep(true)) the program writes in its state file that it has seen every alarm up
# to then. (That the signal alone starts the check, without the tick, is shown by tst_wakeup;
# how soon the first ring window is up is the benchmarks' matter: on a cold process the sound
# back end takes most of it.)
#   tst_resume.sh <path to the dorvell program>
set -u
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tools/session/session.sh"
source "$here/system_bus.sh"
export TZ=UTC LC_ALL=C.UTF-8
DRIVER_LOGS=(dorvell notifications-watch)

session_start || fail "desktop session"
session_start_notifyd || fail "notification server"
notifications_watch || fail "dbus-monitor"
system_bus_start || fail "private system bus"
logind_start || fail "logind stand-in"
work=$SESSION_DIR/work
cd "$work" || exit 1

# The computer sleeps from 10:00 to 12:30. An alarm a line: id, type (1 once, 3 hourly), name
# ("_" for a space), time, late limit in minutes (0: none), whether it rings at 12:30 or is
# missed, and how late it is then ("-": on time).
alarms="\
one 1 One 2027-03-10T12:10:00 0 rings 20 min
two 1 Two 2027-03-10T12:20:00 30 rings 10 min
ontime 1 On_time 2027-03-10T12:30:05 30 rings -
dentist 1 Dentist 2027-03-10T11:45:00 30 missed 45 min
hourly 3 Hourly 2027-03-10T10:20:00 0 rings 2 h 10 min
stretch 3 Stretch 2027-03-10T10:25:00 60 missed 2 h 5 min"
faketime_start "2027-03-10 10:00:00" || fail "faketime"
{
    # shellcheck disable=SC2046 # one id a word
    ini_general $(cut -d' ' -f1 <<<"$alarms")
    while read -r id type name time limit _; do
        extra=()
        (( limit > 0 )) && extra=("late_limit_minutes=$limit")
        ini_ringing_alarm "$id" "$type" "${name//_/ }" "$time" "$work" "${extra[@]}"
    done <<<"$alarms"
} >dorvell.ini
session_spawn_program dorvell "$program"
pid=$SPAWNED_PID
wait_tray_icon 60 dorvell >/dev/null || fail "no tray icon"
# The program is on the system bus once it listens to logind.
wait_for 20 system_bus_has_pid "$pid" || fail "the program did not join the system bus"
faketime_set "2027-03-10 12:30:00"
resumed=$(faketime_now)
logind_resumed || fail "PrepareForSleep(false)"

# Every Notify call as "<summary>\t<body>\t...", the lines of the body joined with "|".
notify_calls() { "$SESSION_PYTHON" "$here/../support/notifications.py" calls "$SESSION_NOTIFY_WATCH"; }
# last_body <summary>: the body of the last notification with that summary.
last_body() { notify_calls | awk -F'\t' -v s="$1" '$1 == s { b = $2 } END { print b }'; }
notified() { [[ $(last_body "$1") == "$2" ]]; }
notices() { notify_calls | awk -F'\t' -v s="$1" '$1 == s' | wc -l; }
within_15s=$(awk -v t="$resumed" 'BEGIN { printf "%.6f", t + 15 }')
while read -r id type name time limit outcome late; do
    name=${name//_/ }
    line="Due at ${time#*T} — $late late"
    if [[ $outcome == missed ]]; then
        wait_for 15 notified "Missed: $name" "$line" ||
            fail "$name: no notice \"Missed: $name\" with \"$line\" ($(last_body "Missed: $name"))"
        no_window "$name" || fail "$name rang a window past its late limit"
        (( $(stamp_count "$work/fired-$id.txt") == 0 )) || fail "$name ran its command past its late limit"
        pass "$name, $late late under a limit of $limit min: no ring, one notice \"Missed: $name\", \"$line\""
        continue
    fi
    stamp_between "$work/fired-$id.txt" 1 "$resumed" "$within_15s"
    wait_window 15 "$name" >/dev/null || fail "no ring window for $name"
    body="$name is ringing"
    [[ $late != - ]] && body+="||$line"
    wait_for 15 notified "$name" "$body" || fail "$name's notification says \"$(last_body "$name")\""
    pass "$name rang $(awk -v s="$(nth_stamp "$work/fired-$id.txt" 1)" -v t="$resumed" \
        'BEGIN { printf "%.3f", s - t }') s after the resume; its notification says \"${body//||/ / }\""
done <<<"$alarms"

# Later ticks and a second resume ring nothing again while the windows are open, nor report a
# miss again.
logind_resumed || fail "a second PrepareForSleep(false)"
wait_for 3 false
while read -r id type name time limit outcome late; do
    name=${name//_/ }
    if [[ $outcome == missed ]]; then
        (( $(notices "Missed: $name") == 1 )) || fail "$name was reported missed $(notices "Missed: $name") times"
    else
        (( $(stamp_count "$work/fired-$id.txt") == 1 )) || fail "$name rang $(stamp_count "$work/fired-$id.txt") times"
    fi
done <<<"$alarms"
pass "each alarm rang, or was reported missed, once"

# Nothing else writes the state file meanwhile: the ring windows stay open.
seen_until() {
    "$SESSION_PYTHON" -c 'import glob, json, os, sys
print(json.load(open(glob.glob(os.environ["XDG_STATE_HOME"] + "/dorvell/*.json")[0]))["seen_until"])' \
        2>/dev/null
}
seen_since_sleep() { local seen; seen=$(seen_until) && at_least "$seen" "$(epoch "2027-03-10 13:00:00")000"; }
seen_since_sleep && fail "the state file was written before the sleep"
faketime_set "2027-03-10 13:00:01"
logind_sleeping || fail "PrepareForSleep(true)"
wait_for 10 seen_since_sleep || fail "the state file was not written before the sleep (seen until $(seen_until))"
logind_resumed || fail "PrepareForSleep(false) after the sleep"
pass "before the sleep the state file says every alarm was seen up to then"

# Missed, the hourly alarm moved on past every time it slept through: it rings at the next one,
# on time.
faketime_set "2027-03-10 13:24:57"
wait_window 30 "Stretch" >/dev/null || fail "Stretch did not ring at its next time"
stamp_between "$work/fired-stretch.txt" 1 "$(epoch '2027-03-10 13:25:00')" "$(epoch '2027-03-10 13:25:10')"
wait_for 15 notified "Stretch" "Stretch is ringing" || fail "Stretch's notification says \"$(last_body Stretch)\""
pass "after the miss, Stretch rang on time at $(show_time "$(nth_stamp "$work/fired-stretch.txt" 1)")"
kill -TERM "$pid"
expect_clean_exit 30 "$pid" "on SIGTERM"
finish
