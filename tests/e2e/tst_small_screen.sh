#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# On a screen of 1024 x 768, windows stored on a far bigger
# monitor open within the screen's free area, title bar and all, as the window manager frames
# them; and a settings file that had to be cleaned but could not be rewritten is saved by a
# termination signal once it can be written.
#   tst_small_screen.sh <path to the dorvell program>
set -u
program=$(realpath "$1")
SESSION_SCREEN=1024x768x24
source "$(dirname "$0")/../../tools/session/session.sh"

session_start || fail "desktop session"
work=$SESSION_DIR/work

# The free area the window manager leaves, "x y width height".
workarea() { xprop -root -notype _NET_WORKAREA | sed 's/.*= //; s/,//g' | awk '{ print $1, $2, $3, $4 }'; }
read -r area_x area_y area_w area_h < <(workarea)
(( area_w == 1024 && area_y + area_h <= 768 )) ||
    fail "unexpected free area: $area_x $area_y $area_w $area_h"

# frame <id>: "x y width height" of the window with the frame the window manager put round it
# (_NET_FRAME_EXTENTS: left, right, top, bottom), in screen coordinates.
frame() {
    local extents
    extents=$(xprop -id "$1" -notype _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
    [[ -n $extents ]] || return 1
    xwininfo -id "$1" 2>/dev/null | awk -v e="$extents" '
        BEGIN { split(e, f, " ") }
        /Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
        END { print x - f[1], y - f[3], w + f[1] + f[2], h + f[3] + f[4] }'
}
# within_area <id>: the framed window lies wholly in the free area.
within_area() {
    local x y w h
    read -r area_x area_y area_w area_h < <(workarea)
    read -r x y w h < <(frame "$1") || return 1
    [[ -n $h ]] && (( x >= area_x && y >= area_y && x + w <= area_x + area_w &&
                        y + h <= area_y + area_h && w > area_w * 8 / 10 && h > area_h * 7 / 10 ))
}

# list_ini <x> <y>: an alarm, and the list's and the editor's places from a 1920 x 1200 monitor.
list_ini() {
    ini_general later
    ini_alarm later type=1 enabled=true name=Dentist time=2030-05-06T10:00:00
    printf '\n[main_widget]\nsize=@Size(1800 1000)\nposition=@Point(%s %s)\n' "$1" "$2"
    printf '\n[alarm_params_dialog]\nsize=@Size(1800 1000)\nposition=@Point(%s %s)\n' "$1" "$2"
}

for place in "2100 60" "0 0"; do
    # shellcheck disable=SC2086
    list_ini $place >"$work/dorvell.ini"
    session_spawn show bash -c 'cd "$1" && exec "$2" --show' - "$work" "$program"
    app=$SPAWNED_PID
    list=$(wait_window 30 "$LIST_TITLE") || fail "the list did not open (stored at $place)"
    if ! wait_for 20 within_area "$list"; then
        fail "the list stored at $place with 1800x1000 is framed at $(frame "$list"), outside $area_x $area_y $area_w $area_h"
    fi
    pass "the list stored at $place opens within the free area: $(frame "$list")"

    xdotool windowactivate --sync "$list" key --clearmodifiers alt+a || fail "Add key"
    editor=$(wait_window 20 "Alarm...") || fail "the editor did not open"
    if ! wait_for 20 within_area "$editor"; then
        fail "the editor stored at $place is framed at $(frame "$editor")"
    fi
    pass "the editor stored at $place opens within the free area: $(frame "$editor")"
    xdotool windowactivate --sync "$editor" key --clearmodifiers Escape
    wait_for 10 no_window "Alarm..." || fail "the editor did not close"
    xdotool windowactivate --sync "$list" key --clearmodifiers alt+c
    wait_for 10 no_window "$LIST_TITLE" || fail "the list did not close"
    kill -TERM "$app"
    expect_clean_exit 30 "$app" "after the window checks"
done

# A read-only file with a value Qt's reader does not survive (a date-time in the zone
# "Europe/Xerlin"), seen through a read-only mount in a mount namespace of the program's own.
saved=$work/saved
mkdir -p "$saved"
{
    ini_general later
    ini_alarm later type=1 enabled=true name=Dentist time=2030-05-06T10:00:00
    cat <<'INI'

[other]
when=@DateTime(\0\0\0\x10\0\0\0\0\0\0%\x95V\x1N:\x80\x3\0\0\0\x1a\0\x45\0u\0r\0o\0p\0\x65\0/\0X\0\x65\0r\0l\0i\0n)
INI
} >"$saved/dorvell.ini"
cp "$saved/dorvell.ini" "$SESSION_DIR/original.ini"
session_spawn readonly unshare --mount --propagation private sh -c \
    'cd "$1" && mount --bind dorvell.ini dorvell.ini && mount -o remount,bind,ro dorvell.ini &&
     exec "$2" --show' - "$saved" "$program"
app=$SPAWNED_PID
list=$(wait_window 30 "$LIST_TITLE") || fail "the list did not open on the read-only file"
grep -q 'could not be rewritten' "$SESSION_DIR/log/readonly.log" ||
    fail "no word of the file that could not be rewritten: $(cat "$SESSION_DIR/log/readonly.log")"
# Switch the alarm off and close the list: the save fails and says so.
xdotool windowactivate --sync "$list" key --clearmodifiers space alt+c || fail "list keys"
box=$(wait_window 20 "Alarms not saved") || fail "the failed save was not reported"
xdotool windowactivate --sync "$box" key --clearmodifiers Return
wait_for 10 no_window "Alarms not saved" || fail "the message stayed"
cmp -s "$saved/dorvell.ini" "$SESSION_DIR/original.ini" || fail "the read-only file changed"
pass "switching the alarm off on the read-only file is reported as not saved"

# The file is made writable; the session ends the program.
nsenter --target "$app" --mount umount "$saved/dorvell.ini" || fail "the file stayed read-only"
kill -TERM "$app"
expect_clean_exit 30 "$app" "after SIGTERM"
grep -q 'could not be written' "$SESSION_DIR/log/readonly.log" &&
    fail "SIGTERM did not save: $(cat "$SESSION_DIR/log/readonly.log")"
grep -qx 'enabled=false' "$saved/dorvell.ini" ||
    fail "the alarm switched off was not saved: $(cat "$saved/dorvell.ini")"
grep -q 'Xerlin' "$saved/dorvell.ini" && fail "the unreadable value is still in the file"
kept=$(compgen -G "$saved/dorvell.ini.unreadable-*" | head -n1)
[[ -n $kept ]] && cmp -s "$kept" "$SESSION_DIR/original.ini" ||
    fail "the file as it was is not kept beside it"
pass "SIGTERM saves the change once the file can be written, the old file kept beside it"

finish
