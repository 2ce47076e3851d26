#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A whole day of ringing in about three minutes: the real program with a wall clock running
# 480 times as fast, four alarms (every minute, every hour, every day, once) whose ring windows
# a driver closes or snoozes as they appear. Afterwards every ring is held against the schedule
# rules: none early, none late, none missed, none doubled. The program must not grow, keep
# windows, threads or files, or leave zombies behind, and must end cleanly on SIGTERM.
#   tst_day.sh <path to the dorvell program>
set -u
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tools/session/session.sh"
export TZ=UTC LC_ALL=C.UTF-8

speed=480
# One day, ending after the last hourly time (23:15) and before the next (00:15), so that the
# number of rings each alarm owes is plain.
start='2027-01-03 23:50:00'
first_hour='2027-01-04 00:50:00'
finish='2027-01-04 23:50:00'
# How late a ring may be, in real seconds: a tick is at most about a second away, then the
# window and its sound are made and the command starts, on a busy machine.
late_real=3
# Memory the program may gain between the first fake hour and the end of the day.
rss_margin_kb=${DAY_RSS_MARGIN_KB:-4096}
if ldd "$program" | grep -q libasan; then
    # AddressSanitizer holds freed memory back for a while; a small hold keeps that bounded.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=16"
    rss_margin_kb=${DAY_RSS_MARGIN_KB:-24576}
    # and everything is slower, most of all the first sound.
    late_real=6
fi

session_start || fail "desktop session"
session_openbox_no_focus_stealing || fail "openbox focus settings"
work=$SESSION_DIR/work
make_tone "$work/beep.wav" 0.4 || fail "fixture"

sound=file_name=$work/beep.wav
{
    ini_general minute hour day once
    ini_ringing_alarm minute 2 Minutely 2027-01-01T00:00:30 "$work" "$sound"
    ini_ringing_alarm hour 3 Hourly 2027-01-01T00:15:00 "$work" "$sound"
    ini_ringing_alarm day 4 Daily 2027-01-01T07:00:00 "$work" "$sound"
    ini_ringing_alarm once 1 Once 2027-01-04T12:00:00 "$work" "$sound"
} >"$work/dorvell.ini"
titles='^(Minutely|Hourly|Daily|Once)$'
key_of() { case $1 in Minutely) echo minute ;; Hourly) echo hour ;; Daily) echo day ;; Once) echo once ;; esac; }
# Snoozed instead of closed: the first ring of hour, day and once, and the 20th of minute.
snooze_ring() { case $1 in minute) (( $2 == 20 )) ;; *) (( $2 == 1 )) ;; esac; }

faketime_start_fast "$start" "$speed" || fail "fake clock"
cd "$work" || exit 1
session_spawn_program dorvell "$program"
pid=$SPAWNED_PID
program_now() { faketime_program_now "$pid"; }
wait_for 30 faketime_program_clock_ready "$pid" || fail "the program's fake clock did not start"
wait_tray_icon 60 dorvell >/dev/null || fail "no tray icon"
loaded_by=$(program_now)
pass "started at $(show_time "$loaded_by") on a clock running x$speed"

events=$SESSION_DIR/events.tsv
: >"$events"
declare -A rings=([minute]=0 [hour]=0 [day]=0 [once]=0)
finish_epoch=$(epoch "$finish")
first_hour_epoch=$(epoch "$first_hour")
# The program's footprint is measured twice, after the first hour and in the last one, in the
# same state each time: one minutely ring window open and held for a moment (so that the alarm
# cannot ring again), no other window. Of several samples the least of each figure counts.
declare -A low=()
sample() { # sample <early|late> <id of the open window>
    local figures name value i=0 z
    figures=("$(rss_kb "$pid")" "$(thread_count "$pid")" "$(fd_count "$pid")" "$(x_window_count "$pid")")
    [[ $(visible_windows "$titles") == "$2" ]] || return 0 # another window came up meanwhile
    for name in rss threads fds windows; do
        value=${figures[i]}
        i=$(( i + 1 ))
        [[ -n $value ]] || return 0
        if [[ -z ${low[$1.$name]:-} ]] || (( value < low[$1.$name] )); then
            low[$1.$name]=$value
        fi
    done
    low[$1.count]=$(( ${low[$1.count]:-0} + 1 ))
    z=$(lasting_zombies "$pid")
    [[ -z $z ]] || fail "zombie children of the program: $z"
}
hold_and_sample() { # hold_and_sample <early|late> <id>
    local i
    for (( i = 0; i < 6; i++ )); do
        sample "$1" "$2"
        sleep 0.15
    done
    (( ${low[$1.count]:-0} >= 3 ))
}
footprint() { echo "rss ${low[$1.rss]} kB, ${low[$1.threads]} threads, ${low[$1.fds]} files, ${low[$1.windows]} X windows (least of ${low[$1.count]} samples)"; }
measure_at() { # the phase to measure in now, if any
    if [[ -z ${measured_early:-} ]] && at_least "$now" "$first_hour_epoch"; then
        echo early
    elif [[ -z ${measured_late:-} ]] && at_least "$now" "$(( finish_epoch - 3600 ))"; then
        echo late
    fi
}

handled=0
while :; do
    session_alive "$pid" || fail "the program died"
    now=$(program_now) || fail "reading the program's clock"
    below "$now" "$finish_epoch" || break
    mapfile -t shown < <(visible_windows "$titles")
    declare -A seen=()
    for id in "${shown[@]}"; do
        title=$(window_name "$id") || continue
        [[ -n ${seen[$title]:-} ]] && fail "two ring windows for $title at once"
        seen[$title]=$id
    done
    for title in "${!seen[@]}"; do
        id=${seen[$title]}
        key=$(key_of "$title")
        n=$(( rings[$key] + 1 ))
        rings[$key]=$n
        if snooze_ring "$key" "$n"; then action=snooze; else action=close; fi
        phase=$(measure_at)
        if [[ -n $phase && $key == minute && ${#shown[@]} == 1 ]] && hold_and_sample "$phase" "$id"; then
            printf -v "measured_$phase" 1
        fi
        before=$(program_now)
        if [[ $action == snooze ]]; then
            key_window "$id" alt+s || fail "$title window $n did not go on alt+s"
        else
            close_window "$id" || fail "$title window $n did not close"
        fi
        after=$(program_now)
        printf '%s\t%s\t%s\t%s\n' "$key" "$action" "$before" "$after" >>"$events"
        handled=$(( handled + 1 ))
    done
    unset seen
    sleep 0.05
done
zombies=$(lasting_zombies "$pid")
[[ -z $zombies ]] || fail "zombie children of the program at the end: $zombies"
stopped=$(program_now)
kill -TERM "$pid"
pass "handled $handled ring windows: minute ${rings[minute]}, hour ${rings[hour]}, day ${rings[day]}, once ${rings[once]}"
expect_clean_exit 60 "$pid" "on SIGTERM"
pass "SIGTERM at $(show_time "$stopped") ended the program with 0"

"$SESSION_PYTHON" "$here/day_check.py" --events "$events" --fired "$work" \
    --loaded-after "$(epoch "$start")" --loaded-by "$loaded_by" --stopped "$stopped" \
    --late "$(( late_real * speed ))" --speed "$speed" || fail "the rings do not follow the schedule"
[[ -n ${measured_early:-} && -n ${measured_late:-} ]] ||
    fail "the program was not measured with one ring window open: ${low[early.count]:-0} samples early, ${low[late.count]:-0} late"
pass "after the first hour: $(footprint early)"
pass "at the end of the day: $(footprint late)"
(( low[late.rss] <= low[early.rss] + rss_margin_kb )) ||
    fail "resident memory grew from ${low[early.rss]} kB to ${low[late.rss]} kB over the day (margin $rss_margin_kb kB)"
# Well over a hundred windows were closed in between: what a closed one leaves behind piles up
# far beyond what a sound still playing in the open window may hold at one moment.
(( low[late.windows] <= low[early.windows] + 1 )) || fail "the program keeps X windows of closed ring windows"
(( low[late.threads] <= low[early.threads] + 8 )) || fail "the program's threads piled up"
(( low[late.fds] <= low[early.fds] + 12 )) || fail "the program's open files piled up"
pass "no growth beyond $rss_margin_kb kB, no windows, threads or files piled up, no zombies"
finish
