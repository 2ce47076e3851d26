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

namespace {
bool backendPrepared = false;
}

Sound::Sound(QString fileName, QObject *parent) : QObject(parent), d(new Private)
{
    const Phonon::MediaSource source =
        fileName.isEmpty()
            ? Phonon::MediaSource()
            : Phonon::MediaSource(QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()));
    // The audio output is the media object's child, so deleting the media object frees both.
    d->mMediaObject = Phonon::createPlayer(Phonon::MusicCategory, source);
    backendPrepared = true;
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

void Sound::prepareBackend()
{
    if (backendPrepared)
        return;
    // A player builds everything the first sound needs; Phonon keeps the back end loaded.
    delete Phonon::createPlayer(Phonon::MusicCategory);
    backendPrepared = true;
}

bool Sound::isBackendPrepared()
{
    return backendPrepared;
}

} // namespace dorvell
