# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Part of tools/session/session.sh, which sources it: the processes the session starts: started
# in the background and tracked, awaited until they are ready, stopped with whatever they spawned.
# Tests source session.sh, never this file; what they may call is listed there.
#
# The pid of a process started here is left in $SPAWNED_PID rather than printed: the process
# must be a child of the test's own shell (to be waited for, its status read, stopped on exit),
# and a function run inside $(...) would start it in a subshell that ends at once.

# True while the process exists and has not exited (a zombie counts as gone).
session_alive() {
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null) || return 1
    [[ -n $state && $state != Z* ]]
}

_session_dead() { ! session_alive "$1"; }

session_descendants() {
    local child
    for child in $(pgrep -P "$1" 2>/dev/null); do
        session_descendants "$child"
        printf '%s\n' "$child"
    done
}

# Bash reaps finished background jobs by itself, so a recorded pid may by
# now belong to someone else: only touch it while it is still our child.
_session_our_child() {
    local ppid
    ppid=$(ps -o ppid= -p "$1" 2>/dev/null) || return 1
    (( ppid == BASHPID ))
}

# Stop a process and whatever it spawned, deepest first so that each parent
# is still there to reap its children (an orphan lingers as a zombie):
# TERM, then KILL after a grace period.
_session_kill_tree() {
    local pid=$1 p
    local -a tree
    _session_our_child "$pid" || { wait "$pid" 2>/dev/null || true; return 0; }
    mapfile -t tree < <(session_descendants "$pid")
    tree+=("$pid")
    for p in "${tree[@]}"; do
        kill -TERM "$p" 2>/dev/null || true
        if ! wait_for 10 _session_dead "$p" 2>/dev/null; then
            _session_log "pid $p ignored TERM, killing"
            kill -KILL "$p" 2>/dev/null || true
        fi
        faketime_forget "$p"
    done
    wait "$pid" 2>/dev/null || true
}

# _session_bg <logname> <command...>: start a tracked background process.
_session_bg() {
    local name=$1; shift
    "$@" >"$SESSION_DIR/log/$name.log" 2>&1 &
    SESSION_PIDS+=("$!")
    SPAWNED_PID=$!
}

_session_ready_or_dead() {
    local pid=$1; shift
    "$@" || _session_dead "$pid"
}

# _session_await <name> <pid> <command...>: wait until the freshly started
# process <name> is ready, i.e. the command succeeds; give up early if it dies.
_session_await() {
    local name=$1 pid=$2; shift 2
    if wait_for "$SESSION_TIMEOUT" _session_ready_or_dead "$pid" "$@" &&
       session_alive "$pid" && "$@"; then
        return 0
    fi
    _session_log "$name did not come up; its log:"
    cat "$SESSION_DIR/log/$name.log" >&2
    return 1
}

# ---------------------------------------------------------------- what a test starts

# session_spawn <name> <command...>: run a program in the background, output
# in $SESSION_DIR/log/<name>.log; its pid is left in $SPAWNED_PID.
session_spawn() {
    _session_bg "$@"
}

# session_spawn_program <name> <command...>: start the program as a direct child of this
# shell (env hands over to it), so that its pid, left in $SPAWNED_PID as session_spawn's, is
# the one to signal and wait for. Once faketime_start ran, it runs on the fake clock: libfaketime
# comes first in LD_PRELOAD, before anything already preloaded (a sanitizer's runtime).
session_spawn_program() {
    local name=$1; shift
    if [[ -n ${FAKETIME_TIMESTAMP_FILE:-} ]]; then
        _session_bg "$name" env LD_PRELOAD="$FAKETIME_LIB${LD_PRELOAD:+:$LD_PRELOAD}" "$@"
    else
        _session_bg "$name" "$@"
    fi
}

# session_program_pid <spawned pid> <program>: print the pid of the process
# that runs <program>: the spawned process itself or one of its descendants
# (faketime_run, for one, starts it in a subshell).
session_program_pid() {
    local p want
    want=$(realpath "$2")
    for p in "$1" $(session_descendants "$1"); do
        [[ $(readlink "/proc/$p/exe" 2>/dev/null) == "$want" ]] && { printf '%s\n' "$p"; return 0; }
    done
    return 1
}

# session_kill <pid>: stop a spawned program (TERM, then KILL) and its children.
session_kill() {
    _session_kill_tree "$1"
}

# session_wait_exit <timeout_s> <pid>: wait for a spawned program to end and
# return its exit status (124 if it is still running at the deadline).
session_wait_exit() {
    local timeout=$1 pid=$2 rc=0
    wait_for "$timeout" _session_dead "$pid" || return 124
    wait "$pid" || rc=$?
    faketime_forget "$pid"
    return "$rc"
}

# expect_clean_exit <timeout_s> <pid> <when>: the program ends with status 0 in time, or the
# test fails saying "the program ended with <status> <when>".
expect_clean_exit() {
    local status
    session_wait_exit "$1" "$2"
    status=$?
    (( status == 0 )) || fail "the program ended with $status $3"
}
