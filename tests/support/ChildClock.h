// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_CHILDCLOCK_H
#define DORVELL_CHILDCLOCK_H

#include <QDateTime>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace dorvell {
namespace test {

// The test program again, in a child process whose wall clock and zone are those of a chosen
// moment from its very start: TZ and libfaketime (through the faketime command) reach every
// conversion Qt and the C library make, which a MockClock alone never does. The clock ticks on
// from there; the monotonic clock, and with it every Qt timer, stays real.

const char childClockVariable[] = "DORVELL_CHILD_CLOCK";
const char childClockFormat[] = "yyyy-MM-dd hh:mm:ss";

// True in such a child.
inline bool inChildClock()
{
    return qEnvironmentVariableIsSet(childClockVariable);
}

// The time the child's clock started at: a wall time of its zone, or one of UTC when the
// start ends in " UTC", which names one moment also where the zone's clock shows it twice.
inline QDateTime childClockStart()
{
    const QString start = qEnvironmentVariable(childClockVariable);
    const QLatin1String utc(" UTC");
    if (!start.endsWith(utc))
        return QDateTime::fromString(start, QLatin1String(childClockFormat));
    // Read field by field: the same fields may name no local time at all.
    return QDateTime(QDate::fromString(start.left(10), Qt::ISODate),
                     QTime::fromString(start.mid(11, 8), Qt::ISODate), Qt::UTC);
}

// Runs this program with `arguments` (QtTest's function:tag selections) under the zone and
// from the time `start` (a wall time of that zone, or of UTC: see childClockStart());
// `environment` is added to the child's. Its output goes where this program's goes. Gives its
// exit code, -1 when it did not end normally.
inline int runInChildClock(const QByteArray &zone, const QString &start,
                           const QStringList &arguments,
                           const QProcessEnvironment &environment = QProcessEnvironment())
{
    const QString faketime = QStandardPaths::findExecutable(QStringLiteral("faketime"));
    if (faketime.isEmpty()) {
        qWarning("faketime is not installed (Debian package faketime)");
        return -1;
    }
    QProcessEnvironment childEnvironment = QProcessEnvironment::systemEnvironment();
    childEnvironment.insert(environment);
    childEnvironment.insert(QStringLiteral("TZ"), QString::fromLatin1(zone));
    childEnvironment.insert(QLatin1String(childClockVariable), start);
    childEnvironment.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
    // Files keep their real times: moved with the clock, fontconfig's caches look stale and the
    // first window waits a second for the fonts to be scanned again.
    childEnvironment.insert(QStringLiteral("NO_FAKE_STAT"), QStringLiteral("1"));
    // libfaketime is preloaded ahead of a sanitizer's runtime; the sanitizer's interceptors
    // still come before the C library's.
    QString asan = childEnvironment.value(QStringLiteral("ASAN_OPTIONS"));
    if (!asan.isEmpty())
        asan += QLatin1Char(':');
    childEnvironment.insert(QStringLiteral("ASAN_OPTIONS"),
                            asan + QStringLiteral("verify_asan_link_order=0"));

    QProcess child;
    child.setProcessEnvironment(childEnvironment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(faketime, QStringList{start, QCoreApplication::applicationFilePath()} + arguments);
    if (!child.waitForFinished(600000)) {
        child.kill();
        child.waitForFinished();
        return -1;
    }
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}

// In the child: its clock and zone are the ones asked for. Without this a child whose
// faketime did not take would test the real day and pass.
inline bool childClockIsSet(QByteArray *why)
{
    const QDateTime start = childClockStart();
    const qint64 gone = start.secsTo(QDateTime::currentDateTime());
    if (!start.isValid() || gone < 0 || gone > 300) {
        *why = "the clock reads " + QDateTime::currentDateTime().toString().toLatin1() +
               ", not about " + qgetenv(childClockVariable);
        return false;
    }
    return true;
}

} // namespace test
} // namespace dorvell

#endif
