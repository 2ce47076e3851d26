# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Part of tests/support/driver.sh, which sources it: alarms written into an INI file, and the
# stamp files their commands append to. Tests source driver.sh (or session.sh), never this file;
# what they may call is listed there.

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

# ini_wake_and_dentist <sound file> <stamp file> [key=value...]: the settings of the scripts that
# follow one alarm through its ring: [General] and two alarms, "wake" ("Wake up", every day at
# 07:00 from 2027-01-04, message "Time to get up", that sound, its command stamping that file)
# and "later" ("Dentist", once on 2030-05-06 at 10:00, with the keys given).
ini_wake_and_dentist() {
    local sound=$1 stamps=$2
    shift 2
    ini_general wake later
    ini_alarm wake type=4 enabled=true "name=Wake up" "message=Time to get up" \
        time=2027-01-04T07:00:00 "file_name=$sound" "command_line=$(stamp_command "$stamps")"
    ini_alarm later type=1 "$@" name=Dentist time=2030-05-06T10:00:00
}

stamp_command() { printf "date '+%%s.%%N' >> '%s'" "$1"; }
stamp_count() { [[ -f $1 ]] && wc -l <"$1" || echo 0; }
stamped() { (( $(stamp_count "$1") >= $2 )); }
nth_stamp() { sed -n "${2}p" "$1"; }

stamp_between() {
    wait_for 10 stamped "$1" "$2" || fail "the alarm's command did not run (stamp $2 of $1)"
    local stamp
    stamp=$(nth_stamp "$1" "$2")
    between "$stamp" "$3" "$4" ||
        fail "stamp $2 at $(show_time "$stamp") is not in [$(show_time "$3"), $(show_time "$4"))"
}
