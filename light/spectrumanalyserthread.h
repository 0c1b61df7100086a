// The worker of the spectrum analysis: windows 4096 samples, runs the real FFT and turns bins into amplitudes.
#pragma once

#include "light/frequencyspectrum.h"
#include "light/windowfunction.h"

#include <QByteArray>
#include <QObject>
#include <QVector>

class FFTRealWrapper;

class SpectrumAnalyserThread : public QObject
{
    Q_OBJECT
public:
    static constexpr int numSamples = 4096;

    explicit SpectrumAnalyserThread(QObject *parent = nullptr);
    ~SpectrumAnalyserThread() override;

    // Bytes a block must hold for one analysis with frames of bytesPerSample bytes; 0 when such frames cannot
    // be analysed (the first channel is read as a 16-bit sample, so a frame holds at least 2 bytes).
    static int bytesNeeded(int bytesPerSample);

public Q_SLOTS:
    // buffer: interleaved signed 16-bit little-endian PCM; channel 0 of the first 4096 frames is analysed.
    // A block shorter than bytesNeeded(bytesPerSample) is dropped: nothing is read and nothing emitted.
    void calculateSpectrum(const QByteArray &buffer, int inputFrequency, int bytesPerSample);
    void setWindowFunction(WindowFunction type);

Q_SIGNALS:
    void calculationComplete(const FrequencySpectrum &spectrum);

private:
    void calculateWindow();

    FFTRealWrapper *m_fft;
    int m_numSamples = numSamples;
    WindowFunction m_windowFunction = HannWindow;
    QVector<float> m_window;
    QVector<float> m_input;
    QVector<float> m_output;
    FrequencySpectrum m_spectrum;
};
