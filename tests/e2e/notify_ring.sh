# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# What the tests of the ring's notification on each desktop (tst_notify_x11.sh,
# tst_notify_sway.sh) share; sources tools/session/session.sh for them.

source "$(dirname "${BASH_SOURCE[0]}")/../../tools/session/session.sh"

# notify_ring_session <server> <start command...>: the desktop session with that notification
# server, which must offer actions, every call to it watched (notifications_watch); in the
# work folder's dorvell.ini one alarm, "wake" ("Wake up", every day at 07:00 from 2027-01-04),
# whose sound file is not there and whose command stamps fired-wake.txt.
notify_ring_session() {
    local server=$1 work
    shift
    session_start || fail "desktop session"
    "$@" || fail "$server did not start"
    notifications_watch || fail "dbus-monitor"
    notification_capabilities | grep -qx actions ||
        fail "$server offers no actions: $(notification_capabilities)"
    work=$SESSION_DIR/work
    {
        ini_general wake
        ini_ringing_alarm wake 4 "Wake up" 2027-01-04T07:00:00 "$work" "file_name=$work/moved.ogg"
    } >"$work/dorvell.ini"
}
