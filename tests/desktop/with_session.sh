#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs one command inside a private desktop session (Xvfb, openbox, trayer, PulseAudio on a
# null sink) and returns its exit status.
set -u
# shellcheck source=../../tools/session/session.sh
source "$(dirname "$0")/../../tools/session/session.sh"
session_start || { echo "could not start the desktop session" >&2; exit 1; }
"$@"
status=$?
session_stop
exit $status
