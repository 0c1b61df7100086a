// Colour frames (0x0F) and the light-synchronisation report (0x17), byte for byte.
#include "hid/colourframe.h"
#include "hid/lightframe.h"

#include <QtTest>

namespace {

// Default-constructed colours are the unset entries; colourBytes shows they are sent as 00 00 00.
struct Frame
{
    QColor keys[132];
    QColor sides[60];
};

// Bytes 2, 4 and 5 of a report; packetsPerModel checks bytes 0, 1 and 3 separately.
QString header(const vuq::Report &r)
{
    return QStringLiteral("%1 %2 %3").arg(r[2]).arg(r[4]).arg(r[5]);
}

} // namespace

class TestColourFrame : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void packetsPerModel_data();
    void packetsPerModel();
    void colourBytes();
    void sideStripPerModel_data();
    void sideStripPerModel();
    void lightSyncReport();
};

void TestColourFrame::packetsPerModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("headers"); // area, packet index, payload length
    // 132 keys at three bytes are 396 bytes: seven packets of 54 make 378, and the eighth carries
    // the remaining 18.
    const QStringList keys = { "0 0 54", "0 1 54", "0 2 54", "0 3 54", "0 4 54", "0 5 54", "0 6 54", "0 7 18" };
    // The side strip is three bytes per LED: 33 LEDs are 99 bytes (54 + 45), Kbx076Q's 49 are 147
    // (54 + 54 + 39), Kbx004QQQQQ's 41 are 123 (54 + 54 + 15).
    QTest::newRow("default strip") << "Kbx001" << (keys + QStringList { "1 0 54", "1 1 45" });
    QTest::newRow("Kbx076Q") << "Kbx076Q" << (keys + QStringList { "1 0 54", "1 1 54", "1 2 39" });
    QTest::newRow("Kbx094QQQ") << "Kbx094QQQ" << (keys + QStringList { "1 0 54", "1 1 54", "1 2 27" });
    QTest::newRow("Kbx004QQQQQ") << "Kbx004QQQQQ" << (keys + QStringList { "1 0 54", "1 1 54", "1 2 15" });
    QTest::newRow("Kbx077") << "Kbx077" << (keys + QStringList { "1 0 54", "1 1 54", "1 2 42" });
    // The model is matched case by case, so a lower-case name gets the default strip.
    QTest::newRow("case differs") << "kbx076q" << (keys + QStringList { "1 0 54", "1 1 45" });
}

void TestColourFrame::packetsPerModel()
{
    QFETCH(QString, model);
    QFETCH(QStringList, headers);
    Frame frame;
    const std::vector<vuq::Report> packets = vuq::buildColourFrame(frame.keys, 132, frame.sides, 60, model);
    QStringList got;
    for (const vuq::Report &packet : packets) {
        QCOMPARE(packet[0], 0x01);
        QCOMPARE(packet[1], 0x0F);
        QCOMPARE(packet[3], 0);
        got << header(packet);
    }
    QCOMPARE(got, headers);
}

void TestColourFrame::colourBytes()
{
    Frame frame;
    frame.keys[0] = QColor(12, 34, 56, 17); // the alpha is not sent
    frame.keys[131] = QColor(7, 8, 9);
    frame.sides[0] = QColor(1, 2, 3);
    frame.sides[32] = QColor(4, 5, 6);
    frame.sides[33] = QColor(99, 99, 99); // beyond the default strip
    const std::vector<vuq::Report> packets = vuq::buildColourFrame(frame.keys, 132, frame.sides, 60, "Kbx001");
    // Eight key packets and two side packets for the default strip.
    QCOMPARE(packets.size(), size_t(10));
    const auto bytes = [](const vuq::Report &r, int from, int count) {
        return QByteArray(reinterpret_cast<const char *>(r.data()) + from, count).toHex(' ');
    };
    // Payloads start at byte 6; QColor(12, 34, 56) gives 0c 22 38 and its alpha is dropped.
    QCOMPARE(bytes(packets[0], 6, 3), QByteArray("0c 22 38"));
    // Key 131 is the last of the eighth packet's 18 payload bytes, and what follows it is zero.
    QCOMPARE(bytes(packets[7], 6 + 18 - 3, 3), QByteArray("07 08 09"));
    QCOMPARE(bytes(packets[7], 6 + 18, 3), QByteArray("00 00 00"));
    QCOMPARE(bytes(packets[8], 6, 3), QByteArray("01 02 03"));
    // Side LED 32 ends the 45-byte payload of the last packet; the next three bytes are zero, so
    // LED 33 is never sent.
    QCOMPARE(bytes(packets[9], 6 + 45 - 3, 6), QByteArray("04 05 06 00 00 00"));
}

void TestColourFrame::sideStripPerModel_data()
{
    // The one table of side-strip lengths: the encoder's packets and the transport's frame gate follow it.
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("sideLeds");
    QTest::addColumn<int>("packets");
    // Two packets of 54 bytes hold 36 LEDs, so the 33 of an ordinary keyboard fit in ten packets
    // and each strip of 41 or more needs an eleventh.
    QTest::newRow("Kbx076Q") << "Kbx076Q" << 49 << 11;
    QTest::newRow("Kbx094QQQ") << "Kbx094QQQ" << 45 << 11;
    QTest::newRow("Kbx093QQQQQQ") << "Kbx093QQQQQQ" << 45 << 11;
    QTest::newRow("Kbx004QQQQQ") << "Kbx004QQQQQ" << 41 << 11;
    QTest::newRow("Kbx072Q") << "Kbx072Q" << 50 << 11;
    QTest::newRow("Kbx077") << "Kbx077" << 50 << 11;
    QTest::newRow("Kbx083QQQQQ") << "Kbx083QQQQQ" << 50 << 11;
    QTest::newRow("ordinary keyboard") << "Kbx063Q" << 33 << 10;
    QTest::newRow("case matters") << "kbx077" << 33 << 10;
    // A name that only starts with a listed model is not that model.
    QTest::newRow("no prefix match") << "Kbx077Q" << 33 << 10;
}

void TestColourFrame::sideStripPerModel()
{
    QFETCH(QString, model);
    QFETCH(int, sideLeds);
    QFETCH(int, packets);
    // All four functions must agree with the same row, so a model added to one but not the others
    // fails here.
    QCOMPARE(vuq::sideFrameLedCount(model), sideLeds);
    QCOMPARE(vuq::hasElevenPacketFrame(model), packets == 11);
    QCOMPARE(vuq::lightFramePackets(vuq::kDeviceTypeKeyboard, model), packets);
    Frame frame;
    QCOMPARE(int(vuq::buildColourFrame(frame.keys, 132, frame.sides, 60, model).size()), packets);
}

void TestColourFrame::lightSyncReport()
{
    // Both reports have byte 5 set; byte 6 is 1 only when syncing is on, and every other byte is
    // zero.
    const vuq::Report on = vuq::buildLightSyncReport(true);
    const vuq::Report off = vuq::buildLightSyncReport(false);
    vuq::Report expected {};
    expected[0] = 0x01;
    expected[1] = 0x17;
    expected[5] = 0x01;
    QCOMPARE(off, expected);
    expected[6] = 0x01;
    QCOMPARE(on, expected);
}

QTEST_GUILESS_MAIN(TestColourFrame)
#include "tst_colourframe.moc"
