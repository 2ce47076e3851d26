#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# How long the GUI thread is blocked while the sound system is loaded ahead of the first alarm
# (bench_preload, once per process: the back end loads once), on a private desktop with a
# PulseAudio server, offscreen so that only the sound system is measured. Prints one Markdown
# table.
#
#   preload.sh <bench_preload> [<another build of it, to compare>...]
#
# Settings (environment): PRELOADS (9), the runs of each program, taken in turn.
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tools/session/session.sh"
DRIVER_LOGS=('*')
PRELOADS=${PRELOADS:-9}
programs=()
for program in "$@"; do programs+=("$(realpath "$program")"); done

session_start || fail "desktop session"
cd "$SESSION_DIR/work" || exit 1

declare -A gaps floors
for (( run = 0; run < PRELOADS; run++ )); do
    for program in "${programs[@]}"; do
        line=$(QT_QPA_PLATFORM=offscreen "$program" 2>>"$SESSION_DIR/log/preload.log") ||
            fail "$program: no figure"
        gaps[$program]+="${line% *} "
        floors[$program]+="${line#* } "
    done
done

# median (min–max) of the numbers given
summary() {
    tr ' ' '\n' | grep . | sort -g | awk '{ v[NR] = $1 } END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.0f ms (%.0f–%.0f)", m, v[1], v[NR] }'
}

echo
echo "| GUI thread blocked while the sound system is loaded ahead of the first alarm, $PRELOADS runs: median (min–max) | longest gap of a 10 ms timer over the preload | floor: its longest gap otherwise |"
echo "|---|---|---|"
for program in "${programs[@]}"; do
    # One build is this run's dorvell; builds compared side by side go by their paths.
    label=$program
    (( ${#programs[@]} == 1 )) && label=dorvell
    echo "| $label | $(summary <<<"${gaps[$program]}") | $(summary <<<"${floors[$program]}") |"
done
exit 0
