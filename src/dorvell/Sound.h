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

private:
    struct Private;
    Private *d;
};

} // namespace dorvell

#endif
