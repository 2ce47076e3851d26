# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# The private desktop the real program runs on for the tests, scripts/run.sh,
# scripts/screenshots.sh and the benchmarks: a session bus, a display with a window manager and
# a tray host, a sound server with a null sink to record from, and a fake wall clock. Sources
# driver.sh (reporting, waiting, INI alarms) and its own parts beside it: processes.sh
# (starting, awaiting and stopping processes), bus.sh (the session bus, the tray over D-Bus,
# accessibility), display.sh (X11, the tray hosts, sway, windows), shells.sh with gnome.sh and
# plasma.sh (GNOME Shell and KDE Plasma on Wayland), sound.sh (PulseAudio, PipeWire,
# recording), clock.sh (libfaketime) and notify.sh (notification servers). This file starts and stops the whole.
#
#   source tools/session/session.sh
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
#                session_bus_config <file> [<service folder>]   a bus's settings, as the session's
#                sni <activate|menu|menu-click|tooltip> <item> [entry]   (tools/session/sni.py)
#   Wayland      sway_window <title> [pid]  wait_sway_window <timeout_s> <title> [pid]
#                sway_app_window <app id>  sway_node <id> <field>   (tools/session/sway_tree.py)
#   GNOME        gnome <command...>   its windows, stacking and focus, real clicks through
#                                     its remote desktop interface (tools/session/gnome.py)
#   Plasma       kwin <command...>    its windows, stacking and focus through KWin's
#                                     scripting (tools/session/kwin.py)
#   notifications session_start_notifyd (X11)  session_start_mako [option=value...] (sway)
#                session_stop_notifications  notification_capabilities
#                notifications_watch  (every call and signal, in $SESSION_NOTIFY_WATCH)
#                session_offer_mako_on_demand [option=value...] (started by the bus when asked)
#                mako_notifications  (makoctl list)
#   sound        record_start <file.wav>  record_stop  recording_has_sound  make_tone <file> <s>
#                audio_peak <file>  audio_is_silent <file> [threshold]
#                audio_first_sound_offset <file> [threshold_percent]
#                recording_tail_peak [seconds]  recording_sounds_now  recording_silent_now
#   fake clock   faketime_start <time>  faketime_start_fast <time> <speed>  faketime_set <time>
#                faketime_run <command...>  faketime_now  faketime_program_now <pid>
#                faketime_program_clock_ready <pid>  faketime_forget <pid>
#   variables    SESSION_DIR  SESSION_PYTHON  SESSION_SINK  SESSION_RECORD_FILE
#                SPAWNED_PID (of session_spawn and session_spawn_program: the process must be
#                a child of the test's own shell, so the pid cannot be printed from $(...))
#                SESSION_TRAYER_PID  FAKETIME_LIB  SESSION_NOTIFY_PID  SESSION_NOTIFY_WATCH

[[ -n ${_SESSION_LOADED:-} ]] && return 0
_SESSION_LOADED=1
_SESSION_TOOLS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$_SESSION_TOOLS/driver.sh"
# The session's parts; each is sourced here only.
source "$_SESSION_TOOLS/processes.sh"
source "$_SESSION_TOOLS/bus.sh"
source "$_SESSION_TOOLS/display.sh"
source "$_SESSION_TOOLS/shells.sh"
source "$_SESSION_TOOLS/gnome.sh"
source "$_SESSION_TOOLS/plasma.sh"
source "$_SESSION_TOOLS/sound.sh"
source "$_SESSION_TOOLS/clock.sh"
source "$_SESSION_TOOLS/notify.sh"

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

# ---------------------------------------------------------------- the session's environment

_session_log() { printf 'session: %s\n' "$*" >&2; }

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
