// One 4096-point analysis of a 16384-byte block: window, real FFT and amplitudes of 2047 bins.
#include "light/spectrumanalyser.h"

#include <QtEndian>

#include <benchmark/benchmark.h>

#include <cmath>

static QByteArray musicBlock()
{
    // 16384 bytes hold 4096 stereo frames of two 16-bit samples; only the left sample of each
    // frame, at byte 4 * n, is written, so the right channel stays silent.
    QByteArray block(16384, '\0');
    uchar *out = reinterpret_cast<uchar *>(block.data());
    for (int n = 0; n < 4096; ++n) {
        // The first tone runs exactly 45 cycles over the 4096 samples; the second runs 301.5,
        // half-way between whole cycle counts, so its energy spreads over neighbouring entries.
        // The peak is at most 0.4 of full scale.
        const double x = 0.3 * std::sin(2 * M_PI * 45 * n / 4096) + 0.1 * std::sin(2 * M_PI * 301.5 * n / 4096);
        // At the peak x is 0.4, which scales to 13107 and fits a qint16.
        qToLittleEndian<qint16>(qint16(std::lround(x * 32767)), out + 4 * n);
    }
    return block;
}

static void BM_SpectrumAnalysis(benchmark::State &state)
{
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(2);
    format.setSampleSize(16);
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(QAudioFormat::SignedInt);
    SpectrumAnalyser analyser;
    double peak = 0.0;
    QObject::connect(&analyser, &SpectrumAnalyser::spectrumChanged,
        [&peak](const FrequencySpectrum &spectrum) { peak = spectrum[45].amplitude; });
    const QByteArray block = musicBlock();
    for (auto _ : state) {
        analyser.calculate(block, format);
        benchmark::DoNotOptimize(peak);
    }
    // A peak still at zero after the run means no spectrum reported the tone, and the figures are
    // then marked as an error.
    if (peak <= 0.0)
        state.SkipWithError("no spectrum came back");
}
BENCHMARK(BM_SpectrumAnalysis)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
