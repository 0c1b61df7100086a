// The on-screen keyboard: keys and names from the built-in layout, captions, and the selection of combination mode.
#include "ui/mainwidget/devicePage/keyPages/dsoftkeyboardpage.h"
#include "ui/mainwidget/devicePage/keyPages/keycaptionfit.h"
#include "ui/mainwidget/devicePage/keyPages/softkeyboardbutcustom.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Usages of the left Ctrl, Shift and Alt keys, used below as modifiers.
constexpr int CtrlUsage = 224;
constexpr int ShiftUsage = 225;
constexpr int AltUsage = 226;

} // namespace

class TestDSoftKeyboardPage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void buildsKeysAndNames();
    void captions_data();
    void captions();
    void longNamesShownShortWithWholeTip_data();
    void longNamesShownShortWithWholeTip();
    void onlyCombinationModeWithFocusLightsKeys_data();
    void onlyCombinationModeWithFocusLightsKeys();
    void atMostTwoModifiersLit();
    void resetToDefaultLeavesSelectedKeys();
    void themeKeepsLitKeysLit();
    void onboardKeyReportsRightClick();

private:
    // keyButton returns null for a usage without a button, e.g. -10 (Fn) and 231.
    SoftKeyboardButCustom *key(int usage) const { return m_page->keyButton(usage); }
    void click(int usage) const { key(usage)->click(); }

    DSoftKeyboardPage *m_page = nullptr;
};

void TestDSoftKeyboardPage::init()
{
    // Each test gets a fresh page; loading must report completion exactly once, synchronously.
    m_page = new DSoftKeyboardPage;
    QSignalSpy loaded(m_page, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad);
    m_page->loadKeyboardInfo();
    QCOMPARE(loaded.count(), 1);
}

void TestDSoftKeyboardPage::cleanup()
{
    // Deleted so that lit keys and the mode set in one test never carry over to the next.
    delete m_page;
}

void TestDSoftKeyboardPage::buildsKeysAndNames()
{
    QCOMPARE(m_page->size(), QSize(700, 150));
    // 103 buttons against 115 names: some names, such as Fn (-10) and 231, have no button on the
    // board.
    QCOMPARE(m_page->keyButtonCount(), 103);
    const QMap<int, QString> names = m_page->getKeyNameMap();
    QCOMPARE(names.size(), 115);
    QCOMPARE(names.value(-10), QStringLiteral("Fn"));
    QCOMPARE(names.value(231), QStringLiteral("Win/Command"));
    QVERIFY(!key(-10) && !key(231));
    QCOMPARE(names.value(227), QStringLiteral("Win/Command"));
    QCOMPARE(names.value(101), QStringLiteral("Menu"));
    QCOMPARE(names.value(52), QStringLiteral("' \""));
    QCOMPARE(names.value(49), QStringLiteral("\\|"));
    QCOMPARE(names.value(136), QStringLiteral("カタカナ/ひらかな"));
    const QRect all = m_page->childrenRect();
    // Every button must lie inside 15..688 by 2..148 of the 700×150 page.
    for (int usage : names.keys()) {
        if (SoftKeyboardButCustom *button = key(usage))
            QVERIFY(button->geometry().left() >= 15 && button->geometry().right() < 688 && button->geometry().top() >= 2
                && button->geometry().bottom() < 148);
    }
    QVERIFY(all.isValid());
    // Loading again changes nothing.
    m_page->loadKeyboardInfo();
    // A second load must not add buttons a second time.
    QCOMPARE(m_page->keyButtonCount(), 103);
}

void TestDSoftKeyboardPage::captions_data()
{
    QTest::addColumn<int>("usage");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("emitted");

    QTest::newRow("left alt") << 226 << "Alt"
                              << "Alt/Option";
    QTest::newRow("right alt") << 230 << "Alt"
                               << "Alt/Option";
    // The button text doubles "&" so it is not read as a mnemonic; the signal carries the single
    // "&".
    QTest::newRow("seven") << 36 << "7&&"
                           << "7&";
    // Windows and Menu show a private-use glyph in the button but emit their names.
    QTest::newRow("windows") << 227 << QString(QChar(0xF17A)) << "Win/Command";
    QTest::newRow("menu") << 101 << QString(QChar(0xF15C)) << "Menu";
    QTest::newRow("a") << 4 << "A"
                       << "A";
}

void TestDSoftKeyboardPage::captions()
{
    QFETCH(int, usage);
    QFETCH(QString, shown);
    QFETCH(QString, emitted);
    QCOMPARE(key(usage)->text(), shown);
    QSignalSpy clicked(m_page, &DSoftKeyboardPage::sigSoftKeyboardClicked);
    click(usage);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().at(0).toInt(), usage);
    QCOMPARE(clicked.first().at(1).toString(), emitted);
}

void TestDSoftKeyboardPage::longNamesShownShortWithWholeTip_data()
{
    QTest::addColumn<int>("usage");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("shown"); // the keycap's short form or legend
    // Where whole and shown are equal, the button has no tooltip.
    QTest::newRow("print screen") << 70 << "PrtSc" << "PrtSc";
    QTest::newRow("scroll lock") << 71 << "ScrLk" << "ScrLk";
    QTest::newRow("pause") << 72 << "Pause" << "Pause";
    QTest::newRow("home") << 74 << "Home" << "Home";
    QTest::newRow("page up") << 75 << "PgUp" << "PgUp";
    QTest::newRow("page down") << 78 << "PgDn" << "PgDn";
    QTest::newRow("caps lock") << 57 << "Caps Lock" << "Caps";
    QTest::newRow("down") << 81 << "Down" << "Down";
    QTest::newRow("right") << 79 << "Right" << "Right";
    QTest::newRow("keypad enter") << 88 << "Num Enter" << "Enter";
    QTest::newRow("keypad 7") << 95 << "Num 7" << "7";
    QTest::newRow("keypad slash") << 84 << "Num /" << "/";
    QTest::newRow("num lock") << 83 << "Num Lock" << "Num";
}

void TestDSoftKeyboardPage::longNamesShownShortWithWholeTip()
{
    QFETCH(int, usage);
    QFETCH(QString, whole);
    QFETCH(QString, shown);
    SoftKeyboardButCustom *button = key(usage);
    QVERIFY(button);
    QCOMPARE(button->getKeyCharacter(), whole);
    // The short form is whole (never cut with "…"), in the form's font size, within the key.
    QCOMPARE(button->text(), shown);
    QCOMPARE(button->toolTip(), shown == whole ? QString() : whole);
    // Captions stay at 8 pt; to fit, only the stretch may shrink, and never below
    // MinimumKeyCaptionStretch.
    QCOMPARE(button->font().pointSizeF(), 8.0);
    QVERIFY(button->font().stretch() >= vuq::MinimumKeyCaptionStretch);
    QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) <= button->width());
    // A key wide enough shows the whole name in the unchanged font.
    button->setButtonSize(QFontMetrics(button->font()).horizontalAdvance(whole) * 2, button->height());
    QCOMPARE(button->text(), whole);
    QVERIFY(button->toolTip().isEmpty());
    QCOMPARE(button->font().stretch(), int(QFont::Unstretched));
}

void TestDSoftKeyboardPage::onlyCombinationModeWithFocusLightsKeys_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("focus");
    QTest::addColumn<bool>("lit");
    // Clicks emit in every mode; only mode 1 with key focus also lights the keys.
    QTest::newRow("remap") << 0 << true << false;
    QTest::newRow("other function") << 2 << true << false;
    QTest::newRow("combination without focus") << 1 << false << false;
    QTest::newRow("combination with focus") << 1 << true << true;
}

void TestDSoftKeyboardPage::onlyCombinationModeWithFocusLightsKeys()
{
    QFETCH(int, mode);
    QFETCH(bool, focus);
    QFETCH(bool, lit);
    m_page->setOperateMode(mode);
    m_page->setKeyFocusStatus(focus);
    QSignalSpy clicked(m_page, &DSoftKeyboardPage::sigSoftKeyboardClicked);
    click(CtrlUsage);
    click(4);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(key(CtrlUsage)->isSelected(), lit);
    QCOMPARE(key(4)->isSelected(), lit);
}

void TestDSoftKeyboardPage::atMostTwoModifiersLit()
{
    m_page->setOperateMode(1);
    m_page->setKeyFocusStatus(true);
    QSignalSpy clicked(m_page, &DSoftKeyboardPage::sigSoftKeyboardClicked);
    // The third modifier is not lit: at most two modifiers stay selected.
    click(CtrlUsage);
    click(ShiftUsage);
    click(AltUsage);
    QCOMPARE(clicked.count(), 3);
    QVERIFY(key(CtrlUsage)->isSelected() && key(ShiftUsage)->isSelected());
    QVERIFY(!key(AltUsage)->isSelected());

    m_page->resetKeyStatus();
    QVERIFY(!key(CtrlUsage)->isSelected() && !key(ShiftUsage)->isSelected());
    // The same modifier twice counts twice.
    click(CtrlUsage);
    click(CtrlUsage);
    click(ShiftUsage);
    QVERIFY(!key(ShiftUsage)->isSelected());
    // Ordinary keys are always lit, and reset once per entry.
    click(4);
    // A second click on an ordinary key leaves it lit rather than toggling it off.
    click(4);
    QVERIFY(key(4)->isSelected());
    m_page->resetKeyStatus();
    QVERIFY(!key(4)->isSelected() && !key(CtrlUsage)->isSelected());
}

void TestDSoftKeyboardPage::resetToDefaultLeavesSelectedKeys()
{
    m_page->setOperateMode(1);
    m_page->setKeyFocusStatus(true);
    click(CtrlUsage);
    key(AltUsage)->setButtonStatus(1); // lit by the mouse over it, not selected
    // In mode 1 a selected key stays lit, while a key lit only by hover returns to unlit.
    m_page->resetKeyStatusToDefault(CtrlUsage);
    QVERIFY(key(CtrlUsage)->isSelected());
    m_page->resetKeyStatusToDefault(AltUsage);
    QVERIFY(!key(AltUsage)->isSelected());
    m_page->resetKeyStatusToDefault(231); // no button: passed over
    // In mode 0 the same call leaves the hover status alone, and the key still reads as selected.
    m_page->setOperateMode(0);
    key(AltUsage)->setButtonStatus(1);
    m_page->resetKeyStatusToDefault(AltUsage);
    QVERIFY(key(AltUsage)->isSelected());
}

void TestDSoftKeyboardPage::themeKeepsLitKeysLit()
{
    m_page->setOperateMode(1);
    m_page->setKeyFocusStatus(true);
    click(4);
    // Arguments are text colour, lit text colour and background; a lit key's style starts with the
    // lit colour.
    key(4)->changAppTheme(QStringLiteral("1,2,3"), QStringLiteral("200,0,0"), QStringLiteral("4,5,6"));
    QVERIFY(key(4)->isSelected());
    QVERIFY(key(4)->styleSheet().startsWith(QLatin1String("color:rgb(200,0,0);")));
    QVERIFY(key(5)->styleSheet().isEmpty() == false);
    key(5)->changAppTheme(QStringLiteral("1,2,3"), QStringLiteral("200,0,0"), QStringLiteral("4,5,6"));
    // An unlit key uses the first and third colours with the fixed 8 pt font and border.
    QCOMPARE(key(5)->styleSheet(),
        QStringLiteral("color:rgb(1,2,3); font: normal 8pt; border-bottom: 0px solid #7F8386; border-radius:3px;"
                       "background-color:rgb(4,5,6);"));
}

void TestDSoftKeyboardPage::onboardKeyReportsRightClick()
{
    // An onboard button reports a right click with its caption, emits no clicked, and setShowText
    // doubles "&" like the soft keys.
    SoftKeyboardButCustom onboard(SoftKeyboardButCustom::OnboardButton);
    onboard.setKeyInfo(36, QStringLiteral("7&"));
    onboard.setButtonSize(30, 30);
    QSignalSpy right(&onboard, &SoftKeyboardButCustom::sigButtonMouseRightKeyClicked);
    QSignalSpy clicked(&onboard, &SoftKeyboardButCustom::clicked);
    QTest::mouseClick(&onboard, Qt::RightButton);
    QCOMPARE(right.count(), 1);
    QCOMPARE(right.first().at(1).toString(), QStringLiteral("7&"));
    QCOMPARE(clicked.count(), 0);
    onboard.setShowText(QStringLiteral("7&"));
    QCOMPARE(onboard.text(), QStringLiteral("7&&"));

    QSignalSpy softRight(key(4), &SoftKeyboardButCustom::sigButtonMouseRightKeyClicked);
    // The soft keyboard's own keys emit no right-click signal.
    QTest::mouseClick(key(4), Qt::RightButton);
    QCOMPARE(softRight.count(), 0);
}

QTEST_MAIN(TestDSoftKeyboardPage)
#include "tst_dsoftkeyboardpage.moc"
