#include "SettingsFile.h"
#include "SettingsFileGuard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryFile>
#include <QTextCodec>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace dorvell {

namespace {

QString keyList(const QStringList &keys)
{
    const int shown = 10;
    QStringList names = keys.mid(0, shown);
    if (keys.size() > shown)
        names.append(QStringLiteral("%1 more").arg(keys.size() - shown));
    return names.join(QStringLiteral(", "));
}

// The values of settings text as Qt's INI reader gives them. Qt reads only files: the text goes
// into a temporary file, or into one in memory when the temporary folder takes none, which is
// gone again once read.
bool readIniValues(const QByteArray &contents, QSettings::SettingsMap &values, QString &error)
{
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/dorvell-XXXXXX.ini"));
    QString path;
    int memory = -1;
    if (file.open() && file.write(contents) == contents.size() && file.flush()) {
        path = file.fileName();
    } else {
        error = file.errorString();
        memory = ::memfd_create("dorvell.ini", MFD_CLOEXEC);
        if (memory < 0 || ::write(memory, contents.constData(), size_t(contents.size())) !=
                              ssize_t(contents.size())) {
            error += QStringLiteral("; in memory: ") + QString::fromLocal8Bit(std::strerror(errno));
            if (memory >= 0)
                ::close(memory);
            return false;
        }
        path = QStringLiteral("/proc/self/fd/%1").arg(memory);
    }
    bool read = false;
    {
        const QSettings settings(path, QSettings::IniFormat);
        for (const QString &key : settings.allKeys())
            values.insert(key, settings.value(key));
        read = settings.status() == QSettings::NoError;
        if (!read)
            error = QStringLiteral("the copy could not be read");
    }
    if (memory >= 0)
        ::close(memory);
    return read;
}

// The values read for a file whose unreadable values could not be taken out of it, by its full
// path.
QHash<QString, QSettings::SettingsMap> &setAsideValues()
{
    static QHash<QString, QSettings::SettingsMap> values;
    return values;
}

// Settings over such a file: they read the values kept for it in setAsideValues() (Qt would not
// survive the file itself), and every save fails, so that it is reported as one: nothing may
// seem saved that does not reach the file.
QSettings::Format setAsideFormat()
{
    static const QSettings::Format format = QSettings::registerFormat(
        QStringLiteral("ini"),
        [](QIODevice &device, QSettings::SettingsMap &values) {
            const QFile *file = qobject_cast<const QFile *>(&device);
            values = file ? setAsideValues().value(QFileInfo(*file).absoluteFilePath())
                          : QSettings::SettingsMap();
            return true;
        },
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
            QSettings::SettingsMap values;
            QString readError;
            format = setAsideFormat();
            if (readIniValues(guard.cleanedContents, values, readError)) {
                message = QStringLiteral("the values of %1 in \"%2\" could not be read, and the "
                                         "file could not be rewritten without them (%3); the "
                                         "settings are read without them, and no change can be "
                                         "saved to the file before it can be rewritten at a "
                                         "later start")
                              .arg(keys, file, guard.errorString);
            } else {
                message = QStringLiteral("the values of %1 in \"%2\" could not be read, and "
                                         "neither the file nor a copy could be written without "
                                         "them (%3; %4); the program starts without its settings")
                              .arg(keys, file, guard.errorString, readError);
            }
            setAsideValues().insert(file, values);
        }
    }
    if (!message.isEmpty()) {
        if (messages)
            messages->append(message);
        else
            std::fprintf(stderr, "dorvell: %s\n", qPrintable(message));
    }
    std::unique_ptr<QSettings> settings(new QSettings(path, format));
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
