#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes the README's screenshots of the real program on a private virtual desktop:
# docs/screenshots/list.png, editor.png and ring.png; list-de.png and editor-de.png of the
# program in German (LANGUAGE=de); list-ar.png, editor-ar.png, ring-ar.png and snooze-ar.png
# in Arabic, laid out right to left (LANGUAGE=ar); editor-200.png: the editor on a screen
# scaled to 200 %.
#   DORVELL_PROGRAM=<program> screenshots.sh   takes them of a program already built
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" || exit 1
command -v import >/dev/null || { echo "needs ImageMagick's import (apt-get install imagemagick)" >&2; exit 1; }
program=${DORVELL_PROGRAM:-}
if [[ -z $program ]]; then
    "$root/scripts/build.sh" "$root/build/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORVELL_TESTS=OFF || exit 1
    program=$root/build/release/src/dorvell/dorvell
fi
program=$(realpath "$program")
out=$root/docs/screenshots
mkdir -p "$out"

source "$root/tools/session/session.sh"
session_start || fail "no virtual desktop"
work=$SESSION_DIR/work
make_tone "$work/chime.ogg" 2

# write_alarms <folder> <five names> <five messages>: the sample alarms, in one language, their
# texts written as the program writes them (ini_text: non-ASCII characters escaped).
write_alarms() {
    local dir=$1 sound=file_name=$work/chime.ogg
    shift
    mkdir -p "$dir"
    {
        ini_general standup tea rent birthday pizza
        ini_alarm standup type=5 "name=$(ini_text "$1")" "message=$(ini_text "$6")" \
            time=2027-01-04T09:30:00 "week_mask=true, true, true, true, true, false, false" "$sound"
        ini_alarm tea type=4 "name=$(ini_text "$2")" "message=$(ini_text "$7")" \
            time=2027-01-04T10:00:00 "$sound"
        ini_alarm rent type=6 "name=$(ini_text "$3")" "message=$(ini_text "$8")" \
            time=2027-01-01T08:00:00
        ini_alarm birthday type=7 enabled=false "name=$(ini_text "$4")" "message=$(ini_text "$9")" \
            time=2027-03-14T09:00:00
        ini_alarm pizza type=1 "name=$(ini_text "$5")" "message=$(ini_text "${10}")" \
            time=2027-01-04T09:59:58 "command_line=notify-send Pizza"
    } >"$dir/dorvell.ini"
}

shoot() { import -window "$1" "$out/$2" && echo "wrote docs/screenshots/$2"; }

# shoot_program <folder> <language> <suffix> <ring too> [<pizza's name> <More's key> <tea's
# name>]: runs the program on the alarms in <folder> in <language> a few seconds before the
# pizza alarm rings, then takes the list<suffix>.png and editor<suffix>.png (and
# ring<suffix>.png) screenshots; with the key of the ring window's "More..." button,
# snooze<suffix>.png of the snooze dialog.
shoot_program() {
    local dir=$1 language=$2 suffix=$3 ring_too=$4 pizza=${5:-Pizza} more_key=${6:-} tea=${7:-}
    local icon ring list editor snooze
    faketime_set "2027-01-04 09:59:54" || fail "faketime"
    cd "$dir" || exit 1
    LANGUAGE=$language session_spawn_program "dorvell$suffix" "$program"
    local pid=$SPAWNED_PID
    icon=$(wait_tray_icon 30 dorvell) || fail "no tray icon"

    ring=$(wait_window 30 "$pizza") || fail "no ring window"
    if [[ $ring_too == yes ]]; then
        xdotool windowactivate --sync "$ring"
        shoot "$ring" "ring$suffix.png"
    fi
    if [[ -n $more_key ]]; then
        # The tea break rings two seconds after the pizza: out of the way first, so that it
        # does not take the keys meant for the menu.
        xdotool windowminimize --sync "$(wait_window 30 "$tea")"
        # "More..." and the last entry of its menu, "More...".
        xdotool windowactivate --sync "$ring"
        keys "alt+$more_key"
        local menu
        menu=$(wait_popup 10 dorvell) || fail "no snooze menu"
        sleep 0.5 # the menu's items take the mouse once it has settled
        eval "$(xdotool getwindowgeometry --shell "$menu")"
        xdotool mousemove --window "$menu" $((WIDTH / 2)) $((HEIGHT - 10)) click 1
        snooze=$(wait_window 20 "$SNOOZE_TITLE") || fail "no snooze dialog"
        xdotool windowactivate --sync "$snooze"
        shoot "$snooze" "snooze$suffix.png"
        keys Escape
    fi
    # Out of the way: the editor holds only the list, so the ringing window may stand over it.
    xdotool windowminimize --sync "$ring"

    tray_icon_click "$icon" 1 double
    list=$(wait_window 20 "$LIST_TITLE") || fail "no list"
    xdotool windowactivate --sync "$list"
    keys Down Down
    shoot "$list" "list$suffix.png"

    keys Home Return
    editor=$(wait_window 20 "${EDITOR_TITLE:-Alarm...}") || fail "no editor"
    xdotool windowactivate --sync "$editor"
    shoot "$editor" "editor$suffix.png"
    keys Escape
    session_kill "$pid"
}

write_alarms "$work/en" "Standup" "Tea break" "Pay the rent" "Anna's birthday" "Pizza" \
    "Daily standup in room 4" "Kettle on. Ten minutes away from the screen." \
    "Rent is due today." "Call Anna!" "Take the pizza out of the oven."
write_alarms "$work/de" "Frühbesprechung" "Teepause" "Miete überweisen" "Jörgs Geburtstag" "Pizza" \
    "Tägliche Frühbesprechung in Raum 4" "Wasser aufsetzen. Zehn Minuten weg vom Bildschirm." \
    "Die Miete ist heute fällig." "Jörg anrufen – herzliche Glückwünsche!" "Die Pizza aus dem Ofen holen."

write_alarms "$work/ar" "اجتماع الصباح" "استراحة شاي" "دفع الإيجار" "عيد ميلاد آنا" "بيتزا" \
    "الاجتماع اليومي في الغرفة 4" "ضع الإبريق. عشر دقائق بعيدًا عن الشاشة." \
    "الإيجار مستحق اليوم." "اتصل بآنا!" "أخرج البيتزا من الفرن."

faketime_start "2027-01-04 09:59:54" || fail "faketime"
shoot_program "$work/en" en "" yes
# The same in German, as a user whose session asks for it.
shoot_program "$work/de" de "-de" no
# In Arabic, laid out right to left; the snooze dialog is opened with the key of "ال&مزيد...".
SNOOZE_TITLE="مربع حوار" EDITOR_TITLE="منبّه..." shoot_program "$work/ar" ar "-ar" yes "بيتزا" Arabic_meem "استراحة شاي"

# The same on a screen scaled to 200 %: twice the pixels for the same layout, and the
# images drawn from their @2x files.
cd "$work/en" || exit 1
QT_SCALE_FACTOR=2 session_spawn_program dorvell-200 "$program"
icon=$(wait_tray_icon 30 dorvell) || fail "no tray icon at 200 %"
tray_icon_click "$icon" 1 double
list=$(wait_window 20 "$LIST_TITLE") || fail "no list at 200 %"
xdotool windowactivate --sync "$list"
keys Home Return
editor=$(wait_window 20 "Alarm...") || fail "no editor at 200 %"
xdotool windowactivate --sync "$editor"
shoot "$editor" editor-200.png
keys Escape
session_kill "$SPAWNED_PID"
