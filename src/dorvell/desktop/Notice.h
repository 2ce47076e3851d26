// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_NOTICE_H
#define DORVELL_NOTICE_H

#include <QString>

namespace dorvell {

// A desktop notification that only tells (org.freedesktop.Notifications on the session bus):
// no window stands behind it and it has no actions. Sent without waiting for the answer;
// without a notification server nothing happens.
void showNotice(const QString &summary, const QString &body);

} // namespace dorvell

#endif
