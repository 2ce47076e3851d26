# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Part of tools/session/driver.sh, which sources it: reporting, the checks that passed and
# failed, and the evidence a failure keeps. Tests source driver.sh (or session.sh), never this
# file; what they may call is listed there.

_DRIVER_SCRIPT=$(basename "$0" .sh)
_DRIVER_FAILURES=0
DRIVER_LOGS=(dorvell)

pass() { echo "ok: $*"; }

_driver_keep_evidence() {
    local keep=${TMPDIR:-/tmp}/dorvell-$_DRIVER_SCRIPT-failure name log
    rm -rf "$keep" && mkdir -p "$keep"
    [[ -n ${DISPLAY:-} ]] && import -window root "$keep/screen.png" 2>/dev/null
    cp -r "$SESSION_DIR/work" "$SESSION_DIR/log" "$keep/" 2>/dev/null
    cp "$SESSION_DIR"/*.tsv "$keep/" 2>/dev/null
    echo "screenshot, files and logs kept in $keep" >&2
    for name in "${DRIVER_LOGS[@]}"; do
        for log in "$SESSION_DIR"/log/$name.log; do
            [[ -f $log ]] || continue
            echo "--- $(basename "$log") (last 60 lines)" >&2
            tail -n 60 "$log" >&2
        done
    done
}

fail() {
    echo "FAIL: $*" >&2
    [[ -n ${SESSION_DIR:-} ]] && _driver_keep_evidence
    declare -F driver_on_failure >/dev/null && driver_on_failure >&2
    exit 1
}

fail_later() {
    echo "FAIL: $*" >&2
    _DRIVER_FAILURES=$(( _DRIVER_FAILURES + 1 ))
}

# The number of fail_later calls so far.
failures() { echo "$_DRIVER_FAILURES"; }

finish() {
    if (( _DRIVER_FAILURES )); then
        echo "$_DRIVER_FAILURES check(s) failed"
        exit 1
    fi
    echo "all passed"
    exit 0
}
