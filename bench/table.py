#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Prints the one table of bench.sh: every figure of dorvell beside its floor or peer, the
ratio, and the goal it is held to.

    table.py <core.json[,more core json files]> <process.txt> <meta.txt> <repetitions>
"""
import json
import statistics
import sys

core_path, process_path, meta_path, repetitions = sys.argv[1:5]

# ------------------------------------------------------------------ inputs

core = {}
for path in core_path.split(","):
    with open(path) as f:
        for b in json.load(f)["benchmarks"]:
            if b.get("run_type") == "aggregate" and b.get("aggregate_name") == "median":
                name = b["run_name"].split("/iterations:")[0]
                unit = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b["time_unit"]]
                core[name] = {"s": b["real_time"] * unit, "cpu": b["cpu_time"] * unit,
                              "n": b.get("repetitions", repetitions),
                              "error": b.get("error_message")}

process = {}
with open(process_path) as f:
    for line in f:
        parts = line.split()
        if parts:
            process[parts[0]] = parts[1:]

meta = {}
with open(meta_path) as f:
    for line in f:
        key, _, value = line.rstrip("\n").partition(" ")
        meta[key] = value

# ------------------------------------------------------------------ formatting

def duration(s):
    if s is None:
        return "n/a"
    if s >= 1:
        return "%.2f s" % s
    if s >= 1e-3:
        return "%.3g ms" % (s * 1e3)
    if s >= 1e-6:
        return "%.3g µs" % (s * 1e6)
    return "%.3g ns" % (s * 1e9)


def mib(kib):
    return "n/a" if kib is None else "%.1f MiB" % (kib / 1024.0)


def ratio(a, b):
    if a is None or b is None or b == 0:
        return None
    return a / b


def show_ratio(r):
    if r is None:
        return "n/a"
    return "{:,.0f}×".format(r) if r >= 100 else "%.3g×" % r


def numbers(key):
    values = []
    for v in process.get(key, []):
        try:
            values.append(float(v))
        except ValueError:
            pass
    return values


def median(key):
    values = numbers(key)
    return statistics.median(values) if values else None


rows = []


def row(measure, value, floor, r, goal="", status=""):
    rows.append((measure, value, floor, r, goal, status))


def verdict(ok):
    if ok is None:
        return "n/a"
    return "met" if ok else "**missed**"


def core_s(name):
    entry = core.get(name)
    return entry["s"] if entry and not entry["error"] else None


def core_cpu(name):
    entry = core.get(name)
    return entry["cpu"] if entry and not entry["error"] else None

# ------------------------------------------------------------------ in-process

sizes = (100, 10000, 100000)
kinds = ["Once", "Minutely", "Hourly", "Daily", "Weekly", "Monthly", "Annually"]
reps = "median of %s" % repetitions

for n in sizes:
    t, floor = core_s("BM_Tick/%d" % n), core_s("BM_TickFloor/%d" % n)
    r = ratio(t, floor)
    goal, status = "", ""
    if n == 10000:
        goal, status = "≤ 5× the floor", verdict(None if r is None else r <= 5)
    if n == 100000:
        share = None if t is None else t * 100.0  # one tick a second: seconds per second, %
        goal = "well under 1 %% of a core (1 tick/s): %s" % ("n/a" if share is None else "%.3g %%" % share)
        status = verdict(None if share is None else share < 1)
    row("Tick over %s alarms, none due (Daemon::checkAlarms) / floor: loop over %s UTC ms values"
        % (format(n, ","), format(n, ",")), duration(t), duration(floor), show_ratio(r), goal, status)

for n in (100, 10000):
    row("  the same by CPU time as the clock runs (a second a tick, the tool tip counting down the "
        "next alarm, hours away), %s alarms" % format(n, ","),
        duration(core_cpu("BM_TickClockRunning/%d" % n)), "—", "—")

for n in sizes:
    t, floor = core_s("BM_TickAfterEdit/%d" % n), core_s("BM_TickFloor/%d" % n)
    row("  the same tick right after an edit, which walks all %s alarms / floor" % format(n, ","),
        duration(t), duration(floor), show_ratio(ratio(t, floor)))

for n in sizes:
    t, floor = core_s("BM_Load/%d" % n), core_s("BM_LoadFloor/%d" % n)
    r = ratio(t, floor)
    goal, status = ("≤ 1.5× the floor", verdict(None if r is None else r <= 1.5)) if n == 10000 else ("", "")
    row("Load %s alarms from the INI file (AlarmManager) / floor: QSettings reads the same keys"
        % format(n, ","), duration(t), duration(floor), show_ratio(r), goal, status)
    # The process's CPU time (user + system): what other programs' load skews least.
    t, floor = core_cpu("BM_Load/%d" % n), core_cpu("BM_LoadFloor/%d" % n)
    r = ratio(t, floor)
    goal, status = ("≤ 1.5× the floor", verdict(None if r is None else r <= 1.5)) if n == 10000 else ("", "")
    row("  the same by CPU time (user + system), %s alarms" % format(n, ","), duration(t),
        duration(floor), show_ratio(r), goal, status)

for n in sizes:
    t, floor = core_s("BM_SaveAll/%d" % n), core_s("BM_SaveAllFloor/%d" % n)
    row("Save %s new alarms (AlarmManager::save) / floor: QSettings sets the same keys, sync"
        % format(n, ","), duration(t), duration(floor), show_ratio(ratio(t, floor)))

for n in sizes:
    t, floor = core_s("BM_SaveOne/%d" % n), core_s("BM_SaveOneFloor/%d" % n)
    row("Save 1 changed alarm of %s / floor: QSettings sets its keys, sync" % format(n, ","),
        duration(t), duration(floor), show_ratio(ratio(t, floor)))

for n in sizes:
    row("Build the list window over %s alarms (MainWidget, offscreen)" % format(n, ","),
        duration(core_s("BM_ListWindow/%d" % n)), "—", "—")
for n in sizes:
    row("MainWidget::refreshNextRun() over %s alarms" % format(n, ","),
        duration(core_s("BM_RefreshNextRun/%d" % n)), "—", "—")

for kind_index, kind in enumerate(kinds):
    cells, worst = [], None
    for n in sizes:
        t = core_s("BM_UpdateNextRun/%d/%d" % (kind_index + 1, n))
        cells.append("%s: %s" % (format(n, ","), "n/a" if t is None else duration(t / n)))
        if t is not None:
            worst = max(worst or 0, t / n)
    row("Alarm::updateNextRun(now), %s, per alarm when done for N alarms" % kind,
        "; ".join(cells), "—", "—", "≤ 2 µs per alarm",
        verdict(None if worst is None else worst <= 2e-6))
for kind_index, kind in enumerate(kinds):
    t = core_s("BM_UpdateNextRunMoving/%d" % (kind_index + 1))
    if t is None:
        continue
    row("  the same, %s, when each pass moves the next run (now a day later each time: a new "
        "local date-time to make), per alarm of 10,000" % kind, duration(t / 10000), "—", "—")

# ------------------------------------------------------------------ whole process

starts = len(numbers("startup_s_dorvell"))
peer_state = (process.get("peer_state") or ["n/a"])[0]
peer_note = {"ok": "", "did-not-install": "alarm-clock-applet did not install",
             "no-tray-icon": "alarm-clock-applet showed no tray icon",
             "ended-after-start": "alarm-clock-applet ended after starting",
             "not-run": "peer not run"}.get(peer_state, peer_state)


def peer_row(measure, value_key, fmt, reference_value):
    if peer_state != "ok" and not numbers(value_key):
        row(measure, "— (%s)" % peer_note, "", "")
        return
    v = median(value_key)
    row(measure, fmt(v), fmt(reference_value), show_ratio(ratio(v, reference_value)), "peer, no goal")


d, ref = median("startup_s_dorvell"), median("startup_s_reference")
r = ratio(d, ref)
row("Start-up to the tray icon embedded in trayer, median of %d starts / floor: reference tray program"
    % starts, duration(d), duration(ref), show_ratio(r), "≤ 1.25× the reference",
    verdict(None if r is None else r <= 1.25))
peer_row("Peer alarm-clock-applet start-up to its tray icon, median of %d starts / reference"
         % len(numbers("startup_s_peer")), "startup_s_peer", duration, ref)

d, ref = median("rss_start_kib_dorvell"), median("rss_start_kib_reference")
r = ratio(d, ref)
row("Resident memory after start with %s alarms (VmRSS), median of %d / reference"
    % ((process.get("alarms") or ["100"])[0], starts), mib(d), mib(ref), show_ratio(r),
    "≤ 1.5× the reference", verdict(None if r is None else r <= 1.5))
row("  proportional share (Pss) of the same", mib(median("pss_start_kib_dorvell")),
    mib(median("pss_start_kib_reference")),
    show_ratio(ratio(median("pss_start_kib_dorvell"), median("pss_start_kib_reference"))))
peer_row("Peer alarm-clock-applet resident memory after start / reference", "rss_start_kib_peer", mib, ref)
rung = median("rss_rung_kib_dorvell")
row("Resident memory after one alarm rang with sound (window open) / reference after start",
    mib(rung), mib(ref), show_ratio(ratio(rung, ref)), "no goal")
row("  the same after all %d alarms rang (%d windows open)" % (len(numbers("ring_window_s")), len(numbers("ring_window_s"))),
    mib(median("rss_rung_all_kib_dorvell")), mib(ref), show_ratio(ratio(median("rss_rung_all_kib_dorvell"), ref)))

tick_hz = median("clock_ticks_per_s") or 100
idle_s = median("idle_seconds") or 60
runs = len(numbers("idle_ns_dorvell"))


def cpu_cell(label):
    ns, ticks = median("idle_ns_" + label), median("idle_ticks_" + label)
    if ns is None:
        return "n/a", None
    return "%s (%g ticks of %g ms)" % (duration(ns / 1e9), ticks, 1000.0 / tick_hz), ns


dcell, dns = cpu_cell("dorvell")
rcell, rns = cpu_cell("reference")
r = ratio(dns, rns)
row("CPU time over %d s of waiting with 100 alarms, median of %d windows (scheduler ns; utime+stime ticks) / reference"
    % (idle_s, runs), dcell, rcell, show_ratio(r), "≤ 1.2× the reference",
    verdict(None if r is None else r <= 1.2))
# The reference grown by dorvell's extra resident memory, waiting beside it: on a machine
# where a wake-up costs more the more a process has resident, this is what the size alone
# costs, the tick's work left out.
scell, sns = cpu_cell("reference_sized")
if sns is not None:
    grown = median("rss_idle_start_kib_reference_sized")
    row("  the reference grown to %s resident (a block written once, never touched again), the same windows / reference"
        % mib(grown), scell, rcell, show_ratio(ratio(sns, rns)), "no goal")
dw, rw = median("idle_wakeups_dorvell"), median("idle_wakeups_reference")
r = ratio(dw, rw)
row("Wake-ups over the same %d s (voluntary context switches, every thread), median / reference"
    % idle_s, "n/a" if dw is None else "%d" % dw, "n/a" if rw is None else "%d" % rw,
    show_ratio(r), "≤ 1.2× the reference", verdict(None if r is None else r <= 1.2))
if peer_state == "ok" and numbers("idle_ns_peer"):
    pcell, pns = cpu_cell("peer")
    row("Peer alarm-clock-applet CPU time over %d s of waiting / reference" % idle_s, pcell, rcell,
        show_ratio(ratio(pns, rns)), "peer, no goal")
    pw = median("idle_wakeups_peer")
    row("Peer alarm-clock-applet wake-ups over the same %d s / reference" % idle_s,
        "n/a" if pw is None else "%d" % pw, "n/a" if rw is None else "%d" % rw,
        show_ratio(ratio(pw, rw)), "peer, no goal")
else:
    row("Peer alarm-clock-applet CPU time while waiting", "— (%s)" % peer_note, "", "")

cycle = numbers("ring_cycle_rss_kib")
start_rss = median("rss_start_kib_dorvell")
if cycle:
    at12 = cycle[11] if len(cycle) >= 12 else None
    r = ratio(at12, start_rss)
    row("Resident memory after 12 ring windows opened, rung with sound and closed / dorvell after start",
        mib(at12), mib(start_rss), show_ratio(r), "≤ 1.5× memory after start, less what the sound back end leaves mapped",
        "see the next rows")
    # The goal leaves out what the sound back end keeps mapped, provided it stays flat: the
    # shared libraries the first ring maps, and the growth over the rings after it.
    rest = numbers("ring_cycle_rss_less_backend_kib")
    rest12 = rest[11] if len(rest) >= 12 else None
    libraries = int(median("ring_cycle_backend_libraries") or 0)
    growth = cycle[-1] - at12 if at12 is not None else None
    r = ratio(rest12, start_rss)
    flat = growth is not None and growth < 1024
    row("  the same less the resident pages of the %d shared libraries the sound back end mapped at the first ring"
        % libraries, mib(rest12), mib(start_rss), show_ratio(r),
        "≤ 1.5× memory after start", verdict(None if r is None else r <= 1.5))
    row("  the same after %d rings (growth from ring 12 to ring %d: %s; the back end stays flat while it is under 1 MiB)"
        % (len(cycle), len(cycle), mib(growth) if growth is not None else "n/a"),
        mib(cycle[-1]), mib(start_rss), show_ratio(ratio(cycle[-1], start_rss)),
        "flat over the rings", verdict(None if growth is None else flat))

windows = numbers("ring_window_s")
missing_windows = process.get("ring_window_s", []).count("missing")
rings = len(process.get("ring_window_s", []))
if windows:
    ok = missing_windows == 0 and all(1.0 <= w <= 1.25 for w in windows)
    row("Ring window mapped after the alarm's time, %d alarms: median (min–max)" % rings,
        "%.3f s (%.3f–%.3f)%s" % (statistics.median(windows), min(windows), max(windows),
                                  ", %d missing" % missing_windows if missing_windows else ""),
        "—", "—", "every one in 1.0–1.25 s", verdict(ok))
sounds = numbers("ring_sound_after_window_s")
missing_sounds = process.get("ring_sound_after_window_s", []).count("missing")
if sounds:
    ok = missing_sounds == 0 and all(s <= 0.3 for s in sounds)
    row("First sound on the sink after the ring window mapped, %d alarms: median (min–max)" % rings,
        "%.3f s (%.3f–%.3f)%s" % (statistics.median(sounds), min(sounds), max(sounds),
                                  ", %d missing" % missing_sounds if missing_sounds else ""),
        "—", "—", "every one ≤ 0.3 s", verdict(ok))
commands = numbers("ring_command_s")
if commands:
    row("Alarm's command run after its time (its `date` stamp), %d alarms: median (min–max)" % rings,
        "%.3f s (%.3f–%.3f)" % (statistics.median(commands), min(commands), max(commands)), "—", "—")

# ------------------------------------------------------------------ output

print("# dorvell benchmark results\n")
print("- Date: %s" % meta.get("date", "n/a"))
print("- Machine: %s, %s cores, %s memory; %s" % (meta.get("cpu"), meta.get("cores"),
                                                   meta.get("memory"), meta.get("system")))
print("- Qt %s; time zone %s" % (meta.get("qt"), meta.get("zone")))
print("- Load average (1, 5, 15 min): before %s; between the in-process and whole-process runs %s; after %s "
      "(waited %s s for the 1-minute figure to fall under %s)"
      % (meta.get("load_before"), meta.get("load_between"), meta.get("load_after"),
         meta.get("waited_s"), meta.get("quiet_load", "0.5")))
if meta.get("quiet") == "no":
    print("- **Taken on a loaded machine**: the load average stayed above %s, so wall-clock times "
          "and the whole-process figures carry other programs' load; the callgrind instruction "
          "counts below do not." % meta.get("quiet_load", "0.5"))
print("- In-process times: wall-clock %s repetitions (Google Benchmark, Release build, "
      "offscreen; each size's load and its floor in a fresh process of their own, as a start "
      "of the program loads). Whole-process: %d starts of each program, %d waiting windows, %d alarms rung, "
      "on Xvfb with openbox, trayer and a PulseAudio null sink." % (reps, starts, runs, rings))
if peer_note:
    print("- Peer: %s." % peer_note)
else:
    print("- Peer: Debian's alarm-clock-applet %s, started with --hidden, run as a black box."
          % (process.get("peer_version") or ["?"])[0])
print()
print("| Measure | dorvell | Floor or peer | Ratio | Goal | Status |")
print("|---|---|---|---|---|---|")
for measure, value, floor, r, goal, status in rows:
    print("| %s | %s | %s | %s | %s | %s |" % (measure, value, floor, r, goal, status))


def print_curve(title, kib):
    """Ten rings a line, in MiB."""
    print()
    print(title)
    print()
    print("```")
    for i in range(0, len(kib), 10):
        print("ring %2d-%2d: %s" % (i + 1, min(i + 10, len(kib)),
                                   " ".join("%.1f" % (v / 1024.0) for v in kib[i:i + 10])))
    print("```")


if cycle:
    print_curve("Resident memory (VmRSS, MiB) after each of %d rings, its window closed (%d missing):"
                % (len(cycle), int(median("ring_cycle_missing") or 0)), cycle)
    rest = numbers("ring_cycle_rss_less_backend_kib")
    if rest:
        print_curve("The same less the resident pages of the sound back end's shared libraries:", rest)
