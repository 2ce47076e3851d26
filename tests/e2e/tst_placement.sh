#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Where windows open on a screen scaled to 200 % (QT_SCALE_FACTOR=2 on 3840 x 2160, openbox
# with the XFCE panel): a ring window opens centred, as at 100 %; three alarms of one second
# ring while it is open, and each of their windows stands a step aside so that no window hides
# another, all on the screen; the list and the editor open centred too. (While openbox frames a
# window, the window is reported for a moment at the screen's corner: taken for its place, that
# sent windows to the corner now and then.)
#   tst_placement.sh <path to the dorvell program>
set -u
program=$(realpath "$1")
SESSION_SCREEN=3840x2160x24
SESSION_TRAY=xfce
source "$(dirname "$0")/../../tools/session/session.sh"

session_start || fail "desktop session"
export QT_SCALE_FACTOR=2
work=$SESSION_DIR/work
# "Tea" alone at 07:00:00, then three alarms at 07:00:30.
names=(Tea Bread Post Call)
{
    ini_general tea bread post call
    ini_ringing_alarm tea 4 Tea 2027-01-04T07:00:00 "$work"
    for name in "${names[@]:1}"; do
        ini_ringing_alarm "${name,,}" 4 "$name" 2027-01-04T07:00:30 "$work"
    done
} >"$work/dorvell.ini"

# frame <id>: "x y width height" of the window with its frame, in the screen's pixels.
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
# The free area the window manager leaves, "x y width height".
workarea() { xprop -root -notype _NET_WORKAREA | sed 's/.*= //; s/,//g' | awk '{ print $1, $2, $3, $4 }'; }
# within_area <id>: the framed window lies wholly in the free area.
within_area() {
    local x y w h
    read -r area_x area_y area_w area_h < <(workarea)
    read -r x y w h < <(frame "$1") || return 1
    [[ -n $h ]] && (( x >= area_x && y >= area_y && x + w <= area_x + area_w &&
                        y + h <= area_y + area_h ))
}
# centred <id>: the window (without its frame) is centred on the screen, give or take the
# few pixels its form adds to its height; or it was, where the program placed it, before the
# window manager moved it down and right by its frame (a window that asks for a place has its
# frame put there; how high the title bar is depends on the fonts installed).
centred() {
    local x y w h left top
    read -r x y w h < <(xdotool getwindowgeometry --shell "$1" | awk -F= '
        /^X=/ { x = $2 } /^Y=/ { y = $2 } /^WIDTH=/ { w = $2 } /^HEIGHT=/ { h = $2 }
        END { print x, y, w, h }')
    (( ${x:-0} > 0 && ${y:-0} > 0 )) || return 1
    read -r left _ top _ < <(xprop -id "$1" -notype _NET_FRAME_EXTENTS 2>/dev/null |
        sed -n 's/.*= //p' | tr -d ,)
    local dx dy
    for dx in 0 "${left:-0}"; do
        for dy in 0 "${top:-0}"; do
            (( (2 * (x - dx) + w - 3840) ** 2 <= 80 ** 2 &&
               (2 * (y - dy) + h - 2160) ** 2 <= 80 ** 2 )) && return 0
        done
    done
    return 1
}
# framed <id>: the window manager has put its frame round the window.
framed() { frame "$1" >/dev/null; }
# answered: a second start of the program has been answered by the running one (it shows the
# list), so the running program has dealt with what the window manager told it before.
answered() { (cd "$work" && "$program" --show) >/dev/null 2>&1; }

faketime_start "2027-01-04 06:59:57" || fail "faketime"
cd "$work" || exit 1
session_spawn_program dorvell "$program"
app=$SPAWNED_PID
# ring <name>: the id of the ring window of that name, once framed.
ring() {
    local id
    id=$(wait_window 30 "$1") || fail "no ring window for $1"
    wait_for 20 framed "$id" || fail "the ring window of $1 was not framed"
    printf '%s\n' "$id"
}
tea=$(ring Tea)
answered || fail "a second start was not answered"
centred "$tea" || fail "the ring window is not centred: $(xdotool getwindowgeometry "$tea")"
pass "a ring window opens centred at 200 %"

# While Tea's window is open, three alarms ring in the same second.
faketime_set "2027-01-04 07:00:27" || fail "faketime_set"
windows=("$tea")
for name in "${names[@]:1}"; do
    windows+=("$(ring "$name")")
done
answered || fail "a second start was not answered"
places=()
for i in "${!names[@]}"; do
    within_area "${windows[i]}" ||
        fail "the ring window of ${names[i]} is framed at $(frame "${windows[i]}"), outside $area_x $area_y $area_w $area_h"
    places+=("$(frame "${windows[i]}" | cut -d' ' -f1,2)")
done
# No two frames start at the same place: each title bar stays in sight.
[[ $(printf '%s\n' "${places[@]}" | sort -u | wc -l) == "${#names[@]}" ]] ||
    fail "ring windows on top of each other: ${places[*]}"
pass "three ring windows of one second beside an open one: each a step aside, all on the screen (${places[*]})"

# The list (shown by the second start) and the editor, which have no places stored yet.
list=$(wait_window 30 "$LIST_TITLE") || fail "the list did not open"
wait_for 20 framed "$list" || fail "the list was not framed"
xdotool windowactivate --sync "$list" key --clearmodifiers alt+a || fail "Add key"
editor=$(wait_window 20 "Alarm...") || fail "the editor did not open"
wait_for 20 framed "$editor" || fail "the editor was not framed"
answered || fail "a second start was not answered"
centred "$list" || fail "the list is not centred: $(xdotool getwindowgeometry "$list")"
centred "$editor" || fail "the editor is not centred: $(xdotool getwindowgeometry "$editor")"
pass "the list and the editor open centred at 200 %"
xdotool windowactivate --sync "$editor" key --clearmodifiers Escape
wait_for 10 no_window "Alarm..." || fail "the editor did not close"
kill -TERM "$app"
expect_clean_exit 30 "$app" "after SIGTERM"
finish
