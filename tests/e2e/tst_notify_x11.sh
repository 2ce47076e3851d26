#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The ring on X11 (openbox with the XFCE panel) with XFCE's notification server: a ring window
# opened while another program's window has the focus comes up on top and active; its
# notification carries the alarm's texts, its actions and the line about a sound file that
# cannot be played; its buttons, clicked with the mouse, do what the window's own do; closing
# the window withdraws the notification. A ring window opened while one of the program's own
# windows is in use comes up on top but leaves the keyboard where it was. When the notification
# server restarts under a ringing alarm, its notification is shown again on the new server, and
# the next alarm's "Close" there closes that alarm's window only. A sound that repeats until
# answered goes on minutes later and stops at once when snoozed from the notification or closed
# from the window, and past its limit stops while the window and the notification say since
# when.
#   tst_notify_x11.sh <path to the dorvell program>
set -u
program=$(realpath "$1")
SESSION_TRAY=xfce
here=$(cd "$(dirname "$0")" && pwd)
source "$here/notify_ring.sh"
DRIVER_LOGS=(dorvell xfce4-notifyd notifications-watch)

driver_on_failure() { xprop -root _NET_CLIENT_LIST_STACKING _NET_ACTIVE_WINDOW; }

# The window manager's own account: the active window, and the stacking order bottom to top.
active_window() { xprop -root _NET_ACTIVE_WINDOW | grep -o '0x[0-9a-f]*' | head -n1; }
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*'; }
hex() { printf '0x%x' "$1"; }
# above <window> <other>: viewable, and stacked above <other>.
above() {
    local ring other
    ring=$(hex "$1") other=$(hex "$2")
    window_viewable "$1" &&
        stacking | awk -v r="$ring" -v o="$other" '$0 == o { seen = 1 } $0 == r && seen { ok = 1 } END { exit !ok }'
}
# on_top <window> <other>: active, viewable, and stacked above <other>.
on_top() { [[ $(active_window) == $(hex "$1") ]] && above "$1" "$2"; }

# The last Notify call the program made: "<summary>\t<body>\t<actions>\t<urgency>\t<resident>",
# lines of the body joined with "|", actions as key=label joined with "|".
last_notify() { "$SESSION_PYTHON" "$here/../support/notifications.py" last-call "$SESSION_NOTIFY_WATCH"; }
count() { grep -c "$1" "$SESSION_NOTIFY_WATCH"; }

# The notification's window and its buttons: along its bottom edge, at its right, in the order
# of the actions ("Show the alarm", "Snooze 5 mins", "Close"), each about 115 pixels wide with
# the font of this session.
# (The server keeps a small window of its own mapped besides.)
notification_windows() {
    local w WIDTH
    for w in $(xdotool search --onlyvisible --class '^xfce4-notifyd$' 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$w" | grep -E '^WIDTH=')"
        (( WIDTH >= 100 )) && printf '%s\n' "$w"
    done
}
notification_window() { notification_windows | head -n1 | grep .; }
no_notification_window() { ! notification_window; }
# new_notification_window <windows...>: the one notification window on the screen not among these.
new_notification_window() {
    local w
    for w in $(notification_windows); do
        [[ " $* " == *" $w "* ]] || { printf '%s\n' "$w"; return 0; }
    done
    return 1
}
# click_button <n> [<notification window>]
click_button() {
    local n=$1 win=${2:-} X Y WIDTH HEIGHT
    [[ -n $win ]] || win=$(notification_window) || return 1
    eval "$(xdotool getwindowgeometry --shell "$win" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    xdotool mousemove $(( X + WIDTH - 72 - 123 * (3 - n) )) $(( Y + HEIGHT - 31 )) click 1
}

notify_ring_session xfce4-notifyd session_start_notifyd
work=$SESSION_DIR/work
ini=$work/dorvell.ini
fired=$work/fired-wake.txt
# Here a second alarm, "Tea", rings later while the first ring window is in use; "Stretch" and
# "Nap" ring until answered, for at most 5 and 1 minutes, with a one-second tone.
make_tone "$work/tone.ogg" 1 || fail "fixture"
{
    ini_general wake tea lunch stretch nap
    ini_ringing_alarm wake 4 "Wake up" 2027-01-04T07:00:00 "$work" "file_name=$work/moved.ogg"
    ini_ringing_alarm tea 1 "Tea" 2027-01-07T07:00:30 "$work" "file_name=$work/moved.ogg"
    ini_ringing_alarm lunch 1 "Lunch" 2027-01-07T12:00:00 "$work" "file_name=$work/moved.ogg"
    ini_ringing_alarm stretch 1 "Stretch" 2027-01-07T13:00:00 "$work" \
        "file_name=$work/tone.ogg" repeat_sound_minutes=5
    ini_ringing_alarm nap 1 "Nap" 2027-01-07T14:00:00 "$work" \
        "file_name=$work/tone.ogg" repeat_sound_minutes=1
} >"$ini"

# Another program's window has the focus when the alarm goes off. (When it rings to the second
# is proven elsewhere; here the stamps only tell the rings apart.)
session_spawn xmessage xmessage -title "Another program" "Another program"
other=$(wait_window 20 "Another program") || fail "no window of another program"
faketime_start "2027-01-04 06:59:55" || fail "faketime"
cd "$work" || exit 1
session_spawn_program dorvell "$program"
app=$SPAWNED_PID
wait_for 30 sni_item_of "$app" || fail "the tray icon was not registered"
xdotool windowactivate --sync "$other" || fail "activating the other program"

ring=$(wait_window 30 "Wake up") || fail "no ring window"
stamp_between "$fired" 1 "$(epoch '2027-01-04 07:00:01')" "$(epoch '2027-01-04 07:00:10')"
wait_for 10 on_top "$ring" "$other" || fail "the ring window is not on top and active"
pass "the ring window came up on top and active over another program's window"

wait_for 20 notification_window || fail "no notification beside the ring window"
IFS=$'\t' read -r summary body actions urgency resident < <(last_notify)
line="The sound file \"$work/moved.ogg\" could not be played: the file does not exist"
[[ $summary == "Wake up" ]] || fail "summary: $summary"
[[ $body == "Wake up is ringing||$line" ]] || fail "body: $body"
[[ $actions == "close=Close|default=Show the alarm|snooze5=Snooze 5 mins" ]] || fail "actions: $actions"
[[ $urgency == "byte 2" && $resident == "boolean true" ]] || fail "urgency '$urgency', resident '$resident'"
pass "the notification carries the name, the message with the sound line, the actions, urgency critical, resident"

# Snooze 5 mins, clicked in the notification: the window goes, so does the notification, and
# the alarm rings again five minutes later.
closes=$(count 'member=CloseNotification')
click_button 2 || fail "no notification to click"
wait_for 10 grep -q 'member=ActionInvoked' "$SESSION_NOTIFY_WATCH" || fail "the click invoked no action"
wait_for 10 window_gone "$ring" || fail "Snooze 5 mins in the notification left the window open"
wait_for 10 eval '(( $(count member=CloseNotification) > closes ))' || fail "the notification was not withdrawn"
wait_for 10 no_notification_window || fail "the notification stayed on the screen"
snoozed=$(faketime_now)
faketime_set "$(date -d "@$(( ${snoozed%.*} + 295 ))" '+%F %T')"
ring=$(wait_window 30 "Wake up") || fail "no ring after the snooze"
stamp_between "$fired" 2 "$(awk -v s="$snoozed" 'BEGIN { printf "%.3f", s + 300 }')" \
    "$(awk -v s="$snoozed" 'BEGIN { printf "%.3f", s + 310 }')"
pass "Snooze 5 mins in the notification closed the window, withdrew the notification and rang again at $(show_time "$(nth_stamp "$fired" 2)")"

# Its default button brings the window back to the front.
wait_for 20 notification_window || fail "no notification at the second ring"
xdotool windowactivate --sync "$other" || fail "activating the other program"
wait_for 10 eval '[[ $(active_window) == $(hex $other) ]]' || fail "the other program is not active"
click_button 1 || fail "no notification to click"
wait_for 10 on_top "$ring" "$other" || fail "Show the alarm did not bring the ring window to the front"
pass "Show the alarm in the notification brings the ring window to the front"

# xfce4-notifyd takes its notification away after the default action: the ring window stays.
wait_for 10 no_notification_window || fail "the notification stayed after Show the alarm"
window_viewable "$ring" || fail "the ring window went with the notification"
close_window "$ring" || fail "the ring window did not close"
faketime_set "2027-01-05 06:59:57" || fail "faketime_set"
ring=$(wait_window 30 "Wake up") || fail "the alarm did not move on to the next day"
stamp_between "$fired" 3 "$(epoch '2027-01-05 07:00:01')" "$(epoch '2027-01-05 07:00:10')"

# Close, clicked in the notification: what the window's close does, its size stored.
wait_for 20 notification_window || fail "no notification at the third ring"
sed -i '/^\[ring_widget\]/,/^$/d' "$ini"
click_button 3 || fail "no notification to click"
wait_for 10 window_gone "$ring" || fail "Close in the notification left the window open"
wait_for 10 no_notification_window || fail "the notification stayed after Close"
wait_for 10 grep -q '^\[ring_widget\]' "$ini" || fail "Close did not store the window's size as closing it does"
faketime_set "2027-01-06 06:59:57" || fail "faketime_set"
ring=$(wait_window 30 "Wake up") || fail "the alarm did not move on after Close"
stamp_between "$fired" 4 "$(epoch '2027-01-06 07:00:01')" "$(epoch '2027-01-06 07:00:10')"
pass "Close in the notification closed the window, stored its size and moved the alarm on to $(show_time "$(nth_stamp "$fired" 4)")"

# Closing the ring window withdraws its notification.
wait_for 20 notification_window || fail "no notification at the fourth ring"
closes=$(count 'member=CloseNotification')
close_window "$ring" || fail "the ring window did not close"
wait_for 10 eval '(( $(count member=CloseNotification) > closes ))' || fail "the notification was not withdrawn"
wait_for 10 no_notification_window || fail "closing the ring window left the notification"
pass "closing the ring window withdraws its notification"

# The person works in a ring window of ours when another alarm rings: the new window comes up
# on top, but the keys typed next still go to the window in use. Alt+S there snoozes that
# alarm; landing in the new window, it would snooze the one not yet read.
faketime_set "2027-01-07 06:59:57" || fail "faketime_set"
first=$(wait_window 30 "Wake up") || fail "no ring window at the fifth ring"
stamp_between "$fired" 5 "$(epoch '2027-01-07 07:00:00')" "$(epoch '2027-01-07 07:00:10')"
xdotool windowactivate --sync "$first" || fail "activating the first ring window"
wait_for 10 eval '[[ $(active_window) == $(hex $first) ]]' || fail "the first ring window is not active"
faketime_set "2027-01-07 07:00:27" || fail "faketime_set"
second=$(wait_window 30 "Tea") || fail "no second ring window"
stamp_between "$work/fired-tea.txt" 1 "$(epoch '2027-01-07 07:00:30')" "$(epoch '2027-01-07 07:00:40')"
wait_for 10 above "$second" "$first" || fail "the second ring window did not come up on top of the first"
[[ $(active_window) == $(hex "$first") ]] ||
    fail "the second ring window took the focus from the first, in use ($(active_window))"
pass "a ring window opened while another of ours is in use comes up on top and leaves it the focus"
keys alt+s
wait_for 10 window_gone "$first" ||
    fail "Alt+S did not reach the ring window in use (active: $(active_window))"
window_viewable "$second" || fail "Alt+S typed into the ring window in use closed the new one too"
pass "Alt+S typed next snoozed the alarm whose window was in use; the new one stays"
close_window "$second" || fail "the second ring window did not close"
wait_for 10 no_notification_window || fail "closing the Tea window left its notification"

# The notification server restarts (a crash, an update) while an alarm rings. It starts here
# afresh, numbering its notifications from 1, and "Wake up" rings again after its snooze.
session_stop_notifications || fail "xfce4-notifyd did not stop"
session_start_notifyd || fail "xfce4-notifyd did not start again"
faketime_set "2027-01-07 07:06:30" || fail "faketime_set"
alpha=$(wait_window 30 "Wake up") || fail "no ring after the snooze"
wait_for 20 notification_window || fail "no notification for Wake up"
notifies=$(count 'member=Notify$')
session_stop_notifications || fail "xfce4-notifyd did not stop"
session_start_notifyd || fail "xfce4-notifyd did not start a second time"
wait_for 20 notification_window ||
    fail "the ringing alarm's notification was not shown again on the new server"
(( $(count 'member=Notify$') > notifies )) || fail "no new Notify call"
[[ $(last_notify | cut -f1) == "Wake up" ]] || fail "the new server shows: $(last_notify | cut -f1)"
alpha_notice=$(notification_window)
pass "after the server's restart the ringing alarm's notification is shown again on the new one"

# The next alarm's notification on the new server: its "Close" closes its window only.
faketime_set "2027-01-07 11:59:57" || fail "faketime_set"
beta=$(wait_window 30 "Lunch") || fail "no ring window for Lunch"
wait_for 20 new_notification_window "$alpha_notice" || fail "no notification for Lunch"
beta_notice=$(new_notification_window "$alpha_notice")
click_button 3 "$beta_notice" || fail "Lunch's notification could not be clicked"
wait_for 10 window_gone "$beta" || fail "Close in Lunch's notification left its window open"
window_viewable "$alpha" || fail "Close in Lunch's notification closed the Wake up window too"
wait_for 10 eval '[[ $(notification_windows) == "$alpha_notice" ]]' ||
    fail "notifications on the screen: $(notification_windows | xargs) (Wake up's: $alpha_notice)"
pass "Close in the next alarm's notification closed its window only; the other's stays, with its notification"
close_window "$alpha" || fail "the Wake up window did not close"
wait_for 10 no_notification_window || fail "closing the Wake up window left its notification"

# Ring until answered: the one-second tone goes on while nobody answers, minutes later on the
# clock, and stops within a second of an answer, from the notification or from the window.
# silenced_within <seconds> <what>: the recording falls silent, soon enough after the answer.
silenced_within() {
    local asked=$EPOCHREALTIME
    wait_for 10 recording_silent_now || fail "the sound went on after $2"
    awk -v a="${asked/,/.}" -v b="${EPOCHREALTIME/,/.}" -v s="$1" 'BEGIN { exit !(b - a <= s) }' ||
        fail "the sound stopped only $(awk -v a="${asked/,/.}" -v b="${EPOCHREALTIME/,/.}" \
            'BEGIN { printf "%.2f", b - a }') s after $2"
}
record_start "$SESSION_DIR/repeat.wav" || fail "recording"
faketime_set "2027-01-07 12:59:57" || fail "faketime_set"
ring=$(wait_window 30 "Stretch") || fail "no ring window for the alarm that repeats"
wait_for 20 recording_sounds_now || fail "the alarm that repeats was not heard"
sleep 3 # three passes of the tone
recording_sounds_now || fail "the one-second tone did not repeat"
faketime_set "2027-01-07 13:03:30" || fail "faketime_set"
sleep 2
recording_sounds_now || fail "the sound did not go on three and a half minutes later"
window_viewable "$ring" || fail "the ring window went away"
pass "a sound that repeats until answered still sounds three and a half minutes later"
wait_for 20 notification_window || fail "no notification for the alarm that repeats"
click_button 2 || fail "no notification to click"
wait_for 10 window_gone "$ring" || fail "Snooze 5 mins in the notification left the window open"
silenced_within 1 "Snooze 5 mins in the notification"
pass "Snooze 5 mins in the notification silenced it at once"

snoozed=$(faketime_now)
faketime_set "$(date -d "@$(( ${snoozed%.*} + 295 ))" '+%F %T')"
ring=$(wait_window 30 "Stretch") || fail "no ring after the snooze"
wait_for 20 recording_sounds_now || fail "the snoozed alarm was not heard"
xdotool windowactivate --sync "$ring" || fail "activating the ring window"
keys alt+c
wait_for 10 window_gone "$ring" || fail "Alt+C (Close) left the window open"
silenced_within 1 "Close in the window"
pass "Close in the ring window (Alt+C) silenced it at once"

# Past its limit nobody answered: silence, and the window and the notification say since when.
faketime_set "2027-01-07 13:59:57" || fail "faketime_set"
ring=$(wait_window 30 "Nap") || fail "no ring window for the alarm with a one-minute limit"
wait_for 20 recording_sounds_now || fail "the alarm with a one-minute limit was not heard"
faketime_set "2027-01-07 14:01:10" || fail "faketime_set"
wait_for 10 recording_silent_now || fail "the sound went on past its limit"
not_answered() { last_notify | cut -f2 | grep -Eq '^Nap is ringing\|\|Not answered since 14:00:0[0-9]$'; }
wait_for 10 not_answered || fail "the notification does not say since when: $(last_notify | cut -f2)"
window_viewable "$ring" || fail "the ring window went away at the limit"
notification_window >/dev/null || fail "the notification went away at the limit"
pass "past its limit the sound stopped; the window stays and the notification says \"$(last_notify | cut -f2 | cut -d'|' -f3)\""
close_window "$ring" || fail "the ring window did not close"
record_stop

kill -TERM "$app"
expect_clean_exit 30 "$app" "after SIGTERM"
finish
