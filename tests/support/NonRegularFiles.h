// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_NONREGULARFILES_H
#define DORVELL_NONREGULARFILES_H

#include <QFile>
#include <QString>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace dorvell {
namespace test {

// Makes at `path` something that is not a regular file, as a sound file's name may come to
// name: "fifo" a named pipe with no writer (opening it waits for one), "device" a symbolic link
// to /dev/zero (a character device that never ends), "socket" a UNIX socket. Returns whether it
// was made.
inline bool makeSpecialFile(const QString &kind, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == QLatin1String("device"))
        return ::symlink("/dev/zero", name.constData()) == 0;
    if (kind == QLatin1String("socket")) {
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        if (size_t(name.size()) >= sizeof(address.sun_path))
            return false;
        qstrcpy(address.sun_path, name.constData());
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (socket < 0)
            return false;
        const bool bound =
            ::bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
        // The socket's name stays in the folder after it is closed, as one left by a crash.
        ::close(socket);
        return bound;
    }
    return false;
}

// Turns a GUI thread that stops answering into a failed test instead of one that hangs until
// ctest gives up: while it lives, a thread of its own ends the process with a message once the
// GUI thread's event loop has not turned for `limitMSecs`. The event loop must be running (a
// QTRY_ macro, QTest::qWait) whenever the test waits.
class GuiThreadWatchdog
{
public:
    explicit GuiThreadWatchdog(const char *what, int limitMSecs = 10000)
        : mWhat(what), mLimit(limitMSecs)
    {
        mLastBeat = now();
        mBeat.setInterval(50);
        QObject::connect(&mBeat, &QTimer::timeout, [this] { mLastBeat = now(); });
        mBeat.start();
        mThread = std::thread([this] { watch(); });
    }
    ~GuiThreadWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mStop = true;
        }
        mWake.notify_one();
        mThread.join();
    }

private:
    static qint64 now()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void watch()
    {
        std::unique_lock<std::mutex> lock(mMutex);
        while (!mWake.wait_for(lock, std::chrono::milliseconds(100), [this] { return mStop; })) {
            if (now() - mLastBeat > mLimit) {
                std::fprintf(stderr, "FAIL!  : the GUI thread answered nothing for %d ms: %s\n",
                             mLimit, mWhat);
                std::fflush(stderr);
                std::_Exit(1);
            }
        }
    }

    const char *mWhat;
    const int mLimit;
    QTimer mBeat;
    std::atomic<qint64> mLastBeat;
    std::mutex mMutex;
    std::condition_variable mWake;
    bool mStop = false;
    std::thread mThread;
};

} // namespace test
} // namespace dorvell

#endif
