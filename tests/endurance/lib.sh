# shellcheck shell=bash
# Helpers shared by the long runs of the real program. Source after tests/e2e/session.sh.

ENDURANCE_SCRIPT=$(basename "$0" .sh)

# fail <message>: report, keep a screenshot and the program's log, end the test.
fail() {
    echo "FAIL: $*" >&2
    if [[ -n ${SESSION_DIR:-} ]]; then
        local keep=${TMPDIR:-/tmp}/dorvell-$ENDURANCE_SCRIPT-failure
        rm -rf "$keep" && mkdir -p "$keep"
        import -window root "$keep/screen.png" 2>/dev/null
        cp -r "$SESSION_DIR/work" "$SESSION_DIR/log" "$keep/" 2>/dev/null
        cp "$SESSION_DIR"/*.tsv "$keep/" 2>/dev/null
        echo "screenshot, files and logs kept in $keep" >&2
        if [[ -f $SESSION_DIR/log/dorvell.log ]]; then
            echo "--- program log (last 60 lines)" >&2
            tail -n 60 "$SESSION_DIR/log/dorvell.log" >&2
        fi
    fi
    exit 1
}
pass() { echo "ok: $*"; }

# Whole seconds of a 'YYYY-mm-dd HH:MM:SS' time; the tests run in UTC.
epoch() { date -u -d "$1" '+%s'; }
show_time() { date -u -d "@$1" '+%F %T.%N' | cut -c1-23; }
# Decimal comparisons.
at_least() { awk -v v="$1" -v l="$2" 'BEGIN { exit !(v >= l) }'; }
below() { awk -v v="$1" -v h="$2" 'BEGIN { exit !(v < h) }'; }

# ---------------------------------------------------------------- the program's process

# The program as a direct child of this shell, so that its pid is the one to signal and wait
# for. With the fake clock on, the program gets libfaketime (before anything already preloaded).
spawn_program() {
    local program=$1
    if [[ -n ${FAKETIME_TIMESTAMP_FILE:-} ]]; then
        session_spawn dorvell env LD_PRELOAD="$FAKETIME_LIB${LD_PRELOAD:+:$LD_PRELOAD}" "$program"
    else
        session_spawn dorvell "$program"
    fi
    PROGRAM_PID=$SPAWNED_PID
}

# After the program ended by itself: libfaketime leaves its shared memory behind.
forget_program_clock() { _faketime_forget "$1"; }

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
thread_count() { awk '/^Threads:/ { print $2 }' "/proc/$1/status"; }
fd_count() { find "/proc/$1/fd" -mindepth 1 -maxdepth 1 2>/dev/null | wc -l; }
# Every X window the program owns, shown or not: a ring window that was closed but never freed
# keeps its X window.
x_window_count() { xdotool search --pid "$1" 2>/dev/null | wc -l; }

# zombie_children <pid>: print the children of <pid> that ended and were not reaped yet.
zombie_children() {
    ps --ppid "$1" -o pid=,stat=,args= 2>/dev/null | awk '$2 ~ /^Z/'
}

# lasting_zombies <pid>: print the children of <pid> that ended and stay unreaped. Starting a
# detached command forks a go-between that ends at once and is reaped as soon as the command
# runs, so a zombie seen for a moment is no fault; one still there seconds later is.
lasting_zombies() {
    local seen
    seen=$(zombie_children "$1" | awk '{ print $1 }')
    [[ -n $seen ]] || return 0
    _zombies_reaped() {
        local z
        for z in $seen; do
            [[ $(ps -o stat= -p "$z" 2>/dev/null) == Z* ]] && return 1
        done
        return 0
    }
    wait_for 10 _zombies_reaped 2>/dev/null && return 0
    zombie_children "$1" | grep -wFf <(printf '%s\n' $seen)
}

# ---------------------------------------------------------------- a fast clock

# fast_clock_start <'YYYY-mm-dd HH:MM:SS'> <speed>: the program started next begins its wall
# clock near that moment and runs it <speed> times as fast as the real one. The commands it
# runs share its clock (libfaketime hands them its start through FAKETIME_SHARED); the
# monotonic clock, and with it every Qt timer, stays real.
fast_clock_start() {
    local when=$1 speed=$2 target
    faketime_start "$when" || return 1
    target=$(epoch "$when") || return 1
    awk -v t="$target" -v now="${EPOCHREALTIME/,/.}" -v x="$speed" \
        'BEGIN { printf "%+.6fs x%s\n", t - now, x }' >"$FAKETIME_TIMESTAMP_FILE"
}

# The program's own fake clock, read through its libfaketime shared memory.
program_now() {
    FAKETIME_SHARED="/faketime_sem_$PROGRAM_PID /faketime_shm_$PROGRAM_PID" \
        LD_PRELOAD="$FAKETIME_LIB" date '+%s.%N'
}
_program_clock_ready() { [[ -e /dev/shm/faketime_shm_$PROGRAM_PID ]]; }

# ---------------------------------------------------------------- windows

window_gone() { ! _window_viewable "$1"; }
window_name() { xdotool getwindowname "$1" 2>/dev/null; }
visible_windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null; }
keys() { xdotool key --clearmodifiers --delay 60 "$@"; }

_openbox_reads() { xprop -root _OB_CONFIG_FILE 2>/dev/null | grep -qF "\"$1\""; }

# Several ring windows come and go at once in these runs. A window that maps while the driver
# types into another one must not take the keys: openbox is replaced by one that does not focus
# new windows, so only the driver's own activation moves the focus.
openbox_no_focus_stealing() {
    local config=$SESSION_DIR/openbox-rc.xml
    sed 's|<focusNew>yes</focusNew>|<focusNew>no</focusNew>|' /etc/xdg/openbox/rc.xml >"$config"
    grep -q '<focusNew>no</focusNew>' "$config" || return 1
    session_spawn openbox-quiet openbox --sm-disable --replace --config-file "$config"
    _session_await openbox-quiet "$SPAWNED_PID" _openbox_reads "$config" || return 1
    wait_for 20 _wm_running
}

# close_window <id>: close that very window as its title bar's close button does, wait for it to go.
close_window() {
    "$SESSION_PYTHON" "$(dirname "${BASH_SOURCE[0]}")/x_close.py" "$1" || return 1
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
