// The transport half of MainHidInterFace: open, queues, handshake, the device thread and close.
#include "hid/mainhidinterface.h"

#include "base/logging.h"
#include "hid/hidlibrary.h"
#include "hid/lightframe.h"

#include <QMetaMethod>
#include <QTimer>

#include <hidapi.h>

#include <chrono>
#include <cstring>
#include <thread>

using namespace vuq;

namespace {

const QString kScanningInstanceName = QStringLiteral("mainThread");
constexpr int kHandshakePeriodMs = 700;
// Pause after every pass that had work, so a 30 ms lighting frame of 11 packets goes out in a few ms.
constexpr std::chrono::microseconds kPassPause(100);
// With nothing to write the read waits this long for input instead; a queued report waits at most this.
constexpr int kIdleReadTimeoutMs = 1;
// A pass takes about a millisecond; a write to a vanishing device can block in the kernel for longer.
constexpr unsigned long kCloseWaitMs = 1000;

void registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<unsigned char *>("unsigned char*");
        qRegisterMetaType<hidStructInfo>("hidStructInfo");
        qRegisterMetaType<QList<hidStructInfo>>("QList<hidStructInfo>");
        qRegisterMetaType<HidFirmwareInfo>("HidFirmwareInfo");
        return true;
    }();
    Q_UNUSED(registered);
}

QString hidErrorText(hid_device *handle)
{
    const wchar_t *text = hid_error(handle);
    return text ? QString::fromWCharArray(text) : QString();
}

} // namespace

MainHidInterFace::MainHidInterFace(int threadIndex, QString strHidName, QObject *parent)
    : QThread(parent)
    , m_threadIndex(threadIndex)
    , m_strHidName(strHidName)
{
    registerMetaTypes();
    m_libraryHeld = acquireHidLibrary();
    if (!m_libraryHeld || m_strHidName == kScanningInstanceName)
        return;
    m_shakeHandsTimer = new QTimer(this);
    m_shakeHandsTimer->setInterval(kHandshakePeriodMs);
    connect(m_shakeHandsTimer, &QTimer::timeout, this, &MainHidInterFace::onShakeHandsRuning);
}

MainHidInterFace::~MainHidInterFace()
{
    qCDebug(lcHid) << "________________________ MainHidInterFace::~MainHidInterFace() ........";
    hidClose();
    // A thread still inside a write to a vanished device ends when the write fails; it closes the handle.
    wait();
    QMutexLocker locker(&m_handleLock);
    if (m_libraryHeld) {
        m_libraryHeld = false;
        releaseHidLibrary();
    }
}

int MainHidInterFace::hidOpenPath(int vid, int pid, QString path)
{
    Q_UNUSED(vid);
    Q_UNUSED(pid);
    qCDebug(lcHid) << "________________________ MainHidInterFace hidOpenPath:" << path;
    if (m_open || isRunning()) {
        qCWarning(lcHid) << "device is still open" << m_path;
        return -1;
    }
    m_path = path;
    if (!m_libraryHeld)
        m_libraryHeld = acquireHidLibrary();
    hid_device *handle = m_libraryHeld ? hid_open_path(path.toLatin1().constData()) : nullptr;
    if (!handle) {
        qCDebug(lcHid) << "Unable to open device\n";
        m_open = false;
        return -1;
    }
    qCDebug(lcHid) << "Open device success\n";
    m_handle = handle;
    m_open = true;
    const Report inquiry = buildSerialInquiryReport();
    writeCmdData(inquiry.data(), kReportSize);
    qCDebug(lcHid)
        << "----------------------------------------- *** Inquire [Device SN  0x15] Successful *** ---------- ";
    m_ShakeHandsRunNum = 0;
    if (m_shakeHandsTimer)
        m_shakeHandsTimer->start();
    if (hid_set_nonblocking(handle, 1) != 0)
        qCWarning(lcHid) << "device" << m_path << "stays in blocking mode:" << hidErrorText(handle);
    emit sigOpenHidSuccessful();
    return 0;
}

int MainHidInterFace::writeCmdData(const unsigned char *report, int length)
{
    Q_UNUSED(length);
    if (!m_open)
        return -1;
    Report copy;
    std::memcpy(copy.data(), report, kReportSize);
    QMutexLocker locker(&m_commandLock);
    m_commandQueue.push_back(copy);
    return 0;
}

int MainHidInterFace::writeLightData(const unsigned char *packet, int length)
{
    Q_UNUSED(length);
    if (!m_open)
        return -1;
    m_lightQueue.offer(packet, lightFramePackets(m_deviceType, m_strHidName), m_lightSendEnabled);
    return 0;
}

int MainHidInterFace::hidClose()
{
    if (m_open) {
        m_open = false;
        if (isRunning() && !wait(kCloseWaitMs))
            qCWarning(lcHid) << "device thread did not end within" << kCloseWaitMs << "ms" << m_path;
        QMutexLocker locker(&m_handleLock);
        if (m_inRun)
            m_handleOrphaned = true; // the thread closes the handle once its write returns
        else
            closeHandleLocked();
        if (m_shakeHandsTimer && m_shakeHandsTimer->isActive()) {
            m_shakeHandsTimer->stop();
            m_ShakeHandsRunNum = 0;
        }
    }
    return 0;
}

void MainHidInterFace::closeHandleLocked()
{
    if (m_handle) {
        hid_close(m_handle);
        m_handle = nullptr;
    }
    if (m_libraryHeld) {
        m_libraryHeld = false;
        releaseHidLibrary();
    }
}

void MainHidInterFace::setDeviceSn(QString sn)
{
    m_deviceSn = sn;
}

QString MainHidInterFace::getDeviceSn()
{
    return m_deviceSn;
}

bool MainHidInterFace::isHidOpen()
{
    return m_open;
}

void MainHidInterFace::setDeviceType(int type)
{
    m_deviceType = type;
}

void MainHidInterFace::setLightSendEnabled(bool enabled)
{
    m_lightSendEnabled = enabled;
}

void MainHidInterFace::setAppMode(bool appMode)
{
    m_appMode = appMode;
}

void MainHidInterFace::requestClearLightQueue()
{
    m_lightQueue.requestClear();
}

void MainHidInterFace::clearLightQueue()
{
    m_lightQueue.clear();
}

void MainHidInterFace::onShakeHandsRuning()
{
    const Report handshake = buildHandshakeReport(m_appMode);
    if (writeCmdData(handshake.data(), kReportSize) < 0) {
        qCDebug(lcHid) << "---------- *** ShakeHands Failed [MainHidInterFace] *** ---------- m_strHidName:"
                       << m_strHidName << "  Stop_m_ShakeHandsRunNum:" << m_ShakeHandsRunNum;
        return;
    }
    ++m_ShakeHandsRunNum;
}

bool MainHidInterFace::takeCommand(Report *packet)
{
    QMutexLocker locker(&m_commandLock);
    if (m_commandQueue.empty())
        return false;
    *packet = m_commandQueue.front();
    m_commandQueue.pop_front();
    return true;
}

bool MainHidInterFace::hasWritable()
{
    {
        QMutexLocker locker(&m_commandLock);
        if (!m_commandQueue.empty())
            return true;
    }
    return m_lightQueue.hasSendable(m_lightSendEnabled);
}

void MainHidInterFace::run()
{
    {
        QMutexLocker locker(&m_handleLock);
        m_inRun = true;
    }
    hid_device *handle = m_handle;
    if (m_open && !handle)
        qCWarning(lcHid) << "----------------- MainHidInterFace::run -------->>>>>>>>> Error-------------------";
    while (m_open && handle) {
        if (!m_readPhase) {
            const bool wrote = writePass(handle);
            m_readPhase = true;
            if (wrote)
                std::this_thread::sleep_for(kPassPause);
        } else {
            const bool idle = !hasWritable();
            readPass(handle, idle ? kIdleReadTimeoutMs : 0);
            m_readPhase = false;
            if (!idle)
                std::this_thread::sleep_for(kPassPause);
        }
    }
    QMutexLocker locker(&m_handleLock);
    m_inRun = false;
    if (m_handleOrphaned) {
        m_handleOrphaned = false;
        closeHandleLocked();
    }
}

bool MainHidInterFace::writePass(hid_device *handle)
{
    Report packet;
    if (takeCommand(&packet)) {
        qCDebug(lcHidReport).noquote() << "write" << hexDump(packet.data(), kReportSize);
        if (hid_write(handle, packet.data(), kReportSize) < 0) {
            if (m_commandWriteFailures++ == 0)
                qCWarning(lcHid) << "command write failed" << m_path << hidErrorText(handle);
        } else {
            m_commandWriteFailures = 0;
        }
        return true;
    }
    if (m_lightQueue.takeNext(m_lightSendEnabled, &packet)) {
        const int written = hid_write(handle, packet.data(), kReportSize);
        m_lightQueue.afterWrite();
        if (written < 0)
            emit sigHidWriteErrorInfo(
                QStringLiteral("hid_write lightData ERROR:[%1] %2").arg(written).arg(hidErrorText(handle)));
        return true;
    }
    return false;
}

void MainHidInterFace::readPass(hid_device *handle, int timeoutMs)
{
    unsigned char buffer[kReportSize] = {};
    const int read = hid_read_timeout(handle, buffer, kReportSize, timeoutMs);
    if (read < 0) {
        // A device that has gone fails at once; without the pause the thread would spin until it is closed.
        std::this_thread::sleep_for(std::chrono::milliseconds(kIdleReadTimeoutMs));
        return;
    }
    if (read == 0)
        return;
    qCDebug(lcHidReport).noquote() << "read" << hexDump(buffer, kReportSize);
    if (buffer[kOffsetCommand] == cmd::SerialNumber) {
        qCDebug(lcHid) << "------------------------------------ *** [hid_read  Read  0x15] *** "
                          "------------------------------------";
        if (isSignalConnected(QMetaMethod::fromSignal(&MainHidInterFace::sigHidSnGetOver)))
            emit sigHidSnGetOver(this, reportCopy(buffer), m_strHidName);
    }
    if (isSignalConnected(QMetaMethod::fromSignal(&MainHidInterFace::sigHidDataArrived)))
        emit sigHidDataArrived(reportCopy(buffer), read, m_threadIndex);
}

unsigned char *MainHidInterFace::reportCopy(const unsigned char *report)
{
    auto *copy = new unsigned char[kReportSize];
    std::memcpy(copy, report, kReportSize);
    return copy;
}
