#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program on Qt's native Wayland platform under sway (headless), its tray icon hosted by
# swaybar over D-Bus and its sound played through PipeWire's PulseAudio server: an alarm rings
# with sound, the compositor's close request moves it on, the tray opens the list, closing the
# list keeps the stored position, Quit from the tray menu saves and ends with 0.
#   tst_wayland.sh <path to the dorvell program>
set -u
program=$(realpath "$1")
SESSION_DISPLAY=sway
SESSION_SOUND=pipewire
source "$(dirname "$0")/../../tools/session/session.sh"

driver_on_failure() { swaymsg -t get_tree; }

session_start || fail "desktop session"
pactl info | grep -q '^Server Name: PulseAudio (on PipeWire' || fail "the sound server is not PipeWire"
work=$SESSION_DIR/work
make_tone "$work/tone.ogg" 3 || fail "fixture"
fired=$work/fired.txt
{
    ini_general wake
    printf '\n[main_widget]\nposition=@Point(123 45)\n'
    ini_alarm wake type=4 enabled=true "name=Wake up" "message=Time to get up" \
        time=2027-01-04T07:00:00 "file_name=$work/tone.ogg" "command_line=$(stamp_command "$fired")"
} >"$work/dorvell.ini"

window_gone() { ! sway_window "$@"; }

faketime_start "2027-01-04 06:59:55" || fail "faketime"
record_start "$SESSION_DIR/sound.wav" || fail "recording"
cd "$work" || exit 1
session_spawn_program dorvell "$program"
app=$SPAWNED_PID pid=$SPAWNED_PID

wait_for 30 sni_item_of "$pid" || fail "the tray icon was not registered with swaybar"
item=$(sni_item_of "$pid")
pass "tray icon served over D-Bus and registered with swaybar ($item)"
# Its tool tip, as the host reads it, names the next alarm and counts down to it; nothing here
# (no power daemon, no systemd) can wake the computer from sleep for it, which it says too.
tooltip() { sni tooltip "$item"; }
tooltip_is() { [[ $(tooltip) == "$1" ]]; }
wait_for 10 tooltip_is $'dorvell\nNext: Wake up — Mon 07:00:00, in 1 min\nThis computer will not wake up for alarms while it sleeps' ||
    fail "the tool tip says: $(tooltip)"
pass "the tool tip names the next alarm and says the computer will not wake: $(tooltip | tail -n2 | tr '\n' ' ')"

ring=$(wait_sway_window 30 "Wake up" "$pid") || fail "no ring window on Wayland"
# One to two seconds after 07:00:00.
stamp_between "$fired" 1 "$(epoch '2027-01-04 07:00:01')" "$(epoch '2027-01-04 07:00:04')"
pass "the ring window opened at $(show_time "$(nth_stamp "$fired" 1)")"
wait_for 20 recording_has_sound || fail "the alarm's sound was not heard through PipeWire"
pass "sound heard through PipeWire"
record_stop

# The compositor's close request (the title bar's button, or a keyboard shortcut) closes the
# ring window like any other close: the alarm moves on to tomorrow instead of ringing again.
swaymsg "[con_id=$ring] kill" >/dev/null || fail "swaymsg kill"
wait_for 10 window_gone "Wake up" "$pid" || fail "the ring window did not close on request"
faketime_set "2027-01-05 06:59:57" || fail "faketime_set"
ring=$(wait_sway_window 30 "Wake up" "$pid") || fail "the daily alarm did not ring the next day"
stamp_between "$fired" 2 "$(epoch '2027-01-05 07:00:01')" "$(epoch '2027-01-05 07:00:04')"
pass "closed through the compositor, it rang next at $(show_time "$(nth_stamp "$fired" 2)")"
swaymsg "[con_id=$ring] kill" >/dev/null || fail "swaymsg kill"
wait_for 10 window_gone "Wake up" "$pid" || fail "the ring window did not close on request"

# A click on the icon in swaybar calls the item's Activate; the list opens. A key typed there
# (through a virtual keyboard) switches the alarm off; closing through the compositor saves it.
sni activate "$item" || fail "Activate"
list=$(wait_sway_window 20 "$LIST_TITLE" "$pid") || fail "activating the tray icon did not open the list"
pass "the tray icon's activation opens the list"
# The seat has a keyboard only while wtype's virtual one exists, and the program has to take it
# up before a key reaches it: wtype waits a moment before typing, and after it.
wtype_space() { wtype -s 800 -k space -s 200; }
wtype_space || fail "wtype"
swaymsg "[con_id=$list] kill" >/dev/null || fail "swaymsg kill"
wait_for 10 grep -q '^enabled=false' "$work/dorvell.ini" || fail "closing the list did not save"
grep -q '^size=' "$work/dorvell.ini" || fail "closing the list did not store its size"
grep -qx 'position=@Point(123 45)' "$work/dorvell.ini" ||
    fail "the position Wayland cannot report was overwritten: $(grep -n position "$work/dorvell.ini")"
pass "closing the list saves, stores its size and keeps the stored position"

# The menu that the host shows from the item's exported menu: "Show alarms" opens the list
# (where a host opens the menu on a click, that is the way to it), and a change after the list
# was closed is saved by its Quit.
[[ $(sni menu "$item" | tr '\n' /) == "Show alarms/Quit/" ]] ||
    fail "the tray menu is not Show alarms, Quit: $(sni menu "$item")"
sni menu-click "$item" "Show alarms" || fail "clicking Show alarms"
list=$(wait_sway_window 20 "$LIST_TITLE" "$pid") || fail "Show alarms did not open the list again"
pass "the tray menu's Show alarms opens the list"
wtype_space || fail "wtype"
sni menu-click "$item" Quit || fail "clicking Quit"
expect_clean_exit 30 "$app" "after Quit"
grep -q '^enabled=true' "$work/dorvell.ini" || fail "Quit did not save the change"
pass "Quit from the tray menu saves and ends with 0"
finish
