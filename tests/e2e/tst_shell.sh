#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program on the full desktops most people run, each on its Wayland session with Qt's
# own choice of platform and PipeWire for sound: GNOME Shell with the AppIndicator extension,
# GNOME Shell without any tray, and KDE Plasma. On each: the tray icon appears in the shell's own
# tray (or, without one, a second start shows the list), the desktop's gesture opens the list
# (a real double-click on GNOME's icon, a real click on Plasma's), an alarm rings on time with
# its sound heard while another program's window, clicked for real, has the focus, and its ring
# window comes up on top and focused by the compositor's own account, and the desktop's own
# notification server (GNOME Shell's, Plasma's) takes its notification, which goes with the
# window (GNOME's shown with the alarm's texts, urgency and actions); a change made in the list
# with a real key is saved by Quit from the icon's menu (or by the session's end) and the
# program ends with 0. The input goes through the compositors themselves: GNOME's remote
# desktop interface and KWin's fake input device.
#   tst_shell.sh <path to the dorvell program> gnome-appindicator|gnome-none|plasma
set -u
program=$(realpath "$1")
desktop=$2
case $desktop in
    gnome-appindicator) SESSION_DISPLAY=gnome SESSION_TRAY=appindicator ;;
    gnome-none) SESSION_DISPLAY=gnome SESSION_TRAY=none ;;
    plasma) SESSION_DISPLAY=plasma ;;
    *) echo "usage: $0 <program> gnome-appindicator|gnome-none|plasma" >&2; exit 2 ;;
esac
SESSION_SOUND=pipewire
source "$(dirname "$0")/../../tools/session/session.sh"
DRIVER_LOGS=(dorvell gnome-shell kwin plasmashell notifications-watch)

# shell_windows: the compositor's normal windows bottom to top, "<focus> <kind> <pid>
# <visible> <title>" a line.
shell_windows() {
    if [[ $SESSION_DISPLAY == gnome ]]; then gnome windows; else kwin windows; fi
}
driver_on_failure() { echo "--- the shell's windows, bottom to top"; shell_windows; }
shell_close() {
    if [[ $SESSION_DISPLAY == gnome ]]; then gnome close "$1"; else kwin close "$1"; fi
}
# window_state <title>: "<focus> <kind> <pid> <visible>" of the window with that title.
window_state() {
    shell_windows | awk -v t="$1" '{ s = $1 " " $2 " " $3 " " $4; $1 = $2 = $3 = $4 = ""
        sub(/^ +/, "") } $0 == t { print s }' | tail -n1
}
shown() { [[ $(window_state "$1") == *" 1" ]]; }
gone() { [[ -z $(window_state "$1") ]]; }
focused() { [[ $(window_state "$1") == "1 "* ]]; }
# on_top_focused <title>: that window is the topmost, shown and has the focus.
on_top_focused() {
    local top
    top=$(shell_windows | tail -n1)
    [[ $top == "1 "*" 1 $1" ]]
}

# notification_server: the command name of the process serving org.freedesktop.Notifications.
notification_server() {
    local owner pid
    owner=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetNameOwner string:org.freedesktop.Notifications |
        sed -n 's/^ *string "\(.*\)"$/\1/p') || return 1
    pid=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID "string:$owner" | awk '/uint32/ { print $2 }')
    tr '\0' ' ' <"/proc/$pid/cmdline"
}
# watch_replies <pid>: record the replies to every bus connection of that process, whose
# unique names it keeps in PROGRAM_CONNECTIONS.
PROGRAM_CONNECTIONS=()
watch_replies() {
    local name
    local -a rules=()
    for name in $(dbus-send --session --print-reply --dest=org.freedesktop.DBus \
            /org/freedesktop/DBus org.freedesktop.DBus.ListNames | grep -o '":[0-9.]*"' | tr -d '"'); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
            grep -qx "   uint32 $1" || continue
        rules+=("type='method_return',destination='$name'")
        PROGRAM_CONNECTIONS+=("$name")
    done
    (( ${#rules[@]} )) || return 1
    session_spawn replies dbus-monitor --session "${rules[@]}"
    wait_for 10 grep -q 'NameAcquired\|member=Hello' "$SESSION_DIR/log/replies.log"
}
# notify_accepted: the id the server answered the program's Notify call with (dbus-monitor's
# records of the call and of its reply).
notify_accepted() {
    local serial name
    local -a senders=()
    # GNOME's server hands the call on to the shell: the program's own call is the one it
    # sent (to the server's unique name, once the server has answered).
    for name in "${PROGRAM_CONNECTIONS[@]}"; do senders+=(-e " sender=$name -> "); done
    serial=$(grep -F "${senders[@]}" "$SESSION_NOTIFY_WATCH" | grep 'member=Notify$' |
        tail -n1 | grep -o ' serial=[0-9]*' | cut -d= -f2) || return 1
    [[ -n $serial ]] || return 1
    grep -A1 "reply_serial=$serial\$" "$SESSION_DIR/log/replies.log" | awk '/uint32/ { print $2 }' |
        grep -v '^0$' | grep .
}
# gnome_notification <summary>: the shell's own notification with that summary, as JSON.
gnome_notification() { gnome notifications | grep -F "\"title\": \"$1\""; }
no_gnome_notification() { ! gnome_notification "$1"; }

session_start || fail "desktop session"
pactl info | grep -q '^Server Name: PulseAudio (on PipeWire' || fail "the sound server is not PipeWire"
work=$SESSION_DIR/work
make_tone "$work/tone.ogg" 3 || fail "fixture"
fired=$work/fired.txt
ini_wake_and_dentist "$work/tone.ogg" "$fired" enabled=true >"$work/dorvell.ini"

faketime_start "2027-01-04 06:00:00" || fail "faketime"
cd "$work" || exit 1
# Started as the autostart entry starts it: in the tray only.
session_spawn_program dorvell "$program"
app=$SPAWNED_PID pid=$SPAWNED_PID

# ---------------------------------------------------------------- the tray, the list
# open_list: the desktop's own way to the list, and the list is shown.
open_list() {
    case $desktop in
        gnome-appindicator)
            # The extension opens the icon's menu on one click and activates the item on a
            # double-click.
            gnome click-tray "$pid" 1 2 || return 1 ;;
        gnome-none)
            out=$(timeout 60 "$program" 2>"$SESSION_DIR/second.err") || return 1 ;;
        plasma)
            # shellcheck disable=SC2046
            kwin_input click $(kwin tray-point) || return 1 ;;
    esac
    wait_for 20 shown "$LIST_TITLE"
}
# press_space: a real key press, to the focused window.
press_space() {
    if [[ $SESSION_DISPLAY == gnome ]]; then gnome key 57; else kwin_input key 57; fi
}
disabled_count() { grep -c '^enabled=false' "$work/dorvell.ini"; }

case $desktop in
    gnome-appindicator)
        wait_for 30 gnome tray-point "$pid" ||
            fail "no icon of the program in the top bar (AppIndicator)"
        pass "the icon is shown in GNOME's top bar by the AppIndicator extension"
        open_list || fail "a double-click on the icon did not open the list"
        pass "a real double-click on the icon opens the list"
        ;;
    gnome-none)
        dbus_has_name org.kde.StatusNotifierWatcher && fail "the session has a tray host"
        wait_for 30 compgen -G "$XDG_RUNTIME_DIR/dorvell-*.socket" ||
            fail "the program did not start listening for later starts"
        open_list || fail "a second start did not show the list: $out $(cat "$SESSION_DIR/second.err")"
        pass "without a tray, a second start shows the running program's list"
        ;;
    plasma)
        wait_for 30 sni_item_of "$pid" || fail "the tray icon was not registered with Plasma's tray"
        item=$(sni_item_of "$pid")
        pass "tray icon served over D-Bus and registered with plasmashell's system tray ($item)"
        wait_for 30 kwin tray-point || fail "no system tray in Plasma's panel"
        open_list || fail "a click on the icon in Plasma's system tray did not open the list"
        pass "a real click on the icon in Plasma's system tray opens the list"
        ;;
esac
list_kind=$(window_state "$LIST_TITLE" | cut -d' ' -f2)
pass "the program runs on Qt's $list_kind platform here (its default on this desktop)"
shell_close "$LIST_TITLE" || fail "no list to close"
wait_for 20 gone "$LIST_TITLE" || fail "the list did not close on the compositor's request"
wait_for 10 grep -q '^\[main_widget\]' "$work/dorvell.ini" || fail "closing the list did not save"

# ---------------------------------------------------------------- the ring, seen and heard
# Another program has the focus when the alarm comes: a real X11 client on the shell's
# Xwayland, focused the way its user focuses it.
session_spawn peer xmessage -name peer -title "Busy elsewhere" "Another program"
wait_for 30 shown "Busy elsewhere" || fail "the other program's window did not appear"
if [[ $SESSION_DISPLAY == gnome ]]; then
    gnome click-window "Busy elsewhere" || fail "click on the other program's window"
else
    # shellcheck disable=SC2046
    kwin_input click $(kwin window-point "Busy elsewhere") || fail "click on the other program's window"
fi
wait_for 20 on_top_focused "Busy elsewhere" || fail "the other program's window did not get the focus"
pass "another program's window is on top and focused"

notifications_watch || fail "dbus-monitor"
watch_replies "$pid" || fail "dbus-monitor for the program's replies"
server=$(notification_server) || fail "no notification server"
record_start "$SESSION_DIR/sound.wav" || fail "recording"
faketime_set "2027-01-04 06:59:57" || fail "faketime_set"
wait_for 30 shown "Wake up" || fail "no ring window"
stamp_between "$fired" 1 "$(epoch '2027-01-04 07:00:00')" "$(epoch '2027-01-04 07:00:05')"
pass "the ring window opened at $(show_time "$(nth_stamp "$fired" 1)")"
wait_for 20 on_top_focused "Wake up" ||
    fail "the ring window is not on top and focused: $(shell_windows | tail -n2 | tr '\n' '|')"
pass "the ring window is on top of the other program's window and has the focus"
wait_for 20 recording_has_sound || fail "the alarm's sound was not heard through PipeWire"
record_stop
pass "its sound was heard through PipeWire"

# The desktop's own notification server shows the ring's notification.
wait_for 20 notify_accepted || fail "the notification server ($server) did not take the ring's notification"
id=$(notify_accepted)
grep -A12 'member=Notify$' "$SESSION_NOTIFY_WATCH" | grep -q '"Time to get up' ||
    fail "the notification does not carry the alarm's message"
if [[ $SESSION_DISPLAY == gnome ]]; then
    wait_for 20 gnome_notification "Wake up" || fail "GNOME Shell does not show the notification"
    shown_as=$(gnome_notification "Wake up")
    for want in '"body": "Time to get up' 'Snooze 5 mins' '"urgency": 3' '"resident": true'; do
        [[ $shown_as == *"$want"* ]] || fail "GNOME Shell shows the notification without $want: $shown_as"
    done
fi
pass "the desktop's notification server ($server) took the ring's notification (id $id)"

# The compositor's close request moves the alarm on to tomorrow, and withdraws the notification.
shell_close "Wake up" || fail "no ring window to close"
wait_for 20 gone "Wake up" || fail "the ring window did not close on request"
wait_for 20 grep -q "member=NotificationClosed" "$SESSION_NOTIFY_WATCH" ||
    fail "the notification was not withdrawn with its ring window"
if [[ $SESSION_DISPLAY == gnome ]]; then
    wait_for 20 no_gnome_notification "Wake up" || fail "GNOME Shell still shows the notification"
fi
pass "closing the ring window withdrew its notification"
wait_for 10 grep -q '^\[main_widget\]' "$work/dorvell.ini"
wait_for 20 focused "Busy elsewhere" || true

# ---------------------------------------------------------------- Quit
# A change in the list (Space switches the current alarm off), then Quit with the list open.
open_list || fail "the list did not open again"
wait_for 20 focused "$LIST_TITLE" || fail "the list did not get the focus"
(( $(disabled_count) == 0 )) || fail "an alarm was already switched off"
press_space || fail "key press"
case $desktop in
    gnome-appindicator)
        gnome click-tray-menu "$pid" Quit || fail "the icon's menu had no Quit to click"
        expect_clean_exit 30 "$app" "after Quit from the icon's menu"
        pass "Quit from the icon's menu, clicked for real, ends with 0"
        ;;
    gnome-none)
        # Without a tray the program ends with the session, which sends it SIGTERM.
        kill -TERM "$app"
        expect_clean_exit 30 "$app" "at the session's end (SIGTERM)"
        pass "at the session's end it ends with 0"
        ;;
    plasma)
        # The menu plasmashell draws from the item's D-Bus menu, "Show alarms" and then Quit;
        # opened with a right-click, driven with the keyboard.
        [[ $(sni menu "$item" | tr '\n' /) == "Show alarms/Quit/" ]] || fail "the menu is not Show alarms, Quit: $(sni menu "$item")"
        # shellcheck disable=SC2046
        kwin_input click $(kwin tray-point) 3 || fail "right-click on the icon"
        wait_for 20 kwin popup || fail "no menu on a right-click on the icon"
        kwin_input key 108 108 28 || fail "keys to the menu"  # Down, Down, Return
        expect_clean_exit 30 "$app" "after Quit"
        pass "Quit from the icon's menu in Plasma's tray, right-clicked for real, ends with 0"
        ;;
esac
(( $(disabled_count) == 1 )) || fail "the change made in the list was not saved: $(cat "$work/dorvell.ini")"
pass "the change made in the list was saved"
finish
