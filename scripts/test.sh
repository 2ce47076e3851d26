#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds everything and runs every test, then the unit and endurance tests and two of the
# end-to-end tests (the program and an alarm's road, which the endurance label takes in) once
# more under AddressSanitizer and UndefinedBehaviorSanitizer (with the options
# DORVELL_SANITIZER_ENVIRONMENT in cmake/DorvellTest.cmake gives every test of that build).
#
# Every phase runs two tests at a time. The unit tests need no desktop and keep no time of
# their own. Every other test brings its own private session (session bus, display number,
# sound server, runtime, state and work folders, fake clock file), so two of them never share
# a bus name, a display, a sink or a file. Two full desktops (GNOME Shell, KDE Plasma) never
# start together (a CTest lock, tests/CMakeLists.txt). What measures real time tightly runs
# alone: the sound tests, which record 20 ms at a time, and the day of rings, which measures
# every ring's lateness on a fast clock; so does the Debian package test, which installs on the
# machine itself. The longest tests (the fuzzer first) start early, beside the short ones.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

failed=0
"$root/scripts/build.sh" "$root/build/test" -DCMAKE_BUILD_TYPE=Debug
ctest --test-dir "$root/build/test" --output-on-failure -L unit -j 2 || failed=1
ctest --test-dir "$root/build/test" --output-on-failure -LE unit -j 2 || failed=1

"$root/scripts/build.sh" "$root/build/asan" -DCMAKE_BUILD_TYPE=Debug -DDORVELL_SANITIZE=ON
ctest --test-dir "$root/build/asan" --output-on-failure -L unit -j 2 || failed=1
ctest --test-dir "$root/build/asan" --output-on-failure -L endurance -LE unit -j 2 || failed=1

exit $failed
