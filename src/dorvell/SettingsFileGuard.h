#ifndef DORVELL_SETTINGSFILEGUARD_H
#define DORVELL_SETTINGSFILEGUARD_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace dorvell {

// Qt 5.15's INI reader decodes "@Variant(...)" and "@DateTime(...)" values through QDataStream
// and trusts what they claim: a list of 0x7fffffff items throws std::bad_alloc, a polygon of as
// many points crashes, and a time in a zone the machine does not know crashes when QSettings
// writes the file back, which every save does for every key in the file. So the file is read
// here first, the way Qt reads it, and the lines of such values are taken out before any
// QSettings sees it.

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

// Every key line of an INI file, in file order, keys given twice included.
QList<IniEntry> readIniEntries(const QByteArray &contents);

// False for a value that QSettings would decode through QDataStream when it holds anything but
// plain, well-formed data: null, bool, int, uint, qlonglong, qulonglong, double, QChar, QString,
// QByteArray, QStringList, QVariantList, QVariantMap, QDate, QTime, QDateTime in a zone this
// machine knows, QSize(F), QPoint(F), QRect(F) and printable QUrl. Every other value is true.
bool isReadableIniValue(const QString &value);

struct SettingsFileGuardResult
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

// Takes the lines of unreadable values out of the settings file at `path`. The file as it was is
// first kept beside it, as "<name>.unreadable-<yyyyMMdd-hhmmss>" (with "-2", "-3"... when taken),
// then the file is replaced in one step by the same bytes without those lines, with the same
// permissions. A missing or unreadable file is left to QSettings.
SettingsFileGuardResult guardSettingsFile(const QString &path);

} // namespace dorvell

#endif
