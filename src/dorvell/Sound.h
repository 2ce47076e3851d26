// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_SOUND_H
#define DORVELL_SOUND_H

#include <QObject>
#include <QString>

namespace dorvell {

// Plays one sound file, once or over and over. Deleting it stops the sound.
class Sound : public QObject
{
    Q_OBJECT

public:
    Sound(QString fileName, QObject *parent);
    ~Sound() override;

    // Returns within a few milliseconds, whatever the file; one that takes longer to look at
    // is played, or found unplayable, later.
    void play();
    // From the next end of the file on, starts it again at once, with no gap, until deleted.
    void setRepeating(bool repeating);

    // Why the file could not be played; empty while nothing went wrong (an empty file name
    // plays nothing and is no fault).
    QString errorString() const;

    // The first player of the process loads the audio back end, which takes a second or more;
    // doing that ahead of time lets the first ring window open on time. Cheap once done.
    // GStreamer is loaded on a thread of its own first; the back end is prepared (the GUI
    // thread's share done) once the event loop has taken the thread's end.
    static void prepareBackend();
    static bool isBackendPrepared();
    // Whether sound can reach anybody: through a sound server or a sound card.
    static bool hasAudioOutput();

signals:
    // The file could not be played: it is missing, unreadable or not a regular file, the back
    // end cannot decode it, or there is no audio output. Emitted at most once, from play() or
    // later.
    void failed(const QString &reason);

private:
    void start(const QString &unplayable);
    void fail(const QString &reason);
    void watchForErrors();

    struct Private;
    Private *d;
};

} // namespace dorvell

#endif
