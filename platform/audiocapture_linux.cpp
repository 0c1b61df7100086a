// Loopback capture through the PulseAudio client API (PipeWire's pulse service speaks it too): the default
// sink's monitor source, recorded on libpulse's threaded main loop.
#include "platform/audiocapture.h"

#include "base/logging.h"

#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <pulse/pulseaudio.h>
#include <pulse/rtclock.h>

namespace vuq {

namespace {

constexpr char kClientName[] = "VuqGamingKeyboard";
constexpr char kStreamName[] = "Music capture";
constexpr char kMonitorSuffix[] = ".monitor";
// For 10 ms of 16-bit stereo at 44100 Hz, the fragment is 441 frames × 4 = 1764 bytes, which sets
// the size of the blocks handed out.
constexpr pa_usec_t kFragmentUsec = 10 * PA_USEC_PER_MSEC;
// A server that accepts the connection but never answers must not hold the caller for long.
constexpr pa_usec_t kStartTimeoutUsec = 3 * PA_USEC_PER_SEC;

// The warning that no sound server runs is written once until a connection succeeds again, so that the
// music effect's retries do not fill the log.
std::atomic<bool> g_noServerReported { false };

// start() creates a threaded main loop and a context, then waits under the loop's lock while the
// callbacks connect. The connection goes through context ready, then server info, then the record
// stream on the default sink's monitor. When the stream is ready, the phase becomes Running.
// Later, read callbacks hand out blocks on the loop thread. stop() tears everything down and joins
// that thread.
class PulseAudioCapture final : public AudioCapture
{
public:
    // stop() joins the loop thread before any member is destroyed, so no callback reaches a
    // destroyed object.
    ~PulseAudioCapture() override { stop(); }

    bool start(Handlers handlers) override;
    void stop() override;
    QString outputDeviceName() const override;

private:
    // Idle before start and after stop. Starting while start() waits. Running once the stream is
    // ready. Failed after the first failure.
    enum class Phase { Idle, Starting, Running, Failed };

    static void contextStateChanged(pa_context *context, void *self);
    static void serverInfoArrived(pa_context *context, const pa_server_info *info, void *self);
    static void serverEvent(pa_context *context, pa_subscription_event_type_t type, uint32_t index, void *self);
    static void streamStateChanged(pa_stream *stream, void *self);
    static void streamReadable(pa_stream *stream, size_t bytes, void *self);
    static void startTimedOut(pa_mainloop_api *api, pa_time_event *event, const struct timeval *when, void *self);

    bool createLoopAndContext();
    static void reportStartFailure(bool serverReached, const QString &failure);

    // The rest run on the loop thread, or with the loop's lock held.
    void connectAndWait();
    void connectStream(const QByteArray &sinkName);
    void fail(const QString &reason);
    void setSinkName(const QString &name);

    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    // This is set only while start() waits. startTimedOut, connectAndWait or stop frees it, and
    // each one clears it, so it is freed once.
    pa_time_event *m_startTimer = nullptr;
    Handlers m_handlers;
    Phase m_phase = Phase::Idle;
    // Set once the context was ready, or for a loop-thread failure. It lets reportStartFailure
    // tell "no server" apart from other failures.
    bool m_contextReady = false;
    // Written on the loop thread by fail during Starting, and read by start() under the loop lock.
    QString m_failure;

    // The sink name is written on the loop thread and read from any thread, so it has its own
    // mutex apart from the loop lock.
    mutable QMutex m_nameLock;
    QString m_sinkName;
};

QString contextError(pa_context *context)
{
    return QString::fromUtf8(pa_strerror(pa_context_errno(context)));
}

bool PulseAudioCapture::start(Handlers handlers)
{
    // m_loop is non-null from a successful createLoopAndContext until stop(), so it marks a
    // capture that is under way.
    if (m_loop) {
        qCWarning(lcPlatform) << "music capture: already recording";
        return false;
    }
    // The handlers and phase are set before the loop thread exists, so the first callbacks already
    // see them.
    m_handlers = std::move(handlers);
    m_phase = Phase::Starting;
    m_contextReady = false;
    m_failure.clear();

    if (!createLoopAndContext())
        return false;

    // The loop lock is held across the wait. pa_threaded_mainloop_wait releases it while waiting,
    // so the callbacks can run.
    pa_threaded_mainloop_lock(m_loop);
    connectAndWait();
    // These are copied under the lock because the loop thread writes them. stop() then frees the
    // loop.
    const bool running = m_phase == Phase::Running;
    const bool serverReached = m_contextReady;
    const QString failure = m_failure;
    pa_threaded_mainloop_unlock(m_loop);

    if (running) {
        // The flag is cleared, so the next time the server goes missing it is warned about again.
        g_noServerReported = false;
        qCInfo(lcPlatform) << "music capture: recording" << outputDeviceName() + QLatin1String(kMonitorSuffix);
        return true;
    }
    // On failure, everything is torn down before reporting. The caller then gets false and nothing
    // keeps running.
    stop();
    reportStartFailure(serverReached, failure);
    return false;
}

bool PulseAudioCapture::createLoopAndContext()
{
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop) {
        qCWarning(lcPlatform) << "music capture: the PulseAudio main loop could not be made";
        return false;
    }
    pa_threaded_mainloop_set_name(m_loop, "vuq-audio");
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), kClientName);
    if (!m_context) {
        qCWarning(lcPlatform) << "music capture: the PulseAudio context could not be made";
        // stop() frees the loop that was already made, so m_loop is null again and a later start()
        // is allowed.
        stop();
        return false;
    }
    // The state callback is set before connecting, so no state change is missed.
    pa_context_set_state_callback(m_context, &PulseAudioCapture::contextStateChanged, this);
    return true;
}

void PulseAudioCapture::connectAndWait()
{
    // No autospawn: the program never starts a sound server of its own.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        m_phase = Phase::Failed;
        m_failure = contextError(m_context);
    } else if (pa_threaded_mainloop_start(m_loop) < 0) {
        m_phase = Phase::Failed;
        m_failure = QStringLiteral("the PulseAudio main loop thread did not start");
        m_contextReady = true; // not a missing server
    } else {
        // The timer fires on the loop thread after 3 s. Its callback calls fail, which sets Failed
        // and ends the wait below.
        m_startTimer = pa_context_rttime_new(
            m_context, pa_rtclock_now() + kStartTimeoutUsec, &PulseAudioCapture::startTimedOut, this);
        // The wait can wake without a change. Only fail or a ready stream moves the phase off
        // Starting, and both of them signal the loop.
        while (m_phase == Phase::Starting)
            pa_threaded_mainloop_wait(m_loop);
        // If the timer fired, startTimedOut already freed it and cleared the pointer, so it is
        // freed only when it did not fire.
        if (m_startTimer) {
            pa_threaded_mainloop_get_api(m_loop)->time_free(m_startTimer);
            m_startTimer = nullptr;
        }
    }
}

void PulseAudioCapture::reportStartFailure(bool serverReached, const QString &failure)
{
    if (!serverReached) {
        // exchange returns the earlier value. Only the first missing-server failure since the last
        // successful start is a warning, and later ones are debug output.
        if (!g_noServerReported.exchange(true))
            qCWarning(lcPlatform).noquote()
                << "music capture: no sound server is running (PulseAudio, or PipeWire's pulse service):" << failure;
        else
            qCDebug(lcPlatform).noquote() << "music capture: still no sound server:" << failure;
    } else {
        qCWarning(lcPlatform).noquote() << "music capture could not start:" << failure;
    }
}

void PulseAudioCapture::stop()
{
    // With nothing running, stop() does nothing. This lets the destructor and the failure paths
    // call it freely.
    if (!m_loop)
        return;
    pa_threaded_mainloop_lock(m_loop);
    // Idle is set first, so callbacks that still run before the disconnect return early.
    m_phase = Phase::Idle;
    if (m_stream) {
        // The callbacks are removed before disconnecting, so the state changes caused by the
        // disconnect never reach fail or the handlers.
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_set_read_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
    }
    if (m_startTimer) {
        pa_threaded_mainloop_get_api(m_loop)->time_free(m_startTimer);
        m_startTimer = nullptr;
    }
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
    // The lock is released before stopping, because stopping waits for the loop thread, which may
    // be waiting for this lock.
    pa_threaded_mainloop_unlock(m_loop);
    // Joins the loop thread; no callback runs after this.
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
    m_loop = nullptr;
    // The handlers are cleared only after the loop thread has been joined, so no callback can be
    // using them.
    m_handlers = Handlers();
    // The name is cleared, so outputDeviceName() is empty while nothing runs.
    setSinkName(QString());
}

QString PulseAudioCapture::outputDeviceName() const
{
    QMutexLocker locker(&m_nameLock);
    return m_sinkName;
}

void PulseAudioCapture::setSinkName(const QString &name)
{
    QMutexLocker locker(&m_nameLock);
    m_sinkName = name;
}

void PulseAudioCapture::fail(const QString &reason)
{
    // Only the first failure acts. During Starting, the reason is stored and the waiting start()
    // is woken. During Running, the failure is logged and passed to the failed handler on the loop
    // thread. Idle and Failed ignore it.
    switch (m_phase) {
    case Phase::Starting:
        m_phase = Phase::Failed;
        m_failure = reason;
        pa_threaded_mainloop_signal(m_loop, 0);
        break;
    case Phase::Running:
        m_phase = Phase::Failed;
        qCWarning(lcPlatform).noquote() << "music capture ended:" << reason;
        if (m_handlers.failed)
            m_handlers.failed(reason);
        break;
    case Phase::Idle:
    case Phase::Failed:
        break;
    }
}

void PulseAudioCapture::contextStateChanged(pa_context *context, void *data)
{
    // The userdata registered with each libpulse callback is the capture itself.
    auto *self = static_cast<PulseAudioCapture *>(data);
    if (self->m_phase == Phase::Idle)
        return;
    switch (pa_context_get_state(context)) {
    // Once ready, the capture subscribes to server events to follow default-sink changes and asks
    // for the server info. The info reply connects the stream.
    case PA_CONTEXT_READY:
        self->m_contextReady = true;
        pa_context_set_subscribe_callback(context, &PulseAudioCapture::serverEvent, self);
        // A failed subscription is ignored. Only a failed info request fails the start.
        if (pa_operation *op = pa_context_subscribe(context, PA_SUBSCRIPTION_MASK_SERVER, nullptr, nullptr))
            pa_operation_unref(op);
        if (pa_operation *op = pa_context_get_server_info(context, &PulseAudioCapture::serverInfoArrived, self))
            pa_operation_unref(op);
        else
            self->fail(QStringLiteral("the server information could not be asked: ") + contextError(context));
        break;
    case PA_CONTEXT_FAILED:
        // Before ready, the server was never reached and the bare error is given. After ready, the
        // message says the server went away.
        self->fail(self->m_contextReady ? QStringLiteral("the sound server went away: ") + contextError(context)
                                        : contextError(context));
        break;
    case PA_CONTEXT_TERMINATED:
        self->fail(QStringLiteral("the sound server closed the connection"));
        break;
    default:
        break;
    }
}

void PulseAudioCapture::serverInfoArrived(pa_context *context, const pa_server_info *info, void *data)
{
    auto *self = static_cast<PulseAudioCapture *>(data);
    // A reply that arrives after stop() or after a failure is ignored.
    if (self->m_phase == Phase::Idle || self->m_phase == Phase::Failed)
        return;
    if (!info) {
        self->fail(QStringLiteral("no server information: ") + contextError(context));
        return;
    }
    // default_sink_name can be null, and it is treated like an empty name.
    const QByteArray sink = info->default_sink_name ? QByteArray(info->default_sink_name) : QByteArray();
    if (sink.isEmpty()) {
        self->fail(QStringLiteral("the sound server has no output device"));
        return;
    }
    const QString name = QString::fromUtf8(sink);
    if (name != self->outputDeviceName())
        qCDebug(lcPlatform) << "music capture: default output device" << name;
    self->setSinkName(name);
    // A later change of the default output only updates the name: the music effect's device watch restarts
    // the capture on the new device.
    if (!self->m_stream)
        self->connectStream(sink);
}

void PulseAudioCapture::serverEvent(pa_context *context, pa_subscription_event_type_t type, uint32_t, void *data)
{
    auto *self = static_cast<PulseAudioCapture *>(data);
    // Server events matter only while recording. During Starting, the first info request is still
    // pending.
    if (self->m_phase != Phase::Running)
        return;
    // Only events of the server facility are followed, which covers a change of the default sink.
    if ((type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) != PA_SUBSCRIPTION_EVENT_SERVER)
        return;
    if (pa_operation *op = pa_context_get_server_info(context, &PulseAudioCapture::serverInfoArrived, self))
        pa_operation_unref(op);
}

void PulseAudioCapture::connectStream(const QByteArray &sinkName)
{
    // The spec matches AudioCaptureFormat: signed 16-bit little-endian, 44100 Hz, two channels.
    const pa_sample_spec spec
        = { PA_SAMPLE_S16LE, AudioCaptureFormat::sampleRate, static_cast<uint8_t>(AudioCaptureFormat::channelCount) };
    m_stream = pa_stream_new(m_context, kStreamName, &spec, nullptr);
    if (!m_stream) {
        fail(QStringLiteral("the record stream could not be made: ") + contextError(m_context));
        return;
    }
    pa_stream_set_state_callback(m_stream, &PulseAudioCapture::streamStateChanged, this);
    pa_stream_set_read_callback(m_stream, &PulseAudioCapture::streamReadable, this);

    // The value −1 leaves a field at the server's default. Only fragsize is set. With
    // ADJUST_LATENCY, the server sizes fragments after it.
    pa_buffer_attr attr;
    attr.maxlength = static_cast<uint32_t>(-1);
    attr.tlength = static_cast<uint32_t>(-1);
    attr.prebuf = static_cast<uint32_t>(-1);
    attr.minreq = static_cast<uint32_t>(-1);
    attr.fragsize = static_cast<uint32_t>(pa_usec_to_bytes(kFragmentUsec, &spec));
    // The monitor source is named as the sink name followed by ".monitor".
    const QByteArray monitor = sinkName + kMonitorSuffix;
    if (pa_stream_connect_record(m_stream, monitor.constData(), &attr, PA_STREAM_ADJUST_LATENCY) < 0)
        fail(QStringLiteral("recording %1 could not start: %2")
                 .arg(QString::fromUtf8(monitor), contextError(m_context)));
}

void PulseAudioCapture::streamStateChanged(pa_stream *stream, void *data)
{
    auto *self = static_cast<PulseAudioCapture *>(data);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        // Only the first ready during Starting ends start()'s wait. Ready in other phases changes
        // nothing.
        if (self->m_phase == Phase::Starting) {
            self->m_phase = Phase::Running;
            pa_threaded_mainloop_signal(self->m_loop, 0);
        }
        break;
    case PA_STREAM_FAILED:
        self->fail(QStringLiteral("the record stream failed: ") + contextError(self->m_context));
        break;
    case PA_STREAM_TERMINATED:
        self->fail(QStringLiteral("the record stream was closed by the sound server"));
        break;
    default:
        break;
    }
}

void PulseAudioCapture::streamReadable(pa_stream *stream, size_t, void *data)
{
    auto *self = static_cast<PulseAudioCapture *>(data);
    // Every fragment already buffered is read before returning.
    while (pa_stream_readable_size(stream) > 0) {
        const void *bytes = nullptr;
        size_t length = 0;
        if (pa_stream_peek(stream, &bytes, &length) < 0) {
            self->fail(QStringLiteral("reading the record stream failed: ") + contextError(self->m_context));
            return;
        }
        // A zero length means the buffer is empty, and nothing needs dropping.
        if (length == 0)
            return;
        // A hole (no data but a length) carries nothing to hand out; it is only dropped.
        const size_t whole = length - length % AudioCaptureFormat::frameBytes;
        if (bytes && whole > 0 && self->m_phase == Phase::Running && self->m_handlers.block)
            self->m_handlers.block(QByteArray(static_cast<const char *>(bytes), static_cast<int>(whole)));
        // Each non-empty peek, holes included, must be followed by a drop, or the same fragment is
        // peeked again.
        pa_stream_drop(stream);
    }
}

void PulseAudioCapture::startTimedOut(pa_mainloop_api *api, pa_time_event *event, const struct timeval *, void *data)
{
    auto *self = static_cast<PulseAudioCapture *>(data);
    // The event is freed here and its pointer cleared, so connectAndWait and stop do not free it a
    // second time.
    api->time_free(event);
    self->m_startTimer = nullptr;
    // After Running or Failed, fail ignores this call, so a late timer cannot end a running
    // capture.
    self->fail(QStringLiteral("the sound server did not answer in time"));
}

} // namespace

std::unique_ptr<AudioCapture> createPlatformAudioCapture()
{
    // The capture is returned unstarted. Nothing connects until start().
    return std::make_unique<PulseAudioCapture>();
}

} // namespace vuq
