#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# run_wakeup.sh <powerdevil|systemd> <tst_wakeup>: the wake-up test inside a private desktop
# (Xvfb, openbox, a tray) with a private session bus and an empty private system bus. KDE's
# power daemon runs for real there and needs the display, also in the bus's activation
# environment; a user systemd manager cannot run in a container, so its stand-in does.
set -u
here=$(dirname "$0")
# shellcheck source=../../tools/session/session.sh
source "$here/../../tools/session/session.sh"
# shellcheck source=system_bus.sh
source "$here/system_bus.sh"
provider=$1 test=$2
session_start || { echo "could not start the desktop session" >&2; exit 1; }
system_bus_start || { echo "could not start the system bus" >&2; exit 1; }
dbus-update-activation-environment DISPLAY XAUTHORITY 2>/dev/null ||
    dbus-update-activation-environment DISPLAY
if [[ $provider == powerdevil ]]; then
    POWERDEVIL=$(dpkg -L powerdevil 2>/dev/null | grep '/libexec/org_kde_powerdevil$' | head -n1)
    [[ -x $POWERDEVIL ]] || { echo "powerdevil is not installed" >&2; exit 1; }
    export POWERDEVIL
fi
export TZ=UTC
DORVELL_WAKEUP_PROVIDER=$provider "$test"
status=$?
session_stop
exit $status
