#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What scripting costs, against the real program running for a settings file of 100 alarms on
# a private desktop (Xvfb, openbox, trayer, PulseAudio), as process.sh runs it:
#   - a command answered by the running program (`dorvell list`, `dorvell next`), from its
#     start to its end, beside `dorvell --version`, which only starts and ends the process; both
#     without a display, as a script in a terminal runs them;
#   - a change made in the file by another program (written whole and renamed over it, as
#     editors and sync tools save), from the rename to the running program opening the new
#     file to merge it: the merge updates the list in the same turn of its event loop. Seen by
#     inotify (IN_OPEN on the new file) in a small Python watcher;
#   - wake-ups while nothing changes: voluntary context switches of every thread of the running
#     program over IDLE_SECONDS before any outside change, and again after the changes (the
#     watch on the file re-armed on the new file), as process.sh counts them.
#
#   scripting.sh <dorvell>
#
# Prints one Markdown table. Settings (environment): RUNS (21), CHANGES (9), IDLE_SECONDS (60).
set -u
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tools/session/session.sh"
DRIVER_LOGS=('*')
RUNS=${RUNS:-21}
CHANGES=${CHANGES:-9}
IDLE_SECONDS=${IDLE_SECONDS:-60}

session_start || fail "desktop session"
work=$SESSION_DIR/work
ini=$work/dorvell.ini
python=$SESSION_PYTHON
# A command as a script in a terminal runs it: no display, no session bus.
cli() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM=offscreen \
        "$program" "$@"
}

median() { tr ' ' '\n' | grep . | sort -g | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
# alarms <n> [extra id]: the settings of n daily alarms, and one more added elsewhere.
alarms() {
    local ids=() i
    for (( i = 0; i < $1; i++ )); do ids+=("a$i"); done
    [[ -n ${2:-} ]] && ids+=("$2")
    ini_general "${ids[@]}"
    for id in "${ids[@]}"; do
        ini_alarm "$id" type=4 enabled=true "name=Alarm $id" time=2027-01-04T07:00:00
    done
}
# timed <command...>: RUNS starts of the command (one unmeasured first), in seconds.
timed() {
    local round t0 t1 list=()
    for (( round = 0; round <= RUNS; round++ )); do
        t0=${EPOCHREALTIME/,/.}
        "$@" >/dev/null 2>&1 || fail "$* ended with $?"
        t1=${EPOCHREALTIME/,/.}
        (( round > 0 )) && list+=("$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.4f", b - a }')")
    done
    printf '%s\n' "${list[*]}"
}
wakeups() { cat /proc/"$pid"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches:/ { n += $2 } END { print n }'; }
idle_wakeups() {
    local before
    before=$(wakeups)
    sleep "$IDLE_SECONDS"
    echo $(( $(wakeups) - before ))
}

alarms 100 >"$ini"
mkdir "$work/elsewhere"
session_spawn_program dorvell "$program" --settings "$ini"
pid=$SPAWNED_PID
wait_for 30 grep -q '^/' "$ini.running" || fail "the program does not listen"
# Settled: its start-up is over before anything is measured.
sleep 3

version=$(timed cli --version | median)
list=$(timed cli --settings "$ini" list | median)
next=$(timed cli --settings "$ini" next | median)
idle_before=$(idle_wakeups)

# Another program adds an alarm: written beside the file, renamed over it; the delay to the
# running program's first open of the new file.
delays=()
for (( change = 1; change <= CHANGES; change++ )); do
    # Written in a folder of its own: a file written beside the settings file would start the
    # watch's settling before the rename, and the delay would look shorter than it is.
    alarms 100 "outside$change" >"$work/elsewhere/new.ini"
    delay=$("$python" - "$work/elsewhere/new.ini" "$ini" <<'PY'
import ctypes, os, select, struct, sys, time
libc = ctypes.CDLL(None, use_errno=True)
IN_OPEN = 0x20
fd = libc.inotify_init1(os.O_NONBLOCK)
if fd < 0 or libc.inotify_add_watch(fd, sys.argv[1].encode(), IN_OPEN) < 0:
    sys.exit("inotify")
start = time.monotonic()
os.rename(sys.argv[1], sys.argv[2])
ready, _, _ = select.select([fd], [], [], 10)
if not ready:
    sys.exit("the running program did not read the new file within 10 s")
print("%.4f" % (time.monotonic() - start))
PY
) || fail "change $change: $delay"
    delays+=("$delay")
    # The merge is over before the next change: the command sees the alarm.
    cli --settings "$ini" list | grep -q "Alarm outside$change" || fail "change $change is not in the list"
    sleep 1
done
idle_after=$(idle_wakeups)
kill -0 "$pid" || fail "the program ended"

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
delay=$(printf '%s\n' "${delays[*]}" | median)
worst=$(printf '%s\n' "${delays[@]}" | sort -g | tail -n1)
echo
echo "| Scripting (medians of $RUNS runs; $CHANGES changes) | dorvell | floor | ratio | goal | status |"
echo "|---|---|---|---|---|---|"
status() { awk -v r="$1" -v g="$2" 'BEGIN { print (r <= g ? "met" : "**missed**") }'; }
printf '| `dorvell list` answered by the running program (100 alarms), start to end / `dorvell --version` | %.1f ms | %.1f ms | %s× | ≤ 1.2× | %s |\n' \
    "$(awk -v v="$list" 'BEGIN { print v * 1000 }')" "$(awk -v v="$version" 'BEGIN { print v * 1000 }')" \
    "$(ratio "$list" "$version")" "$(status "$(ratio "$list" "$version")" 1.2)"
printf '| `dorvell next` answered by the running program (100 alarms), start to end / `dorvell --version` | %.1f ms | %.1f ms | %s× | ≤ 1.2× | %s |\n' \
    "$(awk -v v="$next" 'BEGIN { print v * 1000 }')" "$(awk -v v="$version" 'BEGIN { print v * 1000 }')" \
    "$(ratio "$next" "$version")" "$(status "$(ratio "$next" "$version")" 1.2)"
printf '| A change another program renames over the file, to the running program reading it (median, worst) | %.3f s, %.3f s | — | — | ≤ 2 s | %s |\n' \
    "$delay" "$worst" "$(status "$worst" 2)"
printf '| Wake-ups over %s s of waiting (100 alarms, file watched, as the wake-up row counts them): before the changes, after them | %s, %s | — | — | none added by the watch | %s |\n' \
    "$IDLE_SECONDS" "$idle_before" "$idle_after" \
    "$(awk -v a="$idle_before" -v b="$idle_after" 'BEGIN { print (b <= a * 1.1 + 2 ? "met" : "**missed**") }')"
