// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the GUI thread answers nothing (no click, no repaint of the list) while the sound
// system is loaded ahead of the first alarm. The Daemon loads it on the tick that finds an
// alarm less than a minute away (Sound::prepareBackend); this runs a Daemon over a settings
// file whose one alarm is 65 s away, beside a 10 ms timer that stamps its timeouts, and prints
//
//   <gap over the preload, ms> <longest other gap, ms>
//
// the gap between the two timeouts on either side of the preload, and the longest gap
// between two others after start-up (the list is drawn off screen a second after start): the
// floor, what the timer shows on this machine when nothing blocks. Run it once per process:
// the back end loads only once. bench/preload.sh runs it on a private desktop with a sound
// server.

#include "AlarmManager.h"
#include "Daemon.h"
#include "Sound.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace dorvell;

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dorvell.ini"));
    {
        QSettings settings(path, QSettings::IniFormat);
        AlarmManager manager(&settings);
        WeekMask noDays;
        noDays.fill(false);
        manager.add(AlarmPtr(new Alarm(
            QStringLiteral("26_01_01_00_00_00_000_1"), ALARM_ONCE, true, QStringLiteral("Soon"),
            QString(), QDateTime::currentDateTime().addSecs(65), noDays, QString(), QString())));
        if (!manager.save())
            return 2;
    }
    if (Sound::isBackendPrepared())
        return 2;

    QSettings settings(path, QSettings::IniFormat);
    Daemon daemon(&settings);

    const qint64 startUpNs = 2500 * 1000000LL;
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 preloadGap = -1;
    qint64 preloadAt = 0;
    qint64 otherGap = 0;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        const qint64 gap = now - last;
        last = now;
        if (preloadGap < 0 && Sound::isBackendPrepared()) {
            preloadGap = gap;
            preloadAt = now;
        } else if (now > startUpNs) {
            otherGap = qMax(otherGap, gap);
        }
        if (preloadGap >= 0 && now > preloadAt + 1000 * 1000000LL)
            QCoreApplication::quit();
        else if (now > 30 * 1000 * 1000000LL)
            QCoreApplication::exit(1);
    });
    timer.start(10);
    if (QCoreApplication::exec() != 0) {
        std::fprintf(stderr, "bench_preload: the sound system was not loaded within 30 s\n");
        return 1;
    }
    std::printf("%.1f %.1f\n", double(preloadGap) / 1e6, double(otherGap) / 1e6);
    return 0;
}
