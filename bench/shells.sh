#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# From an alarm's time to its ring window on screen, on the full desktops beside openbox, each
# in a private session of its own with the program on Qt's default platform there:
#   - openbox on Xvfb (X11): the window's MapNotify, seen by bench_xwatch;
#   - GNOME Shell (Wayland): the window's first frame drawn by the compositor, recorded inside
#     the shell (its introspection);
#   - KDE Plasma (Wayland): KWin's clientAdded, when it manages the mapped window, recorded by a
#     KWin script.
#
#   shells.sh <folder with dorvell and bench_xwatch> <out>
#
# Appends "ring_window_s_<desktop> <seconds>..." lines to <out> and prints a small table of
# medians. RINGS (5) once alarms, SPACING (12) seconds apart on a fake clock.
set -u
bin=$(realpath "$1")
out=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)
RINGS=${RINGS:-5}
SPACING=${SPACING:-12}
dorvell=$bin/dorvell
xwatch=$bin/bench_xwatch
first_ring="2027-01-04 07:00:00"

log() { printf 'shells: %s\n' "$*" >&2; }
result() { printf '%s\n' "$*" >>"$out"; }
median() { tr ' ' '\n' | grep . | sort -g | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# The alarms, and the real time each falls due at (the fake clock's offset taken away).
write_alarms() {
    local k ids=()
    for (( k = 1; k <= RINGS; k++ )); do ids+=("r$k"); done
    ini_general "${ids[@]}"
    for (( k = 1; k <= RINGS; k++ )); do
        ini_alarm "r$k" type=1 enabled=true "name=Ring $k" "message=Ring $k" \
            "time=$(date -d "$first_ring $(( (k - 1) * SPACING )) seconds" '+%Y-%m-%dT%H:%M:%S')"
    done
}
due_real() {
    local offset
    offset=$(sed 's/s.*$//' "$SESSION_DIR/faketime.rc")
    awk -v e="$(date -d "$first_ring $(( ($1 - 1) * SPACING )) seconds" '+%s')" -v o="$offset" \
        'BEGIN { printf "%.4f", e - o }'
}

_all_shown() { "$1" | grep -q " Ring $RINGS\$"; }

# ring <desktop> <mapped-times command>: ring the alarms and write their latencies; the
# command prints "<epoch seconds> <title>" for every window shown so far.
ring() {
    local desktop=$1 k mapped due
    local -a times=()
    work=$SESSION_DIR/work
    write_alarms >"$work/dorvell.ini"
    cd "$work" || return 1
    faketime_start "$(date -d "$first_ring 15 seconds ago" '+%F %T')" || fail "faketime"
    session_spawn_program dorvell "$dorvell"
    wait_for $(( 60 + RINGS * SPACING )) _all_shown "$2" || fail "not every ring window was shown"
    for (( k = 1; k <= RINGS; k++ )); do
        mapped=$("$2" | awk -v t="Ring $k" '{ s = $1; $1 = "" } $0 == " " t { print s; exit }')
        due=$(due_real "$k")
        times+=("$(awk -v a="$due" -v b="$mapped" 'BEGIN { printf "%.4f", b - a }')")
    done
    result "ring_window_s_$desktop ${times[*]}"
    log "$desktop: ${times[*]}"
}

# run_session <display> <tray> <function>: the function in a fresh session, in a child shell.
run_session() {
    (
        SESSION_DISPLAY=$1 SESSION_TRAY=$2 SESSION_SOUND=pipewire
        source "$here/../tools/session/session.sh"
        DRIVER_LOGS=('*')
        session_start || fail "desktop session ($1)"
        "$3"
    )
}

# bench_xwatch prints "<epoch seconds> <title>" for each window that becomes viewable.
openbox_times() { grep '^[0-9]' "$SESSION_DIR/log/watch.log"; }
on_openbox() {
    session_spawn watch "$xwatch" windows
    wait_for 10 has_line "$SESSION_DIR/log/watch.log" '^ready$' || fail "bench_xwatch"
    ring openbox openbox_times
}

gnome_times() {
    gnome eval 'global._dorvellShown.map(s => s.join(" ")).join("\n")' | "$SESSION_PYTHON" -c \
        'import json, sys; print(json.load(sys.stdin))'
}
on_gnome() {
    gnome eval 'global._dorvellShown = []; global.display.connect("window-created", (d, w) => {
        w.get_compositor_private().connect("first-frame", () =>
            global._dorvellShown.push([GLib.get_real_time() / 1e6, w.get_title()]));
    }); true' >/dev/null || fail "watching the shell's windows"
    ring gnome gnome_times
}

plasma_times() { sed -n 's/^js: DORVELL-SHOWN //p' "$SESSION_DIR/log/kwin.log"; }
on_plasma() {
    kwin watch-shown "DORVELL-SHOWN " || fail "watching KWin's windows"
    ring plasma plasma_times
}

[[ -x $dorvell ]] || { log "$dorvell is missing"; exit 1; }
if [[ -x $xwatch ]]; then
    log "openbox: $RINGS alarms"
    run_session x11 none on_openbox || exit 1
else
    log "$xwatch is missing (build with -DDORVELL_BENCH=ON): openbox left out"
fi
log "GNOME Shell: $RINGS alarms"
run_session gnome none on_gnome || exit 1
log "KDE Plasma: $RINGS alarms"
run_session plasma none on_plasma || exit 1

value() { awk -v k="$1" '$1 == k { $1 = ""; print }' "$out" | median; }
range() { awk -v k="$1" '$1 == k { min = $2; max = $2; for (i = 2; i <= NF; i++) { if ($i < min) min = $i; if ($i > max) max = $i } printf "%.3f–%.3f", min, max }' "$out"; }
printf '\n| Ring window shown after its time (%s alarms) | median | min–max |\n|---|---|---|\n' "$RINGS"
for desktop in openbox gnome plasma; do
    [[ -n $(value "ring_window_s_$desktop") ]] || continue
    printf '| %s | %.3f s | %s s |\n' "$desktop" "$(value "ring_window_s_$desktop")" \
        "$(range "ring_window_s_$desktop")"
done
