// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_SINGLEINSTANCE_H
#define DORVELL_SINGLEINSTANCE_H

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;
class QLocalSocket;

namespace dorvell {

// One alarm clock per settings file. Two programs on the same dorvell.ini would ring every
// alarm twice and overwrite each other's edits at every save, and on a desktop without a tray
// starting the program again from the menu is the only way back to its list. So the first
// program for a file holds a lock on a file beside it, "dorvell.ini.running", and listens on a
// local socket whose path it writes into that file; a later start for the same file asks it to
// show its list and ends.
//
// The lock is the kernel's (flock) on the file beside the settings, so every start that reaches
// the file, whatever its environment (runtime folder, a bind mount or symbolic link to the
// folder, another PID or host name namespace), meets the same lock, and the lock goes with its
// holder however the holder ends. Where the folder has no room for it (read-only), the lock
// lies in the private runtime folder, named for the file's device and inode. The socket lies in the
// user's runtime folder when that is the user's own and private, else in a private folder of the
// program's own; both ends of a connection check that the other runs as the same user. The socket
// carries one request line and its answer line: "show" and "shown", or a command and its result
// (see commandPrefix); anything else that connects is dropped.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum Role {
        First,      // this program holds the lock: it is the alarm clock for the file
        HandedOver, // the running program took the request to show its list
        Unguarded,  // no lock could be had here: run all the same, unguarded (see problem())
        Failed      // another program holds the lock but did not answer (see problem())
    };

    // For the settings file `settingsFile` (made absolute against the working folder), with
    // the socket in `runtimeFolder` when that is private to the user (the user's
    // XDG_RUNTIME_DIR when empty), else in a private folder of the program's own.
    explicit SingleInstance(const QString &settingsFile, const QString &runtimeFolder = QString(),
                            QObject *parent = nullptr);
    ~SingleInstance() override;

    // Becomes the first program for the file, or hands a request to show the list to the one
    // that is. Waits up to `timeoutMSecs` for a program that holds the lock to start answering.
    Role claim(int timeoutMSecs = 30000);

    // What claim() hands over instead of the request to show the list: a command (the text
    // after commandPrefix, one line of JSON). Its answer is then answer().
    void setCommand(const QByteArray &command) { mCommand = command; }
    // The running program's answer to the command, without its newline (once HandedOver).
    QByteArray answer() const { return mAnswer; }

    // The first program answers commands through `handler`: the command in, the answer out,
    // one line of JSON each (see scripting/CommandProtocol.h). Without one, commands are
    // dropped as anything unknown is.
    void setCommandHandler(std::function<QByteArray(const QByteArray &)> handler)
    {
        mCommandHandler = std::move(handler);
    }

    // The first program starts taking requests; until then later starts wait for it.
    bool listen();

    // The absolute path of the settings file, symbolic links resolved: what makes two starts
    // the same.
    QString settingsFilePath() const { return mSettingsFilePath; }
    // The file whose lock decides who is first: beside the settings file, or in the runtime
    // folder where the settings file's folder is read-only (known after claim()).
    QString lockPath() const { return mLockPath; }
    // Why the program runs unguarded, or why a hand-over failed, in one line.
    QString problem() const { return mProblem; }
    // Where this program takes requests (once listening).
    QString socketPath() const { return mSocketPath; }

    // The request a later start sends, and the answer it waits for.
    static const QByteArray showRequest;
    static const QByteArray showAnswer;
    // A command request is this, the command, and a newline; its answer is a line.
    static const QByteArray commandPrefix;
    // The longest command request taken: every field of a command is bounded far below it.
    static const int maxCommandSize;

    // The name of the lock file beside a settings file.
    static const QString lockSuffix;

signals:
    // A later start asked for the list.
    void showRequested();

private slots:
    void acceptConnections();

private:
    bool askToShow(const QString &socketPath, int timeoutMSecs);
    void readRequest(QLocalSocket *socket);
    void readCommand(QLocalSocket *socket);
    void releaseLock();
    // Why the lock file could not be made or locked, from the error of the call that failed.
    QString lockFileProblem(int error) const;

    QString mSettingsFilePath;
    QString mLockPath;
    QString mRuntimeFolder;
    QString mSocketPath;
    QString mProblem;
    int mLockFd = -1;
    // The device and inode of the lock file held, which name the socket.
    QByteArray mLockIdentity;
    QLocalServer *mServer = nullptr;
    QByteArray mCommand;
    QByteArray mAnswer;
    bool mCommandSent = false;
    std::function<QByteArray(const QByteArray &)> mCommandHandler;
};

} // namespace dorvell

#endif
