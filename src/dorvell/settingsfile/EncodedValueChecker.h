// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_ENCODEDVALUECHECKER_H
#define DORVELL_ENCODEDVALUECHECKER_H

#include <QString>

namespace dorvell {

// Qt 5.15's INI reader decodes "@Variant(...)" and "@DateTime(...)" values through QDataStream
// and trusts what they claim: a list of 0x7fffffff items throws std::bad_alloc, a polygon of as
// many points crashes, and a time in a zone the machine does not know crashes when QSettings
// writes the file back, which every save does for every key in the file. Such values are
// checked here, structurally and without decoding them, before any QSettings sees them.

// False for a value that QSettings would decode through QDataStream when it holds anything but
// plain, well-formed data: null, bool, int, uint, qlonglong, qulonglong, double, QChar, QString,
// QByteArray, QStringList, QVariantList, QVariantMap, QDate, QTime, QDateTime in a zone this
// machine knows, QSize(F), QPoint(F), QRect(F) and printable QUrl. Every other value is true.
bool isReadableIniValue(const QString &value);

} // namespace dorvell

#endif
