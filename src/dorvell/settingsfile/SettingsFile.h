// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_SETTINGSFILE_H
#define DORVELL_SETTINGSFILE_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

namespace dorvell {

// The one door into the settings file, for the program, its tests and the fuzzer; what lies
// behind it is private to this folder (the *_p.h headers). It needs QtCore only.
//
// Qt 5.15's INI reader does not survive some crafted values, so the file is repaired before
// QSettings opens it (repairSettingsFile()), and the program still starts, on what could be
// read, when the repair itself fails.

// The settings file at `path`, opened the way the program starts: values that Qt's INI reader
// does not survive are first taken out of the file (see repairSettingsFile()). What was done is
// told in one line each, on the standard error or, when given, into `messages`. When the file
// cannot be rewritten, the settings are read without those values, and every save fails (and
// is reported as failed by its callers) until retrySettingsFileRepair() has rewritten it: a
// change kept anywhere but in the file would be lost at the next start. The caller checks
// settingsFileProblem() first: QSettings reads the file as it is made.
std::unique_ptr<QSettings> openSettings(const QString &path, QStringList *messages = nullptr);

// Before a save: settings over a file that openSettings() could not rewrite try again, and once
// that succeeds (the file or its folder has been made writable, or the disk has room again),
// they save to the file as any other settings do; the file as it was is kept beside it, and
// that is told as at start-up. False while the settings still cannot save; true for any other
// settings.
bool retrySettingsFileRepair(QSettings *settings, QStringList *messages = nullptr);

// Reads the settings file again, after another program (a sync tool, an editor) may have
// changed it, by the same rules as openSettings(): values that Qt's INI reader does not survive
// are first taken out of the file, and a file that starts with a byte order mark is read as
// UTF-8. Changes `settings` holds but has not written yet are written with it
// (QSettings::sync()). False, with the settings as they were, when there is no file (a file
// gone for a moment while a tool replaces it is no reason to forget what was read), when it is
// no regular file (settingsFileProblem(), told as the repairs are) or when it could not be made
// safe to read.
bool rereadSettings(QSettings *settings, QStringList *messages = nullptr);

// Why the settings file at `path` cannot be used: something is there that is not a regular
// file, nor a link to one: a named pipe, a device such as /dev/null, a folder or a socket.
// Reading a named pipe waits for a writer that may never come, and the settings are read in
// the GUI thread; nothing can be saved to the others. Empty for a regular file, and for none
// (the first save makes it). The program and the commands refuse such a file at the start;
// one that becomes such a file later is not read again (rereadSettings()) nor saved to.
QString settingsFileProblem(const QString &path);

// What tells one version of the file at `path` from another without reading it: its device,
// inode, size and change and modification times to the nanosecond; empty when there is no
// file. A file replaced through a rename, as QSettings, editors and sync tools save, has a new
// inode; one written in place a new change time, which no tool can set back.
QByteArray settingsFileStamp(const QString &path);

// What repairSettingsFile() found and did.
struct SettingsFileRepairResult
{
    // The keys whose lines were taken out, in file order; empty when the file is fine, and
    // then it was not touched.
    QStringList droppedKeys;
    // Where the file as it was is kept, once it has been rewritten without them.
    QString keptAsPath;
    // Why it could not be rewritten; the file is then as it was.
    QString errorString;
    // The file without the dropped lines.
    QByteArray cleanedContents;

    bool hasDropped() const { return !droppedKeys.isEmpty(); }
    bool isRewritten() const { return hasDropped() && errorString.isEmpty(); }
};

// Takes the lines of unreadable values (isReadableIniValue()) out of the settings file at
// `path`, found with readIniEntries(), with care for what the file held: the file as it was is
// first kept beside it, as "<name>.unreadable-<yyyyMMdd-hhmmss>" (with "-2", "-3"... when
// taken), QSettings' own lock keeps a running copy of the program from saving at the same
// moment, and the file is replaced in one step by the same bytes without those lines, with the
// same permissions, so that no crash or full disk can leave half of it behind. A missing or
// unreadable file is left to QSettings.
SettingsFileRepairResult repairSettingsFile(const QString &path);

// One "key=value" line of an INI file, split and unescaped as QSettings does it.
struct IniEntry
{
    // As QSettings names it: "group/name", or "name" in [General].
    QString key;
    // The value: one string, or the items of a comma-separated list.
    QStringList values;
    bool isList = false;
    // The bytes of the line in the file, continued lines included.
    int begin = 0;
    int end = 0;
};

// Every key line of an INI file, in file order, keys given twice included, read exactly as Qt
// 5.15's QSettings reads them: sections, keys, quotes, escapes, continued lines, comments,
// comma-separated lists and a leading byte order mark. The repair must make of odd input what
// Qt makes of it: a value it read differently could slip past isReadableIniValue().
QList<IniEntry> readIniEntries(const QByteArray &contents);

// Qt 5.15's INI reader decodes "@Variant(...)" and "@DateTime(...)" values through QDataStream
// and trusts what they claim: a list of 0x7fffffff items throws std::bad_alloc, a polygon of as
// many points crashes, and a time in a zone the machine does not know crashes when QSettings
// writes the file back, which every save does for every key in the file. Such values are
// checked here, structurally and without decoding them.
//
// False for a value that QSettings would decode through QDataStream when it holds anything but
// plain, well-formed data: null, bool, int, uint, qlonglong, qulonglong, double, QChar, QString,
// QByteArray, QStringList, QVariantList, QVariantMap, QDate, QTime, QDateTime in a zone this
// machine knows, QSize(F), QPoint(F), QRect(F) and printable QUrl. Every other value is true.
bool isReadableIniValue(const QString &value);

} // namespace dorvell

#endif
