// The mouse layout file: the built-in Kq9 file, missing files, bad text and partial objects.
#include "ui/mainwidget/devicePage/mouse/mouselayoutreader.h"

#include <QtTest>

class TestMouseLayoutReader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void builtInKq9();
    void unreadable_data();
    void unreadable();
    void partialFiles_data();
    void partialFiles();
};

void TestMouseLayoutReader::builtInKq9()
{
    // The model name picks a built-in layout file. Kq9 sets 125 x 20 caption boxes instead of the
    // 110 x 20 default.
    const MouseLayoutInfo info = mouseLayoutReader::readMouseLayout(QStringLiteral("Kq9"));
    QVERIFY(info.loaded);
    QCOMPARE(info.showInfoTextWidth, 125);
    QCOMPARE(info.showInfoTextHeight, 20);
    QCOMPARE(info.supportEnableXY, 1);

    // Eight buttons come in slot order 0 to 7, so buttons.at(n) is slot n.
    QCOMPARE(info.buttons.size(), 8);
    QList<int> pageSlots;
    for (const MouseButtonInfo &button : info.buttons)
        pageSlots << button.index;
    QCOMPARE(pageSlots, QList<int>({ 0, 1, 2, 3, 4, 5, 6, 7 }));
    // Button 1 carries code 32 and the caption "Dpi Loop", which is the slot the page tests
    // address through kDpiLoopCode.
    QCOMPARE(info.buttons.at(1).dec, 32);
    QCOMPARE(info.buttons.at(1).character, QByteArray("Dpi Loop"));
    // Button 4's callout ends at x 530. The page places the right-hand boxes 6 pixels past it, at
    // 536.
    QCOMPARE(QList<int>({ info.buttons.at(4).posX01, info.buttons.at(4).posY01, info.buttons.at(4).posX03,
                 info.buttons.at(4).posY03 }),
        QList<int>({ 375, 45, 530, 25 }));

    // There are 18 LED entries, numbered 1 to 18 in order, and 8 of them are valid.
    QCOMPARE(info.leds.size(), 18);
    int valid = 0;
    for (int i = 0; i < info.leds.size(); ++i) {
        QCOMPARE(info.leds.at(i).Index, i + 1);
        valid += info.leds.at(i).validStatus;
    }
    QCOMPARE(valid, 8);
    // at(i) holds index i + 1, so at(7) is LED 8 and at(5) is LED 6. The two differ in
    // SidePosition: 1 against 2.
    const MouseLedInfo scroll = info.leds.at(7);
    QCOMPARE(QRect(scroll.PosX, scroll.PosY, scroll.Width, scroll.Height), QRect(346, 47, 10, 10));
    QCOMPARE(scroll.SidePosition, 1);
    const MouseLedInfo logo = info.leds.at(5);
    QCOMPARE(QRect(logo.PosX, logo.PosY, logo.Width, logo.Height), QRect(347, 156, 10, 10));
    QCOMPARE(logo.SidePosition, 2);
    const MouseLedInfo empty = info.leds.at(17);
    // Index 18 has no place: its position is -1, -1 and its size is zero.
    QCOMPARE(QRect(empty.PosX, empty.PosY, empty.Width, empty.Height), QRect(-1, -1, 0, 0));
}

void TestMouseLayoutReader::unreadable_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("unknown model") << "Kq404" << QByteArray();
    // "../Kq9" is refused even though Kq9 exists, so a model name cannot reach a file outside the
    // layouts folder.
    QTest::newRow("model leaving the folder") << "../Kq9" << QByteArray();
    // An empty model sends the text straight to parseMouseLayout instead of reading a file.
    QTest::newRow("not JSON") << QString() << QByteArray("mouse {");
    QTest::newRow("empty") << QString() << QByteArray("");
    QTest::newRow("an array, not an object") << QString() << QByteArray("[1, 2]");
}

void TestMouseLayoutReader::unreadable()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, text);
    const MouseLayoutInfo info
        = model.isEmpty() ? mouseLayoutReader::parseMouseLayout(text) : mouseLayoutReader::readMouseLayout(model);
    QVERIFY(!info.loaded);
    QVERIFY(info.leds.isEmpty());
    QVERIFY(info.buttons.isEmpty());
    // Any unreadable input yields the defaults: 110 x 20 boxes, supportEnableXY 1, no LEDs, no
    // buttons and loaded false.
    QCOMPARE(info.showInfoTextWidth, 110);
    QCOMPARE(info.showInfoTextHeight, 20);
    QCOMPARE(info.supportEnableXY, 1);
}

void TestMouseLayoutReader::partialFiles_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<int>>("mouse"); // width, height, X/Y
    QTest::addColumn<int>("leds");
    QTest::addColumn<int>("buttons");
    // Any JSON object counts as loaded. Without a "Mouse" object the defaults stay, and the LED
    // list is still read.
    QTest::newRow("no Mouse object") << QByteArray(R"({"EveryKeyInfo_MouseLight0": [{"Index": 1}]})")
                                     << QList<int>({ 110, 20, 1 }) << 1 << 0;
    QTest::newRow("Mouse without the unread members")
        << QByteArray(R"({"Mouse": {"showInfoTextWidth": 90, "showInfoTextHeight": 18, "supportEnableXY": 0}})")
        << QList<int>({ 90, 18, 0 }) << 0 << 0;
    // Each member falls back on its own default: the width 90 is read, while the height 20 and XY
    // 1 are kept.
    QTest::newRow("Mouse missing a member")
        << QByteArray(R"({"Mouse": {"showInfoTextWidth": 90}})") << QList<int>({ 90, 20, 1 }) << 0 << 0;
    // Names must match exactly, so lowercase keys are ignored and give neither the width nor an
    // LED.
    QTest::newRow("names are case-sensitive")
        << QByteArray(R"({"mouse": {"showinfotextwidth": 90}, "everykeyinfo_mouselight0": [{}]})")
        << QList<int>({ 110, 20, 1 }) << 0 << 0;
    // An LED list written as an object adds no LEDs.
    QTest::newRow("LED list not an array")
        << QByteArray(R"({"EveryKeyInfo_MouseLight0": {"a": {}, "b": {}}})") << QList<int>({ 110, 20, 1 }) << 0 << 0;
    // The words after the closing brace do not stop the object from being read, and both Row00
    // entries become buttons.
    QTest::newRow("text after the object")
        << QByteArray(R"({"EveryKeyInfo_Row00": [{"Index": 0}, {"Index": 9}]} trailing words)")
        << QList<int>({ 110, 20, 1 }) << 0 << 2;
    // The pages add positions and sizes: entries far outside any picture are refused, sizes keep their defaults.
    QTest::newRow("LED width near INT_MAX") << QByteArray(
        R"({"EveryKeyInfo_MouseLight0": [{"PosX": 5, "Width": 2147483600}, {"PosX": -1, "Width": 4096}]})")
                                            << QList<int>({ 110, 20, 1 }) << 1 << 0;
    // Here, as in the row before, only one of the two entries is kept.
    QTest::newRow("LED with a negative height")
        << QByteArray(R"({"EveryKeyInfo_MouseLight0": [{"Height": -1}, {"PosY": -4096}]})")
        << QList<int>({ 110, 20, 1 }) << 1 << 0;
    // 4096 is inside the bound and 4097 is past it, so only the third entry survives.
    QTest::newRow("callout point past 4096")
        << QByteArray(R"({"EveryKeyInfo_Row00": [{"PosX03": 4097}, {"PosY02": -2147483000}, {"PosX01": 4096}]})")
        << QList<int>({ 110, 20, 1 }) << 0 << 1;
    // Box sizes out of range fall back to 110 and 20, not to clamped values.
    QTest::newRow("caption box sizes beyond the bounds")
        << QByteArray(R"({"Mouse": {"showInfoTextWidth": 2147483647, "showInfoTextHeight": -5}})")
        << QList<int>({ 110, 20, 1 }) << 0 << 0;
}

void TestMouseLayoutReader::partialFiles()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<int>, mouse);
    QFETCH(int, leds);
    QFETCH(int, buttons);
    const MouseLayoutInfo info = mouseLayoutReader::parseMouseLayout(text);
    QVERIFY(info.loaded);
    QCOMPARE(QList<int>({ info.showInfoTextWidth, info.showInfoTextHeight, info.supportEnableXY }), mouse);
    QCOMPARE(info.leds.size(), leds);
    QCOMPARE(info.buttons.size(), buttons);
}

QTEST_GUILESS_MAIN(TestMouseLayoutReader)
#include "tst_mouselayoutreader.moc"
