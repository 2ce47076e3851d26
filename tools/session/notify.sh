# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Part of tools/session/session.sh, which sources it: the desktop notification servers
# (xfce4-notifyd on X11, mako under sway), and watching what is said to them.
# Tests source session.sh, never this file; what they may call is listed there.

_notifications_owned() { dbus_has_name org.freedesktop.Notifications; }

# session_start_notifyd: XFCE's notification server on the X display. It reads its settings
# through xfconfd, which is started here unless the XFCE panel's session already runs one.
session_start_notifyd() {
    local notifyd xfconfd
    notifyd=$(ls /usr/lib/*/xfce4/notifyd/xfce4-notifyd 2>/dev/null | head -n1)
    [[ -x $notifyd ]] || { _session_log "xfce4-notifyd not found"; return 1; }
    if ! dbus_has_name org.xfce.Xfconf; then
        xfconfd=$(ls /usr/lib/*/xfce4/xfconf/xfconfd 2>/dev/null | head -n1)
        _session_bg xfconfd "$xfconfd"
        _session_await xfconfd "$SPAWNED_PID" dbus_has_name org.xfce.Xfconf || return 1
    fi
    _session_bg xfce4-notifyd "$notifyd"
    SESSION_NOTIFY_PID=$SPAWNED_PID
    _session_await xfce4-notifyd "$SPAWNED_PID" _notifications_owned
}

# session_start_mako [option=value...]: mako under sway, with these lines as its settings
# (`actions=0` makes a server without actions).
SESSION_NOTIFY_PID=
session_start_mako() {
    local config=$SESSION_DIR/mako.conf
    printf '%s\n' "max-visible=10" "$@" >"$config"
    _session_bg mako mako -c "$config"
    SESSION_NOTIFY_PID=$SPAWNED_PID
    _session_await mako "$SPAWNED_PID" _notifications_owned
}

# session_offer_mako_on_demand [option=value...]: mako is not started, but offered to the
# session bus, which starts it when a program first asks for a notification server (as many
# desktops do). The bus runs it as the test's user; it finds sway through its socket's path.
session_offer_mako_on_demand() {
    local config=$SESSION_DIR/mako.conf
    printf '%s\n' "max-visible=10" "$@" >"$config"
    _session_bus_service org.freedesktop.Notifications \
        "/usr/bin/env WAYLAND_DISPLAY=$WAYLAND_DISPLAY $(command -v mako) -c $config"
    SESSION_NOTIFY_PID=
}

# session_stop_notifications: end the notification server (it leaves the bus).
session_stop_notifications() {
    [[ -n $SESSION_NOTIFY_PID ]] || return 0
    _session_kill_tree "$SESSION_NOTIFY_PID"
    SESSION_NOTIFY_PID=
    wait_for 10 eval '! _notifications_owned'
}

# notification_capabilities: print the running server's capabilities, one a line.
notification_capabilities() {
    dbus-send --session --print-reply --dest=org.freedesktop.Notifications \
        /org/freedesktop/Notifications org.freedesktop.Notifications.GetCapabilities |
        sed -n 's/^ *string "\(.*\)"$/\1/p'
}

# notifications_watch <file>: write every call to and signal of the notification interface
# on the session bus into <file> (dbus-monitor's text), until the session ends.
notifications_watch() {
    _session_bg notifications-watch dbus-monitor --session \
        "interface='org.freedesktop.Notifications'"
    SESSION_NOTIFY_WATCH=$SESSION_DIR/log/notifications-watch.log
    # dbus-monitor names itself on the bus once it listens.
    wait_for 10 grep -q 'NameAcquired\|member=Hello' "$SESSION_NOTIFY_WATCH"
}
SESSION_NOTIFY_WATCH=

# mako_notifications: makoctl's list of the notifications mako shows (JSON).
mako_notifications() { makoctl list; }
