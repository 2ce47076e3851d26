#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Whole-process costs of the real program on a private desktop (Xvfb, openbox, trayer,
# PulseAudio on a null sink), beside the reference tray program built from bench/reference.cpp
# and, as a peer, Debian's alarm-clock-applet, all in one session:
#   - start-up: from starting the program to its tray icon embedded and viewable in trayer;
#   - resident memory after start (100 alarms), and after one alarm rang with sound;
#   - cost while waiting with 100 alarms, over the same 60 s windows for every program: CPU
#     time in nanoseconds from the scheduler (/proc/PID/task/*/schedstat, first field), the
#     coarse utime+stime ticks beside it, and wake-ups (voluntary context switches of every
#     thread, /proc/PID/task/*/status), with the reference grown to dorvell's resident size
#     beside them;
#   - memory after rings less what the sound back end mapped (the shared libraries a ring
#     maps that a program after start has not);
#   - firing: from each alarm's time to its ring window mapped, and to its first sound on
#     the null sink's monitor;
#   - memory while alarms ring and their windows are closed one after the other: resident
#     memory after each of RING_CYCLES rings (window opened, sound played, window closed).
#
#   process.sh <folder with dorvell, dorvell_reference, bench_xwatch, bench_soundprobe> <out>
#
# Writes "name value..." lines to <out>. Settings (environment): STARTS (9), PEER_STARTS (STARTS),
# IDLE_SECONDS (60), IDLE_RUNS (3), RINGS (12), RING_CYCLES (50), PEER (1: install and run
# alarm-clock-applet).
set -u
bin=$(realpath "$1")
out=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tools/session/session.sh"

STARTS=${STARTS:-9}
PEER_STARTS=${PEER_STARTS:-$STARTS}
IDLE_SECONDS=${IDLE_SECONDS:-60}
IDLE_RUNS=${IDLE_RUNS:-3}
RINGS=${RINGS:-12}
RING_CYCLES=${RING_CYCLES:-50}
RING_SPACING=4 # seconds between two alarms' times: each sound is over before the next
PEER=${PEER:-1}
SETTLE=3 # seconds after the icon is embedded before memory is read

dorvell=$bin/dorvell
reference=$bin/dorvell_reference
xwatch=$bin/bench_xwatch
soundprobe=$bin/bench_soundprobe
peer=/usr/bin/alarm-clock-applet

log() { printf 'process: %s\n' "$*" >&2; }
DRIVER_LOGS=('*')
result() { printf '%s\n' "$*" >>"$out"; }

for program in "$dorvell" "$reference" "$xwatch" "$soundprobe"; do
    [[ -x $program ]] || fail "$program is missing; build with -DDORVELL_BENCH=ON"
done
: >"$out"

# ------------------------------------------------------------------ helpers

pss_kib() { awk '/^Pss:/ { print $2 }' "/proc/$1/smaps_rollup"; }

# The shared libraries a process has mapped, one path a line.
mapped_libraries() { awk '$6 ~ /\.so(\.|$)/ { print $6 }' "/proc/$1/maps" | sort -u; }

# rss_less_new_libraries <pid> <file from mapped_libraries>: resident memory (KiB) less the
# resident pages of shared libraries that file does not list (for a ring: the sound back end
# and what it loads), then how many such libraries there are.
rss_less_new_libraries() {
    awk -v rss="$(rss_kb "$1")" '
        FNR == NR { known[$0] = 1; next }
        /^[0-9a-f]+-[0-9a-f]+ / { path = $6; fresh = (path ~ /\.so(\.|$)/ && !(path in known)); if (fresh) libs[path] = 1; next }
        fresh && /^Rss:/ { sum += $2 }
        END { n = 0; for (p in libs) n++; print rss - sum, n }' "$2" "/proc/$1/smaps"
}

# utime+stime of the process and all its threads, in clock ticks.
cpu_ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }
# The same from the scheduler, in nanoseconds: far finer than ticks (threads that ended are
# not counted here; ticks count them).
cpu_ns() {
    local sum=0 t
    for t in /proc/"$1"/task/*/schedstat; do
        read -r ns _ <"$t" 2>/dev/null && sum=$(( sum + ns ))
    done
    echo "$sum"
}

# Wake-ups: voluntary context switches of every thread (a thread that waits and is woken).
wakeups() {
    local sum=0 t n
    for t in /proc/"$1"/task/*/status; do
        n=$(awk '/^voluntary_ctxt_switches:/ { print $2 }' "$t" 2>/dev/null) && sum=$(( sum + ${n:-0} ))
    done
    echo "$sum"
}

# start_watch <name> <mode...>: run bench_xwatch, wait until it watches.
start_watch() {
    local name=$1; shift
    session_spawn "$name" "$xwatch" "$@"
    WATCH_PID=$SPAWNED_PID
    wait_for 10 has_line "$SESSION_DIR/log/$name.log" '^ready$' || fail "$name did not start"
}

# start_program <label> <command...>: start a tray program and wait for its icon. Leaves
# STARTED_PID (the spawned command), STARTUP_S (seconds to an embedded icon).
start_program() {
    local label=$1; shift
    local watch=watch_$label t0 line
    start_watch "$watch" tray 60
    t0=${EPOCHREALTIME/,/.}
    session_spawn "$label" "$@"
    STARTED_PID=$SPAWNED_PID
    session_wait_exit 65 "$WATCH_PID" || { STARTUP_S=; return 1; }
    line=$(grep -v '^ready$' "$SESSION_DIR/log/$watch.log" | head -n1)
    STARTUP_S=$(awk -v a="$t0" -v b="${line%% *}" 'BEGIN { printf "%.4f", b - a }')
}

# ------------------------------------------------------------------ the alarm files

# write_alarms <file> <count> <fake now 'YYYY-mm-dd HH:MM:SS' or empty for the real clock>
# [rings]: <count> alarms, none due within the next hour and a half: once, daily, weekly,
# monthly and annually in turn. With [rings], the first ones are once alarms at the given
# time plus 0, 4, 8... seconds, named "Ring 01"..., with a sound and a command.
write_alarms() {
    "$SESSION_PYTHON" - "$@" <<'EOF'
import datetime, sys
path, count = sys.argv[1], int(sys.argv[2])
now = datetime.datetime.strptime(sys.argv[3], "%Y-%m-%d %H:%M:%S") if sys.argv[3] else datetime.datetime.now()
rings = int(sys.argv[4]) if len(sys.argv) > 4 else 0
first = datetime.datetime.strptime(sys.argv[5], "%Y-%m-%d %H:%M:%S") if rings else None
spacing = int(sys.argv[6]) if rings else 0
sound, command = (sys.argv[7], sys.argv[8]) if rings else ("", "")
ids, records = [], []
for i in range(count):
    aid = "26_05_09_12_00_00_%03d_%d" % (i % 1000, 1000000 + i)
    ids.append(aid)
    r = {"enabled": "true", "name": "Alarm %d" % i,
         "message": "Time to stand up and stretch (%d)" % i,
         "file_name": "/usr/share/sounds/alsa/Front_Center.wav", "command_line": ""}
    # a moment at least 90 minutes away, never across the day's end
    later = now + datetime.timedelta(minutes=90 + (i * 7) % 600)
    if later.date() != now.date():
        later = now - datetime.timedelta(minutes=90 + (i * 7) % 600)
    if i < rings:
        at = first + datetime.timedelta(seconds=spacing * i)
        r.update(type=1, name="Ring %02d" % (i + 1), time=at.isoformat(), file_name=sound,
                 command_line=command)
    else:
        kind = i % 5
        if kind == 0:
            r.update(type=1, time=(now + datetime.timedelta(days=400 + i)).replace(microsecond=0).isoformat())
        elif kind == 1:
            r.update(type=4, time=later.replace(microsecond=0).isoformat())
        elif kind == 2:
            day = (now.weekday() + 1 + i % 6) % 7  # never today
            mask = ["true" if d == day else "false" for d in range(7)]
            r.update(type=5, time=later.replace(microsecond=0).isoformat(), week_mask=", ".join(mask))
        elif kind == 3:
            day = (now.day + 2 + i % 20) % 28 + 1
            if day == now.day:
                day = day % 28 + 1
            r.update(type=6, time=later.replace(day=day, microsecond=0).isoformat())
        else:
            month = (now.month + 1 + i % 10) % 12 + 1
            if month == now.month:
                month = month % 12 + 1
            r.update(type=7, time=later.replace(month=month, day=min(later.day, 28), microsecond=0).isoformat())
    records.append((aid, r))
with open(path, "w") as f:
    f.write("[General]\nalarm_ids=%s\n" % ", ".join(ids))
    for aid, r in records:
        f.write("\n[alarm_%s]\n" % aid)
        for key in ("type", "enabled", "name", "message", "time", "week_mask", "file_name", "command_line"):
            if key in r:
                f.write("%s=%s\n" % (key, r[key]))
EOF
}

# ------------------------------------------------------------------ the session

session_start || fail "desktop session"
work=$SESSION_DIR/work
mkdir -p "$work/idle" "$work/ring"
write_alarms "$work/idle/dorvell.ini" 100 "" || fail "alarm file"
result "alarms 100"

# ------------------------------------------------------------------ peer installation

peer_state=ok
if (( PEER )); then
    if ! dpkg-query -W -f='${Status}' alarm-clock-applet 2>/dev/null | grep -q 'install ok installed'; then
        log "installing alarm-clock-applet (the peer row)"
        sudo=()
        [[ $(id -u) -eq 0 ]] || sudo=(sudo)
        if ! { "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
                   --no-install-recommends alarm-clock-applet >"$SESSION_DIR/log/apt.log" 2>&1 ||
               { "${sudo[@]}" apt-get update -qq >>"$SESSION_DIR/log/apt.log" 2>&1 &&
                 "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
                     --no-install-recommends alarm-clock-applet >>"$SESSION_DIR/log/apt.log" 2>&1; }; }; then
            peer_state="did-not-install"
        fi
    fi
    [[ $peer_state == ok && ! -x $peer ]] && peer_state="did-not-install"
else
    peer_state="not-run"
fi
[[ $peer_state == ok ]] &&
    result "peer_version $(dpkg-query -W -f='${Version}' alarm-clock-applet 2>/dev/null)"

# ------------------------------------------------------------------ start-up and memory

cd "$work/idle" || fail "work folder"
# A first start fills the session's fresh caches (fontconfig, icons, GSettings): not measured.
log "start-up: one unmeasured start of each program"
start_program reference "$reference" || fail "reference: no tray icon within 60 s"
session_kill "$STARTED_PID"
start_program dorvell "$dorvell" || fail "dorvell: no tray icon within 60 s"
session_kill "$STARTED_PID"
if [[ $peer_state == ok ]]; then
    start_program peer "$peer" --hidden || peer_state="no-tray-icon"
    session_kill "$STARTED_PID"
fi

log "start-up: $STARTS starts each of the reference and dorvell, in turn"
declare -A startups=() rss=() pss=()
for (( round = 1; round <= STARTS; round++ )); do
    order=(reference dorvell)
    (( round % 2 == 0 )) && order=(dorvell reference)
    for label in "${order[@]}"; do
        if [[ $label == dorvell ]]; then exe=$dorvell; else exe=$reference; fi
        start_program "$label" "$exe" || fail "$label: no tray icon within 60 s"
        sleep "$SETTLE"
        session_alive "$STARTED_PID" || fail "$label ended after start"
        startups[$label]+="$STARTUP_S "
        rss[$label]+="$(rss_kb "$STARTED_PID") "
        pss[$label]+="$(pss_kib "$STARTED_PID") "
        session_kill "$STARTED_PID"
    done
done

if [[ $peer_state == ok ]]; then
    log "start-up: $PEER_STARTS starts of alarm-clock-applet"
    for (( round = 1; round <= PEER_STARTS; round++ )); do
        if ! start_program peer "$peer" --hidden; then
            peer_state="no-tray-icon"
            session_kill "$STARTED_PID"
            break
        fi
        sleep "$SETTLE"
        pid=$(session_program_pid "$STARTED_PID" "$peer") || { peer_state="ended-after-start"; break; }
        startups[peer]+="$STARTUP_S "
        rss[peer]+="$(rss_kb "$pid") "
        pss[peer]+="$(pss_kib "$pid") "
        session_kill "$STARTED_PID"
    done
fi
for label in reference dorvell peer; do
    [[ -n ${startups[$label]:-} ]] || continue
    result "startup_s_$label ${startups[$label]}"
    result "rss_start_kib_$label ${rss[$label]}"
    result "pss_start_kib_$label ${pss[$label]}"
done
result "peer_state $peer_state"

# ------------------------------------------------------------------ CPU while waiting

log "waiting: ${IDLE_RUNS} windows of ${IDLE_SECONDS} s, every program running side by side"
declare -A idle_pid=()
start_program reference "$reference" || fail "reference: no tray icon"
idle_pid[reference]=$STARTED_PID
start_program dorvell "$dorvell" || fail "dorvell: no tray icon"
idle_pid[dorvell]=$STARTED_PID
# The reference holding as much more memory as dorvell has beyond it: what the size alone costs.
sleep "$SETTLE"
ballast=$(( $(rss_kb "${idle_pid[dorvell]}") - $(rss_kb "${idle_pid[reference]}") ))
(( ballast > 0 )) || ballast=0
start_program reference_sized env REFERENCE_BALLAST_KIB="$ballast" "$reference" ||
    fail "the grown reference: no tray icon"
idle_pid[reference_sized]=$STARTED_PID
if [[ $peer_state == ok ]]; then
    if start_program peer "$peer" --hidden && pid=$(session_program_pid "$STARTED_PID" "$peer"); then
        idle_pid[peer]=$pid
    else
        peer_state="no-tray-icon"
    fi
fi
sleep 5
for label in reference reference_sized dorvell peer; do
    [[ -n ${idle_pid[$label]:-} ]] && result "rss_idle_start_kib_$label $(rss_kb "${idle_pid[$label]}")"
done
# What a program with its alarms far off has mapped: whatever a ring adds beside it is the
# sound back end.
mapped_libraries "${idle_pid[dorvell]}" >"$work/libraries-after-start.txt"
declare -A idle_ticks=() idle_ns=() idle_wakeups=()
for (( run = 1; run <= IDLE_RUNS; run++ )); do
    declare -A t0=() n0=() w0=()
    for label in "${!idle_pid[@]}"; do
        t0[$label]=$(cpu_ticks "${idle_pid[$label]}")
        n0[$label]=$(cpu_ns "${idle_pid[$label]}")
        w0[$label]=$(wakeups "${idle_pid[$label]}")
    done
    sleep "$IDLE_SECONDS"
    for label in "${!idle_pid[@]}"; do
        session_alive "${idle_pid[$label]}" || fail "$label ended while waiting"
        idle_ticks[$label]+="$(( $(cpu_ticks "${idle_pid[$label]}") - t0[$label] )) "
        idle_ns[$label]+="$(( $(cpu_ns "${idle_pid[$label]}") - n0[$label] )) "
        idle_wakeups[$label]+="$(( $(wakeups "${idle_pid[$label]}") - w0[$label] )) "
    done
done
result "clock_ticks_per_s $(getconf CLK_TCK)"
result "idle_seconds $IDLE_SECONDS"
for label in reference reference_sized dorvell peer; do
    [[ -n ${idle_ticks[$label]:-} ]] || continue
    result "idle_ticks_$label ${idle_ticks[$label]}"
    result "idle_ns_$label ${idle_ns[$label]}"
    result "idle_wakeups_$label ${idle_wakeups[$label]}"
    result "rss_waited_kib_$label $(rss_kb "${idle_pid[$label]}")"
done
for label in "${!idle_pid[@]}"; do
    session_kill "${idle_pid[$label]}"
done

# ------------------------------------------------------------------ firing

log "firing: $RINGS alarms, ${RING_SPACING} s apart, on a fake clock"
cd "$work/ring" || fail "work folder"
make_tone "$work/ring/tone.ogg" 0.5 || fail "tone"
fake_start="2027-01-04 06:59:52"
first_ring="2027-01-04 07:00:00"
write_alarms "$work/ring/dorvell.ini" 100 "$fake_start" "$RINGS" "$first_ring" "$RING_SPACING" \
    "$work/ring/tone.ogg" "date +%s.%N >> '$work/ring/fired.txt'" || fail "alarm file"
faketime_start "$fake_start" || fail "faketime"

session_spawn sound bash -c "parec -d $SESSION_SINK.monitor --raw --format=s16le --rate=44100 \
    --channels=2 --latency-msec=10 | exec '$soundprobe' 0.01 0.3"
wait_for 10 has_line "$SESSION_DIR/log/sound.log" '^ready$' || fail "sound probe"
start_watch windows windows

session_spawn_program ring "$dorvell"
ring_top=$SPAWNED_PID
fired_count() { stamp_count "$work/ring/fired.txt"; }
windows_count() { grep -c ' Ring [0-9]' "$SESSION_DIR/log/windows.log"; }
sounds_count() { grep -c '^[0-9]' "$SESSION_DIR/log/sound.log"; }
all_rang() { (( $(fired_count) >= RINGS && $(windows_count) >= RINGS && $(sounds_count) >= RINGS )); }
one_rang() { (( $(windows_count) >= 1 && $(sounds_count) >= 1 )); }

ring_pid=
wait_for 40 session_program_pid "$ring_top" "$dorvell" && ring_pid=$(session_program_pid "$ring_top" "$dorvell")
[[ -n $ring_pid ]] || fail "dorvell did not start on the fake clock"
wait_for 40 one_rang || fail "the first alarm did not ring with sound"
# The first sound (0.5 s) is over and the next alarm is still ahead.
sleep "$(( RING_SPACING / 2 ))"
result "rss_rung_kib_dorvell $(rss_kb "$ring_pid")"
result "pss_rung_kib_dorvell $(pss_kib "$ring_pid")"
wait_for $(( RINGS * RING_SPACING + 30 )) all_rang ||
    log "only $(fired_count) commands, $(windows_count) windows, $(sounds_count) sounds"
sleep 1
result "rss_rung_all_kib_dorvell $(rss_kb "$ring_pid")"
offset=$(sed 's/s$//' "$SESSION_DIR/faketime.rc")
first_epoch=$(TZ= date -d "$first_ring" '+%s')
result "ring_fake_offset_s $offset"

# One line per alarm: scheduled time (real clock), window mapped, first sound, command run.
"$SESSION_PYTHON" - "$RINGS" "$RING_SPACING" "$offset" "$(date -d "$first_ring" '+%s')" \
    "$SESSION_DIR/log/windows.log" "$SESSION_DIR/log/sound.log" "$work/ring/fired.txt" \
    >>"$out" <<'EOF'
import sys
rings, spacing, offset, first = int(sys.argv[1]), int(sys.argv[2]), float(sys.argv[3]), int(sys.argv[4])
windows = {}
for line in open(sys.argv[5]):
    parts = line.rstrip("\n").split(" ", 1)
    if len(parts) == 2 and parts[1].startswith("Ring "):
        windows.setdefault(parts[1], float(parts[0]))
sounds = sorted(float(l) for l in open(sys.argv[6]) if l[:1].isdigit())
try:
    fired = sorted(float(l) - offset for l in open(sys.argv[7]) if l.strip())
except OSError:
    fired = []
window_lat, sound_lat, command_lat = [], [], []
for k in range(rings):
    due = first + spacing * k - offset  # on the real clock
    title = "Ring %02d" % (k + 1)
    w = windows.get(title)
    s = next((t for t in sounds if due <= t < due + spacing), None)
    c = next((t for t in fired if due <= t < due + spacing), None)
    window_lat.append("%.4f" % (w - due) if w else "missing")
    sound_lat.append("%.4f" % (s - w) if (s and w) else "missing")
    command_lat.append("%.4f" % (c - due) if c else "missing")
print("ring_window_s", " ".join(window_lat))
print("ring_sound_after_window_s", " ".join(sound_lat))
print("ring_command_s", " ".join(command_lat))
EOF
session_kill "$ring_top"

# ------------------------------------------------------------------ rings closed, one by one

log "memory over $RING_CYCLES rings, each window closed after its sound, ${RING_SPACING} s apart"
mkdir -p "$work/cycle" && cd "$work/cycle" || fail "work folder"
cycle_fake_start="2027-02-01 06:59:45"
cycle_first="2027-02-01 07:00:00"
write_alarms "$work/cycle/dorvell.ini" 100 "$cycle_fake_start" "$RING_CYCLES" "$cycle_first" \
    "$RING_SPACING" "$work/ring/tone.ogg" "" || fail "alarm file"
faketime_set "$cycle_fake_start" || fail "faketime"
session_spawn_program cycle "$dorvell"
cycle_top=$SPAWNED_PID
cycle_pid=
wait_for 40 session_program_pid "$cycle_top" "$dorvell" &&
    cycle_pid=$(session_program_pid "$cycle_top" "$dorvell")
[[ -n $cycle_pid ]] || fail "dorvell did not start for the ring cycles"
cycle_rss=() cycle_pss=() cycle_rest=() libraries=0 cycle_missing=0
for (( k = 1; k <= RING_CYCLES; k++ )); do
    title=$(printf 'Ring %02d' "$k")
    if ! id=$(wait_window $(( RING_SPACING * 3 + 20 )) "$title"); then
        cycle_missing=$(( cycle_missing + 1 ))
        log "$title did not open"
        continue
    fi
    sleep 0.8 # the half-second sound is over
    close_window "$id" || log "$title did not close"
    sleep 0.4
    session_alive "$cycle_pid" || fail "dorvell ended while its ring windows were closed"
    cycle_rss+=("$(rss_kb "$cycle_pid")")
    cycle_pss+=("$(pss_kib "$cycle_pid")")
    read -r rest libraries < <(rss_less_new_libraries "$cycle_pid" "$work/libraries-after-start.txt")
    cycle_rest+=("$rest")
done
result "ring_cycle_rss_kib ${cycle_rss[*]}"
result "ring_cycle_pss_kib ${cycle_pss[*]}"
result "ring_cycle_rss_less_backend_kib ${cycle_rest[*]}"
result "ring_cycle_backend_libraries $libraries"
result "ring_cycle_missing $cycle_missing"
session_kill "$cycle_top"
log "done"
