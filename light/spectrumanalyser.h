// Front of the sound analysis: takes one block at a time and hands back its frequency amplitudes.
#pragma once

#include "light/frequencyspectrum.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>

class SpectrumAnalyserThread;

class SpectrumAnalyser : public QObject
{
    Q_OBJECT
public:
    enum State { Idle = 0, Busy = 1, Cancelled = 2 };

    explicit SpectrumAnalyser(QObject *parent = nullptr);

    // Analyses channel 0 of the first 4096 frames of buffer (16-bit samples). The worker runs on the caller's
    // thread, so the result signal comes before this returns. A block arriving while a calculation runs, or too
    // short for 4096 frames, is dropped.
    void calculate(const QByteArray &buffer, const QAudioFormat &format);
    // A calculation under way finishes but its spectrum is not handed out.
    void cancelCalculation();
    State state() const { return m_state; }

Q_SIGNALS:
    void spectrumChanged(const FrequencySpectrum &spectrum);

private Q_SLOTS:
    void calculationComplete(const FrequencySpectrum &spectrum);

private:
    SpectrumAnalyserThread *m_thread;
    State m_state = Idle;
};
