#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds everything and runs every test, then the unit and endurance tests and two of the
# end-to-end tests (the program and an alarm's road, which the endurance label takes in) once
# more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

failed=0
"$root/scripts/build.sh" "$root/build/test" -DCMAKE_BUILD_TYPE=Debug
# The unit tests need no desktop and keep no time of their own: two at a time. The rest run
# one at a time, since they measure rings against a clock.
ctest --test-dir "$root/build/test" --output-on-failure -L unit -j 2 || failed=1
ctest --test-dir "$root/build/test" --output-on-failure -LE unit || failed=1

"$root/scripts/build.sh" "$root/build/asan" -DCMAKE_BUILD_TYPE=Debug -DDORVELL_SANITIZE=ON
sanitized_ctest() {
    ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=1:fast_unwind_on_malloc=0 \
    LSAN_OPTIONS=suppressions=$root/tests/lsan.supp \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        ctest --test-dir "$root/build/asan" --output-on-failure "$@"
}
sanitized_ctest -L unit -j 2 || failed=1
sanitized_ctest -L endurance -LE unit || failed=1

exit $failed
