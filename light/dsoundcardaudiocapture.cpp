// Starts and stops the platform's loopback capture and turns its worker-thread callbacks into signals.
#include "light/dsoundcardaudiocapture.h"

#include "base/logging.h"
#include "platform/audiocapture.h"

#include <QMetaObject>

DSoundCardAudioCapture::DSoundCardAudioCapture()
    : m_capture(vuq::createAudioCapture())
{
}

DSoundCardAudioCapture::~DSoundCardAudioCapture()
{
    stopCapture();
}

int DSoundCardAudioCapture::initCapture()
{
    if (m_capturing) {
        qCDebug(lcLight) << "music capture is already running; not started again";
        return -1;
    }
    // Each start gets a new generation, which the failure handler captures so that a failure can
    // be matched to its own run.
    const unsigned generation = ++m_generation;
    vuq::AudioCapture::Handlers handlers;
    // Runs on the capture's worker thread and emits from there; empty blocks are dropped.
    handlers.block = [this](const QByteArray &block) {
        if (!block.isEmpty())
            emit sigSendCaptureAudioData(block);
    };
    handlers.failed = [this, generation](const QString &reason) {
        // Failures are queued to the object's own thread, where m_capturing and m_capture are
        // used.
        QMetaObject::invokeMethod(
            this, [this, generation, reason] { onCaptureFailed(generation, reason); }, Qt::QueuedConnection);
    };
    if (!m_capture->start(std::move(handlers)))
        return -1;
    m_capturing = true;
    return 0;
}

int DSoundCardAudioCapture::stopCapture()
{
    m_capturing = false;
    // Moving the generation on here makes any failure of this run that is still queued be ignored.
    ++m_generation;
    m_capture->stop();
    return 0;
}

QString DSoundCardAudioCapture::outputDeviceName() const
{
    return m_capture->outputDeviceName();
}

void DSoundCardAudioCapture::onCaptureFailed(unsigned generation, const QString &reason)
{
    // A failure is acted on only once, and only for the run still going.
    if (generation != m_generation || !m_capturing)
        return;
    // The platform's worker has ended; release it now so that a restart begins from nothing.
    m_capturing = false;
    m_capture->stop();
    emit captureFailed(reason);
}
