#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The alarms over D-Bus against the real program on a session bus of the test's own: every call with busctl and gdbus, the file afterwards, the signals as
# `gdbus monitor` sees them for changes made by a call, by a command line, by another program
# writing the file and by a ring; a table of bad calls, each a named error with the file
# untouched byte for byte; the names each program owns; and the live interface, which must be
# the one installed. Under TZ=Europe/Berlin, whose clocks skip 2031-03-30 02:30.
#   tst_dbus.sh <path to the dorvell program> <source folder>
set -u
# A session bus of its own that starts no services: a ring asks for a notification server, and
# one started by the bus would outlive the test.
if [[ -z ${DORVELL_TEST_BUS:-} ]]; then
    config=$(mktemp /tmp/dorvell-dbus-bus.XXXXXX) || exit 1
    cat >"$config" <<'XML'
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
XML
    DORVELL_TEST_BUS=1 dbus-run-session --config-file="$config" -- "$0" "$@"
    status=$?
    rm -f "$config"
    exit "$status"
fi
program=$(realpath "$1")
source_dir=$(realpath "$2")
support=$(cd "$(dirname "$0")/../support" && pwd)
source "$(dirname "$0")/../../tools/session/driver.sh"
python=${SESSION_PYTHON:-$(command -v /usr/bin/python3 || command -v python3)}

tmp=$(mktemp -d /tmp/dorvell-dbus.XXXXXX) || fail "temporary folder"
pids=()
gone() { [[ ! -e /proc/$1 || $(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) == Z ]]; }
# A program that rang waits long at its end for a notification server this bus does not
# have: ended for good after a while, as the test is over.
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || continue
        wait_for 5 gone "$pid" || kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$tmp"
}
trap cleanup EXIT
work=$tmp/work
mkdir -p "$work" "$tmp/home" "$tmp/runtime"
chmod 700 "$tmp/runtime"
ini=$work/alarms.ini
export TZ=Europe/Berlin LANGUAGE=en LC_ALL=C.UTF-8 XDG_RUNTIME_DIR=$tmp/runtime
export XDG_STATE_HOME=$tmp/state
{
    ini_general dentist
    ini_alarm dentist type=1 enabled=true name=Dentist "message=Bring the card" \
        time=2030-05-06T10:00:00
} >"$ini"
stored() { "$python" "$support/ini_value.py" "$ini" "$1" "$2"; }
is() { [[ $2 == "$3" ]] || fail_later "$1 is '$2', not '$3'"; }
failed_before=0
# passed <text>: a pass for the part of the test since the last one, when it failed nowhere.
passed() { (( $(failures) > failed_before )) || pass "$1"; failed_before=$(failures); }

# start <folder> <arguments...>: the program in that folder, with no display.
start() {
    local folder=$1; shift
    (cd "$folder" && exec env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
        "$program" "$@" >>"$tmp/program.log" 2>&1) &
    pids+=($!)
}
# The name every program owns, from its settings file (see the interface's XML).
name=io.github.dorvell.Dorvell.File_$(printf '%s' "$(realpath "$ini")" | sha256sum | cut -c1-32)
path=/io/github/dorvell/Alarms
iface=io.github.dorvell.Alarms1
owned() { busctl --user status "$1" >/dev/null 2>&1; }

start "$work" --settings alarms.ini
wait_for 30 owned "$name" || fail "the program does not own $name: $(cat "$tmp/program.log")"
pass "the program for alarms.ini owns $name"

# Every signal of the program, from here on.
gdbus monitor --session --dest "$name" --object-path "$path" >"$tmp/signals" 2>&1 &
pids+=($!)
wait_for 10 has_line "$tmp/signals" "Monitoring signals" || fail "gdbus monitor did not start"
mark=0
mark() { mark=$(wc -l <"$tmp/signals"); }
signalled() { tail -n "+$((mark + 1))" "$tmp/signals" | grep -qF "$iface.$1 $2"; }
# expect_signal <name> <arguments as gdbus prints them> <what made it>
expect_signal() {
    wait_for 10 signalled "$1" "$2" || fail_later "no $1 $2 after $3: $(tail -n "+$((mark + 1))" "$tmp/signals")"
}

# busctl <method> <signature> <arguments...>: its answer as JSON in $out, status in $rc.
call() {
    out=$(busctl --user --json=short call "$name" "$path" "$iface" "$@" 2>"$tmp/err")
    rc=$?
    err=$(cat "$tmp/err")
    (( rc == 0 )) || fail_later "$1 failed: $err"
}
json() { "$python" -c "import json, sys; d = json.load(sys.stdin)['data']; print($1)" <<<"$out"; }

# ---------------------------------------------------------------- the same shape as the JSON

call List ""
cli_json=$(cd "$work" && "$program" --settings alarms.ini list --json)
same=$("$python" - "$out" "$cli_json" <<'PY'
import json, sys
bus = [{k: v["data"] for k, v in a.items()} for a in json.loads(sys.argv[1])["data"][0]]
cli = json.loads(sys.argv[2])
for alarm in cli:
    if alarm["next_run"] is None:
        alarm["next_run"] = ""
print(bus == cli and len(cli) == 1)
PY
)
is "List against list --json" "$same" True
passed "List answers the fields of list --json"

# ---------------------------------------------------------------- the calls and their signals

mark
call Add 'a{sv}' 3 name s Tea in s 25m message s "Steep it"
tea=$(json 'd[0]')
[[ $tea =~ ^[0-9]{2}(_[0-9]{2}){5}_[0-9]{3}_[0-9]+$ ]] || fail_later "Add answered '$tea'"
is "the tea's ids" "$(stored General alarm_ids)" "dentist, $tea"
is "the tea's message" "$(stored "alarm_$tea" message)" "Steep it"
expect_signal AlarmAdded "('$tea',)" "Add"
expect_signal NextAlarmChanged "('$tea', '" "Add"
call Get s "$tea"
is "the tea's kind, enabled, ringing" "$(json '(d[0]["kind"]["data"], d[0]["enabled"]["data"], d[0]["ringing"]["data"])')" \
    "('once', True, False)"
due=$(date -d "$(json 'd[0]["next_run"]["data"]')" +%s)
between $(( due - $(date +%s) )) 1400 1501 || fail_later "the tea is due in $(( due - $(date +%s) )) s"

mark
call Update 'sa{sv}' dentist 4 kind s weekly time s 07:30 weekdays as 2 mon fri name s Gym
is "the updated type" "$(stored alarm_dentist type)" 5
is "the updated days" "$(stored alarm_dentist week_mask)" "true, false, false, false, true, false, false"
is "the updated name" "$(stored alarm_dentist name)" Gym
is "the kept message" "$(stored alarm_dentist message)" "Bring the card"
expect_signal AlarmChanged "('dentist',)" "Update"
call Update 'sa{sv}' dentist 1 message s "Bring shoes"
is "the message alone" "$(stored alarm_dentist message)/$(stored alarm_dentist type)" "Bring shoes/5"

mark
call SetEnabled sb dentist false
is "SetEnabled false" "$(stored alarm_dentist enabled)" false
expect_signal AlarmChanged "('dentist',)" "SetEnabled"

# From the command line: the same signals.
mark
(cd "$work" && "$program" --settings alarms.ini disable "$tea") || fail_later "dorvell disable failed"
expect_signal AlarmChanged "('$tea',)" "dorvell disable"
expect_signal NextAlarmChanged "('', '')" "dorvell disable (none left to ring)"

# From another program writing the file.
mark
"$python" "$support/ini_edit.py" "$ini" +synced alarm_synced/type=4 alarm_synced/name=Synced \
    alarm_synced/time=2027-01-04T06:00:00
expect_signal AlarmAdded "('synced',)" "another program added it to the file"
mark
call Remove s synced
is "Remove" "$(stored General alarm_ids)" "dentist, $tea"
expect_signal AlarmRemoved "('synced',)" "Remove"
passed "Add, Get, Update, SetEnabled, Remove, saved at once, with their signals from every source"

# ---------------------------------------------------------------- a ring

mark
call Add 'a{sv}' 2 name s Now in s 1s
now_id=$(json 'd[0]')
expect_signal Ringing "('$now_id',)" "a countdown of 1s"
call Get s "$now_id"
is "a ringing alarm's ringing" "$(json 'd[0]["ringing"]["data"]')" True
mark
call Snooze su "$now_id" 120
expect_signal AlarmChanged "('$now_id',)" "Snooze"
call Get s "$now_id"
is "a snoozed alarm's ringing" "$(json 'd[0]["ringing"]["data"]')" False
due=$(date -d "$(json 'd[0]["next_run"]["data"]')" +%s)
between $(( due - $(date +%s) )) 100 121 || fail_later "the snooze ends in $(( due - $(date +%s) )) s"
call Add 'a{sv}' 1 in s 1s
second=$(json 'd[0]')
mark
expect_signal Ringing "('$second',)" "a second countdown"
call Dismiss s "$second"
expect_signal AlarmChanged "('$second',)" "Dismiss"
call Get s "$second"
is "a dismissed once alarm" "$(json '(d[0]["ringing"]["data"], d[0]["next_run"]["data"])')" "(False, '')"
passed "Ringing, Snooze and Dismiss"

# ---------------------------------------------------------------- bad calls

before=$(md5sum <"$ini")
# error, reason, method, arguments in gdbus's notation
while IFS='|' read -r error reason method arguments; do
    [[ -z $error ]] && continue
    eval "set -- $arguments"
    gdbus call --session --dest "$name" --object-path "$path" --method "$iface.$method" "$@" \
        >"$tmp/out" 2>"$tmp/err" &&
        fail_later "$method $arguments succeeded: $(cat "$tmp/out")"
    grep -qF "GDBus.Error:$iface.Error.$error: $reason" "$tmp/err" ||
        fail_later "$method $arguments: want $error '$reason', have $(cat "$tmp/err")"
    [[ $(md5sum <"$ini") == "$before" ]] || fail_later "$method $arguments changed the file"
done <<'TABLE'
InvalidArgument|name must be text|Add|"{'name': <5>, 'in': <'5m'>}"
InvalidArgument|name must be text|Add|"{'name': <{'nested': <1>}>, 'in': <'5m'>}"
InvalidArgument|enabled must be true or false|Add|"{'enabled': <'yes'>, 'in': <'5m'>}"
InvalidArgument|weekdays must be text|Add|"{'kind': <'weekly'>, 'time': <'07:30'>, 'weekdays': <[1, 2]>}"
InvalidArgument|unknown field "colour"|Add|"{'colour': <'red'>, 'in': <'5m'>}"
InvalidArgument|unknown kind "fortnightly"|Add|"{'kind': <'fortnightly'>, 'time': <'07:30'>}"
InvalidArgument|2031-03-30T02:30 does not exist on this computer's clock|Add|"{'kind': <'once'>, 'time': <'2031-03-30T02:30'>}"
InvalidArgument|"-5m" is not a duration|Add|"{'in': <'-5m'>}"
InvalidArgument|the sound "/tmp" is a folder|Add|"{'in': <'5m'>, 'sound': <'/tmp'>}"
InvalidArgument|a daily alarm needs --time|Add|"@a{sv} {}"
InvalidArgument|unknown field "id"|Update|dentist "{'id': <'other'>}"
InvalidArgument|weekdays are for a weekly alarm only|Update|dentist "{'kind': <'daily'>, 'weekdays': <['mon']>}"
InvalidArgument|name is longer than 10000 characters|Update|dentist "{'name': <'$(head -c 10001 /dev/zero | tr '\0' x)'>}"
InvalidArgument|snooze needs a number of seconds from 1 to 86400|Snooze|dentist 0
InvalidArgument|snooze needs a number of seconds from 1 to 86400|Snooze|dentist 86401
InvalidArgument|show needs the id of an alarm|Get|"''"
NotFound|no alarm has the id "nobody"|Get|nobody
NotFound|no alarm has the id "nobody"|Update|nobody "{'name': <'x'>}"
NotFound|no alarm has the id "nobody"|Remove|nobody
NotFound|no alarm has the id "nobody"|SetEnabled|nobody true
NotFound|no alarm has the id "nobody"|Snooze|nobody 60
NotFound|no alarm has the id "nobody"|Dismiss|nobody
Failed|the alarm "dentist" is not ringing|Snooze|dentist 60
Failed|the alarm "dentist" is not ringing|Dismiss|dentist
TABLE
# A call of the wrong signature altogether never reaches the alarms.
dbus-send --session --print-reply --dest="$name" "$path" "$iface.Add" string:tea >"$tmp/out" 2>&1 &&
    fail_later "Add(s) succeeded"
grep -qF "org.freedesktop.DBus.Error.UnknownMethod" "$tmp/out" || fail_later "Add(s): $(cat "$tmp/out")"
[[ $(md5sum <"$ini") == "$before" ]] || fail_later "Add(s) changed the file"
passed "bad calls are named errors with their reason and leave the file untouched"

# ---------------------------------------------------------------- names and the interface

settings_file=$(busctl --user get-property "$name" "$path" "$iface" SettingsFile)
is "SettingsFile" "$settings_file" "s \"$(realpath "$ini")\""
# The program for the default file also owns the app id; both run side by side.
start "$tmp/home"
wait_for 30 owned io.github.dorvell.Dorvell || fail "no program owns io.github.dorvell.Dorvell"
is "the default program's SettingsFile" \
    "$(busctl --user get-property io.github.dorvell.Dorvell "$path" "$iface" SettingsFile)" \
    "s \"$(realpath "$tmp/home")/dorvell.ini\""
owned "$name" || fail_later "the first program lost its name"
passed "each program is reached by the name of its file, the default one also as io.github.dorvell.Dorvell"

xml=$source_dir/src/dorvell/scripting/io.github.dorvell.Alarms1.xml
busctl --user introspect --xml-interface "$name" "$path" >"$tmp/live.xml" ||
    fail_later "Introspect failed"
"$python" "$support/dbus_interface.py" same "$tmp/live.xml" "$xml" >&2 ||
    fail_later "the running program's interface is not the installed io.github.dorvell.Alarms1.xml"
passed "the running program offers exactly the installed interface"

kill -0 "${pids[0]}" 2>/dev/null || fail "the program ended: $(cat "$tmp/program.log")"
finish
