// One device's transport thread (64-byte reports both ways), and, in the instance named "mainThread", the device scan.
#pragma once

#include "hid/hidfirmwareinfo.h"
#include "hid/hidreport.h"
#include "hid/hidstructinfo.h"
#include "hid/lightframe.h"
#include "hid/lightqueue.h"

#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <deque>

class QTimer;
struct hid_device_;

// Scan kinds of getHidList.
namespace vuq {
constexpr int kScanFull = 10;
constexpr int kScanArrival = 11;
constexpr int kScanRemoval = 12;
} // namespace vuq

// A device instance is opened with hidOpenPath and then started; run() alternates one 64-byte read with one
// write, commands before lighting packets. Every operation but run() is called on the GUI thread.
//
// The reports that sigHidDataArrived and sigHidSnGetOver carry are 64-byte arrays allocated with new[] for
// that signal alone: connect exactly one receiver to each, which releases the array with delete[]. Nothing is
// allocated while a signal has no receiver.
class MainHidInterFace : public QThread
{
    Q_OBJECT
public:
    MainHidInterFace(int threadIndex, QString strHidName, QObject *parent = nullptr);
    ~MainHidInterFace() override;

    // Opens the device by path (the IDs are not used), queues the serial-number inquiry and starts the
    // handshake. 0 on success, -1 on failure.
    int hidOpenPath(int vid, int pid, QString path);
    // Queue a copy of the report's 64 bytes (length is not used). -1 when the device is not open.
    int writeCmdData(const unsigned char *report, int length = vuq::kReportSize);
    int writeLightData(const unsigned char *packet, int length = vuq::kReportSize);
    // Ends the device thread, closes the device and stops the handshake. Always 0.
    int hidClose();

    void setDeviceSn(QString sn);
    QString getDeviceSn();
    bool isHidOpen();
    void setDeviceType(int type);
    void setLightSendEnabled(bool enabled);
    void setAppMode(bool appMode);
    // The device thread empties the lighting queue after its next lighting write.
    void requestClearLightQueue();
    void clearLightQueue();

    // Device scan of kind vuq::kScanFull, kScanArrival or kScanRemoval, on the calling thread.
    void getHidList(int kind);
    // Asks the device for its information text; the model name, "Keyboard Name" when the device did not
    // answer, "Open error" when it could not be opened.
    QString getHidDeviceInfo(QString path);
    void setHidNameList(QStringList list);
    QList<hidStructInfo> getHidStructInfoList();
    QList<HidFirmwareInfo> getHidFirmwareInfoList();
    QMap<QString, QString> getFirmwareInfoMap();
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
    void sigGetHidListSuccessful();

protected:
    void run() override;

private:
    bool writePass(hid_device_ *handle);
    void readPass(hid_device_ *handle, int timeoutMs);
    bool takeCommand(vuq::Report *packet);
    bool hasWritable();
    unsigned char *reportCopy(const unsigned char *report);
    void closeHandleLocked();

    struct InformationEntry
    {
        QString key;
        QString value;
    };
    // One request and its answer; false when the answer was a build-date report and the request is repeated.
    bool informationExchange(hid_device_ *handle, const QString &path, QString *model);
    void queryAndKeep(const QString &path);
    void publishScanResults();

    hid_device_ *m_handle = nullptr;
    std::atomic<bool> m_open { false };
    QString m_path;

    // Scan state (only the scanning thread touches it; the results are published under m_resultLock).
    QMutex m_resultLock;
    QList<hidStructInfo> m_hidStructInfoList;
    QList<HidFirmwareInfo> m_hidFirmwareInfoList;
    QMap<QString, QString> m_firmwareInfoMap;
    QStringList m_previousPaths;
    QMap<QString, hidStructInfo> m_foundDevices;
    int m_queryCount = 0;
    QMap<QString, InformationEntry> m_informationEntries;
    QMap<QString, HidFirmwareInfo> m_firmwareInfos;
    QStringList m_hidNameList;
    std::atomic<bool> m_scanning { false };

    const int m_threadIndex;
    const QString m_strHidName;
    std::atomic<int> m_deviceType { vuq::kDeviceTypeKeyboard };
    QString m_deviceSn;
    std::atomic<bool> m_lightSendEnabled { false };
    QTimer *m_shakeHandsTimer = nullptr;
    int m_ShakeHandsRunNum = 0;
    std::atomic<bool> m_appMode { true };
    bool m_readPhase = false;

    QMutex m_commandLock;
    std::deque<vuq::Report> m_commandQueue;
    vuq::LightQueue m_lightQueue;
    int m_commandWriteFailures = 0;

    // Hands the handle over between hidClose and a device thread that did not end in time.
    QMutex m_handleLock;
    bool m_inRun = false;
    bool m_handleOrphaned = false;
    bool m_libraryHeld = false;
};
