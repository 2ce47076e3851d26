// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NonRegularFiles.h"
#include "Sound.h"
#include "desktop/Application.h"

#include <QtTest>

#include <cmath>
#include <memory>

using namespace dorvell;
using namespace dorvell::test;

namespace {

const int sampleRate = 44100;

// Records the null sink's monitor as raw 16-bit mono samples.
class Recorder
{
public:
    explicit Recorder(const QString &path) : mPath(path)
    {
        mProcess.start("parec", {"-d", "dorvell_sink.monitor", "--raw", "--format=s16le",
                                 "--rate=44100", "--channels=1", "--latency-msec=20", path});
    }
    ~Recorder()
    {
        mProcess.terminate();
        mProcess.waitForFinished(5000);
    }
    bool started() { return mProcess.waitForStarted(10000) && waitForSeconds(0.2); }
    double seconds() const { return QFileInfo(mPath).size() / 2.0 / sampleRate; }
    // Polls until the recording holds at least `total` seconds.
    bool waitForSeconds(double total)
    {
        QElapsedTimer timer;
        timer.start();
        while (seconds() < total) {
            if (timer.elapsed() > 30000)
                return false;
            QTest::qWait(20);
        }
        return true;
    }
    QVector<qint16> samples(double from, double to) const
    {
        QFile file(mPath);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        const int first = qBound(0, int(from * sampleRate), bytes.size() / 2);
        const int last = qBound(first, int(to * sampleRate), bytes.size() / 2);
        QVector<qint16> result(last - first);
        memcpy(result.data(), bytes.constData() + 2 * first, 2 * result.size());
        return result;
    }

private:
    QString mPath;
    QProcess mProcess;
};

// The stretches of sound in a recording, in seconds: 20 ms windows louder than `level`, with
// quiet gaps shorter than 100 ms bridged.
QList<QPair<double, double>> soundStretches(const QVector<qint16> &samples, double level)
{
    const int window = sampleRate / 50;
    QList<QPair<double, double>> stretches;
    for (int first = 0; first + window <= samples.size(); first += window) {
        int loudest = 0;
        for (int i = first; i < first + window; ++i)
            loudest = qMax(loudest, qAbs(int(samples[i])));
        if (loudest / 32768.0 <= level)
            continue;
        const double from = double(first) / sampleRate;
        const double to = double(first + window) / sampleRate;
        if (!stretches.isEmpty() && from - stretches.last().second < 0.1)
            stretches.last().second = to;
        else
            stretches.append({from, to});
    }
    return stretches;
}

double peak(const QVector<qint16> &samples)
{
    int result = 0;
    for (qint16 sample : samples)
        result = qMax(result, qAbs(int(sample)));
    return result / 32768.0;
}

// Relative strength of one frequency (Goertzel filter), 0 to about 0.5 for a full-scale sine.
double strength(const QVector<qint16> &samples, double frequency)
{
    const double coefficient = 2 * std::cos(2 * M_PI * frequency / sampleRate);
    double s1 = 0, s2 = 0;
    for (qint16 sample : samples) {
        const double s0 = sample / 32768.0 + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    return std::sqrt(power) / qMax(1, samples.size());
}

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

} // namespace

// Real sound through Phonon and PulseAudio, recorded from the null sink's monitor.
class SoundTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void playsEveryFormat_data();
    void playsEveryFormat();
    void shortSoundIsHeardOnce_data();
    void shortSoundIsHeardOnce();
    void deletingStopsTheSound();
    void twoSoundsAtOnce();
    void nothingToPlayIsSilent_data();
    void nothingToPlayIsSilent();
    void failureIsSaid_data();
    void failureIsSaid();
    void noAudioOutputIsSaid();
    void noAudioOutputInChild();

private:
    QString tone(const QString &extension, double seconds, int frequency);
    QString recording() const { return mDir.filePath(QString("rec-%1.raw").arg(mRecordings)); }

    QTemporaryDir mDir;
    int mRecordings = 0;
};

void SoundTest::initTestCase()
{
    QVERIFY2(!qgetenv("PULSE_SERVER").isEmpty(),
             "run this test inside tests/desktop/with_session.sh");
    prepareApplication();
}

void SoundTest::cleanup()
{
    ++mRecordings;
}

// A sine tone made at test time; lossy formats are encoded from a wav.
QString SoundTest::tone(const QString &extension, double seconds, int frequency)
{
    const QString base = mDir.filePath(QString("tone-%1-%2").arg(frequency).arg(seconds));
    const QString wav = base + ".wav";
    if (!QFile::exists(wav)) {
        if (!run("sox",
                 {"-n", "-r", "44100", "-c", "2", "-b", "16", wav, "synth",
                  QString::number(seconds), "sine", QString::number(frequency), "vol", "0.5"}))
            return QString();
    }
    const QString target = base + "." + extension;
    if (extension == "wav" || QFile::exists(target))
        return wav;
    bool made = false;
    if (extension == "mp3")
        made = run("lame", {"--quiet", wav, target});
    else if (extension == "wv")
        made = run("wavpack", {"-q", "-y", wav, "-o", target});
    else
        made = run("sox", {wav, target});
    return made ? target : QString();
}

void SoundTest::playsEveryFormat_data()
{
    QTest::addColumn<QString>("extension");
    for (const char *extension : {"wav", "mp3", "flac", "ogg", "wv"})
        QTest::newRow(extension) << QString(extension);
}

void SoundTest::playsEveryFormat()
{
    QFETCH(QString, extension);
    const QString file = tone(extension, 2, 440);
    QVERIFY2(!file.isEmpty(), "could not make the fixture");

    Recorder recorder(recording());
    QVERIFY(recorder.started());
    const double start = recorder.seconds();
    std::unique_ptr<Sound> sound(new Sound(file, nullptr));
    QSignalSpy failed(sound.get(), &Sound::failed);
    sound->play();
    QVERIFY(recorder.waitForSeconds(start + 3.0));
    const QVector<qint16> heard = recorder.samples(start, recorder.seconds());
    QVERIFY2(peak(heard) > 0.1, qPrintable(QString::number(peak(heard))));
    QVERIFY(strength(heard, 440) > 10 * strength(heard, 1000));
    // Played to its end: nothing is said about a sound that was heard.
    QVERIFY2(failed.isEmpty(), qPrintable(sound->errorString()));
    QVERIFY(sound->errorString().isEmpty());
}

void SoundTest::shortSoundIsHeardOnce_data()
{
    QTest::addColumn<QString>("extension");
    for (const char *extension : {"wav", "ogg"})
        QTest::newRow(extension) << QString(extension);
}

// An alarm plays its sound once: a short one is heard for its length, then never again.
void SoundTest::shortSoundIsHeardOnce()
{
    QFETCH(QString, extension);
    const double length = 0.5;
    const QString file = tone(extension, length, 440);
    QVERIFY2(!file.isEmpty(), "could not make the fixture");

    Recorder recorder(recording());
    QVERIFY(recorder.started());
    const double start = recorder.seconds();
    std::unique_ptr<Sound> sound(new Sound(file, nullptr));
    sound->play();
    QVERIFY(recorder.waitForSeconds(start + 4.0));
    const QList<QPair<double, double>> stretches =
        soundStretches(recorder.samples(start, recorder.seconds()), 0.1);
    QStringList shown;
    for (const auto &stretch : stretches)
        shown << QString("%1-%2 s").arg(stretch.first).arg(stretch.second);
    QVERIFY2(stretches.size() == 1, qPrintable(shown.join(", ")));
    const double heard = stretches.first().second - stretches.first().first;
    QVERIFY2(heard > length - 0.15 && heard < length + 0.15, qPrintable(shown.join(", ")));
}

void SoundTest::deletingStopsTheSound()
{
    const QString file = tone("ogg", 20, 440);
    QVERIFY(!file.isEmpty());
    Recorder recorder(recording());
    QVERIFY(recorder.started());
    std::unique_ptr<Sound> sound(new Sound(file, nullptr));
    sound->play();
    QTRY_VERIFY_WITH_TIMEOUT(
        peak(recorder.samples(recorder.seconds() - 0.2, recorder.seconds())) > 0.1, 15000);
    sound.reset();
    const double stopped = recorder.seconds();
    QVERIFY(recorder.waitForSeconds(stopped + 1.5));
    // Silent from half a second after the delete on, with most of the tone still to come.
    const double after = peak(recorder.samples(stopped + 0.5, stopped + 1.5));
    QVERIFY2(after < 0.01, qPrintable(QString::number(after)));
}

void SoundTest::twoSoundsAtOnce()
{
    const QString low = tone("wav", 3, 440);
    const QString high = tone("flac", 3, 1000);
    QVERIFY(!low.isEmpty() && !high.isEmpty());
    Recorder recorder(recording());
    QVERIFY(recorder.started());
    const double start = recorder.seconds();
    Sound first(low, nullptr);
    Sound second(high, nullptr);
    first.play();
    second.play();
    QVERIFY(recorder.waitForSeconds(start + 2.5));
    const QVector<qint16> heard = recorder.samples(start, recorder.seconds());
    const double quiet = strength(heard, 700);
    QVERIFY2(strength(heard, 440) > 10 * quiet && strength(heard, 1000) > 10 * quiet,
             qPrintable(QString("440: %1, 1000: %2, 700: %3")
                            .arg(strength(heard, 440))
                            .arg(strength(heard, 1000))
                            .arg(quiet)));
}

void SoundTest::nothingToPlayIsSilent_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("said"); // an alarm without a sound file is no fault
    QTest::newRow("empty name") << QString() << false;
    QTest::newRow("missing file") << QString("/nonexistent/alarm.ogg") << true;
    QTest::newRow("not audio") << QCoreApplication::applicationFilePath() << true;
}

void SoundTest::nothingToPlayIsSilent()
{
    QFETCH(QString, fileName);
    QFETCH(bool, said);
    Recorder recorder(recording());
    QVERIFY(recorder.started());
    const double start = recorder.seconds();
    Sound sound(fileName, nullptr);
    QSignalSpy failed(&sound, &Sound::failed);
    sound.play();
    QVERIFY(recorder.waitForSeconds(start + 1.5));
    QCOMPARE(peak(recorder.samples(start, recorder.seconds())), 0.0);
    QCOMPARE(failed.count(), said ? 1 : 0);
}

// The sound files an alarm may be left with when something went wrong: each is silent, and the
// Sound says so once, with a reason.
void SoundTest::failureIsSaid_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // a part of the reason given; empty: any
    QTest::newRow("missing file") << "missing"
                                  << "does not exist";
    QTest::newRow("text named .wav") << "text"
                                     << "";
    QTest::newRow("truncated wav") << "truncated"
                                   << "";
    QTest::newRow("folder named like the file") << "folder"
                                                << "folder";
    QTest::newRow("program named .ogg") << "binary"
                                        << "";
    // Neither looking at these nor the audio back end may wait on them: a named pipe's opening
    // waits for a writer, a device never ends, a socket cannot be opened.
    for (const char *kind : {"fifo", "device", "socket"})
        QTest::newRow(kind) << kind << "not a regular file";
}

void SoundTest::failureIsSaid()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const GuiThreadWatchdog watchdog(QTest::currentDataTag());
    const QString file =
        mDir.filePath(QString("broken-%1.%2").arg(kind, kind == "binary" ? "ogg" : "wav"));
    if (kind == "text") {
        QFile text(file);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("This is not a sound.\n");
    } else if (kind == "truncated") {
        // The header of a real wav and a few samples: the header promises far more.
        const QString whole = tone("wav", 2, 440);
        QVERIFY(!whole.isEmpty());
        QFile in(whole), out(file);
        QVERIFY(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
        out.write(in.read(30));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(file));
    } else if (kind == "binary") {
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), file));
    } else if (kind != "missing") {
        QVERIFY(makeSpecialFile(kind, file));
    }

    Recorder recorder(recording());
    QVERIFY(recorder.started());
    const double start = recorder.seconds();
    Sound sound(file, nullptr);
    QSignalSpy failed(&sound, &Sound::failed);
    sound.play();
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 15000);
    const QString said = failed.first().first().toString();
    QVERIFY2(!said.isEmpty(), "no reason given");
    QVERIFY2(said.contains(reason), qPrintable(said));
    QCOMPARE(sound.errorString(), said);
    qInfo() << "said:" << said;
    QVERIFY(recorder.waitForSeconds(recorder.seconds() + 1.0));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(peak(recorder.samples(start, recorder.seconds())), 0.0);
}

// With no sound server a good file cannot be heard, and that is said like a broken file. The
// audio back end settles on its outputs when it is first loaded, so this runs in a process of
// its own that never had a sound server.
void SoundTest::noAudioOutputIsSaid()
{
    const QString file = tone("ogg", 2, 440);
    QVERIFY(!file.isEmpty());
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PULSE_SERVER", "unix:" + mDir.filePath("no-server"));
    environment.insert("DORVELL_SOUND_FILE", file);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"noAudioOutputInChild"});
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(output));
    QVERIFY2(output.contains("PASS   : SoundTest::noAudioOutputInChild()"), qPrintable(output));
}

void SoundTest::noAudioOutputInChild()
{
    const QString file = qEnvironmentVariable("DORVELL_SOUND_FILE");
    if (file.isEmpty())
        QSKIP("run by noAudioOutputIsSaid in a process of its own");
    Sound sound(file, nullptr);
    QSignalSpy failed(&sound, &Sound::failed);
    sound.play();
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 20000);
    QVERIFY2(!sound.errorString().isEmpty(), "no reason given");
    qInfo() << "said:" << sound.errorString();
}

QTEST_MAIN(SoundTest)
#include "tst_sound.moc"
