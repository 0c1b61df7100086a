// Decoding of the keyboard's reports: the key diff, the program's key report, held-key groups and game mode.
#include "data/functionsettinginfo.h"
#include "hid/gamemodefilter.h"
#include "hid/heldkeygroup.h"
#include "hid/keyreportdiff.h"
#include "hid/keysendbuffer.h"

#include <QtTest>

#include <cstring>

using namespace vuq;

Q_DECLARE_METATYPE(QVector<KeyEvent>)

namespace {

// Views the array's bytes as unsigned char without copying. The pointer is valid only while the
// QByteArray lives, as both arrays do through the call in keyDiff.
const unsigned char *raw(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

// "+e1 +4 -5": presses and releases in order, codes in hexadecimal.
QVector<KeyEvent> events(const QString &text)
{
    QVector<KeyEvent> list;
    for (const QString &item : text.split(' ', Qt::SkipEmptyParts))
        list.append({ item.mid(1).toInt(nullptr, 16), item.startsWith('+') });
    return list;
}

// Writes events back in the same form, with lower-case hex and no leading zeros. keyDiff passes
// its expected text through events and describe as well, so "+05" and "+5" compare equal and a
// failure prints readable steps.
QString describe(const QVector<KeyEvent> &list)
{
    QStringList items;
    for (const KeyEvent &event : list)
        items << QString(event.pressed ? '+' : '-') + QString::number(event.code, 16);
    return items.join(' ');
}

// Applies "+usage" / "-usage" steps (hexadecimal) to a fresh buffer.
void apply(KeySendBuffer &buffer, const QString &steps)
{
    for (const KeyEvent &event : events(steps))
        buffer.setKey(event.code, event.pressed);
}

} // namespace

class TestKeyDecoding : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keyDiff_data();
    void keyDiff();
    void sendBuffer_data();
    void sendBuffer();
    void heldKeys_data();
    void heldKeys();
    void handledBitsFollowTheirOwnBit();
    void gameMode_data();
    void gameMode();
};

// Reports are eight bytes: a modifier bitmap whose bit i stands for usage 0xE0 + i, then byte 1
// (zero in every row), then six key slots. Keys are matched by presence, not by slot, so a key
// that only moves slot gives nothing.
void TestKeyDecoding::keyDiff_data()
{
    QTest::addColumn<QByteArray>("previous");
    QTest::addColumn<QByteArray>("current");
    QTest::addColumn<QString>("expected");

    QTest::newRow("all zero") << QByteArray::fromHex("0000000000000000") << QByteArray::fromHex("0000000000000000")
                              << "";
    QTest::newRow("press before release")
        << QByteArray::fromHex("0000040000000000") << QByteArray::fromHex("0000050000000000") << "+5 -4";
    QTest::newRow("modifier released, key stays")
        << QByteArray::fromHex("0200040000000000") << QByteArray::fromHex("0000040000000000") << "-e1";
    QTest::newRow("key moves slot") << QByteArray::fromHex("0000040500000000")
                                    << QByteArray::fromHex("0000050000000000") << "-4";
    // The passes run in order: modifier presses, key presses, modifier releases, key releases.
    // Here 0x81 to 0x06 presses e1 and e2 and releases e0 and e7, and keys 4,5 to 5,6,7 press 6
    // and 7 and release 4; 5 stays silent.
    QTest::newRow("four passes") << QByteArray::fromHex("8100040500000000") << QByteArray::fromHex("0600050607000000")
                                 << "+e1 +e2 +6 +7 -e0 -e7 -4";
    QTest::newRow("six keys at once") << QByteArray::fromHex("0000000000000000")
                                      << QByteArray::fromHex("0000040506070809") << "+4 +5 +6 +7 +8 +9";
    QTest::newRow("everything released") << QByteArray::fromHex("ff00040506070809")
                                         << QByteArray::fromHex("0000000000000000")
                                         << "-e0 -e1 -e2 -e3 -e4 -e5 -e6 -e7 -4 -5 -6 -7 -8 -9";
}

void TestKeyDecoding::keyDiff()
{
    QFETCH(QByteArray, previous);
    QFETCH(QByteArray, current);
    QFETCH(QString, expected);
    QCOMPARE(describe(diffKeyReport(raw(previous), raw(current))), describe(events(expected)));
}

void TestKeyDecoding::sendBuffer_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("fillMark");

    // fillMark is 2 plus the number of filled key slots, the index just past the last one. No keys
    // give 2, one key gives 3 and six keys give 8, and a release lowers it again.
    QTest::newRow("key and release") << "+4 -4" << QByteArray::fromHex("0000000000000000") << 2;
    QTest::newRow("modifiers set and clear bits") << "+e1 +e7 +4 -e1" << QByteArray::fromHex("8000040000000000") << 3;
    QTest::newRow("release moves later slots down") << "+4 +5 +6 -5" << QByteArray::fromHex("0000040600000000") << 4;
    // With all six slots taken, the seventh press is dropped and no slot is overwritten.
    QTest::newRow("seventh key dropped") << "+4 +5 +6 +7 +8 +9 +a" << QByteArray::fromHex("0000040506070809") << 8;
    QTest::newRow("full buffer, release last")
        << "+4 +5 +6 +7 +8 +9 -9" << QByteArray::fromHex("0000040506070800") << 7;
    // Equal usages are not merged: each press takes a slot and each release frees one. In "+5 +4
    // +5 -5" the slots 05 04 05 lose the first 05, and the rest move down to 04 05.
    QTest::newRow("same usage twice takes two slots") << "+5 +5" << QByteArray::fromHex("0000050500000000") << 4;
    QTest::newRow("release gives up one slot") << "+5 +4 +5 -5" << QByteArray::fromHex("0000040500000000") << 4;
    // Releasing a key that is not held changes nothing, and usage 0 takes no slot, so fillMark
    // stays at 2.
    QTest::newRow("release of a key not held") << "+4 -5" << QByteArray::fromHex("0000040000000000") << 3;
    QTest::newRow("usage 0 never written") << "+0" << QByteArray::fromHex("0000000000000000") << 2;
}

void TestKeyDecoding::sendBuffer()
{
    QFETCH(QString, steps);
    QFETCH(QByteArray, expected);
    QFETCH(int, fillMark);
    KeySendBuffer buffer;
    apply(buffer, steps);
    QCOMPARE(buffer.bytes().toHex(' '), expected.toHex(' '));
    QCOMPARE(buffer.fillMark(), fillMark);
}

void TestKeyDecoding::heldKeys_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QByteArray>("bitmaps");
    QTest::addColumn<QString>("expected"); // the changes of the last bitmap, codes in hexadecimal

    // Group 1 is media, 2 is web and 3 is tools, and each byte is one report. Media bit 0 gives
    // code 0x80 and bit 1 gives 0x81, so 01 followed by 03 presses 0x81 only.
    QTest::newRow("media second key") << 1 << QByteArray::fromHex("0103") << "+81";
    QTest::newRow("media both released in bit order") << 1 << QByteArray::fromHex("0300") << "-80 -81";
    QTest::newRow("unchanged bitmap gives nothing") << 1 << QByteArray::fromHex("0303") << "";
    // From 01 to 04, the press of bit 2 (0x7f) comes before the release of bit 0, whatever the bit
    // order.
    QTest::newRow("media press and release in one report") << 1 << QByteArray::fromHex("0104") << "+7f -80";
    QTest::newRow("media bit 7 shares code 128") << 1 << QByteArray::fromHex("80") << "+80";
    QTest::newRow("tools calculator") << 3 << QByteArray::fromHex("04") << "+d7";
    // Web 09 to 81: bit 7 presses code 0x80 before bit 3 releases code 0x8.
    QTest::newRow("web bit values") << 2 << QByteArray::fromHex("0981") << "+80 -8";
}

void TestKeyDecoding::heldKeys()
{
    QFETCH(int, group);
    QFETCH(QByteArray, bitmaps);
    QFETCH(QString, expected);
    // Any group other than 1 or 2 picks tools, and number() must give back the group asked for.
    HeldKeyGroup keys = group == 1 ? HeldKeyGroup::media() : group == 2 ? HeldKeyGroup::web() : HeldKeyGroup::tools();
    QCOMPARE(int(keys.number()), group);
    QVector<KeyEvent> last;
    // Bytes are fed in order, so earlier ones only set up state. last is cleared on each byte,
    // keeping just the changes of the final update.
    for (char bitmap : bitmaps) {
        last.clear();
        for (const HeldKeyGroup::Change &change : keys.update(static_cast<unsigned char>(bitmap))) {
            QCOMPARE(change.code, keys.codeOfBit(change.bit));
            last.append({ change.code, change.pressed });
        }
    }
    QCOMPARE(describe(last), describe(events(expected)));
}

// Bits 0 and 7 of the media byte share a key code; each is withheld only while its own key is held.
void TestKeyDecoding::handledBitsFollowTheirOwnBit()
{
    HeldKeyGroup media = HeldKeyGroup::media();
    media.update(0x80);
    // Marking bit 7 handled makes answer withhold it, so 0x80 answers 0x00.
    media.setHandled(7);
    QCOMPARE(media.answer(0x80), 0x00);
    // Bit 0, pressed now as well, shares bit 7's code, yet answer keeps it: 0x81 answers 0x01.
    media.update(0x81);
    QCOMPARE(media.answer(0x81), 0x01);
    // Releasing bit 7 drops its handled mark, so handledBits is 0 and bit 0 passes through.
    media.update(0x01);
    QCOMPARE(media.handledBits(), 0x00);
    QCOMPARE(media.answer(0x01), 0x01);
    media.update(0x00);
    QCOMPARE(media.answer(0x00), 0x00);
}

void TestKeyDecoding::gameMode_data()
{
    QTest::addColumn<QString>("flags"); // feature1 to feature4
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QByteArray>("expected");

    // By these rows, feature1 drops Tab held with left Alt, and feature2 drops F4 held with either
    // Alt. feature3 drops Tab held with right Shift, and feature4 clears a Windows modifier unless
    // Shift is also held. Other modifiers and keys stay.
    QTest::newRow("Alt+Tab") << "1111"
                             << "+e2 +2b" << QByteArray::fromHex("0400000000000000");
    QTest::newRow("Alt+Tab, switch off") << "0111"
                                         << "+e2 +2b" << QByteArray::fromHex("04002b0000000000");
    QTest::newRow("Right Alt+F4") << "0100"
                                  << "+e6 +3d" << QByteArray::fromHex("4000000000000000");
    QTest::newRow("Shift+F4 stays") << "1111"
                                    << "+e1 +3d" << QByteArray::fromHex("02003d0000000000");
    QTest::newRow("Shift+Tab") << "0010"
                               << "+e5 +4 +2b +5" << QByteArray::fromHex("2000040500000000");
    QTest::newRow("Alt+Tab+F4 loses both") << "1100"
                                           << "+e2 +2b +3d +4" << QByteArray::fromHex("0400040000000000");
    QTest::newRow("Ctrl+Tab stays") << "1111"
                                    << "+e0 +2b" << QByteArray::fromHex("01002b0000000000");
    QTest::newRow("lone Windows key") << "0001"
                                      << "+e3" << QByteArray::fromHex("0000000000000000");
    QTest::newRow("lone right Windows key with a key") << "0001"
                                                       << "+e7 +7" << QByteArray::fromHex("0000070000000000");
    QTest::newRow("Windows key with Shift stays") << "1111"
                                                  << "+e3 +e1" << QByteArray::fromHex("0a00000000000000");
    QTest::newRow("Windows key, switch off") << "1110"
                                             << "+e3" << QByteArray::fromHex("0800000000000000");
    QTest::newRow("text other than 1 is off") << "2222"
                                              << "+e2 +2b" << QByteArray::fromHex("04002b0000000000");
}

void TestKeyDecoding::gameMode()
{
    QFETCH(QString, flags);
    QFETCH(QString, keys);
    QFETCH(QByteArray, expected);
    FunctionSettingInfo setting;
    // These are pointers into the setting's four char fields. strcpy writes one character and its
    // terminator, so each field must hold at least two bytes.
    char *fields[] = { setting.feature1, setting.feature2, setting.feature3, setting.feature4 };
    for (int i = 0; i < 4; ++i)
        std::strcpy(fields[i], flags.mid(i, 1).toLatin1().constData());
    KeySendBuffer buffer;
    apply(buffer, keys);
    applyGameModeFilter(buffer, GameModeFlags::fromSetting(setting));
    QCOMPARE(buffer.bytes().toHex(' '), expected.toHex(' '));
}

QTEST_GUILESS_MAIN(TestKeyDecoding)
#include "tst_keydecoding.moc"
