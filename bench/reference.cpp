// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for any Qt tray program: a QApplication with a tray icon showing the same clock
// image as dorvell and a one-second timer, nothing else. bench.sh measures it beside dorvell.
#include <QApplication>
#include <QIcon>
#include <QSystemTrayIcon>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    QSystemTrayIcon icon(QIcon(QStringLiteral(":/icon_clock.png")));
    icon.setToolTip(QStringLiteral("reference"));
    icon.setVisible(true);

    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(1000);

    return application.exec();
}
