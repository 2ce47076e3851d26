#!/usr/bin/env bash
# Runs one command inside a private desktop session (Xvfb, openbox, trayer, PulseAudio on a
# null sink) and returns its exit status.
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../e2e/session.sh
source "$here/../e2e/session.sh"
session_start || { echo "could not start the desktop session" >&2; exit 1; }
"$@"
status=$?
session_stop
exit $status
