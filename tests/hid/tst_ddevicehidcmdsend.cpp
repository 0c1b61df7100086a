// The controller's report builders: bytes of every report, queuing on an open device, failure lines on a closed one.
#include "hid/ddevicehidcmdsend.h"
#include "hid/linkreports.h"
#include "hid/mainhidinterface.h"
#include "reportbytes.h"

#include "hidsim.h"

#include <QRegularExpression>
#include <QtTest>

using namespace vuq;

using vuqtest::bytes;
using vuqtest::padded;

namespace {

// Turns the simulator's byte vectors into QByteArray so they compare with the padded hex fixtures.
QByteArray bytes(const hidsim::Bytes &data)
{
    return QByteArray(reinterpret_cast<const char *>(data.data()), static_cast<int>(data.size()));
}

// Points into data without copying, so the QByteArray must outlive every use of the pointer.
const unsigned char *raw(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

// An inbound 0x05 report whose every byte after the header is non-zero.
QByteArray inboundExtendedKeyState()
{
    // Each payload byte holds its own offset, so the expected answer shows exactly which offsets
    // the builder copies: 06 through 12 hex, bytes 6 to 18.
    QByteArray report = padded("010500000015");
    for (int i = kOffsetPayload; i < kReportSize; ++i)
        report[i] = static_cast<char>(i);
    return report;
}

} // namespace

class TestDDeviceHidCmdSend : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void reports_data();
    void reports();
    void newSerialNumbers();
    void builderQueuesOnTheDevice();
    void closedDeviceLogsAndQueuesNothing();
};

void TestDDeviceHidCmdSend::init()
{
    // Clears the simulated devices and their write logs, so no test sees devices or writes of an
    // earlier one.
    hidsim::reset();
}

void TestDDeviceHidCmdSend::reports_data()
{
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray serial32 = "0123456789abcdef0123456789abcdef";
    // Command 0x16 with length 0x20: the 32 characters go in as they are.
    QTest::newRow("serial 32") << bytes(buildSerialNumberReport(serial32)) << padded("011600000020" + serial32.toHex());
    // A 20-character serial fills the first 20 bytes, and the rest of the report stays zero.
    QTest::newRow("serial 20, zero padded") << bytes(buildSerialNumberReport("ABCDEFGHIJ0123456789"))
                                            << padded("011600000020" + QByteArray("ABCDEFGHIJ0123456789").toHex());
    // Only the first 32 of 40 characters are sent; the eight X are dropped.
    QTest::newRow("serial 40, cut to 32")
        << bytes(buildSerialNumberReport(serial32 + "XXXXXXXX")) << padded("011600000020" + serial32.toHex());

    // Input 02 00 04 becomes payload 02 00 04 under length 9; its trailing zero bytes are the same
    // as the padding.
    QTest::newRow("six key: left shift and A")
        << bytes(buildSixKeyReport(raw(QByteArray::fromHex("0200040000000000")))) << padded("010400000009020004");
    QTest::newRow("six key: full") << bytes(buildSixKeyReport(raw(QByteArray::fromHex("ff00040506070809"))))
                                   << padded("010400000009ff00040506070809");

    QTest::newRow("extended key answer: bytes 6 to 18 only")
        << bytes(buildFullKeyReport(raw(inboundExtendedKeyState())))
        << padded("010500000015"
                  "060708090a0b0c0d0e0f101112");

    QTest::newRow("multimedia") << bytes(buildMultimediaReport(raw(QByteArray::fromHex("810204"))))
                                << padded("010600000003810204");
    // The two input bytes land at payload bytes 0 and 5: 01 ff becomes 01 00 00 00 00 ff.
    QTest::newRow("mouse: left, wheel down") << bytes(buildMouseKeyReport(raw(QByteArray::fromHex("01ff"))))
                                             << padded("011300000006"
                                                       "0100000000ff");
    // An all-zero input leaves only the header with length 6.
    QTest::newRow("mouse: nothing") << bytes(buildMouseKeyReport(raw(QByteArray::fromHex("0000"))))
                                    << padded("011300000006");
}

void TestDDeviceHidCmdSend::reports()
{
    QFETCH(QByteArray, report);
    QFETCH(QByteArray, expected);
    // Compared as spaced hex so a failure shows the differing bytes.
    QCOMPARE(report.toHex(' '), expected.toHex(' '));
}

void TestDDeviceHidCmdSend::newSerialNumbers()
{
    // A new serial is 32 lower-case hex characters, and two calls give different ones.
    const QString first = newSerialNumber();
    QVERIFY2(QRegularExpression("^[0-9a-f]{32}$").match(first).hasMatch(), qPrintable(first));
    QVERIFY(first != newSerialNumber());
}

void TestDDeviceHidCmdSend::builderQueuesOnTheDevice()
{
    hidsim::Device keyboard = hidsim::addDevice(hidsim::DeviceConfig::keyboard());
    const std::string path = keyboard.path();
    MainHidInterFace transport(1, QStringLiteral("Kbx027QQQQ"));
    // The open must succeed, returning 0, before the builder is given the transport.
    QCOMPARE(transport.hidOpenPath(0x0416, 0xB23C, QString::fromStdString(path)), 0);
    DDeviceHidCmdSend builder;
    builder.setHidInterface(&transport);

    // An empty argument makes writeSn generate a serial and return it; the expected list uses that
    // value.
    const QString serial = builder.writeSn(QString());
    builder.writeSn(QStringLiteral("0123456789abcdef0123456789abcdef-tail"));
    builder.writeSixKey(raw(QByteArray::fromHex("0200040000000000")));
    builder.writeFullKey(raw(inboundExtendedKeyState()));
    builder.sendMultimediaWebToolData(raw(QByteArray::fromHex("010000")));
    builder.writeMouseKey(raw(QByteArray::fromHex("01ff")));
    builder.inquireLightMode();
    builder.inquireSideLightMode();
    builder.checkMouseLightModeList();
    // The builders only queue reports on the open device; once started, the transport writes them
    // in call order, after the serial inquiry it queued when it opened.
    transport.start();

    const QList<QByteArray> expected {
        padded("0115"), // the transport's own serial inquiry, queued when it opened
        padded("011600000020" + serial.toLatin1().toHex()),
        padded("011600000020" + QByteArray("0123456789abcdef0123456789abcdef").toHex()),
        padded("010400000009020004"),
        padded("010500000015"
               "060708090a0b0c0d0e0f101112"),
        padded("010600000003010000"),
        padded("011300000006"
               "0100000000ff"),
        padded("010a"),
        padded("0102"),
        padded("0143"),
    };
    // Waits until the log holds at least as many writes as expected, or fails after five seconds.
    QVERIFY(hidsim::waitForWrites(
        [&](const std::vector<hidsim::WriteRecord> &log) { return log.size() >= size_t(expected.size()); },
        std::chrono::seconds(5)));
    // Closing before reading the log means no further writes arrive while it is compared.
    transport.hidClose();

    QList<QByteArray> written;
    // Handshakes are dropped because how many happen depends on timing.
    for (const hidsim::WriteRecord &record : hidsim::writesTo(path))
        if (record.command() != cmd::Handshake)
            written.append(bytes(record.data));
    QCOMPARE(written, expected);
}

void TestDDeviceHidCmdSend::closedDeviceLogsAndQueuesNothing()
{
    hidsim::addDevice(hidsim::DeviceConfig::keyboard());
    // The transport is never opened, so every builder below takes its failure path.
    MainHidInterFace transport(1, QStringLiteral("Kbx027QQQQ"));
    DDeviceHidCmdSend builder;
    builder.setHidInterface(&transport);

    const char *lines[] = {
        "USB serial port [Write SN] Failed ...",
        "USB serial port [Write Key] Failed ...",
        "USB serial port [Write Key] Failed ...",
        "USB serial port [Write Multimedia] Failed ...",
        "USB serial port [Write MouseKey] Failed ...",
        "---------- *** Inquire [Light Mode] Failed *** ----------",
        "---------- *** Inquire [Side Light Mode] Failed *** ----------",
        "USB serial port [Check Mouse Light mode list] Failed ...",
    };
    for (const char *line : lines)
        QTest::ignoreMessage(QtWarningMsg, line);

    // Even with the write failing, writeSn returns a generated serial of full length.
    const QString serial = builder.writeSn(QString());
    QCOMPARE(serial.size(), kSerialNumberLength);
    // One zero buffer of kBootReportSize serves as input to the six-key, multimedia and mouse
    // builders.
    const QByteArray keys(kBootReportSize, '\0');
    builder.writeSixKey(raw(keys));
    builder.writeFullKey(raw(inboundExtendedKeyState()));
    builder.sendMultimediaWebToolData(raw(keys));
    builder.writeMouseKey(raw(keys));
    builder.inquireLightMode();
    builder.inquireSideLightMode();
    builder.checkMouseLightModeList();
    // Failure lines alone: the simulator recorded no write at all.
    QVERIFY(hidsim::writes().empty());
}

QTEST_GUILESS_MAIN(TestDDeviceHidCmdSend)
#include "tst_ddevicehidcmdsend.moc"
