# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Part of tools/session/session.sh, which sources it: the private session bus, the tray over
# D-Bus (StatusNotifierItem) and the accessibility bus.
# Tests source session.sh, never this file; what they may call is listed there.

# ---------------------------------------------------------------- D-Bus

# A private session bus: Qt and libpulse would otherwise look for the
# user's bus, or autolaunch one that outlives the test. It is the standard
# session bus, open to every user: sway refuses to run as root and so runs as
# another user here, and its bar must reach the program's tray icon.
# Its own service folder comes first: there the notification server that D-Bus starts on
# demand is one that fails at once, so that a test meets only the server it started itself
# (or, through session_offer_notifications_on_demand, the one it offers), never whichever
# desktop's server happens to be installed.
_session_start_dbus() {
    local addr="unix:path=$SESSION_DIR/bus"
    SESSION_BUS_SERVICES=$SESSION_DIR/bus-services
    mkdir -p "$SESSION_BUS_SERVICES"
    _session_bus_service org.freedesktop.Notifications /bin/false
    session_bus_config "$SESSION_DIR/bus.conf" "$SESSION_BUS_SERVICES"
    _session_bg dbus dbus-daemon --config-file="$SESSION_DIR/bus.conf" --nofork --nopidfile \
        --address="$addr"
    _session_await dbus "$SPAWNED_PID" test -S "$SESSION_DIR/bus" || return 1
    _session_setenv DBUS_SESSION_BUS_ADDRESS "$addr"
}

# session_bus_config <file> [<service folder>]: write the settings of a bus with the standard
# session bus's rules, open to every user, that looks for the services it starts on demand in
# <service folder> first.
session_bus_config() {
    local services=${2:+  <servicedir>$2</servicedir>
}
    cat >"$1" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
$services  <include>/usr/share/dbus-1/session.conf</include>
  <policy context="default">
    <allow user="*"/>
  </policy>
</busconfig>
EOF
}

# _session_bus_service <name> <command...>: what the session bus starts when <name> is asked
# for and nobody owns it.
_session_bus_service() {
    local name=$1
    shift
    printf '[D-BUS Service]\nName=%s\nExec=%s\n' "$name" "$*" \
        >"$SESSION_BUS_SERVICES/$name.service.new"
    mv "$SESSION_BUS_SERVICES/$name.service.new" "$SESSION_BUS_SERVICES/$name.service"
}

# dbus_has_name <name>: true while someone owns the name on the session bus.
dbus_has_name() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}

# sni <activate|menu|menu-click> <item> [entry]: act on a StatusNotifierItem as a tray host does.
sni() { "$SESSION_PYTHON" "$_SESSION_TOOLS/sni.py" "$@"; }

# True once a StatusNotifierItem host has registered with the session's watcher.
sni_host_registered() {
    dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher \
        /StatusNotifierWatcher org.freedesktop.DBus.Properties.Get \
        string:org.kde.StatusNotifierWatcher string:IsStatusNotifierHostRegistered \
        2>/dev/null | grep -q 'boolean true'
}

# sni_item_of <pid>: print the bus name of the StatusNotifierItem that the
# process serves and the watcher lists; fails while there is none. Watchers list an item by
# the name it registered with, or (Plasma's) as "<its unique name>/StatusNotifierItem".
sni_item_of() {
    local items name
    items=$(dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher \
        /StatusNotifierWatcher org.freedesktop.DBus.Properties.Get \
        string:org.kde.StatusNotifierWatcher string:RegisteredStatusNotifierItems \
        2>/dev/null) || return 1
    grep -o "org\.kde\.StatusNotifierItem-$1-[0-9]*" <<<"$items" | head -n1 | grep . && return 0
    for name in $(grep -o '":[0-9.]*/' <<<"$items" | tr -d '"/'); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
            grep -qx "   uint32 $1" && { printf '%s\n' "$name"; return 0; }
    done
    return 1
}

# ---------------------------------------------------------------- accessibility

# Asked without D-Bus activation, which would start a second launcher of its own.
_atspi_bus_ready() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null |
        grep -q 'boolean true' &&
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress 2>/dev/null | grep -q 'unix:'
}

# session_start_atspi: the accessibility bus (AT-SPI) on the private session bus, as a
# desktop with a screen reader has it; programs started afterwards can join it.
session_start_atspi() {
    local launcher=${ATSPI_BUS_LAUNCHER:-/usr/libexec/at-spi-bus-launcher}
    [[ -x $launcher ]] || { _session_log "no $launcher (apt-get install at-spi2-core)"; return 1; }
    _session_bg atspi "$launcher" --launch-immediately --a11y=1
    _session_await atspi "$SPAWNED_PID" _atspi_bus_ready
}
