// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_TESTSUPPORT_H
#define DORVELL_TESTSUPPORT_H

#include "Alarm.h"
#include "time/Clock.h"

#include <QApplication>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <unistd.h>

// For the alarm types in QtTest's data tables.
Q_DECLARE_METATYPE(dorvell::AlarmType)

namespace dorvell {
namespace test {

// A settings object over "dorvell.ini" in a fresh temporary folder.
struct TemporarySettings
{
    TemporarySettings() : settings(new QSettings(path(), QSettings::IniFormat)) {}
    QString path() const { return dir.filePath(QStringLiteral("dorvell.ini")); }
    QSettings *reopen()
    {
        settings.reset(new QSettings(path(), QSettings::IniFormat));
        return settings.get();
    }

    QTemporaryDir dir;
    std::unique_ptr<QSettings> settings;
};

// Seven flags from "1010000" (Monday first).
inline WeekMask weekMask(const QString &flags = QStringLiteral("0000000"))
{
    WeekMask result;
    for (int i = 0; i < 7; ++i)
        result[i] = flags.at(i) == QLatin1Char('1');
    return result;
}

// The days of "1010000" as a schedule keeps them (bit 0 Monday).
inline quint8 weekDays(const QString &flags)
{
    quint8 days = 0;
    for (int i = 0; i < 7; ++i)
        days |= quint8(flags.at(i) == QLatin1Char('1') ? 1 << i : 0);
    return days;
}

// The schedule an alarm of `type` at the local `time` on the days of `flags` stands for, made
// field by field as the alarm's own is: a once time that names a moment names its pass.
inline Schedule scheduleOf(AlarmType type, const QDateTime &time, const QString &flags)
{
    Schedule schedule;
    schedule.repeat = Alarm::repeatOf(type);
    schedule.date = time.date();
    schedule.time = time.time();
    schedule.weekDays = weekDays(flags);
    if (type == ALARM_ONCE && time.isValid())
        schedule.onceMoment = time.toMSecsSinceEpoch();
    return schedule;
}

// "1010000" is Monday and Wednesday.
inline QString weekFlags(const Alarm &alarm)
{
    QString result;
    for (int i = 0; i < 7; ++i)
        result += alarm.weekDay(i) ? QLatin1Char('1') : QLatin1Char('0');
    return result;
}

// An enabled alarm; its time is by default the present moment of Clock, the test's MockClock
// when one is installed.
inline AlarmPtr makeAlarm(const QString &id, AlarmType type = ALARM_DAYLY,
                          const QDateTime &time = Clock::currentDateTime(),
                          const QString &message = QString(), const QString &fileName = QString(),
                          const QString &commandLine = QString())
{
    return AlarmPtr(new Alarm(id, type, true, QStringLiteral("Name ") + id, message, time,
                              weekMask(), fileName, commandLine));
}

inline QList<QWidget *> visibleTopLevels()
{
    QList<QWidget *> result;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            result.append(widget);
    }
    return result;
}

template <typename T> QList<T *> topLevelsOf()
{
    QList<T *> result;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (T *window = qobject_cast<T *>(widget))
            result.append(window);
    }
    return result;
}

// Watches for the next modal dialog: converts to true once one was answered. Destroying it
// stops the watch, so a test can also show that no dialog came.
class ModalAnswer
{
public:
    explicit ModalAnswer(QTimer *timer) : mTimer(timer) {}
    ~ModalAnswer() { delete mTimer; }
    explicit operator bool() const { return mSeen; }
    bool mSeen = false;

private:
    QPointer<QTimer> mTimer;
};

// Answers the next modal dialog of type T once it runs its own event loop: `answer` gets the
// dialog and must close it.
template <typename T> std::shared_ptr<ModalAnswer> answerModal(std::function<void(T *)> answer)
{
    QTimer *timer = new QTimer;
    auto result = std::make_shared<ModalAnswer>(timer);
    std::weak_ptr<ModalAnswer> watch = result;
    timer->setInterval(20);
    QElapsedTimer started;
    started.start();
    QObject::connect(timer, &QTimer::timeout, [=] {
        T *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            timer->stop();
            if (auto shared = watch.lock())
                shared->mSeen = true;
            answer(dialog);
        } else if (started.elapsed() > 20000) {
            timer->stop();
        }
    });
    timer->start();
    return result;
}

// Captures what is written to the standard error while it lives.
class StderrCapture
{
public:
    StderrCapture()
    {
        std::fflush(stderr);
        mSaved = ::dup(STDERR_FILENO);
        mFile.open();
        ::dup2(mFile.handle(), STDERR_FILENO);
    }
    ~StderrCapture() { restore(); }

    QString text()
    {
        restore();
        mFile.seek(0);
        return QString::fromLocal8Bit(mFile.readAll());
    }

private:
    void restore()
    {
        if (mSaved < 0)
            return;
        std::fflush(stderr);
        ::dup2(mSaved, STDERR_FILENO);
        ::close(mSaved);
        mSaved = -1;
    }

    QTemporaryFile mFile;
    int mSaved = -1;
};

// Sets the local time zone for one scope, as a user's TZ would; QDateTime and the C library
// read TZ afresh on each conversion.
// A moment named in UTC as "yyyy-MM-dd hh:mm:ss": where the clocks go back, both passes of the
// repeated hour can be named this way.
inline QDateTime utc(const QString &text)
{
    // Field by field: read as a local time first, the same fields may name none in this zone.
    const QDateTime result(QDate::fromString(text.left(10), Qt::ISODate),
                           QTime::fromString(text.mid(11), Qt::ISODate), Qt::UTC);
    Q_ASSERT(result.isValid());
    return result;
}

class TimeZoneScope
{
public:
    explicit TimeZoneScope(const QByteArray &zone)
        : mOld(qgetenv("TZ")), mHadOld(qEnvironmentVariableIsSet("TZ"))
    {
        set(zone);
    }
    ~TimeZoneScope()
    {
        if (mHadOld)
            qputenv("TZ", mOld);
        else
            qunsetenv("TZ");
        ::tzset();
    }
    void set(const QByteArray &zone)
    {
        qputenv("TZ", zone);
        ::tzset();
    }

private:
    QByteArray mOld;
    bool mHadOld;
};

// Encoded values, as written in a settings file, that Qt 5.15's INI reader does not survive.
namespace hostile {
// A list of 0x7fffffff items: too long to allocate.
const QByteArray hugeList = "@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)";
// A polygon of 0x7fffffff points.
const QByteArray hugePolygon = "@Variant(\\0\\0\\0G\\x7f\\xff\\xff\\xff)";
// 14 July 2031 06:05:04 in "Europe/Xerlin", a zone that does not exist.
const QByteArray unknownZone =
    "@DateTime(\\0\\0\\0\\x10\\0\\0\\0\\0\\0\\0%\\x95V\\x1N:\\x80\\x3\\0\\0\\0\\x1a\\0\\x45\\0u\\0r"
    "\\0o\\0p\\0\\x65\\0/\\0X\\0\\x65\\0r\\0l\\0i\\0n)";
} // namespace hostile

} // namespace test
} // namespace dorvell

#endif
