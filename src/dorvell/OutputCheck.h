// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_OUTPUTCHECK_H
#define DORVELL_OUTPUTCHECK_H

#include <QObject>
#include <QString>

namespace dorvell {

// Looks once at the sound server's default output (PulseAudio, or PipeWire's PulseAudio
// server) for what would make a sound that plays unheard: the output muted, turned down to
// almost nothing, or no output at all. It only reads: the volume and the mute are the
// person's, never changed here.
class OutputCheck : public QObject
{
    Q_OBJECT

public:
    enum State {
        // Not asked yet, no sound server (the sound then goes to the sound card, or nowhere,
        // which the sound itself says), or no answer in time.
        Unknown,
        Audible,
        Muted,
        // Under a tenth of the full volume on its loudest channel.
        Quiet,
        // No sink at all, or only the stand-in the server makes when it has none.
        NoOutput
    };
    Q_ENUM(State)

    explicit OutputCheck(QObject *parent);

    // Asks the server on a thread of its own and returns at once; finished() follows within
    // about two seconds, whatever the server does. Called once.
    void start();

    bool isFinished() const { return mFinished; }
    State state() const { return mState; }
    // The default output's volume in percent, as the desktop's volume controls show it, of
    // its loudest channel; -1 where it is not known.
    int volumePercent() const { return mVolumePercent; }
    // The one line that tells the person the sound will not be heard; empty while it can be,
    // and where nothing is known.
    QString line() const;

signals:
    void finished();

private:
    State mState = Unknown;
    int mVolumePercent = -1;
    bool mFinished = false;
};

} // namespace dorvell

#endif
