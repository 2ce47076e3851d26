#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

namespace dorvell {

const QByteArray SingleInstance::showRequest = QByteArrayLiteral("show\n");
const QByteArray SingleInstance::showAnswer = QByteArrayLiteral("shown\n");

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
    // The user's XDG_RUNTIME_DIR (Qt makes it when it is missing); when it is not set, Qt's
    // stand-in, a folder of the user's own under /tmp. One that is set but cannot be used is
    // not swapped for another: a start that sees the right one would not find this program.
    QString folder = runtimeFolder;
    if (folder.isEmpty()) {
        folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (folder.isEmpty())
            folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    }
    const QFileInfo folderInfo(folder);
    if (folder.isEmpty() || !folderInfo.isDir() || !folderInfo.isWritable()) {
        mProblem = tr("the runtime folder \"%1\" is missing or not writable").arg(folder);
        return;
    }
    // A digest keeps the socket's path short (a local socket's path has room for about 100
    // bytes) whatever the settings file's path is.
    const QByteArray digest =
        QCryptographicHash::hash(mSettingsFilePath.toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(24);
    const QString base = QDir(folder).filePath(QStringLiteral("dorvell-") + digest);
    mLockPath = base + QStringLiteral(".lock");
    mSocketPath = base + QStringLiteral(".socket");
    mLock.reset(new QLockFile(mLockPath));
    // The lock is held for the whole run: only a dead holder makes it stale, never its age.
    mLock->setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    if (mServer)
        mServer->close();
}

SingleInstance::Role SingleInstance::claim(int timeoutMSecs)
{
    if (!mLock)
        return Unguarded;
    const QDeadlineTimer deadline(timeoutMSecs);
    for (;;) {
        if (mLock->tryLock(0))
            return First;
        if (mLock->error() != QLockFile::LockFailedError) {
            mProblem = tr("the lock file \"%1\" cannot be made").arg(mLockPath);
            mLock.reset();
            return Unguarded;
        }
        // The holder may still be starting: it answers once its alarms are loaded.
        if (askToShow(qMax<qint64>(0, qMin<qint64>(deadline.remainingTime(), 1000))))
            return HandedOver;
        if (deadline.hasExpired()) {
            mProblem = tr("the program running for \"%1\" does not answer (lock file \"%2\")")
                           .arg(mSettingsFilePath, mLockPath);
            return Failed;
        }
        QThread::msleep(50);
    }
}

bool SingleInstance::askToShow(int timeoutMSecs)
{
    QLocalSocket socket;
    socket.connectToServer(mSocketPath);
    if (!socket.waitForConnected(timeoutMSecs))
        return false;
    socket.write(showRequest);
    if (!socket.waitForBytesWritten(timeoutMSecs))
        return false;
    QByteArray answer;
    const QDeadlineTimer deadline(requestTimeoutMSecs);
    while (answer.size() < showAnswer.size() && !deadline.hasExpired()) {
        if (!socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            break;
        answer += socket.read(showAnswer.size() - answer.size());
    }
    return answer == showAnswer;
}

bool SingleInstance::listen()
{
    if (!mLock || !mLock->isLocked())
        return false;
    // Whatever socket file is there was left by a program that no longer holds the lock.
    QLocalServer::removeServer(mSocketPath);
    mServer = new QLocalServer(this);
    mServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(mServer, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    if (!mServer->listen(mSocketPath)) {
        mProblem = tr("cannot listen on \"%1\": %2").arg(mSocketPath, mServer->errorString());
        return false;
    }
    return true;
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket *socket = mServer->nextPendingConnection()) {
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

// The request stays in the socket's buffer until it is complete; whatever cannot become the
// request, or more than it, ends the connection unanswered.
void SingleInstance::readRequest(QLocalSocket *socket)
{
    const QByteArray received = socket->peek(showRequest.size());
    if (!showRequest.startsWith(received) || socket->bytesAvailable() > showRequest.size()) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    if (received.size() < showRequest.size())
        return;
    socket->read(showRequest.size());
    emit showRequested();
    socket->write(showAnswer);
    socket->disconnectFromServer();
}

} // namespace dorvell
