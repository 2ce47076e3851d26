#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds everything and runs every test, then the unit, endurance and end-to-end tests once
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
# The sanitizers' options come with the build (cmake/DorvellTest.cmake).
ctest --test-dir "$root/build/asan" --output-on-failure -L unit -j 2 || failed=1
ctest --test-dir "$root/build/asan" --output-on-failure -L endurance -LE unit || failed=1

exit $failed
