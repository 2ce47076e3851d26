#include "Application.h"
#include "Accessibility.h"
#include "SettingsFileGuard.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>
#include <phonon/phononnamespace.h>

#include <cstdio>

namespace dorvell {

void prepareHighDpi()
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
}

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("dorvell"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon_clock.png")));
    qRegisterMetaType<Phonon::State>();
    prepareAccessibility();
}

namespace {

QString keyList(const QStringList &keys)
{
    const int shown = 10;
    QStringList names = keys.mid(0, shown);
    if (keys.size() > shown)
        names.append(QStringLiteral("%1 more").arg(keys.size() - shown));
    return names.join(QStringLiteral(", "));
}

// A new folder of its own under the temporary folder, kept after the program ends: changes
// are saved there.
QString writeCopy(const QByteArray &contents, QString &error)
{
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/dorvell-XXXXXX"));
    if (!folder.isValid()) {
        error = folder.errorString();
        return QString();
    }
    const QString path = folder.filePath(QStringLiteral("dorvell.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() ||
        !file.flush()) {
        error = file.errorString();
        return QString();
    }
    folder.setAutoRemove(false);
    return path;
}

// Settings that read as empty and are never saved, whatever the file holds.
QSettings::Format unusableFormat()
{
    static const QSettings::Format format = QSettings::registerFormat(
        QStringLiteral("ini"), [](QIODevice &, QSettings::SettingsMap &) { return true; },
        [](QIODevice &, const QSettings::SettingsMap &) { return false; });
    return format;
}

// A program killed while it cleared away a stale lock file leaves "<file>.lock.rmlock" behind,
// often empty. Qt trusts an empty lock file for 30 s, and every save waits for it that long. One
// that no running program has just made (they hold it for a moment only) goes now.
void removeLeftoverLockFile(const QString &path)
{
    const QString leftover = path + QStringLiteral(".lock.rmlock");
    if (!QFileInfo::exists(leftover))
        return;
    QLockFile lock(leftover);
    lock.setStaleLockTime(1000);
    if (lock.tryLock(3000))
        lock.unlock();
}

} // namespace

std::unique_ptr<QSettings> openSettings(const QString &path, QStringList *messages)
{
    removeLeftoverLockFile(path);
    const SettingsFileGuardResult guard = guardSettingsFile(path);
    QString opened = path;
    QSettings::Format format = QSettings::IniFormat;
    QString message;
    if (guard.hasDropped()) {
        const QString file = QFileInfo(path).absoluteFilePath();
        const QString keys = keyList(guard.droppedKeys);
        if (guard.isRewritten()) {
            message = QStringLiteral("the values of %1 in \"%2\" could not be read and were left "
                                     "out; the original file is kept as \"%3\"")
                          .arg(keys, file, QFileInfo(guard.keptAsPath).absoluteFilePath());
        } else {
            QString copyError;
            opened = writeCopy(guard.cleanedContents, copyError);
            if (!opened.isEmpty()) {
                message = QStringLiteral("the values of %1 in \"%2\" could not be read, and the "
                                         "file could not be rewritten without them (%3); the "
                                         "settings are read from a copy without them, \"%4\", "
                                         "and changes are saved there")
                              .arg(keys, file, guard.errorString, opened);
            } else {
                // Qt would not survive the file itself: the program starts without its
                // settings, and every save fails and is reported as such.
                opened = path;
                format = unusableFormat();
                message = QStringLiteral("the values of %1 in \"%2\" could not be read, and "
                                         "neither the file nor a copy could be written without "
                                         "them (%3; %4); the program starts without its settings")
                              .arg(keys, file, guard.errorString, copyError);
            }
        }
    }
    if (!message.isEmpty()) {
        if (messages)
            messages->append(message);
        else
            std::fprintf(stderr, "dorvell: %s\n", qPrintable(message));
    }
    std::unique_ptr<QSettings> settings(new QSettings(opened, format));
    // A file that starts with a byte order mark is read as UTF-8, and Qt writes it back in
    // UTF-8 without the mark, so the next start reads it as Latin-1: text and encoded times
    // would come back garbled. Everything is read now, and written back in Qt's plain form.
    if (settings->iniCodec()) {
        settings->allKeys();
        settings->setIniCodec(static_cast<QTextCodec *>(nullptr));
    }
    return settings;
}

} // namespace dorvell
