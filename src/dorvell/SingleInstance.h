#ifndef DORVELL_SINGLEINSTANCE_H
#define DORVELL_SINGLEINSTANCE_H

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;

namespace dorvell {

// One alarm clock per settings file. Two programs on the same dorvell.ini would ring every
// alarm twice and overwrite each other's edits at every save, and on a desktop without a tray
// starting the program again from the menu is the only way back to its list. So the first
// program for a file holds a lock in the user's runtime folder and listens on a local socket
// beside it; a later start for the same file asks it to show its list and ends.
//
// The lock decides who is first, so two starts at the same moment leave one program; it names
// its holder's process, so a program killed outright never blocks the next start. The socket
// carries one short request line and its answer; anything else that connects is dropped.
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
    // the lock and the socket in `runtimeFolder` (Qt's runtime folder when empty: the user's
    // XDG_RUNTIME_DIR).
    explicit SingleInstance(const QString &settingsFile, const QString &runtimeFolder = QString(),
                            QObject *parent = nullptr);
    ~SingleInstance() override;

    // Becomes the first program for the file, or hands a request to show the list to the one
    // that is. Waits up to `timeoutMSecs` for a program that holds the lock to start answering.
    Role claim(int timeoutMSecs = 30000);

    // The first program starts taking requests; until then later starts wait for it.
    bool listen();

    // The absolute path of the settings file, symbolic links resolved: what makes two starts
    // the same.
    QString settingsFilePath() const { return mSettingsFilePath; }
    // Why the program runs unguarded, or why a hand-over failed, in one line.
    QString problem() const { return mProblem; }
    QString socketPath() const { return mSocketPath; }

    // The request a later start sends, and the answer it waits for.
    static const QByteArray showRequest;
    static const QByteArray showAnswer;

signals:
    // A later start asked for the list.
    void showRequested();

private slots:
    void acceptConnections();

private:
    bool askToShow(int timeoutMSecs);
    void readRequest(QLocalSocket *socket);

    QString mSettingsFilePath;
    QString mLockPath;
    QString mSocketPath;
    QString mProblem;
    std::unique_ptr<QLockFile> mLock;
    QLocalServer *mServer = nullptr;
};

} // namespace dorvell

#endif
