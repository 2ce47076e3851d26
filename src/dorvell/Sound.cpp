#include "Sound.h"

#include <QFileInfo>
#include <QUrl>
#include <phonon/MediaObject>
#include <phonon/MediaSource>

namespace dorvell {

struct Sound::Private
{
    Phonon::MediaObject *mMediaObject = nullptr;
};

Sound::Sound(QString fileName, QObject *parent) : QObject(parent), d(new Private)
{
    const Phonon::MediaSource source =
        fileName.isEmpty()
            ? Phonon::MediaSource()
            : Phonon::MediaSource(QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()));
    // The audio output is the media object's child, so deleting the media object frees both.
    d->mMediaObject = Phonon::createPlayer(Phonon::MusicCategory, source);
}

Sound::~Sound()
{
    delete d->mMediaObject;
    delete d;
}

void Sound::play()
{
    d->mMediaObject->play();
}

} // namespace dorvell
