// Loopback capture end to end: a private PulseAudio daemon with a null sink, a generated tone played into it,
// and the music effect's analysis finding the tone's bin. Also: no server, a new default output, a restart.
#include "light/dsoundcardaudiocapture.h"
#include "light/musicalrhythm.h"
#include "platform/audiocapture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <csignal>
#include <sys/types.h>

namespace {

constexpr int kToneBin = 45; // 484.5 Hz at 44100 Hz
constexpr int kSampleRate = 44100;
const QString kSink = QStringLiteral("vuqtest");
// A daemon left behind by a test that died ends by itself once no client has been connected for this long.
constexpr int kIdleExitSeconds = 30;

// A PulseAudio daemon of the test's own: runtime folder, socket and log in a temporary folder, no D-Bus, no
// hardware, one null sink. CI runs as root; the daemon only warns about that outside --system mode.
class PrivateSoundServer
{
public:
    bool start(QString *why)
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (daemon.isEmpty()) {
            *why = QStringLiteral("pulseaudio is not installed (tools/install-deps.sh --test installs it)");
            return false;
        }
        if (!m_dir.isValid() || !QDir().mkpath(runtime()) || !QDir().mkpath(m_dir.filePath(QStringLiteral("home")))) {
            *why = QStringLiteral("no temporary folder for the sound server");
            return false;
        }
        QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcess process;
        process.setProcessEnvironment(environment());
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(log());
        // --daemonize=yes returns once the daemon is ready to take connections.
        process.start(daemon,
            { QStringLiteral("-n"), QStringLiteral("--daemonize=yes"), QStringLiteral("--use-pid-file=yes"),
                QStringLiteral("--exit-idle-time=%1").arg(kIdleExitSeconds), QStringLiteral("--disallow-exit=yes"),
                QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-target=file:") + log(), QStringLiteral("-L"),
                QStringLiteral("module-null-sink sink_name=") + kSink, QStringLiteral("-L"),
                QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket() });
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0) {
            process.kill();
            *why = QStringLiteral("pulseaudio could not start: ") + QString::fromLocal8Bit(readLog());
            return false;
        }
        QFile pidFile(runtime() + QStringLiteral("/pulse/pid"));
        if (pidFile.open(QIODevice::ReadOnly))
            m_pid = pidFile.readAll().trimmed().toLongLong();
        if (m_pid <= 0) {
            *why = QStringLiteral("pulseaudio left no pid file");
            return false;
        }
        return true;
    }

    void stop()
    {
        if (m_pid > 0)
            ::kill(pid_t(m_pid), SIGTERM);
    }

    // Gone, or ended and waiting to be reaped.
    bool hasEnded() const
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(m_pid));
        if (!stat.open(QIODevice::ReadOnly))
            return true;
        const QByteArray line = stat.readAll();
        const int close = line.lastIndexOf(')');
        return close < 0 || line.mid(close + 2, 1) == "Z";
    }

    QString server() const { return QStringLiteral("unix:") + socket(); }

    bool pactl(const QStringList &arguments)
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(QStringLiteral("pactl"), QStringList { QStringLiteral("--server=") + server() } + arguments);
        return process.waitForFinished(10000) && process.exitCode() == 0;
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), runtime() + QStringLiteral("/pulse"));
        env.insert(QStringLiteral("PULSE_SERVER"), server());
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        env.remove(QStringLiteral("DISPLAY"));
        return env;
    }

    QByteArray readLog() const
    {
        QFile file(log());
        return file.open(QIODevice::ReadOnly) ? file.readAll().right(2000) : QByteArray();
    }

private:
    QString runtime() const { return m_dir.filePath(QStringLiteral("runtime")); }
    QString socket() const { return m_dir.filePath(QStringLiteral("native")); }
    QString log() const { return m_dir.filePath(QStringLiteral("pulse.log")); }

    QTemporaryDir m_dir;
    qint64 m_pid = 0;
};

// Seconds of 16-bit stereo: a sine at an FFT bin's centre in both channels.
QByteArray tone(int bin, double amplitude, int seconds)
{
    const int frames = kSampleRate * seconds;
    QByteArray pcm(frames * 4, '\0');
    uchar *out = reinterpret_cast<uchar *>(pcm.data());
    for (int n = 0; n < frames; ++n) {
        const auto sample = qint16(std::lround(amplitude * 32767 * std::sin(2 * M_PI * bin * (n % 4096) / 4096)));
        qToLittleEndian<qint16>(sample, out + 4 * n);
        qToLittleEndian<qint16>(sample, out + 4 * n + 2);
    }
    return pcm;
}

int peakBin(const FrequencySpectrum &spectrum)
{
    int peak = -1;
    double best = 0.0;
    for (int i = 2; i < spectrum.count() && i <= 2048; ++i) {
        if (spectrum[i].amplitude > best) {
            best = spectrum[i].amplitude;
            peak = i;
        }
    }
    return peak;
}

} // namespace

class TestAudioCapture : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Without a server nothing starts, nothing hangs, and the music effect stays dark without failing.
    void noServer()
    {
        QTemporaryDir empty;
        qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + empty.filePath(QStringLiteral("none"))));
        auto capture = vuq::createAudioCapture();
        QVERIFY(!capture->start({}));
        QVERIFY(capture->outputDeviceName().isEmpty());
        capture->stop();

        MusicalRhythm rhythm;
        rhythm.initMusicalRhythm(104, 11, 30.0, 930.0, QString());
        rhythm.setMusicalRhythmOn(true);
        QVERIFY(!rhythm.capture()->isCapturing());
        rhythm.onAudioOutputDevListChanging(); // the watch tries again and fails again
        QVERIFY(!rhythm.capture()->isCapturing());
        rhythm.setMusicalRhythmOn(false);
    }

    void startServer()
    {
        QString why;
        if (!m_server.start(&why))
            QSKIP(qPrintable(why));
        m_serverUp = true;
        qputenv("PULSE_SERVER", m_server.server().toLocal8Bit());
    }

    // Capture starts first, then a tone is played into the sink; the analysed spectrum peaks at its bin.
    void toneReachesTheAnalyser()
    {
        if (!m_serverUp)
            QSKIP("no private sound server");
        MusicalRhythm rhythm;
        rhythm.initMusicalRhythm(104, 11, 30.0, 930.0, QString());
        int lastPeak = -1;
        int spectra = 0;
        // The rhythm object is the context: blocks still queued when it goes never reach the test's locals.
        connect(&rhythm, &MusicalRhythm::bandsChanged, &rhythm, [&] {
            ++spectra;
            lastPeak = peakBin(rhythm.spectrum());
        });
        bool framesWhole = true;
        connect(rhythm.capture(), &DSoundCardAudioCapture::sigSendCaptureAudioData, &rhythm,
            [&](const QByteArray &block) { framesWhole = framesWhole && !block.isEmpty() && block.size() % 4 == 0; });
        rhythm.setMusicalRhythmOn(true);
        QVERIFY(rhythm.capture()->isCapturing());
        QCOMPARE(rhythm.capture()->outputDeviceName(), kSink);
        QTRY_VERIFY_WITH_TIMEOUT(spectra > 0, 20000); // the sink's silence is captured too

        QProcess player;
        player.setProcessEnvironment(m_server.environment());
        player.start(QStringLiteral("pacat"),
            { QStringLiteral("--playback"), QStringLiteral("--device=") + kSink, QStringLiteral("--format=s16le"),
                QStringLiteral("--rate=44100"), QStringLiteral("--channels=2"), QStringLiteral("--raw") });
        if (!player.waitForStarted(10000))
            QSKIP("pacat is not installed (tools/install-deps.sh --test installs it)");
        player.write(tone(kToneBin, 0.3, 20));
        player.closeWriteChannel();

        QTRY_COMPARE_WITH_TIMEOUT(lastPeak, kToneBin, 20000);
        QVERIFY(framesWhole);
        // 484.5 Hz lies in band 5 of 30 .. 930 Hz: the loudest bar.
        for (int i = 0; i < rhythm.bandCount(); ++i)
            QVERIFY(rhythm.bands()[i].value <= rhythm.bands()[5].value);
        QVERIFY(MusicalRhythm::levelForValue(rhythm.bands()[5].value) > 0);

        rhythm.setMusicalRhythmOn(false);
        QVERIFY(!rhythm.capture()->isCapturing());
        player.kill();
        player.waitForFinished(10000);
    }

    // A new default output reaches the device watch, which moves the capture to it.
    void defaultOutputChange()
    {
        if (!m_serverUp)
            QSKIP("no private sound server");
        MusicalRhythm rhythm;
        rhythm.initMusicalRhythm(104, 11, 30.0, 930.0, QString());
        rhythm.setMusicalRhythmOn(true);
        QCOMPARE(rhythm.capture()->outputDeviceName(), kSink);

        QVERIFY(m_server.pactl({ QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
            QStringLiteral("sink_name=vuqother") }));
        QVERIFY(m_server.pactl({ QStringLiteral("set-default-sink"), QStringLiteral("vuqother") }));
        QTRY_COMPARE_WITH_TIMEOUT(rhythm.capture()->outputDeviceName(), QStringLiteral("vuqother"), 10000);
        rhythm.onAudioOutputDevListChanging();
        QVERIFY(rhythm.capture()->isCapturing());
        QCOMPARE(rhythm.capture()->outputDeviceName(), QStringLiteral("vuqother"));

        QVERIFY(m_server.pactl({ QStringLiteral("set-default-sink"), kSink }));
        rhythm.setMusicalRhythmOn(false);
    }

    // The server goes away: the capture says so and ends; once a server runs again the watch restarts it.
    void serverRestart()
    {
        if (!m_serverUp)
            QSKIP("no private sound server");
        MusicalRhythm rhythm;
        rhythm.initMusicalRhythm(104, 11, 30.0, 930.0, QString());
        rhythm.setMusicalRhythmOn(true);
        QVERIFY(rhythm.capture()->isCapturing());
        QSignalSpy failed(rhythm.capture(), &DSoundCardAudioCapture::captureFailed);

        m_server.stop();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 20000);
        QVERIFY(!rhythm.capture()->isCapturing());
        QTRY_VERIFY_WITH_TIMEOUT(m_server.hasEnded(), 20000);
        rhythm.onAudioOutputDevListChanging();
        QVERIFY(!rhythm.capture()->isCapturing());

        QString why;
        m_serverUp = m_server.start(&why);
        QVERIFY2(m_serverUp, qPrintable(why));
        rhythm.onAudioOutputDevListChanging();
        QVERIFY(rhythm.capture()->isCapturing());
        QCOMPARE(rhythm.capture()->outputDeviceName(), kSink);
        rhythm.setMusicalRhythmOn(false);
    }

    void cleanupTestCase()
    {
        if (m_serverUp)
            m_server.stop();
    }

private:
    PrivateSoundServer m_server;
    bool m_serverUp = false;
};

QTEST_GUILESS_MAIN(TestAudioCapture)
#include "tst_audiocapture.moc"
