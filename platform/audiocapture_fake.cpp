// Scripted audio capture for tests.
#include "platform/audiocapture_fake.h"

#include <thread>

namespace vuq {

FakeAudioCaptureSource *FakeAudioCaptureSource::s_current = nullptr;

FakeAudioCapture::~FakeAudioCapture()
{
    // Only the destruction of the newest capture clears m_alive, so latest() turns null.
    // Destroying an older capture changes nothing.
    FakeAudioCaptureSource *source = FakeAudioCaptureSource::s_current;
    if (source && source->m_latest == this)
        source->m_alive = false;
}

bool FakeAudioCapture::start(Handlers handlers)
{
    ++m_starts;
    // Every attempt is counted, including refused ones. A start while already running is refused
    // and keeps the current handlers.
    if (!m_startResult || m_running)
        return false;
    m_handlers = std::move(handlers);
    m_running = true;
    m_failed = false;
    return true;
}

void FakeAudioCapture::stop()
{
    // Only a stop that ends a running capture is counted.
    if (!m_running)
        return;
    ++m_stops;
    m_running = false;
    // The handlers are dropped, so a stopped capture keeps nothing captured by them.
    m_handlers = Handlers();
}

void FakeAudioCapture::feed(const QByteArray &block)
{
    if (!m_running || m_failed || block.isEmpty() || !m_handlers.block)
        return;
    // The handler runs on a separate thread, as the interface requires. The join makes feed return
    // only after it ran. The lambda captures the block by value, so the handler sees its own copy.
    std::thread worker([this, block] { m_handlers.block(block); });
    worker.join();
}

void FakeAudioCapture::fail(const QString &reason)
{
    if (!m_running || m_failed)
        return;
    // Once failed, feed and fail are ignored until the next start() clears m_failed.
    m_failed = true;
    std::thread worker([this, reason] {
        if (m_handlers.failed)
            m_handlers.failed(reason);
    });
    worker.join();
}

FakeAudioCaptureSource::FakeAudioCaptureSource()
{
    s_current = this;
    // The factory captures this source and records each capture it makes. The destructor resets
    // the factory, so the factory is never called after the source is gone.
    setAudioCaptureFactory([this] {
        auto capture = std::make_unique<FakeAudioCapture>();
        m_latest = capture.get();
        m_alive = true;
        return capture;
    });
}

FakeAudioCaptureSource::~FakeAudioCaptureSource()
{
    // An empty factory makes createAudioCapture fall back to the platform capture.
    setAudioCaptureFactory({});
    s_current = nullptr;
}

} // namespace vuq
