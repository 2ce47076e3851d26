#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Kills the program's save path with SIGKILL at random moments while it writes a list of 3000
# alarms over and over (crash_saver: AlarmManager over QSettings on "dorvell.ini", as in the
# program). After every kill:
#   - the file holds one complete list: the last one reported saved, or the one being written
#     at the kill; never a truncated or mixed file (crash_saver check compares every field);
#   - the next start loads exactly that list and saves again at once: neither the lock file
#     nor a temporary file left by the kill holds it up.
# A third of the kills fall at any moment of the loop, a third while the settings are being
# written (the lock file exists only then), and a third once a random part of the new file has
# gone out through write(2).
#   crash_save.sh <crash_saver> [rounds=24] [alarms=3000]
set -u
source "$(dirname "$0")/../../tools/session/driver.sh"
saver=$(realpath "$1")
rounds=${2:-24}
count=${3:-3000}

work=$(mktemp -d /tmp/dorvell-crash.XXXXXX) || exit 1
data=$work/data
logs=$work/logs
mkdir -p "$data" "$logs"
pid=
cleanup() {
    [[ -n $pid ]] && kill -KILL "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# What a failure shows besides its message (fail prints this after it).
driver_on_failure() {
    echo "folder: $(ls -la "$data")"
    for log in "$logs"/*; do echo "--- $log"; tail -n 5 "$log"; done
}

now_ms() { echo $(( ${EPOCHREALTIME/[.,]/} / 1000 )); }

# wait_until <timeout_s> <command...>: poll until the command succeeds.
wait_until() {
    local deadline=$(( $(now_ms) + $1 * 1000 ))
    shift
    until "$@"; do
        (( $(now_ms) < deadline )) || return 1
        sleep 0.01
    done
}

# spin_until <timeout_s> <command...>: the same without pausing, to catch a short moment.
spin_until() {
    local deadline=$(( $(now_ms) + $1 * 1000 ))
    shift
    until "$@"; do
        (( $(now_ms) < deadline )) || return 1
    done
}

saves() { grep -c '^saved ' "$logs/run.log" 2>/dev/null; }
has_loaded() { grep -q '^loaded ' "$logs/run.log"; }
has_saves() { (( $(saves) >= $1 )); }
# The lock file taken by this saver (it holds the pid), not one left by a kill.
our_lock() {
    local owner
    read -r owner 2>/dev/null <"$data/dorvell.ini.lock" && [[ $owner == "$pid" ]]
}
not_our_lock() { ! our_lock; }
alive() { kill -0 "$pid" 2>/dev/null; }
last_saved() { grep '^saved ' "$logs/run.log" | tail -n 1 | cut -d' ' -f2; }

# Bytes the saver has written so far, in $written.
read_written() {
    local key value
    while read -r key value; do
        [[ $key == wchar: ]] && { written=$value; return 0; }
    done 2>/dev/null <"/proc/$pid/io"
    return 1
}
written_past() { read_written && (( written >= $1 )) || ! our_lock; }

start_saver() {
    : >"$logs/run.log"
    (cd "$data" && exec "$saver" save "$count") >"$logs/run.log" 2>"$logs/run.err" &
    pid=$!
}

kill_saver() {
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    local status=$?
    pid=
    (( status == 137 )) || fail "the saver ended by itself with status $status before the kill"
}

# check_file <round> <last generation reported saved>: prints the generation on disk.
check_file() {
    local result generation
    result=$(cd "$data" && "$saver" check "$count" 2>"$logs/check.err") ||
        fail "round $1: the file does not hold one complete list: $result"
    generation=${result#generation }
    (( generation == $2 || generation == $2 + 1 )) ||
        fail "round $1: the file holds generation $generation; the last saved was $2"
    echo "$generation"
}

# What a kill may leave beside the file: the lock file, and the new file under a temporary
# name when the kill falls between its link and its rename. Anything else is a fault.
strays=0
check_folder() {
    local name
    for name in $(ls -A "$data"); do
        case $name in
            dorvell.ini) ;;
            dorvell.ini.lock) ;;
            dorvell.ini.lock.rmlock) ;; # taken while a stale lock file is removed
            dorvell.ini.??????) (( strays += 1 )) ;;
            *) fail "round $1: unexpected file left beside the settings: $name" ;;
        esac
    done
}

(cd "$data" && "$saver" once "$count") >"$logs/once.log" 2>&1 || fail "the first save failed"
generation=$(check_file 0 1) || exit 1
size=$(stat -c %s "$data/dorvell.ini")

# How long one save takes here, and how long the file is being written.
start_saver
wait_until 60 has_loaded || fail "the saver did not load"
t0=$(now_ms)
wait_until 60 has_saves 3 || fail "the saver did not save three times"
cycle=$(( ($(now_ms) - t0) / 3 ))
spin_until 30 our_lock || fail "no lock file while saving"
t1=$(now_ms)
spin_until 30 not_our_lock || fail "the lock file stayed"
writing=$(( $(now_ms) - t1 + 1 ))
kill_saver
generation=$(check_file 0 "$(last_saved)") || exit 1
pass "one save takes about $cycle ms, writing the file about $writing ms"

during_write=0
for (( round = 1; round <= rounds; round++ )); do
    start_saver
    wait_until 60 has_loaded || fail "round $round: the saver did not start"
    loaded=$(grep '^loaded ' "$logs/run.log" | cut -d' ' -f2)
    (( loaded == generation )) || fail "round $round: loaded generation $loaded, not $generation"
    if (( round % 2 == 0 )); then
        # What the last kill left must not hold up the next start: it saves at once.
        wait_until 20 has_saves 1 || fail "round $round: no save within 20 s of the start"
    fi
    case $(( round % 3 )) in
    1)
        # Any moment within a save.
        delay=$(( RANDOM % (cycle + 1) ))
        sleep "$(( delay / 1000 )).$(printf '%03d' $(( delay % 1000 )))"
        ;;
    2)
        # A moment while the settings are being written: the saver holds the lock file.
        spin_until 30 our_lock || fail "round $round: no lock file while saving"
        delay=$(( RANDOM % (writing + 1) ))
        sleep "$(( delay / 1000 )).$(printf '%03d' $(( delay % 1000 )))"
        our_lock && (( during_write += 1 ))
        ;;
    0)
        # Once a random part of the new file has gone out through write(2).
        spin_until 30 our_lock || fail "round $round: no lock file while saving"
        read_written || fail "round $round: cannot read /proc/$pid/io"
        target=$(( written + 1 + (RANDOM * 32768 + RANDOM) % size ))
        spin_until 30 written_past "$target" || fail "round $round: the save wrote nothing"
        our_lock && (( during_write += 1 ))
        ;;
    esac
    alive || fail "round $round: the saver is gone before the kill"
    kill_saver
    last=$(last_saved)
    generation=$(check_file "$round" "${last:-$loaded}") || exit 1
    check_folder "$round"
done

# After the last kill, a start loads the list and saves it normally.
(cd "$data" && timeout 60 "$saver" once "$count") >"$logs/once.log" 2>&1 ||
    fail "the start after the last kill did not save"
final=$(check_file final $(( generation + 1 ))) || exit 1
(( final == generation + 1 )) || fail "the start after the last kill saved generation $final"
pass "$rounds kills ($during_write while the file was being written): every file complete;" \
    "$strays temporary file(s) left by kills between link and rename, none in the way"
