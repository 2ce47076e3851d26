# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# The private desktop the tests run the real program on: a session bus, a display with a
# window manager and a tray host, a sound server with a null sink to record from, and a fake
# wall clock. Sources tests/support/driver.sh (reporting, waiting, INI alarms) and its own
# parts: session_display.sh (X11, the tray hosts, sway, windows), session_shells.sh with
# session_gnome.sh and session_plasma.sh (GNOME Shell and KDE Plasma on Wayland),
# session_sound.sh (PulseAudio, PipeWire, recording), session_clock.sh (libfaketime) and
# session_notify.sh (notification servers).
#
#   source tests/support/session.sh
#   session_start            # D-Bus + Xvfb + openbox + trayer + PulseAudio
#   session_spawn_program dorvell "$program"
#   ...
#   (session_stop runs on EXIT)
#
# Set before session_start to run another kind of desktop:
#   SESSION_DISPLAY=x11|sway|gnome|plasma
#                                     Xvfb with openbox (default), or sway on Wayland, run
#                                     headless, whose swaybar hosts tray icons over D-Bus, or
#                                     GNOME Shell 43 headless on Wayland, or KDE Plasma 5.27
#                                     (KWin's virtual back end, plasmashell's system tray);
#                                     both shells run X11 programs on their Xwayland, on a
#                                     private system bus, and let Qt pick its platform
#   SESSION_TRAY=trayer|xfce|none     on X11: trayer (XEmbed, default), the XFCE panel
#                                     (StatusNotifierItem over D-Bus) or no tray at all
#   SESSION_TRAY=appindicator|none    on GNOME: the AppIndicator extension, or no tray at all
#   SESSION_SOUND=pulseaudio|pipewire the sound server, with a null sink to record from
#   SESSION_SCREEN=<w>x<h>x<depth>    the X screen (default 1920x1080x24)
#
# Everything lives in $SESSION_DIR ($SESSION_DIR/work is the test's own folder, logs are in
# $SESSION_DIR/log/<name>.log) and is torn down by session_stop. Call the session_*, record_*
# and faketime_* functions from the test's own shell, never inside $(...): they keep state in
# shell variables and the processes they start must be children of that shell.
#
# What a test may call (the _session_*, _faketime_* and other underscored functions are this
# file's own):
#
#   session      session_start  session_stop  session_start_atspi
#                session_start_xfce_panel_only  session_stop_xfce_panel
#                session_openbox_no_focus_stealing
#   processes    session_spawn <name> <command...>          tracked; pid in $SPAWNED_PID
#                session_spawn_program <name> <command...>  the same, under the fake clock
#                                                           once faketime_start ran; the
#                                                           pid is the program's own
#                session_kill <pid>  session_wait_exit <timeout_s> <pid>
#                expect_clean_exit <timeout_s> <pid> <when>  ends with 0, or the test fails
#                session_alive <pid>  session_descendants <pid>
#                session_program_pid <spawned pid> <program>
#   X11 windows  wait_window <timeout_s> <title>  no_window <title>  title_pattern <title>
#                visible_windows <regex>  window_name <id>  window_viewable <id>
#                window_gone <id>  x_window_count <pid>
#                close_window <id>  key_window <id> <keys...>  wait_popup <timeout_s> <class>
#                x_selection_owner <selection>
#   tray         tray_icon_window <name>  wait_tray_icon <timeout_s> <name>
#                tray_icon_click <id> <button> [double]  xfce_panel_item_point <n>
#   D-Bus        dbus_has_name <name>  sni_host_registered  sni_item_of <pid>
#                sni <activate|menu|menu-click> <item> [entry]   (tests/support/sni.py)
#   Wayland      sway_window <title> [pid]  wait_sway_window <timeout_s> <title> [pid]
#   GNOME        gnome <command...>   its windows, stacking and focus, real clicks through
#                                     its remote desktop interface (tests/support/gnome.py)
#   Plasma       kwin <command...>    its windows, stacking and focus through KWin's
#                                     scripting (tests/support/kwin.py)
#   notifications session_start_notifyd (X11)  session_start_mako [option=value...] (sway)
#                session_stop_notifications  notification_capabilities
#                notifications_watch  (every call and signal, in $SESSION_NOTIFY_WATCH)
#                session_offer_mako_on_demand [option=value...] (started by the bus when asked)
#                mako_notifications  (makoctl list)
#   sound        record_start <file.wav>  record_stop  recording_has_sound  make_tone <file> <s>
#                audio_peak <file>  audio_is_silent <file> [threshold]
#                audio_first_sound_offset <file> [threshold_percent]
#   fake clock   faketime_start <time>  faketime_start_fast <time> <speed>  faketime_set <time>
#                faketime_run <command...>  faketime_now  faketime_program_now <pid>
#                faketime_program_clock_ready <pid>  faketime_forget <pid>
#   variables    SESSION_DIR  SESSION_PYTHON  SESSION_SINK  SESSION_RECORD_FILE  SPAWNED_PID
#                PROGRAM_PID (of session_spawn_program)  SESSION_TRAYER_PID  FAKETIME_LIB
#                SESSION_NOTIFY_PID  SESSION_NOTIFY_WATCH

[[ -n ${_SESSION_LOADED:-} ]] && return 0
_SESSION_LOADED=1
_SESSION_SUPPORT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$_SESSION_SUPPORT/driver.sh"
# The session's parts; each is sourced here only.
source "$_SESSION_SUPPORT/session_display.sh"
source "$_SESSION_SUPPORT/session_shells.sh"
source "$_SESSION_SUPPORT/session_gnome.sh"
source "$_SESSION_SUPPORT/session_plasma.sh"
source "$_SESSION_SUPPORT/session_sound.sh"
source "$_SESSION_SUPPORT/session_clock.sh"
source "$_SESSION_SUPPORT/session_notify.sh"

SESSION_DISPLAY=${SESSION_DISPLAY:-x11}
SESSION_TRAY=${SESSION_TRAY:-trayer}
SESSION_SOUND=${SESSION_SOUND:-pulseaudio}
SESSION_SINK=dorvell_sink
SESSION_SCREEN=${SESSION_SCREEN:-1920x1080x24}
SESSION_TIMEOUT=${SESSION_TIMEOUT:-30}
SESSION_DIR=${SESSION_DIR:-}
SESSION_PIDS=()           # every background process we started, in order
SESSION_SAVED_ENV=()      # NAME=value / NAME (was unset), restored on stop
SESSION_RECORD_PID=
SESSION_RECORD_FILE=      # the wav being recorded, readable while it grows
SPAWNED_PID=              # pid of the last session_spawn
# Debian's own python starts far faster than a pyenv shim on PATH.
SESSION_PYTHON=${SESSION_PYTHON:-$(command -v /usr/bin/python3 || command -v python3)}

# ---------------------------------------------------------------- helpers

_session_log() { printf 'session: %s\n' "$*" >&2; }

# True while the process exists and has not exited (a zombie counts as gone).
session_alive() {
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null) || return 1
    [[ -n $state && $state != Z* ]]
}

_session_dead() { ! session_alive "$1"; }

session_descendants() {
    local child
    for child in $(pgrep -P "$1" 2>/dev/null); do
        session_descendants "$child"
        printf '%s\n' "$child"
    done
}

# Bash reaps finished background jobs by itself, so a recorded pid may by
# now belong to someone else: only touch it while it is still our child.
_session_our_child() {
    local ppid
    ppid=$(ps -o ppid= -p "$1" 2>/dev/null) || return 1
    (( ppid == BASHPID ))
}

# Stop a process and whatever it spawned, deepest first so that each parent
# is still there to reap its children (an orphan lingers as a zombie):
# TERM, then KILL after a grace period.
_session_kill_tree() {
    local pid=$1 p
    local -a tree
    _session_our_child "$pid" || { wait "$pid" 2>/dev/null || true; return 0; }
    mapfile -t tree < <(session_descendants "$pid")
    tree+=("$pid")
    for p in "${tree[@]}"; do
        kill -TERM "$p" 2>/dev/null || true
        if ! wait_for 10 _session_dead "$p" 2>/dev/null; then
            _session_log "pid $p ignored TERM, killing"
            kill -KILL "$p" 2>/dev/null || true
        fi
        faketime_forget "$p"
    done
    wait "$pid" 2>/dev/null || true
}

_session_setenv() {
    local name=$1 value=$2
    if [[ -v $name ]]; then
        SESSION_SAVED_ENV+=("$name=${!name}")
    else
        SESSION_SAVED_ENV+=("$name")
    fi
    export "$name=$value"
}

_session_unsetenv() {
    local name=$1
    [[ -v $name ]] || return 0
    SESSION_SAVED_ENV+=("$name=${!name}")
    unset "$name"
}

_session_restore_env() {
    local i entry
    for (( i=${#SESSION_SAVED_ENV[@]}-1; i>=0; i-- )); do
        entry=${SESSION_SAVED_ENV[i]}
        if [[ $entry == *=* ]]; then
            export "${entry%%=*}=${entry#*=}"
        else
            unset "$entry"
        fi
    done
    SESSION_SAVED_ENV=()
}

# _session_bg <logname> <command...>: start a tracked background process.
_session_bg() {
    local name=$1; shift
    "$@" >"$SESSION_DIR/log/$name.log" 2>&1 &
    SESSION_PIDS+=("$!")
    SPAWNED_PID=$!
}

_session_ready_or_dead() {
    local pid=$1; shift
    "$@" || _session_dead "$pid"
}

# _session_await <name> <pid> <command...>: wait until the freshly started
# process <name> is ready, i.e. the command succeeds; give up early if it dies.
_session_await() {
    local name=$1 pid=$2; shift 2
    if wait_for "$SESSION_TIMEOUT" _session_ready_or_dead "$pid" "$@" &&
       session_alive "$pid" && "$@"; then
        return 0
    fi
    _session_log "$name did not come up; its log:"
    cat "$SESSION_DIR/log/$name.log" >&2
    return 1
}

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
    cat >"$SESSION_DIR/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <servicedir>$SESSION_BUS_SERVICES</servicedir>
  <include>/usr/share/dbus-1/session.conf</include>
  <policy context="default">
    <allow user="*"/>
  </policy>
</busconfig>
EOF
    _session_bg dbus dbus-daemon --config-file="$SESSION_DIR/bus.conf" --nofork --nopidfile \
        --address="$addr"
    _session_await dbus "$SPAWNED_PID" test -S "$SESSION_DIR/bus" || return 1
    _session_setenv DBUS_SESSION_BUS_ADDRESS "$addr"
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
sni() { "$SESSION_PYTHON" "$_SESSION_SUPPORT/sni.py" "$@"; }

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

# ---------------------------------------------------------------- session

_session_start_display() {
    case $SESSION_DISPLAY in
        x11)
            _session_start_xvfb && _session_start_openbox || return 1
            case $SESSION_TRAY in
                trayer) _session_start_trayer ;;
                xfce) _session_start_xfce_panel ;;
                none) ;;
                *) _session_log "unknown SESSION_TRAY '$SESSION_TRAY'"; return 1 ;;
            esac
            ;;
        sway) _session_start_sway ;;
        gnome) _session_start_gnome ;;
        plasma) _session_start_plasma ;;
        *) _session_log "unknown SESSION_DISPLAY '$SESSION_DISPLAY'"; return 1 ;;
    esac
}

_session_start_sound() {
    case $SESSION_SOUND in
        pulseaudio) _session_start_pulse ;;
        pipewire) _session_start_pipewire ;;
        *) _session_log "unknown SESSION_SOUND '$SESSION_SOUND'"; return 1 ;;
    esac
}

_session_start_env() {
    mkdir -p "$SESSION_DIR/runtime" "$SESSION_DIR/log" "$SESSION_DIR/work" "$SESSION_DIR/home/config" \
        "$SESSION_DIR/home/data" "$SESSION_DIR/home/cache" "$SESSION_DIR/home/state"
    chmod 700 "$SESSION_DIR/runtime"
    _session_setenv XDG_RUNTIME_DIR "$SESSION_DIR/runtime"
    _session_setenv XDG_CONFIG_HOME "$SESSION_DIR/home/config"
    _session_setenv XDG_DATA_HOME "$SESSION_DIR/home/data"
    _session_setenv XDG_CACHE_HOME "$SESSION_DIR/home/cache"
    _session_setenv XDG_STATE_HOME "$SESSION_DIR/home/state"
    _session_setenv QT_QPA_PLATFORM xcb
    # The tests look for the program's English texts, which a desktop set to another language
    # would translate; Qt reads LANGUAGE also where the C locale is in force.
    _session_setenv LANGUAGE en
    _session_unsetenv WAYLAND_DISPLAY
    _session_unsetenv DBUS_SESSION_BUS_ADDRESS
}

# session_start: bring up the whole private desktop; registers session_stop on EXIT.
session_start() {
    if [[ -n $SESSION_DIR ]]; then
        _session_log "already running in $SESSION_DIR"
        return 1
    fi
    SESSION_DIR=$(mktemp -d /tmp/dorvell-e2e.XXXXXX) || return 1
    trap session_stop EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    if ! { _session_start_env && _session_start_dbus && _session_start_display &&
           _session_start_sound; }; then
        session_stop
        return 1
    fi
}

# session_stop: kill everything session_start/session_spawn started, remove $SESSION_DIR.
session_stop() {
    [[ -n $SESSION_DIR ]] || return 0
    # A failing step must not end the cleanup in a caller using set -e.
    local - i
    set +e
    if [[ -n $SESSION_RECORD_PID ]]; then
        record_stop >/dev/null 2>&1 || true
    fi
    for (( i=${#SESSION_PIDS[@]}-1; i>=0; i-- )); do
        _session_kill_tree "${SESSION_PIDS[i]}"
    done
    SESSION_PIDS=()
    _session_remove_x_locks
    _session_restore_env
    if [[ -n ${SESSION_KEEP_DIR:-} ]]; then
        _session_log "kept $SESSION_DIR"
    else
        rm -rf "$SESSION_DIR"
    fi
    SESSION_DIR=
    trap - EXIT INT TERM
}

# session_spawn <name> <command...>: run a program in the background, output
# in $SESSION_DIR/log/<name>.log; its pid is left in $SPAWNED_PID.
session_spawn() {
    _session_bg "$@"
}

# session_spawn_program <name> <command...>: start the program as a direct child of this
# shell (env hands over to it), so that its pid, left in $PROGRAM_PID and $SPAWNED_PID, is the
# one to signal and wait for. Once faketime_start ran, it runs on the fake clock: libfaketime
# comes first in LD_PRELOAD, before anything already preloaded (a sanitizer's runtime).
session_spawn_program() {
    local name=$1; shift
    if [[ -n ${FAKETIME_TIMESTAMP_FILE:-} ]]; then
        _session_bg "$name" env LD_PRELOAD="$FAKETIME_LIB${LD_PRELOAD:+:$LD_PRELOAD}" "$@"
    else
        _session_bg "$name" "$@"
    fi
    PROGRAM_PID=$SPAWNED_PID
}

# session_program_pid <spawned pid> <program>: print the pid of the process
# that runs <program>: the spawned process itself or one of its descendants
# (faketime_run, for one, starts it in a subshell).
session_program_pid() {
    local p want
    want=$(realpath "$2")
    for p in "$1" $(session_descendants "$1"); do
        [[ $(readlink "/proc/$p/exe" 2>/dev/null) == "$want" ]] && { printf '%s\n' "$p"; return 0; }
    done
    return 1
}

# session_kill <pid>: stop a spawned program (TERM, then KILL) and its children.
session_kill() {
    _session_kill_tree "$1"
}

# session_wait_exit <timeout_s> <pid>: wait for a spawned program to end and
# return its exit status (124 if it is still running at the deadline).
session_wait_exit() {
    local timeout=$1 pid=$2 rc=0
    wait_for "$timeout" _session_dead "$pid" || return 124
    wait "$pid" || rc=$?
    faketime_forget "$pid"
    return "$rc"
}

# expect_clean_exit <timeout_s> <pid> <when>: the program ends with status 0 in time, or the
# test fails saying "the program ended with <status> <when>".
expect_clean_exit() {
    local status
    session_wait_exit "$1" "$2"
    status=$?
    (( status == 0 )) || fail "the program ended with $status $3"
}
