#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures what dorvell costs, each figure beside its floor (the same work done by Qt alone, a
# plain loop, or bench/reference.cpp: a Qt tray icon with a one-second timer) and beside a
# peer tray alarm clock, and prints one table with the ratios.
#
#   bench/bench.sh [results.md]
#
# Installs what it is missing, builds build/bench (Release, -DDORVELL_BENCH=ON), waits for a
# quiet machine (load average under 0.5), then runs the in-process benchmarks (bench_core.cpp,
# Google Benchmark) and the whole-process ones (process.sh, on a private desktop), and writes
# the table to build/bench/results.md (or the given file).
#
# Settings (environment): REPETITIONS (5) for the in-process medians; STARTS (also for
# desktops.sh), PEER_STARTS,
# IDLE_SECONDS, IDLE_RUNS, RINGS, RING_CYCLES, PEER as in process.sh; PRELOADS as in
# preload.sh; REPEAT_SECONDS and REPEAT_TONES as in repeat.sh; QUIET_LOAD (0.5) and
# QUIET_WAIT (seconds to wait for it, 1800; 0 measures at once on a busy machine, and the
# table says it was busy); BENCH_FILTER (a Google Benchmark filter).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/bench
results=$(realpath -m "${1:-$build/results.md}")
REPETITIONS=${REPETITIONS:-5}
QUIET_LOAD=${QUIET_LOAD:-0.5}
QUIET_WAIT=${QUIET_WAIT:-1800}

log() { printf 'bench: %s\n' "$*" >&2; }

# ------------------------------------------------------------------ packages and build

"$root/scripts/install-deps.sh"
missing=()
for package in libbenchmark-dev libx11-dev pulseaudio-utils sox libsox-fmt-all faketime \
               xdotool x11-utils procps python3; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done
if (( ${#missing[@]} )); then
    log "installing ${missing[*]}"
    sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
        --no-install-recommends "${missing[@]}"
fi

log "building $build"
cmake -S "$root" -B "$build" -DDORVELL_BENCH=ON -DDORVELL_TESTS=OFF \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target dorvell dorvell_bench dorvell_reference \
    bench_xwatch bench_soundprobe bench_preload bench_buslist >/dev/null
bin=$build/bench
cp "$build/src/dorvell/dorvell" "$bin/dorvell"

# ------------------------------------------------------------------ a quiet machine

load1() { cut -d' ' -f1 /proc/loadavg; }
quiet() { awk -v l="$(load1)" -v q="$QUIET_LOAD" 'BEGIN { exit !(l < q) }'; }
waited=0
until quiet || (( waited >= QUIET_WAIT )); do
    (( waited % 300 == 0 )) && log "load average $(load1), waiting for it to fall under $QUIET_LOAD"
    sleep 15
    waited=$(( waited + 15 ))
done
quiet_now=yes
quiet || { quiet_now=no; log "the machine is still busy (load $(load1)); measuring anyway, the table says so"; }

meta=$build/meta.txt
{
    echo "date $(date '+%Y-%m-%d %H:%M %Z')"
    echo "cpu $(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)"
    echo "cores $(nproc)"
    echo "memory $(awk '/^MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo)"
    echo "system $(. /etc/os-release && echo "$PRETTY_NAME"), kernel $(uname -r)"
    echo "qt $(dpkg-query -W -f='${Version}' libqt5core5a 2>/dev/null)"
    echo "zone $(readlink /etc/localtime 2>/dev/null | sed 's|.*/zoneinfo/||'), TZ ${TZ:-unset}"
    echo "waited_s $waited"
    echo "quiet_load $QUIET_LOAD"
    echo "quiet $quiet_now"
    echo "load_before $(cut -d' ' -f1-3 /proc/loadavg)"
} >"$meta"

# ------------------------------------------------------------------ in-process

log "in-process benchmarks, $REPETITIONS repetitions each (a few minutes)"
# core <name> <filter>: one process of in-process benchmarks, into $build/<name>.json.
core() {
    QT_QPA_PLATFORM=offscreen "$bin/dorvell_bench" \
        --benchmark_repetitions="$REPETITIONS" --benchmark_report_aggregates_only=true \
        --benchmark_min_time=0.2 --benchmark_filter="$2" \
        --benchmark_out="$build/$1.json" --benchmark_out_format=json \
        >>"$build/core.txt" 2>>"$build/core.log"
}
: >"$build/core.txt"
: >"$build/core.log"
if [[ -n ${BENCH_FILTER:-} ]]; then
    core core "$BENCH_FILTER"
    cores=$build/core.json
else
    # A load is what a start of the program does: a fresh process, nothing on its heap yet.
    # Each size's load and its floor run in a process of their own: after the other
    # benchmarks' hundred thousand alarms both take up to twice as long, the program's more.
    core core -BM_Load
    cores=$build/core.json
    for n in 100 10000 100000; do
        core "core-load-$n" "^BM_Load(Floor)?/$n\$"
        cores+=",$build/core-load-$n.json"
    done
fi
echo "load_between $(cut -d' ' -f1-3 /proc/loadavg)" >>"$meta"

# ------------------------------------------------------------------ whole process

log "whole-process benchmarks on a private desktop (about $(( ${IDLE_RUNS:-3} * ${IDLE_SECONDS:-60} / 60 + 3 )) minutes)"
"$root/bench/process.sh" "$bin" "$build/process.txt"
echo "load_after $(cut -d' ' -f1-3 /proc/loadavg)" >>"$meta"

# ------------------------------------------------------------------ other desktops

log "other desktops: hand-over of a second start, start-up on a D-Bus tray (a few minutes)"
"$root/bench/desktops.sh" "$bin" "$build/desktops.txt" >"$build/desktops-table.md"
log "the ring window on openbox, GNOME Shell and KDE Plasma (a few minutes)"
"$root/bench/shells.sh" "$bin" "$build/shells.txt" >>"$build/desktops-table.md"
log "the GUI thread while the sound system is loaded ahead of the first alarm (a few minutes)"
"$root/bench/preload.sh" "$bin/bench_preload" >>"$build/desktops-table.md"
log "a D-Bus List of 10,000 alarms beside a QSettings read of the same keys (a minute)"
{ echo; echo "| Measure | dorvell | Floor | Ratio | Goal | Status |"; echo "|---|---|---|---|---|---|"
  "$root/bench/buslist.sh" "$bin/dorvell" "$bin/bench_buslist"; } >>"$build/desktops-table.md"
log "the silence between two passes of a sound that repeats until answered (about 2 minutes)"
"$root/bench/repeat.sh" "$bin/dorvell" >>"$build/desktops-table.md"
log "scripting: commands answered by the running program, a change made in the file elsewhere (about 3 minutes)"
"$root/bench/scripting.sh" "$bin/dorvell" >>"$build/desktops-table.md"

# ------------------------------------------------------------------ the table

"$root/bench/table.py" "$cores" "$build/process.txt" "$meta" "$REPETITIONS" >"$results"
cat "$build/desktops-table.md" >>"$results"
cat "$results"
log "written to $results"
