#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the settings fuzzer for a bounded time over the committed seed corpus.
#   run_fuzz.sh <fuzz_settings binary> <seed corpus folder> <seconds> <artifact folder>
# Fails on any crash, hang, sanitizer report or broken property; the input that did it is
# kept in the artifact folder and printed in base64. Reproduce with: fuzz_settings <file>
set -u
source "$(dirname "$0")/../../tools/session/driver.sh"
fuzzer=$1 seeds=$2 seconds=$3 artifacts=$4

[[ -x $fuzzer ]] || fail "$fuzzer was not built (is clang installed? see scripts/install-deps.sh)"

work=$(mktemp -d /tmp/dorvell-fuzz.XXXXXX) || exit 1
trap 'rm -rf "$work"' EXIT
rm -rf "$artifacts"
mkdir -p "$work/corpus" "$work/tmp" "$artifacts"
# Each input gets folders of its own under TMPDIR: a memory file system keeps the saves quick.
[[ -d /dev/shm && -w /dev/shm ]] && tmp=$(mktemp -d /dev/shm/dorvell-fuzz.XXXXXX) || tmp=$work/tmp
trap 'rm -rf "$work" "$tmp"' EXIT

# The ring windows and Qt's platform run offscreen; the local zone has daylight saving time so
# that skipped and doubled hours are reachable.
export QT_QPA_PLATFORM=offscreen TZ=Europe/Berlin LC_ALL=C.UTF-8 TMPDIR=$tmp
export XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_STATE_HOME=$work/state
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# Add fast_unwind_on_malloc=0 when reproducing a leak: the stacks then go through Qt.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1

start=$SECONDS
# New inputs go to the first folder only: the committed seeds stay as they are. Leaks are
# looked for once, at the end, over the whole run: Qt fills caches on the way.
"$fuzzer" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=4096 -detect_leaks=0 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "$work/corpus" "$seeds" \
    >"$work/log" 2>&1
status=$?
grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)|^stat::(number_of_executed_units|new_units_added)|taken out' \
    "$work/log"
if (( status != 0 )); then
    # fail prints the fuzzer's log after its message, without the lines of its progress.
    driver_on_failure() {
        echo "the fuzzer's log:"
        grep -vE '^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse)' "$work/log" | tail -n 150
    }
    fail "the fuzzer ended with status $status after $((SECONDS - start)) s"
fi
if grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:' "$work/log"; then
    driver_on_failure() { echo "the fuzzer's log:"; tail -n 150 "$work/log"; }
    fail "a sanitizer reported a fault"
fi
pass "fuzzed for $((SECONDS - start)) s: no crash, no sanitizer report, every property held"
