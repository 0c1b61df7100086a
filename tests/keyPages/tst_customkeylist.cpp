// The custom-key list: what each line says, the order of the lines, the tip for a profile without assignments,
// cut captions and the click that selects a key.
#include "data/customkeyinfo.h"
#include "hid/fixedtext.h"
#include "keypagefixture.h"
#include "testsupport.h"
#include "ui/mainwidget/devicePage/keyPages/dcustomeventlistitem.h"
#include "ui/mainwidget/devicePage/keyPages/dcustomeventlistpage.h"
#include "ui/mainwidget/devicePage/keyPages/dcustomeventwidget.h"
#include "ui/widgets/flowlayout.h"

#include <QFontMetrics>
#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

namespace {

// Usage-to-name map shared by the describe table and the list tests. Only usages 4, 5 and 225 have
// names, so a remap to 99 describes as an empty string, while 225's name appears inside
// combination descriptions.
const QMap<int, QString> kNames
    = { { 4, QStringLiteral("A") }, { 5, QStringLiteral("B") }, { 225, QStringLiteral("L_SHIFT") } };

// Fills every text field of a CustomKeyInfo through setFixedText, with the repeat count fixed at
// "1" and the caption defaulting to "K". keyCode is the key being customised, so a test that only
// checks descriptions passes just kind, mode and value after it.
CustomKeyInfo record(const QString &keyCode, const QString &kind, const QString &mode, const QString &value,
    const QString &caption = QStringLiteral("K"))
{
    CustomKeyInfo info;
    vuq::setFixedText(info.keyCode, keyCode);
    vuq::setFixedText(info.keyChar, caption);
    vuq::setFixedText(info.operateType, kind);
    vuq::setFixedText(info.repeatNum, QStringLiteral("1"));
    vuq::setFixedText(info.mode, mode);
    vuq::setFixedText(info.Value, value);
    return info;
}

// The whole text of a line's label: a cut text carries it as tooltip.
QString wholeText(QWidget *line, const char *label)
{
    // findChild gives null when the label is missing, so a line without label_Key or
    // label_CustomEvent crashes here instead of failing. The tooltip wins when set: a cut caption
    // such as "Context…" keeps "Context Menu Key" there, so comparisons always see the whole text.
    auto *shown = line->findChild<QLabel *>(QLatin1String(label));
    return shown->toolTip().isEmpty() ? shown->text() : shown->toolTip();
}

// The lines of a list, in layout order: "caption|description".
QStringList lines(DCustomEventListPage &page)
{
    QStringList shown;
    // A page that was never filled has no list widget or layout; it reads as no lines instead of
    // crashing.
    DCustomEventWidget *list = page.customEventWidget();
    if (!list || !list->layout())
        return shown;
    // Layout order, not child order, is what the tests compare, e.g. a re-saved key must come out
    // last.
    for (int i = 0; i < list->layout()->count(); ++i) {
        QWidget *line = list->layout()->itemAt(i)->widget();
        shown << wholeText(line, "label_Key") + QLatin1Char('|') + wholeText(line, "label_CustomEvent");
    }
    return shown;
}

QWidget *shownPage(DCustomEventListPage &page)
{
    // The stacked widget holds the tip page (page_NoHave) and the list page (page_CustomList);
    // tests tell them apart by the current widget's object name.
    return page.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget();
}

} // namespace

class TestCustomKeyList : public QObject
{
    Q_OBJECT
private slots:
    void descriptions_data();
    void descriptions();
    void listFollowsTheProfile();
    void missingFileOrStoreLeavesTheList();
    void tipAndListLetThePanelShow();
    void longTextsAreCutWithTooltip();
    void keyNamesShowWhole();
    void clickSelectsTheKey();
};

void TestCustomKeyList::descriptions_data()
{
    // Kind is the operate type as text (0 remap, 1 macro, 2 combination, 3 multimedia, 4 mouse, 5
    // disable, 6 text, 7 profile switch, 8 launch, 9 shortcut, per the row names); value is read
    // according to the kind.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("remap") << "0"
                           << "1"
                           << "5"
                           << "B";
    // A remap target missing from the name map yields an empty description, not the number.
    QTest::newRow("remap to an unknown usage") << "0"
                                               << "1"
                                               << "99"
                                               << "";
    QTest::newRow("macro, continuous") << "1"
                                       << "3"
                                       << "2"
                                       << "Macro:Continous playback on/off";
    // A macro mode without a caption keeps the "Macro:" prefix with nothing after it.
    QTest::newRow("macro, unknown mode") << "1"
                                         << "9"
                                         << "2"
                                         << "Macro:";
    QTest::newRow("combination 3,4") << "2"
                                     << "1"
                                     << "3,4"
                                     << "L_CTRL+L_SHIFT+A";
    // With a first part of 0 no modifier prefix is added, only the key name "A".
    QTest::newRow("combination 0,4") << "2"
                                     << "1"
                                     << "0,4"
                                     << "A";
    // A combination value without a comma is still described as a combination.
    QTest::newRow("combination without comma") << "2"
                                               << "1"
                                               << "129"
                                               << "L_CTRL+R_WIN";
    QTest::newRow("multimedia 2") << "3"
                                  << "1"
                                  << "2"
                                  << "Mute";
    // Multimedia, mouse and shortcut values without a caption (7, 7, 1, 12) describe as empty
    // strings instead of failing.
    QTest::newRow("multimedia 7") << "3"
                                  << "1"
                                  << "7"
                                  << "";
    QTest::newRow("multimedia 12") << "3"
                                   << "1"
                                   << "12"
                                   << "Email";
    QTest::newRow("mouse 6") << "4"
                             << "1"
                             << "6"
                             << "Mouse left side key-Back";
    QTest::newRow("mouse 7") << "4"
                             << "1"
                             << "7"
                             << "";
    QTest::newRow("disable") << "5"
                             << "1"
                             << "-1"
                             << "Disable";
    // Text is shown as typed: non-ASCII letters and markup characters pass through unchanged.
    QTest::newRow("text") << "6"
                          << "1" << QStringLiteral("héllo <b>") << QStringLiteral("héllo <b>");
    // Value 2 resolves to the profile name handed to describe ("Game"); the prefix stays.
    QTest::newRow("switch profile") << "7"
                                    << "1"
                                    << "2"
                                    << "Profile:Game";
    QTest::newRow("launch") << "8"
                            << "1"
                            << "/usr/bin/gimp"
                            << "/usr/bin/gimp";
    QTest::newRow("shortcut 1") << "9"
                                << "1"
                                << "1"
                                << "";
    QTest::newRow("shortcut 11") << "9"
                                 << "1"
                                 << "11"
                                 << "Save";
    QTest::newRow("shortcut 12") << "9"
                                 << "1"
                                 << "12"
                                 << "";
    QTest::newRow("no kind") << "-1"
                             << "1"
                             << "1"
                             << "Unknow";
}

void TestCustomKeyList::descriptions()
{
    QFETCH(QString, kind);
    QFETCH(QString, mode);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    // describe is static and takes the record, the name map and a profile name, so the table runs
    // without a page, a store or a file; the customised key is always usage 4.
    QCOMPARE(
        DCustomEventListItem::describe(record(QStringLiteral("4"), kind, mode, value), kNames, QStringLiteral("Game")),
        expected);
}

void TestCustomKeyList::listFollowsTheProfile()
{
    // Two profiles: the page shows profile 1, and switch entries with value 2 name "Game".
    vuqtest::KeyPageFixture fixture({ { "1", "Profile1" }, { "2", "Game" } });
    DCustomEventListPage page;
    QCOMPARE(page.size(), QSize(700, 150));
    // With no keys saved the page shows the tip page, not an empty list.
    page.updateCustomEventList(&fixture.xml, fixture.profilePath, 1, kNames);
    QCOMPARE(shownPage(page)->objectName(), QStringLiteral("page_NoHave"));
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("label_Tip"))->text(), QStringLiteral("No custom features added"));

    const char *path = fixture.profilePath.constData();
    // Kind 2 with value "3,4" is a combination; the entries after it switch to an existing profile
    // (2), a missing one (9), and disable the key.
    QVERIFY(fixture.xml.addCustomKey(path, "1", "4", "A", "2", "1", "1", "3,4"));
    QVERIFY(fixture.xml.addCustomKey(path, "1", "5", "B", "7", "1", "1", "2"));
    QVERIFY(fixture.xml.addCustomKey(path, "1", "6", "C", "7", "1", "1", "9"));
    QVERIFY(fixture.xml.addCustomKey(path, "1", "7", "D", "5", "1", "1", "-1"));
    page.updateCustomEventList(&fixture.xml, fixture.profilePath, 1, kNames);
    QCOMPARE(shownPage(page)->objectName(), QStringLiteral("page_CustomList"));
    // A switch to a profile that is gone shows no name.
    QCOMPARE(lines(page), QStringList({ "A|L_CTRL+L_SHIFT+A", "B|Profile:Game", "C|Profile:", "D|Disable" }));

    // Re-saving a key moves it to the end; the old list and its lines are hidden at once and deleted once the
    // running event is over.
    QPointer<DCustomEventWidget> old = page.customEventWidget();
    // Deleting and adding key 4 again puts it after the others in the store, which the list
    // mirrors.
    QVERIFY(fixture.xml.deleteCustomKey(path, "1", "4"));
    QVERIFY(fixture.xml.addCustomKey(path, "1", "4", "A", "0", "1", "1", "5"));
    page.updateCustomEventList(&fixture.xml, fixture.profilePath, 1, kNames);
    // The old widget is hidden at once; QTRY_VERIFY then spins the event loop until the QPointer
    // clears, proving the delayed deletion happened.
    QVERIFY(old && old->isHidden());
    QTRY_VERIFY(!old);
    QCOMPARE(lines(page), QStringList({ "B|Profile:Game", "C|Profile:", "D|Disable", "A|B" }));
    // The list lays out its lines with a FlowLayout with margins 30,2,0,0, and each line is
    // 206×32.
    auto *flow = dynamic_cast<FlowLayout *>(page.customEventWidget()->layout());
    QVERIFY(flow);
    QCOMPARE(flow->contentsMargins(), QMargins(30, 2, 0, 0));
    QCOMPARE(page.customEventWidget()->layout()->itemAt(0)->widget()->size(), QSize(206, 32));
}

void TestCustomKeyList::missingFileOrStoreLeavesTheList()
{
    // Default fixture with a single disabled key on profile 1.
    vuqtest::KeyPageFixture fixture;
    QVERIFY(fixture.xml.addCustomKey(fixture.profilePath.constData(), "1", "4", "A", "5", "1", "1", "-1"));
    DCustomEventListPage page;
    page.updateCustomEventList(&fixture.xml, fixture.profilePath, 1, kNames);
    QCOMPARE(lines(page).size(), 1);
    // A null store and an empty path are each ignored: the line from the previous update stays.
    page.updateCustomEventList(nullptr, fixture.profilePath, 1, kNames);
    page.updateCustomEventList(&fixture.xml, QByteArray(), 1, kNames);
    QCOMPARE(lines(page).size(), 1);
    // A missing file: an empty list without the tip.
    page.updateCustomEventList(&fixture.xml, fixture.profilePath + ".gone", 1, kNames);
    QVERIFY(lines(page).isEmpty());
    QCOMPARE(shownPage(page)->objectName(), QStringLiteral("page_CustomList"));
}

void TestCustomKeyList::tipAndListLetThePanelShow()
{
    DCustomEventListPage page;
    // After the theme is applied, each stylesheet's colour is blended over white and must stay
    // near white (lightness above 250); the third argument tells the helper whether the widget is
    // a scroll area.
    page.changAppTheme();
    for (const char *name : { "page_NoHave", "scrollArea" }) {
        auto *shown = page.findChild<QWidget *>(QLatin1String(name));
        QVERIFY(shown);
        const QColor colour = vuqtest::colourOverWhite(
            QLatin1String(name), shown->styleSheet(), qobject_cast<QScrollArea *>(shown) != nullptr);
        QVERIFY2(colour.lightness() > 250, name);
    }
}

void TestCustomKeyList::longTextsAreCutWithTooltip()
{
    // A lone item that is never shown: elision depends only on font metrics and fixed widths, not
    // on a layout.
    DCustomEventListItem item;
    const QString caption = QStringLiteral("Context Menu Key");
    const QString text = QStringLiteral("a rather long text that cannot fit into the line");
    item.setCustomEventInfo(
        kNames, record(QStringLiteral("101"), QStringLiteral("6"), QStringLiteral("1"), text, caption));
    auto *key = item.findChild<QLabel *>(QStringLiteral("label_Key"));
    auto *event = item.findChild<QLabel *>(QStringLiteral("label_CustomEvent"));
    // U+2026 is the ellipsis; the cut caption must also fit within kKeyTextWidth in the label's
    // own font.
    QVERIFY(key->text().endsWith(QChar(0x2026)));
    QCOMPARE(key->toolTip(), caption);
    QVERIFY(QFontMetrics(key->font()).horizontalAdvance(key->text()) <= DCustomEventListItem::kKeyTextWidth);
    QVERIFY(event->text().endsWith(QChar(0x2026)));
    QCOMPARE(event->toolTip(), text);

    // Reusing the item with short texts must clear the tooltips left behind by the long ones.
    item.setCustomEventInfo(kNames,
        record(
            QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("-1"), QStringLiteral("A")));
    QCOMPARE(key->text(), QStringLiteral("A"));
    QVERIFY(key->toolTip().isEmpty());
    QCOMPARE(event->text(), QStringLiteral("Disable"));
    QVERIFY(event->toolTip().isEmpty());
}

// A key's name, however wide among the keyboard's key names, is shown whole, and every line's key column is as wide:
// the lines stand in line.
void TestCustomKeyList::keyNamesShowWhole()
{
    // Wide key names next to a narrow one; each item gets the caption from this map.
    const QMap<int, QString> names = { { 4, QStringLiteral("A") }, { 57, QStringLiteral("Caps Lock") },
        { 70, QStringLiteral("Print Screen") }, { 101, QStringLiteral("Context Menu") } };
    QList<QPair<QString, int>> columns;
    for (const auto &[code, name] : { qMakePair(QStringLiteral("57"), names.value(57)),
             qMakePair(QStringLiteral("101"), names.value(101)), qMakePair(QStringLiteral("4"), names.value(4)) }) {
        DCustomEventListItem item;
        item.setCustomEventInfo(names, record(code, QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("-1"), name));
        // The item is shown and exposed so layouts give real sizes before contentsRect and
        // frame_Left are measured.
        item.show();
        QVERIFY(QTest::qWaitForWindowExposed(&item));
        auto *key = item.findChild<QLabel *>(QStringLiteral("label_Key"));
        QCOMPARE(key->text(), name);
        QVERIFY(key->toolTip().isEmpty());
        QVERIFY2(QFontMetrics(key->font()).horizontalAdvance(name) <= key->contentsRect().width(),
            qPrintable(QStringLiteral("%1 in %2 px").arg(name).arg(key->contentsRect().width())));
        // frame_Left's width is the key column; it is collected per item and compared with the
        // first afterwards.
        columns << qMakePair(name, item.findChild<QWidget *>(QStringLiteral("frame_Left"))->width());
    }
    for (const auto &column : qAsConst(columns))
        QCOMPARE(column.second, columns.first().second);
}

void TestCustomKeyList::clickSelectsTheKey()
{
    vuqtest::KeyPageFixture fixture;
    // The caption mixes a single and a double quote; it must reach the signal unchanged.
    QVERIFY(fixture.xml.addCustomKey(fixture.profilePath.constData(), "1", "52", "'\"", "5", "1", "1", "-1"));
    DCustomEventListPage page;
    QSignalSpy clicked(&page, &DCustomEventListPage::sigCustomEventItemMouseClicked);
    page.updateCustomEventList(&fixture.xml, fixture.profilePath, 1, kNames);
    QWidget *line = page.customEventWidget()->layout()->itemAt(0)->widget();
    // A right-button click on a line is enough to emit the selection, carrying the usage as int
    // and the caption.
    QTest::mouseClick(line, Qt::RightButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 52);
    QCOMPARE(clicked.at(0).at(1).toString(), QStringLiteral("'\""));
}

QTEST_MAIN(TestCustomKeyList)
#include "tst_customkeylist.moc"
