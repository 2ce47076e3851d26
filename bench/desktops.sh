#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the other desktops cost, each in a private session of its own:
#   - hand-over: a second start for the same settings file, from starting it to the running
#     program's list mapped (no tray: the way back to the list there), and to the second
#     process's end (its own part: it answers before any GUI exists), beside
#   - start-up to the tray icon: embedded in trayer (XEmbed), or registered with the XFCE
#     panel's StatusNotifierWatcher (D-Bus), with the memory of each after start.
#
#   desktops.sh <folder with dorvell and bench_xwatch> <out>
#
# Appends "name value..." lines to <out> and prints a small table of medians. STARTS (9) sets
# the number of runs of each.
set -u
bin=$(realpath "$1")
out=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)
STARTS=${STARTS:-9}
SETTLE=3 # seconds after start-up before memory is read
dorvell=$bin/dorvell
xwatch=$bin/bench_xwatch

log() { printf 'desktops: %s\n' "$*" >&2; }
result() { printf '%s\n' "$*" >>"$out"; }
median() { tr ' ' '\n' | grep . | sort -g | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# run_session <tray> <function>: the function in a fresh session with that tray, in a child
# shell so that every session is torn down before the next.
run_session() {
    (
        SESSION_TRAY=$1
        source "$here/../tools/session/session.sh"
        DRIVER_LOGS=('*')
        session_start || fail "desktop session ($1)"
        work=$SESSION_DIR/work
        cd "$work" || exit 1
        "$2"
    )
}

# ------------------------------------------------------------------ hand-over, no tray

handover() {
    local round t0 t1 line watch first
    local -a times=() exits=()
    # Each round a first program started in the tray only, as the autostart entry starts it,
    # and then the start from the menu that shows its list (one unmeasured round first).
    for (( round = 0; round <= STARTS; round++ )); do
        session_spawn first "$dorvell"
        first=$SPAWNED_PID
        wait_for 30 grep -q '^/' "$work/dorvell.ini.running" || fail "the first program did not listen"
        # The start from the menu comes long after the one at login: the first program is idle.
        sleep "$SETTLE"
        session_spawn watch "$xwatch" windows
        watch=$SPAWNED_PID
        wait_for 10 has_line "$SESSION_DIR/log/watch.log" '^ready$' || fail "bench_xwatch"
        t0=${EPOCHREALTIME/,/.}
        "$dorvell" >/dev/null 2>&1 || fail "the second start ended with $?"
        t1=${EPOCHREALTIME/,/.}
        wait_for 30 has_line "$SESSION_DIR/log/watch.log" ' Dorvell v' || fail "no list mapped"
        line=$(grep ' Dorvell v' "$SESSION_DIR/log/watch.log" | head -n1)
        if (( round > 0 )); then
            times+=("$(awk -v a="$t0" -v b="${line%% *}" 'BEGIN { printf "%.4f", b - a }')")
            exits+=("$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.4f", b - a }')")
        fi
        session_kill "$watch"
        session_kill "$first"
        wait_for 10 bash -c "! test -e '$work/dorvell.ini.running'" || fail "the lock stayed"
    done
    result "handover_s ${times[*]}"
    result "handover_exit_s ${exits[*]}"
}

# ------------------------------------------------------------------ start-up, XEmbed and D-Bus

startup_xembed() {
    local round t0 line pid watch
    local -a times=() rss=()
    for (( round = 0; round <= STARTS; round++ )); do
        session_spawn watch "$xwatch" tray 60
        watch=$SPAWNED_PID
        wait_for 10 has_line "$SESSION_DIR/log/watch.log" '^ready$' || fail "bench_xwatch"
        t0=${EPOCHREALTIME/,/.}
        session_spawn dorvell "$dorvell"
        pid=$SPAWNED_PID
        session_wait_exit 65 "$watch" || fail "no tray icon"
        line=$(grep '^[0-9]' "$SESSION_DIR/log/watch.log" | head -n1)
        sleep "$SETTLE"
        if (( round > 0 )); then
            times+=("$(awk -v a="$t0" -v b="${line%% *}" 'BEGIN { printf "%.4f", b - a }')")
            rss+=("$(rss_kb "$pid")")
        fi
        session_kill "$pid"
    done
    result "startup_s_xembed ${times[*]}"
    result "rss_start_kib_xembed ${rss[*]}"
}

startup_dbus() {
    local round t0 stamp pid monitor
    local -a times=() rss=()
    for (( round = 0; round <= STARTS; round++ )); do
        session_spawn monitor dbus-monitor --session \
            "type='signal',interface='org.kde.StatusNotifierWatcher',member='StatusNotifierItemRegistered'"
        monitor=$SPAWNED_PID
        wait_for 10 has_line "$SESSION_DIR/log/monitor.log" 'NameAcquired' || fail "dbus-monitor"
        t0=${EPOCHREALTIME/,/.}
        session_spawn dorvell "$dorvell"
        pid=$SPAWNED_PID
        wait_for 60 has_line "$SESSION_DIR/log/monitor.log" "StatusNotifierItem-$pid-" ||
            fail "the icon was not registered"
        stamp=$(grep -B3 "StatusNotifierItem-$pid-" "$SESSION_DIR/log/monitor.log" |
            sed -n 's/^signal time=\([0-9.]*\).*StatusNotifierItemRegistered$/\1/p' | tail -n1)
        sleep "$SETTLE"
        if (( round > 0 )); then
            times+=("$(awk -v a="$t0" -v b="$stamp" 'BEGIN { printf "%.4f", b - a }')")
            rss+=("$(rss_kb "$pid")")
        fi
        session_kill "$pid"
        session_kill "$monitor"
    done
    result "startup_s_dbus ${times[*]}"
    result "rss_start_kib_dbus ${rss[*]}"
}

for program in "$dorvell" "$xwatch"; do
    [[ -x $program ]] || { log "$program is missing; build with -DDORVELL_BENCH=ON"; exit 1; }
done
log "hand-over of a second start, $STARTS runs"
run_session none handover || exit 1
log "start-up on an XEmbed tray, $STARTS runs"
run_session trayer startup_xembed || exit 1
log "start-up on a D-Bus tray (the XFCE panel), $STARTS runs"
run_session xfce startup_dbus || exit 1

value() { awk -v k="$1" '$1 == k { $1 = ""; print }' "$out" | median; }
printf '\n| Desktops (medians of %s) | dorvell |\n|---|---|\n' "$STARTS"
printf '| hand-over: second start to the list mapped | %.3f s |\n' "$(value handover_s)"
printf '| hand-over: second start to its end | %.3f s |\n' "$(value handover_exit_s)"
printf '| start-up to the tray icon, XEmbed (trayer) | %.3f s |\n' "$(value startup_s_xembed)"
printf '| start-up to the tray icon, D-Bus (XFCE panel) | %.3f s |\n' "$(value startup_s_dbus)"
printf '| memory after start, XEmbed | %.1f MiB |\n' "$(awk -v k="$(value rss_start_kib_xembed)" 'BEGIN { print k / 1024 }')"
printf '| memory after start, D-Bus | %.1f MiB |\n' "$(awk -v k="$(value rss_start_kib_dbus)" 'BEGIN { print k / 1024 }')"
