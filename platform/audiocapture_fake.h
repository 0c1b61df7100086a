// Audio capture for tests: blocks and failures are handed in by the test, optionally from a worker thread.
#pragma once

#include "platform/audiocapture.h"

#include <QPointer>

namespace vuq {

class FakeAudioCapture final : public AudioCapture
{
public:
    ~FakeAudioCapture() override;

    bool start(Handlers handlers) override;
    void stop() override;
    QString outputDeviceName() const override { return m_running ? m_deviceName : QString(); }

    // The answer every later start() gives.
    void setStartResult(bool result) { m_startResult = result; }
    void setOutputDeviceName(const QString &name) { m_deviceName = name; }

    bool isRunning() const { return m_running; }
    int starts() const { return m_starts; }
    int stops() const { return m_stops; }

    // Hands a block (or a failure) to the handlers on a thread of its own, as the real capture does, and
    // returns once it was handed over. Nothing happens while the capture is not running.
    void feed(const QByteArray &block);
    void fail(const QString &reason = QStringLiteral("the sound server went away"));

private:
    Handlers m_handlers;
    QString m_deviceName = QStringLiteral("fake-output");
    bool m_startResult = true;
    bool m_running = false;
    bool m_failed = false;
    int m_starts = 0;
    int m_stops = 0;
};

// While it lives, createAudioCapture() makes FakeAudioCaptures; latest() is the newest (null once destroyed).
class FakeAudioCaptureSource
{
public:
    FakeAudioCaptureSource();
    ~FakeAudioCaptureSource();
    FakeAudioCaptureSource(const FakeAudioCaptureSource &) = delete;
    FakeAudioCaptureSource &operator=(const FakeAudioCaptureSource &) = delete;

    FakeAudioCapture *latest() const { return m_alive ? m_latest : nullptr; }

private:
    friend class FakeAudioCapture;
    static FakeAudioCaptureSource *s_current;
    FakeAudioCapture *m_latest = nullptr;
    bool m_alive = false;
};

} // namespace vuq
