#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A D-Bus List of 10,000 alarms from the running program, beside a QSettings read of the same
# keys (bench_buslist), on a session bus of its own; the program runs offscreen. Prints one
# Markdown table row.
#
#   buslist.sh <dorvell> <bench_buslist>
#
# Settings (environment): BUS_ALARMS (10000), BUS_REPETITIONS (9).
set -u
if [[ -z ${BUSLIST_ON_BUS:-} ]]; then
    BUSLIST_ON_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
program=$(realpath "$1") client=$(realpath "$2")
alarms=${BUS_ALARMS:-10000}
repetitions=${BUS_REPETITIONS:-9}
tmp=$(mktemp -d /tmp/dorvell-buslist.XXXXXX) || exit 1
pid=
trap '[[ -n $pid ]] && kill "$pid" 2>/dev/null && wait "$pid"; rm -rf "$tmp"' EXIT
mkdir -m 700 "$tmp/runtime"
export XDG_RUNTIME_DIR=$tmp/runtime XDG_STATE_HOME=$tmp/state
ini=$tmp/alarms.ini
"$client" make "$ini" "$alarms" || { echo "bench_buslist make failed" >&2; exit 1; }
name=io.github.dorvell.Dorvell.File_$(printf '%s' "$(realpath "$ini")" | sha256sum | cut -c1-32)
(cd "$tmp" && exec env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
    "$program" --settings "$ini" >"$tmp/program.log" 2>&1) &
pid=$!
for (( i = 0; i < 600; i++ )); do
    busctl --user status "$name" >/dev/null 2>&1 && break
    sleep 0.1
done
figures=$("$client" measure "$name" "$ini" "$repetitions") ||
    { echo "bench_buslist measure failed: $(cat "$tmp/program.log")" >&2; exit 1; }
list=$(awk '$1 == "list" { print $2 }' <<<"$figures")
floor=$(awk '$1 == "floor" { print $2 }' <<<"$figures")
count=$(awk '$1 == "count" { print $2 }' <<<"$figures")
[[ $count == "$alarms" ]] || { echo "List answered $count alarms, not $alarms" >&2; exit 1; }
awk -v l="$list" -v f="$floor" -v n="$alarms" -v r="$repetitions" 'BEGIN {
    ratio = l / f
    printf "| D-Bus List of %d alarms from the running program, answer read into values, median of %d / floor: QSettings reads the same keys | %.0f ms | %.0f ms | %.2f× | ≤ 2× the floor | %s |\n",
        n, r, l, f, ratio, ratio <= 2 ? "met" : "**missed**" }'
