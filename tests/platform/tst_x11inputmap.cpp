// X keycodes and buttons as Windows codes: the table rows the capture's users depend on.
#include "platform/inputcapture.h"
#include "platform/x11inputmap.h"

#include <QtTest>

class TestX11InputMap : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keys_data();
    void keys();
    void flags_data();
    void flags();
    void buttons_data();
    void buttons();
};

void TestX11InputMap::keys_data()
{
    // X keycodes are Linux input codes + 8.
    QTest::addColumn<int>("keycode");
    QTest::addColumn<int>("vkCode");
    QTest::addColumn<int>("scanCode");
    QTest::addColumn<bool>("extended");
    // Several plain keys show the offset at work: A is keycode 38, Linux code 30, and its scan
    // code 0x1E is 30; Escape is keycode 9, Linux code 1, scan code 0x01.
    QTest::newRow("A") << 38 << 0x41 << 0x1E << false;
    QTest::newRow("1") << 10 << 0x31 << 0x02 << false;
    QTest::newRow("Escape") << 9 << 0x1B << 0x01 << false;
    QTest::newRow("Enter") << 36 << 0x0D << 0x1C << false;
    // Keypad Enter and Enter share the virtual-key and scan codes, so the extended flag is the
    // only thing that tells them apart; the right Ctrl and right Alt rows work the same way
    // against their left keys.
    QTest::newRow("keypad Enter") << 104 << 0x0D << 0x1C << true;
    QTest::newRow("keypad /") << 106 << 0x6F << 0x35 << true;
    QTest::newRow("keypad 1") << 87 << 0x61 << 0x4F << false;
    QTest::newRow("left Ctrl") << 37 << 0xA2 << 0x1D << false;
    QTest::newRow("right Ctrl") << 105 << 0xA3 << 0x1D << true;
    QTest::newRow("left Alt") << 64 << 0xA4 << 0x38 << false;
    QTest::newRow("right Alt") << 108 << 0xA5 << 0x38 << true;
    QTest::newRow("right Shift") << 62 << 0xA1 << 0x36 << false;
    QTest::newRow("left Windows") << 133 << 0x5B << 0x5B << true;
    QTest::newRow("right Windows") << 134 << 0x5C << 0x5C << true;
    QTest::newRow("Up") << 111 << 0x26 << 0x48 << true;
    QTest::newRow("Home") << 110 << 0x24 << 0x47 << true;
    QTest::newRow("Delete") << 119 << 0x2E << 0x53 << true;
    QTest::newRow("Caps Lock") << 66 << 0x14 << 0x3A << false;
    QTest::newRow("Num Lock") << 77 << 0x90 << 0x45 << true;
    QTest::newRow("Scroll Lock") << 78 << 0x91 << 0x46 << false;
    QTest::newRow("F12") << 96 << 0x7B << 0x58 << false;
    QTest::newRow("ISO backslash") << 94 << 0xE2 << 0x56 << false;
    // Yen, Henkan and Katakana/Hiragana expect virtual-key 0xFF with a real scan code, so a key
    // may carry a scan code while having no virtual-key code.
    QTest::newRow("Yen") << 132 << 0xFF << 0x7D << false;
    QTest::newRow("Ro") << 97 << 0xC1 << 0x73 << false;
    QTest::newRow("Henkan") << 100 << 0xFF << 0x79 << false;
    QTest::newRow("Katakana/Hiragana") << 101 << 0xFF << 0x70 << false;
    QTest::newRow("Muhenkan") << 102 << 0xEB << 0x7B << false;
    QTest::newRow("Mute") << 121 << 0xAD << 0x20 << true;
    // A keycode the table holds no key for gives virtual-key 0xFF, scan code 0 and no extended
    // flag; keycode 3 would be Linux code -5, below the start of the table.
    QTest::newRow("no Windows key") << 255 << 0xFF << 0 << false;
    QTest::newRow("below the key range") << 3 << 0xFF << 0 << false;
}

void TestX11InputMap::keys()
{
    QFETCH(int, keycode);
    QFETCH(int, vkCode);
    QFETCH(int, scanCode);
    QFETCH(bool, extended);
    // Each row checks all three fields of the WindowsKey, so a row that gets only the virtual-key
    // code right still fails.
    const vuq::WindowsKey key = vuq::windowsKeyForX11Keycode(keycode);
    QCOMPARE(key.vkCode, vkCode);
    QCOMPARE(key.scanCode, scanCode);
    QCOMPARE(key.extended, extended);
}

void TestX11InputMap::flags_data()
{
    QTest::addColumn<int>("keycode");
    QTest::addColumn<bool>("press");
    QTest::addColumn<bool>("altDown");
    QTest::addColumn<int>("flags");
    // The expected flags combine bits: 0x80 on release, 0x01 for an extended key and 0x20 while
    // Alt is held, so "Alt+Up up" is 0x80 | 0x20 | 0x01 = 0xA1.
    QTest::newRow("A down") << 38 << true << false << 0x00;
    QTest::newRow("A up") << 38 << false << false << 0x80;
    QTest::newRow("keypad Enter down") << 104 << true << false << 0x01;
    QTest::newRow("keypad Enter up") << 104 << false << false << 0x81;
    QTest::newRow("Alt+A down") << 38 << true << true << 0x20;
    QTest::newRow("Alt+Up up") << 111 << false << true << 0xA1;
}

void TestX11InputMap::flags()
{
    QFETCH(int, keycode);
    QFETCH(bool, press);
    QFETCH(bool, altDown);
    QFETCH(int, flags);
    // The WindowsKey comes from windowsKeyForX11Keycode, so the extended bit in the flags depends
    // on the key table as well as on windowsKeyFlags.
    QCOMPARE(vuq::windowsKeyFlags(vuq::windowsKeyForX11Keycode(keycode), press, altDown), flags);
}

void TestX11InputMap::buttons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("press");
    QTest::addColumn<bool>("delivered");
    QTest::addColumn<int>("message");
    QTest::addColumn<quint32>("mouseData");
    // By these rows, buttons 1, 2 and 3 are left, middle and right, each with its own press and
    // release message and no mouseData.
    QTest::newRow("left down") << 1 << true << true << 513 << 0u;
    QTest::newRow("left up") << 1 << false << true << 514 << 0u;
    QTest::newRow("middle down") << 2 << true << true << 519 << 0u;
    QTest::newRow("middle up") << 2 << false << true << 520 << 0u;
    QTest::newRow("right down") << 3 << true << true << 516 << 0u;
    QTest::newRow("right up") << 3 << false << true << 517 << 0u;
    // The high word of mouseData holds the signed wheel step: 0x0078 is 120 for away or right, and
    // 0xFF88 read as a 16-bit signed value is -120 for toward or left. Back and forward put 1 and
    // 2 in the high word.
    QTest::newRow("wheel away") << 4 << true << true << 522 << 0x00780000u;
    QTest::newRow("wheel toward") << 5 << true << true << 522 << 0xFF880000u;
    // A wheel release and button 10 are not delivered, so message and mouseData are given as 0
    // only to fill the columns.
    QTest::newRow("wheel release") << 5 << false << false << 0 << 0u;
    QTest::newRow("wheel left") << 6 << true << true << 526 << 0xFF880000u;
    QTest::newRow("wheel right") << 7 << true << true << 526 << 0x00780000u;
    QTest::newRow("back down") << 8 << true << true << 523 << 0x00010000u;
    QTest::newRow("forward up") << 9 << false << true << 524 << 0x00020000u;
    QTest::newRow("button 10") << 10 << true << false << 0 << 0u;
}

void TestX11InputMap::buttons()
{
    QFETCH(int, button);
    QFETCH(bool, press);
    QFETCH(bool, delivered);
    QFETCH(int, message);
    QFETCH(quint32, mouseData);
    vuq::WindowsMouse mouse;
    // The return value says whether the button maps to a Windows event; when it is false the test
    // returns before reading mouse, so whatever the call leaves there goes unchecked.
    QCOMPARE(vuq::windowsMouseForX11Button(button, press, &mouse), delivered);
    if (!delivered)
        return;
    QCOMPARE(mouse.message, message);
    QCOMPARE(mouse.mouseData, mouseData);
}

QTEST_GUILESS_MAIN(TestX11InputMap)
#include "tst_x11inputmap.moc"
