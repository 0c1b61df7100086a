/*
 * Writes a firmware image to a device's boot loader on a worker thread. Each attempt gets a port
 * from the replaceable factory and checks that the boot loader is listed and is still the job's
 * device, before opening it and again after. It then writes the image block by block, reading a
 * reply after each block, and finishes with an end report. run repeats attempts for a restartable
 * job until the restart limit or a stop. All signals are emitted on the worker thread.
 */
#include "hid/firmwaretransfer.h"

#include "base/logging.h"
#include "platform/usbport.h"

#include <random>

namespace vuq {

namespace {

constexpr unsigned char kCommandBlock = 0x0C;
constexpr int kReplyStatusByte = 2;

// Besides WriteEndFailed, only codes below NoBootLoader are logged here.
void logFailure(int code)
{
    if (code == FirmwareTransfer::WriteEndFailed)
        qCWarning(lcHid).noquote() << QStringLiteral("Upgrade failed !  ErrorCode[%1]").arg(code);
    else if (code < FirmwareTransfer::NoBootLoader)
        qCWarning(lcHid).noquote() << QStringLiteral("Upgrade failed ! ErrorCode[%1]").arg(code);
}

} // namespace

FirmwareTransfer::FirmwareTransfer(QObject *parent)
    : QObject(parent)
    , m_factory(createBootLoaderPort)
{
}

FirmwareTransfer::~FirmwareTransfer()
{
    // Setting the stop flag ends a running transfer at its next block and rules out further
    // restarts; the thread is then joined.
    m_stop = true;
    if (m_worker.joinable())
        m_worker.join();
}

void FirmwareTransfer::setPortFactory(BootLoaderPortFactory factory)
{
    std::lock_guard<std::mutex> lock(m_factoryLock);
    // An empty factory brings back the default boot loader port.
    m_factory = factory ? std::move(factory) : BootLoaderPortFactory(createBootLoaderPort);
}

bool FirmwareTransfer::start(std::shared_ptr<const FirmwareJob> job)
{
    // A second start while one runs, or a null job, is refused.
    if (m_running || !job)
        return false;
    if (m_worker.joinable())
        m_worker.join(); // the last transfer's thread, which has ended
    m_running = true;
    m_stop = false;
    m_restarts = 0; // a transfer has restarts of its own, whatever the last one used
    m_worker = std::thread([this, job] { run(job); });
    return true;
}

QStringList FirmwareTransfer::bootLoaderPaths()
{
    std::unique_ptr<BootLoaderPort> port;
    {
        std::lock_guard<std::mutex> lock(m_factoryLock);
        // The factory is called under the lock, so a concurrent setPortFactory cannot replace it
        // mid-call.
        port = m_factory();
    }
    return port->findBootLoaders();
}

int FirmwareTransfer::blockCount(int imageSize)
{
    // Rounds up: an image one byte past a whole number of blocks needs one more block.
    return (imageSize + kBlockBytes - 1) / kBlockBytes;
}

// Byte 2 stays zero, bytes 3 and 4 hold the block number high byte first, and byte 5 counts the
// data plus two filler bytes. The data is sent bitwise inverted. Only the last block is short. For
// an image of two full blocks plus 10 bytes, block 2 carries 10 bytes and a length byte of 12.
// Addresses past the image data are sent as inverted zero, that is 0xFF.
Report FirmwareTransfer::blockReport(const FirmwareJob &job, int block, unsigned char filler1, unsigned char filler2)
{
    const int total = blockCount(job.imageSize);
    const int n = block == total - 1 ? job.imageSize - kBlockBytes * (total - 1) : kBlockBytes;
    Report report {};
    report[0] = kReportId;
    report[1] = kCommandBlock;
    report[3] = static_cast<unsigned char>(block >> 8);
    report[4] = static_cast<unsigned char>(block & 0xFF);
    report[5] = static_cast<unsigned char>(n + 2);
    for (int i = 0; i < n; ++i) {
        const int address = block * kBlockBytes + i;
        const unsigned char byte = address < job.image.size() ? static_cast<unsigned char>(job.image[address]) : 0;
        report[6 + i] = static_cast<unsigned char>(~byte);
    }
    report[6 + n] = filler1;
    report[7 + n] = filler2;
    return report;
}

Report FirmwareTransfer::endReport()
{
    Report report {};
    report[0] = kReportId;
    report[1] = kCommandBlock;
    // Block number 0xFFFF with no data marks the end.
    report[3] = 0xFF;
    report[4] = 0xFF;
    return report;
}

void FirmwareTransfer::run(std::shared_ptr<const FirmwareJob> job)
{
    for (;;) {
        const int code = attempt(*job);
        if (code == 0) {
            m_running = false;
            emit succeeded();
            return;
        }
        emit attemptFailed(code);
        if (!job->restartable || !retryFirmwareUpgrade()) {
            m_running = false;
            emit failed();
            return;
        }
    }
}

// restarted gives the number of the attempt about to run and the total allowed. After the first
// failure m_restarts is 1, so it reports attempt 2 of kMaxRestarts + 1.
bool FirmwareTransfer::retryFirmwareUpgrade()
{
    if (m_stop || m_restarts >= kMaxRestarts)
        return false;
    ++m_restarts;
    qCDebug(lcHid) << "firmware transfer: restart" << m_restarts;
    emit restarted(m_restarts + 1, kMaxRestarts + 1);
    return true;
}

int FirmwareTransfer::attempt(const FirmwareJob &job)
{
    std::unique_ptr<BootLoaderPort> port;
    {
        std::lock_guard<std::mutex> lock(m_factoryLock);
        port = m_factory();
    }
    qCDebug(lcHid) << "firmware transfer: looking for the boot loader" << job.bootLoaderPath;
    // The path must be among the boot loaders listed right now, not just recorded in the job.
    if (job.bootLoaderPath.isEmpty() || !port->findBootLoaders().contains(job.bootLoaderPath)) {
        qCWarning(lcHid) << "Not find the upgrade device !";
        return NoBootLoader;
    }
    if (!isJobsBootLoader(job))
        return NoBootLoader;
    qCDebug(lcHid) << "-------------------------- ******** path:" << job.bootLoaderPath;
    if (!port->open(job.bootLoaderPath)) {
        qCWarning(lcHid) << "boot loader cannot be opened:" << port->lastError();
        qCWarning(lcHid) << "Open device failed !";
        return OpenFailed;
    }
    // What was opened is what stands there once open: another device that took the node meanwhile is not written.
    if (!isJobsBootLoader(job)) {
        port->close();
        return NoBootLoader;
    }
    qCDebug(lcHid) << "boot loader opened";
    const int code = flashFirmware(*port, job);
    port->close();
    return code;
}

bool FirmwareTransfer::isJobsBootLoader(const FirmwareJob &job)
{
    // When portChecked is set, the recorded port must match even when it is empty.
    if ((job.portChecked || !job.bootLoaderPort.isEmpty()) && usbPortOf(job.bootLoaderPath) != job.bootLoaderPort) {
        qCWarning(lcHid) << "Not find the upgrade device !" << job.bootLoaderPath << "is no longer on USB port"
                         << job.bootLoaderPort;
        return false;
    }
    // The node instance is compared only when the job recorded one.
    if (!job.bootLoaderInstance.isEmpty() && hidNodeInstanceOf(job.bootLoaderPath) != job.bootLoaderInstance) {
        qCWarning(lcHid) << "Not find the upgrade device !" << job.bootLoaderPath
                         << "is another device now, enumerated since the transfer began";
        return false;
    }
    return true;
}

int FirmwareTransfer::flashFirmware(BootLoaderPort &port, const FirmwareJob &job)
{
    const int total = blockCount(job.imageSize);
    // The two filler bytes of each block are fresh random values from a generator seeded per
    // flash.
    std::minstd_rand filler(std::random_device {}());
    Report reply {};
    for (int block = 0; block < total; ++block) {
        if (m_stop)
            return WriteBlockFailed;
        const Report report = blockReport(
            job, block, static_cast<unsigned char>(filler() & 0xFF), static_cast<unsigned char>(filler() & 0xFF));
        if (!port.write(report.data())) {
            logFailure(WriteBlockFailed);
            return WriteBlockFailed;
        }
        // Progress counts blocks written, before the device's reply to that block is read.
        emit progress(total, block + 1);
        if (port.read(reply.data(), m_readTimeoutMs) <= 0) {
            qCWarning(lcHid) << "boot loader reply:" << port.lastError();
            logFailure(ReadReplyFailed);
            return ReadReplyFailed;
        }
        // Status 1 and 2 stop the transfer with their own codes; every other status lets the next
        // block go.
        if (reply[kReplyStatusByte] == 1 || reply[kReplyStatusByte] == 2) {
            const int code = reply[kReplyStatusByte] == 1 ? BlockRejected : BlockRejectedOther;
            logFailure(code);
            return code;
        }
    }
    // The end report is written without waiting for a reply.
    if (!port.write(endReport().data())) {
        logFailure(WriteEndFailed);
        return WriteEndFailed;
    }
    qCDebug(lcHid) << "------------- *** WriteFile Stop succerssful *** --------------- ";
    return 0;
}

} // namespace vuq
