#ifndef DORVELL_SOUND_H
#define DORVELL_SOUND_H

#include <QObject>
#include <QString>

namespace dorvell {

// Plays one sound file once. Deleting it stops the sound.
class Sound : public QObject
{
    Q_OBJECT

public:
    Sound(QString fileName, QObject *parent);
    ~Sound() override;

    void play();

    // The first player of the process loads the audio back end, which takes a second or more;
    // doing that ahead of time lets the first ring window open on time. Cheap once done.
    static void prepareBackend();
    static bool isBackendPrepared();

private:
    struct Private;
    Private *d;
};

} // namespace dorvell

#endif
