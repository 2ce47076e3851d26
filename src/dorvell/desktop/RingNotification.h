// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_RINGNOTIFICATION_H
#define DORVELL_RINGNOTIFICATION_H

#include <QDBusPendingCall>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QDBusMessage;
class QDBusPendingCallWatcher;
class QDBusServiceWatcher;
class QWidget;

namespace dorvell {

// The desktop notification that accompanies a ring window (org.freedesktop.Notifications on
// the session bus): where a window may open behind others or on another workspace, the
// notification is what reaches the person. Its actions ask the ring window to do what its own
// buttons do. Every call is asynchronous; without a notification server nothing happens.
// A notification's id is its server's: when another server takes the name (the old one ended
// or was replaced), the ids are forgotten and the notification is shown again on the new one.
class RingNotification : public QObject
{
    Q_OBJECT

public:
    // Shown at once for the ring window `window`, which it raises on the default action.
    // `snoozeButton` is the text of the window's button that the snooze action stands for:
    // the action reads as that button does.
    RingNotification(QWidget *window, const QString &summary, const QString &body,
                     const QString &snoozeButton);
    ~RingNotification() override;

    // Shows a new body in the notification that is up (or about to come up).
    void setBody(const QString &body);
    // Takes the notification off the screen; it is not shown again.
    void withdraw();

    // The server's id of the notification; 0 while it is not (or no longer) shown.
    uint id() const { return mId; }

signals:
    void snoozeRequested();
    void closeRequested();

private slots:
    void capabilitiesReceived(QDBusPendingCallWatcher *watcher);
    void notifyReplied(QDBusPendingCallWatcher *watcher);
    void actionInvoked(uint id, const QString &key, const QDBusMessage &message);
    void notificationClosed(uint id, uint reason, const QDBusMessage &message);
    void serverChanged(const QString &name, const QString &oldOwner, const QString &newOwner);

private:
    void askCapabilities(const QString &destination, bool startServer);
    void notify();
    void raiseWindow();

    QPointer<QWidget> mWindow;
    QString mSummary;
    QString mBody;
    QString mSnoozeText;
    QDBusServiceWatcher *mServerWatcher = nullptr;
    // Unique bus names: the server that owns the name now, as far as known (empty: none or not
    // yet known), the one whose capabilities are in mCapabilities, the one that gave mId.
    QString mServer;
    QString mCapabilitiesServer;
    QString mIdServer;
    QStringList mCapabilities;
    QDBusPendingCall mPendingNotify = QDBusPendingCall::fromError(QDBusError());
    uint mId = 0;
    bool mNotifyPending = false;
    bool mBodyChanged = false; // or the server changed, since the pending Notify was sent
    bool mWithdrawn = false;
    bool mClosedByServer = false;
};

} // namespace dorvell

#endif
