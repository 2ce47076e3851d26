#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Back from sleep: the fake clock jumps over two alarms' times, as a night's sleep would, and
# logind (python3-dbusmock's, on a private system bus) says PrepareForSleep(false). Each alarm
# rings once. Before the next sleep (PrepareForSleep(true)) the program writes in its state
# file that it has seen every alarm up to then. (That the signal alone starts the check, without the tick, is shown by
# tst_wakeup; how soon the first ring window is up is the benchmarks' matter: on a cold
# process the sound back end takes most of it.)
#   tst_resume.sh <path to the dorvell program>
set -u
program=$(realpath "$1")
here=$(dirname "$0")
source "$here/../support/session.sh"
source "$here/system_bus.sh"
export TZ=UTC LC_ALL=C.UTF-8

session_start || fail "desktop session"
system_bus_start || fail "private system bus"
logind_start || fail "logind stand-in"
work=$SESSION_DIR/work
cd "$work" || exit 1

faketime_start "2027-03-10 12:00:00" || fail "faketime"
{
    ini_general one two
    ini_ringing_alarm one 1 One 2027-03-10T12:10:00 "$work"
    ini_ringing_alarm two 1 Two 2027-03-10T12:20:00 "$work"
} >dorvell.ini
session_spawn_program dorvell "$program"
pid=$SPAWNED_PID
wait_tray_icon 60 dorvell >/dev/null || fail "no tray icon"
# The program is on the system bus once it listens to logind.
wait_for 20 system_bus_has_pid "$pid" || fail "the program did not join the system bus"
faketime_set "2027-03-10 12:30:00"
resumed=$(faketime_now)
logind_resumed || fail "PrepareForSleep(false)"
for id in one two; do
    stamp_between "$work/fired-$id.txt" 1 "$resumed" "$(awk -v t="$resumed" 'BEGIN { printf "%.6f", t + 15 }')"
    pass "$id rang $(awk -v s="$(nth_stamp "$work/fired-$id.txt" 1)" -v t="$resumed" 'BEGIN { printf "%.3f", s - t }') s after the resume"
done
# Later ticks and a second resume ring nothing again while the windows are open.
logind_resumed || fail "a second PrepareForSleep(false)"
wait_for 3 false
for id in one two; do
    (( $(stamp_count "$work/fired-$id.txt") == 1 )) || fail "$id rang $(stamp_count "$work/fired-$id.txt") times"
done
pass "each alarm rang once"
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
kill -TERM "$pid"
expect_clean_exit 30 "$pid" "on SIGTERM"
finish
