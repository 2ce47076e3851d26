# shellcheck shell=bash
# The private desktop the tests run the real program on: a session bus, a display with a
# window manager and a tray host, a sound server with a null sink to record from, and a fake
# wall clock. Sources tests/support/driver.sh (reporting, waiting, INI alarms).
#
#   source tests/support/session.sh
#   session_start            # D-Bus + Xvfb + openbox + trayer + PulseAudio
#   session_spawn_program dorvell "$program"
#   ...
#   (session_stop runs on EXIT)
#
# Set before session_start to run another kind of desktop:
#   SESSION_DISPLAY=x11|sway          Xvfb with openbox (default), or sway on Wayland, run
#                                     headless, whose swaybar hosts tray icons over D-Bus
#   SESSION_TRAY=trayer|xfce|none     on X11: trayer (XEmbed, default), the XFCE panel
#                                     (StatusNotifierItem over D-Bus) or no tray at all
#   SESSION_SOUND=pulseaudio|pipewire the sound server, with a null sink to record from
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
#   sound        record_start <file.wav>  record_stop  recording_has_sound  make_tone <file> <s>
#                audio_peak <file>  audio_is_silent <file> [threshold]
#                audio_first_sound_offset <file> [threshold_percent]
#   fake clock   faketime_start <time>  faketime_start_fast <time> <speed>  faketime_set <time>
#                faketime_run <command...>  faketime_now  faketime_program_now <pid>
#                faketime_program_clock_ready <pid>  faketime_forget <pid>
#   variables    SESSION_DIR  SESSION_PYTHON  SESSION_SINK  SESSION_RECORD_FILE  SPAWNED_PID
#                PROGRAM_PID (of session_spawn_program)  SESSION_TRAYER_PID  FAKETIME_LIB

[[ -n ${_SESSION_LOADED:-} ]] && return 0
_SESSION_LOADED=1
_SESSION_SUPPORT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$_SESSION_SUPPORT/driver.sh"

SESSION_DISPLAY=${SESSION_DISPLAY:-x11}
SESSION_TRAY=${SESSION_TRAY:-trayer}
SESSION_SOUND=${SESSION_SOUND:-pulseaudio}
SESSION_SINK=dorvell_sink
SESSION_SCREEN=1920x1080x24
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

# ---------------------------------------------------------------- X11

# Prints the window id (decimal) owning an X selection, 0 when unowned.
x_selection_owner() {
    "$SESSION_PYTHON" - "$1" <<'EOF'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XGetSelectionOwner.restype = ctypes.c_ulong
x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
dpy = x.XOpenDisplay(None)
if not dpy:
    sys.exit(2)
print(x.XGetSelectionOwner(dpy, x.XInternAtom(dpy, sys.argv[1].encode(), 0)))
x.XCloseDisplay(dpy)
EOF
}

_window_pid() {
    xprop -id "$1" _NET_WM_PID 2>/dev/null | sed -n 's/.*= \([0-9]\+\)$/\1/p'
}

_display_free() {
    [[ ! -e /tmp/.X11-unix/X$1 && ! -e /tmp/.X$1-lock ]]
}

_display_ready() {
    [[ -s $SESSION_DIR/display ]] && xdpyinfo -display ":$1" >/dev/null 2>&1
}

# Xvfb reports through -displayfd only once it accepts connections, and only
# when it really got the display, so two sessions racing for a number cannot
# end up talking to each other's server.
_session_start_xvfb() {
    local n pid
    for n in $(seq 20 99); do
        _display_free "$n" || continue
        : >"$SESSION_DIR/display"
        _session_bg xvfb Xvfb ":$n" -displayfd 3 -screen 0 "$SESSION_SCREEN" \
            -nolisten tcp -noreset 3>"$SESSION_DIR/display"
        pid=$SPAWNED_PID
        if wait_for "$SESSION_TIMEOUT" _session_ready_or_dead "$pid" _display_ready "$n" &&
           session_alive "$pid" && _display_ready "$n"; then
            _session_setenv DISPLAY ":$n"
            return 0
        fi
        _session_kill_tree "$pid"
        unset 'SESSION_PIDS[-1]'
    done
    _session_log "no X display could be started; last Xvfb log:"
    cat "$SESSION_DIR/log/xvfb.log" >&2
    return 1
}

_wm_running() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) || return 1
    check=${check##*# }
    [[ $check == 0x* ]] && xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -q Openbox
}

_session_start_openbox() {
    _session_bg openbox openbox --sm-disable
    _session_await openbox "$SPAWNED_PID" _wm_running
}

_openbox_reads() { xprop -root _OB_CONFIG_FILE 2>/dev/null | grep -qF "\"$1\""; }

# session_openbox_no_focus_stealing: when several windows come and go at once, a window that
# maps while the driver types into another one must not take the keys: openbox is replaced by
# one that does not focus new windows, so only the driver's own activation moves the focus.
session_openbox_no_focus_stealing() {
    local config=$SESSION_DIR/openbox-rc.xml
    sed 's|<focusNew>yes</focusNew>|<focusNew>no</focusNew>|' /etc/xdg/openbox/rc.xml >"$config"
    grep -q '<focusNew>no</focusNew>' "$config" || return 1
    _session_bg openbox-quiet openbox --sm-disable --replace --config-file "$config"
    _session_await openbox-quiet "$SPAWNED_PID" _openbox_reads "$config" || return 1
    wait_for 20 _wm_running
}

SESSION_TRAYER_PID=
_tray_owned_by_trayer() {
    local owner
    owner=$(x_selection_owner _NET_SYSTEM_TRAY_S0) || return 1
    [[ $owner != 0 ]] && [[ $(_window_pid "$owner") == "$SESSION_TRAYER_PID" ]]
}

_session_start_trayer() {
    _session_bg trayer trayer --edge top --align right --widthtype request \
        --height 24 --transparent false --SetDockType true --SetPartialStrut true
    SESSION_TRAYER_PID=$SPAWNED_PID
    _session_await trayer "$SESSION_TRAYER_PID" _tray_owned_by_trayer
}

# ---------------------------------------------------------------- D-Bus

# A private session bus: Qt and libpulse would otherwise look for the
# user's bus, or autolaunch one that outlives the test. It is the standard
# session bus, open to every user: sway refuses to run as root and so runs as
# another user here, and its bar must reach the program's tray icon.
_session_start_dbus() {
    local addr="unix:path=$SESSION_DIR/bus"
    cat >"$SESSION_DIR/bus.conf" <<'EOF'
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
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
# process serves and the watcher lists; fails while there is none.
sni_item_of() {
    local items
    items=$(dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher \
        /StatusNotifierWatcher org.freedesktop.DBus.Properties.Get \
        string:org.kde.StatusNotifierWatcher string:RegisteredStatusNotifierItems \
        2>/dev/null) || return 1
    grep -o "org\.kde\.StatusNotifierItem-$1-[0-9]*" <<<"$items" | head -n1 | grep .
}

# ---------------------------------------------------------------- XFCE panel

# The XFCE panel with only its notification area, which hosts StatusNotifierItems
# (and XEmbed icons), at the top left of the screen. Its settings come from the
# session's own XDG_CONFIG_HOME through xfconfd.
_session_start_xfce_panel() {
    local conf=$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml xfconfd
    mkdir -p "$conf"
    cat >"$conf/xfce4-panel.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="length" type="uint" value="100"/>
      <property name="size" type="uint" value="30"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
EOF
    xfconfd=$(ls /usr/lib/*/xfce4/xfconf/xfconfd 2>/dev/null | head -n1)
    [[ -x $xfconfd ]] || { _session_log "xfconfd not found"; return 1; }
    _session_bg xfconfd "$xfconfd"
    _session_await xfconfd "$SPAWNED_PID" dbus_has_name org.xfce.Xfconf || return 1
    session_start_xfce_panel_only
}

# Starts (or starts again, after session_stop_xfce_panel) the panel itself.
SESSION_PANEL_PID=
session_start_xfce_panel_only() {
    _session_bg xfce4-panel xfce4-panel --disable-wm-check
    SESSION_PANEL_PID=$SPAWNED_PID
    _session_await xfce4-panel "$SESSION_PANEL_PID" sni_host_registered
}

# Ends the panel as a restart of it does: its tray host leaves the bus.
session_stop_xfce_panel() {
    xfce4-panel --quit >/dev/null 2>&1
    session_wait_exit 20 "$SESSION_PANEL_PID" || _session_kill_tree "$SESSION_PANEL_PID"
    _session_dead "$SESSION_PANEL_PID" && ! dbus_has_name org.kde.StatusNotifierWatcher
}

# xfce_panel_item_point <n>: print "x y", the middle of the n-th icon (from 1)
# in the panel's notification area, the panel's only plugin.
xfce_panel_item_point() {
    local n=$1 w X Y WIDTH HEIGHT best=0 bestw
    for w in $(xdotool search --onlyvisible --class '^xfce4-panel$' 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$w" | grep -E '^(WIDTH|HEIGHT)=')"
        (( WIDTH > best )) && { best=$WIDTH; bestw=$w; }
    done
    (( best > 0 )) || return 1
    eval "$(xdotool getwindowgeometry --shell "$bestw" | grep -E '^(X|Y|HEIGHT)=')"
    printf '%d %d\n' $(( X + HEIGHT * (2 * n - 1) / 2 )) $(( Y + HEIGHT / 2 ))
}

# ---------------------------------------------------------------- sway

# sway on a headless output, its bar hosting tray icons. sway will not run as
# root, so as root it runs as nobody, with a runtime folder of its own; the
# program reaches its Wayland socket by absolute path.
SESSION_SWAY_DIR=
_sway_ready() {
    [[ -S $SESSION_SWAY_DIR/wayland-1 ]] && compgen -G "$SESSION_SWAY_DIR/sway-ipc.*.sock" >/dev/null
}

_session_start_sway() {
    local -a as_user=()
    SESSION_SWAY_DIR=$SESSION_DIR/sway
    mkdir -p "$SESSION_SWAY_DIR"
    chmod 700 "$SESSION_SWAY_DIR"
    cat >"$SESSION_SWAY_DIR/config" <<'EOF'
output HEADLESS-1 resolution 1920x1080
default_border normal
bar {
    position top
    status_command true
    tray_output *
}
EOF
    if (( $(id -u) == 0 )); then
        chmod 711 "$SESSION_DIR"
        chown -R nobody: "$SESSION_SWAY_DIR"
        as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
    fi
    _session_bg sway "${as_user[@]}" env -u DISPLAY -u WAYLAND_DISPLAY \
        HOME="$SESSION_SWAY_DIR" XDG_RUNTIME_DIR="$SESSION_SWAY_DIR" \
        WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway -c "$SESSION_SWAY_DIR/config"
    _session_await sway "$SPAWNED_PID" _sway_ready || return 1
    _session_setenv WAYLAND_DISPLAY "$SESSION_SWAY_DIR/wayland-1"
    _session_setenv SWAYSOCK "$(compgen -G "$SESSION_SWAY_DIR/sway-ipc.*.sock" | head -n1)"
    _session_setenv QT_QPA_PLATFORM wayland
    _session_unsetenv DISPLAY
    # swaybar is sway's child; it becomes the tray host once it is on the bus.
    _session_await swaybar "$SPAWNED_PID" sni_host_registered
}

# sway_window <title> [pid]: print the sway container id of a window titled exactly <title>.
sway_window() {
    swaymsg -t get_tree 2>/dev/null | "$SESSION_PYTHON" -c '
import json, sys
title, pid = sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else ""
def walk(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child)
for node in walk(json.load(sys.stdin)):
    if node.get("name") == title and node.get("pid") and (not pid or str(node["pid"]) == pid):
        print(node["id"])
        sys.exit(0)
sys.exit(1)' "$@"
}

# wait_sway_window <timeout_s> <title> [pid]: wait for such a window, print its container id.
wait_sway_window() {
    local timeout=$1; shift
    wait_for "$timeout" sway_window "$@" || return 1
    sway_window "$@"
}

# ---------------------------------------------------------------- PipeWire

_pipewire_pulse_ready() {
    [[ -S $XDG_RUNTIME_DIR/pulse/native ]] && pactl info 2>/dev/null | grep -q 'on PipeWire'
}

_pipewire_sink_ready() {
    pactl list short sinks 2>/dev/null | grep -q "^[0-9]*[[:space:]]$SESSION_SINK[[:space:]]" &&
        pactl set-default-sink "$SESSION_SINK" 2>/dev/null && _pulse_ready
}

# PipeWire with its session manager and its PulseAudio server, as Debian 12's
# desktops run it, with the same null sink as the PulseAudio session.
_session_start_pipewire() {
    _session_setenv PULSE_SERVER "unix:$XDG_RUNTIME_DIR/pulse/native"
    printf 'autospawn = no\n' >"$SESSION_DIR/pulse-client.conf"
    _session_setenv PULSE_CLIENTCONFIG "$SESSION_DIR/pulse-client.conf"
    _session_bg pipewire pipewire
    _session_await pipewire "$SPAWNED_PID" test -S "$XDG_RUNTIME_DIR/pipewire-0" || return 1
    _session_bg wireplumber wireplumber
    _session_bg pipewire-pulse pipewire-pulse
    _session_await pipewire-pulse "$SPAWNED_PID" _pipewire_pulse_ready || return 1
    pactl load-module module-null-sink "sink_name=$SESSION_SINK" rate=44100 channels=2 \
        >/dev/null || return 1
    _session_await pipewire-pulse "$SPAWNED_PID" _pipewire_sink_ready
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

# ---------------------------------------------------------------- PulseAudio

_pulse_ready() {
    pactl info 2>/dev/null | grep -q "^Default Sink: $SESSION_SINK\$"
}

_session_start_pulse() {
    local dir=$SESSION_DIR/pulse
    mkdir -p "$dir/state" "$dir/home"
    chmod 700 "$dir" "$dir/state"
    cat >"$dir/default.pa" <<EOF
load-module module-native-protocol-unix socket=$dir/native auth-anonymous=1 auth-cookie-enabled=0
load-module module-null-sink sink_name=$SESSION_SINK rate=44100 channels=2
set-default-sink $SESSION_SINK
EOF
    printf 'autospawn = no\n' >"$dir/client.conf"
    _session_setenv PULSE_RUNTIME_PATH "$dir"
    _session_setenv PULSE_STATE_PATH "$dir/state"
    _session_setenv PULSE_CLIENTCONFIG "$dir/client.conf"
    _session_setenv PULSE_COOKIE "$dir/state/cookie"
    _session_setenv PULSE_SERVER "unix:$dir/native"
    # HOME is only swapped for the daemon, which otherwise drops a cookie
    # into the real ~/.config/pulse.
    _session_bg pulseaudio env HOME="$dir/home" pulseaudio -n -F "$dir/default.pa" \
        --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
        --realtime=no --high-priority=no --log-target=stderr
    _session_await pulseaudio "$SPAWNED_PID" _pulse_ready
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

# ---------------------------------------------------------------- windows

# Escape regex characters: xdotool matches names and classes as regexes.
# shellcheck disable=SC2016
_xdotool_literal() { printf '%s' "$1" | sed 's/[][\.*^$(){}?+|/]/\\&/g'; }

# title_pattern <title>: the regex that matches exactly that window title.
title_pattern() { printf '^%s$' "$(_xdotool_literal "$1")"; }

# visible_windows <regex>: print the ids of the mapped windows whose title matches.
visible_windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null; }

# wait_window <timeout_s> <title>: print the id of a mapped window titled exactly <title>.
wait_window() {
    local pattern
    pattern=$(title_pattern "$2")
    wait_for "$1" visible_windows "$pattern" || return 1
    visible_windows "$pattern" | head -n1
}

# no_window <title>: true while no mapped window is titled exactly <title>.
no_window() { ! visible_windows "$(title_pattern "$1")" >/dev/null; }

window_name() { xdotool getwindowname "$1" 2>/dev/null; }

window_viewable() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

window_gone() { ! window_viewable "$1"; }

# x_window_count <pid>: every X window the process owns, shown or not (a ring window that was
# closed but never freed keeps its X window).
x_window_count() { xdotool search --pid "$1" 2>/dev/null | wc -l; }

# close_window <id>: close that very window as its title bar's close button does, wait for it
# to go.
close_window() {
    "$SESSION_PYTHON" "$_SESSION_SUPPORT/x_close.py" "$1" || return 1
    if ! wait_for 15 window_gone "$1"; then
        echo "window $1 stayed after the window manager was asked to close it" >&2
        return 1
    fi
}

_window_active() { [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]; }
_activate_window() {
    local i
    xdotool windowactivate "$1" >/dev/null 2>&1
    for (( i = 0; i < 10; i++ )); do
        _window_active "$1" && return 0
        sleep 0.05
    done
    return 1
}

# key_window <id> <keys...>: activate that very window, type the keys and wait for it to go.
key_window() {
    local id=$1; shift
    # Asked again while it does not come: a request can be lost to a window that is just mapping.
    if ! wait_for 15 _activate_window "$id"; then
        echo "window $id could not be activated (active: $(xdotool getactivewindow 2>&1))" >&2
        return 1
    fi
    xdotool key --clearmodifiers "$@" || return 1
    if ! wait_for 15 window_gone "$id"; then
        echo "window $id stayed after $* (active: $(xdotool getactivewindow 2>&1))" >&2
        return 1
    fi
}

# tray_icon_window <name-or-class>: print the id of the program's icon
# window docked in trayer (matched on WM_NAME, or WM_CLASS instance/class).
tray_icon_window() {
    local want=$1 top line re
    re='^[[:space:]]*(0x[0-9a-f]+) "(.*)": \("([^"]*)" "([^"]*)"\)'
    for top in $(xdotool search --class '^trayer$' 2>/dev/null); do
        while IFS= read -r line; do
            [[ $line =~ $re ]] || continue
            [[ ${BASH_REMATCH[2]} == "$want" || ${BASH_REMATCH[3]} == "$want" ||
               ${BASH_REMATCH[4]} == "$want" ]] || continue
            window_viewable "${BASH_REMATCH[1]}" || continue
            printf '%d\n' "${BASH_REMATCH[1]}"
            return 0
        done < <(xwininfo -tree -id "$top" 2>/dev/null)
    done
    return 1
}

# wait_tray_icon <timeout_s> <name-or-class>: wait until docked, print its id.
wait_tray_icon() {
    wait_for "$1" tray_icon_window "$2" || return 1
    tray_icon_window "$2"
}

# tray_icon_click <winid> <button> [double]: click the middle of the icon.
tray_icon_click() {
    local win=$1 button=$2 WIDTH HEIGHT
    local -a repeat=()
    [[ ${3:-} == double ]] && repeat=(--repeat 2 --delay 80)
    eval "$(xdotool getwindowgeometry --shell "$win" | grep -E '^(WIDTH|HEIGHT)=')"
    # No --sync: it stalls for seconds when the pointer is already there, and
    # the click is queued behind the move on the same connection anyway.
    xdotool mousemove --window "$win" $(( WIDTH / 2 )) $(( HEIGHT / 2 )) \
        click "${repeat[@]}" "$button"
}

_popup_window() {
    local class=$1 w
    for w in $(xdotool search --onlyvisible --class "^$(_xdotool_literal "$class")\$" 2>/dev/null); do
        xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' || continue
        printf '%s\n' "$w"
        return 0
    done
    return 1
}

# wait_popup <timeout_s> <class>: print the id of a shown popup (e.g. a context
# menu: an override-redirect window of the program's WM_CLASS).
wait_popup() {
    wait_for "$1" _popup_window "$2" || return 1
    _popup_window "$2"
}

# ---------------------------------------------------------------- audio

_record_started() { (( $(stat -c %s "$SESSION_RECORD_FILE" 2>/dev/null || echo 0) > 44 )); }

# record_start <file.wav>: record the null sink's monitor until record_stop.
# Returns once samples are flowing, so sound played afterwards is captured.
record_start() {
    if [[ -n $SESSION_RECORD_PID ]]; then
        _session_log "a recording is already running"
        return 1
    fi
    SESSION_RECORD_FILE=$1
    rm -f "$SESSION_RECORD_FILE"
    # A short latency keeps the server-side buffer (lost on stop) small and
    # the file's timeline close to the wall clock.
    parec -d "$SESSION_SINK.monitor" --latency-msec=20 --file-format=wav \
        "$SESSION_RECORD_FILE" 2>"$SESSION_DIR/log/parec.log" &
    SESSION_RECORD_PID=$!
    if ! wait_for "$SESSION_TIMEOUT" _record_started; then
        cat "$SESSION_DIR/log/parec.log" >&2
        record_stop
        return 1
    fi
}

# record_stop: end the recording; parec finalises the wav header on TERM.
record_stop() {
    local pid=$SESSION_RECORD_PID rc=0
    [[ -n $pid ]] || return 1
    SESSION_RECORD_PID=
    kill -TERM "$pid" 2>/dev/null || true
    wait_for 10 _session_dead "$pid" || { kill -KILL "$pid" || true; rc=1; }
    wait "$pid" 2>/dev/null || true
    soxi "$SESSION_RECORD_FILE" >/dev/null 2>&1 || rc=1
    return "$rc"
}

# sox's "stat" report for a file, after the given effects. The wav that
# parec is still writing has no length in its header yet, so lengths are
# ignored: every audio_* helper also works on a recording in progress.
_audio_stat() {
    local file=$1; shift
    sox --ignore-length "$file" -n "$@" stat 2>&1
}

_audio_length() { awk '/^Length \(seconds\)/ { print $3; found = 1 } END { exit !found }'; }

# recording_has_sound: the running recording holds sound (audio_is_silent answers 1 for sound
# and 2 when the file cannot be read).
recording_has_sound() { audio_is_silent "$SESSION_RECORD_FILE" 0.05; (( $? == 1 )); }

# audio_peak <file>: print the peak absolute amplitude (0..1).
audio_peak() {
    _audio_stat "$1" | awk '
        /^Maximum amplitude/ { max = $3 < 0 ? -$3 : $3; seen++ }
        /^Minimum amplitude/ { min = $3 < 0 ? -$3 : $3; seen++ }
        END { if (seen != 2) exit 1; printf "%.6f\n", (max > min ? max : min) }'
}

# audio_is_silent <file> [threshold=0.01]
audio_is_silent() {
    local peak
    peak=$(audio_peak "$1") || return 2
    awk -v p="$peak" -v t="${2:-0.01}" 'BEGIN { exit !(p < t) }'
}

# audio_first_sound_offset <file> [threshold_percent=1]: print the seconds
# from the start of the file to the first sound; fails if there is none.
audio_first_sound_offset() {
    local total rest
    total=$(_audio_stat "$1" | _audio_length) || return 2
    rest=$(_audio_stat "$1" silence 1 0.001 "${2:-1}%" | _audio_length) || return 2
    awk -v r="$rest" 'BEGIN { exit !(r > 0) }' || return 1
    awk -v t="$total" -v r="$rest" 'BEGIN { printf "%.3f\n", t - r }'
}

# make_tone <file> <seconds>: 440 Hz sine at -6 dBFS; the format follows the
# extension (wav, mp3, flac, ogg, wv, or anything else sox can write).
make_tone() {
    local file=$1 seconds=$2
    local -a depth=()
    case ${file##*.} in
        wav|flac|wv) depth=(-b 16) ;;
    esac
    sox -n -r 44100 -c 2 "${depth[@]}" "$file" synth "$seconds" sine 440 vol 0.5
}

# ---------------------------------------------------------------- faketime

_faketime_find_lib() {
    local lib
    for lib in /usr/lib/*/faketime/libfaketime.so.1; do
        [[ -r $lib ]] && { printf '%s' "$lib"; return 0; }
    done
    return 1
}
FAKETIME_LIB=${FAKETIME_LIB:-$(_faketime_find_lib)}

# _faketime_write <time> [speed]
_faketime_write() {
    local when=$1 speed=${2:-} file=$SESSION_DIR/faketime.rc target
    if ! target=$(date -d "$when" '+%s' 2>/dev/null) ||
       [[ ! $when =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}\ [0-9]{2}:[0-9]{2}:[0-9]{2}$ ]]; then
        _session_log "bad time '$when', want 'YYYY-mm-dd HH:MM:SS'"
        return 1
    fi
    # An offset from the real clock, not a start time: every faked process,
    # including the commands a program runs, then shares one ticking clock.
    # Rename so a program re-reading the file never sees it half written.
    awk -v t="$target" -v now="${EPOCHREALTIME/,/.}" -v x="$speed" \
        'BEGIN { printf "%+.6fs%s\n", t - now, x == "" ? "" : " x" x }' >"$file.new" &&
        mv -f "$file.new" "$file"
}

# faketime_start <'YYYY-mm-dd HH:MM:SS'>: programs run with faketime_run
# start their wall clock at that moment and it ticks on from there.
faketime_start() {
    [[ -n $SESSION_DIR ]] || { _session_log "faketime_start needs session_start"; return 1; }
    [[ -r $FAKETIME_LIB ]] || { _session_log "libfaketime not found"; return 1; }
    _faketime_write "$1" || return 1
    _session_setenv FAKETIME_TIMESTAMP_FILE "$SESSION_DIR/faketime.rc"
    _session_setenv FAKETIME_NO_CACHE 1
    # Qt timers run on CLOCK_MONOTONIC; faking it too makes them stall or
    # jump whenever the wall clock is moved.
    _session_setenv FAKETIME_DONT_FAKE_MONOTONIC 1
}

# faketime_start_fast <'YYYY-mm-dd HH:MM:SS'> <speed>: as faketime_start, with the fake wall
# clock running <speed> times as fast as the real one. The commands a program runs share its
# clock (libfaketime hands them its start through FAKETIME_SHARED); the monotonic clock, and
# with it every Qt timer, stays real.
faketime_start_fast() {
    faketime_start "$1" && _faketime_write "$1" "$2"
}

# faketime_set <'YYYY-mm-dd HH:MM:SS'>: move the clock of every running
# faked program to that moment (seen on their next clock read).
faketime_set() {
    [[ -n ${FAKETIME_TIMESTAMP_FILE:-} ]] || { _session_log "call faketime_start first"; return 1; }
    _faketime_write "$1"
}

# libfaketime keeps per-process shared memory that is not removed when the
# process is killed, or when its pid is handed on by exec; a later process
# that gets the same pid then fails to start its fake clock.
faketime_forget() {
    rm -f "/dev/shm/faketime_shm_$1" "/dev/shm/sem.faketime_sem_$1"
}

# faketime_run <command...>: run an external command under the faked clock.
faketime_run() {
    [[ -n ${FAKETIME_TIMESTAMP_FILE:-} ]] || { _session_log "call faketime_start first"; return 1; }
    local pidfile rc=0
    pidfile=$(mktemp "$SESSION_DIR/faketime.pid.XXXXXX") || return 1
    (
        printf '%s' "$BASHPID" >"$pidfile"
        LD_PRELOAD="$FAKETIME_LIB${LD_PRELOAD:+:$LD_PRELOAD}" exec "$@"
    ) || rc=$?
    faketime_forget "$(<"$pidfile")"
    rm -f "$pidfile"
    return "$rc"
}

# faketime_now: the fake clock's time now, in seconds with nanoseconds.
faketime_now() { faketime_run date '+%s.%N'; }

# faketime_program_now <pid>: the time a program started with session_spawn_program reads,
# through its libfaketime shared memory (on a fast clock it runs apart from faketime_now).
faketime_program_now() {
    FAKETIME_SHARED="/faketime_sem_$1 /faketime_shm_$1" LD_PRELOAD="$FAKETIME_LIB" date '+%s.%N'
}

# faketime_program_clock_ready <pid>: the program has set up its fake clock.
faketime_program_clock_ready() { [[ -e /dev/shm/faketime_shm_$1 ]]; }
