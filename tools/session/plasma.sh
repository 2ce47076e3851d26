# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Part of tools/session/session.sh, which sources it: KDE Plasma on Wayland: KWin on its
# virtual back end with Xwayland, kded (the StatusNotifierItem watcher) and plasmashell, whose
# system tray hosts the icons. Its windows are read and driven through kwin.py beside this file.
# Tests source session.sh, never this file; what they may call is listed there.

SESSION_KWIN_SOCKET=dorvell-kwin

# kwin <command...>: kwin.py against the session's KWin.
kwin() { "$SESSION_PYTHON" "$_SESSION_TOOLS/kwin.py" "$SESSION_DIR/log/kwin.log" "$@"; }
# kwin_input <key|click> ...: real input through KWin's fake input (kwin_input.py).
kwin_input() { "$SESSION_PYTHON" "$_SESSION_TOOLS/kwin_input.py" "$@"; }

_kwin_ready() { [[ -S $XDG_RUNTIME_DIR/$SESSION_KWIN_SOCKET ]] && dbus_has_name org.kde.KWin; }

# Xwayland's display, from the command line KWin started it with.
_kwin_xwayland_display() {
    local pid
    for pid in $(pgrep -P "$SESSION_KWIN_PID" -x Xwayland); do
        tr '\0' '\n' <"/proc/$pid/cmdline" | grep -m1 -x ':[0-9]*' && return 0
    done
    return 1
}

_kwin_xwayland_ready() {
    local display
    display=$(_kwin_xwayland_display) && xdpyinfo -display "$display" >/dev/null 2>&1
}

_session_start_plasma() {
    local bin=$SESSION_DIR/bin
    _session_start_shell_env KDE KDE || return 1
    _session_setenv KDE_FULL_SESSION true
    _session_setenv KDE_SESSION_VERSION 5
    # Debian's kwin_wayland carries a file capability (CAP_SYS_NICE, for its real-time
    # thread) that a container's bounding set may lack, and then it cannot be executed at all;
    # a copy has none. It keeps its name: KWin finds its plugins and settings by it.
    mkdir -p "$bin"
    cp /usr/bin/kwin_wayland "$bin/kwin_wayland" || return 1
    # The test reads the stacking order and focus through KWin's scripting, whose print()
    # goes to the log; its fake input and screenshots need no permission in the test session.
    _session_bg kwin env -u DISPLAY -u WAYLAND_DISPLAY KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 \
        KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 \
        QT_LOGGING_RULES='kwin_scripting=true' \
        "$bin/kwin_wayland" --virtual --xwayland --width 1280 --height 800 \
        --socket "$SESSION_KWIN_SOCKET" --no-lockscreen
    SESSION_KWIN_PID=$SPAWNED_PID
    _session_await kwin "$SESSION_KWIN_PID" _kwin_ready || return 1
    _session_await kwin "$SESSION_KWIN_PID" _kwin_xwayland_ready || return 1
    _session_note_x_locks
    _session_setenv WAYLAND_DISPLAY "$SESSION_KWIN_SOCKET"
    _session_setenv DISPLAY "$(_kwin_xwayland_display)"
    # Services started by D-Bus activation (kactivitymanagerd, for one) need the session's
    # display; without it they abort and plasmashell waits for them.
    dbus-update-activation-environment --all >/dev/null 2>&1 || return 1
    _session_bg kded kded5
    _session_await kded "$SPAWNED_PID" dbus_has_name org.kde.StatusNotifierWatcher || return 1
    _session_bg plasmashell plasmashell --no-respawn
    # Its system tray hosts the icons, and its notifications applet is the notification server.
    _session_await plasmashell "$SPAWNED_PID" sni_host_registered &&
        _session_await plasmashell "$SPAWNED_PID" dbus_has_name org.freedesktop.Notifications
}
