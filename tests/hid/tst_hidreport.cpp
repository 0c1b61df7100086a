// Report layout, the link's own reports, the effect-list parser and the lighting frame sizes.
#include "hid/hidreport.h"
#include "hid/lightframe.h"
#include "reportbytes.h"

#include <QtTest>

using namespace vuq;

using vuqtest::bytes;
using vuqtest::padded;

namespace {

// List of count copies of value, used for expected effect lists.
QList<int> repeated(int value, int count)
{
    QList<int> list;
    for (int i = 0; i < count; ++i)
        list.append(value);
    return list;
}

// A 64-byte report whose bytes from offset 6 are the given hex bytes.
Report replyWithPayload(unsigned char command, const QByteArray &hexPayload)
{
    // The payload is copied without a bound, so it must fit in the bytes after kOffsetPayload.
    Report report = makeReport(command);
    const QByteArray payload = QByteArray::fromHex(hexPayload);
    std::copy(payload.begin(), payload.end(), report.begin() + kOffsetPayload);
    return report;
}

} // namespace

Q_DECLARE_METATYPE(LightTypeListInfo)

class TestHidReport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void builtReports_data();
    void builtReports();
    void reportTextStopsAtZeroAndEnd();
    void effectList_data();
    void effectList();
    void mouseEffectLists();
    void mouseEffectListsRunPastTheEnd();
    void framePackets_data();
    void framePackets();
};

void TestHidReport::builtReports_data()
{
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QByteArray>("expected");
    // Byte 0 is 01 and byte 1 the command. The handshake carries length 1 at byte 5 and its mode
    // at byte 6: 00 for app mode, 01 for onboard mode.
    QTest::newRow("handshake app mode") << bytes(buildHandshakeReport(true)) << padded("01010000000100");
    QTest::newRow("handshake onboard mode") << bytes(buildHandshakeReport(false)) << padded("01010000000101");
    QTest::newRow("serial inquiry") << bytes(buildSerialInquiryReport()) << padded("0115");
    QTest::newRow("information query") << bytes(buildInformationQueryReport()) << padded("010d");
    QTest::newRow("enter boot loader") << bytes(buildEnterBootLoaderReport()) << padded("010b");
    // The length argument lands at byte 5: 9 gives 09.
    QTest::newRow("header with length") << bytes(makeReport(cmd::KeyState, 9)) << padded("010400000009");
}

void TestHidReport::builtReports()
{
    QFETCH(QByteArray, report);
    QFETCH(QByteArray, expected);
    // Compared as spaced hex, so a failure shows which byte differs.
    QCOMPARE(report.toHex(' '), expected.toHex(' '));
}

void TestHidReport::reportTextStopsAtZeroAndEnd()
{
    Report report = replyWithPayload(cmd::Information, QByteArray("M252,A1").toHex());
    // The text ends at the first zero byte after the payload start.
    QCOMPARE(reportText(report.data(), kOffsetPayload), QByteArray("M252,A1"));

    // A text that fills the report to its last byte ends there.
    report.fill('x');
    // Every byte, header included, is 'x'. From the payload start the text runs to the report's
    // end, kPayloadSize bytes, or stops earlier at the given limit.
    QCOMPARE(reportText(report.data(), kOffsetPayload), QByteArray(kPayloadSize, 'x'));
    QCOMPARE(reportText(report.data(), kOffsetPayload, kSerialNumberLength), QByteArray(kSerialNumberLength, 'x'));
}

void TestHidReport::effectList_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QList<int>>("effects");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("next");

    // Either a5 or 5a ends the effects, followed by the speed and brightness bytes. next is the
    // offset after brightness: 6 + 6 payload bytes = 12.
    QTest::newRow("one marker") << QByteArray("000102a50504") << QList<int> { 0, 1, 2 } << 5 << 4 << 12;
    // Adjacent markers count as one, so 05 after a5 5a is still the speed.
    QTest::newRow("marker run counts once") << QByteArray("0001a55a0504") << QList<int> { 0, 1 } << 5 << 4 << 12;
    QTest::newRow("other marker") << QByteArray("075a0302") << QList<int> { 7 } << 3 << 2 << 10;
    // A marker first gives an empty list. next = 6 + 3 = 9.
    QTest::newRow("no effects") << QByteArray("a50403") << QList<int> {} << 4 << 3 << 9;

    // Without a marker every byte up to the end is an effect number and the levels stay 0.
    QByteArray all;
    QList<int> allEffects;
    for (int i = 0; i < kPayloadSize; ++i) {
        all.append(char(i + 1));
        allEffects.append(i + 1);
    }
    // With no marker the list runs to the report's end, and next is kReportSize.
    QTest::newRow("no marker") << all.toHex() << allEffects << 0 << 0 << kReportSize;

    // The marker is the last byte: no level is read beyond the report.
    QByteArray tail(kPayloadSize - 1, '\x01');
    tail.append('\xa5');
    QTest::newRow("marker in last byte") << tail.toHex() << repeated(1, kPayloadSize - 1) << 0 << 0 << kReportSize;
    QByteArray speedOnly(kPayloadSize - 2, '\x02');
    speedOnly.append("\x5a\x09", 2);
    QTest::newRow("speed in last byte") << speedOnly.toHex() << repeated(2, kPayloadSize - 2) << 9 << 0 << kReportSize;
}

void TestHidReport::effectList()
{
    QFETCH(QByteArray, payload);
    const Report report = replyWithPayload(cmd::KeyEffectList, payload);
    // Preset to -1 so the check shows that the parser wrote next.
    int next = -1;
    const LightTypeListInfo list = parseEffectList(report.data(), kOffsetPayload, &next);
    QTEST(list.lightTypeList, "effects");
    QTEST(list.speedMax, "speed");
    QTEST(list.brightnessMax, "brightness");
    QTEST(next, "next");
}

void TestHidReport::mouseEffectLists()
{
    // The three groups are parsed one after another, each starting where the previous one ended:
    // around "000102a50404", scroll "00015a0302", logo "00a50101".
    const Report report = replyWithPayload(cmd::MouseEffectLists, "000102a5040400015a030200a50101");
    const MouseEffectLists lists = parseMouseEffectLists(report.data());
    QCOMPARE(lists.around.lightTypeList, (QList<int> { 0, 1, 2 }));
    QCOMPARE(lists.around.speedMax, 4);
    QCOMPARE(lists.around.brightnessMax, 4);
    QCOMPARE(lists.scroll.lightTypeList, (QList<int> { 0, 1 }));
    QCOMPARE(lists.scroll.speedMax, 3);
    QCOMPARE(lists.scroll.brightnessMax, 2);
    QCOMPARE(lists.logo.lightTypeList, (QList<int> { 0 }));
    QCOMPARE(lists.logo.speedMax, 1);
    QCOMPARE(lists.logo.brightnessMax, 1);

    // A double marker in the first group: the speed is the byte after the run.
    const Report doubled = replyWithPayload(cmd::MouseEffectLists,
        "0001a55a0403"
        "02a50201"
        "03a50100");
    const MouseEffectLists second = parseMouseEffectLists(doubled.data());
    QCOMPARE(second.around.lightTypeList, (QList<int> { 0, 1 }));
    QCOMPARE(second.around.speedMax, 4);
    QCOMPARE(second.scroll.lightTypeList, (QList<int> { 2 }));
    QCOMPARE(second.logo.lightTypeList, (QList<int> { 3 }));
    QCOMPARE(second.logo.speedMax, 1);
}

void TestHidReport::mouseEffectListsRunPastTheEnd()
{
    // The first group has no marker: it takes the whole payload and the other two are empty.
    Report report = makeReport(cmd::MouseEffectLists);
    // The payload is all 3s with no marker byte.
    std::fill(report.begin() + kOffsetPayload, report.end(), 3);
    const MouseEffectLists lists = parseMouseEffectLists(report.data());
    QCOMPARE(lists.around.lightTypeList.size(), kPayloadSize);
    // Groups that get no bytes must equal a default-constructed list info.
    QCOMPARE(lists.scroll, LightTypeListInfo());
    QCOMPARE(lists.logo, LightTypeListInfo());
}

void TestHidReport::framePackets_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("packets");
    // The keyboards' frame sizes per model are in the side-strip table test (tst_colourframe).
    QTest::newRow("keyboard") << kDeviceTypeKeyboard << QStringLiteral("Kbx027QQQQ") << 10;
    QTest::newRow("long side strip") << kDeviceTypeKeyboard << QStringLiteral("Kbx077") << 11;
    // Mouse frames are 2 packets whatever the model name.
    QTest::newRow("mouse") << kDeviceTypeMouse << QStringLiteral("Kq9") << 2;
    QTest::newRow("mouse whatever its name") << kDeviceTypeMouse << QStringLiteral("Kbx077") << 2;
}

void TestHidReport::framePackets()
{
    QFETCH(int, type);
    QFETCH(QString, model);
    QTEST(lightFramePackets(type, model), "packets");
}

QTEST_GUILESS_MAIN(TestHidReport)
#include "tst_hidreport.moc"
