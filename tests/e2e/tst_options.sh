#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The options over a terminal without any desktop: --help (translated), --help-all and
# --version answer on standard output and end with 0, an unknown option says so and ends with
# 1; none of them connects to a display or a session bus (no connect() at all, under strace),
# loads the libraries of a display platform, or touches the settings file and the folders.
#   tst_options.sh <path to the dorvell program>
set -u
program=$(realpath "$1")
source "$(dirname "$0")/../../tools/session/driver.sh"

tmp=$(mktemp -d /tmp/dorvell-options.XXXXXX) || fail "temporary folder"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/work" "$tmp/runtime"
chmod 700 "$tmp/runtime"
{
    ini_general later
    ini_alarm later type=1 enabled=true name=Dentist time=2030-05-06T10:00:00
} >"$tmp/work/dorvell.ini"
listing() { (cd "$tmp" && find work runtime -printf '%p %s %T@\n' | sort; md5sum work/dorvell.ini); }
before=$(listing)

# run <language> <args...>: the program in the work folder with no display, no session bus
# and no platform chosen; its output in $out and $err, its status in $rc, its system calls
# of interest in $tmp/trace.
run() {
    local language=$1; shift
    (cd "$tmp/work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        -u DBUS_SESSION_BUS_ADDRESS -u XDG_SESSION_TYPE -u QT_XCB_GL_INTEGRATION \
        XDG_RUNTIME_DIR="$tmp/runtime" LANGUAGE="$language" LC_ALL=C.UTF-8 \
        timeout 60 strace -f -qq -o "$tmp/trace" -e trace=connect,openat \
        "$program" "$@" >"$tmp/out" 2>"$tmp/err")
    rc=$?
    out=$(cat "$tmp/out")
    err=$(cat "$tmp/err")
}
# quiet <what>: no connection anywhere, no display platform, nothing changed on disk.
quiet() {
    grep -q 'connect(' "$tmp/trace" && fail_later "$1 connected: $(grep 'connect(' "$tmp/trace" | head -n3)"
    # Qt reads every plug-in's metadata; a platform for a display, once loaded, brings these.
    grep -E 'openat\(.*lib(Qt5XcbQpa|Qt5WaylandClient|wayland-client|xcb-icccm|xkbcommon-x11)\.so' "$tmp/trace" |
        grep -v ENOENT | grep -q . && fail_later "$1 loaded a display platform"
    [[ $(listing) == "$before" ]] || fail_later "$1 touched the settings folder or the runtime folder"
}

for option in --help -h; do
    run en "$option"
    (( rc == 0 )) || fail_later "$option ended with $rc: $err"
    [[ $out == *"Usage: "*"dorvell [options]"* && $out == *"--show"* && $out == *"-v, --version"* &&
        $out == *"--help-all"* && $out == *"dorvell.ini"* ]] || fail_later "$option printed: $out"
    [[ -z $err ]] || fail_later "$option wrote to standard error: $err"
    quiet "$option"
    pass "$option prints the usage and ends with 0 without a display"
done

run de --help
(( rc == 0 )) && [[ $out == *"Die Weckerliste sofort öffnen"* ]] || fail_later "--help in German printed ($rc): $out"
quiet "--help in German"
pass "--help speaks the user's language"

for option in --version -v; do
    run en "$option"
    (( rc == 0 )) || fail_later "$option ended with $rc: $err"
    [[ $out == "dorvell $DORVELL_VERSION" ]] || fail_later "$option printed: '$out'"
    # The same version as the list window's title.
    [[ $out == "dorvell 1.1.10" ]] || fail_later "$option printed '$out', the title says v1.1.10"
    quiet "$option"
    pass "$option prints 'dorvell $DORVELL_VERSION' and ends with 0"
done

# Qt's own options for a GUI program are not unknown to an early answer.
run en -style fusion -platform xcb --reverse --version
(( rc == 0 )) && [[ $out == "dorvell $DORVELL_VERSION" ]] || fail_later "with Qt's options --version said ($rc): $out $err"
quiet "--version after Qt's options"
pass "Qt's own options are left to Qt"

# --help-all lists Qt's options too, which only a GUI application can name; it uses Qt's
# platform for no display.
run en --help-all
(( rc == 0 )) || fail_later "--help-all ended with $rc: $err"
[[ $out == *"--show"* && $out == *"--platform <platformName[:options]>"* && $out == *"--reverse"* ]] ||
    fail_later "--help-all printed: $out"
quiet "--help-all"
pass "--help-all lists Qt's options too, without a display"

for option in --frobnicate -x; do
    run en "$option"
    (( rc == 1 )) || fail_later "$option ended with $rc"
    [[ -z $out && $err == *"Unknown option '${option##*-}'"* ]] || fail_later "$option said: '$out' '$err'"
    quiet "$option"
    pass "the unknown option $option is named and ends with 1"
done
finish
