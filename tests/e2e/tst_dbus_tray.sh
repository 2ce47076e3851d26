#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program on X11 with a tray host that speaks StatusNotifierItem over D-Bus (the XFCE
# panel): one click on the icon opens the list, the icon comes back when the panel is restarted,
# and Quit from the menu the panel draws saves and ends with 0.
#   tst_dbus_tray.sh <path to the dorvell program>
set -u
program=$(realpath "$1")
SESSION_TRAY=xfce
source "$(dirname "$0")/../../tools/session/session.sh"
DRIVER_LOGS=(dorvell xfce4-panel)

# click_icon <button>: click the program's icon, the only one in the panel.
click_icon() {
    local point
    point=$(xfce_panel_item_point 1) || return 1
    # shellcheck disable=SC2086
    xdotool mousemove $point click "$1"
}

session_start || fail "desktop session"
work=$SESSION_DIR/work
{
    ini_general later
    ini_alarm later type=1 enabled=true name=Dentist time=2030-05-06T10:00:00
} >"$work/dorvell.ini"

cd "$work" || exit 1
session_spawn dorvell "$program"
app=$SPAWNED_PID
wait_for 30 sni_item_of "$app" || fail "the tray icon was not registered with the panel"
pass "tray icon served over D-Bus and registered with the XFCE panel"

click_icon 1 || fail "no panel to click"
list=$(wait_window 20 "$LIST_TITLE") || fail "a click on the icon did not open the list"
pass "one click on the icon opens the list"
xdotool windowactivate --sync "$list" key --clearmodifiers alt+c || fail "close key"
wait_for 10 no_window "$LIST_TITLE" || fail "the list did not close"

# A panel that ends and comes back (a crash, an update, a restart from its settings) finds the
# icon again: Qt registers it anew with the new panel's watcher.
session_stop_xfce_panel || fail "the panel did not end"
session_start_xfce_panel_only || fail "the panel did not start again"
wait_for 30 sni_item_of "$app" || fail "the icon did not come back to the restarted panel"
click_icon 1 || fail "no panel to click"
list=$(wait_window 20 "$LIST_TITLE") || fail "a click on the icon in the restarted panel did not open the list"
pass "after a panel restart the icon is back and a click opens the list"

# A change, then Quit from the menu the panel draws for the icon.
xdotool windowactivate --sync "$list" key --clearmodifiers space || fail "toggle key ($list)"
click_icon 3 || fail "no panel to click"
# The notification area runs in a plugin process of its own, which draws the menu.
menu=$(wait_popup 20 wrapper-2.0) || fail "no menu on a right-click"
eval "$(xdotool getwindowgeometry --shell "$menu" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
# The menu holds two entries, "Show alarms" and Quit: a click on the lower half is Quit.
xdotool mousemove $(( X + WIDTH / 2 )) $(( Y + HEIGHT * 3 / 4 )) click 1
expect_clean_exit 30 "$app" "after Quit"
grep -q '^enabled=false' "$work/dorvell.ini" || fail "Quit did not save the change"
pass "Quit from the panel's menu saves and ends with 0"
finish
