// The onboard keyboard page and its help panel: layouts per model, the keys that cannot be remapped, the hover
// tip, the captions and the built-in onboard layouts themselves.
#include "data/ddatamanager.h"
#include "data/onboardfiles.h"
#include "ui/mainwidget/devicePage/keyPages/softkeyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardlayoutreader.h"
#include "ui/mainwidget/devicePage/onboard/donboardpage.h"
#include "ui/mainwidget/devicePage/onboard/onboardexplaindia.h"
#include "ui/mainwidget/devicePage/onboard/onboardkeyboardkeytool.h"
#include "ui/mainwidget/devicePage/onboard/onboardlayoutrules.h"
#include "ui/widgets/arrowwidget.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

#include <algorithm>

namespace {

// Lays out a DOnboardPage for one model at construction. key() looks a button up by its key code
// in the page's map and gives a null pointer when the model has no such code.
struct Page
{
    DOnboardPage page;
    explicit Page(const QString &model) { page.initKeyboardLayout(model); }
    SoftKeyboardButCustom *key(int dec) const { return page.getKeyButtonMap().value(dec); }
};

// Gives false when the resource cannot be opened or its contents fail to parse; otherwise it gives
// the layout's own supportOnboard flag.
bool layoutSupportsOnboard(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    keyboardLayoutReader reader;
    return reader.parseKeyboardInfo(file.readAll()) && reader.layoutInfo().supportOnboard;
}

// Delivers a bare Enter event straight to the widget, so the hover tip is built before the call
// returns and no real cursor is needed.
void enter(QWidget *widget)
{
    QEvent event(QEvent::Enter);
    QCoreApplication::sendEvent(widget, &event);
}

// Delivers a bare Leave event directly; the page takes its hover bubble down on it.
void leave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

// Gives an empty string while no bubble is shown; otherwise the text of the onboardKeyboardKeyTool
// inside the bubble, which the bubble is expected to contain.
QString tipText(const DOnboardPage &page)
{
    return page.hoverBubble() ? page.hoverBubble()->findChild<onboardKeyboardKeyTool *>()->text() : QString();
}

// The reason why a key cannot be remapped, in Japanese.
class JapaneseReason : public QTranslator
{
public:
    // Overridden because this translator loads no file and would otherwise report itself empty.
    bool isEmpty() const override { return false; }
    // Answers only the one source text. Every other text gets an empty string, which Qt takes as
    // no translation, so those texts stay in English.
    QString translate(const char *, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        return QLatin1String(sourceText) == QLatin1String("Cannot be remapped")
            ? QString::fromUtf8("\u5272\u308a\u5f53\u3066\u5909\u66f4\u3067\u304d\u307e\u305b\u3093")
            : QString();
    }
};

} // namespace

class TestDOnboardPage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void onboardLayoutsAreTheOnboardModels();
    void kbx040qPage();
    void pageWidths_data();
    void pageWidths();
    void specialEnterOnThreeModels_data();
    void specialEnterOnThreeModels();
    void fnIsNeverSelectable();
    void fixedEscTakesRightClicksOnly();
    void selectingAgainReportsAgain();
    void hoverTip();
    void tipElidesAt140Pixels();
    void resetKeyText();
    void captionsOfQuoteAndBackslash();
    void helpPanel();
};

// Parses every KeyInfo layout in the config resources and keeps those that support onboard. The
// list is then compared with the files in the onboard resource folder, name for name and in the
// order QDir lists them.
void TestDOnboardPage::onboardLayoutsAreTheOnboardModels()
{
    QStringList withOnboard;
    for (const QString &name :
        QDir(QStringLiteral(":/images/configDir")).entryList({ QStringLiteral("KeyInfo_*.config") })) {
        if (layoutSupportsOnboard(QStringLiteral(":/images/configDir/") + name))
            withOnboard << name;
    }
    // The folder also holds each model's three layout defaults.
    const QStringList onboard = QDir(QString::fromLatin1(vuq::OnboardResourceDir))
                                    .entryList({ QStringLiteral("KeyInfo_*.config") }, QDir::Files);
    // Only the KeyInfo files are counted here, not the layout defaults that share the folder.
    QCOMPARE(onboard.size(), 38);
    QCOMPARE(onboard, withOnboard);
}

void TestDOnboardPage::kbx040qPage()
{
    // Every model's page holds 132 buttons. Slots without a key have key code 0, caption "-" and a
    // size of 0 by 0.
    Page p(QStringLiteral("Kbx040Q"));
    QCOMPARE(p.page.size(), QSize(571, 210));
    const QList<SoftKeyboardButCustom *> keys = p.page.getKeyButtonList();
    QCOMPARE(keys.size(), 132);
    // The first row, slot by slot: Esc, a gap, F1-F4, a gap, F5-F12, the three keys above the arrows, gaps.
    struct Slot
    {
        int dec;
        int x;
        const char *caption;
    };
    const Slot row[] = { { 41, 5, "Esc" }, { 0, -1, "-" }, { 58, 67, "F1" }, { 59, 98, "F2" }, { 60, 129, "F3" },
        { 61, 160, "F4" }, { 0, -1, "-" }, { 62, 206, "F5" }, { 63, 237, "F6" }, { 64, 268, "F7" }, { 65, 299, "F8" },
        { 66, 346, "F9" }, { 67, 377, "F10" }, { 68, 408, "F11" }, { 69, 439, "F12" }, { 70, 475, "PS" },
        { 71, 506, "SL" }, { 72, 537, "PB" }, { 0, -1, "-" }, { 0, -1, "-" }, { 0, -1, "-" }, { 0, -1, "-" } };
    // Real keys are 29 by 29 at y 9. The x values step by 31, a 29 px key plus a 2 px gap: F1 to
    // F4 sit at 67, 98, 129 and 160, and wider steps mark the group gaps.
    for (int slot = 0; slot < 22; ++slot) {
        const SoftKeyboardButCustom *key = keys.at(slot);
        QCOMPARE(key->getKeyDec(), row[slot].dec);
        QCOMPARE(key->getKeyCharacter(), QString::fromLatin1(row[slot].caption));
        if (row[slot].dec == 0) {
            QCOMPARE(key->size(), QSize(0, 0));
            continue;
        }
        QCOMPARE(key->geometry(), QRect(row[slot].x, 9, 29, 29));
    }
}

// Widths per model. The height is 210 for every row.
void TestDOnboardPage::pageWidths_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("width");
    QTest::newRow("numeric pad") << "Kbx060" << 145;
    QTest::newRow("macro pad") << "Kbx005QQQQ" << 245;
    QTest::newRow("unlisted") << "Kbx010QQQ" << 700;
    QTest::newRow("full size") << "Kbx064QQQQQQQQ" << 700;
    QTest::newRow("iso") << "Kbx058QQQQQ" << 580;
    QTest::newRow("full size with Fn") << "Kbx054Q" << 700;
    QTest::newRow("narrowed") << "Kbx072Q" << 594;
}

void TestDOnboardPage::pageWidths()
{
    QFETCH(QString, model);
    QFETCH(int, width);
    Page p(model);
    QCOMPARE(p.page.size(), QSize(width, 210));
    QCOMPARE(p.page.getKeyButtonList().size(), 132);
    // Every key lies on the page, the last column as far from the right edge as the first from the left (the
    // frame's border and rounded corners take the edge).
    int left = width;
    for (const SoftKeyboardButCustom *key : p.page.getKeyButtonList()) {
        if (key->getKeyDec() != 0)
            left = std::min(left, key->x());
    }
    QVERIFY(left > 0);
    // The right edge is trimmed by the left margin, so every key must end at least that far from
    // the right. On Kbx040Q the margin is 5 px, so keys must end by x 566 of its 571.
    const QRect inside = p.page.rect().adjusted(0, 0, -left, 0);
    for (const SoftKeyboardButCustom *key : p.page.getKeyButtonList()) {
        if (key->getKeyDec() != 0)
            QVERIFY2(inside.contains(key->geometry()), qPrintable(key->getKeyCharacter()));
    }
}

// Only the three models marked true give Enter a shaped mask; the others leave the mask empty.
void TestDOnboardPage::specialEnterOnThreeModels_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("split");
    QTest::newRow("Kbx057QQQQQ") << "Kbx057QQQQQ" << true;
    QTest::newRow("Kbx058QQQQQ") << "Kbx058QQQQQ" << true;
    QTest::newRow("Kbx101QQQ") << "Kbx101QQQ" << true;
    QTest::newRow("Kbx049QQQQQQQ") << "Kbx049QQQQQQQ" << false;
    QTest::newRow("Kbx040Q") << "Kbx040Q" << false;
    // The international row of these two files is not read.
    QTest::newRow("Kbx055Q") << "Kbx055Q" << false;
}

void TestDOnboardPage::specialEnterOnThreeModels()
{
    QFETCH(QString, model);
    QFETCH(bool, split);
    Page p(model);
    QCOMPARE(p.page.getKeyButtonList().size(), 132);
    const SoftKeyboardButCustom *enterKey = p.key(40);
    QVERIFY(enterKey);
    // An empty mask means a plain rectangle. In the shaped Enter, (2, 25) lies outside while (10,
    // 25) and (2, 10) lie inside, so the notch is at the lower left.
    QCOMPARE(!enterKey->mask().isEmpty(), split);
    if (split) {
        QVERIFY(!enterKey->mask().contains(QPoint(2, 25)));
        QVERIFY(enterKey->mask().contains(QPoint(10, 25)));
        QVERIFY(enterKey->mask().contains(QPoint(2, 10)));
    }
}

// The Fn key has key code -10. Neither a click nor a right press emits a signal or selects it.
void TestDOnboardPage::fnIsNeverSelectable()
{
    Page p(QStringLiteral("Kbx040Q"));
    QSignalSpy clicked(&p.page, &DOnboardPage::sigKeyboardClicked);
    QSignalSpy right(&p.page, &DOnboardPage::sigKeyboardMouseRightKeyClicked);
    SoftKeyboardButCustom *fn = p.key(-10);
    QVERIFY(fn);
    fn->click();
    QTest::mousePress(fn, Qt::RightButton);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(right.count(), 0);
    QVERIFY(!fn->isSelected());

    enter(fn);
    QCOMPARE(tipText(p.page), QStringLiteral("Cannot be remapped"));
    leave(fn);
    // Leaving the key removes the bubble altogether, not just hides it.
    QVERIFY(!p.page.hoverBubble());

    // In a language where the reason is wider than one line of the tip, it is shown whole on two.
    JapaneseReason japanese;
    // The translator is installed only around the enter, so this checks that the tip takes its
    // text when the bubble is built and keeps it afterwards.
    QCoreApplication::installTranslator(&japanese);
    enter(fn);
    QCoreApplication::removeTranslator(&japanese);
    const QString reason = japanese.translate("onboardKeyboardKeyTool", "Cannot be remapped");
    QCOMPARE(tipText(p.page), reason);
    const QLabel *label = p.page.hoverBubble()->findChild<QLabel *>();
    // Measures the word-wrapped reason within the label's width, with height capped at 1000 px.
    // The label must be at least that wide and tall, so no line is cut off.
    const QRect needed = QFontMetrics(label->font())
                             .boundingRect(
                                 QRect(0, 0, label->width(), 1000), Qt::AlignCenter | Qt::TextWordWrap, reason);
    QVERIFY(label->wordWrap());
    QVERIFY(needed.width() <= label->width() && needed.height() <= label->height());
    leave(fn);
}

void TestDOnboardPage::fixedEscTakesRightClicksOnly()
{
    // On this model Esc is fixed. A left click emits nothing, but a right press still reports its
    // key code and caption.
    Page p(QStringLiteral("Kbx005QQQQ"));
    QSignalSpy clicked(&p.page, &DOnboardPage::sigKeyboardClicked);
    QSignalSpy right(&p.page, &DOnboardPage::sigKeyboardMouseRightKeyClicked);
    SoftKeyboardButCustom *esc = p.key(41);
    esc->click();
    QCOMPARE(clicked.count(), 0);
    QTest::mousePress(esc, Qt::RightButton);
    QCOMPARE(right.count(), 1);
    QCOMPARE(right.first(), (QList<QVariant> { 41, QStringLiteral("Esc") }));
    enter(esc);
    QCOMPARE(tipText(p.page), QStringLiteral("Cannot be remapped"));
    leave(esc);

    // Elsewhere Esc is an ordinary key.
    Page other(QStringLiteral("Kbx040Q"));
    // On Kbx040Q the same key code emits an ordinary click.
    QSignalSpy otherClicked(&other.page, &DOnboardPage::sigKeyboardClicked);
    other.key(41)->click();
    QCOMPARE(otherClicked.count(), 1);
}

void TestDOnboardPage::selectingAgainReportsAgain()
{
    Page p(QStringLiteral("Kbx040Q"));
    QSignalSpy clicked(&p.page, &DOnboardPage::sigKeyboardClicked);
    // Clicking key 5 deselects key 4. Clicking 5 again keeps it selected and reports it once more,
    // so three signals arrive, the last with 5 and "B".
    p.key(4)->click();
    p.key(5)->click();
    QVERIFY(!p.key(4)->isSelected());
    p.key(5)->click();
    QVERIFY(p.key(5)->isSelected());
    QCOMPARE(clicked.count(), 3);
    QCOMPARE(clicked.last(), (QList<QVariant> { 5, QStringLiteral("B") }));

    p.page.clearSelectedKey();
    QVERIFY(!p.key(5)->isSelected());
    // A second clear with nothing selected must do no harm.
    p.page.clearSelectedKey();
}

void TestDOnboardPage::hoverTip()
{
    Page p(QStringLiteral("Kbx040Q"));
    SoftKeyboardButCustom *a = p.key(4);
    // With no text shown the tip reads "Empty". The bubble is 230 by 90 px.
    a->setShowText(QString());
    enter(a);
    QCOMPARE(tipText(p.page), QStringLiteral("Empty"));
    ArrowWidget *first = p.page.hoverBubble();
    QCOMPARE(first->size(), QSize(230, 90));
    const QPoint anchor = a->mapToGlobal(QPoint(a->width() / 2, a->height()));
    // The anchor is the key's bottom centre. Moving it back 115 px centres the 230 px bubble.
    // Moving it up by the key's height plus 90 puts the bubble's lower edge on the key's top.
    QCOMPARE(first->pos(), anchor - QPoint(115, a->height() + 90));

    // An enter with no leave before it keeps one bubble.
    a->setShowText(QStringLiteral("\"Macro\"1"));
    enter(a);
    // The quote marks are stripped from the shown text.
    QCOMPARE(tipText(p.page), QStringLiteral("Macro1"));
    QVERIFY(p.page.hoverBubble() != first);
    // A second enter builds a new bubble and hides the old one instead of stacking them.
    QVERIFY(first->isHidden());
    leave(a);
    QVERIFY(!p.page.hoverBubble());
    // A leave with no bubble left must do nothing.
    leave(a);
}

void TestDOnboardPage::tipElidesAt140Pixels()
{
    const QFont font;
    const QFontMetrics metrics(font);
    QString text = QStringLiteral("W");
    // Builds the widest "Wii…i" that stays under 140 px. That text comes back unchanged, and two
    // more W push it over so it ends in an ellipsis.
    while (metrics.horizontalAdvance(text + QLatin1Char('i')) < 140)
        text += QLatin1Char('i');
    QVERIFY(metrics.horizontalAdvance(text) < 140);
    QCOMPARE(onboardKeyboardKeyTool::elideText(font, text, 140), text);
    const QString wide = text + QStringLiteral("WW");
    const QString elided = onboardKeyboardKeyTool::elideText(font, wide, 140);
    QVERIFY(elided != wide);
    QVERIFY(elided.endsWith(QChar(0x2026)));
}

void TestDOnboardPage::resetKeyText()
{
    Page p(QStringLiteral("Kbx040Q"));
    p.key(4)->setShowText(QStringLiteral("Macro1"));
    // Mode 2 leaves custom text alone and mode 1 empties every key. Mode 0 restores the key names,
    // for example 4 to "A" and 41 to "Esc".
    p.page.resetKeyText(2);
    QCOMPARE(p.key(4)->getShowText(), QStringLiteral("Macro1"));
    p.page.resetKeyText(1);
    for (const SoftKeyboardButCustom *key : p.page.getKeyButtonMap())
        QVERIFY(key->getShowText().isEmpty());
    p.page.resetKeyText(0);
    QCOMPARE(p.key(4)->getShowText(), QStringLiteral("A"));
    QCOMPARE(p.key(41)->getShowText(), QStringLiteral("Esc"));
}

void TestDOnboardPage::captionsOfQuoteAndBackslash()
{
    Page p(QStringLiteral("Kbx040Q"));
    QCOMPARE(p.key(52)->getKeyCharacter(), QStringLiteral("' \""));
    QCOMPARE(p.key(49)->getKeyCharacter(), QStringLiteral("\\|"));
}

void TestDOnboardPage::helpPanel()
{
    onboardExplainDia panel;
    panel.show();
    // The panel has a fixed size of 430 by 470. The second list must not appear among the visible
    // labels, though those labels may exist hidden.
    QCOMPARE(panel.size(), QSize(430, 470));
    QStringList shown;
    for (const QLabel *label : panel.findChildren<QLabel *>()) {
        if (label->isVisible())
            shown << label->text();
    }
    for (const char *text : { "APP mode:", "Onboard Editor:", "Layers:", "Default Layer.",
             "FN Layer \u2013 Factory Preset FN functions.", "FN1 Layer \u2013 Can be customized.",
             "In onboard editing mode, the interactive light effect is invalid." })
        QVERIFY2(shown.contains(QString::fromUtf8(text)), text);
    for (const char *hidden : { "Default layer:", "FN1 layer:", "1.Select a key and set it to FN1." })
        QVERIFY2(!shown.contains(QString::fromUtf8(hidden)), hidden);

    // The panel's style sheets must carry the theme's colours: the checked text colour on the
    // background, and the border colour on both separators.
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    QVERIFY(panel.findChild<QWidget *>(QStringLiteral("frame_Bg"))->styleSheet().contains(theme.TextCheckedColor));
    QVERIFY(panel.findChild<QWidget *>(QStringLiteral("label_Title03"))->styleSheet().contains(QStringLiteral("13pt")));
    for (const char *separator : { "frame", "frame_13" })
        QVERIFY(panel.findChild<QWidget *>(QLatin1String(separator))
                    ->styleSheet()
                    .contains(QStringLiteral("border-bottom: 1px solid rgb(%1)").arg(theme.DeviceBorderColor)));
}

// QTEST_MAIN builds a QApplication, which the page widgets need.
QTEST_MAIN(TestDOnboardPage)
#include "tst_donboardpage.moc"
