// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/SignalWatcher.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace dorvell {

namespace {
const int watchedSignals[] = {SIGTERM, SIGINT, SIGHUP};
}

int SignalWatcher::sFds[2] = {-1, -1};

SignalWatcher::SignalWatcher(QObject *parent) : QObject(parent), mNotifier(nullptr)
{
    // When the socket pair cannot be made, no handler is installed and mNotifier stays null, so
    // the signals keep their default action.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sFds) != 0)
        return;
    mNotifier = new QSocketNotifier(sFds[1], QSocketNotifier::Read, this);
    connect(mNotifier, &QSocketNotifier::activated, this, &SignalWatcher::readSignal);

    struct sigaction action = {};
    action.sa_handler = &SignalWatcher::handle;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes system calls the signal interrupts instead of failing them with EINTR.
    action.sa_flags = SA_RESTART;
    for (int signalNumber : watchedSignals)
        ::sigaction(signalNumber, &action, nullptr);
}

SignalWatcher::~SignalWatcher()
{
    // Default actions come back before the sockets close, so the handler never writes to a closed
    // descriptor.
    for (int signalNumber : watchedSignals)
        ::signal(signalNumber, SIG_DFL);
    for (int &fd : sFds) {
        if (fd != -1)
            ::close(fd);
        fd = -1;
    }
}

void SignalWatcher::handle(int signalNumber)
{
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // Only write() is called here, because it is async-signal-safe; the event loop does the rest.
    ssize_t ignored = ::write(sFds[0], &byte, 1);
    (void)ignored;
}

void SignalWatcher::readSignal()
{
    unsigned char byte = 0;
    // One byte per signal: SIGTERM arrives as 15.
    if (::read(sFds[1], &byte, 1) == 1)
        emit signalled(byte);
}

} // namespace dorvell
