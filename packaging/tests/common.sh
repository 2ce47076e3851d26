# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Shared by the packaging tests: a temporary folder removed on exit, installing, and reading
# desktop entries. Reporting and waiting come from tools/session/driver.sh (fail ends the test,
# fail_later counts a failure and goes on, finish ends it).
#
# What a test may call: install_to, entry_value, entry_argv, cleanup_tmp; TEST_TMP, PACKAGING_DIR, PYTHON,
# IDENTIFY, COMPARE.

PACKAGING_TESTS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
PACKAGING_DIR=$(cd "$PACKAGING_TESTS/.." && pwd)
source "$PACKAGING_TESTS/../../tools/session/driver.sh"
# Debian's own python starts far faster than a pyenv shim on PATH.
PYTHON=${PYTHON:-$(command -v /usr/bin/python3 || command -v python3)}
# ImageMagick's own tools (imagemagick), not a stand-in earlier on PATH.
IDENTIFY=${IDENTIFY:-/usr/bin/identify}
COMPARE=${COMPARE:-/usr/bin/compare}

# A temporary folder, removed on exit (tests that start a desktop session chain this).
TEST_TMP=$(mktemp -d /tmp/dorvell-packaging.XXXXXX) || fail "mktemp"
cleanup_tmp() { [[ -n ${TEST_TMP:-} ]] && rm -rf "$TEST_TMP"; TEST_TMP=; }
trap cleanup_tmp EXIT

# install_to <build> <prefix> [log]: cmake --install into a prefix.
install_to() {
    cmake --install "$1" --prefix "$2" >"${3:-/dev/null}" 2>&1
}

# entry_value <file> <key>: the raw value of a key in the [Desktop Entry] group.
entry_value() {
    sed -n '/^\[Desktop Entry\]/,/^\[/ s/^'"$2"'=//p' "$1" | head -n 1
}

# entry_argv <file>: the Exec line's arguments into the array ARGV.
entry_argv() {
    ARGV=()
    "$PYTHON" "$PACKAGING_TESTS/desktop_exec.py" -0 "$1" >"$TEST_TMP/argv" || return 1
    mapfile -d '' -t ARGV <"$TEST_TMP/argv"
}
