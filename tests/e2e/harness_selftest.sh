#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Self test of the e2e session harness: desktop, tray host, audio capture,
# fake clock and clean teardown. Exit 0 when every check passes.
set -u

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../../tools/session/session.sh
source "$here/../../tools/session/session.sh"

passed=0
failed=0

check() {
    local what=$1; shift
    if "$@"; then
        printf 'PASS: %s\n' "$what"
        passed=$((passed + 1))
    else
        printf 'FAIL: %s\n' "$what"
        failed=$((failed + 1))
        return 1
    fi
}

# ---------------------------------------------------------------- checks

display_answers() { xdpyinfo >/dev/null 2>&1; }

tray_host_is_our_trayer() {
    local owner
    owner=$(x_selection_owner _NET_SYSTEM_TRAY_S0) || return 1
    [[ $owner != 0 && $(xprop -id "$owner" _NET_WM_PID) == *"= $SESSION_TRAYER_PID" ]]
}

pulse_is_private() {
    local info
    info=$(pactl info) || return 1
    [[ $info == *"Server String: unix:$SESSION_DIR/"* && $info == *"Default Sink: $SESSION_SINK"* ]]
}

# Every supported fixture format must decode to about one second of tone.
tones_decode() {
    local ext f len peak
    for ext in wav mp3 flac ogg wv; do
        f=$SESSION_DIR/tone.$ext
        make_tone "$f" 1 || return 1
        len=$(soxi -D "$f") && peak=$(audio_peak "$f") || return 1
        awk -v l="$len" -v p="$peak" 'BEGIN { exit !(l > 0.9 && l < 1.2 && p > 0.3) }' || {
            echo "  $ext: length $len peak $peak"
            return 1
        }
    done
}

recording_has_tone() {
    local rec=$SESSION_DIR/played.wav peak offset
    record_start "$rec" || return 1
    paplay "$SESSION_DIR/tone.wav" || { record_stop; return 1; }
    audio_is_silent "$rec" && { echo "  silent while still recording"; record_stop; return 1; }
    record_stop || return 1
    peak=$(audio_peak "$rec") || return 1
    offset=$(audio_first_sound_offset "$rec") || return 1
    echo "  peak $peak, first sound after ${offset}s"
    ! audio_is_silent "$rec"
}

_recorded_seconds() {
    local size
    size=$(stat -c %s "$1" 2>/dev/null) || return 1
    (( size > 44 + 44100 * 2 * 2 * $2 ))
}

recording_is_silent() {
    local rec=$SESSION_DIR/quiet.wav
    record_start "$rec" || return 1
    wait_for 10 _recorded_seconds "$rec" 1 || { record_stop; return 1; }
    record_stop || return 1
    echo "  peak $(audio_peak "$rec")"
    audio_is_silent "$rec" && ! audio_first_sound_offset "$rec" >/dev/null
}

tone_is_not_silent() { ! audio_is_silent "$SESSION_DIR/tone.wav"; }

# date_reads <'YYYY-mm-dd HH:MM:SS'> <max_s>: the faked clock is at most
# <max_s> past that moment.
date_reads() {
    local want got
    want=$(epoch "$1") && got=$(faketime_now) || return 1
    awk -v w="$want" -v g="$got" -v m="$2" 'BEGIN { exit !(g >= w && g < w + m) }' || {
        echo "  faked date is $(date -d "@$got" '+%F %T.%N')"
        return 1
    }
}

# Without faketime_run nothing is faked: date agrees with the kernel's
# timestamp on a file written just now.
real_clock_untouched() {
    local stamp=$SESSION_DIR/now drift
    : >"$stamp"
    drift=$(( $(date +%s) - $(stat -c %Y "$stamp") ))
    (( drift > -3 && drift < 3 ))
}

# A program that is already running must see the clock jump. It is left
# running for session_stop to clean up.
running_clock_moves() {
    local log=$SESSION_DIR/log/clock.log
    session_spawn_program clock "$SESSION_PYTHON" -u "$here/../support/clock_print.py" wall
    wait_for 10 grep -q '^2035-06-07 08:0' "$log" || return 1
    faketime_set '2036-07-08 09:10:11'
    wait_for 10 grep -q '^2036-07-08 09:1' "$log"
}

monotonic_is_real() {
    local clock=$here/../support/clock_print.py real faked
    real=$("$SESSION_PYTHON" "$clock" monotonic) &&
        faked=$(faketime_run "$SESSION_PYTHON" "$clock" monotonic) || return 1
    awk -v r="$real" -v f="$faked" 'BEGIN { d = f - r; exit !(d > -5 && d < 5) }'
}

# wait_for <timeout> on a condition that never holds gives up no sooner than the timeout,
# fractions of a second included, and not much later.
wait_for_keeps_deadline() {
    local timeout begin took
    for timeout in 2.5 0.6 1; do
        begin=$EPOCHREALTIME
        wait_for "$timeout" false 2>/dev/null && return 1
        took=$(awk -v a="$begin" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }')
        awk -v t="$took" -v w="$timeout" 'BEGIN { exit !(t >= w && t < w + 2) }' || {
            echo "  wait_for $timeout gave up after ${took}s"
            return 1
        }
    done
}

# pid and start time of everything below this shell
process_snapshot() {
    local pid
    for pid in $(session_descendants "$$"); do
        printf '%s %s\n' "$pid" "$(ps -o lstart= -p "$pid")"
    done
}

nothing_left_behind() {
    local pid started line left=0
    while read -r pid started; do
        session_alive "$pid" || continue
        line=$(ps -o lstart=,args= -p "$pid") || continue
        [[ $line == "$started"* ]] || continue
        echo "  still running: $pid ${line#"$started"}"
        left=1
    done <<<"$before_stop"
    while read -r pid started; do
        [[ -e /dev/shm/faketime_shm_$pid ]] || continue
        echo "  libfaketime memory of pid $pid left in /dev/shm"
        left=1
    done <<<"$before_stop"
    [[ ! -e $dir ]] || { echo "  $dir still exists"; left=1; }
    return "$left"
}

# ---------------------------------------------------------------- run

start=$EPOCHREALTIME
saved_display=${DISPLAY-unset}

summary() { printf 'selftest: %d passed, %d failed\n' "$passed" "$failed"; }

check "wait_for keeps a deadline to the fraction of a second" wait_for_keeps_deadline
check "session starts" session_start || { summary; exit 1; }
check "X display answers" display_answers
check "trayer owns the system tray selection" tray_host_is_our_trayer
check "pulse server is the private one" pulse_is_private
check "tone fixtures decode in every format" tones_decode
check "tone fixture is not silent" tone_is_not_silent
check "played tone is recorded" recording_has_tone
check "silence is recorded as silent" recording_is_silent

check "faketime starts" faketime_start '2035-06-07 08:09:10'
check "faked date reads the start time" date_reads '2035-06-07 08:09:10' 1
check "faked monotonic clock stays real" monotonic_is_real
check "running program sees the clock move" running_clock_moves
check "faketime_set moves date" faketime_set '2037-01-02 03:04:05'
check "faked date reads the new time" date_reads '2037-01-02 03:04:05' 1
check "real clock untouched" real_clock_untouched

before_stop=$(process_snapshot)
dir=$SESSION_DIR
session_stop
check "nothing left behind" nothing_left_behind
check "environment restored" test "${DISPLAY-unset}" = "$saved_display"

printf 'took %.1fs\n' "$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }')"
summary
(( failed == 0 ))
