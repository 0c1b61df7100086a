// The transport against a simulated keyboard and mouse: open, handshake, queues, frame gate, replies, close.
#include "hid/deviceanswertiming.h"
#include "hid/hidreport.h"
#include "hid/lightframe.h"
#include "hid/mainhidinterface.h"
#include "hidsim.h"
#include "reportsink.h"
#include "threadspy.h"

#include <QDir>
#include <QFile>
#include <QTimer>
#include <QtTest>

#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <hidapi.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <thread>

using namespace vuq;

namespace {

const char *const kKeyboardPath = "/dev/hidraw3";
const char *const kMousePath = "/dev/hidraw6";
const QString kKeyboardModel = QStringLiteral("Kbx027QQQQ");

QByteArray bytesOf(const hidsim::Bytes &bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), static_cast<int>(bytes.size()));
}

// Commands of every report the device at path received, in order.
QList<int> commandsWritten(const char *path)
{
    QList<int> commands;
    for (const hidsim::WriteRecord &record : hidsim::writesTo(path))
        commands.append(record.command());
    return commands;
}

// The packet numbers (byte 4) of the lighting packets the device at path received, in order.
QList<int> lightingWritten(const char *path, unsigned char command = cmd::ColourFrame)
{
    QList<int> tags;
    for (const hidsim::WriteRecord &record : hidsim::writesTo(path)) {
        if (record.command() == command)
            tags.append(record.at(kOffsetIndex));
    }
    return tags;
}

// The event loop keeps running while the tests wait, so the handshake timer ticks.
int countWritten(const char *path, unsigned char command)
{
    return commandsWritten(path).count(command);
}

QList<int> range(int count)
{
    QList<int> list;
    for (int i = 0; i < count; ++i)
        list.append(i);
    return list;
}

} // namespace

class TestMainHidInterface : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void openInquiresSerialFirstThenHandshakes();
    void handshakeCarriesTheMode();
    void commandsGoBeforeWaitingLighting();
    void frameGate_data();
    void frameGate();
    void incompleteFrameIsHeldBack();
    void disabledSendingHoldsQueuedPackets();
    void clearRequestDropsTheRestAfterTheNextWrite();
    void failedLightingWriteIsReported();
    void serialReplyArrivesThroughBothSignals();
    void closedLinkRefusesWork();
    void failedOpenIsJudgedByItsOwnError_data();
    void failedOpenIsJudgedByItsOwnError();
    void closeEndsTheThreadAndTheHandshake();
    void closeNeverFreesTheHandleDuringAWrite();
    void closeWritesWhatWasQueued();
    void queuesKeepTheirOrderUnderLoad();
    void lightingFrameGoesOutWhole();
    void stoppedDeviceIsReportedOnce_data();
    void stoppedDeviceIsReportedOnce();
    void onlyAKeyboardMustAnswerTheHandshake();
    void signalForSomethingElseLeavesTheLinkUp();

private:
    // Opens a transport on the simulated device; the thread is started by the test.
    MainHidInterFace *open(const char *path, const QString &model, int type = kDeviceTypeKeyboard);
    void offerLighting(int count, unsigned char command = cmd::ColourFrame);
    // Returns once the device thread has gone through at least one whole write pass with no command waiting:
    // two input reports are read one after the other, and a write pass lies between any two read passes.
    void settle(const char *deviceId = "kb1");

    std::unique_ptr<MainHidInterFace> m_transport;
    std::unique_ptr<vuqtest::ReportSink> m_sink;
    int m_marker = 0;
};

void TestMainHidInterface::init()
{
    hidsim::reset();
    hidsim::DeviceConfig keyboard = hidsim::DeviceConfig::keyboard("kb1");
    keyboard.path = kKeyboardPath;
    hidsim::addDevice(keyboard);
    hidsim::DeviceConfig mouse = hidsim::DeviceConfig::mouse("m1");
    mouse.path = kMousePath;
    hidsim::addDevice(mouse);
}

void TestMainHidInterface::cleanup()
{
    m_sink.reset();
    m_transport.reset();
    setDeviceAnswerTiming(DeviceAnswerTiming());
}

namespace {

// Handshakes every 40 ms, unanswered for 200 ms: stopped.
void shortenAnswerTimeout()
{
    DeviceAnswerTiming timing;
    timing.handshakePeriodMs = 40;
    timing.handshakeAnswerTimeoutMs = 200;
    setDeviceAnswerTiming(timing);
}

} // namespace

MainHidInterFace *TestMainHidInterface::open(const char *path, const QString &model, int type)
{
    m_transport = std::make_unique<MainHidInterFace>(7, model);
    m_sink = std::make_unique<vuqtest::ReportSink>(m_transport.get());
    m_transport->setDeviceType(type);
    m_transport->setLightSendEnabled(true);
    if (m_transport->hidOpenPath(0x0416, 0xB23C, QString::fromLatin1(path)) != 0)
        return nullptr;
    return m_transport.get();
}

void TestMainHidInterface::offerLighting(int count, unsigned char command)
{
    for (int i = 0; i < count; ++i) {
        Report packet = makeReport(command, 54);
        packet[kOffsetIndex] = static_cast<unsigned char>(i);
        QCOMPARE(m_transport->writeLightData(packet.data(), kReportSize), 0);
    }
}

void TestMainHidInterface::settle(const char *deviceId)
{
    for (int i = 0; i < 2; ++i) {
        const hidsim::Bytes marker = hidsim::report(cmd::DeviceIgnored, { uint8_t(++m_marker) });
        hidsim::device(deviceId).inject(marker);
        QTRY_VERIFY(m_sink->hasReport(bytesOf(marker)));
    }
}

void TestMainHidInterface::openInquiresSerialFirstThenHandshakes()
{
    QVERIFY(open(kKeyboardPath, kKeyboardModel));
    m_transport->start();
    QTRY_VERIFY(countWritten(kKeyboardPath, cmd::Handshake) >= 2);
    const QList<int> commands = commandsWritten(kKeyboardPath);
    QCOMPARE(commands.first(), int(cmd::SerialNumber));
    QCOMPARE(commands.count(cmd::SerialNumber), 1);
    for (const hidsim::WriteRecord &record : hidsim::writesTo(kKeyboardPath)) {
        QCOMPARE(int(record.data.size()), kReportSize);
        if (record.command() == cmd::Handshake)
            QCOMPARE(bytesOf(record.data), bytesOf(hidsim::report(cmd::Handshake, { 0 }, 1)));
    }
    QVERIFY(m_transport->isHidOpen());
}

void TestMainHidInterface::handshakeCarriesTheMode()
{
    QVERIFY(open(kKeyboardPath, kKeyboardModel));
    m_transport->start();
    m_transport->onShakeHandsRuning();
    QTRY_VERIFY(countWritten(kKeyboardPath, cmd::Handshake) >= 1);
    QCOMPARE(hidsim::writesTo(kKeyboardPath).back().at(kOffsetPayload), uint8_t(0));

    m_transport->setAppMode(false);
    const int before = commandsWritten(kKeyboardPath).count(cmd::Handshake);
    m_transport->onShakeHandsRuning();
    QTRY_VERIFY(countWritten(kKeyboardPath, cmd::Handshake) >= before + 1);
    QCOMPARE(hidsim::writesTo(kKeyboardPath).back().at(kOffsetPayload), uint8_t(1));
    // The device's handshake replies come back as input reports.
    QTRY_VERIFY(m_sink->countCommand(cmd::Handshake) >= 2);
}

void TestMainHidInterface::commandsGoBeforeWaitingLighting()
{
    QVERIFY(open(kKeyboardPath, kKeyboardModel));
    offerLighting(kKeyboardFramePackets);
    const Report effect = makeReport(cmd::KeyEffect, 8);
    QCOMPARE(m_transport->writeCmdData(effect.data(), kReportSize), 0);
    m_transport->start();
    QTRY_VERIFY(countWritten(kKeyboardPath, cmd::ColourFrame) >= kKeyboardFramePackets);
    const QList<int> commands = commandsWritten(kKeyboardPath);
    QCOMPARE(commands.mid(0, 3), (QList<int> { cmd::SerialNumber, cmd::KeyEffect, cmd::ColourFrame }));
    QCOMPARE(lightingWritten(kKeyboardPath), range(kKeyboardFramePackets));
}

void TestMainHidInterface::frameGate_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("offered");
    QTest::addColumn<int>("written");
    QTest::newRow("keyboard: 11th dropped") << kDeviceTypeKeyboard << kKeyboardModel << 11 << 10;
    QTest::newRow("long side strip: 12th dropped") << kDeviceTypeKeyboard << QStringLiteral("Kbx077") << 12 << 11;
    QTest::newRow("mouse: third dropped") << kDeviceTypeMouse << QStringLiteral("Kq9") << 3 << 2;
}

void TestMainHidInterface::frameGate()
{
    QFETCH(int, type);
    QFETCH(QString, model);
    QFETCH(int, offered);
    QFETCH(int, written);
    const char *path = type == kDeviceTypeMouse ? kMousePath : kKeyboardPath;
    const unsigned char command = type == kDeviceTypeMouse ? cmd::MouseColourFrame : cmd::ColourFrame;
    QVERIFY(open(path, model, type));
    offerLighting(offered, command);
    m_transport->start();
    QTRY_VERIFY(countWritten(path, command) >= written);
    settle(type == kDeviceTypeMouse ? "m1" : "kb1");
    QCOMPARE(lightingWritten(path, command), range(written));
}

void TestMainHidInterface::incompleteFrameIsHeldBack()
{
    QVERIFY(open(kKeyboardPath, kKeyboardModel));
    m_transport->start();
    offerLighting(kKeyboardFramePackets - 1);
    settle();
    QVERIFY(lightingWritten(kKeyboardPath).isEmpty());

    Report last = makeReport(cmd::ColourFrame, 54);
    last[kOffsetIndex] = kKeyboardFramePackets - 1;
    m_transport->writeLightData(last.data(), kReportSize);
    QTRY_VERIFY(countWritten(kKeyboardPath, cmd::ColourFrame) >= kKeyboardFramePackets);
    QCOMPARE(lightingWritten(kKeyboardPath), range(kKeyboardFramePackets));
}

void TestMainHidInterface::disabledSendingHoldsQueuedPackets()
{
    QVERIFY(open(kKeyboardPath, kKeyboardModel));
    offerLighting(kKeyboardFramePackets);
    m_transport->setLightSendEnabled(false);
    m_transport->start();
    settle();
    QVERIFY(lightingWritten(kKeyboardPath).isEmpty());

    // Offered while disabled: not queued, so the frame still holds its ten packets.
    offerLighting(3);
    m_transport->setLightSendEnabled(true);
    QTRY_VERIFY(countWritten(kKeyboardPath, cmd::ColourFrame) >= kKeyboardFramePackets);
    settle();
    QCOMPARE(lightingWritten(kKeyboardPath), range(kKeyboardFramePackets));
}

void TestMainHidInterface::clearRequestDropsTheRestAfterTheNextWrite()
{
    QVERIFY(open(kKeyboardPath, kKeyboardModel));
    offerLighting(kKeyboardFramePackets);
    m_transport->requestClearLightQueue();
    m_transport->start();
    QTRY_VERIFY(countWritten(kKeyboardPath, cmd::ColourFrame) >= 1);
    settle();
    QCOMPARE(lightingWritten(kKeyboardPath), QList<int> { 0 });

    // The request is served once: the next frame goes out whole, and clearing at once empties a frame.
    offerLighting(kKeyboardFramePackets);
    QTRY_VERIFY(countWritten(kKeyboardPath, cmd::ColourFrame) >= 1 + kKeyboardFramePackets);
    m_transport->setLightSendEnabled(false);
    offerLighting(kKeyboardFramePackets);
    m_transport->setLightSendEnabled(true);
    offerLighting(kKeyboardFramePackets - 1);
    m_transport->clearLightQueue();
    settle();
    QCOMPARE(lightingWritten(kKeyboardPath).size(), 1 + kKeyboardFramePackets);
}

void TestMainHidInterface::failedLightingWriteIsReported()
{
    QVERIFY(open(kKeyboardPath, kKeyboardModel));
    vuqtest::ThreadSpy errors(m_transport.get(), &MainHidInterFace::sigHidWriteErrorInfo);
    offerLighting(kKeyboardFramePackets);
    // The serial inquiry and the first lighting packet fail; the lighting failure is reported as such, the
    // command's to whoever queued it by its command byte, and two failures in a row are not yet a device that
    // stopped answering.
    vuqtest::ThreadSpy stopped(m_transport.get(), &MainHidInterFace::deviceStoppedAnswering);
    vuqtest::ThreadSpy commandFailures(m_transport.get(), &MainHidInterFace::commandWriteFailed);
    hidsim::device("kb1").failWrites(MainHidInterFace::kWriteFailuresUntilStopped - 1, "Broken pipe");
    m_transport->start();
    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("hid_write lightData ERROR:[-1] Broken pipe"));
    QTRY_COMPARE(commandFailures.count(), 1);
    QCOMPARE(commandFailures.at(0).at(0).toInt(), int(cmd::SerialNumber));
    QTRY_VERIFY(countWritten(kKeyboardPath, cmd::ColourFrame) >= kKeyboardFramePackets - 1);
    QCOMPARE(lightingWritten(kKeyboardPath), range(kKeyboardFramePackets).mid(1));
    QVERIFY(stopped.isEmpty());
    QVERIFY(!m_transport->hasStoppedAnswering());
}

void TestMainHidInterface::serialReplyArrivesThroughBothSignals()
{
    hidsim::device("kb1").setSerial(std::string(32, 'S'));
    QVERIFY(open(kKeyboardPath, kKeyboardModel));
    m_transport->start();
    QTRY_COMPARE(m_sink->serialReplies.size(), 1);
    QTRY_COMPARE(m_sink->countCommand(cmd::SerialNumber), 1);

    const vuqtest::ReportSink::SerialReply &reply = m_sink->serialReplies.first();
    QCOMPARE(reply.handle, static_cast<void *>(m_transport.get()));
    QCOMPARE(reply.hidName, kKeyboardModel);
    QCOMPARE(reply.data.mid(kOffsetPayload, 32), QByteArray(32, 'S'));
    const int index = m_sink->reports.indexOf(reply.data);
    QVERIFY(index >= 0);
    QCOMPARE(m_sink->lengths.at(index), kReportSize);
    QCOMPARE(m_sink->threadIndexes.at(index), 7);
    QVERIFY(m_sink->copies.at(index) != reply.copy);
}

void TestMainHidInterface::closedLinkRefusesWork()
{
    MainHidInterFace transport(1, kKeyboardModel);
    const Report report = buildHandshakeReport(true);
    QCOMPARE(transport.writeCmdData(report.data(), kReportSize), -1);
    QCOMPARE(transport.writeLightData(report.data(), kReportSize), -1);
    QVERIFY(!transport.isHidOpen());

    QCOMPARE(transport.hidOpenPath(0x0416, 0xB23C, QStringLiteral("/dev/hidraw99")), -1);
    hidsim::device("kb1").failOpens(1);
    QCOMPARE(transport.hidOpenPath(0x0416, 0xB23C, QString::fromLatin1(kKeyboardPath)), -1);
    QVERIFY(!transport.isHidOpen());
    QCOMPARE(transport.writeCmdData(report.data(), kReportSize), -1);

    QSignalSpy opened(&transport, &MainHidInterFace::sigOpenHidSuccessful);
    QCOMPARE(transport.hidOpenPath(0x0416, 0xB23C, QString::fromLatin1(kKeyboardPath)), 0);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(transport.writeCmdData(report.data(), kReportSize), 0);
    QCOMPARE(transport.hidClose(), 0);
    QCOMPARE(transport.writeCmdData(report.data(), kReportSize), -1);
    QCOMPARE(transport.writeLightData(report.data(), kReportSize), -1);
}

// An open that finds no device on the path means the device left (the removal scan will close the link); one that
// the system refused does not, also while other threads' opens fail for want of a device and the library's one error
// text for calls without a device is theirs.
void TestMainHidInterface::failedOpenIsJudgedByItsOwnError_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("neighbourFails");
    QTest::addColumn<bool>("unplugged");
    QTest::newRow("no device on the path") << "/dev/hidraw99" << false << false << true;
    QTest::newRow("refused") << kKeyboardPath << true << false << false;
    QTest::newRow("refused while another thread finds no device") << kKeyboardPath << true << true << false;
}

void TestMainHidInterface::failedOpenIsJudgedByItsOwnError()
{
    QFETCH(QString, path);
    QFETCH(bool, refused);
    QFETCH(bool, neighbourFails);
    QFETCH(bool, unplugged);
    constexpr int kAttempts = 5000;
    if (refused)
        hidsim::device("kb1").failOpens();
    QLoggingCategory::setFilterRules(QStringLiteral("app.hid.debug=false"));
    std::atomic<bool> done { false };
    std::thread neighbour;
    if (neighbourFails) {
        // Stands in for a scan or another link opening a device that has gone, for as long as the attempts last.
        std::promise<void> started;
        neighbour = std::thread([&done, &started] {
            for (bool first = true; !done; first = false) {
                if (hid_device *opened = hid_open_path("/dev/hidraw98"))
                    hid_close(opened);
                if (first)
                    started.set_value();
            }
        });
        started.get_future().wait();
    }
    MainHidInterFace transport(1, kKeyboardModel);
    int misjudged = 0;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        QCOMPARE(transport.hidOpenPath(0x0416, 0xB23C, path), -1);
        misjudged += transport.wasUnplugged() == unplugged ? 0 : 1;
    }
    done = true;
    if (neighbour.joinable())
        neighbour.join();
    QLoggingCategory::setFilterRules(QString());
    QCOMPARE(misjudged, 0);
    QVERIFY(!transport.isHidOpen());
}

void TestMainHidInterface::closeEndsTheThreadAndTheHandshake()
{
    QVERIFY(open(kKeyboardPath, kKeyboardModel));
    m_transport->start();
    QTRY_VERIFY(countWritten(kKeyboardPath, cmd::Handshake) >= 1);
    QCOMPARE(m_transport->hidClose(), 0);
    QVERIFY(m_transport->isFinished());
    QVERIFY(!m_transport->isHidOpen());
    QCOMPARE(hidsim::device("kb1").openHandles(), 0);
    QTimer *handshake = m_transport->findChild<QTimer *>();
    QVERIFY(handshake);
    QVERIFY(!handshake->isActive());

    // It can be opened again.
    QCOMPARE(m_transport->hidOpenPath(0x0416, 0xB23C, QString::fromLatin1(kKeyboardPath)), 0);
    m_transport->start();
    QTRY_VERIFY(countWritten(kKeyboardPath, cmd::SerialNumber) >= 2);
}

void TestMainHidInterface::closeNeverFreesTheHandleDuringAWrite()
{
    QVERIFY(open(kKeyboardPath, kKeyboardModel));
    m_transport->start();
    QTRY_VERIFY(countWritten(kKeyboardPath, cmd::SerialNumber) >= 1);
    hidsim::device("kb1").stallWrites(std::chrono::milliseconds(2500));
    const Report effect = makeReport(cmd::KeyEffect, 8);
    m_transport->writeCmdData(effect.data(), kReportSize);
    QTRY_VERIFY(countWritten(kKeyboardPath, cmd::KeyEffect) == 1); // the thread is inside that write now

    // Close gives up waiting after its bound; the handles (the writer's and the reader's) stay open until the
    // write returns.
    QCOMPARE(m_transport->hidClose(), 0);
    QVERIFY(!m_transport->isHidOpen());
    QVERIFY(m_transport->isRunning());
    QCOMPARE(hidsim::device("kb1").openHandles(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(m_transport->isFinished(), 5000);
    QCOMPARE(hidsim::device("kb1").openHandles(), 0);
}

void TestMainHidInterface::closeWritesWhatWasQueued()
{
    QVERIFY(open(kKeyboardPath, kKeyboardModel));
    m_transport->start();
    settle(); // the reader now waits on the device
    constexpr int kQueued = 40;
    for (int i = 0; i < kQueued; ++i) {
        Report effect = makeReport(cmd::KeyEffect, 8);
        effect[kOffsetPayload] = static_cast<unsigned char>(i);
        QCOMPARE(m_transport->writeCmdData(effect.data(), kReportSize), 0);
    }
    QCOMPARE(m_transport->hidClose(), 0);
    // Both threads ended on their own, within the close's wait, and the device got every command.
    QVERIFY(m_transport->isFinished());
    QCOMPARE(hidsim::device("kb1").openHandles(), 0);
    QList<int> tags;
    for (const hidsim::WriteRecord &record : hidsim::writesTo(kKeyboardPath)) {
        if (record.command() == cmd::KeyEffect)
            tags.append(record.at(kOffsetPayload));
    }
    QCOMPARE(tags, range(kQueued));
}

// The GUI thread queues commands and whole frames as fast as it can while the device answers; each queue comes
// out in its own order, nothing twice, every command exactly once.
void TestMainHidInterface::queuesKeepTheirOrderUnderLoad()
{
    QVERIFY(open(kKeyboardPath, kKeyboardModel));
    m_transport->start();
    constexpr int kRounds = 300;
    int command = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < kKeyboardFramePackets; ++i) {
            Report packet = makeReport(cmd::ColourFrame, 54);
            packet[kOffsetIndex] = static_cast<unsigned char>(i);
            packet[kOffsetPayload] = static_cast<unsigned char>(round);
            packet[kOffsetPayload + 1] = static_cast<unsigned char>(round >> 8);
            m_transport->writeLightData(packet.data(), kReportSize);
            if (i % 4 == 0) {
                Report effect = makeReport(cmd::KeyEffect, 8);
                effect[kOffsetPayload] = static_cast<unsigned char>(command);
                effect[kOffsetPayload + 1] = static_cast<unsigned char>(command >> 8);
                QCOMPARE(m_transport->writeCmdData(effect.data(), kReportSize), 0);
                ++command;
            }
        }
    }
    QTRY_COMPARE(countWritten(kKeyboardPath, cmd::KeyEffect), command);
    settle();
    QList<int> commands;
    QList<int> lighting;
    for (const hidsim::WriteRecord &record : hidsim::writesTo(kKeyboardPath)) {
        const int tag = record.at(kOffsetPayload) | record.at(kOffsetPayload + 1) << 8;
        if (record.command() == cmd::KeyEffect)
            commands.append(tag);
        else if (record.command() == cmd::ColourFrame)
            lighting.append(tag * kKeyboardFramePackets + record.at(kOffsetIndex));
    }
    QCOMPARE(commands, range(command));
    QVERIFY(!lighting.isEmpty());
    QVERIFY(std::is_sorted(lighting.begin(), lighting.end()));
    QVERIFY(std::adjacent_find(lighting.begin(), lighting.end()) == lighting.end());
}

void TestMainHidInterface::lightingFrameGoesOutWhole()
{
    QVERIFY(open(kKeyboardPath, kKeyboardModel));
    m_transport->start();
    offerLighting(kKeyboardFramePackets);
    QTRY_VERIFY(countWritten(kKeyboardPath, cmd::ColourFrame) == kKeyboardFramePackets);
    // One frame, in order, with nothing of another frame between its packets.
    QList<int> indexes;
    for (const hidsim::WriteRecord &record : hidsim::writesTo(kKeyboardPath)) {
        if (record.command() == cmd::ColourFrame)
            indexes << record.at(kOffsetIndex);
    }
    QList<int> expected;
    for (int i = 0; i < kKeyboardFramePackets; ++i)
        expected << i;
    QCOMPARE(indexes, expected);
}

void TestMainHidInterface::stoppedDeviceIsReportedOnce_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("reported");
    // An unplugged device's reads and writes find no device: that is a removal, left to the removal scan.
    QTest::newRow("vanished mid-write") << QStringLiteral("unplug") << 0;
    QTest::newRow("writes fail") << QStringLiteral("writes") << 1;
    QTest::newRow("read error") << QStringLiteral("read") << 1;
    QTest::newRow("handshake not answered") << QStringLiteral("mute") << 1;
}

void TestMainHidInterface::stoppedDeviceIsReportedOnce()
{
    QFETCH(QString, fault);
    QFETCH(int, reported);
    shortenAnswerTimeout();
    QVERIFY(open(kKeyboardPath, kKeyboardModel));
    vuqtest::ThreadSpy stopped(m_transport.get(), &MainHidInterFace::deviceStoppedAnswering);
    vuqtest::ThreadSpy lightingErrors(m_transport.get(), &MainHidInterFace::sigHidWriteErrorInfo);
    m_transport->start();
    settle();
    hidsim::Device kb = hidsim::device("kb1");
    if (fault == QLatin1String("unplug"))
        kb.unplugAfterWrites(2);
    else if (fault == QLatin1String("writes"))
        kb.failWrites(-1, "Broken pipe");
    else if (fault == QLatin1String("mute"))
        kb.mute();
    else
        kb.failReads(1);
    for (int i = 0; i < 5; ++i) {
        const Report effect = makeReport(cmd::KeyEffect, 8);
        m_transport->writeCmdData(effect.data(), kReportSize);
    }
    // Both threads end by themselves and nothing more reaches the device; the link refuses work.
    QTRY_VERIFY(m_transport->isFinished());
    QTRY_COMPARE(stopped.count(), reported);
    QVERIFY(m_transport->hasStoppedAnswering());
    QVERIFY(m_transport->isHidOpen());
    const Report effect = makeReport(cmd::KeyEffect, 8);
    QCOMPARE(m_transport->writeCmdData(effect.data(), kReportSize), -1);
    QCOMPARE(m_transport->writeLightData(effect.data(), kReportSize), -1);
    // The next handshake tick stops the handshake instead of queuing.
    QTimer *handshake = m_transport->findChild<QTimer *>();
    QVERIFY(handshake);
    m_transport->onShakeHandsRuning();
    QVERIFY(!handshake->isActive());
    QCoreApplication::processEvents();
    QCOMPARE(stopped.count(), reported);
    QVERIFY(lightingErrors.isEmpty());

    QCOMPARE(m_transport->hidClose(), 0);
    QCOMPARE(kb.openHandles(), 0);
}

void TestMainHidInterface::onlyAKeyboardMustAnswerTheHandshake()
{
    // The mouse never answers the handshake and keeps working; a keyboard that answers it keeps working too.
    shortenAnswerTimeout();
    for (const auto &device :
        { std::make_pair(kMousePath, kDeviceTypeMouse), std::make_pair(kKeyboardPath, kDeviceTypeKeyboard) }) {
        QVERIFY(open(device.first, device.first == kMousePath ? QStringLiteral("Kq9") : kKeyboardModel, device.second));
        vuqtest::ThreadSpy stopped(m_transport.get(), &MainHidInterFace::deviceStoppedAnswering);
        m_transport->start();
        const int from = countWritten(device.first, cmd::Handshake);
        QTRY_VERIFY(countWritten(device.first, cmd::Handshake) >= from + 15); // 600 ms
        QVERIFY(stopped.isEmpty());
        QVERIFY(!m_transport->hasStoppedAnswering());
        m_sink.reset();
        m_transport.reset();
    }
}

void TestMainHidInterface::signalForSomethingElseLeavesTheLinkUp()
{
    // A handler installed without SA_RESTART, as a process watcher's SIGCHLD handler is: a blocked read the
    // signal lands in fails with EINTR.
    struct sigaction action = {};
    struct sigaction previous = {};
    action.sa_handler = [](int) {};
    sigemptyset(&action.sa_mask);
    QCOMPARE(sigaction(SIGUSR2, &action, &previous), 0);
    QVERIFY(open(kKeyboardPath, kKeyboardModel));
    vuqtest::ThreadSpy stopped(m_transport.get(), &MainHidInterFace::deviceStoppedAnswering);
    m_transport->start();
    settle();
    pid_t reader = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "hidReader")
            reader = tid.toInt();
    }
    QVERIFY(reader > 0);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(syscall(SYS_tgkill, getpid(), reader, SIGUSR2), 0L);
        settle(); // the reader is back in its read and still delivers the device's reports
    }
    QVERIFY(stopped.isEmpty());
    QVERIFY(!m_transport->hasStoppedAnswering());
    QCOMPARE(m_transport->hidClose(), 0);
    sigaction(SIGUSR2, &previous, nullptr);
}

QTEST_GUILESS_MAIN(TestMainHidInterface)
#include "tst_mainhidinterface.moc"
