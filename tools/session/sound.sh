# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Part of tools/session/session.sh, which sources it: the sound server (PulseAudio or PipeWire)
# with its null sink, recording from it, and reading recordings.
# Tests source session.sh, never this file; what they may call is listed there.

# ---------------------------------------------------------------- PulseAudio

_pulse_ready() {
    pactl info 2>/dev/null | grep -q "^Default Sink: $SESSION_SINK\$"
}

_session_start_pulse() {
    local dir=$SESSION_DIR/pulse
    mkdir -p "$dir/state" "$dir/home"
    chmod 700 "$dir" "$dir/state"
    cat >"$dir/default.pa" <<EOF
load-module module-native-protocol-unix socket=$dir/native auth-anonymous=1 auth-cookie-enabled=0
load-module module-null-sink sink_name=$SESSION_SINK rate=44100 channels=2
set-default-sink $SESSION_SINK
EOF
    printf 'autospawn = no\n' >"$dir/client.conf"
    _session_setenv PULSE_RUNTIME_PATH "$dir"
    _session_setenv PULSE_STATE_PATH "$dir/state"
    _session_setenv PULSE_CLIENTCONFIG "$dir/client.conf"
    _session_setenv PULSE_COOKIE "$dir/state/cookie"
    _session_setenv PULSE_SERVER "unix:$dir/native"
    # HOME is only swapped for the daemon, which otherwise drops a cookie
    # into the real ~/.config/pulse.
    _session_bg pulseaudio env HOME="$dir/home" pulseaudio -n -F "$dir/default.pa" \
        --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
        --realtime=no --high-priority=no --log-target=stderr
    _session_await pulseaudio "$SPAWNED_PID" _pulse_ready
}

# ---------------------------------------------------------------- PipeWire

_pipewire_pulse_ready() {
    [[ -S $XDG_RUNTIME_DIR/pulse/native ]] && pactl info 2>/dev/null | grep -q 'on PipeWire'
}

_pipewire_sink_ready() {
    pactl list short sinks 2>/dev/null | grep -q "^[0-9]*[[:space:]]$SESSION_SINK[[:space:]]" &&
        pactl set-default-sink "$SESSION_SINK" 2>/dev/null && _pulse_ready
}

# PipeWire with its session manager and its PulseAudio server, as Debian 12's
# desktops run it, with the same null sink as the PulseAudio session.
_session_start_pipewire() {
    _session_setenv PULSE_SERVER "unix:$XDG_RUNTIME_DIR/pulse/native"
    printf 'autospawn = no\n' >"$SESSION_DIR/pulse-client.conf"
    _session_setenv PULSE_CLIENTCONFIG "$SESSION_DIR/pulse-client.conf"
    _session_bg pipewire pipewire
    _session_await pipewire "$SPAWNED_PID" test -S "$XDG_RUNTIME_DIR/pipewire-0" || return 1
    _session_bg wireplumber wireplumber
    _session_bg pipewire-pulse pipewire-pulse
    _session_await pipewire-pulse "$SPAWNED_PID" _pipewire_pulse_ready || return 1
    pactl load-module module-null-sink "sink_name=$SESSION_SINK" rate=44100 channels=2 \
        >/dev/null || return 1
    _session_await pipewire-pulse "$SPAWNED_PID" _pipewire_sink_ready
}

# ---------------------------------------------------------------- audio

_record_started() { (( $(stat -c %s "$SESSION_RECORD_FILE" 2>/dev/null || echo 0) > 44 )); }

# record_start <file.wav>: record the null sink's monitor until record_stop.
# Returns once samples are flowing, so sound played afterwards is captured.
record_start() {
    if [[ -n $SESSION_RECORD_PID ]]; then
        _session_log "a recording is already running"
        return 1
    fi
    SESSION_RECORD_FILE=$1
    rm -f "$SESSION_RECORD_FILE"
    # A short latency keeps the server-side buffer (lost on stop) small and
    # the file's timeline close to the wall clock.
    parec -d "$SESSION_SINK.monitor" --latency-msec=20 --file-format=wav \
        "$SESSION_RECORD_FILE" 2>"$SESSION_DIR/log/parec.log" &
    SESSION_RECORD_PID=$!
    if ! wait_for "$SESSION_TIMEOUT" _record_started; then
        cat "$SESSION_DIR/log/parec.log" >&2
        record_stop
        return 1
    fi
}

# record_stop: end the recording; parec finalises the wav header on TERM.
record_stop() {
    local pid=$SESSION_RECORD_PID rc=0
    [[ -n $pid ]] || return 1
    SESSION_RECORD_PID=
    kill -TERM "$pid" 2>/dev/null || true
    wait_for 10 _session_dead "$pid" || { kill -KILL "$pid" || true; rc=1; }
    wait "$pid" 2>/dev/null || true
    soxi "$SESSION_RECORD_FILE" >/dev/null 2>&1 || rc=1
    return "$rc"
}

# sox's "stat" report for a file, after the given effects. The wav that
# parec is still writing has no length in its header yet, so lengths are
# ignored: every audio_* helper also works on a recording in progress.
_audio_stat() {
    local file=$1; shift
    sox --ignore-length "$file" -n "$@" stat 2>&1
}

_audio_length() { awk '/^Length \(seconds\)/ { print $3; found = 1 } END { exit !found }'; }

# recording_has_sound: the running recording holds sound (audio_is_silent answers 1 for sound
# and 2 when the file cannot be read).
recording_has_sound() { audio_is_silent "$SESSION_RECORD_FILE" 0.05; (( $? == 1 )); }

# recording_tail_peak [seconds=0.3]: the peak absolute amplitude (0..1) of the last seconds of
# the running recording: whether something sounds now, not whether it ever did.
recording_tail_peak() {
    "$SESSION_PYTHON" - "$SESSION_RECORD_FILE" "${1:-0.3}" <<'PY'
import array, os, sys
path, seconds = sys.argv[1], float(sys.argv[2])
frame = 4  # parec's wav: 16-bit samples, two channels
with open(path, "rb") as f:
    size = os.fstat(f.fileno()).st_size
    want = int(seconds * 44100) * frame
    start = max(44, size - want)
    start -= (start - 44) % frame
    f.seek(start)
    data = f.read(size - start)
samples = array.array("h", data[: len(data) // 2 * 2])
print("%.6f" % (max((abs(v) for v in samples), default=0) / 32768.0))
PY
}
# recording_sounds_now: the recording's last 0.3 s hold sound (a sound that restarts with a
# short gap still counts). recording_silent_now: its last 0.15 s hold none.
recording_sounds_now() { awk -v p="$(recording_tail_peak 0.3)" 'BEGIN { exit !(p >= 0.05) }'; }
recording_silent_now() { awk -v p="$(recording_tail_peak 0.15)" 'BEGIN { exit !(p < 0.01) }'; }

# audio_peak <file>: print the peak absolute amplitude (0..1).
audio_peak() {
    _audio_stat "$1" | awk '
        /^Maximum amplitude/ { max = $3 < 0 ? -$3 : $3; seen++ }
        /^Minimum amplitude/ { min = $3 < 0 ? -$3 : $3; seen++ }
        END { if (seen != 2) exit 1; printf "%.6f\n", (max > min ? max : min) }'
}

# audio_is_silent <file> [threshold=0.01]
audio_is_silent() {
    local peak
    peak=$(audio_peak "$1") || return 2
    awk -v p="$peak" -v t="${2:-0.01}" 'BEGIN { exit !(p < t) }'
}

# audio_first_sound_offset <file> [threshold_percent=1]: print the seconds
# from the start of the file to the first sound; fails if there is none.
audio_first_sound_offset() {
    local total rest
    total=$(_audio_stat "$1" | _audio_length) || return 2
    rest=$(_audio_stat "$1" silence 1 0.001 "${2:-1}%" | _audio_length) || return 2
    awk -v r="$rest" 'BEGIN { exit !(r > 0) }' || return 1
    awk -v t="$total" -v r="$rest" 'BEGIN { printf "%.3f\n", t - r }'
}

# make_tone <file> <seconds>: 440 Hz sine at -6 dBFS; the format follows the
# extension (wav, mp3, flac, ogg, wv, or anything else sox can write).
make_tone() {
    local file=$1 seconds=$2
    local -a depth=()
    case ${file##*.} in
        wav|flac|wv) depth=(-b 16) ;;
    esac
    sox -n -r 44100 -c 2 "${depth[@]}" "$file" synth "$seconds" sine 440 vol 0.5
}
