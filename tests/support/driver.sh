# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# The small helpers every test script of the real program uses: reporting, waiting, time,
# the program's process, and writing alarms into an INI file. tests/support/session.sh (the
# private desktop) sources this file; a script without a desktop sources it alone.
#
#   source tests/support/driver.sh
#
# What a test may call (the _driver_* functions are this file's own):
#
#   reporting
#     pass <text>                 "ok: <text>"
#     fail <text>                 "FAIL: <text>" and end the test with 1; with a session running,
#                                 a screenshot, the work folder and the logs are kept in
#                                 $TMPDIR/dorvell-<script>-failure and the tails of the logs
#                                 named in DRIVER_LOGS (default: dorvell) are printed; then the
#                                 test's own driver_on_failure, if it defines one, runs
#     fail_later <text>           "FAIL: <text>", counted; the test goes on
#     finish                      "all passed" and 0, or the count of failures and 1
#   waiting
#     wait_for <timeout_s> <command...>      poll until the command succeeds
#     has_line <file> <regex>                the file exists and a line matches
#   time and numbers ('YYYY-mm-dd HH:MM:SS' in the test's TZ; decimals compared with awk)
#     epoch <time>  show_time <epoch>  at_least <v> <low>  below <v> <high>
#     between <v> <low> <high>    low <= v < high
#   keys
#     keys <key...>               xdotool keys to the focused window, with modifiers cleared
#   the program
#     DORVELL_VERSION, LIST_TITLE  the project's version (from ctest, or the top CMakeLists.txt
#                                  for a script run by hand) and the list window's title
#     rss_kb <pid>  thread_count <pid>  fd_count <pid>
#     zombie_children <pid>  lasting_zombies <pid>
#   alarms in an INI file (printed to stdout: redirect into dorvell.ini)
#     ini_general <id...>         [General] with alarm_ids=<id>, <id>...
#     ini_alarm <id> <key=value...>          a blank line and the group [alarm_<id>]
#     ini_ringing_alarm <id> <type> <name> <time> <folder> [key=value...]
#                                 an enabled alarm whose message is "<name> is ringing" and
#                                 whose command stamps <folder>/fired-<id>.txt
#     stamp_command <file>        a command line that appends the time it runs at to <file>
#     stamp_count <file>  stamped <file> <n>  nth_stamp <file> <n>   reading such a file
#     stamp_between <file> <n> <low> <high>  wait for the n-th stamp and check that it falls
#                                 in [low, high) (seconds); it is left in $STAMP

[[ -n ${_DRIVER_LOADED:-} ]] && return 0
_DRIVER_LOADED=1

_DRIVER_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
_DRIVER_SCRIPT=$(basename "$0" .sh)
_DRIVER_FAILURES=0
DRIVER_LOGS=(dorvell)

if [[ -z ${DORVELL_VERSION:-} ]]; then
    DORVELL_VERSION=$(sed -n 's/^project(dorvell VERSION \([0-9.]*\).*/\1/p' "$_DRIVER_ROOT/CMakeLists.txt")
fi
export DORVELL_VERSION
LIST_TITLE="Dorvell v$DORVELL_VERSION"

# ---------------------------------------------------------------- reporting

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

# ---------------------------------------------------------------- waiting

_driver_now_us() { local t=${EPOCHREALTIME//[.,]/}; printf '%s' "$t"; }

wait_for() {
    local timeout=$1; shift
    local deadline=$(( $(_driver_now_us) + ${timeout%.*} * 1000000 ))
    until "$@" >/dev/null 2>&1; do
        if (( $(_driver_now_us) >= deadline )); then
            printf 'wait_for: timed out after %ss waiting for: %s\n' "$timeout" "$*" >&2
            return 1
        fi
        sleep 0.1
    done
}

has_line() { grep -q "$2" "$1" 2>/dev/null; }

# ---------------------------------------------------------------- time and numbers

epoch() { date -d "$1" '+%s'; }
show_time() { date -d "@$1" '+%F %T.%N' | cut -c1-23; }
at_least() { awk -v v="$1" -v l="$2" 'BEGIN { exit !(v >= l) }'; }
below() { awk -v v="$1" -v h="$2" 'BEGIN { exit !(v < h) }'; }
between() { awk -v v="$1" -v l="$2" -v h="$3" 'BEGIN { exit !(v >= l && v < h) }'; }

# ---------------------------------------------------------------- keys

keys() { xdotool key --clearmodifiers --delay 60 "$@"; }

# ---------------------------------------------------------------- the program's process

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
thread_count() { awk '/^Threads:/ { print $2 }' "/proc/$1/status"; }
fd_count() { find "/proc/$1/fd" -mindepth 1 -maxdepth 1 2>/dev/null | wc -l; }

# zombie_children <pid>: print the children of <pid> that ended and were not reaped yet.
zombie_children() {
    ps --ppid "$1" -o pid=,stat=,args= 2>/dev/null | awk '$2 ~ /^Z/'
}

_driver_all_reaped() {
    local z
    for z in "$@"; do
        [[ $(ps -o stat= -p "$z" 2>/dev/null) == Z* ]] && return 1
    done
    return 0
}

# lasting_zombies <pid>: print the children of <pid> that ended and stay unreaped. Starting a
# detached command forks a go-between that ends at once and is reaped as soon as the command
# runs, so a zombie seen for a moment is no fault; one still there seconds later is.
lasting_zombies() {
    local -a seen
    mapfile -t seen < <(zombie_children "$1" | awk '{ print $1 }')
    (( ${#seen[@]} )) || return 0
    wait_for 10 _driver_all_reaped "${seen[@]}" 2>/dev/null && return 0
    zombie_children "$1" | grep -wFf <(printf '%s\n' "${seen[@]}")
}

# ---------------------------------------------------------------- alarms in an INI file

ini_general() {
    local IFS=,
    printf '[General]\nalarm_ids=%s\n' "$(printf '%s' "$*" | sed 's/,/, /g')"
}

ini_alarm() {
    local id=$1; shift
    printf '\n[alarm_%s]\n' "$id"
    printf '%s\n' "$@"
}

ini_ringing_alarm() {
    local id=$1 type=$2 name=$3 time=$4 folder=$5
    shift 5
    ini_alarm "$id" "type=$type" enabled=true "name=$name" "message=$name is ringing" \
        "time=$time" "$@" "command_line=$(stamp_command "$folder/fired-$id.txt")"
}

stamp_command() { printf "date '+%%s.%%N' >> '%s'" "$1"; }
stamp_count() { [[ -f $1 ]] && wc -l <"$1" || echo 0; }
stamped() { (( $(stamp_count "$1") >= $2 )); }
nth_stamp() { sed -n "${2}p" "$1"; }

stamp_between() {
    wait_for 10 stamped "$1" "$2" || fail "the alarm's command did not run (stamp $2 of $1)"
    STAMP=$(nth_stamp "$1" "$2")
    between "$STAMP" "$3" "$4" ||
        fail "stamp $2 at $(show_time "$STAMP") is not in [$(show_time "$3"), $(show_time "$4"))"
}
