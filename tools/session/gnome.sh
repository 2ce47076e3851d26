# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Part of tools/session/session.sh, which sources it: GNOME Shell on Wayland, headless on a
# virtual monitor, with X11 programs on its Xwayland; with or without the AppIndicator
# extension as its tray. The windows on it are read and clicked through gnome.py beside this file.
# Tests source session.sh, never this file; what they may call is listed there.

# The shell's introspection (Eval) is closed unless the shell runs in unsafe mode; this
# extension, the session's own, opens it for the test and nothing else.
_gnome_test_extension() {
    local dir=$XDG_DATA_HOME/gnome-shell/extensions/dorvell-test@dorvell.invalid
    mkdir -p "$dir"
    cat >"$dir/metadata.json" <<'EOF'
{
    "uuid": "dorvell-test@dorvell.invalid",
    "name": "Dorvell test access",
    "description": "Opens the shell's introspection to the test session",
    "shell-version": ["43", "44"]
}
EOF
    cat >"$dir/extension.js" <<'EOF'
function init() {}
function enable() { global.context.unsafe_mode = true; }
function disable() { global.context.unsafe_mode = false; }
EOF
}

# The shell's settings in a keyfile of the session's own (GSettings' keyfile back end) rather
# than the user's dconf database.
_gnome_settings() {
    local extensions="'dorvell-test@dorvell.invalid'"
    [[ $SESSION_TRAY == appindicator ]] && extensions+=", 'ubuntu-appindicators@ubuntu.com'"
    mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
    cat >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile" <<EOF
[org/gnome/shell]
enabled-extensions=[$extensions]
disable-user-extensions=false
welcome-dialog-last-shown-version='999'

[org/gnome/desktop/interface]
enable-animations=false

[org/gnome/desktop/notifications]
show-banners=true
EOF
    _session_setenv GSETTINGS_BACKEND keyfile
}

# gnome <command...>: gnome.py against the session's shell.
gnome() { "$SESSION_PYTHON" "$_SESSION_TOOLS/gnome.py" "$@"; }

_gnome_shell_ready() {
    dbus_has_name org.gnome.Shell && dbus_has_name org.gnome.Mutter.RemoteDesktop &&
        [[ $(gnome eval 'global.context.unsafe_mode' 2>/dev/null) == true ]]
}

# Xwayland's display and the cookie the shell wrote for it. Mutter picks the display number
# itself (the first free one, and the one after it for its own use).
_gnome_xwayland_ready() {
    local auth display
    auth=$(compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" | head -n1) || return 1
    display=$(gnome eval 'GLib.getenv("DISPLAY")' 2>/dev/null) || return 1
    display=${display//\"/}
    [[ $display == :* ]] || return 1
    XAUTHORITY=$auth xdpyinfo -display "$display" >/dev/null 2>&1 || return 1
    printf '%s %s\n' "$display" "$auth"
}

_gnome_xwayland_up() { _gnome_xwayland_ready >/dev/null; }

_session_start_gnome() {
    local xwayland
    case $SESSION_TRAY in
        appindicator|none) ;;
        *) _session_log "SESSION_TRAY must be appindicator or none on GNOME"; return 1 ;;
    esac
    _session_start_shell_env GNOME gnome || return 1
    _gnome_test_extension
    _gnome_settings
    _session_bg gnome-shell gnome-shell --headless --wayland --virtual-monitor 1280x800
    SESSION_GNOME_PID=$SPAWNED_PID
    _session_await gnome-shell "$SESSION_GNOME_PID" _gnome_shell_ready || return 1
    _session_await gnome-shell "$SESSION_GNOME_PID" _gnome_xwayland_up || return 1
    xwayland=$(_gnome_xwayland_ready)
    _session_note_x_locks
    _session_setenv WAYLAND_DISPLAY wayland-0
    _session_setenv DISPLAY "${xwayland% *}"
    _session_setenv XAUTHORITY "${xwayland#* }"
    # It starts in the overview, as after a login; a desktop in use shows the windows.
    gnome eval 'Main.overview.hide(); true' >/dev/null || return 1
    wait_for 20 gnome overview-hidden || return 1
    # The shell's notification server is a service of its own, started on demand; asked for
    # by the name org.freedesktop.Notifications, D-Bus could start another desktop's server.
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.StartServiceByName string:org.gnome.Shell.Notifications uint32:0 \
        >/dev/null || return 1
    _session_await gnome-shell "$SESSION_GNOME_PID" dbus_has_name org.freedesktop.Notifications ||
        return 1
    if [[ $SESSION_TRAY == appindicator ]]; then
        _session_await gnome-shell "$SESSION_GNOME_PID" dbus_has_name org.kde.StatusNotifierWatcher
    fi
}
