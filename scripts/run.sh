#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the program and starts it in the current folder, which holds its "dorvell.ini".
# Without a display it starts a virtual one with a window manager, a tray and a sound server.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORVELL_TESTS=OFF
program=$root/build/release/src/dorvell/dorvell

if [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; then
  exec "$program"
fi

# The virtual desktop pins the language its tests read; the program speaks the user's.
if [[ -v LANGUAGE ]]; then language=("LANGUAGE=$LANGUAGE"); else language=(-u LANGUAGE); fi
set +eu
source "$root/tools/session/session.sh"
session_start || { echo "Could not start a virtual display." >&2; exit 1; }
echo "No display found: running on the virtual display $DISPLAY (1920x1080, openbox, a tray"
echo "from trayer, sound into a silent PulseAudio sink). Connect a viewer or take screenshots"
echo "with DISPLAY=$DISPLAY; press Ctrl+C to quit."
env "${language[@]}" "$program"
status=$?
session_stop
exit $status
