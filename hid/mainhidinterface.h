// One device's transport thread (64-byte reports both ways), and, in the instance named "mainThread", the device scan.
#pragma once

#include "hid/hidfirmwareinfo.h"
#include "hid/hidreport.h"
#include "hid/hidstructinfo.h"
#include "hid/lightframe.h"
#include "hid/lightqueue.h"
#include "platform/readinterrupt.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

class QTimer;
struct hid_device_;

// Scan kinds of getHidList.
namespace vuq {
constexpr int kScanFull = 10;
constexpr int kScanArrival = 11;
constexpr int kScanRemoval = 12;
} // namespace vuq

// A device instance is opened with hidOpenPath and then started. run() is the writer: it sleeps until a queue
// has something to send, then writes everything there is, a command before each lighting packet, so a whole
// lighting frame goes out in one wake-up; each write returns once the device has taken the report, which is
// all the pacing a device needs. It starts a reader thread that blocks on the device with no timeout and hands every
// report on; it wakes only for a report, an unplugged device or the writer interrupting it when the link ends. Each
// thread has its own handle of the device, so that neither touches the other's error state. Every operation but run()
// is called on the GUI thread.
//
// A read error, kWriteFailuresUntilStopped failed writes in a row, or (for a keyboard, the only kind that answers
// the handshake) handshakes left unanswered for vuq::DeviceAnswerTiming::handshakeAnswerTimeoutMs mean the device
// has stopped answering: deviceStoppedAnswering is emitted once, both threads end and the queues refuse work
// until the device is closed and opened again. A read or write that finds no device ("No such device"), or a failed
// read followed by a write that finds none (a hidraw read of an unplugged device fails with EIO), means the device
// was unplugged: both threads end and the queues refuse work just the same, but nothing is emitted, since the
// removal scan that follows every unplug closes the link.
//
// The reports that sigHidDataArrived and sigHidSnGetOver carry are 64-byte arrays allocated with new[] for
// that signal alone: connect exactly one receiver to each, which releases the array with delete[]. Nothing is
// allocated while a signal has no receiver.
class MainHidInterFace : public QThread
{
    Q_OBJECT
public:
    // An interruption that reached the reader just before it entered its read is repeated after this long.
    static constexpr int kReaderInterruptRepeatMs = 20;
    static constexpr int kWriteFailuresUntilStopped = 3;

    MainHidInterFace(int threadIndex, QString strHidName, QObject *parent = nullptr);
    ~MainHidInterFace() override;

    // Opens the device by path (the IDs are not used), queues the serial-number inquiry and starts the
    // handshake. 0 on success, -1 on failure.
    int hidOpenPath(int vid, int pid, QString path);
    // Queue a copy of the report's 64 bytes (length is not used). -1 when the device is not open.
    int writeCmdData(const unsigned char *report, int length = vuq::kReportSize);
    int writeLightData(const unsigned char *packet, int length = vuq::kReportSize);
    // Writes the commands still queued, ends both threads, closes the device and stops the handshake; gives up
    // waiting for a hanging write after a second and leaves the handle to the device thread. Always 0.
    int hidClose();
    // Closes the transport and deletes it: at once when its thread has ended, else once the thread ends (a write
    // to a vanishing device can hang for the system's timeout), with its signals cut meanwhile, so that the caller
    // never waits for more than the close does. The application's end waits for such threads.
    static void closeAndRelease(MainHidInterFace *transport);

    void setDeviceSn(QString sn);
    QString getDeviceSn();
    bool isHidOpen();
    // True once the device stopped answering or was found unplugged, until it is closed.
    bool hasStoppedAnswering() const;
    // True once the device was found unplugged, or found gone by an open that failed, until it is opened again: the
    // removal scan will close the link.
    bool wasUnplugged() const;
    void setDeviceType(int type);
    void setLightSendEnabled(bool enabled);
    void setAppMode(bool appMode);
    // The device thread empties the lighting queue after its next lighting write.
    void requestClearLightQueue();
    void clearLightQueue();

    // Device scan of kind vuq::kScanFull, kScanArrival or kScanRemoval, on the calling thread.
    void getHidList(int kind);
    // Asks the device for its information text; the model name, "Keyboard Name" when the device did not
    // answer (or its answer came back cut), "Open error" when it could not be opened.
    QString getHidDeviceInfo(QString path);
    void setHidNameList(QStringList list);
    QList<hidStructInfo> getHidStructInfoList();
    QList<HidFirmwareInfo> getHidFirmwareInfoList();
    QMap<QString, QString> getFirmwareInfoMap();
    // Whether the last scan listed a supported device that did not answer its information query, answered it
    // garbled or named no known model: it is to be asked again.
    bool hasUnansweredDevices();
    // Whether the scans from now on ask again such a device, the same enumeration of it still on its node (true
    // until set otherwise; a full scan and a device the system enumerated again are always asked). Set between scans.
    void setAskSilentDevices(bool ask) { m_askSilentDevices = ask; }
    bool isScanning();

public Q_SLOTS:
    void onShakeHandsRuning();

Q_SIGNALS:
    void sigOpenHidSuccessful();
    // One per report read; length is what the read returned.
    void sigHidDataArrived(unsigned char *data, int length, int threadIndex);
    // One per serial-number reply, in addition to sigHidDataArrived; handle is this object.
    void sigHidSnGetOver(void *handle, unsigned char *data, QString strHidName);
    void sigHidWriteErrorInfo(QString errorInfo);
    // A queued command report did not reach the device (command: its byte 1), for whoever queued it; emitted on
    // the device thread, once per failed write.
    void commandWriteFailed(int command);
    void sigGetHidListSuccessful();
    // Once per open: the device stopped answering (reason: the failed operation and the library's error text).
    void deviceStoppedAnswering(QString reason);
    // At a handshake tick (GUI thread): handshake answers were read since the tick before.
    void handshakeAnswered();

protected:
    void run() override;

private:
    using Clock = std::chrono::steady_clock;

    void readLoop(hid_device_ *handle);
    // After a failed read: one handshake write tells an unplugged device (no device) from one whose reads fail;
    // false when no read failed.
    bool checkReadError(hid_device_ *handle);
    // Writes the next report, a command before a lighting packet; false when there is none to write.
    bool writeNext(hid_device_ *handle);
    // Counts failures in a row; false when the write failed.
    bool writeReport(hid_device_ *handle, const vuq::Report &packet, bool lighting);
    void drainCommands(hid_device_ *handle);
    bool takeCommand(vuq::Report *packet);
    void wakeWriter();
    // Marks the device as stopped and reports it, only the first time.
    void stopAnswering(const QString &reason);
    // Ends both threads quietly: the device is gone and the removal scan closes the link.
    void stopForRemoval(const QString &operation);
    bool keepRunning() const;
    unsigned char *reportCopy(const unsigned char *report);
    void closeHandleLocked();

    struct InformationEntry
    {
        QString key;
        QString value;
    };
    // What an information query learned: the model name (or "Keyboard Name", "Open error"), and whether the
    // last answer read came back cut or without the end of its text.
    struct InformationAnswer
    {
        QString model;
        bool cut;
    };
    InformationAnswer queryInformation(const QString &path);
    // One request and its answer; false when the answer was a build-date report and the request is repeated.
    bool informationExchange(hid_device_ *handle, const QString &path, InformationAnswer *answer);
    // False when the device did not answer, answered garbled or named no known model: it is to be asked again.
    bool queryAndKeep(const QString &path);
    // Logs, once per device until it answers properly or leaves, that its answer was of no use.
    void noteUnusableAnswer(const QString &path, const InformationAnswer &answer);
    // Forgets every device, information entry and firmware record whose path is not among those listed.
    void dropUnlisted(const QStringList &listed);
    void publishScanResults(bool unansweredListed);
    // Writes a scan's diagnostic line now, or keeps it while a scan runs: a scan that changed nothing writes one
    // line in place of all it kept.
    void scanLine(std::function<void()> write);

    hid_device_ *m_handle = nullptr; // the writer's
    hid_device_ *m_readHandle = nullptr;
    vuq::ReadInterrupt m_readInterrupt; // the writer ends the reader's blocking read with it
    std::atomic<bool> m_open { false };
    std::atomic<bool> m_stopped { false };
    std::atomic<bool> m_unplugged { false };
    QString m_path;

    // Scan state (only the scanning thread touches it; the results are published under m_resultLock).
    QMutex m_resultLock;
    QList<hidStructInfo> m_hidStructInfoList;
    QList<HidFirmwareInfo> m_hidFirmwareInfoList;
    QMap<QString, QString> m_firmwareInfoMap;
    bool m_unansweredListed = false;
    QMap<QString, hidStructInfo> m_foundDevices;
    int m_queryCount = 0;
    QMap<QString, InformationEntry> m_informationEntries;
    QMap<QString, HidFirmwareInfo> m_firmwareInfos;
    QStringList m_hidNameList;
    QSet<QString> m_unusableAnswerLogged; // paths whose unusable answer was logged
    // Devices asked without a usable answer and listed since: path -> the enumeration asked (see hidNodeInstanceOf).
    QHash<QString, QString> m_silentDevices;
    std::atomic<bool> m_askSilentDevices { true };
    std::atomic<bool> m_scanning { false };
    // The paths the last scan listed, and the lines the running scan keeps (see scanLine).
    QStringList m_listedPaths;
    bool m_holdingLines = false;
    QList<std::function<void()>> m_heldLines;

    const int m_threadIndex;
    const QString m_strHidName;
    std::atomic<int> m_deviceType { vuq::kDeviceTypeKeyboard };
    QString m_deviceSn;
    std::atomic<bool> m_lightSendEnabled { false };
    QTimer *m_shakeHandsTimer = nullptr;
    int m_ShakeHandsRunNum = 0;
    // Handshake replies read (reader thread), the count the handshake tick saw last, and since when the
    // handshakes sent have gone unanswered (invalid: the last one was answered).
    std::atomic<quint64> m_handshakeAnswers { 0 };
    quint64 m_handshakeAnswersSeen = 0;
    QElapsedTimer m_unansweredSince;
    std::atomic<bool> m_appMode { true };

    QMutex m_commandLock;
    std::deque<vuq::Report> m_commandQueue;
    vuq::LightQueue m_lightQueue;
    int m_writeFailures = 0; // in a row; writer thread only

    // The writer sleeps on m_wake until the wake count moves: every queued command, every completed lighting
    // frame, a change of the light-send flag, a stop and a close move it.
    std::mutex m_wakeLock;
    std::condition_variable m_wake;
    quint64 m_wakeCount = 0;
    QString m_readError; // the reader's failed read, for the writer to look into; under m_wakeLock

    // Hands the handle over between hidClose and a device thread that did not end in time.
    QMutex m_handleLock;
    bool m_inRun = false;
    bool m_handleOrphaned = false;
    bool m_libraryHeld = false;
    bool m_released = false; // handed to closeAndRelease while its thread still ran
};
