// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for any Qt tray program: a QApplication with a tray icon showing the same clock
// image as dorvell and a one-second timer, nothing else. bench.sh measures it beside dorvell.
//
// With REFERENCE_BALLAST_KIB set it also holds that much memory, written once and never
// touched again: the reference grown to another program's size, to show what resident memory
// alone costs each wake-up.
#include <QApplication>
#include <QIcon>
#include <QSystemTrayIcon>
#include <QTimer>

#include <memory>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    const size_t ballastBytes =
        size_t(qEnvironmentVariableIntValue("REFERENCE_BALLAST_KIB")) * 1024;
    std::unique_ptr<char[]> ballast(ballastBytes ? new char[ballastBytes] : nullptr);
    for (size_t i = 0; i < ballastBytes; i += 4096)
        ballast[i] = 1;

    QSystemTrayIcon icon(QIcon(QStringLiteral(":/icon_clock.png")));
    icon.setToolTip(QStringLiteral("reference"));
    icon.setVisible(true);

    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(1000);

    return application.exec();
}
