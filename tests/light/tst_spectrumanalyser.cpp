// Spectrum analysis: the FFT's output layout, amplitudes of silence, a tone and a clipping tone, short blocks.
#include "light/fftrealwrapper.h"
#include "light/spectrumanalyser.h"
#include "light/spectrumanalyserthread.h"

#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

#include <cmath>

namespace {

constexpr int kPoints = 4096;

QAudioFormat stereo16(int rate = 44100)
{
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(2);
    format.setSampleSize(16);
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(QAudioFormat::SignedInt);
    return format;
}

// 4096 frames of 16-bit stereo: channel 0 a sine of `amplitude` (of full scale) at FFT bin `bin`, channel 1
// a louder sine elsewhere that the analysis must not see.
QByteArray toneBlock(double amplitude, int bin)
{
    QByteArray block(kPoints * 4, Qt::Uninitialized);
    uchar *out = reinterpret_cast<uchar *>(block.data());
    for (int n = 0; n < kPoints; ++n) {
        const auto left = qint16(std::lround(amplitude * 32767 * std::sin(2 * M_PI * bin * n / kPoints)));
        const auto right = qint16(std::lround(0.9 * 32767 * std::sin(2 * M_PI * 300 * n / kPoints)));
        qToLittleEndian<qint16>(left, out + 4 * n);
        qToLittleEndian<qint16>(right, out + 4 * n + 2);
    }
    return block;
}

FrequencySpectrum analyse(const QByteArray &block, int rate = 44100)
{
    SpectrumAnalyser analyser;
    QSignalSpy spy(&analyser, &SpectrumAnalyser::spectrumChanged);
    analyser.calculate(block, stereo16(rate));
    if (spy.count() != 1)
        return FrequencySpectrum();
    return spy.at(0).at(0).value<FrequencySpectrum>();
}

} // namespace

class TestSpectrumAnalyser : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Real parts of bins 0 .. 2048 first, then the imaginary parts of bins 1 .. 2047 at 2048 + i.
    void fftOutputLayout()
    {
        FFTRealWrapper fft;
        std::vector<float> x(kPoints), f(kPoints);
        for (int n = 0; n < kPoints; ++n)
            x[n] = float(std::cos(2 * M_PI * 3 * n / kPoints) + 0.5 * std::sin(2 * M_PI * 5 * n / kPoints)
                + 0.25 * ((n % 2) ? -1 : 1));
        fft.calculateFFT(f.data(), x.data());
        QVERIFY(std::abs(f[3] - kPoints / 2.0f) < 0.05f);
        QVERIFY(std::abs(f[2048 + 3]) < 0.05f);
        QVERIFY(std::abs(f[5]) < 0.05f);
        QVERIFY(std::abs(std::abs(f[2048 + 5]) - kPoints / 4.0f) < 0.05f);
        QVERIFY(std::abs(f[2048] - kPoints / 4.0f) < 0.05f); // the Nyquist bin's real part
        QVERIFY(std::abs(f[0]) < 0.05f);
    }

    void silenceGivesNothing()
    {
        const FrequencySpectrum spectrum = analyse(QByteArray(kPoints * 4, '\0'), 48000);
        QCOMPARE(spectrum.count(), kPoints);
        for (int i = 0; i < spectrum.count(); ++i) {
            QCOMPARE(spectrum[i].amplitude, 0.0);
            QVERIFY(!spectrum[i].clipped);
        }
        QCOMPARE(spectrum[2048].frequency, 24000.0);
        QCOMPARE(spectrum[2].frequency, 2 * 48000.0 / kPoints);
        QCOMPARE(spectrum[1].frequency, 0.0); // bins 0 and 1 are left out
    }

    // 0.05 of full scale at bin 45 (484.5 Hz): 0.15 x ln(0.05 x 4096 / 4) at the peak, half that magnitude in
    // its two neighbours under the Hann window, nothing further out.
    void toneInChannelZero()
    {
        const FrequencySpectrum spectrum = analyse(toneBlock(0.05, 45));
        QVERIFY(qAbs(spectrum[45].frequency - 484.5) < 0.01);
        QVERIFY2(qAbs(spectrum[45].amplitude - 0.590) < 0.002, qPrintable(QString::number(spectrum[45].amplitude)));
        QVERIFY(qAbs(spectrum[44].amplitude - 0.486) < 0.002);
        QVERIFY(qAbs(spectrum[46].amplitude - 0.486) < 0.002);
        for (int i = 2; i <= 2048; ++i) {
            QVERIFY(!spectrum[i].clipped);
            if (i < 44 || i > 46)
                QVERIFY2(spectrum[i].amplitude < 0.1, qPrintable(QString::number(i)));
        }
    }

    void loudToneClips()
    {
        const FrequencySpectrum spectrum = analyse(toneBlock(1.0, 100));
        QVERIFY(spectrum[100].clipped);
        QCOMPARE(spectrum[100].amplitude, 1.0);
        QVERIFY(!spectrum[300].clipped);
    }

    void noWindowChangesTheShape()
    {
        SpectrumAnalyserThread worker;
        worker.setWindowFunction(NoWindow);
        QSignalSpy spy(&worker, &SpectrumAnalyserThread::calculationComplete);
        worker.calculateSpectrum(toneBlock(0.05, 45), 44100, 4);
        QCOMPARE(spy.count(), 1);
        const auto spectrum = spy.at(0).at(0).value<FrequencySpectrum>();
        // A rectangular window keeps the whole tone in its bin: 0.15 x ln(0.05 x 4096 / 2).
        QVERIFY(qAbs(spectrum[45].amplitude - 0.15 * std::log(0.05 * 32767 / 32768 * 2048)) < 0.002);
        QCOMPARE(spectrum[44].amplitude, 0.0);
    }

    // A block too short for 4096 frames is dropped without reading past its end; the next one is analysed.
    void shortBlockIsDropped()
    {
        SpectrumAnalyser analyser;
        QSignalSpy spy(&analyser, &SpectrumAnalyser::spectrumChanged);
        analyser.calculate(toneBlock(0.05, 45).left(kPoints * 4 - 1), stereo16());
        analyser.calculate(QByteArray(), stereo16());
        QCOMPARE(spy.count(), 0);
        QCOMPARE(analyser.state(), SpectrumAnalyser::Idle);

        SpectrumAnalyserThread worker;
        QSignalSpy workerSpy(&worker, &SpectrumAnalyserThread::calculationComplete);
        worker.calculateSpectrum(QByteArray(100, '\x7f'), 44100, 4);
        worker.calculateSpectrum(QByteArray(kPoints * 4, '\0'), 44100, 1);
        QCOMPARE(workerSpy.count(), 0);

        analyser.calculate(toneBlock(0.05, 45), stereo16());
        QCOMPARE(spy.count(), 1);
    }

    // The worker runs inside calculate(): a cancel between two blocks finds nothing running and changes nothing.
    void cancelBetweenBlocks()
    {
        SpectrumAnalyser analyser;
        QSignalSpy spy(&analyser, &SpectrumAnalyser::spectrumChanged);
        analyser.cancelCalculation();
        QCOMPARE(analyser.state(), SpectrumAnalyser::Idle);
        analyser.calculate(toneBlock(0.05, 45), stereo16());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(analyser.state(), SpectrumAnalyser::Idle);
    }
};

QTEST_GUILESS_MAIN(TestSpectrumAnalyser)
#include "tst_spectrumanalyser.moc"
