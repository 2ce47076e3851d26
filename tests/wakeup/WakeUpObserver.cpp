// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WakeUpObserver.h"

#include <QRegularExpression>

namespace dorvell {
namespace test {

namespace {

// Finds name=value in a dbus-monitor header, the value running up to a space or semicolon, and
// gives an empty string when absent; the required leading space or line start keeps "serial" from
// matching inside "reply_serial".
QString field(const QString &header, const QString &name)
{
    const QRegularExpression re(QStringLiteral("(?:^| )") + name + QStringLiteral("=([^ ;]+)"));
    return re.match(header).captured(1);
}

// "uint64 1797419691" -> 1797419691; `string ":1.5"` -> :1.5
QString value(const QString &arg)
{
    // Takes the last word of an argument line, the value after its type, and strips the quotes
    // round a string.
    QString v = arg.section(QLatin1Char(' '), -1);
    if (v.startsWith(QLatin1Char('"')))
        v = v.mid(1, v.size() - 2);
    return v;
}

} // namespace

WakeUpObserver::WakeUpObserver(QObject *parent) : QObject(parent)
{
    connect(&mMonitor, &QProcess::readyReadStandardOutput, this, &WakeUpObserver::read);
    // The monitor's error output goes straight to the test's, so a failure to start shows.
    mMonitor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Method returns and errors are watched as well as the calls, because only the daemon's answer
    // tells the cookie of a scheduled wake-up.
    mMonitor.start(QStringLiteral("dbus-monitor"),
                   {QStringLiteral("--session"), QStringLiteral("--monitor"),
                    QStringLiteral("type='method_call',interface='org.kde.Solid.PowerManagement'"),
                    QStringLiteral("type='method_call',member='wakeupCallback'"),
                    QStringLiteral("type='method_return'"), QStringLiteral("type='error'")});
}

WakeUpObserver::~WakeUpObserver()
{
    // Killed and waited for, so no monitor outlives the observer.
    mMonitor.kill();
    mMonitor.waitForFinished();
}

void WakeUpObserver::read()
{
    // Output comes in arbitrary chunks; a partial line stays in the buffer until its newline
    // arrives.
    mBuffer += mMonitor.readAllStandardOutput();
    int end;
    while ((end = mBuffer.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(mBuffer.left(end));
        mBuffer.remove(0, end + 1);
        mReady = true;
        // Indented lines are arguments of the current block; any other line is a header that
        // closes the previous block.
        if (line.startsWith(QLatin1Char(' '))) {
            mArgs << line.trimmed();
        } else {
            finishBlock();
            mHeader = line;
            mArgs.clear();
            if (field(line, QStringLiteral("member")) == QLatin1String("testMarker"))
                ++mMarkers;
        }
        // A block is complete at the next header, or once it has the values it carries.
        const QString member = field(mHeader, QStringLiteral("member"));
        // Finishing as soon as the arguments are in keeps a block from waiting for the next
        // header, which may come much later.
        const int wanted = member == QLatin1String("scheduleWakeup") ? 3 : 1;
        if (!mHeader.isEmpty() && mArgs.size() >= wanted)
            finishBlock();
    }
}

void WakeUpObserver::finishBlock()
{
    // Copied and cleared first, so the next block starts empty whichever way this one returns.
    const QString header = mHeader;
    const QStringList args = mArgs;
    mHeader.clear();
    mArgs.clear();
    if (header.isEmpty())
        return;
    const QString sender = field(header, QStringLiteral("sender"));
    const QString destination = field(header, QStringLiteral("destination"));
    const QString member = field(header, QStringLiteral("member"));
    if (header.startsWith(QLatin1String("method call"))) {
        // A reply names the caller as destination and this serial as reply_serial, which is how
        // the key is matched below.
        const QString key = sender + QLatin1Char('/') + field(header, QStringLiteral("serial"));
        if (member == QLatin1String("scheduleWakeup") && args.size() == 3) {
            ++mScheduleCalls;
            mPending.insert(key, value(args.at(2)).toLongLong());
        } else if (member == QLatin1String("clearWakeup") && args.size() == 1) {
            mLive.remove(value(args.at(0)).toUInt());
        } else if (member == QLatin1String("wakeupCallback") && args.size() == 1) {
            const int cookie = value(args.at(0)).toInt();
            // The daemon drops a wake-up as it calls back with its cookie; a call with any other
            // cookie is a test's own.
            if (mLive.remove(uint(cookie)))
                mCallbacks.append({cookie, field(header, QStringLiteral("time")).toDouble()});
        }
        return;
    }
    if (header.startsWith(QLatin1String("signal")))
        return;
    const QString key =
        destination + QLatin1Char('/') + field(header, QStringLiteral("reply_serial"));
    if (!mPending.contains(key))
        return;
    // Taken even for an error, so a failed call leaves nothing pending; only a return's single
    // argument, the cookie, makes the wake-up live.
    const qint64 moment = mPending.take(key);
    if (header.startsWith(QLatin1String("method return")) && args.size() == 1)
        mLive.insert(value(args.at(0)).toUInt(), moment);
}

} // namespace test
} // namespace dorvell
