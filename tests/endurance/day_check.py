#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Holds the rings of tst_day.sh against the schedule rules.

Inputs: the driver's log of what it did to each ring window (alarm, close or snooze, the fake
time just before its keys and the fake time once the window was gone) and, per alarm, the fake
times at which its command ran, one line per ring.

The rules, as the program applies them with times in UTC:
- an alarm is due once its next run is at least one whole second past; it rings then (on the
  next tick) and does not ring again while its window is open;
- closing the window sets the next run to the first time of the schedule after the closing
  moment; snoozing sets it to the closing moment plus 300 seconds;
- at start-up the next run is the first time of the schedule after the moment of loading.
So after each window the next ring must come no earlier than the next run computed from the
moment the keys went out, plus one second, and no later than the next run computed from the
moment the window was seen gone, plus one second and the allowed lateness.
"""

import argparse
import calendar
import math
import os
import sys
import time

SNOOZE = 300


def utc(text):
    return calendar.timegm(time.strptime(text, "%Y-%m-%d %H:%M:%S"))


class Periodic:
    def __init__(self, period, phase):
        self.period, self.phase = period, phase

    def next_run(self, moment):
        # The first whole second of the schedule after the current whole second.
        t = math.floor(moment) + 1
        return t + (self.phase - t) % self.period

    def times(self, low, high):
        t = self.next_run(low)
        while t <= high:
            yield t
            t += self.period


class Once:
    def __init__(self, when):
        self.when = when

    def next_run(self, moment):
        return self.when if moment < self.when else None

    def times(self, low, high):
        if low < self.when <= high:
            yield self.when


ALARMS = {
    "minute": Periodic(60, 30),
    "hour": Periodic(3600, 15 * 60),
    "day": Periodic(86400, 7 * 3600),
    "once": Once(utc("2027-01-04 12:00:00")),
}


def show(t):
    if t is None:
        return "never"
    return time.strftime("%Y-%m-%d %H:%M:%S", time.gmtime(t)) + ("%.3f" % (t % 1))[1:]


def due_window(alarm, previous, late):
    """The earliest and latest fake time of the ring that follows `previous`, or None."""
    kind, before, after = previous
    if kind == "snooze":
        return before + SNOOZE + 1, after + SNOOZE + 1 + late
    first, last = alarm.next_run(before), alarm.next_run(after)
    if first is None:
        return None
    if last is None:  # a once alarm whose moment passed while the window was closing
        last = first
    return first + 1, last + 1 + late


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--events", required=True)
    parser.add_argument("--fired", required=True)
    parser.add_argument("--loaded-after", type=float, required=True)
    parser.add_argument("--loaded-by", type=float, required=True)
    parser.add_argument("--stopped", type=float, required=True)
    parser.add_argument("--late", type=float, required=True)
    parser.add_argument("--speed", type=float, default=1.0)
    args = parser.parse_args()

    actions = {key: [] for key in ALARMS}
    with open(args.events) as events:
        for line in events:
            key, kind, before, after = line.split()
            actions[key].append((kind, float(before), float(after)))

    faults = []
    for key, alarm in ALARMS.items():
        path = os.path.join(args.fired, "fired-%s.txt" % key)
        rings = []
        if os.path.exists(path):
            with open(path) as fired:
                rings = sorted(float(line) for line in fired if line.strip())
        done = actions[key]
        if len(rings) < len(done):
            faults.append("%s: %d windows but its command ran %d times" % (key, len(done), len(rings)))
            continue
        if len(rings) > len(done) + 1:
            faults.append("%s: %d windows handled but its command ran %d times"
                          % (key, len(done), len(rings)))
            continue
        previous = ("load", args.loaded_after, args.loaded_by)
        worst = None  # the least room left below the latest allowed moment
        for index, ring in enumerate(rings):
            window = due_window(alarm, previous, args.late)
            if window is None:
                faults.append("%s ring %d at %s: after %s at %s it should never ring again"
                              % (key, index + 1, show(ring), previous[0], show(previous[1])))
                break
            low, high = window
            if ring < low:
                faults.append("%s ring %d at %s: early, not due before %s (after %s at %s)"
                              % (key, index + 1, show(ring), show(low), previous[0], show(previous[1])))
                break
            if ring > high:
                faults.append("%s ring %d at %s: late, due by %s (after %s at %s)"
                              % (key, index + 1, show(ring), show(high), previous[0], show(previous[1])))
                break
            room = high - ring
            worst = room if worst is None else min(worst, room)
            if index < len(done):
                previous = done[index]
        else:
            if len(rings) == len(done):
                # No ring after the last window: fine only if it was not yet due at the stop.
                window = due_window(alarm, previous, args.late)
                if window is not None and window[1] < args.stopped:
                    faults.append("%s: missed, due from %s (after %s at %s) and not rung by the stop at %s"
                                  % (key, show(window[0]), previous[0], show(previous[1]),
                                     show(args.stopped)))

        # The count from the schedule alone: its times within the run, plus one per snooze. A
        # time so close to the stop that its ring may still have been on its way, or one that
        # passed while a window of the alarm was still open (closing it moves the alarm past
        # that time), may count either way.
        if key != "minute":
            times = list(alarm.times(args.loaded_by, args.stopped))
            unsure = set(t for t in times if t + 1 + args.late >= args.stopped)
            for ring, (_, _, after) in zip(rings, done):
                unsure.update(t for t in times if ring <= t + 1 and t <= after)
            snoozes = sum(1 for kind, _, _ in done if kind == "snooze")
            least = len(times) - len(unsure) + snoozes
            most = len(times) + snoozes
            if not least <= len(rings) <= most:
                faults.append("%s: rang %d times, the schedule says %s" % (
                    key, len(rings), least if least == most else "%d to %d" % (least, most)))
        print("%-6s %3d rings, %3d windows handled (%d snoozed), last at %s; the latest came "
              "%.1f s of the real clock after its time, %.1f s allowed"
              % (key, len(rings), len(done), sum(1 for kind, _, _ in done if kind == "snooze"),
                 show(rings[-1]) if rings else "-",
                 (args.late - worst) / args.speed if worst is not None else 0,
                 args.late / args.speed))

    for fault in faults:
        print("FAULT: " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
