// The keyboard view's decisions: fixed captions, Enter notches and mask, clicks, picks and key looks.
#include "ui/mainwidget/devicePage/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardviewrules.h"

#include <QRegion>
#include <QtTest>

using vuq::KeyLook;
using vuq::KeyPaintState;

Q_DECLARE_METATYPE(KeyPaintState)
Q_DECLARE_METATYPE(QList<KeyLook>)

namespace {

const QColor kHoverFill(255, 49, 53, 50), kHoverOutline(255, 49, 53);
const QColor kSelectFill(255, 128, 0, 50), kSelectOutline(255, 128, 0);
const QColor kAssignedFill(1, 2, 3, 50), kAssignedOutline(1, 2, 3);
const QColor kCustomOutline(9, 9, 9);
const QColor kTransparent(0, 0, 0, 0);

// Fills a paint state with the fixed test palette and a light colour that defaults to fully
// transparent black, then sets flags from the given names; names it does not know change nothing.
KeyPaintState state(std::initializer_list<const char *> flags, const QColor &light = QColor(0, 0, 0, 0))
{
    KeyPaintState s;
    s.lightColor = light;
    s.hoverFill = kHoverFill;
    s.hoverOutline = kHoverOutline;
    s.selectFill = kSelectFill;
    s.selectOutline = kSelectOutline;
    s.assignedFill = kAssignedFill;
    s.assignedOutline = kAssignedOutline;
    s.customLightOutline = kCustomOutline;
    for (const char *flag : flags) {
        const QByteArray f(flag);
        // Each recognised name can only switch its field on, so a repeated name is harmless;
        // fields no name touches keep KeyPaintState's defaults.
        s.customLight |= f == "custom";
        // "lightOnly" is the one name that clears a field: drawStatus keeps its default until that
        // name appears, and the AND keeps it false for the rest of the loop.
        s.drawStatus = s.drawStatus && f != "lightOnly";
        s.assigned |= f == "assigned";
        s.selected |= f == "selected";
        s.hovered |= f == "hovered";
        s.picked |= f == "picked";
    }
    return s;
}

// Only fill and outline are compared, position by position, so two lists match only with the same
// length and the same looks in the same order.
bool sameLooks(const QList<KeyLook> &a, const QList<KeyLook> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].fill != b[i].fill || a[i].outline != b[i].outline)
            return false;
    }
    return true;
}

} // namespace

// Each test slot checks one function from the vuq view rules directly, without building a widget;
// each _data slot supplies the rows for the slot of the same name.
class TestKeyboardViewRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fixedCaptions_data();
    void fixedCaptions();
    void enterNotch_data();
    void enterNotch();
    void enterMaskCutsTheNotch();
    void keyModeClicks_data();
    void keyModeClicks();
    void remapBlockedKeys();
    void dragPicks_data();
    void dragPicks();
    void keyLooks_data();
    void keyLooks();
    void roundedSideLightModels();
};

// Rows pair a key code with the caption fixedKeyCaption must return; a code with no fixed caption
// expects an empty QString.
void TestKeyboardViewRules::fixedCaptions_data()
{
    QTest::addColumn<int>("dec");
    QTest::addColumn<QString>("caption");
    QTest::newRow("quote") << 52 << QStringLiteral("' \"");
    // Two different codes, 52 and 504, expect the same caption.
    QTest::newRow("quote, second code") << 504 << QStringLiteral("' \"");
    QTest::newRow("international backslash") << 135 << QStringLiteral("\\-");
    QTest::newRow("katakana") << 136 << QStringLiteral("カタカナ/ひらかな");
    QTest::newRow("yen") << 137 << QStringLiteral("￥|-");
    // The expected caption ends in a blank, so a trimmed result fails this row.
    QTest::newRow("henkan keeps its blank") << 138 << QStringLiteral("変換 ");
    QTest::newRow("muhenkan") << 139 << QStringLiteral("無変換");
    QTest::newRow("hangul") << 144 << QStringLiteral("한영");
    QTest::newRow("hanja") << 145 << QStringLiteral("한자");
    // An empty result is the expected answer for a key whose caption is not fixed here.
    QTest::newRow("A keeps the file's caption") << 4 << QString();
}

void TestKeyboardViewRules::fixedCaptions()
{
    QFETCH(int, dec);
    QFETCH(QString, caption);
    QCOMPARE(vuq::fixedKeyCaption(dec), caption);
}

// Rows pair a model name with the notch size enterNotchForModel returns; any name not listed
// expects the default 10 by 30.
void TestKeyboardViewRules::enterNotch_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // The nine names in this list all expect a 9 by 23 notch, each as its own row named after the
    // model.
    for (const char *m : { "Kbx022QQ", "Kbx023QQQQ", "Kbx025QQQ", "Kbx086QQQQQQQQ", "Kbx105QQQQQQQQQ", "Kbx052QQQQQ",
             "Kbx053QQQQQ", "Kbx051QQQQQQQ", "Kbx049QQQQQQQ" })
        QTest::newRow(m) << QString::fromLatin1(m) << 9 << 23;
    QTest::newRow("Kbx058QQQQQ") << QStringLiteral("Kbx058QQQQQ") << 10 << 28;
    QTest::newRow("Kbx057QQQQQ") << QStringLiteral("Kbx057QQQQQ") << 10 << 28;
    QTest::newRow("Kbx039QQQ") << QStringLiteral("Kbx039QQQ") << 8 << 22;
    QTest::newRow("Kbx034QQQ") << QStringLiteral("Kbx034QQQ") << 8 << 22;
    QTest::newRow("Kbx032QQQQQQ") << QStringLiteral("Kbx032QQQQQQ") << 8 << 26;
    QTest::newRow("any other") << QStringLiteral("Kbx101QQQ") << 10 << 30;
    // A shortened form of a listed name gets the default, so a name only matches in full, not as a
    // prefix.
    QTest::newRow("names are exact") << QStringLiteral("Kbx022Q") << 10 << 30;
}

void TestKeyboardViewRules::enterNotch()
{
    QFETCH(QString, model);
    QFETCH(int, x);
    QFETCH(int, y);
    const vuq::EnterNotch notch = vuq::enterNotchForModel(model);
    QCOMPARE(notch.x, x);
    QCOMPARE(notch.y, y);
}

void TestKeyboardViewRules::enterMaskCutsTheNotch()
{
    // The mask polygon is built for a 42 by 57 key with a 9 by 23 notch and turned into a region
    // under odd-even filling.
    const QRegion mask(vuq::enterKeyMask(42, 57, { 9, 23 }), Qt::OddEvenFill);
    QVERIFY(mask.contains(QPoint(2, 2))); // upper part, left end
    QVERIFY(mask.contains(QPoint(40, 55))); // lower part, right end
    QVERIFY(mask.contains(QPoint(12, 50))); // lower part, left edge
    // With notch {9, 23}, the points chosen expect the cut-out in the lower left, left of x 9 and
    // below y 23, while (12, 50) just to its right stays inside.
    QVERIFY(!mask.contains(QPoint(2, 40))); // the notch
    QVERIFY(!mask.contains(QPoint(4, 56)));
}

// Columns are model, key code, caption, whether the key is already the current one, and whether
// keyClickIgnored must drop the click.
void TestKeyboardViewRules::keyModeClicks_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("dec");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("current");
    QTest::addColumn<bool>("ignored");
    // other has none of its own ignored codes in these rows; fixed is the model where codes 38, 39
    // and 41 are ignored.
    const QString other = QStringLiteral("Kbx029Q"), fixed = QStringLiteral("Kbx005QQQQ");
    QTest::newRow("plain key") << other << 4 << "A" << false << false;
    // Clicking the key that is already current is ignored even for a plain key.
    QTest::newRow("the current key") << other << 4 << "A" << true << true;
    // Fn is recognised by its caption, bare or wrapped in double quotes, whatever the code.
    QTest::newRow("Fn by caption") << other << -10 << "Fn" << false << true;
    QTest::newRow("Fn caption in quotes") << other << 99 << "\"Fn\"" << false << true;
    // The caption FN1 does not count as Fn, so the click goes through.
    QTest::newRow("FN1 is a key") << fixed << 251 << "FN1" << false << false;
    QTest::newRow("38 on Kbx005QQQQ") << fixed << 38 << "9(" << false << true;
    QTest::newRow("39 on Kbx005QQQQ") << fixed << 39 << "0)" << false << true;
    QTest::newRow("41 on Kbx005QQQQ") << fixed << 41 << "Esc" << false << true;
    // On the fixed model code 40 is not ignored, and 41 is ignored only there, not on other.
    QTest::newRow("40 on Kbx005QQQQ") << fixed << 40 << "Enter" << false << false;
    QTest::newRow("41 elsewhere") << other << 41 << "Esc" << false << false;
}

void TestKeyboardViewRules::keyModeClicks()
{
    QFETCH(QString, model);
    QFETCH(int, dec);
    QFETCH(QString, caption);
    QFETCH(bool, current);
    QFETCH(bool, ignored);
    QCOMPARE(vuq::keyClickIgnored(model, dec, caption, current), ignored);
}

void TestKeyboardViewRules::remapBlockedKeys()
{
    // Code -10 is blocked on Kbx029Q and 41 on Kbx005QQQQ, but 38, whose click is ignored on that
    // model, can still be remapped, so this set differs from the click rule.
    QVERIFY(vuq::keyCannotBeRemapped(QStringLiteral("Kbx029Q"), -10));
    QVERIFY(vuq::keyCannotBeRemapped(QStringLiteral("Kbx005QQQQ"), 41));
    QVERIFY(!vuq::keyCannotBeRemapped(QStringLiteral("Kbx029Q"), 41));
    QVERIFY(!vuq::keyCannotBeRemapped(QStringLiteral("Kbx005QQQQ"), 38));
}

// dragPicksPoint must treat start and end as opposite corners in either order, with every edge
// included.
void TestKeyboardViewRules::dragPicks_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<bool>("picked");
    QTest::newRow("inside") << QPoint(50, 50) << QPoint(10, 10) << QPoint(100, 100) << true;
    QTest::newRow("reversed corners") << QPoint(50, 50) << QPoint(100, 100) << QPoint(10, 10) << true;
    QTest::newRow("mixed corners") << QPoint(50, 50) << QPoint(100, 10) << QPoint(10, 100) << true;
    QTest::newRow("left edge") << QPoint(10, 50) << QPoint(10, 10) << QPoint(100, 100) << true;
    QTest::newRow("bottom-right corner") << QPoint(100, 100) << QPoint(10, 10) << QPoint(100, 100) << true;
    // x 101 is one past the right edge at 100, so the included bound ends exactly at the corner
    // coordinate.
    QTest::newRow("one past the edge") << QPoint(101, 50) << QPoint(10, 10) << QPoint(100, 100) << false;
    // A drag of zero size, start equal to end, still picks that single point.
    QTest::newRow("a click picks its point") << QPoint(5, 5) << QPoint(5, 5) << QPoint(5, 5) << true;
}

void TestKeyboardViewRules::dragPicks()
{
    QFETCH(QPoint, point);
    QFETCH(QPoint, start);
    QFETCH(QPoint, end);
    QFETCH(bool, picked);
    QCOMPARE(vuq::dragPicksPoint(point, start, end), picked);
}

void TestKeyboardViewRules::keyLooks_data()
{
    QTest::addColumn<KeyPaintState>("state");
    QTest::addColumn<QList<KeyLook>>("looks");
    const QColor lit(10, 200, 30, 180);
    const QColor dimBlack(0, 0, 0, 120);

    // With no flags and the default transparent light, keyLooks returns an empty list.
    QTest::newRow("no flags draws nothing") << state({}) << QList<KeyLook>();
    QTest::newRow("hovered") << state({ "hovered" }) << QList<KeyLook> { { kHoverFill, kHoverOutline } };
    QTest::newRow("selected") << state({ "selected" }) << QList<KeyLook> { { kSelectFill, kSelectOutline } };
    // Hover takes precedence over selection: one shape in the hover colours, not two.
    QTest::newRow("selected under the pointer takes the hover look")
        << state({ "selected", "hovered" }) << QList<KeyLook> { { kHoverFill, kHoverOutline } };
    // Assigned adds its own shape, placed before the selection shape.
    QTest::newRow("assigned and selected: two shapes")
        << state({ "assigned", "selected" })
        << QList<KeyLook> { { kAssignedFill, kAssignedOutline }, { kSelectFill, kSelectOutline } };
    // With drawStatus cleared only the light is drawn, as both fill and outline, even when nearly
    // black and even if the key is selected.
    QTest::newRow("light only shows the light, black included")
        << state({ "lightOnly", "selected" }, dimBlack) << QList<KeyLook> { { dimBlack, dimBlack } };
    // With a custom light that is black, the fill is transparent; a picked key draws no outline
    // either, while a hovered one gets the custom outline.
    QTest::newRow("custom light: black picked key stays unmarked")
        << state({ "custom", "picked" }, dimBlack) << QList<KeyLook> { { kTransparent, kTransparent } };
    QTest::newRow("custom light: black hovered key is outlined")
        << state({ "custom", "hovered" }, dimBlack) << QList<KeyLook> { { kTransparent, kCustomOutline } };
    // A lit custom key fills and outlines in its light colour; picking it swaps only the outline,
    // to the custom outline colour.
    QTest::newRow("custom light: lit key outlined in its colour")
        << state({ "custom" }, lit) << QList<KeyLook> { { lit, lit } };
    QTest::newRow("custom light: lit picked key")
        << state({ "custom", "picked" }, lit) << QList<KeyLook> { { lit, kCustomOutline } };
}

void TestKeyboardViewRules::keyLooks()
{
    QFETCH(KeyPaintState, state);
    QFETCH(QList<KeyLook>, looks);
    // sameLooks is used for the comparison, so only fill and outline of each look count.
    QVERIFY(sameLooks(vuq::keyLooks(state), looks));
}

void TestKeyboardViewRules::roundedSideLightModels()
{
    QVERIFY(vuq::modelHasRoundedSideLights(QStringLiteral("Kbx048QQQ")));
    QVERIFY(vuq::modelHasRoundedSideLights(QStringLiteral("Kbx053QQQQQ")));
    QVERIFY(!vuq::modelHasRoundedSideLights(QStringLiteral("Kbx022QQ")));
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication; no window is created here.
QTEST_GUILESS_MAIN(TestKeyboardViewRules)
#include "tst_keyboardviewrules.moc"
