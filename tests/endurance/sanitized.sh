#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test of the real program built with AddressSanitizer and UndefinedBehaviorSanitizer so
# that any report fails it: the program stops at the first error, leaks are looked for at exit,
# and every report lands in a file that is checked after the test, whatever the test made of
# the program's end.
#   sanitized.sh <test script> <path to the sanitized dorvell program>
set -u
here=$(cd "$(dirname "$0")" && pwd)
reports=$(mktemp -d "${TMPDIR:-/tmp}/dorvell-sanitizer.XXXXXX") || exit 1
trap 'rm -rf "$reports"' EXIT

# The allocations Qt's platform and GLib keep for the life of the process (tests/lsan.supp),
# and those of the libraries only a desktop brings (lsan.supp here, empty while none is known).
cat "$here/../lsan.supp" "$here/lsan.supp" >"$reports/lsan.supp" || exit 1

# verify_asan_link_order=0: libfaketime is preloaded ahead of the sanitizer runtime (the harness
# puts it first in LD_PRELOAD); the sanitizer's interceptors still come before libc's.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:verify_asan_link_order=0:log_path=$reports/asan"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1:log_path=$reports/ubsan"
export LSAN_OPTIONS="suppressions=$reports/lsan.supp:print_suppressions=0"

"$@"
status=$?

found=0
for report in "$reports"/asan.* "$reports"/ubsan.*; do
    [[ -e $report ]] || continue
    found=1
    echo "--- sanitizer report $(basename "$report")" >&2
    cat "$report" >&2
done
if (( found )); then
    echo "FAIL: the sanitizers reported errors (test status $status)" >&2
    exit 1
fi
exit "$status"
