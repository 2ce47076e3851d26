# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Part of tools/session/session.sh, which sources it: what the full desktop shells, GNOME Shell
# (gnome.sh) and KDE Plasma (plasma.sh), share: the session's variables as their login sets
# them, a private system bus, and the X display numbers their Xwayland takes.
# Tests source session.sh, never this file; what they may call is listed there.

# _session_start_shell_env <XDG_CURRENT_DESKTOP> <XDG_SESSION_DESKTOP>: a Wayland session of
# that desktop, as its display manager starts it. Qt picks its platform from these, as it does
# for a user (no QT_QPA_PLATFORM).
_session_start_shell_env() {
    _session_setenv XDG_CURRENT_DESKTOP "$1"
    _session_setenv XDG_SESSION_DESKTOP "$2"
    _session_setenv XDG_SESSION_TYPE wayland
    _session_unsetenv QT_QPA_PLATFORM
    _session_unsetenv DISPLAY
    _session_unsetenv XAUTHORITY
    SESSION_X_LOCKS_BEFORE=$(_session_x_locks)
    _session_start_system_bus
}

# The system bus the shells ask for logind, AccountsService, UPower and the like: a private one,
# so that nothing reaches the machine's own. It stays empty: both shells go on without those
# services.
_session_start_system_bus() {
    cat >"$SESSION_DIR/system-bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$SESSION_DIR/system_bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
  </policy>
</busconfig>
CONF
    _session_bg system-bus dbus-daemon --config-file="$SESSION_DIR/system-bus.conf" --nofork \
        --nopidfile
    _session_await system-bus "$SPAWNED_PID" test -S "$SESSION_DIR/system_bus" || return 1
    _session_setenv DBUS_SYSTEM_BUS_ADDRESS "unix:path=$SESSION_DIR/system_bus"
}

# ---------------------------------------------------------------- X display numbers

# The shells start Xwayland on the first free display numbers themselves (mutter takes two).
# When they are killed their lock files and sockets stay behind and would hold those numbers
# for good; the ones that appeared with the session are removed once their server is gone.
SESSION_X_LOCKS_BEFORE=
SESSION_X_LOCKS=()
_session_x_locks() {
    local lock
    for lock in /tmp/.X*-lock; do
        [[ -f $lock ]] && printf '%s\n' "$lock"
    done
}

_session_note_x_locks() {
    local lock
    while IFS= read -r lock; do
        grep -qxF "$lock" <<<"$SESSION_X_LOCKS_BEFORE" || SESSION_X_LOCKS+=("$lock")
    done < <(_session_x_locks)
}

_session_remove_x_locks() {
    local lock pid n
    for lock in "${SESSION_X_LOCKS[@]}"; do
        [[ -f $lock ]] || continue
        pid=$(tr -dc 0-9 <"$lock" 2>/dev/null)
        [[ -n $pid ]] && session_alive "$pid" && continue
        n=${lock#/tmp/.X}
        rm -f "$lock" "/tmp/.X11-unix/X${n%-lock}"
    done
    SESSION_X_LOCKS=()
}
