// The transport half of MainHidInterFace: open, queues, handshake, the device thread and close.
#include "hid/mainhidinterface.h"

#include "base/logging.h"
#include "hid/deviceanswertiming.h"
#include "hid/lightframe.h"
#include "platform/hidlibrary.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QSet>
#include <QTimer>

#include <hidapi.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

using namespace vuq;

namespace {

const QString kScanningInstanceName = QStringLiteral("mainThread");
// A write to a vanishing device can block in the kernel; close gives up waiting after this and leaves the handle
// to the device thread, which closes it once the write returns.
constexpr unsigned long kCloseWaitMs = 1000;

// Transports whose thread outlived their close, until it ends; touched on the GUI thread only.
QSet<MainHidInterFace *> &releasedTransports()
{
    static QSet<MainHidInterFace *> transports;
    return transports;
}

// Runs as the application object ends, when no event loop deletes a released transport any more: each
// destructor waits for its thread.
void waitForReleasedTransports()
{
    const QSet<MainHidInterFace *> left = std::exchange(releasedTransports(), {});
    qDeleteAll(left);
}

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

// A read or write of a device node whose device was unplugged fails with ENODEV ("No such device"); the library
// may have spent errno on its error text, so the text counts as well.
bool isDeviceGone(int error, const QString &text)
{
    return error == ENODEV || text == QString::fromLocal8Bit(std::strerror(ENODEV));
}

// An open of a device that has left fails for want of its node (ENOENT), or finds no device behind it (ENODEV).
// Only the open's own errno tells: the library's error text for calls without a device is one for the whole
// process, which another thread's failure may have replaced.
bool isDeviceGoneAtOpen(int error)
{
    return error == ENOENT || error == ENODEV;
}

// Opens the path; on failure *error receives the open's errno.
hid_device *openDevice(const QByteArray &path, int *error)
{
    errno = 0;
    hid_device *handle = hid_open_path(path.constData());
    if (!handle)
        *error = errno;
    return handle;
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
    m_shakeHandsTimer->setInterval(deviceAnswerTiming().handshakePeriodMs);
    connect(m_shakeHandsTimer, &QTimer::timeout, this, &MainHidInterFace::onShakeHandsRuning);
}

MainHidInterFace::~MainHidInterFace()
{
    qCDebug(lcHid) << "________________________ MainHidInterFace::~MainHidInterFace() ........";
    if (m_released)
        releasedTransports().remove(this);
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
    const QByteArray latin1 = path.toLatin1();
    int error = 0;
    hid_device *handle = m_libraryHeld ? openDevice(latin1, &error) : nullptr;
    hid_device *readHandle = handle ? openDevice(latin1, &error) : nullptr;
    if (!readHandle) {
        // A device that left before it could be opened is unplugged as much as one found gone later.
        m_unplugged = m_libraryHeld && isDeviceGoneAtOpen(error);
        if (handle)
            hid_close(handle);
        qCDebug(lcHid) << "Unable to open device\n";
        m_open = false;
        return -1;
    }
    qCDebug(lcHid) << "Open device success\n";
    m_handle = handle;
    m_readHandle = readHandle;
    m_stopped = false;
    m_unplugged = false;
    m_writeFailures = 0;
    // Reports left from an earlier opening (of a device that stopped answering) are not sent: the serial
    // inquiry goes first.
    {
        QMutexLocker locker(&m_commandLock);
        m_commandQueue.clear();
    }
    m_lightQueue.clear();
    m_open = true;
    const Report inquiry = buildSerialInquiryReport();
    // Queued here, written by the writer thread; a write that fails there is reported by writeReport.
    if (writeCmdData(inquiry.data(), kReportSize) < 0)
        qCWarning(lcHid) << "the serial number inquiry could not be queued for" << path;
    else
        qCDebug(lcHid)
            << "----------------------------------------- *** Inquire [Device SN  0x15] queued *** ---------- ";
    m_ShakeHandsRunNum = 0;
    m_handshakeAnswersSeen = m_handshakeAnswers;
    m_unansweredSince.invalidate();
    if (m_shakeHandsTimer)
        m_shakeHandsTimer->start(deviceAnswerTiming().handshakePeriodMs);
    emit sigOpenHidSuccessful();
    return 0;
}

int MainHidInterFace::writeCmdData(const unsigned char *report, int length)
{
    Q_UNUSED(length);
    if (!m_open || m_stopped)
        return -1;
    Report copy;
    std::memcpy(copy.data(), report, kReportSize);
    {
        QMutexLocker locker(&m_commandLock);
        m_commandQueue.push_back(copy);
    }
    wakeWriter();
    return 0;
}

int MainHidInterFace::writeLightData(const unsigned char *packet, int length)
{
    Q_UNUSED(length);
    if (!m_open || m_stopped)
        return -1;
    const bool enabled = m_lightSendEnabled;
    // Only the packet that completes a frame gives the writer something to do.
    if (m_lightQueue.offer(packet, lightFramePackets(m_deviceType, m_strHidName), enabled)
        && m_lightQueue.hasSendable(enabled))
        wakeWriter();
    return 0;
}

void MainHidInterFace::wakeWriter()
{
    {
        std::lock_guard<std::mutex> lock(m_wakeLock);
        ++m_wakeCount;
    }
    m_wake.notify_one();
}

int MainHidInterFace::hidClose()
{
    if (m_open) {
        m_open = false;
        wakeWriter();
        if (isRunning() && !wait(kCloseWaitMs))
            qCWarning(lcHid) << "device thread did not end within" << kCloseWaitMs << "ms" << m_path;
        QMutexLocker locker(&m_handleLock);
        if (m_inRun)
            m_handleOrphaned = true; // the thread closes the handles once its write returns
        else
            closeHandleLocked();
        if (m_shakeHandsTimer && m_shakeHandsTimer->isActive()) {
            m_shakeHandsTimer->stop();
            m_ShakeHandsRunNum = 0;
        }
    }
    return 0;
}

void MainHidInterFace::closeAndRelease(MainHidInterFace *transport)
{
    if (!transport)
        return;
    transport->hidClose();
    if (!transport->isRunning()) {
        delete transport;
        return;
    }
    qCWarning(lcHid) << "the device thread of" << transport->m_path << "is left to end on its own";
    // Nothing the thread still emits reaches anyone: it allocates no report copies any more.
    transport->disconnect();
    static const bool waitsAtExit = [] {
        qAddPostRoutine(waitForReleasedTransports);
        return true;
    }();
    Q_UNUSED(waitsAtExit);
    transport->m_released = true;
    releasedTransports().insert(transport);
    connect(transport, &QThread::finished, transport, &QObject::deleteLater);
    // A thread that ended before the connection was made emitted its end to nobody (deleting twice is safe).
    if (transport->isFinished())
        transport->deleteLater();
}

void MainHidInterFace::closeHandleLocked()
{
    for (hid_device **handle : { &m_handle, &m_readHandle }) {
        if (*handle) {
            hid_close(*handle);
            *handle = nullptr;
        }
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

bool MainHidInterFace::hasStoppedAnswering() const
{
    return m_stopped;
}

bool MainHidInterFace::wasUnplugged() const
{
    return m_unplugged;
}

void MainHidInterFace::setDeviceType(int type)
{
    m_deviceType = type;
}

void MainHidInterFace::setLightSendEnabled(bool enabled)
{
    m_lightSendEnabled = enabled;
    if (enabled)
        wakeWriter(); // packets held back while sending was off may be due now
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
    if (m_stopped) {
        // Nobody answers any more: the handshake rests until the device is opened again.
        if (m_shakeHandsTimer)
            m_shakeHandsTimer->stop();
        return;
    }
    // Only a keyboard answers the handshake; one that has not for the answer timeout has stopped answering.
    const quint64 answers = m_handshakeAnswers;
    if (answers != m_handshakeAnswersSeen) {
        m_handshakeAnswersSeen = answers;
        m_unansweredSince.invalidate();
        emit handshakeAnswered();
    } else if (m_open && m_deviceType == kDeviceTypeKeyboard && m_unansweredSince.isValid()
        && m_unansweredSince.hasExpired(deviceAnswerTiming().handshakeAnswerTimeoutMs)) {
        stopAnswering(QStringLiteral("the handshake was not answered for %1 ms").arg(m_unansweredSince.elapsed()));
        return;
    }
    const Report handshake = buildHandshakeReport(m_appMode);
    if (writeCmdData(handshake.data(), kReportSize) < 0) {
        qCDebug(lcHid) << "---------- *** ShakeHands Failed [MainHidInterFace] *** ---------- m_strHidName:"
                       << m_strHidName << "  Stop_m_ShakeHandsRunNum:" << m_ShakeHandsRunNum;
        return;
    }
    if (!m_unansweredSince.isValid())
        m_unansweredSince.start();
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

bool MainHidInterFace::keepRunning() const
{
    return m_open && !m_stopped;
}

void MainHidInterFace::stopAnswering(const QString &reason)
{
    if (m_stopped.exchange(true))
        return;
    qCWarning(lcHid).noquote() << "device stopped answering:" << m_strHidName << m_path << reason;
    wakeWriter();
    emit deviceStoppedAnswering(reason);
}

void MainHidInterFace::stopForRemoval(const QString &operation)
{
    m_unplugged = true;
    if (m_stopped.exchange(true))
        return;
    qCInfo(lcHid).noquote() << "device removed:" << m_strHidName << m_path << operation << "found no device";
    wakeWriter();
}

void MainHidInterFace::run()
{
    {
        QMutexLocker locker(&m_handleLock);
        m_inRun = true;
    }
    hid_device *handle = m_handle;
    hid_device *readHandle = m_readHandle;
    if (m_open && !handle)
        qCWarning(lcHid) << "----------------- MainHidInterFace::run -------->>>>>>>>> Error-------------------";
    std::unique_ptr<QThread> reader;
    if (handle && readHandle) {
        reader.reset(QThread::create([this, readHandle] { readLoop(readHandle); }));
        reader->setObjectName(
            objectName().isEmpty() ? QStringLiteral("hidReader") : objectName() + QStringLiteral(".r"));
        reader->start();
    }
    while (handle && keepRunning()) {
        quint64 seen;
        {
            std::lock_guard<std::mutex> lock(m_wakeLock);
            seen = m_wakeCount;
        }
        if (checkReadError(handle) || writeNext(handle))
            continue;
        std::unique_lock<std::mutex> lock(m_wakeLock);
        m_wake.wait(lock, [&] { return m_wakeCount != seen; });
    }
    // A close writes what was already queued; a device that stopped answering gets nothing more.
    if (handle && !m_stopped)
        drainCommands(handle);
    if (reader) {
        // The reader blocks on the device with no timeout: interrupt its read, again should the interruption
        // have come just before the reader entered it.
        do
            m_readInterrupt.interrupt();
        while (!reader->wait(kReaderInterruptRepeatMs));
    }
    QMutexLocker locker(&m_handleLock);
    m_inRun = false;
    if (m_handleOrphaned) {
        m_handleOrphaned = false;
        closeHandleLocked();
    }
}

bool MainHidInterFace::checkReadError(hid_device *handle)
{
    QString readError;
    {
        std::lock_guard<std::mutex> lock(m_wakeLock);
        if (m_readError.isNull())
            return false;
        readError = std::exchange(m_readError, QString());
    }
    const Report handshake = buildHandshakeReport(m_appMode);
    const int written = hid_write(handle, handshake.data(), kReportSize);
    const int error = errno;
    if (written < 0 && isDeviceGone(error, hidErrorText(handle)))
        stopForRemoval(QStringLiteral("a read and a write"));
    else
        stopAnswering(QStringLiteral("read failed: %1").arg(readError));
    return true;
}

bool MainHidInterFace::writeNext(hid_device *handle)
{
    Report packet;
    if (takeCommand(&packet)) {
        writeReport(handle, packet, false);
        return true;
    }
    if (!m_lightQueue.takeNext(m_lightSendEnabled, &packet))
        return false;
    writeReport(handle, packet, true);
    m_lightQueue.afterWrite();
    return true;
}

bool MainHidInterFace::writeReport(hid_device *handle, const Report &packet, bool lighting)
{
    qCDebug(lcHidReport).noquote() << "write" << hexDump(packet.data(), kReportSize);
    const int written = hid_write(handle, packet.data(), kReportSize);
    const int writeErrno = errno;
    if (written == kReportSize) {
        m_writeFailures = 0;
        return true;
    }
    // A short write left part of the report behind: the device did not get it.
    const QString error = written < 0 ? hidErrorText(handle)
                                      : QStringLiteral("only %1 of %2 bytes written").arg(written).arg(kReportSize);
    if (written < 0 && isDeviceGone(writeErrno, error)) {
        stopForRemoval(QStringLiteral("a write"));
        return false;
    }
    if (lighting) {
        emit sigHidWriteErrorInfo(QStringLiteral("hid_write lightData ERROR:[%1] %2").arg(written).arg(error));
    } else {
        if (m_writeFailures == 0)
            qCWarning(lcHid) << "command write failed" << m_path << error;
        emit commandWriteFailed(packet[kOffsetCommand]);
    }
    if (++m_writeFailures >= kWriteFailuresUntilStopped)
        stopAnswering(QStringLiteral("%1 writes failed in a row: %2").arg(m_writeFailures).arg(error));
    return false;
}

void MainHidInterFace::drainCommands(hid_device *handle)
{
    Report packet;
    while (!m_stopped && takeCommand(&packet))
        writeReport(handle, packet, false);
}

void MainHidInterFace::readLoop(hid_device *handle)
{
    m_readInterrupt.attachCurrentThread();
    unsigned char buffer[kReportSize];
    while (keepRunning()) {
        std::memset(buffer, 0, sizeof buffer);
        const int read = hid_read_timeout(handle, buffer, kReportSize, -1);
        const int error = errno;
        if (read < 0) {
            // A read the writer interrupted because the link ends is no failure of the device.
            if (!keepRunning())
                break;
            // Nor is a signal meant for another part of the program (a started program ending, say).
            if (error == EINTR)
                continue;
            const QString text = hidErrorText(handle);
            if (isDeviceGone(error, text)) {
                stopForRemoval(QStringLiteral("a read"));
            } else {
                // A hidraw read of an unplugged device fails with EIO, as a read error of a present one does; the
                // writer tells them apart with one write, which finds no device only after an unplug.
                {
                    std::lock_guard<std::mutex> lock(m_wakeLock);
                    // Never null: a null text is how the writer knows that no read failed.
                    m_readError = text.isNull() ? QString::fromLocal8Bit(std::strerror(error)) : text;
                }
                wakeWriter();
            }
            break;
        }
        if (read == 0)
            continue;
        qCDebug(lcHidReport).noquote() << "read" << hexDump(buffer, kReportSize);
        if (buffer[kOffsetCommand] == cmd::Handshake)
            ++m_handshakeAnswers;
        if (buffer[kOffsetCommand] == cmd::SerialNumber) {
            qCDebug(lcHid) << "------------------------------------ *** [hid_read  Read  0x15] *** "
                              "------------------------------------";
            if (isSignalConnected(QMetaMethod::fromSignal(&MainHidInterFace::sigHidSnGetOver)))
                emit sigHidSnGetOver(this, reportCopy(buffer), m_strHidName);
        }
        if (isSignalConnected(QMetaMethod::fromSignal(&MainHidInterFace::sigHidDataArrived)))
            emit sigHidDataArrived(reportCopy(buffer), read, m_threadIndex);
    }
    m_readInterrupt.detach();
}

unsigned char *MainHidInterFace::reportCopy(const unsigned char *report)
{
    auto *copy = new unsigned char[kReportSize];
    std::memcpy(copy, report, kReportSize);
    return copy;
}
