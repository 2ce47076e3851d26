#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# One program per settings file, on a desktop without any tray (GNOME without its extension):
# --show opens the list at once; a second start for the same file, through any folder name,
# shows the running program's list and ends with 0 without touching the file; other folders
# stay independent; garbage on the socket is ignored; a program killed outright never blocks
# the next start; two starts at the same moment leave one program. The lock lies beside the
# file, so pairs of starts in different environments (runtime folders, a bind mount, PID and
# host name namespaces) still make one program; another account's runtime folder with a lock
# and a socket that answers "shown" never keeps the user's program from running; in a
# read-only folder the lock goes into the runtime folder and a second start is handed over.
#   tst_single_instance.sh <path to the dorvell program>
set -u
program=$(realpath "$1")
SESSION_TRAY=none
support=$(cd "$(dirname "$0")/../support" && pwd)
source "$(dirname "$0")/../../tools/session/session.sh"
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
# second <folder>: a second start there, in the foreground; prints what it said and ends with
# its status (what it wrote to stderr is in $SESSION_DIR/second.err).
second() { (cd "$1" && timeout 60 "$program" 2>"$SESSION_DIR/second.err"); }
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
out=$(second "$work/a-link")
rc=$?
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
lock=$work/a/dorvell.ini.running
socket=$(head -n1 "$lock")
[[ -S $socket && $socket == "$XDG_RUNTIME_DIR"/* ]] || fail "no socket in the runtime folder: '$socket'"
"$SESSION_PYTHON" "$support/socket_junk.py" "$socket" || fail "could not talk to the socket"
lists_are 0 || fail "garbage on the socket opened the list"
out=$(second "$work/a")
rc=$?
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

# Pairs of starts for one file, each in an environment of its own: the second always shows
# the first one's list and ends. Each wrapper runs the program in the folder it is given.
cat >"$SESSION_DIR/wrap" <<'WRAP'
#!/usr/bin/env bash
# wrap <how> <folder> <program...>
how=$1 folder=$2; shift 2
case $how in
    plain) cd "$folder" && exec "$@" ;;
    other-runtime) cd "$folder" && XDG_RUNTIME_DIR=$OTHER_RUNTIME exec "$@" ;;
    no-runtime) cd "$folder" && exec env -u XDG_RUNTIME_DIR "$@" ;;
    broken-runtime) cd "$folder" && XDG_RUNTIME_DIR=$SESSION_DIR/not-a-folder/runtime exec "$@" ;;
    bind-mount) exec unshare -m bash -c 'mount --bind "$1" "$2" && cd "$2" && shift 2 && exec "$@"' - \
        "$folder" "$BOUND" "$@" ;;
    pid-namespace) cd "$folder" && exec unshare -p -f --kill-child "$@" ;;
    other-host) cd "$folder" && exec unshare -u bash -c 'hostname elsewhere && exec "$@"' - "$@" ;;
esac
exit 2
WRAP
chmod +x "$SESSION_DIR/wrap"
: >"$SESSION_DIR/not-a-folder"
export OTHER_RUNTIME=$SESSION_DIR/other-runtime BOUND=$work/bound SESSION_DIR
mkdir -m 700 "$OTHER_RUNTIME"
mkdir "$BOUND"
listening() { grep -q '^/' "$lock" 2>/dev/null; }
not_listening() { ! listening; }

pair() {
    local first_how=$1 second_how=$2 first out2 rc2
    before=$(snapshot "$work/a/dorvell.ini")
    session_spawn "first-$first_how" "$SESSION_DIR/wrap" "$first_how" "$work/a" "$program"
    first=$SPAWNED_PID
    wait_for 30 listening || fail "$first_how: the first program does not listen"
    out2=$("$SESSION_DIR/wrap" "$second_how" "$work/a" timeout 60 "$program" 2>"$SESSION_DIR/second.err")
    rc2=$?
    (( rc2 == 0 )) && [[ $(wc -l <<<"$out2") == 1 && $out2 == *"already running"* ]] ||
        fail "first $first_how, second $second_how: the second start ended with $rc2: $out2 $(cat "$SESSION_DIR/second.err")"
    wait_for 20 lists_are 1 || fail "first $first_how, second $second_how: no list shown"
    alive "$first" || fail "first $first_how, second $second_how: the first program ended"
    [[ $(snapshot "$work/a/dorvell.ini") == "$before" ]] || fail "first $first_how, second $second_how: the file was touched"
    pass "first $first_how, second $second_how: one program, the second start shows its list"
    close_lists || fail "the list did not close"
    session_kill "$first"
    session_wait_exit 10 "$first"
    wait_for 10 not_listening || fail "$first_how: the lock file stayed after the program ended"
}
pair plain other-runtime
pair other-runtime plain
pair plain no-runtime
pair broken-runtime plain
pair plain bind-mount
pair pid-namespace plain
pair other-host plain

# A program killed outright on another host name (another container) leaves a lock nobody
# holds: the next start takes it at once.
session_spawn elsewhere "$SESSION_DIR/wrap" other-host "$work/a" "$program"
elsewhere=$SPAWNED_PID
wait_for 30 listening || fail "the program on another host name does not listen"
kill -KILL $(session_program_pid "$elsewhere" "$program")
session_wait_exit 10 "$elsewhere"
listening || fail "the killed program left no lock behind (nothing tested)"
start taken "$work/a" --show
taken=$SPAWNED_PID
wait_window 20 "$LIST_TITLE" >/dev/null || fail "a lock left on another host name kept the next start out"
alive "$taken" || fail "after a lock left on another host name the next start ended: $(cat "$SESSION_DIR/log/taken.log")"
pass "a lock left by a program killed on another host name is taken at once"
close_lists || fail "the list did not close"
session_kill "$taken"

# Another account's runtime folder, where it planted a lock and a socket named as the program
# used to name them, the lock from another host and the socket answering "shown" to anything:
# the user's program runs all the same and serves every later start itself.
chmod 711 "$SESSION_DIR"
hostile=$SESSION_DIR/hostile
mkdir -m 777 "$hostile" && chown nobody:nogroup "$hostile"
mkdir "$work/h"
name=dorvell-$(printf '%s' "$work/h/dorvell.ini" | sha256sum | cut -c1-24)
cp "$support/plant_lock.py" "$hostile/plant.py"
session_spawn planter setpriv --reuid=nobody --regid=nogroup --clear-groups \
    /usr/bin/python3 "$hostile/plant.py" "$hostile" "$name"
wait_for 10 test -e "$hostile/ready" || fail "the other account could not plant its lock and socket"
[[ $(stat -c %U "$hostile/$name.socket") == nobody ]] || fail "the planted socket is not the other account's"
XDG_RUNTIME_DIR=$hostile start victim "$work/h" --show
victim=$SPAWNED_PID
wait_window 30 "$LIST_TITLE" >/dev/null || fail "with another account's runtime folder the program did not come up: $(cat "$SESSION_DIR/log/victim.log")"
alive "$victim" || fail "with another account's runtime folder the program ended: $(cat "$SESSION_DIR/log/victim.log")"
close_lists || fail "the list did not close"
out=$(cd "$work/h" && XDG_RUNTIME_DIR=$hostile timeout 60 "$program" 2>&1)
rc=$?
(( rc == 0 )) && [[ $out == *"already running"* ]] && wait_for 20 lists_are 1 ||
    fail "a later start with that runtime folder was not served by the user's program ($rc): $out"
[[ ! -e $hostile/asked ]] || fail "the program asked the other account's socket"
[[ $(head -n1 "$work/h/dorvell.ini.running") != "$hostile"/* ]] || fail "the program listens in the other account's folder"
pass "another account's runtime folder, lock and socket never keep the user's program from running"
close_lists || fail "the list did not close"
session_kill "$victim"

# A read-only folder has no room for the lock beside the file: it goes into the private runtime
# folder, so a second start there (in a bind mount of its own) is still handed over.
mkdir "$work/ro"
cp "$work/a/dorvell.ini" "$work/ro/"
session_spawn readonly unshare -m bash -c 'mount --bind -o ro "$1" "$1" && cd "$1" && exec "$2" --show' - \
    "$work/ro" "$program"
ro_pid=$SPAWNED_PID
wait_window 30 "$LIST_TITLE" >/dev/null || fail "in a read-only folder the program did not start"
alive "$ro_pid" || fail "in a read-only folder the program ended"
[[ ! -e $work/ro/dorvell.ini.running ]] || fail "a lock file appeared in the read-only folder"
grep -q 'cannot guard' "$SESSION_DIR/log/readonly.log" &&
    fail "in a read-only folder it ran unguarded: $(cat "$SESSION_DIR/log/readonly.log")"
pass "in a read-only folder it runs, guarded by a lock in the runtime folder"
close_lists || fail "the list did not close"
out=$(timeout 60 unshare -m bash -c 'mount --bind -o ro "$1" "$1" && cd "$1" && exec "$2"' - \
    "$work/ro" "$program" 2>&1)
rc=$?
(( rc == 0 )) && [[ $out == *"already running"* ]] && wait_for 20 lists_are 1 ||
    fail "a second start in the read-only folder was not handed over ($rc): $out"
alive "$ro_pid" || fail "the first program in the read-only folder ended"
pass "a second start in a read-only folder shows the running program's list and ends"
close_lists || fail "the list did not close"
session_kill "$ro_pid"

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
