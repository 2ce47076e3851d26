// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <phonon/MediaObject>
#include <phonon/MediaObjectInterface>
#include <phonon/MediaSource>
#include <phonon/pulsesupport.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace dorvell {

struct Sound::Private
{
    QString mFileName;
    QString mError;
    Phonon::MediaObject *mMediaObject = nullptr;
    QTimer *mErrorWatch = nullptr;
    // Whether the file was looked at and the sound started or failed.
    bool mChecked = false;
    bool mRepeating = false;
};

namespace {
bool backendPrepared = false;
// Loads GStreamer ahead of the back end, off the GUI thread (see prepareBackend).
QThread *gstreamerLoader = nullptr;
// How often a starting sound is looked at for an error the back end keeps to itself.
const int errorWatchMSecs = 200;
// How long play() waits for the look at the file before it leaves it to its thread: 20 ms.
const int checkPollMicroseconds = 100;
const int checkPolls = 200;

// The error the back end recorded for the media object, empty when there is none. Phonon's
// own accessors answer only once the back end announced an error state, which its GStreamer
// back end does not always do; the back end's object is the media object's child.
QString backendError(const Phonon::MediaObject *media)
{
    for (QObject *child : media->children()) {
        if (auto *backend = qobject_cast<Phonon::MediaObjectInterface *>(child)) {
            if (backend->errorType() != Phonon::NoError) {
                const QString reason = backend->errorString();
                return reason.isEmpty() ? Sound::tr("the sound system gave no reason") : reason;
            }
        }
    }
    if (media->state() == Phonon::ErrorState)
        return media->errorString().isEmpty() ? Sound::tr("the sound system gave no reason")
                                              : media->errorString();
    return QString();
}

// Why the file cannot be played, from what the file system says without reading a byte; empty
// for a regular file that can be opened. Blocks for as long as the file system does (a network
// mount that stopped answering blocks even stat()), so it is run off the GUI thread. A file
// that cannot be opened is found before the back end is asked: it would only say that it
// failed, often without saying why.
QString unplayableReason(const QString &fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    struct stat status;
    if (::stat(path.constData(), &status) != 0) {
        const int error = errno;
        return error == ENOENT || error == ENOTDIR ? Sound::tr("the file does not exist")
                                                   : qt_error_string(error);
    }
    if (S_ISDIR(status.st_mode))
        return Sound::tr("it is a folder, not a file");
    // Opening a named pipe waits for a writer, a device never ends or has effects of its own,
    // and a socket cannot be opened: none of them is opened, here or by the back end.
    const QString notRegular = Sound::tr("it is a named pipe, a device or a socket, not a "
                                         "regular file");
    if (!S_ISREG(status.st_mode))
        return notRegular;
    // Without waiting, should the name have come to name a pipe since.
    const int file = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return qt_error_string(errno);
    const bool regular = ::fstat(file, &status) == 0 && S_ISREG(status.st_mode);
    ::close(file);
    return regular ? QString() : notRegular;
}
} // namespace

Sound::Sound(QString fileName, QObject *parent) : QObject(parent), d(new Private)
{
    d->mFileName = fileName;
    // The audio output is the media object's child, so deleting the media object frees both.
    // The file becomes the source only once it was found playable (see play).
    d->mMediaObject = Phonon::createPlayer(Phonon::MusicCategory);
    backendPrepared = true;
}

Sound::~Sound()
{
    delete d->mMediaObject;
    delete d;
}

// Without a sound server and a sound card, GStreamer plays into a sink that throws the sound
// away and reports nothing; what Phonon found when it started is all there is to go on.
bool Sound::hasAudioOutput()
{
    Phonon::PulseSupport *pulse = Phonon::PulseSupport::getInstanceOrNull(true);
    if (pulse && pulse->isActive())
        return true;
    return !QDir(QStringLiteral("/dev/snd"))
                .entryList({QStringLiteral("pcmC*D*p")}, QDir::System)
                .isEmpty();
}

void Sound::play()
{
    if (d->mFileName.isEmpty()) {
        d->mMediaObject->play();
        return;
    }
    // The file is looked at on a thread of its own: nothing a sound file's name names (a named
    // pipe, a network mount that stopped answering) can stop the program, its windows or other
    // alarms. A file on a local disk takes a fraction of a millisecond, and is waited for so
    // that its sound starts as soon as before, while the ring window is still being built;
    // whatever takes longer is taken up when its thread ends.
    const QString fileName = d->mFileName;
    const auto reason = std::make_shared<QString>();
    QThread *check = QThread::create([fileName, reason] { *reason = unplayableReason(fileName); });
    connect(check, &QThread::finished, this, [this, reason] {
        if (!d->mChecked)
            start(*reason);
    });
    // A check that never ends is left to itself: its sound stays silent, and the thread and its
    // object are all it keeps.
    connect(check, &QThread::finished, check, &QObject::deleteLater);
    check->start();
    // Polled rather than waited for with a deadline: a timed wait goes by the monotonic clock,
    // which a faked clock (faketime, as under test) can put out of step with the kernel's, and
    // the wait would end at once.
    for (int poll = 0; poll < checkPolls && !check->isFinished(); ++poll)
        QThread::usleep(checkPollMicroseconds);
    if (check->isFinished())
        start(*reason);
}

void Sound::start(const QString &unplayable)
{
    d->mChecked = true;
    if (!unplayable.isEmpty()) {
        fail(unplayable);
        return;
    }
    if (!hasAudioOutput()) {
        fail(tr("there is no audio output (no sound server and no sound card)"));
        return;
    }
    d->mMediaObject->setCurrentSource(
        Phonon::MediaSource(QUrl::fromLocalFile(QFileInfo(d->mFileName).absoluteFilePath())));
    watchForErrors();
    d->mMediaObject->play();
}

// Phonon's GStreamer back end records a stream it cannot decode as an error but does not
// always announce it with a state change: it is looked for until the sound plays.
void Sound::watchForErrors()
{
    Phonon::MediaObject *media = d->mMediaObject;
    connect(media, &Phonon::MediaObject::stateChanged, this, [this](Phonon::State state) {
        if (state == Phonon::ErrorState)
            fail(backendError(d->mMediaObject));
    });
    connect(media, &Phonon::MediaObject::finished, this, [this] {
        d->mErrorWatch->stop();
        const QString error = backendError(d->mMediaObject);
        if (!error.isEmpty())
            fail(error);
    });
    d->mErrorWatch = new QTimer(this);
    connect(d->mErrorWatch, &QTimer::timeout, this, [this] {
        const QString error = backendError(d->mMediaObject);
        if (!error.isEmpty())
            fail(error);
        else if (d->mMediaObject->state() == Phonon::PlayingState &&
                 d->mMediaObject->currentTime() > 0)
            d->mErrorWatch->stop();
    });
    d->mErrorWatch->start(errorWatchMSecs);
}

// The back end asks for the next source a moment before the file ends and goes straight on
// to it, so the file queued again follows itself without a gap. Where that request came too
// late (a file shorter than the back end's notice), the end starts it over.
void Sound::setRepeating(bool repeating)
{
    if (repeating && !d->mRepeating) {
        Phonon::MediaObject *media = d->mMediaObject;
        connect(media, &Phonon::MediaObject::aboutToFinish, this, [this] {
            if (d->mRepeating)
                d->mMediaObject->enqueue(d->mMediaObject->currentSource());
        });
        connect(media, &Phonon::MediaObject::finished, this, [this] {
            if (d->mRepeating && d->mError.isEmpty())
                d->mMediaObject->play();
        });
    }
    d->mRepeating = repeating;
}

QString Sound::errorString() const
{
    return d->mError;
}

void Sound::fail(const QString &reason)
{
    if (d->mErrorWatch)
        d->mErrorWatch->stop();
    if (!d->mError.isEmpty())
        return;
    d->mError = reason.isEmpty() ? tr("the sound system gave no reason") : reason;
    emit failed(d->mError);
}

namespace {

// GStreamer's share of loading the back end: its registry, read at initialisation, and the
// plug-ins the back end's first player loads (its device probe and its pipeline, as seen on
// Debian 12). GStreamer initialises under a lock of its own and loads plug-ins thread-safe,
// so this may run on any thread; a name it does not know is passed over. Reached through the
// dynamic loader so that the program links GStreamer no sooner than Phonon loads it.
void loadGStreamer()
{
    void *library = ::dlopen("libgstreamer-1.0.so.0", RTLD_NOW | RTLD_GLOBAL);
    if (!library)
        return;
    using InitCheck = int (*)(int *, char ***, void **);
    using LoadByName = void *(*)(const char *);
    using Unref = void (*)(void *);
    const auto initCheck = reinterpret_cast<InitCheck>(::dlsym(library, "gst_init_check"));
    const auto loadByName =
        reinterpret_cast<LoadByName>(::dlsym(library, "gst_plugin_load_by_name"));
    const auto unref = reinterpret_cast<Unref>(::dlsym(library, "gst_object_unref"));
    if (initCheck && loadByName && unref && initCheck(nullptr, nullptr, nullptr)) {
        for (const char *name :
             {"coreelements", "playback", "autodetect", "pulseaudio", "audioconvert",
              "audioresample", "volume", "jack", "oss4", "ossaudio", "video4linux2"}) {
            if (void *plugin = loadByName(name))
                unref(plugin);
        }
    }
    // Left loaded: Phonon's back end needs it next, and unloading GStreamer is not supported.
}

// Phonon's share: its plug-in, the back end object and its device list belong to the GUI
// thread.
void finishBackend()
{
    if (!backendPrepared) {
        // A player builds everything the first sound needs; Phonon keeps the back end loaded.
        delete Phonon::createPlayer(Phonon::MusicCategory);
        backendPrepared = true;
    }
}

void waitForGStreamerLoader()
{
    gstreamerLoader->wait();
    delete gstreamerLoader;
    gstreamerLoader = nullptr;
}

} // namespace

// Loading the back end blocks the GUI thread for a few tenths of a second; GStreamer's part of
// that goes on a thread of its own first. A sound made meanwhile loads the back end at once,
// as without this, and waits at GStreamer's lock for whatever the thread has left.
void Sound::prepareBackend()
{
    if (backendPrepared || gstreamerLoader)
        return;
    gstreamerLoader = QThread::create(loadGStreamer);
    // The thread reports from itself: finishBackend is queued to the GUI thread.
    QObject::connect(gstreamerLoader, &QThread::finished, qApp, &finishBackend);
    // A program that ends while the thread runs waits for it before GStreamer's libraries go.
    qAddPostRoutine(waitForGStreamerLoader);
    gstreamerLoader->start(QThread::LowPriority);
}

bool Sound::isBackendPrepared()
{
    return backendPrepared;
}

} // namespace dorvell
