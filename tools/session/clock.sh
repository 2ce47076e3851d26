# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Part of tools/session/session.sh, which sources it: the fake wall clock (libfaketime).
# Tests source session.sh, never this file; what they may call is listed there.

# ---------------------------------------------------------------- faketime

_faketime_find_lib() {
    local lib
    for lib in /usr/lib/*/faketime/libfaketime.so.1; do
        [[ -r $lib ]] && { printf '%s' "$lib"; return 0; }
    done
    return 1
}
FAKETIME_LIB=${FAKETIME_LIB:-$(_faketime_find_lib)}

# _faketime_write <time> [speed]
_faketime_write() {
    local when=$1 speed=${2:-} file=$SESSION_DIR/faketime.rc target
    if ! target=$(date -d "$when" '+%s' 2>/dev/null) ||
       [[ ! $when =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}\ [0-9]{2}:[0-9]{2}:[0-9]{2}$ ]]; then
        _session_log "bad time '$when', want 'YYYY-mm-dd HH:MM:SS'"
        return 1
    fi
    # An offset from the real clock, not a start time: every faked process,
    # including the commands a program runs, then shares one ticking clock.
    # Rename so a program re-reading the file never sees it half written.
    awk -v t="$target" -v now="${EPOCHREALTIME/,/.}" -v x="$speed" \
        'BEGIN { printf "%+.6fs%s\n", t - now, x == "" ? "" : " x" x }' >"$file.new" &&
        mv -f "$file.new" "$file"
}

# faketime_start <'YYYY-mm-dd HH:MM:SS'>: programs run with faketime_run
# start their wall clock at that moment and it ticks on from there.
faketime_start() {
    [[ -n $SESSION_DIR ]] || { _session_log "faketime_start needs session_start"; return 1; }
    [[ -r $FAKETIME_LIB ]] || { _session_log "libfaketime not found"; return 1; }
    _faketime_write "$1" || return 1
    _session_setenv FAKETIME_TIMESTAMP_FILE "$SESSION_DIR/faketime.rc"
    _session_setenv FAKETIME_NO_CACHE 1
    # Qt timers run on CLOCK_MONOTONIC; faking it too makes them stall or
    # jump whenever the wall clock is moved.
    _session_setenv FAKETIME_DONT_FAKE_MONOTONIC 1
}

# faketime_start_fast <'YYYY-mm-dd HH:MM:SS'> <speed>: as faketime_start, with the fake wall
# clock running <speed> times as fast as the real one. The commands a program runs share its
# clock (libfaketime hands them its start through FAKETIME_SHARED); the monotonic clock, and
# with it every Qt timer, stays real.
faketime_start_fast() {
    faketime_start "$1" && _faketime_write "$1" "$2"
}

# faketime_set <'YYYY-mm-dd HH:MM:SS'>: move the clock of every running
# faked program to that moment (seen on their next clock read).
faketime_set() {
    [[ -n ${FAKETIME_TIMESTAMP_FILE:-} ]] || { _session_log "call faketime_start first"; return 1; }
    _faketime_write "$1"
}

# libfaketime keeps per-process shared memory that is not removed when the
# process is killed, or when its pid is handed on by exec; a later process
# that gets the same pid then fails to start its fake clock.
faketime_forget() {
    rm -f "/dev/shm/faketime_shm_$1" "/dev/shm/sem.faketime_sem_$1"
}

# faketime_run <command...>: run an external command under the faked clock.
faketime_run() {
    [[ -n ${FAKETIME_TIMESTAMP_FILE:-} ]] || { _session_log "call faketime_start first"; return 1; }
    local pidfile rc=0
    pidfile=$(mktemp "$SESSION_DIR/faketime.pid.XXXXXX") || return 1
    (
        printf '%s' "$BASHPID" >"$pidfile"
        LD_PRELOAD="$FAKETIME_LIB${LD_PRELOAD:+:$LD_PRELOAD}" exec "$@"
    ) || rc=$?
    faketime_forget "$(<"$pidfile")"
    rm -f "$pidfile"
    return "$rc"
}

# faketime_now: the fake clock's time now, in seconds with nanoseconds.
faketime_now() { faketime_run date '+%s.%N'; }

# faketime_program_now <pid>: the time a program started with session_spawn_program reads,
# through its libfaketime shared memory (on a fast clock it runs apart from faketime_now).
faketime_program_now() {
    FAKETIME_SHARED="/faketime_sem_$1 /faketime_shm_$1" LD_PRELOAD="$FAKETIME_LIB" date '+%s.%N'
}

# faketime_program_clock_ready <pid>: the program has set up its fake clock.
faketime_program_clock_ready() { [[ -e /dev/shm/faketime_shm_$1 ]]; }
