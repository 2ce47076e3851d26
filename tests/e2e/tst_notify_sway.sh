#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The ring on sway with mako, its notification server: a ring window opened while another
# program's window has the focus comes up focused and visible; its notification carries the
# alarm's texts, its actions and the line about a sound file that cannot be played; Snooze and
# Close through the notification do what the window's buttons do; the notification goes with
# the window, the window stays when the person dismisses the notification, and a server
# without actions still shows it.
#   tst_notify_sway.sh <path to the dorvell program>
set -u
program=$(realpath "$1")
SESSION_DISPLAY=sway
here=$(cd "$(dirname "$0")" && pwd)
source "$here/notify_ring.sh"
DRIVER_LOGS=(dorvell mako notifications-watch)

driver_on_failure() { swaymsg -t get_tree; makoctl list; }

focused_and_visible() { [[ $(sway_node "$1" focused) == true && $(sway_node "$1" visible) == true ]]; }
window_gone() { ! sway_window "$@"; }

# The alarm's notification as mako lists it: "<id>\t<summary>\t<body>\t<actions>", the body's
# markup read back to text (lines joined with "|"), actions as key=label joined with "|".
notification() { makoctl list | "$SESSION_PYTHON" "$here/../support/notifications.py" mako Dorvell; }
no_notification() { ! notification; }
notification_id() { notification | cut -f1; }

notify_ring_session mako session_start_mako
work=$SESSION_DIR/work
ini=$work/dorvell.ini
fired=$work/fired-wake.txt

# Another program's window has the focus when the alarm goes off. (When it rings to the
# second is proven elsewhere; here the stamps only tell the rings apart, so their windows are
# wide for a busy machine.)
session_spawn foot foot --app-id=other-program
other=$(wait_for 20 eval 'swaymsg -t get_tree | grep -q other-program' &&
    sway_app_window other-program) || fail "no window of another program"

faketime_start "2027-01-04 06:59:55" || fail "faketime"
cd "$work" || exit 1
session_spawn_program dorvell "$program"
app=$SPAWNED_PID
wait_for 30 sni_item_of "$app" || fail "the tray icon was not registered"
swaymsg "[con_id=$other] focus" >/dev/null || fail "focusing the other program"
focused_and_visible "$other" || fail "the other program's window does not have the focus"

ring=$(wait_sway_window 30 "Wake up" "$app") || fail "no ring window"
stamp_between "$fired" 1 "$(epoch '2027-01-04 07:00:01')" "$(epoch '2027-01-04 07:00:10')"
wait_for 10 focused_and_visible "$ring" ||
    fail "the ring window is not focused and visible: focused $(sway_node "$ring" focused), visible $(sway_node "$ring" visible)"
pass "the ring window came up focused and visible over another program's window"

wait_for 20 notification || fail "no notification beside the ring window"
IFS=$'\t' read -r id summary body actions < <(notification)
[[ $summary == "Wake up" ]] || fail "summary: $summary"
line="The sound file \"$work/moved.ogg\" could not be played: the file does not exist"
# mako shows the body as markup: the message's text arrives escaped.
[[ $body == "Wake up is ringing||$line" ]] || fail "body: $body"
[[ $actions == "close=Close|default=Show the alarm|snooze5=Snooze 5 mins" ]] || fail "actions: $actions"
# What mako does not list is read from the call itself.
hint() {
    awk -v key="string \"$1\"" '/^(method call|signal|method return)/ { in_notify = /member=Notify/ }
        in_notify && found { print; exit } in_notify && index($0, key) { found = 1 }' "$SESSION_NOTIFY_WATCH"
}
[[ $(hint urgency) == *"byte 2" ]] || fail "urgency: $(hint urgency), not critical"
[[ $(hint resident) == *"boolean true" ]] || fail "not resident: $(hint resident)"
pass "the notification carries the name, the message with the sound line, the actions, urgency critical, resident"

# Snooze through the notification: the window goes, so does the notification, and the alarm
# rings again five minutes later.
makoctl invoke -n "$id" snooze5 || fail "makoctl invoke snooze5"
wait_for 10 window_gone "Wake up" "$app" || fail "Snooze 5 mins in the notification left the window open"
wait_for 10 no_notification || fail "the notification stayed after the snooze"
snoozed=$(faketime_now)
faketime_set "$(date -d "@$(( ${snoozed%.*} + 295 ))" '+%F %T')"
ring=$(wait_sway_window 30 "Wake up" "$app") || fail "no ring after the snooze"
stamp_between "$fired" 2 "$(awk -v s="$snoozed" 'BEGIN { printf "%.3f", s + 300 }')" \
    "$(awk -v s="$snoozed" 'BEGIN { printf "%.3f", s + 310 }')"
pass "Snooze 5 mins in the notification closed the window, withdrew the notification and rang again at $(show_time "$(nth_stamp "$fired" 2)")"

# (Its default action cannot focus the window here: Qt 5's Wayland client has no use for the
# activation token mako hands over, and sway keeps the focus where it is.)
wait_for 20 notification || fail "no notification at the second ring"
# Dismissed by the person, the notification leaves the ring window as it is.
makoctl dismiss -n "$(notification_id)" || fail "makoctl dismiss"
wait_for 10 grep -q 'member=NotificationClosed' "$SESSION_NOTIFY_WATCH" ||
    fail "mako did not say the notification closed"
wait_for 10 eval "[[ \$(sway_node $ring visible) == true ]]" || fail "the ring window went with the notification"
sway_window "Wake up" "$app" >/dev/null || fail "dismissing the notification closed the ring window"
swaymsg "[con_id=$ring] kill" >/dev/null || fail "swaymsg kill"
wait_for 10 window_gone "Wake up" "$app" || fail "the ring window did not close"
pass "dismissing the notification leaves the ring window; the window still closes"

# Close through the notification: what the window's close does, its size stored.
faketime_set "2027-01-05 06:59:57" || fail "faketime_set"
ring=$(wait_sway_window 30 "Wake up" "$app") || fail "the alarm did not move on to the next day"
stamp_between "$fired" 3 "$(epoch '2027-01-05 07:00:01')" "$(epoch '2027-01-05 07:00:10')"
sed -i '/^\[ring_widget\]/,/^$/d' "$ini"
wait_for 20 notification || fail "no notification at the third ring"
makoctl invoke -n "$(notification_id)" close || fail "makoctl invoke close"
wait_for 10 window_gone "Wake up" "$app" || fail "Close in the notification left the window open"
wait_for 10 no_notification || fail "the notification stayed after Close"
wait_for 10 grep -q '^\[ring_widget\]' "$ini" || fail "Close did not store the window's size as closing it does"
faketime_set "2027-01-06 06:59:57" || fail "faketime_set"
ring=$(wait_sway_window 30 "Wake up" "$app") || fail "the alarm did not move on after Close"
stamp_between "$fired" 4 "$(epoch '2027-01-06 07:00:01')" "$(epoch '2027-01-06 07:00:10')"
pass "Close in the notification closed the window, stored its size and moved the alarm on to $(show_time "$(nth_stamp "$fired" 4)")"

# Closing the ring window withdraws its notification.
wait_for 20 notification || fail "no notification at the fourth ring"
closes=$(grep -c 'member=CloseNotification' "$SESSION_NOTIFY_WATCH")
swaymsg "[con_id=$ring] kill" >/dev/null || fail "swaymsg kill"
wait_for 10 window_gone "Wake up" "$app" || fail "the ring window did not close"
wait_for 10 no_notification || fail "closing the ring window left the notification"
(( $(grep -c 'member=CloseNotification' "$SESSION_NOTIFY_WATCH") > closes )) ||
    fail "the program did not withdraw the notification"
pass "closing the ring window withdraws its notification"

# A server without actions: the notification comes without them; the window does the rest.
session_stop_notifications || fail "mako did not end"
session_start_mako actions=0 || fail "mako without actions did not start"
! notification_capabilities | grep -qx actions || fail "mako still offers actions"
faketime_set "2027-01-07 06:59:57" || fail "faketime_set"
ring=$(wait_sway_window 30 "Wake up" "$app") || fail "no ring with a server without actions"
wait_for 20 notification || fail "no notification from a server without actions"
IFS=$'\t' read -r id summary body actions < <(notification)
[[ $summary == "Wake up" && -z $actions ]] || fail "summary '$summary', actions '$actions'"
! grep -A12 'member=Notify' "$SESSION_NOTIFY_WATCH" | tail -n 12 | grep -q '"snooze5"' ||
    fail "actions were offered to a server without them"
swaymsg "[con_id=$ring] kill" >/dev/null || fail "swaymsg kill"
wait_for 10 window_gone "Wake up" "$app" || fail "the ring window did not close"
wait_for 10 no_notification || fail "closing the ring window left the notification"
pass "a server without actions shows the notification without them; closing the window withdraws it"

# A server that the desktop starts only when the first notification is asked for.
session_stop_notifications || fail "mako did not end"
session_offer_mako_on_demand || fail "offering mako to the bus"
faketime_set "2027-01-08 06:59:57" || fail "faketime_set"
ring=$(wait_sway_window 30 "Wake up" "$app") || fail "no ring with a server started on demand"
# (Asked before makoctl, which would itself have the bus start the server.)
wait_for 20 dbus_has_name org.freedesktop.Notifications ||
    fail "the ring did not have the bus start the notification server"
wait_for 20 notification || fail "no notification from the server started on demand"
IFS=$'\t' read -r id summary body actions < <(notification)
[[ $summary == "Wake up" ]] || fail "summary '$summary' from the server started on demand"
swaymsg "[con_id=$ring] kill" >/dev/null || fail "swaymsg kill"
wait_for 10 window_gone "Wake up" "$app" || fail "the ring window did not close"
wait_for 10 no_notification || fail "closing the ring window left the notification"
pass "a notification server started on demand is started by the ring and shows its notification"

kill -TERM "$app"
expect_clean_exit 30 "$app" "after SIGTERM"
finish
