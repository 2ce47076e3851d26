#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The silence between two passes of a sound that repeats until the ring is answered, on a
# private desktop with a PulseAudio null sink: the real program rings an alarm that repeats
# for up to a minute, the sink's monitor is recorded (parec) for REPEAT_SECONDS, and every
# boundary between two passes is measured as the run of samples under 1 % of full scale there
# (under 1 ms, a sine's own zero crossings, counts as none). Prints one Markdown table.
#
#   repeat.sh <dorvell>
#
# Settings (environment): REPEAT_SECONDS (30), REPEAT_TONES ("1 4"), the tones' lengths in
# seconds (440 Hz, Ogg Vorbis, as make_tone writes them).
set -u
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tools/session/session.sh"
DRIVER_LOGS=('*')
REPEAT_SECONDS=${REPEAT_SECONDS:-30}
REPEAT_TONES=${REPEAT_TONES:-1 4}

session_start || fail "desktop session"
work=$SESSION_DIR/work
cd "$work" || exit 1

echo
echo "| Silence between two passes of a sound that repeats until answered, over $REPEAT_SECONDS s | boundaries | without a gap (under 1 ms) | gaps: median (max) | goal | status |"
echo "|---|---|---|---|---|---|"
for seconds in $REPEAT_TONES; do
    make_tone "$work/tone-$seconds.ogg" "$seconds" || fail "tone"
    {
        ini_general stretch
        ini_ringing_alarm stretch 4 "Stretch" 2027-01-04T07:00:00 "$work" \
            "file_name=$work/tone-$seconds.ogg" repeat_sound_minutes=1
    } >"$work/dorvell.ini"
    faketime_start "2027-01-04 06:59:57" || fail "faketime"
    record_start "$work/repeat-$seconds.wav" || fail "recording"
    session_spawn_program "dorvell-$seconds" "$program"
    app=$SPAWNED_PID
    ring=$(wait_window 30 "Stretch") || fail "no ring window"
    sleep "$REPEAT_SECONDS"
    close_window "$ring" || fail "the ring window did not close"
    sleep 1
    record_stop || fail "recording"
    session_kill "$app"
    "$SESSION_PYTHON" - "$work/repeat-$seconds.wav" "$seconds" <<'PY' || fail "analysis"
import array, statistics, sys, wave
path, length = sys.argv[1], float(sys.argv[2])
w = wave.open(path)
rate, channels = w.getframerate(), w.getnchannels()
data = array.array("h", w.readframes(w.getnframes()))
threshold = 0.01 * 32768
loud = [max(abs(v) for v in data[i:i + channels]) >= threshold
        for i in range(0, len(data) - channels + 1, channels)]
first = loud.index(True)
last = len(loud) - 1 - loud[::-1].index(True)
gaps, run = [], 0
for i in range(first, last + 1):
    if loud[i]:
        if run >= rate // 1000:
            gaps.append(run * 1000.0 / rate)
        run = 0
    else:
        run += 1
boundaries = round((last - first) / rate / length) - 1
clean = boundaries - len(gaps)
shown = "%.1f ms (%.1f ms)" % (statistics.median(gaps), max(gaps)) if gaps else "—"
ok = all(g <= 50 for g in gaps) and boundaries > 0
print("| %g s tone | %d | %d | %s | every one ≤ 50 ms | %s |"
      % (length, boundaries, clean, shown, "met" if ok else "**missed**"))
PY
done
exit 0
