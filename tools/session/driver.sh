# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# The small helpers every script that drives the real program uses (the tests, the run and
# screenshot scripts, the benchmarks): reporting, waiting, time, the program's process, and
# writing alarms into an INI file. session.sh beside it (the private desktop) sources this
# file; a script without a desktop sources it alone. Reporting is in report.sh beside it, the
# INI file and the stamps in ini.sh; this file sources both.
#
#   source tools/session/driver.sh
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
#                                  for a script run by hand) and the list window's title,
#                                  "Dorvell v1.1.10" whatever the version: what users' window
#                                  rules and scripts look for
#     rss_kb <pid>  thread_count <pid>  fd_count <pid>
#     zombie_children <pid>  lasting_zombies <pid>
#   alarms in an INI file (printed to stdout: redirect into dorvell.ini)
#     ini_general <id...>         [General] with alarm_ids=<id>, <id>...
#     ini_alarm <id> <key=value...>          a blank line and the group [alarm_<id>]
#     ini_text <text>             <text> as the program writes a value (non-ASCII escaped)
#     ini_ringing_alarm <id> <type> <name> <time> <folder> [key=value...]
#                                 an enabled alarm whose message is "<name> is ringing" and
#                                 whose command stamps <folder>/fired-<id>.txt
#     ini_wake_and_dentist <sound file> <stamp file> [key=value...]
#                                 the usual two alarms: "Wake up" every day at 07:00 from
#                                 2027-01-04 with that sound and a command stamping that file,
#                                 and "Dentist" on 2030-05-06 (with the keys given)
#     stamp_command <file>        a command line that appends the time it runs at to <file>
#     stamp_count <file>  stamped <file> <n>  nth_stamp <file> <n>   reading such a file
#     stamp_between <file> <n> <low> <high>  wait for the n-th stamp and check that it falls
#                                 in [low, high) (seconds); nth_stamp reads it back

[[ -n ${_DRIVER_LOADED:-} ]] && return 0
_DRIVER_LOADED=1

_DRIVER_SUPPORT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
_DRIVER_ROOT=$(cd "$_DRIVER_SUPPORT/../.." && pwd)
source "$_DRIVER_SUPPORT/report.sh"
source "$_DRIVER_SUPPORT/ini.sh"

if [[ -z ${DORVELL_VERSION:-} ]]; then
    DORVELL_VERSION=$(sed -n 's/^project(dorvell VERSION \([0-9.]*\).*/\1/p' "$_DRIVER_ROOT/CMakeLists.txt")
fi
export DORVELL_VERSION
LIST_TITLE="Dorvell v1.1.10"

# ---------------------------------------------------------------- waiting

_driver_now_us() { local t=${EPOCHREALTIME//[.,]/}; printf '%s' "$t"; }

# _driver_us <seconds>: "2.5" as 2500000, so that a deadline keeps its fraction of a second.
_driver_us() {
    local whole=${1%%.*} fraction=
    [[ $1 == *.* ]] && fraction=${1#*.}
    fraction=${fraction}000000
    printf '%s' $(( 10#${whole:-0} * 1000000 + 10#${fraction:0:6} ))
}

wait_for() {
    local timeout=$1; shift
    local deadline=$(( $(_driver_now_us) + $(_driver_us "$timeout") ))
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
