# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced after tools/session/session.sh by the wake-up tests: an empty private system bus for
# the session, so that neither the program nor KDE's power daemon reaches the machine's own.
#
#   system_bus_start      a bus in $SESSION_DIR/system_bus, named in DBUS_SYSTEM_BUS_ADDRESS
#   logind_start          python3-dbusmock's logind on it (PrepareForSleep is emitted with
#                         logind_resumed)
#   logind_resumed        logind says the computer woke up: PrepareForSleep(false)
#   logind_sleeping       logind says the computer is about to sleep: PrepareForSleep(true)
#   system_bus_has_pid <pid>   a connection of that process is on the system bus

SYSTEM_BUS_PYTHON=/usr/bin/python3

system_bus_start() {
    session_bus_config "$SESSION_DIR/system_bus.conf"
    session_spawn system_bus dbus-daemon --config-file="$SESSION_DIR/system_bus.conf" --nofork \
        --nopidfile --address="unix:path=$SESSION_DIR/system_bus"
    wait_for 10 test -S "$SESSION_DIR/system_bus" || return 1
    export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$SESSION_DIR/system_bus"
}

_logind_up() {
    dbus-send --system --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.login1 2>/dev/null |
        grep -q 'boolean true'
}

logind_start() {
    session_spawn logind "$SYSTEM_BUS_PYTHON" -m dbusmock --system --template logind
    wait_for 20 _logind_up
}

logind_resumed() { _logind_prepare_for_sleep false; }
logind_sleeping() { _logind_prepare_for_sleep true; }
_logind_prepare_for_sleep() {
    gdbus call --system --dest org.freedesktop.login1 --object-path /org/freedesktop/login1 \
        --method org.freedesktop.DBus.Mock.EmitSignal org.freedesktop.login1.Manager \
        PrepareForSleep b "[<$1>]" >/dev/null
}

system_bus_has_pid() {
    local name
    for name in $(dbus-send --system --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.ListNames 2>/dev/null | grep -o '":[0-9.]*"' | tr -d '"'); do
        dbus-send --system --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
            grep -q "uint32 $1\$" && return 0
    done
    return 1
}
