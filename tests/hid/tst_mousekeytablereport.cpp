// The mouse button table's encoding of macro events and of the buttons' slots.
#include "data/macroeventinfo.h"
#include "data/recordtext.h"
#include "hid/mousekeytablereport.h"

#include <QtTest>

// Checks two encodings of the mouse button table: the four bytes each macro event becomes, and the
// slot each button index maps to. Event fields are set as record text and the encoded result is
// compared as hex.
class TestMouseKeyTableReport : public QObject
{
    Q_OBJECT
private slots:
    void macroEventBytes_data();
    void macroEventBytes();
    void slotsByButton();
};

void TestMouseKeyTableReport::macroEventBytes_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QByteArray>("explain");
    QTest::addColumn<QByteArray>("delay");
    QTest::addColumn<QByteArray>("bytes");

    // The four bytes read as the code, a flag byte, then the delay big-endian. Here 300 ms is
    // 0x012c, and a key press gives flag 0x10.
    QTest::newRow("key press after 300 ms")
        << QByteArray("key") << QByteArray("4") << QByteArray("down") << QByteArray("300") << QByteArray("0410012c");
    // Mouse codes become button bits: 514 gives 01, 516 gives 02 and 520 gives 04. A mouse event's
    // flag byte has 0x01 set, plus 0x10 when pressed.
    QTest::newRow("left button release after 20 ms")
        << QByteArray("mouse") << QByteArray("514") << QByteArray("up") << QByteArray("20") << QByteArray("01010014");
    QTest::newRow("right button press") << QByteArray("mouse") << QByteArray("516") << QByteArray("down")
                                        << QByteArray("0") << QByteArray("02110000");
    QTest::newRow("middle button release")
        << QByteArray("mouse") << QByteArray("520") << QByteArray("up") << QByteArray("1") << QByteArray("04010001");
    QTest::newRow("the wheel has no code")
        << QByteArray("mouse") << QByteArray("522") << QByteArray("down") << QByteArray("5") << QByteArray("00110005");
    // 70000 exceeds 0xffff, so the delay saturates at ffff instead of wrapping to 70000 - 65536 =
    // 4464.
    QTest::newRow("a delay above 16 bits is clamped")
        << QByteArray("key") << QByteArray("5") << QByteArray("up") << QByteArray("70000") << QByteArray("0500ffff");
    // A negative delay is written as zero rather than as its two's-complement bytes.
    QTest::newRow("a negative delay reads 0")
        << QByteArray("key") << QByteArray("5") << QByteArray("up") << QByteArray("-3") << QByteArray("05000000");
}

void TestMouseKeyTableReport::macroEventBytes()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, code);
    QFETCH(QByteArray, explain);
    QFETCH(QByteArray, delay);
    QFETCH(QByteArray, bytes);

    MacroEventInfo event;
    vuq::setRecordText(event.type, type);
    vuq::setRecordText(event.keyCode, code);
    vuq::setRecordText(event.operateExplain, explain);
    vuq::setRecordText(event.delay, delay);
    // A one-event list is encoded, so the whole output must be exactly that event's four bytes.
    QCOMPARE(vuq::mouseMacroEventBytes({ event }).toHex(), bytes);
}

void TestMouseKeyTableReport::slotsByButton()
{
    // Indexes 2 and 6 share slot 2, and 3 and 7 share slot 3. Index 0, index 8 and the
    // out-of-range -1 all read 0xFF.
    const QList<int> expected = { 0xFF, 4, 2, 3, 1, 0, 2, 3, 0xFF };
    QList<int> actual;
    for (int index = 0; index <= 8; ++index)
        actual << vuq::mouseKeyTableSlot(index);
    QCOMPARE(actual, expected);
    QCOMPARE(vuq::mouseKeyTableSlot(-1), 0xFF);
}

QTEST_GUILESS_MAIN(TestMouseKeyTableReport)
#include "tst_mousekeytablereport.moc"
