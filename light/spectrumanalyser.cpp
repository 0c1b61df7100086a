// The analyser's busy state around its worker.
#include "light/spectrumanalyser.h"

#include "base/logging.h"
#include "light/spectrumanalyserthread.h"
#include "light/windowfunction.h"

#include <QMetaObject>

SpectrumAnalyser::SpectrumAnalyser(QObject *parent)
    : QObject(parent)
    , m_thread(new SpectrumAnalyserThread(this))
{
    // Registering the types by name lets Q_ARG and queued connections carry them across threads.
    qRegisterMetaType<FrequencySpectrum>("FrequencySpectrum");
    qRegisterMetaType<WindowFunction>("WindowFunction");
    const bool connected = bool(
        connect(m_thread, &SpectrumAnalyserThread::calculationComplete, this, &SpectrumAnalyser::calculationComplete));
    // qFatal ends the program, so an analyser whose worker result could never arrive is never
    // used.
    if (!connected)
        qFatal("%s: the analyser could not connect to its worker", __FILE__);
}

void SpectrumAnalyser::calculate(const QByteArray &buffer, const QAudioFormat &format)
{
    // A block is dropped while the state is Busy, and also while it is Cancelled. Only
    // calculationComplete returns the state to Idle.
    if (m_state != Idle)
        return;
    // For 16-bit stereo this is 16 × 2 / 8 = 4 bytes, and one analysis then needs 4096 × 4 = 16384
    // bytes.
    const int bytesPerSample = format.sampleSize() * format.channelCount() / 8;
    const int needed = SpectrumAnalyserThread::bytesNeeded(bytesPerSample);
    if (needed == 0 || buffer.size() < needed) {
        qCDebug(lcLight) << "sound analysis: block of" << buffer.size() << "bytes dropped, one analysis needs"
                         << needed;
        return;
    }
    // The state is set before the invocation. With AutoConnection on the same thread, the
    // completion slot runs inside invokeMethod and sets Idle. Setting Busy afterwards would leave
    // the analyser Busy for good.
    m_state = Busy;
    QMetaObject::invokeMethod(m_thread, "calculateSpectrum", Qt::AutoConnection, Q_ARG(QByteArray, buffer),
        Q_ARG(int, format.sampleRate()), Q_ARG(int, bytesPerSample));
}

void SpectrumAnalyser::cancelCalculation()
{
    if (m_state == Busy)
        m_state = Cancelled;
}

void SpectrumAnalyser::calculationComplete(const FrequencySpectrum &spectrum)
{
    // A Cancelled calculation is not handed out, but either way the analyser becomes Idle again.
    if (m_state == Busy)
        emit spectrumChanged(spectrum);
    m_state = Idle;
}
