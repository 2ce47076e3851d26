// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OutputCheck.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QThread>

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/rtclock.h>
#include <pulse/timeval.h>
#include <pulse/volume.h>

#include <cstring>
#include <memory>

namespace dorvell {

namespace {

// Long enough for a busy server, short enough that the line still comes while the person
// wonders why nothing is heard; a server that does not answer in time is taken as unknown.
const pa_usec_t answerDeadline = 2 * PA_USEC_PER_SEC;
// Below this share of the full volume an alarm is easily slept through.
const int quietPercent = 10;
// The null sink PulseAudio (module-always-sink) and PipeWire's server put in when there is no
// real output: whatever plays into it is thrown away.
const char fallbackSinkName[] = "auto_null";

struct Answer
{
    OutputCheck::State state = OutputCheck::Unknown;
    int volumePercent = -1;
};

// One question's state on its thread: the server info, then its default sink's info.
struct Query
{
    pa_mainloop *loop = nullptr;
    Answer answer;
    bool done = false;

    void finish(OutputCheck::State state, int volumePercent = -1)
    {
        if (done)
            return;
        done = true;
        answer.state = state;
        answer.volumePercent = volumePercent;
        pa_mainloop_quit(loop, 0);
    }
};

bool isFallbackSink(const char *name)
{
    return name && std::strcmp(name, fallbackSinkName) == 0;
}

// The loudest channel decides: a sound turned to one side is still heard on that side. The
// percentage is rounded as pactl and the desktops' volume controls round it.
int percentOf(const pa_cvolume &volume)
{
    const quint64 loudest = pa_cvolume_max(&volume);
    return int((loudest * 100 + PA_VOLUME_NORM / 2) / PA_VOLUME_NORM);
}

void sinkInfoReceived(pa_context *context, const pa_sink_info *info, int eol, void *data)
{
    auto *query = static_cast<Query *>(data);
    if (eol < 0) {
        // PipeWire names a default it does not have ("@DEFAULT_SINK@") when there is no sink.
        query->finish(pa_context_errno(context) == PA_ERR_NOENTITY ? OutputCheck::NoOutput
                                                                   : OutputCheck::Unknown);
        return;
    }
    if (!info) {
        query->finish(OutputCheck::Unknown);
        return;
    }
    if (isFallbackSink(info->name)) {
        query->finish(OutputCheck::NoOutput);
        return;
    }
    const int percent = percentOf(info->volume);
    if (info->mute)
        query->finish(OutputCheck::Muted, percent);
    else
        query->finish(percent < quietPercent ? OutputCheck::Quiet : OutputCheck::Audible, percent);
}

void serverInfoReceived(pa_context *context, const pa_server_info *info, void *data)
{
    auto *query = static_cast<Query *>(data);
    if (!info) {
        query->finish(OutputCheck::Unknown);
        return;
    }
    // PulseAudio has no default sink while it has no sink.
    const char *sink = info->default_sink_name;
    if (!sink || !*sink || isFallbackSink(sink)) {
        query->finish(OutputCheck::NoOutput);
        return;
    }
    pa_operation *operation =
        pa_context_get_sink_info_by_name(context, sink, sinkInfoReceived, query);
    if (operation)
        pa_operation_unref(operation);
    else
        query->finish(OutputCheck::Unknown);
}

void contextStateChanged(pa_context *context, void *data)
{
    auto *query = static_cast<Query *>(data);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY: {
        pa_operation *operation = pa_context_get_server_info(context, serverInfoReceived, query);
        if (operation)
            pa_operation_unref(operation);
        else
            query->finish(OutputCheck::Unknown);
        break;
    }
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        query->finish(OutputCheck::Unknown);
        break;
    default:
        break;
    }
}

void deadlinePassed(pa_mainloop_api *, pa_time_event *, const struct timeval *, void *data)
{
    static_cast<Query *>(data)->finish(OutputCheck::Unknown);
}

// Blocks until the server answered, failed, or the deadline passed; run off the GUI thread.
// No server is started for the question (no autospawn).
Answer askServer()
{
    Query query;
    query.loop = pa_mainloop_new();
    if (!query.loop)
        return query.answer;
    pa_mainloop_api *api = pa_mainloop_get_api(query.loop);
    if (pa_context *context = pa_context_new(api, "Dorvell")) {
        pa_context_set_state_callback(context, contextStateChanged, &query);
        if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
            pa_time_event *deadline = pa_context_rttime_new(
                context, pa_rtclock_now() + answerDeadline, deadlinePassed, &query);
            if (deadline) {
                pa_mainloop_run(query.loop, nullptr);
                api->time_free(deadline);
            }
        }
        pa_context_set_state_callback(context, nullptr, nullptr);
        pa_context_disconnect(context);
        pa_context_unref(context);
    }
    pa_mainloop_free(query.loop);
    return query.answer;
}

// The questions still out, waited for when the program ends so that none is cut off inside
// the library (each ends by its deadline), and deleted then, as the event loop that would have
// deleted them has ended. Touched on the GUI thread only.
QList<QPointer<QThread>> &runningQuestions()
{
    static QList<QPointer<QThread>> threads;
    return threads;
}

void waitForQuestions()
{
    for (const QPointer<QThread> &thread : runningQuestions()) {
        if (thread) {
            thread->wait();
            delete thread;
        }
    }
    runningQuestions().clear();
}

} // namespace

OutputCheck::OutputCheck(QObject *parent) : QObject(parent)
{
}

void OutputCheck::start()
{
    static bool waitsAtExit = false;
    if (!waitsAtExit) {
        qAddPostRoutine(waitForQuestions);
        waitsAtExit = true;
    }
    const auto answer = std::make_shared<Answer>();
    QThread *question = QThread::create([answer] { *answer = askServer(); });
    // The thread reports from itself: the answer is taken up on the GUI thread, and only while
    // this check (and the window it belongs to) is there.
    connect(question, &QThread::finished, this, [this, answer] {
        mState = answer->state;
        mVolumePercent = answer->volumePercent;
        mFinished = true;
        emit finished();
    });
    connect(question, &QThread::finished, question, [question] {
        runningQuestions().removeAll(question);
        question->deleteLater();
    });
    runningQuestions().append(question);
    question->start();
}

QString OutputCheck::line() const
{
    switch (mState) {
    case Muted:
        return tr("The sound output is muted");
    case Quiet:
        return tr("The sound output is at %1 % volume").arg(mVolumePercent);
    case NoOutput:
        return tr("There is no sound output");
    case Unknown:
    case Audible:
        break;
    }
    return QString();
}

} // namespace dorvell
