// The boot-loader transfer against the simulated boot loader: the blocks and the end report on the wire, the
// flash the boot loader ends up with, rejected blocks, a boot loader that leaves, one that never answers, and
// one that cannot be opened.
#include "hid/firmwareimage.h"
#include "hid/firmwaretransfer.h"
#include "hid/hidreport.h"
#include "platform/usbport.h"

#include "hidsim.h"

#include <QtTest>

#include <memory>

namespace {

constexpr int kWaitMs = 20000;
const std::string kLoaderPath = "/dev/hidraw12";

hidsim::DeviceConfig bootLoader(const std::string &id, const std::string &path, uint16_t pid = 0x3F00)
{
    hidsim::DeviceConfig config = hidsim::DeviceConfig::bootLoader(id);
    config.pid = pid;
    config.path = path;
    return config;
}

std::shared_ptr<const vuq::FirmwareJob> builtInJob(const std::string &bootLoaderPath = kLoaderPath)
{
    auto job = std::make_shared<vuq::FirmwareJob>();
    job->bootLoaderPath = QString::fromStdString(bootLoaderPath);
    const vuq::FirmwareImage image = vuq::loadFirmwareImage(vuq::builtInImagePath(QStringLiteral("Kbx054Q")));
    job->image = image.bytes;
    job->imageSize = 0x10000;
    return job;
}

std::vector<hidsim::WriteRecord> blockWrites(const std::string &path, int block)
{
    std::vector<hidsim::WriteRecord> found;
    for (const hidsim::WriteRecord &w : hidsim::writesTo(path))
        if (w.command() == vuq::cmd::FirmwareBlock && (w.at(3) << 8 | w.at(4)) == block)
            found.push_back(w);
    return found;
}

QList<int> fiveTimes(int code)
{
    return QList<int>() << code << code << code << code << code;
}

// What the transfer reported, received on the test's thread.
struct Outcome : QObject
{
    explicit Outcome(vuq::FirmwareTransfer *transfer)
    {
        connect(transfer, &vuq::FirmwareTransfer::progress, this, [this](int total, int done) {
            lastTotal = total;
            dones.append(done);
        });
        connect(transfer, &vuq::FirmwareTransfer::succeeded, this, [this] { ++succeeded; });
        connect(transfer, &vuq::FirmwareTransfer::failed, this, [this] { ++failed; });
        connect(transfer, &vuq::FirmwareTransfer::attemptFailed, this, [this](int code) { codes.append(code); });
    }
    bool ended() const { return succeeded + failed > 0; }

    int lastTotal = 0;
    QList<int> dones;
    QList<int> codes;
    int succeeded = 0;
    int failed = 0;
};

} // namespace

class TestFirmwareTransfer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { hidsim::reset(); }

    void blockLayout_data()
    {
        QTest::addColumn<int>("imageSize");
        QTest::addColumn<int>("blocks");
        QTest::addColumn<int>("lastLength");
        QTest::newRow("M252") << 0x10000 << 1366 << 18;
        QTest::newRow("NUC") << 0x8000 << 683 << 34;
        QTest::newRow("SN") << 0x7800 << 640 << 50;
    }

    void blockLayout()
    {
        QFETCH(int, imageSize);
        QFETCH(int, blocks);
        QFETCH(int, lastLength);
        vuq::FirmwareJob job;
        job.image = QByteArray(0x10000, '\0');
        job.image[0] = char(0xA5);
        job.imageSize = imageSize;
        QCOMPARE(vuq::FirmwareTransfer::blockCount(imageSize), blocks);
        const vuq::Report first = vuq::FirmwareTransfer::blockReport(job, 0, 0x11, 0x22);
        QCOMPARE(int(first[5]), 50);
        QCOMPARE(int(first[6]), 0x5A);
        QCOMPARE(int(first[7]), 0xFF);
        QCOMPARE(int(first[54]), 0x11);
        QCOMPARE(int(first[55]), 0x22);
        const vuq::Report last = vuq::FirmwareTransfer::blockReport(job, blocks - 1, 0x11, 0x22);
        QCOMPARE(int(last[3] << 8 | last[4]), blocks - 1);
        QCOMPARE(int(last[5]), lastLength);
        QCOMPARE(int(last[6 + lastLength - 2]), 0x11);
        QVERIFY(std::all_of(last.begin() + 8 + lastLength - 2, last.end(), [](unsigned char b) { return b == 0; }));
    }

    void wholeImageReachesTheBootLoader()
    {
        hidsim::Device loader = hidsim::addDevice(bootLoader("bl1", kLoaderPath));
        vuq::FirmwareTransfer transfer;
        Outcome outcome(&transfer);
        const auto job = builtInJob();
        QVERIFY(transfer.start(job));
        QVERIFY(!transfer.start(job)); // one at a time
        QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), kWaitMs);
        QCOMPARE(outcome.succeeded, 1);

        const std::vector<hidsim::WriteRecord> writes = hidsim::writesTo(kLoaderPath);
        QCOMPARE(int(writes.size()), 1367);
        for (int i = 0; i < 1366; ++i) {
            const hidsim::WriteRecord &w = writes[size_t(i)];
            QCOMPARE(int(w.at(0)), 0x01);
            QCOMPARE(int(w.at(1)), int(vuq::cmd::FirmwareBlock));
            QCOMPARE(int(w.at(3) << 8 | w.at(4)), i);
            const int n = i == 1365 ? 16 : 48;
            QCOMPARE(int(w.at(5)), n + 2);
            for (int k = 0; k < n; ++k) {
                if (w.at(size_t(6 + k)) != uint8_t(~uint8_t(job->image[i * 48 + k])))
                    QFAIL(qPrintable(QStringLiteral("block %1 byte %2 is not the inverted image").arg(i).arg(k)));
            }
        }
        QCOMPARE(int(writes[255].at(3)), 0x00);
        QCOMPARE(int(writes[255].at(4)), 0xFF);
        QCOMPARE(int(writes[256].at(3)), 0x01);
        QCOMPARE(int(writes[256].at(4)), 0x00);
        const hidsim::WriteRecord &last = writes[1365];
        QCOMPARE(QByteArray::fromStdString(hidsim::toHex(hidsim::Bytes(last.data.begin(), last.data.begin() + 6))),
            QByteArray("010c00055512"));
        QVERIFY(std::all_of(last.data.begin() + 24, last.data.end(), [](uint8_t b) { return b == 0; }));
        hidsim::Bytes end(64, 0);
        end[0] = 0x01;
        end[1] = vuq::cmd::FirmwareBlock;
        end[3] = end[4] = 0xFF;
        QVERIFY(writes.back().data == end);

        const hidsim::Bytes flash = loader.flash();
        QVERIFY(QByteArray(reinterpret_cast<const char *>(flash.data()), int(flash.size())) == job->image);
        QCOMPARE(outcome.lastTotal, 1366);
        QCOMPARE(outcome.dones.size(), 1366);
        QCOMPARE(outcome.dones.last(), 1366);
        QVERIFY(!loader.isPlugged()); // it restarted after the end report
    }

    // Every reply rejects block 0: five attempts of block 0 each, then the end.
    void rejectedBlocksEndAfterFourRestarts_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("code");
        QTest::newRow("1") << 1 << 102;
        QTest::newRow("2") << 2 << 103;
    }

    void rejectedBlocksEndAfterFourRestarts()
    {
        QFETCH(int, status);
        QFETCH(int, code);
        hidsim::Device loader = hidsim::addDevice(bootLoader("bl1", kLoaderPath));
        loader.setBootLoaderReply(status);
        vuq::FirmwareTransfer transfer;
        Outcome outcome(&transfer);
        QVERIFY(transfer.start(builtInJob()));
        QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), kWaitMs);
        QCOMPARE(outcome.failed, 1);
        QCOMPARE(int(hidsim::writesTo(kLoaderPath).size()), 5);
        QCOMPARE(int(blockWrites(kLoaderPath, 0).size()), 5);
        QCOMPARE(outcome.codes, fiveTimes(code));
    }

    // A boot loader whose port is not known is written once: a restart could reach another device that took its
    // node meanwhile.
    void transferOfUnknownPortDoesNotRestart()
    {
        hidsim::Device loader = hidsim::addDevice(bootLoader("bl1", kLoaderPath));
        loader.setBootLoaderReply(1);
        auto job = std::make_shared<vuq::FirmwareJob>(*builtInJob());
        job->restartable = false;
        vuq::FirmwareTransfer transfer;
        Outcome outcome(&transfer);
        QVERIFY(transfer.start(job));
        QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), kWaitMs);
        QCOMPARE(outcome.failed, 1);
        QCOMPARE(int(hidsim::writesTo(kLoaderPath).size()), 1);
        QCOMPARE(transfer.restarts(), 0);
    }

    // A reply of 3 to one block is no rejection; only 1 and 2 are.
    void otherStatusesAreAccepted()
    {
        hidsim::Device loader = hidsim::addDevice(bootLoader("bl1", kLoaderPath));
        loader.setBootLoaderReply(3);
        vuq::FirmwareTransfer transfer;
        Outcome outcome(&transfer);
        QVERIFY(transfer.start(builtInJob()));
        QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), kWaitMs);
        QCOMPARE(outcome.succeeded, 1);
    }

    // The boot loader goes in the middle: the attempt fails, and so do the restarts, which find none.
    void bootLoaderThatLeavesEndsTheTransfer()
    {
        hidsim::Device loader = hidsim::addDevice(bootLoader("bl1", kLoaderPath));
        loader.unplugAfterWrites(700);
        vuq::FirmwareTransfer transfer;
        Outcome outcome(&transfer);
        QVERIFY(transfer.start(builtInJob()));
        QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), kWaitMs);
        QCOMPARE(outcome.failed, 1);
        QCOMPARE(outcome.codes.first(), int(vuq::FirmwareTransfer::ReadReplyFailed));
        QCOMPARE(outcome.codes.size(), 5);
        QCOMPARE(outcome.codes.last(), int(vuq::FirmwareTransfer::NoBootLoader));
    }

    // A boot loader that never answers: each attempt ends after the read timeout with error 101.
    void muteBootLoaderTimesOut()
    {
        hidsim::Device loader = hidsim::addDevice(bootLoader("bl1", kLoaderPath));
        loader.setMute(true);
        vuq::FirmwareTransfer transfer;
        transfer.setReadTimeout(20);
        Outcome outcome(&transfer);
        QVERIFY(transfer.start(builtInJob()));
        QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), kWaitMs);
        QCOMPARE(outcome.failed, 1);
        QCOMPARE(outcome.codes, fiveTimes(vuq::FirmwareTransfer::ReadReplyFailed));
        QCOMPARE(loader.blocksTaken(), 5);
    }

    // A write that hangs for longer than a reply may take is waited out: the reply is read once the write has
    // returned, and the transfer goes on.
    void stalledWriteIsWaitedOut()
    {
        hidsim::Device loader = hidsim::addDevice(bootLoader("bl1", kLoaderPath));
        QCOMPARE(hidsim::applyControlLine("stall bl1 300 2"), std::string());
        vuq::FirmwareTransfer transfer;
        transfer.setReadTimeout(100);
        Outcome outcome(&transfer);
        QVERIFY(transfer.start(builtInJob()));
        QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), kWaitMs);
        QCOMPARE(outcome.succeeded, 1);
        QVERIFY(outcome.codes.isEmpty());
        QCOMPARE(loader.blocksTaken(), 1366);
    }

    // The image goes to the job's boot loader only: another one listed before it (of another keyboard, which
    // may take the image of this one's chip family) gets nothing, also when the job's cannot be opened or is gone.
    void onlyTheJobsBootLoaderIsWritten_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("targetOpens");
        QTest::addColumn<QList<int>>("codes");
        const QString own = QString::fromStdString(kLoaderPath);
        QTest::newRow("its own") << own << true << QList<int>();
        QTest::newRow("its own cannot be opened") << own << false << fiveTimes(vuq::FirmwareTransfer::OpenFailed);
        QTest::newRow("its own is gone") << QStringLiteral("/dev/hidraw14") << true
                                         << fiveTimes(vuq::FirmwareTransfer::NoBootLoader);
        QTest::newRow("none named") << QString() << true << fiveTimes(vuq::FirmwareTransfer::NoBootLoader);
    }

    void onlyTheJobsBootLoaderIsWritten()
    {
        QFETCH(QString, target);
        QFETCH(bool, targetOpens);
        QFETCH(QList<int>, codes);
        hidsim::addDevice(bootLoader("bl2", "/dev/hidraw11", 0x3F02));
        // 0C45:6565 is a boot loader of the other vendor.
        hidsim::DeviceConfig config = bootLoader("bl1", kLoaderPath, 0x6565);
        config.vid = 0x0C45;
        hidsim::Device own = hidsim::addDevice(config);
        if (!targetOpens)
            own.failOpens(-1);
        vuq::FirmwareTransfer transfer;
        QCOMPARE(transfer.bootLoaderPaths(), QStringList({ "/dev/hidraw11", QString::fromStdString(kLoaderPath) }));
        Outcome outcome(&transfer);
        QVERIFY(transfer.start(builtInJob(target.toStdString())));
        QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), kWaitMs);
        QCOMPARE(outcome.codes, codes);
        QCOMPARE(outcome.succeeded, int(codes.isEmpty()));
        QCOMPARE(own.blocksTaken(), codes.isEmpty() ? 1366 : 0);
        QCOMPARE(int(hidsim::writesTo("/dev/hidraw11").size()), 0);
    }

    // Each transfer has restarts of its own: a second one after a transfer that used all four, with no arrival of
    // a boot loader heard between, is attempted five times too.
    void eachTransferHasItsOwnRestarts()
    {
        hidsim::Device loader = hidsim::addDevice(bootLoader("bl1", kLoaderPath));
        loader.setBootLoaderReply(1);
        vuq::FirmwareTransfer transfer;
        for (int transfers = 1; transfers <= 2; ++transfers) {
            Outcome outcome(&transfer);
            QVERIFY(transfer.start(builtInJob()));
            QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), kWaitMs);
            QCOMPARE(outcome.failed, 1);
            QCOMPARE(outcome.codes, fiveTimes(vuq::FirmwareTransfer::BlockRejected));
            QCOMPARE(int(hidsim::writesTo(kLoaderPath).size()), 5 * transfers);
        }
    }

    // A block's write blocks; meanwhile its boot loader is pulled and another one is plugged on the same node and
    // port. The restarts find another enumeration of a device there and write nothing into it.
    void restartsWriteOnlyTheEnumerationTheyBeganWith()
    {
        hidsim::DeviceConfig config = bootLoader("bl1", kLoaderPath);
        config.port = "1-1";
        hidsim::Device own = hidsim::addDevice(config);
        own.stallWrites(std::chrono::milliseconds(10 * kWaitMs), 1); // until its faults are cleared
        auto job = std::make_shared<vuq::FirmwareJob>(*builtInJob());
        job->bootLoaderPort = vuq::usbPortOf(job->bootLoaderPath);
        job->bootLoaderInstance = vuq::hidNodeInstanceOf(job->bootLoaderPath);
        QCOMPARE(job->bootLoaderPort, QStringLiteral("1-1"));
        QVERIFY(!job->bootLoaderInstance.isEmpty());
        vuq::FirmwareTransfer transfer;
        Outcome outcome(&transfer);
        QVERIFY(transfer.start(job));
        QVERIFY(hidsim::waitForCommand(kLoaderPath, vuq::cmd::FirmwareBlock, 1, std::chrono::milliseconds(kWaitMs)));
        own.unplug();
        config.id = "bl2";
        hidsim::Device other = hidsim::addDevice(config);
        own.clearFaults(); // the blocked write returns, failed
        QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), kWaitMs);
        QCOMPARE(outcome.failed, 1);
        QCOMPARE(outcome.codes.first(), int(vuq::FirmwareTransfer::WriteBlockFailed));
        QCOMPARE(outcome.codes.mid(1), fiveTimes(vuq::FirmwareTransfer::NoBootLoader).mid(1));
        QCOMPARE(other.blocksTaken(), 0);
        QCOMPARE(int(hidsim::writesTo(kLoaderPath).size()), 1); // the blocked block alone
    }

    // A new arrival of the boot loader starts the count of restarts again.
    void restartCountResets()
    {
        hidsim::Device loader = hidsim::addDevice(bootLoader("bl1", kLoaderPath));
        loader.setBootLoaderReply(1);
        vuq::FirmwareTransfer transfer;
        Outcome outcome(&transfer);
        QVERIFY(transfer.start(builtInJob()));
        QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), kWaitMs);
        QCOMPARE(transfer.restarts(), 4);
        transfer.resetRestarts();
        QCOMPARE(transfer.restarts(), 0);
    }
};

QTEST_GUILESS_MAIN(TestFirmwareTransfer)
#include "tst_firmwaretransfer.moc"
