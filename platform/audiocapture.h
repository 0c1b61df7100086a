// Recording of what the computer plays (the default output's loopback), in blocks of 16-bit stereo at 44100 Hz.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace vuq {

// The one format every capture delivers: interleaved signed 16-bit little-endian samples.
struct AudioCaptureFormat
{
    static constexpr int sampleRate = 44100;
    static constexpr int channelCount = 2;
    static constexpr int sampleBytes = 2;
    static constexpr int frameBytes = channelCount * sampleBytes;
};

class AudioCapture
{
public:
    // Both run on the capture's own worker thread, never on the thread that called start(), and never after
    // stop() has returned. A block holds whole frames and is never empty; the handler gets its own copy.
    // After `failed` (the capture ended by itself: the sound server went away, the output device vanished) no
    // block comes any more until the next start(). The handlers must not call start() or stop().
    struct Handlers
    {
        std::function<void(const QByteArray &block)> block;
        std::function<void(const QString &reason)> failed;
    };

    virtual ~AudioCapture() = default;

    // Starts recording the default output device; blocks of about 10 ms follow. False, with the reason in the
    // log, when recording could not start (no sound server, no output device); nothing runs then.
    virtual bool start(Handlers handlers) = 0;
    // Ends recording and waits for the worker thread. Harmless when nothing runs.
    virtual void stop() = 0;
    // The sound server's default output device as last heard while recording; empty while nothing runs.
    virtual QString outputDeviceName() const = 0;
};

using AudioCaptureFactory = std::function<std::unique_ptr<AudioCapture>()>;

// The platform's capture, not started; or what the factory set by setAudioCaptureFactory makes.
std::unique_ptr<AudioCapture> createAudioCapture();
// Replaces the platform's capture (tests); an empty factory returns to it.
void setAudioCaptureFactory(AudioCaptureFactory factory);

} // namespace vuq
