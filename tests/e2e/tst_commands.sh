#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The commands for scripts against the real program, on a settings file chosen with
# --settings: one table of command lines, each with its exit status, its output and the file
# afterwards, carried out first on the file itself (no program running, no display at all),
# then through a program running for the file in another folder, which saves every change at
# once; and one table of bad input, refused with its exit status and reason, the file
# untouched byte for byte, in both ways. Before them, a settings file that is no regular file
# (a named pipe, /dev/null, a folder, a socket) is refused at once by the program and by a
# command. Last, on a desktop (Xvfb and openbox, no tray), snooze and dismiss answer the ring
# windows of two countdowns. Under TZ=Europe/Berlin, whose clocks skip 2031-03-30 02:30.
#   tst_commands.sh <path to the dorvell program>
set -u
program=$(realpath "$1")
support=$(cd "$(dirname "$0")/../support" && pwd)
source "$(dirname "$0")/../../tools/session/driver.sh"

tmp=$(mktemp -d /tmp/dorvell-commands.XXXXXX) || fail "temporary folder"
running_pid=
cleanup() {
    [[ -n $running_pid ]] && kill "$running_pid" 2>/dev/null && wait "$running_pid"
    rm -rf "$tmp"
}
trap cleanup EXIT
work=$tmp/work
mkdir -p "$work" "$tmp/elsewhere" "$tmp/runtime" "$tmp/sounds"
chmod 700 "$tmp/runtime"
ini=$work/alarms.ini
export TZ=Europe/Berlin LANGUAGE=en LC_ALL=C.UTF-8 XDG_RUNTIME_DIR=$tmp/runtime
export XDG_STATE_HOME=$tmp/state
fresh_file() {
    {
        ini_general dentist
        ini_alarm dentist type=1 enabled=true name=Dentist time=2030-05-06T10:00:00
    } >"$ini"
}
stored() { "${SESSION_PYTHON:-python3}" "$support/ini_value.py" "$ini" "$1" "$2"; }
json() { "${SESSION_PYTHON:-python3}" -c "import json, sys; d = json.load(sys.stdin); print($1)" <<<"$out"; }

# cmd <args...>: a command in the work folder, with no display and no session bus; its output
# in $out and $err, its status in $rc.
cmd() {
    (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS \
        QT_QPA_PLATFORM=offscreen timeout 60 "$program" --settings alarms.ini "$@" \
        >"$tmp/out" 2>"$tmp/err")
    rc=$?
    out=$(cat "$tmp/out")
    err=$(cat "$tmp/err")
}
# row <status> <output glob> <error glob> <args...>: one line of the table.
row() {
    local status=$1 output=$2 error=$3; shift 3
    cmd "$@"
    (( rc == status )) && [[ $out == $output && $err == $error ]] ||
        fail_later "$mode: dorvell $* ended with $rc (not $status): '$out' '$err'"
}
# is <what> <actual> <expected>
is() { [[ $2 == "$3" ]] || fail_later "$mode: $1 is '$2', not '$3'"; }

id_pattern='[0-9][0-9]_[0-9][0-9]_[0-9][0-9]_[0-9][0-9]_[0-9][0-9]_[0-9][0-9]_[0-9][0-9][0-9]_[0-9]*'

commands_table() {
    fresh_file
    row 0 "ID*NAME"$'\n'"dentist  *yes  once  2030-05-06 10:00:00+02:00  Dentist" "" list
    row 0 "*" "" list --json
    is "list --json" "$(json '[(a["id"], a["kind"], a["time"], a["next_run"], a["weekdays"], a["enabled"], a["ringing"]) for a in d]')" \
        "[('dentist', 'once', '2030-05-06T10:00:00+02:00', '2030-05-06T10:00:00+02:00', [], True, False)]"

    row 0 "$id_pattern" "" add --name Tea --in 25m --message "Steep it"
    tea=$out
    is "the countdown's ids" "$(stored General alarm_ids)" "dentist, $tea"
    is "the countdown's type" "$(stored "alarm_$tea" type)" 1
    is "the countdown's message" "$(stored "alarm_$tea" message)" "Steep it"
    row 0 "*" "" show "$tea" --json
    is "the countdown's time" "$(json 'd["time"] == d["next_run"] and d["kind"] == "once"')" True
    due=$(date -d "$(json 'd["next_run"]')" +%s)
    between $(( due - $(date +%s) )) 1400 1501 || fail_later "$mode: the countdown is due in $(( due - $(date +%s) )) s"

    touch "$tmp/sounds/bell.ogg"
    row 0 "$id_pattern" "" add --kind weekly --time 07:30 --weekdays mon,fri --name Gym \
        --disabled --sound ../sounds/bell.ogg --command "touch gym" --repeat-sound 5 --late-limit 30
    gym=$out
    is "the weekly alarm's type" "$(stored "alarm_$gym" type)" 5
    is "the weekly alarm's days" "$(stored "alarm_$gym" week_mask)" "true, false, false, false, true, false, false"
    is "the weekly alarm's state" "$(stored "alarm_$gym" enabled)" false
    is "the weekly alarm's sound" "$(stored "alarm_$gym" file_name)" "$tmp/sounds/bell.ogg"
    is "the weekly alarm's repeat and late limit" "$(stored "alarm_$gym" repeat_sound_minutes) $(stored "alarm_$gym" late_limit_minutes)" "5 30"
    # As the editor writes them: not at all while they are 0.
    is "the countdown's repeat and late limit" "$(stored "alarm_$tea" repeat_sound_minutes) $(stored "alarm_$tea" late_limit_minutes)" "<none> <none>"
    row 0 "id: $gym"$'\n'"name: Gym"$'\n'"kind: weekly"$'\n'"time: *T07:30:00"$'\n'"weekdays: mon,fri"$'\n'"enabled: no"$'\n'"next run: *"$'\n'"message: "$'\n'"sound: $tmp/sounds/bell.ogg"$'\n'"command: touch gym"$'\n'"repeat sound minutes: 5"$'\n'"late limit minutes: 30" \
        "" show "$gym"

    # The next to ring: the countdown, not the weekly alarm that is off.
    row 0 "*" "" next --json
    is "next" "$(json 'd["id"]')" "$tea"
    row 0 "ID*"$'\n'"$tea  *yes  once  *  Tea" "" next

    row 0 "" "" disable dentist
    is "disable" "$(stored alarm_dentist enabled)" false
    row 0 "" "" enable "$gym"
    is "enable" "$(stored "alarm_$gym" enabled)" true
    row 0 "" "" remove "$tea"
    is "remove" "$(stored General alarm_ids)" "dentist, $gym"
    row 3 "" "dorvell: no alarm has the id \"$tea\"" show "$tea"
    row 1 "" "dorvell: the alarm \"dentist\" is not ringing" snooze dentist 5
    row 1 "" "dorvell: the alarm \"dentist\" is not ringing" dismiss dentist
    row 0 "" "" remove dentist
    row 0 "" "" remove "$gym"
    row 0 "No alarm will ring." "" next
    row 0 "null" "" next --json
    row 0 "[]" "" list --json
    [[ ! -e $work/dorvell.ini && ! -e $tmp/elsewhere/dorvell.ini ]] || fail_later "$mode: dorvell.ini was made"
    pass "$mode: add, list, show, next, enable, disable, remove, snooze and dismiss"
}

long_name=$(head -c 100000 /dev/zero | tr '\0' x)
bad_input_table() {
    fresh_file
    local before
    before=$(md5sum <"$ini")
    # status, reason, command line
    while IFS='|' read -r status reason line; do
        [[ -z $status ]] && continue
        eval "set -- $line"
        reason=${reason//@tmp@/$tmp}
        row "$status" "" "dorvell: $reason*" "$@"
        [[ $(md5sum <"$ini") == "$before" ]] || fail_later "$mode: dorvell $line changed the file"
    done <<'TABLE'
2|unknown kind "fortnightly"|add --kind fortnightly --time 07:30
2|unknown kind "4"|add --kind 4 --time 07:30
2|"2030-02-30T07:00" is not a time|add --kind once --time 2030-02-30T07:00
2|"25:00" is not a time|add --time 25:00
2|2031-03-30T02:30 does not exist on this computer's clock|add --kind once --time 2031-03-30T02:30
2|2001-01-01T07:00 has passed|add --kind once --time 2001-01-01T07:00
2|weekdays are for a weekly alarm only|add --kind daily --time 07:30 --weekdays mon
2|"someday" is not a weekday|add --kind weekly --time 07:30 --weekdays mon,someday
2|a weekly alarm needs --weekdays|add --kind weekly --time 07:30
2|"-5m" is not a duration|add --in=-5m
2|"0s" is not a duration|add --in 0s
2|--in is for a countdown only|add --kind daily --in 5m
2|name is longer than 10000 characters|add --in 5m --name "$long_name"
2|the sound "@tmp@/sounds" is a folder|add --in 5m --sound ../sounds
2|the sound "@tmp@/sounds/none.ogg" is not a file|add --in 5m --sound ../sounds/none.ogg
2|repeat_sound_minutes must be one of 0, 1, 5, 10, 15, 30, 60 minutes|add --in 5m --repeat-sound 7
2|late_limit_minutes must be one of 0, 5, 30, 60, 1440 minutes|add --in 5m --late-limit 1h
2|unknown command "frobnicate"|frobnicate
2|show takes the id of an alarm|show
2|list takes no arguments|list dentist
2|snooze needs a number of minutes from 1 to 1440|snooze dentist 0
2|snooze needs a number of minutes from 1 to 1440|snooze dentist five
2|Unknown option 'colour'|add --in 5m --colour red
2|list takes no alarm fields|list --name x
3|no alarm has the id "nobody"|remove nobody
3|no alarm has the id "nobody"|enable nobody
TABLE
    pass "$mode: bad input is refused with its reason and leaves the file untouched"
}

# The settings file named is no regular file: the program and a command end at once with 1
# and say why, where a named pipe held them in their first read before.
not_a_file_table() {
    mkfifo "$tmp/pipe.ini" && mkdir "$tmp/folder.ini" &&
        "${SESSION_PYTHON:-python3}" -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$tmp/socket.ini" ||
        fail "the files that are no regular files"
    local path kind
    while read -r path kind; do
        for command in "" list; do
            (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS \
                QT_QPA_PLATFORM=offscreen timeout 20 "$program" --settings "$path" $command \
                >"$tmp/out" 2>"$tmp/err")
            rc=$?
            err=$(cat "$tmp/err")
            (( rc == 1 )) && [[ $err == "dorvell: the settings file \"$path\" is $kind, not a regular file" ]] ||
                fail_later "dorvell --settings $path $command ended with $rc: '$err'"
        done
    done <<TABLE
$tmp/pipe.ini a named pipe
/dev/null a device
$tmp/folder.ini a folder
$tmp/socket.ini a socket
TABLE
    [[ ! -e $tmp/pipe.ini.running ]] || fail_later "a lock file was made beside the named pipe"
    pass "a settings file that is no regular file is refused at once, by the program and a command"
}

not_a_file_table
mode="not running"
commands_table
bad_input_table
[[ ! -e $ini.running ]] || fail_later "a command left its lock file behind"

# The program itself, started in another folder on the same file.
fresh_file
(cd "$tmp/elsewhere" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS \
    QT_QPA_PLATFORM=offscreen "$program" --settings "$work/alarms.ini" >"$tmp/program.log" 2>&1) &
running_pid=$!
listening() { grep -q '^/' "$ini.running" 2>/dev/null; }
wait_for 30 listening || fail "the program does not listen: $(cat "$tmp/program.log")"
pass "the program runs for the file --settings names"

mode="running"
commands_table
bad_input_table
# ask <request>: the running program's answer to a request written straight on its socket.
ask() {
    "${SESSION_PYTHON:-python3}" - "$(head -n1 "$ini.running")" "$1" <<'PY'
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.settimeout(20)
s.connect(sys.argv[1])
s.sendall(b'command ' + sys.argv[2].encode() + b'\n')
print(s.makefile().readline().strip())
PY
}
# A request of the wrong shape on the socket is refused the same way.
answer=$(ask '{"command": "add", "fields": {"name": 5, "in": "5m"}}')
is "the answer to a name that is a number" "$answer" '{"exit":2,"stderr":"name must be text","stdout":""}'
kill -0 "$running_pid" 2>/dev/null || fail "the program ended: $(cat "$tmp/program.log")"
grep -q 'already running' "$tmp/program.log" && fail_later "a command started a program"
pass "a request of the wrong shape is refused; the program keeps running"

# The file replaced by a named pipe while the program runs: not read again (that read waited
# for a writer), said on standard error; the program goes on answering.
mv "$ini" "$tmp/kept.ini" && mkfifo "$ini" || fail "the named pipe"
wait_for 10 has_line "$tmp/program.log" "\"$ini\" is a named pipe, not a regular file: it is not read again" ||
    fail_later "the program did not say why it leaves the named pipe alone: $(cat "$tmp/program.log")"
answer=$(ask '{"command": "list", "json": true}')
[[ $answer == '{"exit":0,'*'Dentist'* ]] || fail_later "with a named pipe for its file the program answered '$answer'"
rm "$ini" && mv "$tmp/kept.ini" "$ini"
pass "a settings file that becomes a named pipe is left alone; the program goes on"
kill "$running_pid" && wait "$running_pid"
running_pid=

# Snooze and dismiss answer the ring windows of two countdowns that ring, on a desktop.
SESSION_TRAY=none
source "$(dirname "$0")/../../tools/session/session.sh"
session_start || fail "desktop session"
trap 'session_stop; cleanup' EXIT
fresh_file
session_spawn_program dorvell "$program" --settings "$ini"
wait_for 30 listening || fail "the program does not listen on the desktop"
mode="ringing"
row 0 "$id_pattern" "" add --name Tea --in 2s
tea=$out
row 0 "$id_pattern" "" add --name Bread --in 2s
bread=$out
tea_window=$(wait_window 30 Tea) || fail "Tea did not ring"
bread_window=$(wait_window 30 Bread) || fail "Bread did not ring"
row 0 "*" "" show "$tea" --json
is "Tea while it rings" "$(json 'd["ringing"]')" True
row 0 "" "" snooze "$tea" 3
wait_for 10 window_gone "$tea_window" || fail_later "the snoozed ring window stayed open"
row 0 "*" "" show "$tea" --json
is "Tea snoozed" "$(json 'd["ringing"]')" False
due=$(date -d "$(json 'd["next_run"]')" +%s)
between $(( due - $(date +%s) )) 170 181 || fail_later "the snooze rings in $(( due - $(date +%s) )) s, not 3 min"
window_viewable "$bread_window" || fail_later "Bread's ring window closed with Tea's"
row 0 "" "" dismiss "$bread"
wait_for 10 window_gone "$bread_window" || fail_later "the dismissed ring window stayed open"
row 0 "*" "" show "$bread" --json
is "Bread dismissed" "$(json '(d["ringing"], d["next_run"])')" "(False, None)"
row 1 "" "dorvell: the alarm \"$bread\" is not ringing" dismiss "$bread"
row 1 "" "dorvell: the alarm \"$tea\" is not ringing" snooze "$tea" 5
pass "snooze and dismiss close the ring window; the snooze rings again minutes later"
finish
