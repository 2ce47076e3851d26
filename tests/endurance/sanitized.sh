#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test of the real program built with AddressSanitizer and UndefinedBehaviorSanitizer so
# that any report fails it: on the options every test of the sanitized build gets
# (DORVELL_SANITIZER_ENVIRONMENT in cmake/DorvellTest.cmake: the program stops at the first
# error, leaks are looked for at exit), every report lands in a file that is checked after the
# test, whatever the test made of the program's end.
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
# fast_unwind_on_malloc=1: the whole desktop program allocates far more than a unit test, and
# following every stack through Qt would make its rings late. A later option overrides an
# earlier one of the same name: the suppressions are both files'.
: "${ASAN_OPTIONS:?run by ctest in the sanitized build}"
export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=1:verify_asan_link_order=0:log_path=$reports/asan"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-}:log_path=$reports/ubsan"
export LSAN_OPTIONS="${LSAN_OPTIONS:-}:suppressions=$reports/lsan.supp:print_suppressions=0"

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
