// The music effect's capture of what the computer plays, handed to the GUI thread block by block.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

namespace vuq {
class AudioCapture;
}

class DSoundCardAudioCapture : public QObject
{
    Q_OBJECT
public:
    DSoundCardAudioCapture();
    ~DSoundCardAudioCapture() override;

    // Starts recording the default output device: 0 on success, -1 when it could not start or is already
    // recording (a running capture is never started twice).
    int initCapture();
    // Stops recording and releases the capture's thread and server connection; always 0.
    int stopCapture();
    // False again once the capture ended by itself (the sound server went away).
    bool isCapturing() const { return m_capturing; }
    // The default output device as the sound server last named it; empty while not recording.
    QString outputDeviceName() const;

Q_SIGNALS:
    // Interleaved 16-bit stereo at 44100 Hz, about 10 ms per block. Emitted on the capture's worker thread, so
    // receivers on the GUI thread get it queued, each with its own copy of the bytes.
    void sigSendCaptureAudioData(const QByteArray &data);
    // The capture ended by itself; isCapturing() is false from here on. Delivered on the object's thread.
    void captureFailed(const QString &reason);

private:
    void onCaptureFailed(unsigned generation, const QString &reason);

    std::unique_ptr<vuq::AudioCapture> m_capture;
    bool m_capturing = false;
    // Tells a failure of an earlier run, still queued, from one of the run now going.
    unsigned m_generation = 0;
};
