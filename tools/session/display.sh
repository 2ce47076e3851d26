# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Part of tools/session/session.sh, which sources it: the display: Xvfb with openbox and a tray
# host (trayer or the XFCE panel), or sway on Wayland, and the windows on it.
# Tests source session.sh, never this file; what they may call is listed there.

# ---------------------------------------------------------------- X11

# Prints the window id (decimal) owning an X selection, 0 when unowned.
x_selection_owner() { "$SESSION_PYTHON" "$_SESSION_TOOLS/x_selection_owner.py" "$1"; }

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
sway_window() { _sway_tree window "$@"; }

# sway_app_window <app id>: print the container id of the first window of that Wayland app id.
sway_app_window() { _sway_tree app "$1"; }

# sway_node <id> <field>: print a field of the container with that id (JSON).
sway_node() { _sway_tree field "$1" "$2"; }

_sway_tree() { swaymsg -t get_tree 2>/dev/null | "$SESSION_PYTHON" "$_SESSION_TOOLS/sway_tree.py" "$@"; }

# wait_sway_window <timeout_s> <title> [pid]: wait for such a window, print its container id.
wait_sway_window() {
    local timeout=$1; shift
    wait_for "$timeout" sway_window "$@" || return 1
    sway_window "$@"
}

# ---------------------------------------------------------------- windows

# Escape regex characters: xdotool matches names and classes as regexes.
# shellcheck disable=SC2016
_xdotool_literal() { printf '%s' "$1" | sed 's/[][\.*^$(){}?+|/]/\\&/g'; }

# title_pattern <title>: the regex that matches exactly that window title.
title_pattern() { printf '^%s$' "$(_xdotool_literal "$1")"; }

# visible_windows <regex>: print the ids of the mapped windows whose title matches.
# A window that goes while xdotool walks the tree ends it with an X error (BadWindow) and the
# same status as "none found": such a walk is taken again, so that a window closing elsewhere
# never reads as this one missing.
visible_windows() {
    local attempt said
    for (( attempt = 0; attempt < 10; attempt++ )); do
        said=$(xdotool search --onlyvisible --name "$1" 2>&1)
        [[ $said == *'X Error'* ]] || break
    done
    grep -E '^[0-9]+$' <<<"$said"
}

# wait_window <timeout_s> <title>: print the id of a mapped window titled exactly <title>.
wait_window() {
    local pattern id
    pattern=$(title_pattern "$2")
    wait_for "$1" visible_windows "$pattern" || return 1
    # Gone again between the two looks: wait for it once more.
    id=$(visible_windows "$pattern" | head -n1)
    [[ -n $id ]] || { wait_for "$1" visible_windows "$pattern" || return 1; id=$(visible_windows "$pattern" | head -n1); }
    [[ -n $id ]] && echo "$id"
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
    "$SESSION_PYTHON" "$_SESSION_TOOLS/x_close.py" "$1" || return 1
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
