# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Part of tools/session/driver.sh, which sources it: alarms written into an INI file, and the
# stamp files their commands append to. Tests source driver.sh (or session.sh), never this file;
# what they may call is listed there.

# ini_text <text>: <text> as a value the way QSettings writes it into dorvell.ini, which it reads
# and writes without a codec: every character outside printable ASCII as \x and the hex
# number of its UTF-16 code unit (a hex digit right after one escaped too, or the reader would
# take it into the number), " and \ escaped, and the whole in quotes when it holds ; , or = or
# starts or ends with a space. Raw UTF-8 would be read back as Latin-1 ("fÃ¤llig").
ini_text() {
    python3 -c '
import sys
text = sys.argv[1]
named = {0: "0", 7: "a", 8: "b", 9: "t", 10: "n", 11: "v", 12: "f", 13: "r"}
units = text.encode("utf-16-le")
out, escape_digit = [], False
for i in range(0, len(units), 2):
    unit = units[i] | units[i + 1] << 8
    char = chr(unit) if not 0xD800 <= unit <= 0xDFFF else ""
    if escape_digit and char and char in "0123456789abcdefABCDEF":
        out.append("\\x%x" % unit)
        continue
    escape_digit = False
    if unit in named:
        out.append("\\" + named[unit])
        escape_digit = unit == 0
    elif char in ("\"", "\\"):
        out.append("\\" + char)
    elif unit <= 0x1F or unit >= 0x7F:
        out.append("\\x%x" % unit)
        escape_digit = True
    else:
        out.append(char)
value = "".join(out)
if any(c in text for c in ";,=") or value.startswith(" ") or value.endswith(" "):
    value = "\"" + value + "\""
print(value)
' "$1"
}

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
