// Sending a firmware image to a keyboard's boot loader: numbered blocks of 48 inverted image bytes, each answered
// by the boot loader, then an end report. Runs on one worker thread of its own and reports through signals, which
// reach receivers on other threads queued.
#pragma once

#include "hid/hidreport.h"
#include "platform/bootloaderport.h"

#include <QByteArray>
#include <QObject>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace vuq {

// What one upgrade sends, fixed when it starts.
struct FirmwareJob
{
    QByteArray image; // the memory image read from the HEX file
    int imageSize = 0; // the bytes sent: the chip family's image size
    // The one boot loader the image may go to: the keyboard's own. Another boot loader on the bus belongs to
    // another keyboard, which may take this image (both built-in images are for one chip family).
    QString bootLoaderPath;
    // The USB port it was found on (empty: not known). An attempt that finds another device on that path (the boot
    // loader left and another took its node) writes nothing.
    QString bootLoaderPort;
    // Whether `bootLoaderPort` is checked at each attempt also when it is empty: the boot loader was taken on a port
    // that cannot be read, and one on a port that can is another device.
    bool portChecked = false;
    // Which enumeration of its device the boot loader was (see hidNodeInstanceOf; empty: not known). An attempt
    // that finds another one on its path and port (it was pulled, and another device took its node) writes nothing.
    QString bootLoaderInstance;
    // Whether a cut transfer starts again by itself. Not for a boot loader whose port or enumeration is not known:
    // between attempts another device could take its node, and nothing would tell.
    bool restartable = true;
};

class FirmwareTransfer : public QObject
{
    Q_OBJECT
public:
    static constexpr int kBlockBytes = 48;
    static constexpr int kMaxRestarts = 4;
    static constexpr int kDefaultReadTimeoutMs = 5000;

    // Error codes of a failed attempt, as the log shows them.
    enum ErrorCode {
        WriteBlockFailed = 100,
        ReadReplyFailed = 101, // also a reply that did not come in time
        BlockRejected = 102, // reply byte 2 = 1
        BlockRejectedOther = 103, // reply byte 2 = 2
        WriteEndFailed = 104,
        NoBootLoader = 110,
        OpenFailed = 111,
    };

    explicit FirmwareTransfer(QObject *parent = nullptr);
    // Stops a running transfer at the next report and waits for its thread.
    ~FirmwareTransfer() override;

    void setReadTimeout(int ms) { m_readTimeoutMs = ms; }
    // Where the ports come from (the platform's by default).
    void setPortFactory(BootLoaderPortFactory factory);

    // Starts the transfer on its worker thread: open the job's boot loader, send the image; after a failed attempt
    // the whole transfer starts again, at most kMaxRestarts times (each transfer counts its own), always to that
    // boot loader (an attempt that finds it gone, or another device in its place, fails). False when one is running
    // already.
    bool start(std::shared_ptr<const FirmwareJob> job);
    bool isRunning() const { return m_running; }
    // The boot loaders on the bus now (keyboards waiting in update mode).
    QStringList bootLoaderPaths();
    bool bootLoaderPresent() { return !bootLoaderPaths().isEmpty(); }
    // A boot loader arrived anew: the count of restarts begins again at 0 (as it does at every start).
    void resetRestarts() { m_restarts = 0; }
    int restarts() const { return m_restarts; }

    static int blockCount(int imageSize);
    // Block `block` of the job: 01 0C 00 <block high> <block low> <n + 2>, n inverted image bytes, two filler
    // bytes.
    static Report blockReport(const FirmwareJob &job, int block, unsigned char filler1, unsigned char filler2);
    static Report endReport();

Q_SIGNALS:
    // After every block written: progress(N, blocks written so far).
    void progress(int total, int done);
    void succeeded();
    // Every attempt that failed, with its error code.
    void attemptFailed(int errorCode);
    // A failed attempt is followed by attempt `attempt` of `attempts`, which starts again from block 0.
    void restarted(int attempt, int attempts);
    // The last attempt failed too.
    void failed();

private:
    void run(std::shared_ptr<const FirmwareJob> job);
    // One attempt: 0 on success, else the error code.
    int attempt(const FirmwareJob &job);
    int flashFirmware(BootLoaderPort &port, const FirmwareJob &job);
    // Whether the job's path still holds its boot loader: on its port, as the same enumeration of its device.
    static bool isJobsBootLoader(const FirmwareJob &job);
    // After a failed attempt: true (and one restart more counted) while restarts are left.
    bool retryFirmwareUpgrade();

    BootLoaderPortFactory m_factory;
    std::mutex m_factoryLock;
    std::atomic<int> m_readTimeoutMs { kDefaultReadTimeoutMs };
    std::atomic<bool> m_running { false };
    std::atomic<bool> m_stop { false };
    std::atomic<int> m_restarts { 0 };
    std::thread m_worker;
};

} // namespace vuq
