// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dorvell {

const QByteArray SingleInstance::showRequest = QByteArrayLiteral("show\n");
const QByteArray SingleInstance::showAnswer = QByteArrayLiteral("shown\n");
const QByteArray SingleInstance::commandPrefix = QByteArrayLiteral("command ");
const int SingleInstance::maxCommandSize = 1024 * 1024;
const QString SingleInstance::lockSuffix = QStringLiteral(".running");

namespace {

// The file's absolute path with every symbolic link resolved, so that two working folders
// reaching one folder by different names are one file; empty when its folder cannot be resolved.
QString resolvedPath(const QString &file)
{
    const QFileInfo info(QDir::current(), file);
    if (info.exists()) {
        const QString path = info.canonicalFilePath();
        if (!path.isEmpty())
            return path;
    }
    const QString folder = QDir(info.absolutePath()).canonicalPath();
    if (folder.isEmpty())
        return QString();
    return QDir(folder).filePath(info.fileName());
}

// A folder only this user can enter: another account that could write in it could put a
// socket there that answers for the program, and the alarm clock would never run.
bool isPrivateFolder(const QString &folder)
{
    struct stat info;
    return !folder.isEmpty() && ::stat(QFile::encodeName(folder).constData(), &info) == 0 &&
           S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// Where the socket goes: the given runtime folder when it is the user's own and private, else
// a private folder of the program's own under the temporary folder. Its path is written into
// the lock file, so later starts need not guess it. Empty when none can be had.
QString socketFolder(const QString &runtimeFolder)
{
    if (isPrivateFolder(runtimeFolder))
        return runtimeFolder;
    const QString own =
        QDir(QDir::tempPath()).filePath(QStringLiteral("dorvell-%1").arg(::geteuid()));
    const QByteArray encoded = QFile::encodeName(own);
    struct stat info;
    if ((::mkdir(encoded.constData(), 0700) == 0 || errno == EEXIST) &&
        ::lstat(encoded.constData(), &info) == 0 && !S_ISLNK(info.st_mode) && isPrivateFolder(own))
        return own;
    // Someone else took that name: a fresh one nobody can predict.
    QByteArray pattern = encoded + "-XXXXXX";
    if (::mkdtemp(pattern.data()))
        return QFile::decodeName(pattern);
    return QString();
}

// Where the lock goes when the settings file's folder has no room for one (a read-only folder or
// mount): in the private runtime folder, named for the file's device and inode (or, for a file
// not made yet, its folder's and its name), which every start that reaches the file sees alike
// through any folder name or bind mount. Empty when there is no such folder.
QString runtimeLockPath(const QString &settingsFile, const QString &runtimeFolder)
{
    struct stat info;
    QByteArray key;
    const QFileInfo file(settingsFile);
    if (::stat(QFile::encodeName(settingsFile).constData(), &info) == 0) {
        key = "file ";
    } else if (::stat(QFile::encodeName(file.absolutePath()).constData(), &info) == 0) {
        key = "folder " + QFile::encodeName(file.fileName()) + ' ';
    } else {
        return QString();
    }
    key +=
        QByteArray::number(quint64(info.st_dev)) + ':' + QByteArray::number(quint64(info.st_ino));
    const QString folder = socketFolder(runtimeFolder);
    if (folder.isEmpty())
        return QString();
    const QByteArray digest =
        QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24);
    return QDir(folder).filePath(QStringLiteral("dorvell-") + digest + QStringLiteral(".lock"));
}

// Whether the process at the other end of a local connection runs as this user.
bool peerIsSameUser(qintptr descriptor)
{
    struct ucred credentials;
    socklen_t size = sizeof credentials;
    return ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           credentials.uid == ::geteuid();
}

// The socket path a lock file names, empty while its holder has not written it yet.
QString namedSocket(int fd)
{
    char buffer[4096];
    const ssize_t size = ::pread(fd, buffer, sizeof buffer, 0);
    if (size <= 0)
        return QString();
    const QByteArray content(buffer, int(size));
    const int end = content.indexOf('\n');
    if (end <= 0 || content.at(0) != '/')
        return QString();
    return QFile::decodeName(content.left(end));
}

// Whether the open file is still the one at that path: a program that ends removes its lock
// file while it holds the lock, so a start that waited on it must open the path again. When it
// is, `identity` (if given) becomes the file's device and inode, "<device>:<inode>".
bool isFileAt(int fd, const QByteArray &path, QByteArray *identity = nullptr)
{
    struct stat opened, named;
    if (::fstat(fd, &opened) != 0 || ::stat(path.constData(), &named) != 0 ||
        opened.st_dev != named.st_dev || opened.st_ino != named.st_ino)
        return false;
    if (identity)
        *identity = QByteArray::number(quint64(opened.st_dev)) + ':' +
                    QByteArray::number(quint64(opened.st_ino));
    return true;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A connection that has not sent its request by then is dropped.
const int requestTimeoutMSecs = 5000;

} // namespace

SingleInstance::SingleInstance(const QString &settingsFile, const QString &runtimeFolder,
                               QObject *parent)
    : QObject(parent), mSettingsFilePath(resolvedPath(settingsFile))
{
    if (mSettingsFilePath.isEmpty()) {
        mProblem = tr("the folder of \"%1\" cannot be resolved")
                       .arg(QFileInfo(QDir::current(), settingsFile).absoluteFilePath());
        return;
    }
    mLockPath = mSettingsFilePath + lockSuffix;
    mRuntimeFolder =
        runtimeFolder.isEmpty() ? qEnvironmentVariable("XDG_RUNTIME_DIR") : runtimeFolder;
}

SingleInstance::~SingleInstance()
{
    if (mServer)
        mServer->close();
    releaseLock();
}

void SingleInstance::releaseLock()
{
    if (mLockFd < 0)
        return;
    // Removed while still held, and only if it is still ours: a start waiting on this file
    // then sees that it is gone and takes a new one.
    const QByteArray path = QFile::encodeName(mLockPath);
    if (isFileAt(mLockFd, path))
        ::unlink(path.constData());
    ::close(mLockFd);
    mLockFd = -1;
}

QString SingleInstance::lockFileProblem(int error) const
{
    return tr("the lock file \"%1\" cannot be made").arg(mLockPath) + QStringLiteral(": ") +
           systemError(error);
}

SingleInstance::Role SingleInstance::claim(int timeoutMSecs)
{
    if (mLockPath.isEmpty())
        return Unguarded;
    QByteArray path = QFile::encodeName(mLockPath);
    bool lockBesideFile = true;
    const QDeadlineTimer deadline(timeoutMSecs);
    for (;;) {
        // Close-on-exec: a command an alarm runs must not inherit the lock and keep it after
        // the program ends.
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0 && lockBesideFile && (errno == EROFS || errno == EACCES || errno == EPERM)) {
            // Two programs on one file would ring every alarm twice: the lock goes where it can.
            const QString elsewhere = runtimeLockPath(mSettingsFilePath, mRuntimeFolder);
            if (!elsewhere.isEmpty()) {
                lockBesideFile = false;
                mLockPath = elsewhere;
                path = QFile::encodeName(mLockPath);
                continue;
            }
        }
        if (fd < 0) {
            mProblem = lockFileProblem(errno);
            return Unguarded;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (!isFileAt(fd, path, &mLockIdentity)) {
                ::close(fd);
                continue;
            }
            // Whatever it names was left by a program that no longer holds it.
            if (::ftruncate(fd, 0) != 0) {
                mProblem = lockFileProblem(errno);
                ::close(fd);
                return Unguarded;
            }
            mLockFd = fd;
            return First;
        }
        if (errno != EWOULDBLOCK) {
            // A file system without locks.
            mProblem = lockFileProblem(errno);
            ::close(fd);
            return Unguarded;
        }
        // The holder names its socket once its alarms are loaded and it listens.
        const QString socket = namedSocket(fd);
        ::close(fd);
        if (!socket.isEmpty() &&
            askToShow(socket, int(qMax<qint64>(0, qMin<qint64>(deadline.remainingTime(), 1000)))))
            return HandedOver;
        // A command the program took is not sent again: it might be carried out twice.
        if (mCommandSent) {
            mProblem = tr("the program running for \"%1\" did not answer the command")
                           .arg(mSettingsFilePath);
            return Failed;
        }
        if (deadline.hasExpired()) {
            mProblem = tr("the program running for \"%1\" does not answer (lock file \"%2\")")
                           .arg(mSettingsFilePath, mLockPath);
            return Failed;
        }
        QThread::msleep(50);
    }
}

bool SingleInstance::askToShow(const QString &socketPath, int timeoutMSecs)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(timeoutMSecs))
        return false;
    // Only a program of this user may take the request: another account's socket answering
    // "shown" would otherwise keep the alarm clock from ever running.
    if (!peerIsSameUser(socket.socketDescriptor()))
        return false;
    const bool isCommand = !mCommand.isEmpty();
    socket.write(isCommand ? commandPrefix + mCommand + '\n' : showRequest);
    if (!socket.waitForBytesWritten(timeoutMSecs))
        return false;
    mCommandSent = isCommand;
    // The answer to "show" is one word; a command's is a line, however long its output.
    QByteArray answer;
    const QDeadlineTimer deadline(requestTimeoutMSecs);
    while (!answer.endsWith('\n') && !deadline.hasExpired()) {
        if (socket.bytesAvailable() == 0 &&
            !socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            break;
        answer += isCommand ? socket.readLine() : socket.read(showAnswer.size() - answer.size());
        if (!isCommand && answer.size() >= showAnswer.size())
            break;
    }
    if (!isCommand)
        return answer == showAnswer;
    if (!answer.endsWith('\n'))
        return false;
    mAnswer = answer.left(answer.size() - 1);
    return true;
}

bool SingleInstance::listen()
{
    if (mLockFd < 0)
        return false;
    const QString folder = socketFolder(mRuntimeFolder);
    if (folder.isEmpty()) {
        mProblem = tr("the runtime folder \"%1\" is missing or not writable").arg(mRuntimeFolder);
        return false;
    }
    // Named after the file and its lock, so that programs for other files, or for a file of
    // the same name in another container, never meet; a digest keeps the path short (a local
    // socket's path has room for about 100 bytes).
    const QByteArray key = mSettingsFilePath.toUtf8() + '\0' + mLockIdentity;
    const QByteArray digest =
        QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24);
    mSocketPath =
        QDir(folder).filePath(QStringLiteral("dorvell-") + digest + QStringLiteral(".socket"));
    // Whatever socket file is there was left by a program that no longer holds the lock.
    QLocalServer::removeServer(mSocketPath);
    mServer = new QLocalServer(this);
    mServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(mServer, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    if (!mServer->listen(mSocketPath)) {
        mProblem = tr("cannot listen on \"%1\": %2").arg(mSocketPath, mServer->errorString());
        return false;
    }
    // Only now: a start that finds the path in the lock file finds a program taking requests.
    const QByteArray line = QFile::encodeName(mSocketPath) + '\n';
    if (::pwrite(mLockFd, line.constData(), size_t(line.size()), 0) != line.size()) {
        mProblem = tr("cannot listen on \"%1\": %2").arg(mLockPath, systemError(errno));
        return false;
    }
    return true;
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket *socket = mServer->nextPendingConnection()) {
        if (!peerIsSameUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        QTimer::singleShot(requestTimeoutMSecs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        if (socket->bytesAvailable() > 0)
            readRequest(socket);
    }
}

// The request stays in the socket's buffer until it is complete; whatever cannot become a
// request, or more than one, ends the connection unanswered.
void SingleInstance::readRequest(QLocalSocket *socket)
{
    const QByteArray start = socket->peek(commandPrefix.size());
    if (mCommandHandler && !start.isEmpty() && commandPrefix.startsWith(start)) {
        readCommand(socket);
        return;
    }
    const QByteArray received = socket->peek(showRequest.size());
    if (!showRequest.startsWith(received) || socket->bytesAvailable() > showRequest.size()) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    if (received.size() < showRequest.size())
        return;
    socket->read(showRequest.size());
    // Answered before the list is shown: the later start ends without waiting for the window
    // system, and the list comes up just as soon.
    socket->write(showAnswer);
    socket->flush();
    socket->disconnectFromServer();
    emit showRequested();
}

// A command is carried out as soon as its line is complete, and answered at once.
void SingleInstance::readCommand(QLocalSocket *socket)
{
    const qint64 available = socket->bytesAvailable();
    if (available < commandPrefix.size() || !socket->canReadLine()) {
        if (available > maxCommandSize) {
            socket->abort();
            socket->deleteLater();
        }
        return;
    }
    QByteArray line = socket->readLine(maxCommandSize + 1);
    if (!line.endsWith('\n') || socket->bytesAvailable() > 0) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    line.chop(1);
    const QByteArray answer = mCommandHandler(line.mid(commandPrefix.size()));
    socket->write(answer + '\n');
    socket->flush();
    socket->disconnectFromServer();
}

} // namespace dorvell
