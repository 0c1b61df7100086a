// Hann window, 4096-point real FFT and amplitudes of 0.15 x ln|X| for bins 2 .. 2048.
#include "light/spectrumanalyserthread.h"

#include "base/logging.h"
#include "light/fftrealwrapper.h"

#include <QtEndian>

#include <cmath>

namespace {

constexpr double kAmplitudeScale = 0.15;
constexpr int kFirstBin = 2;
constexpr double kFullScale = 32768.0;

// Each block fills exactly one FFT, so the window, input and output vectors can all share one
// length.
static_assert(SpectrumAnalyserThread::numSamples == FFTRealWrapper::points, "one FFT per block");

} // namespace

SpectrumAnalyserThread::SpectrumAnalyserThread(QObject *parent)
    : QObject(parent)
    , m_fft(new FFTRealWrapper)
    , m_window(numSamples, 0.0f)
    , m_input(numSamples, 0.0f)
    , m_output(numSamples, 0.0f)
    , m_spectrum(numSamples)
{
    // The window is computed once here and again only when the window type changes. It is not
    // recomputed per block.
    calculateWindow();
}

SpectrumAnalyserThread::~SpectrumAnalyserThread()
{
    delete m_fft;
}

int SpectrumAnalyserThread::bytesNeeded(int bytesPerSample)
{
    // Frames of 0 or 1 bytes cannot hold a 16-bit sample. The 0 returned for them tells callers to
    // drop the block.
    if (bytesPerSample < 2)
        return 0;
    return numSamples * bytesPerSample;
}

void SpectrumAnalyserThread::setWindowFunction(WindowFunction type)
{
    m_windowFunction = type;
    calculateWindow();
}

void SpectrumAnalyserThread::calculateWindow()
{
    for (int i = 0; i < m_numSamples; ++i) {
        float x = 0.0f;
        switch (m_windowFunction) {
        case NoWindow:
            x = 1.0f;
            break;
        case HannWindow:
            // This symmetric Hann form divides by N − 1, so samples 0 and 4095 get weight 0 and
            // the middle samples get weights near 1.
            x = 0.5f * (1.0f - std::cos(2.0f * float(M_PI) * float(i) / float(m_numSamples - 1)));
            break;
        }
        m_window[i] = x;
    }
}

void SpectrumAnalyserThread::calculateSpectrum(const QByteArray &buffer, int inputFrequency, int bytesPerSample)
{
    const int needed = bytesNeeded(bytesPerSample);
    if (needed == 0 || buffer.size() < needed) {
        qCDebug(lcLight) << "spectrum: block of" << buffer.size() << "bytes with" << bytesPerSample
                         << "bytes per frame is too short, dropped";
        return;
    }

    const uchar *data = reinterpret_cast<const uchar *>(buffer.constData());
    for (int i = 0; i < m_numSamples; ++i) {
        // Each frame is bytesPerSample bytes long, and its first two bytes are read as a
        // little-endian sample, which is channel 0.
        const qint16 sample = qFromLittleEndian<qint16>(data + i * bytesPerSample);
        // Dividing by 32768 maps the 16-bit range onto −1 up to just below 1.
        m_input[i] = float(sample / kFullScale) * m_window[i];
    }

    m_fft->calculateFFT(m_output.data(), m_input.constData());

    const int half = m_numSamples / 2;
    // Bins 0 and 1, and entries above half, are never written and keep their earlier values.
    for (int i = kFirstBin; i <= half; ++i) {
        FrequencySpectrum::Element &element = m_spectrum[i];
        // At 44100 Hz each bin is 44100 / 4096 ≈ 10.77 Hz wide, so bin 2 is about 21.5 Hz and bin
        // 2048 is 22050 Hz.
        element.frequency = double(inputFrequency) * i / m_numSamples;
        const double real = m_output[i];
        // The top bin (half) has no imaginary part stored, so it is taken as 0.
        const double imag = i < half ? double(m_output[half + i]) : 0.0;
        const double magnitude = std::sqrt(real * real + imag * imag);
        // The amplitude reaches 1 at a magnitude of e^(1/0.15), about 786. Magnitudes below 1 give
        // negative values, which the bound raises to 0.
        const double amplitude = kAmplitudeScale * std::log(magnitude);
        element.clipped = amplitude > 1.0;
        // Silence gives ln 0 = minus infinity, which the bound turns into 0.
        element.amplitude = qBound(0.0, amplitude, 1.0);
    }

    emit calculationComplete(m_spectrum);
}
