// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_SIGNALWATCHER_H
#define DORVELL_SIGNALWATCHER_H

#include <QObject>

class QSocketNotifier;

namespace dorvell {

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal delivered by the event loop, so that the
// program can save and end normally. The handler itself only writes to a socket.
class SignalWatcher : public QObject
{
    Q_OBJECT

public:
    explicit SignalWatcher(QObject *parent = nullptr);
    ~SignalWatcher() override;

signals:
    void signalled(int signalNumber);

private slots:
    void readSignal();

private:
    static void handle(int signalNumber);
    static int sFds[2];
    QSocketNotifier *mNotifier;
};

} // namespace dorvell

#endif
