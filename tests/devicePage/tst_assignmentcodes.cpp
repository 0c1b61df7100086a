// What a stored key assignment turns into without a widget: the onboard keyboard's captions and the byte codes
// the device executes itself.
#include "hid/onboardkeycodes.h"
#include "ui/mainwidget/devicePage/assignmentcaptions.h"

#include <QtTest>

// Every check calls plain functions with values, so no widget or device is needed.
class tst_AssignmentCodes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void combinationCaption_data();
    void combinationCaption();
    void functionCaptions_data();
    void functionCaptions();
    void macroCaption_data();
    void macroCaption();
    void multimediaCodes_data();
    void multimediaCodes();
    void mouseCodes_data();
    void mouseCodes();
    void combinationBytes_data();
    void combinationBytes();
};

void tst_AssignmentCodes::combinationCaption_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("caption");
    // A value is "modifiers,key". Modifier bits map as 1 L_CTRL, 2 L_SHIFT, 4 L_ALT, 8 L_WIN, 16
    // R_CTRL, 32 R_SHIFT, 64 R_ALT, 128 R_WIN, always listed in that order. For example, 3 gives
    // L_CTRL+L_SHIFT.
    QTest::newRow("ctrl shift") << QByteArray("3,4") << "L_CTRL+L_SHIFT+A";
    QTest::newRow("ctrl alt") << QByteArray("5,4") << "L_CTRL+L_ALT+A";
    QTest::newRow("no modifier") << QByteArray("0,4") << "A";
    // A key with no caption (200) is left out, and only the modifiers remain.
    QTest::newRow("right win, key without caption") << QByteArray("128,200") << "R_WIN";
    QTest::newRow("every modifier") << QByteArray("255,5") << "L_CTRL+L_SHIFT+L_ALT+L_WIN+R_CTRL+R_SHIFT+R_ALT+R_WIN+B";
    QTest::newRow("nothing") << QByteArray("0,200") << "";
    // A missing key field gives only the modifier captions. Fields that are not numbers give an
    // empty caption.
    QTest::newRow("no key field") << QByteArray("1") << "L_CTRL";
    QTest::newRow("not numbers") << QByteArray("x,y") << "";
}

void tst_AssignmentCodes::combinationCaption()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, caption);
    // Captions exist only for key codes 4 and 5.
    const QMap<int, QString> names { { 4, QStringLiteral("A") }, { 5, QStringLiteral("B") } };
    QCOMPARE(vuq::combinationCaption(value, names), caption);
}

void tst_AssignmentCodes::functionCaptions_data()
{
    QTest::addColumn<bool>("mouse");
    QTest::addColumn<int>("function");
    QTest::addColumn<QString>("caption");
    QTest::newRow("mouse 0") << true << 0 << "Mouse Left";
    QTest::newRow("mouse 1") << true << 1 << "Mouse Center";
    QTest::newRow("mouse 2") << true << 2 << "Mouse Right";
    QTest::newRow("mouse 5") << true << 5 << "Forward";
    QTest::newRow("mouse 6") << true << 6 << "Backward";
    QTest::newRow("mouse 7") << true << 7 << "Sniper Key";
    // Functions outside the table, here 8 and -1, give the fixed text "Unknow".
    QTest::newRow("mouse 8") << true << 8 << "Unknow";
    QTest::newRow("mouse -1") << true << -1 << "Unknow";
    QTest::newRow("multimedia 0") << false << 0 << "Volume Up";
    QTest::newRow("multimedia 5") << false << 5 << "Prev track";
    QTest::newRow("multimedia 7") << false << 7 << "Unknow";
    QTest::newRow("multimedia 8") << false << 8 << "Player";
    QTest::newRow("multimedia 12") << false << 12 << "Email";
    QTest::newRow("multimedia 13") << false << 13 << "Unknow";
}

void tst_AssignmentCodes::functionCaptions()
{
    QFETCH(bool, mouse);
    QFETCH(int, function);
    QFETCH(QString, caption);
    QCOMPARE(mouse ? vuq::mouseFunctionCaption(function) : vuq::multimediaCaption(function), caption);
}

void tst_AssignmentCodes::macroCaption_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("caption");
    // The caption is the macro name, a newline, then the mode text. Modes outside 1–4 leave the
    // second line empty.
    QTest::newRow("once") << 1 << "Rush\nPlay once";
    QTest::newRow("count") << 2 << "Rush\nPlay multiple times";
    QTest::newRow("toggle") << 3 << "Rush\nContinous playback on/off";
    QTest::newRow("held") << 4 << "Rush\nPlay while assigned key is pressed";
    QTest::newRow("other") << 5 << "Rush\n";
}

void tst_AssignmentCodes::macroCaption()
{
    QFETCH(int, mode);
    QFETCH(QString, caption);
    QCOMPARE(vuq::macroAssignmentCaption(QStringLiteral("Rush"), mode), caption);
}

void tst_AssignmentCodes::multimediaCodes_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("code");
    // Device codes indexed by function 0–12. Function 13 and -1 give 0.
    const int codes[] = { 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x30, 0x32, 0x34, 0x23, 0x20 };
    for (int function = 0; function < 13; ++function)
        QTest::addRow("%d", function) << function << codes[function];
    QTest::newRow("13") << 13 << 0;
    QTest::newRow("-1") << -1 << 0;
}

void tst_AssignmentCodes::multimediaCodes()
{
    QFETCH(int, function);
    QFETCH(int, code);
    QCOMPARE(vuq::onboardMultimediaCode(function), code);
}

void tst_AssignmentCodes::mouseCodes_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("wheel");
    QTest::addColumn<int>("button");
    QTest::newRow("left") << 0 << 0 << 0x01;
    QTest::newRow("centre") << 1 << 0 << 0x04;
    QTest::newRow("right") << 2 << 0 << 0x02;
    // Wheel functions set wheel to 1, and the button byte gives the direction: 0x01 up, 0xFF down.
    QTest::newRow("wheel up") << 3 << 1 << 0x01;
    QTest::newRow("wheel down") << 4 << 1 << 0xFF;
    QTest::newRow("forward") << 5 << 0 << 0x08;
    QTest::newRow("backward") << 6 << 0 << 0x10;
    // Sniper and unknown functions have no onboard button, so both values are 0.
    QTest::newRow("sniper") << 7 << 0 << 0;
    QTest::newRow("other") << 99 << 0 << 0;
}

void tst_AssignmentCodes::mouseCodes()
{
    QFETCH(int, function);
    QFETCH(int, wheel);
    QFETCH(int, button);
    QCOMPARE(vuq::onboardMouseWheel(function), wheel);
    QCOMPARE(vuq::onboardMouseButton(function), button);
}

void tst_AssignmentCodes::combinationBytes_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("key");
    // Modifier bit n becomes 0xE0 + n. Bit 0 gives 0xE0 in the first slot, and the second slot
    // stays 0.
    QTest::newRow("one modifier") << QByteArray("1,4") << 0xE0 << 0 << 4;
    QTest::newRow("two") << QByteArray("5,4") << 0xE0 << 0xE2 << 4;
    // There are only two slots. Value 7 sets bits 0–2: the lowest goes first (0xE0), the highest
    // second (0xE2), and 0xE1 is dropped.
    QTest::newRow("three keep lowest and highest") << QByteArray("7,4") << 0xE0 << 0xE2 << 4;
    QTest::newRow("ctrl and right win") << QByteArray("135,4") << 0xE0 << 0xE7 << 4;
    QTest::newRow("none") << QByteArray("0,4") << 0 << 0 << 4;
    // A value of "2" sets bit 1, giving 0xE1. The missing key field becomes key 0.
    QTest::newRow("no key field") << QByteArray("2") << 0xE1 << 0 << 0;
}

void tst_AssignmentCodes::combinationBytes()
{
    QFETCH(QByteArray, value);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, key);
    // Holds up to two modifier codes and one key code.
    const OnboardComboBytes bytes = vuq::onboardCombinationBytes(value);
    QCOMPARE(bytes.firstModifier, first);
    QCOMPARE(bytes.secondModifier, second);
    QCOMPARE(bytes.key, key);
}

QTEST_GUILESS_MAIN(tst_AssignmentCodes)
#include "tst_assignmentcodes.moc"
