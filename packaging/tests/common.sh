# shellcheck shell=bash
# Shared by the packaging tests: messages, a temporary folder removed on exit, polling, and
# reading desktop entries.

PACKAGING_TESTS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
PACKAGING_DIR=$(cd "$PACKAGING_TESTS/.." && pwd)
# Debian's own python starts far faster than a pyenv shim on PATH.
PYTHON=${PYTHON:-$(command -v /usr/bin/python3 || command -v python3)}
# ImageMagick's own tools (imagemagick), not a stand-in earlier on PATH.
IDENTIFY=${IDENTIFY:-/usr/bin/identify}
COMPARE=${COMPARE:-/usr/bin/compare}

failures=0
fail() { echo "FAIL: $*" >&2; failures=$(( failures + 1 )); }
die() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }

# finish: the closing line and exit status of a test.
finish() {
    if (( failures )); then
        echo "$failures check(s) failed"
        exit 1
    fi
    echo "all passed"
    exit 0
}

# A temporary folder, removed on exit (tests that start a desktop session chain this).
TEST_TMP=$(mktemp -d /tmp/dorvell-packaging.XXXXXX) || die "mktemp"
cleanup_tmp() { [[ -n ${TEST_TMP:-} ]] && rm -rf "$TEST_TMP"; TEST_TMP=; }
trap cleanup_tmp EXIT

# poll <timeout_s> <command...>: retry until the command succeeds or the time is up.
poll() {
    local deadline=$(( SECONDS + $1 )); shift
    until "$@" >/dev/null 2>&1; do
        (( SECONDS < deadline )) || return 1
        sleep 0.1
    done
}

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
