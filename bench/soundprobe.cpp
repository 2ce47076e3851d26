// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Stamps, with the wall clock, the onset of each sound in a live stream of raw samples:
//
//   parec -d SINK.monitor --raw --format=s16le --rate=44100 --channels=2 --latency-msec=10 |
//       bench_soundprobe [threshold=0.01] [silence_s=0.3]
//
// Prints "ready" once samples flow, then one line "<epoch seconds>" for every sound that
// starts after at least silence_s of silence. A block of samples is stamped when it is read,
// less the time its later samples took to play, so the stamp is when the sink played the
// first loud sample (plus parec's small delivery latency).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <unistd.h>

namespace {

double wallClock()
{
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    const double threshold = (argc > 1 ? std::atof(argv[1]) : 0.01) * 32768.0;
    const double rate = 44100.0;
    const long silenceFrames = long((argc > 2 ? std::atof(argv[2]) : 0.3) * rate);

    int16_t buffer[4096 * 2];
    long quietFrames = silenceFrames; // the stream starts as if after silence
    bool announced = false;
    size_t carry = 0; // bytes of an unfinished frame kept from the last read
    unsigned char *bytes = reinterpret_cast<unsigned char *>(buffer);
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, bytes + carry, sizeof buffer - carry);
        const double readAt = wallClock();
        if (got <= 0)
            return 0;
        if (!announced) {
            std::printf("ready\n");
            std::fflush(stdout);
            announced = true;
        }
        const size_t total = carry + size_t(got);
        const size_t frames = total / 4;
        for (size_t i = 0; i < frames; ++i) {
            const int peak =
                std::max(std::abs(int(buffer[2 * i])), std::abs(int(buffer[2 * i + 1])));
            if (peak < threshold) {
                ++quietFrames;
                continue;
            }
            if (quietFrames >= silenceFrames) {
                const double onset = readAt - double(frames - i) / rate;
                std::printf("%.6f\n", onset);
                std::fflush(stdout);
            }
            quietFrames = 0;
        }
        carry = total - frames * 4;
        for (size_t i = 0; i < carry; ++i)
            bytes[i] = bytes[frames * 4 + i];
    }
}
