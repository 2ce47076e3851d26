#!/usr/bin/env bash
# One program per settings file, on a desktop without any tray (GNOME without its extension):
# --show opens the list at once; a second start for the same file, through any folder name,
# shows the running program's list and ends with 0 without touching the file; other folders
# stay independent; garbage on the socket is ignored; a program killed outright never blocks
# the next start; two starts at the same moment leave one program; without a runtime folder
# the program runs unguarded and says so.
#   tst_single_instance.sh <path to the dorvell program>
set -u
program=$(realpath "$1")
SESSION_TRAY=none
source "$(dirname "$0")/../support/session.sh"
DRIVER_LOGS=('*')

title=$(title_pattern "$LIST_TITLE")
lists_shown() { visible_windows "$title" | wc -l; }
lists_are() { (( $(lists_shown) == $1 )); }
close_lists() {
    local w
    for w in $(visible_windows "$title"); do
        xdotool windowactivate --sync "$w" key --clearmodifiers alt+c
    done
    wait_for 10 lists_are 0
}
# start <name> <folder> [args...]: start the program in the background in that folder.
start() {
    local name=$1 folder=$2; shift 2
    session_spawn "$name" bash -c 'cd "$1" && shift && exec "$@"' - "$folder" "$program" "$@"
}
# second <folder>: a second start there, in the foreground; its output in $out, status in $rc.
second() {
    out=$(cd "$1" && timeout 60 "$program" 2>"$SESSION_DIR/second.err")
    rc=$?
}
alive() { session_alive "$1"; }
snapshot() { stat -c '%s %Y %i' "$1"; md5sum <"$1"; }

session_start || fail "desktop session"
x_selection_owner _NET_SYSTEM_TRAY_S0 | grep -qx 0 || fail "the session has a tray"
dbus_has_name org.kde.StatusNotifierWatcher && fail "the session has a D-Bus tray host"
work=$SESSION_DIR/work
mkdir -p "$work/a" "$work/b" "$work/c"
ln -s "$work/a" "$work/a-link"
{
    ini_general later
    ini_alarm later type=1 enabled=true name=Dentist time=2030-05-06T10:00:00
} >"$work/a/dorvell.ini"

# --show: without a tray, the menu entry's start shows the list at once.
start first "$work/a" --show
first=$SPAWNED_PID
wait_window 30 "$LIST_TITLE" >/dev/null || fail "--show did not open the list"
pass "--show opens the list at once"
close_lists || fail "the list did not close"
wait_for 10 grep -q '^\[main_widget\]' "$work/a/dorvell.ini" || fail "closing the list did not save"

# A second start for the same file, through another name of the folder.
before=$(snapshot "$work/a/dorvell.ini")
second "$work/a-link"
(( rc == 0 )) || fail "the second start ended with $rc: $out $(cat "$SESSION_DIR/second.err")"
[[ $(wc -l <<<"$out") == 1 && $out == *"already running"*"$work/a/dorvell.ini"* ]] ||
    fail "the second start said: '$out'"
wait_for 20 lists_are 1 || fail "the second start did not show the first program's list"
[[ $(snapshot "$work/a/dorvell.ini") == "$before" ]] || fail "the second start touched the file"
alive "$first" || fail "the first program ended"
pass "a second start for the same file shows the running list and ends with 0: $out"
close_lists || fail "the list did not close"

# Another folder is another alarm clock.
start other "$work/b" --show
other=$SPAWNED_PID
wait_for 30 lists_are 1 || fail "a start in another folder did not show its own list"
alive "$other" || fail "the start in another folder ended"
pass "a start for another folder runs on its own"
session_kill "$other"
wait_for 10 lists_are 0 || fail "the other folder's list stayed"

# Garbage on the socket, and a connection that says nothing, change nothing.
socket=$(ls "$XDG_RUNTIME_DIR"/dorvell-*.socket 2>/dev/null | head -n1)
[[ -S $socket ]] || fail "no socket in the runtime folder"
"$SESSION_PYTHON" - "$socket" <<'EOF' || fail "could not talk to the socket"
import os, socket, sys
silent = socket.socket(socket.AF_UNIX)
silent.connect(sys.argv[1])
for junk in (os.urandom(4096), b"show", b"shows\n", b"\n", b"show\nshow\n" * 100):
    s = socket.socket(socket.AF_UNIX)
    s.connect(sys.argv[1])
    s.sendall(junk)
    s.shutdown(socket.SHUT_WR)
    s.settimeout(10)
    answer = s.recv(100)
    if answer:
        sys.exit("answered %r to %r" % (answer, junk[:20]))
EOF
lists_are 0 || fail "garbage on the socket opened the list"
second "$work/a"
(( rc == 0 )) && wait_for 20 lists_are 1 || fail "after garbage a second start was not served ($rc)"
pass "garbage and silent connections are dropped unanswered; the next start is served"
close_lists || fail "the list did not close"

# Killed outright, the first program leaves its lock and socket behind; the next start takes
# over at once.
kill -KILL "$first"
session_wait_exit 10 "$first"
[[ -S $socket ]] || fail "the killed program left no socket (nothing tested)"
start again "$work/a" --show
again=$SPAWNED_PID
wait_window 30 "$LIST_TITLE" >/dev/null || fail "after SIGKILL the next start did not come up"
alive "$again" || fail "after SIGKILL the next start ended: $(cat "$SESSION_DIR/log/again.log")"
grep -q "already running" "$SESSION_DIR/log/again.log" && fail "the next start handed over to a dead program"
pass "a program killed outright does not block the next start"
close_lists || fail "the list did not close"
session_kill "$again"

# Two starts at the same moment: one alarm clock.
start race1 "$work/a"
race1=$SPAWNED_PID
start race2 "$work/a"
race2=$SPAWNED_PID
one_left() { ! alive "$race1" || ! alive "$race2"; }
wait_for 30 one_left || fail "two simultaneous starts both keep running"
if alive "$race1"; then running=$race1 ended=$race2 log=race2; else running=$race2 ended=$race1 log=race1; fi
session_wait_exit 10 "$ended" || fail "the start that handed over ended with $?"
grep -q "already running" "$SESSION_DIR/log/$log.log" || fail "the second of two starts said: $(cat "$SESSION_DIR/log/$log.log")"
alive "$running" || fail "no program is left of two simultaneous starts"
wait_for 20 lists_are 1 || fail "the hand-over of the simultaneous start did not show the list"
pass "two simultaneous starts leave one program"
close_lists || fail "the list did not close"
session_kill "$running"

# Without a runtime folder the program cannot guard the file, says so once and runs. (Qt makes
# a missing one itself where it can, so this one cannot be made: its parent is a file.)
: >"$SESSION_DIR/not-a-folder"
XDG_RUNTIME_DIR=$SESSION_DIR/not-a-folder/runtime start unguarded "$work/c" --show
unguarded=$SPAWNED_PID
wait_window 30 "$LIST_TITLE" >/dev/null || fail "without a runtime folder the program did not start"
alive "$unguarded" || fail "without a runtime folder the program ended"
[[ $(grep -c 'cannot guard against a second program' "$SESSION_DIR/log/unguarded.log") == 1 ]] ||
    fail "without a runtime folder it said: $(cat "$SESSION_DIR/log/unguarded.log")"
pass "without a runtime folder it runs and says it cannot guard the file"
close_lists || fail "the list did not close"
session_kill "$unguarded"

# A working folder that no longer exists cannot name the file: no hand-over to any program.
mkdir "$work/gone"
session_spawn gone bash -c 'cd "$1" && rmdir "$1" && exec "$2" --show' - "$work/gone" "$program"
gone=$SPAWNED_PID
wait_window 30 "$LIST_TITLE" >/dev/null || fail "in a removed folder the program did not start"
alive "$gone" || fail "in a removed folder the program ended: $(cat "$SESSION_DIR/log/gone.log")"
grep -q 'cannot be resolved' "$SESSION_DIR/log/gone.log" ||
    fail "in a removed folder it said: $(cat "$SESSION_DIR/log/gone.log")"
pass "a settings file whose folder cannot be resolved is reported, not handed over"
session_kill "$gone"
finish
