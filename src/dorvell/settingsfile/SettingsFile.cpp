// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingsfile/SettingsFile.h"

#include <QCoreApplication>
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
#include <sys/stat.h>
#include <unistd.h>

namespace dorvell {

namespace {

// What is told here is told at start-up, in the user's language like the program's other
// start-up messages (main.cpp installs the translators before it opens the file).

QString keyList(const QStringList &keys)
{
    const int shown = 10;
    QStringList names = keys.mid(0, shown);
    if (keys.size() > shown)
        names.append(QCoreApplication::translate("dorvell::SettingsFile", "%1 more")
                         .arg(keys.size() - shown));
    return names.join(QStringLiteral(", "));
}

// A scratch file for Qt's INI reader and writer, which work on files only: a temporary file,
// or one in memory when the temporary folder takes none. Gone again when this goes.
class ScratchIniFile
{
public:
    ScratchIniFile() : mFile(QDir::tempPath() + QStringLiteral("/dorvell-XXXXXX.ini"))
    {
        if (mFile.open()) {
            mPath = mFile.fileName();
            return;
        }
        mError = mFile.errorString();
        mMemory = ::memfd_create("dorvell.ini", MFD_CLOEXEC);
        if (mMemory >= 0)
            mPath = QStringLiteral("/proc/self/fd/%1").arg(mMemory);
        else
            mError +=
                QStringLiteral("; in memory: ") + QString::fromLocal8Bit(std::strerror(errno));
    }
    ~ScratchIniFile()
    {
        if (mMemory >= 0)
            ::close(mMemory);
    }

    // Empty when no scratch file could be made; `error()` tells why.
    QString path() const { return mPath; }
    QString error() const { return mError; }

    bool write(const QByteArray &contents)
    {
        QFile file(mPath);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
            file.write(contents) == contents.size() && file.flush())
            return true;
        mError = file.errorString();
        return false;
    }

private:
    QTemporaryFile mFile;
    QString mPath;
    QString mError;
    int mMemory = -1;
};

// The values of settings text as Qt's INI reader gives them.
bool readIniValues(const QByteArray &contents, QSettings::SettingsMap &values, QString &error)
{
    ScratchIniFile scratch;
    if (scratch.path().isEmpty() || !scratch.write(contents)) {
        error = scratch.error();
        return false;
    }
    const QSettings settings(scratch.path(), QSettings::IniFormat);
    for (const QString &key : settings.allKeys())
        values.insert(key, settings.value(key));
    if (settings.status() == QSettings::NoError)
        return true;
    error = QStringLiteral("the copy could not be read");
    return false;
}

// Settings text as Qt's INI writer makes it of these values.
bool writeIniValues(const QSettings::SettingsMap &values, QByteArray &contents)
{
    ScratchIniFile scratch;
    if (scratch.path().isEmpty())
        return false;
    {
        QSettings settings(scratch.path(), QSettings::IniFormat);
        // A file in memory cannot be replaced by a new one; it is written over.
        settings.setAtomicSyncRequired(false);
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            settings.setValue(value.key(), value.value());
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    QFile file(scratch.path());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    contents = file.readAll();
    return file.error() == QFileDevice::NoError;
}

// A file whose unreadable values could not be taken out of it at start-up.
struct SetAsideFile
{
    // Its values without those, as they were read then.
    QSettings::SettingsMap values;
    // False when not even they could be read: the program runs without the file's settings.
    bool read = false;
    // Taken out since (or gone by other hands): the file is Qt's plain INI again.
    bool cleaned = false;
};

// By the file's full path.
QHash<QString, SetAsideFile> &setAsideFiles()
{
    static QHash<QString, SetAsideFile> files;
    return files;
}

// Settings over such a file. Until the values can be taken out of the file, they read the
// values kept in setAsideFiles() (Qt would not survive the file itself), and every save fails,
// so that it is reported as one: nothing may seem saved that does not reach the file. Once the
// file has been cleaned, they read and write it as Qt's INI format does.
QSettings::Format setAsideFormat()
{
    static const QSettings::Format format = QSettings::registerFormat(
        QStringLiteral("ini"),
        [](QIODevice &device, QSettings::SettingsMap &values) {
            const QFile *file = qobject_cast<const QFile *>(&device);
            const SetAsideFile setAside =
                file ? setAsideFiles().value(QFileInfo(*file).absoluteFilePath()) : SetAsideFile();
            if (!setAside.cleaned) {
                values = setAside.values;
                return true;
            }
            QString error;
            return readIniValues(device.readAll(), values, error);
        },
        [](QIODevice &device, const QSettings::SettingsMap &values) {
            const QFileDevice *file = qobject_cast<const QFileDevice *>(&device);
            if (!file ||
                !setAsideFiles().value(QFileInfo(file->fileName()).absoluteFilePath()).cleaned)
                return false;
            QByteArray contents;
            return writeIniValues(values, contents) && device.write(contents) == contents.size();
        });
    return format;
}

QString rewrittenMessage(const SettingsFileRepairResult &repair, const QString &file)
{
    return QCoreApplication::translate(
               "dorvell::SettingsFile",
               "the values of %1 in \"%2\" could not be read and were left out; the original file "
               "is kept as \"%3\"")
        .arg(keyList(repair.droppedKeys), file, QFileInfo(repair.keptAsPath).absoluteFilePath());
}

void tell(const QString &message, QStringList *messages)
{
    if (message.isEmpty())
        return;
    if (messages)
        messages->append(message);
    else
        std::fprintf(stderr, "dorvell: %s\n", qPrintable(message));
}

// A program killed while it cleared away a stale lock file leaves "<file>.lock.rmlock" behind,
// often empty; one killed between making "<file>.lock" and writing its process id into it leaves
// that one empty. Qt trusts an empty lock file for 30 s, and every save waits for it that long.
// One that no running program has just made (they hold it for a moment only) goes now.
void removeLeftoverLockFile(const QString &leftover)
{
    if (!QFileInfo::exists(leftover))
        return;
    QLockFile lock(leftover);
    lock.setStaleLockTime(1000);
    if (lock.tryLock(3000))
        lock.unlock();
}

void removeLeftoverLockFiles(const QString &path)
{
    removeLeftoverLockFile(path + QStringLiteral(".lock.rmlock"));
    // A lock file that names its program is Qt's to judge: it asks whether that program runs.
    const QString lockFile = path + QStringLiteral(".lock");
    if (QFileInfo(lockFile).size() == 0)
        removeLeftoverLockFile(lockFile);
}

// Qt writes a file that starts with a byte order mark back in UTF-8 without the mark, so the
// next start would read it as Latin-1: text and encoded times would come back garbled. What was
// read stays, and is written back in Qt's plain form.
void forgetByteOrderMark(QSettings *settings)
{
    if (!settings->iniCodec())
        return;
    settings->allKeys();
    settings->setIniCodec(static_cast<QTextCodec *>(nullptr));
}

} // namespace

std::unique_ptr<QSettings> openSettings(const QString &path, QStringList *messages)
{
    removeLeftoverLockFiles(path);
    const SettingsFileRepairResult repair = repairSettingsFile(path);
    QSettings::Format format = QSettings::IniFormat;
    QString message;
    if (repair.hasDropped()) {
        const QString file = QFileInfo(path).absoluteFilePath();
        const QString keys = keyList(repair.droppedKeys);
        if (repair.isRewritten()) {
            message = rewrittenMessage(repair, file);
        } else {
            SetAsideFile setAside;
            QString readError;
            format = setAsideFormat();
            setAside.read = readIniValues(repair.cleanedContents, setAside.values, readError);
            if (setAside.read) {
                message = QCoreApplication::translate(
                              "dorvell::SettingsFile",
                              "the values of %1 in \"%2\" could not be read, and the file could "
                              "not be rewritten without them (%3); the settings are read without "
                              "them, and changes are saved to the file once it can be rewritten")
                              .arg(keys, file, repair.errorString);
            } else {
                message = QCoreApplication::translate(
                              "dorvell::SettingsFile",
                              "the values of %1 in \"%2\" could not be read, and neither the "
                              "file nor a copy could be written without them (%3; %4); the "
                              "program starts without its settings")
                              .arg(keys, file, repair.errorString, readError);
            }
            setAsideFiles().insert(file, setAside);
        }
    }
    tell(message, messages);
    std::unique_ptr<QSettings> settings(new QSettings(path, format));
    forgetByteOrderMark(settings.get());
    return settings;
}

bool retrySettingsFileRepair(QSettings *settings, QStringList *messages)
{
    const QString file = QFileInfo(settings->fileName()).absoluteFilePath();
    if (settings->format() != setAsideFormat() || !setAsideFiles().contains(file))
        return true;
    SetAsideFile &setAside = setAsideFiles()[file];
    if (setAside.cleaned)
        return true;
    // Without the file's own values a save would write an id list that leaves out every
    // alarm the program could not read.
    if (!setAside.read)
        return false;
    const SettingsFileRepairResult repair = repairSettingsFile(settings->fileName());
    if (repair.hasDropped() && !repair.isRewritten())
        return false;
    if (repair.isRewritten())
        tell(rewrittenMessage(repair, file), messages);
    // The file's size and time have changed, so the settings read it again before they write.
    setAside.cleaned = true;
    return true;
}

QString settingsFileProblem(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode))
        return QString();
    const char *kind =
        S_ISFIFO(info.st_mode)   ? QT_TRANSLATE_NOOP("dorvell::SettingsFile", "a named pipe")
        : S_ISDIR(info.st_mode)  ? QT_TRANSLATE_NOOP("dorvell::SettingsFile", "a folder")
        : S_ISSOCK(info.st_mode) ? QT_TRANSLATE_NOOP("dorvell::SettingsFile", "a socket")
        : S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)
            ? QT_TRANSLATE_NOOP("dorvell::SettingsFile", "a device")
            : QT_TRANSLATE_NOOP("dorvell::SettingsFile", "something else");
    return QCoreApplication::translate("dorvell::SettingsFile",
                                       "the settings file \"%1\" is %2, not a regular file")
        .arg(QFileInfo(path).absoluteFilePath(),
             QCoreApplication::translate("dorvell::SettingsFile", kind));
}

bool rereadSettings(QSettings *settings, QStringList *messages)
{
    const QString path = settings->fileName();
    if (!QFileInfo::exists(path))
        return false;
    // Reading a named pipe would wait in the GUI thread for a writer that may never come.
    const QString problem = settingsFileProblem(path);
    if (!problem.isEmpty()) {
        tell(QCoreApplication::translate("dorvell::SettingsFile", "%1: it is not read "
                                                                  "again, and the alarms are not "
                                                                  "saved until it is a file again")
                 .arg(problem),
             messages);
        return false;
    }
    // Settings over a file that could not be rewritten at start-up read what was kept of it
    // then, until it can be.
    if (!retrySettingsFileRepair(settings, messages))
        return false;
    const SettingsFileRepairResult repair = repairSettingsFile(path);
    if (repair.hasDropped()) {
        if (!repair.isRewritten()) {
            tell(QCoreApplication::translate(
                     "dorvell::SettingsFile",
                     "the values of %1 in \"%2\" could not be read, and the file could not be "
                     "rewritten without them (%3); it is read again once it can be")
                     .arg(keyList(repair.droppedKeys), QFileInfo(path).absoluteFilePath(),
                          repair.errorString),
                 messages);
            return false;
        }
        tell(rewrittenMessage(repair, QFileInfo(path).absoluteFilePath()), messages);
    }
    // QSettings reads the file again when its size or modification time differ from what it
    // read or wrote last.
    settings->sync();
    forgetByteOrderMark(settings);
    return true;
}

QByteArray settingsFileStamp(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QByteArray();
    QByteArray stamp;
    for (const qint64 part : {qint64(info.st_dev), qint64(info.st_ino), qint64(info.st_size),
                              qint64(info.st_mtim.tv_sec), qint64(info.st_mtim.tv_nsec),
                              qint64(info.st_ctim.tv_sec), qint64(info.st_ctim.tv_nsec)})
        stamp += QByteArray::number(part) + ':';
    return stamp;
}

} // namespace dorvell
