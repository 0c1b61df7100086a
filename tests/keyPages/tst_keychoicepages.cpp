// The pages that store a choice: disable, default, shortcuts, multimedia, mouse function, profile switch.
#include "ui/mainwidget/devicePage/keyPages/dchangprofilepage.h"
#include "ui/mainwidget/devicePage/keyPages/dhotkeypage.h"
#include "ui/mainwidget/devicePage/keyPages/dkeydisablepage.h"
#include "ui/mainwidget/devicePage/keyPages/dmousekeypage.h"
#include "ui/mainwidget/devicePage/keyPages/dmultimediapage.h"
#include "ui/mainwidget/devicePage/keyPages/dresetdefaultpage.h"

#include "keypagefixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using vuqtest::KeyPageFixture;
using vuqtest::PageSignalLog;

namespace {

QPushButton *button(QWidget &page, const char *name)
{
    return page.findChild<QPushButton *>(QLatin1String(name));
}

QRadioButton *radio(QWidget &page, const QString &name)
{
    return page.findChild<QRadioButton *>(name);
}

// Object names of the checked radio buttons.
QStringList checked(QWidget &page)
{
    // Collects buttons in findChildren order. The list is empty when no button is checked, which
    // is how a stored value with no matching button is expected to show.
    QStringList names;
    for (QRadioButton *r : page.findChildren<QRadioButton *>()) {
        if (r->isChecked())
            names << r->objectName();
    }
    return names;
}

// A stored item of another kind for key 20, and the kind's own item when given.
void storeExisting(KeyPageFixture &f, const QByteArray &kind, const QByteArray &value)
{
    // An empty kind leaves key 20 without any item. QVERIFY in this void helper returns only from
    // the helper, recording the failure while the calling test goes on.
    if (!kind.isEmpty())
        QVERIFY(f.xml.addCustomKey(f.profilePath.constData(), "1", "20", "Q", kind.constData(), "1", "1", value.constData()));
}

// The radio pages share one behaviour: load shows the stored choice or the default, OK stores the choice.
template <typename Page> void radioPageCase()
{
    // Columns: storedKind and storedValue seed key 20's item, shown is the checked buttons after
    // the load, click is the optional button to press, and stored is the item expected after OK,
    // empty when OK must store nothing.
    QFETCH(QByteArray, storedKind);
    QFETCH(QByteArray, storedValue);
    QFETCH(QStringList, shown);
    QFETCH(QString, click);
    QFETCH(QString, stored);

    KeyPageFixture f;
    storeExisting(f, storedKind, storedValue);
    Page page;
    PageSignalLog log(page);
    f.target(page, 20, QStringLiteral("Q"));
    page.loadCustomKeyInfo();
    QCOMPARE(checked(page), shown);
    if (!click.isEmpty())
        radio(page, click)->click();
    // In manual mode a radio click only changes the choice; nothing is written or signalled until
    // OK.
    QVERIFY(log.lines.isEmpty()); // a click only chooses
    button(page, "pushButton_OK")->click();
    if (stored.isEmpty()) {
        QVERIFY(log.lines.isEmpty());
    } else {
        QCOMPARE(f.item(20), stored);
        QCOMPARE(log.lines, (QStringList { "update 20", "success" }));
        // Storing replaces any earlier item for key 20, including one of another kind, so exactly
        // one item is left.
        QCOMPARE(f.itemCount(20), 1);
    }
}

// One column set serves all three radio pages' data functions, so radioPageCase can fetch the same
// names for each page.
void radioColumns()
{
    QTest::addColumn<QByteArray>("storedKind");
    QTest::addColumn<QByteArray>("storedValue");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("click");
    QTest::addColumn<QString>("stored");
}

} // namespace

class TestKeyChoicePages : public QObject
{
    Q_OBJECT
private slots:
    void shortcuts_data();
    // QtTest pairs each slot with the slot of the same name ending in _data, and runs it once per
    // row.
    void shortcuts() { radioPageCase<DHotKeyPage>(); }
    void multimedia_data();
    void multimedia() { radioPageCase<DMultimediaPage>(); }
    void multimediaAutoSave();
    void mouse_data();
    void mouse() { radioPageCase<DMouseKeyPage>(); }
    void mouseSniperKeyAndAutoSave();

    void disableReplacesAnyItem();
    void defaultRemovesItemAndLastMacroCopy_data();
    void defaultRemovesItemAndLastMacroCopy();
    void defaultWithoutKeyDoesNothing();

    void profileListInNumericOrder();
    void profileSelectedByIndex();
    void emptyProfileListStoresNothing();
};

void TestKeyChoicePages::shortcuts_data()
{
    radioColumns();
    // Shortcuts use kind 9. The default button ShowDesktop stores value 2, Paste stores 7,
    // CloseWindow stores 0, and a stored 10 checks Print.
    QTest::newRow("unassigned key") << QByteArray() << QByteArray() << QStringList { "radioButton_ShowDesktop" }
                                    << QString() << "20|Q|9|1|1|2";
    // An item of another kind for the key still opens on the default, and OK overwrites that item.
    QTest::newRow("another kind") << QByteArray("0") << QByteArray("5") << QStringList { "radioButton_ShowDesktop" }
                                  << QString() << "20|Q|9|1|1|2";
    QTest::newRow("stick") << QByteArray() << QByteArray() << QStringList { "radioButton_ShowDesktop" }
                           << "radioButton_Paste"
                           << "20|Q|9|1|1|7";
    QTest::newRow("close window") << QByteArray() << QByteArray() << QStringList { "radioButton_ShowDesktop" }
                                  << "radioButton_CloseWindow"
                                  << "20|Q|9|1|1|0";
    QTest::newRow("stored print") << QByteArray("9") << QByteArray("10") << QStringList { "radioButton_Print" }
                                  << QString() << "20|Q|9|1|1|10";
    // Alt+Tab has no button: nothing is shown and OK stores nothing.
    QTest::newRow("stored alt tab") << QByteArray("9") << QByteArray("1") << QStringList() << QString() << QString();
}

void TestKeyChoicePages::multimedia_data()
{
    radioColumns();
    // Multimedia uses kind 3. The default playOrPause stores 3, Email stores 12, Browser stores
    // 11, volAdd stores 0, and a stored 6 checks videoStop.
    QTest::newRow("unassigned key") << QByteArray() << QByteArray() << QStringList { "radioButton_playOrPause" }
                                    << QString() << "20|Q|3|1|1|3";
    QTest::newRow("email") << QByteArray() << QByteArray() << QStringList { "radioButton_playOrPause" }
                           << "radioButton_Email"
                           << "20|Q|3|1|1|12";
    QTest::newRow("browser") << QByteArray("5") << QByteArray("-1") << QStringList { "radioButton_playOrPause" }
                             << "radioButton_Browser"
                             << "20|Q|3|1|1|11";
    QTest::newRow("volume up") << QByteArray() << QByteArray() << QStringList { "radioButton_playOrPause" }
                               << "radioButton_volAdd"
                               << "20|Q|3|1|1|0";
    QTest::newRow("stored stop") << QByteArray("3") << QByteArray("6") << QStringList { "radioButton_videoStop" }
                                 << QString() << "20|Q|3|1|1|6";
    // Value 7 matches no multimedia button, so nothing is checked and OK stores nothing.
    QTest::newRow("stored unused 7") << QByteArray("3") << QByteArray("7") << QStringList() << QString() << QString();
}

void TestKeyChoicePages::mouse_data()
{
    radioColumns();
    // Mouse functions use kind 4. The default mouseLeft stores 0, mouseWheelUp stores 3, Going
    // stores 5, and a stored 6 checks Return.
    QTest::newRow("unassigned key") << QByteArray() << QByteArray() << QStringList { "radioButton_mouseLeft" }
                                    << QString() << "20|Q|4|1|1|0";
    QTest::newRow("a macro key") << QByteArray("1") << QByteArray("3") << QStringList { "radioButton_mouseLeft" }
                                 << QString() << "20|Q|4|1|1|0";
    QTest::newRow("stored back") << QByteArray("4") << QByteArray("6") << QStringList { "radioButton_Return" }
                                 << QString() << "20|Q|4|1|1|6";
    QTest::newRow("wheel up") << QByteArray() << QByteArray() << QStringList { "radioButton_mouseLeft" }
                              << "radioButton_mouseWheelUp"
                              << "20|Q|4|1|1|3";
    QTest::newRow("forward") << QByteArray() << QByteArray() << QStringList { "radioButton_mouseLeft" }
                             << "radioButton_Going"
                             << "20|Q|4|1|1|5";
    // A stored value 9 has no button: nothing is checked, and OK leaves the item as it was.
    QTest::newRow("stored out of range") << QByteArray("4") << QByteArray("9") << QStringList() << QString()
                                         << QString();
}

void TestKeyChoicePages::multimediaAutoSave()
{
    KeyPageFixture f;
    DMultimediaPage page;
    PageSignalLog log(page);
    f.target(page, 20, QStringLiteral("Q"));
    page.loadCustomKeyInfo();
    page.setAutoSaveMode(1);
    QVERIFY(page.findChild<QFrame *>(QStringLiteral("frame"))->isHidden());
    // Turning auto-save on right after a load must not store the default choice; only a click
    // stores.
    QVERIFY(log.lines.isEmpty()); // loading never saves
    radio(page, QStringLiteral("radioButton_mute"))->click();
    QCOMPARE(f.item(20), QStringLiteral("20|Q|3|1|1|2"));
    QCOMPARE(log.lines, (QStringList { "update 20", "success" }));

    // The onboard editor re-targets without a load: the choice stays and the next click stores for the new key.
    f.target(page, 21, QStringLiteral("R"));
    radio(page, QStringLiteral("radioButton_Player"))->click();
    // Player stores value 8 for the new target key 21, while key 20's earlier item keeps its value
    // 2.
    QCOMPARE(f.item(21), QStringLiteral("21|R|3|1|1|8"));
    QCOMPARE(f.item(20), QStringLiteral("20|Q|3|1|1|2"));
}

void TestKeyChoicePages::mouseSniperKeyAndAutoSave()
{
    KeyPageFixture f;
    DMouseKeyPage page;
    PageSignalLog log(page);
    QRadioButton *sniper = radio(page, QStringLiteral("radioButton_SniperKey"));
    // The sniper button stays hidden until setSniperKeyVisible(1). Once shown it stores value 7,
    // and passing 0 hides it again.
    QVERIFY(sniper->isHidden());
    f.target(page, 1, QStringLiteral("Left Click"));
    page.loadCustomKeyInfo();
    page.setSniperKeyVisible(1);
    QVERIFY(!sniper->isHidden());
    sniper->click();
    button(page, "pushButton_OK")->click();
    QCOMPARE(f.item(1), QStringLiteral("1|Left Click|4|1|1|7"));
    page.setSniperKeyVisible(0);
    QVERIFY(sniper->isHidden());

    log.lines.clear();
    page.setAutoSaveMode(1);
    QVERIFY(page.findChild<QFrame *>(QStringLiteral("frame"))->isHidden());
    radio(page, QStringLiteral("radioButton_mouseCenter"))->click();
    QCOMPARE(f.item(1), QStringLiteral("1|Left Click|4|1|1|1"));
    // In auto-save mode every click writes, even on the button already checked, and each write
    // replaces key 1's single item.
    radio(page, QStringLiteral("radioButton_mouseCenter"))->click(); // the chosen one again: stored again
    QCOMPARE(log.lines, (QStringList { "update 1", "success", "update 1", "success" }));
    QCOMPARE(f.itemCount(1), 1);
}

void TestKeyChoicePages::disableReplacesAnyItem()
{
    KeyPageFixture f;
    storeExisting(f, "0", "5");
    DKeyDisablePage page;
    PageSignalLog log(page);
    f.target(page, 20, QStringLiteral("Q"));
    // The page shows the target's caption as soon as it is targeted, with no load, and frame_2 is
    // hidden.
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("label_KeyChar"))->text(), QStringLiteral("Q"));
    QVERIFY(page.findChild<QFrame *>(QStringLiteral("frame_2"))->isHidden());
    page.loadCustomKeyInfo();
    button(page, "pushButton_OK")->click();
    button(page, "pushButton_OK")->click();
    // Disabling stores kind 5 with value -1 over the earlier kind 0 item. Pressing OK twice still
    // leaves one item and logs two update and success pairs.
    QCOMPARE(f.item(20), QStringLiteral("20|Q|5|1|1|-1"));
    QCOMPARE(f.itemCount(20), 1);
    QCOMPARE(log.lines, (QStringList { "update 20", "success", "update 20", "success" }));
    button(page, "pushButton_Cancel")->click();
    QCOMPARE(log.lines.last(), QStringLiteral("cancel"));
}

void TestKeyChoicePages::defaultRemovesItemAndLastMacroCopy_data()
{
    // Key 20 is a macro key (kind 1) on value 4. With otherKind 7, key 20 is the only kind 1 user
    // of value 4, so resetting it removes bound macro 4. With otherKind 1, key 21 still uses it,
    // so the entry remains.
    QTest::addColumn<QByteArray>("otherKind"); // of key 21, also with Value 4
    QTest::addColumn<QStringList>("copiesLeft");

    QTest::newRow("only key of macro 4") << QByteArray("7") << QStringList();
    QTest::newRow("two keys of macro 4") << QByteArray("1") << QStringList { "4:Macro4:2" };
}

void TestKeyChoicePages::defaultRemovesItemAndLastMacroCopy()
{
    QFETCH(QByteArray, otherKind);
    QFETCH(QStringList, copiesLeft);

    KeyPageFixture f;
    // Library macro 4's events are read back and bound into profile 1 as Macro4, giving one bound
    // copy for key 20 to release.
    f.addLibraryMacro("4", "Jump", 2);
    QList<MacroEventInfo> events;
    f.xml.getMacroItems(f.macroPath.constData(), "4", events);
    QVERIFY(f.xml.addBindMacro(f.profilePath.constData(), "1", events, "4", "Macro4"));
    QVERIFY(f.xml.addCustomKey(f.profilePath.constData(), "1", "20", "Q", "1", "1", "1", "4"));
    QVERIFY(f.xml.addCustomKey(f.profilePath.constData(), "1", "21", "R", otherKind.constData(), "1", "1", "4"));

    DResetDefaultPage page;
    PageSignalLog log(page);
    f.target(page, 20, QStringLiteral("Q"));
    button(page, "pushButton_OK")->click();
    QCOMPARE(f.itemCount(20), 0);
    QCOMPARE(f.itemCount(21), 1);
    QCOMPARE(f.boundMacros(), copiesLeft);
    QCOMPARE(log.lines, (QStringList { "update 20", "success" }));

    // A key of another kind sharing the Value takes no copy away.
    QVERIFY(f.xml.addBindMacro(f.profilePath.constData(), "1", events, "4", "Macro4"));
    f.target(page, 21, QStringLiteral("R"));
    // Runs only when key 21 is not a macro key. Resetting it removes its item, leaving no items at
    // all, while the re-added Macro4 stays bound.
    if (otherKind != "1") {
        button(page, "pushButton_OK")->click();
        QCOMPARE(f.boundMacros(), (QStringList { "4:Macro4:2" }));
        QCOMPARE(f.totalItems(), 0);
    }
}

void TestKeyChoicePages::defaultWithoutKeyDoesNothing()
{
    KeyPageFixture f;
    storeExisting(f, "5", "-1");
    DResetDefaultPage page;
    PageSignalLog log(page);
    // Target -1, captioned Default, is no key, so OK writes nothing and emits nothing.
    f.target(page, -1, QStringLiteral("Default"));
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("label_KeyChar"))->text(), QStringLiteral("Default"));
    button(page, "pushButton_OK")->click();
    QVERIFY(log.lines.isEmpty());
    // A key without an item already has its own function: nothing to remove, and nothing failed.
    f.target(page, 30, QStringLiteral("3"));
    // On this page, auto-save mode 1 leaves the frame visible, so OK is still what resets the key.
    page.setAutoSaveMode(1);
    QVERIFY(!page.findChild<QFrame *>(QStringLiteral("frame"))->isHidden());
    button(page, "pushButton_OK")->click();
    // Key 30 has no item, yet OK still reports update and success. Key 20's kind 5 item is left
    // untouched.
    QCOMPARE(log.lines, (QStringList { "update 30", "success" }));
    QCOMPARE(f.itemCount(20), 1);
}

void TestKeyChoicePages::profileListInNumericOrder()
{
    // Profiles are listed by numeric id: 1, 2, 10 gives One, Two, Ten, whereas string order would
    // put 10 before 2. The first entry is selected, and OK stores its id 1.
    KeyPageFixture f({ { "10", "Ten" }, { "1", "One" }, { "2", "Two" } });
    DChangProfilePage page;
    f.target(page, 20, QStringLiteral("Q"));
    page.loadCustomKeyInfo();
    auto *list = page.findChild<QComboBox *>(QStringLiteral("comboBox_Profile"));
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->itemText(i);
    QCOMPARE(names, (QStringList { "One", "Two", "Ten" }));
    QCOMPARE(list->currentIndex(), 0);
    button(page, "pushButton_OK")->click();
    QCOMPARE(f.item(20), QStringLiteral("20|Q|7|1|1|1"));
}

// Two profiles of one name: the stored index selects its own entry and OK keeps it.
void TestKeyChoicePages::profileSelectedByIndex()
{
    KeyPageFixture f({ { "1", "Game" }, { "2", "Game" }, { "3", "Work" } });
    QVERIFY(f.xml.addCustomKey(f.profilePath.constData(), "1", "20", "Q", "7", "1", "1", "2"));
    DChangProfilePage page;
    PageSignalLog log(page);
    f.target(page, 20, QStringLiteral("Q"));
    page.loadCustomKeyInfo();
    auto *list = page.findChild<QComboBox *>(QStringLiteral("comboBox_Profile"));
    // The stored value 2 selects the second of the two entries named Game by id, not by name.
    // Changing the combo box emits nothing, and OK stores id 2.
    QCOMPARE(list->currentIndex(), 1);
    list->setCurrentIndex(2);
    QVERIFY(log.lines.isEmpty());
    list->setCurrentIndex(1);
    button(page, "pushButton_OK")->click();
    QCOMPARE(f.item(20), QStringLiteral("20|Q|7|1|1|2"));

    // A stored index that no profile carries opens on the first profile.
    QVERIFY(f.xml.setProfileInfo(f.profilePath.constData(), "1", "Renamed", "", ""));
    QVERIFY(f.xml.addCustomKey(f.profilePath.constData(), "1", "21", "R", "7", "1", "1", "9"));
    f.target(page, 21, QStringLiteral("R"));
    page.loadCustomKeyInfo();
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(list->currentText(), QStringLiteral("Renamed"));
}

void TestKeyChoicePages::emptyProfileListStoresNothing()
{
    KeyPageFixture f;
    DChangProfilePage page;
    PageSignalLog log(page);
    f.target(page, 20, QStringLiteral("Q"));
    // Pointing the page's profile path at a missing file leaves the list empty, and OK then stores
    // and emits nothing.
    page.setXmlFilePath(f.macroPath.constData(), "/nonexistent/dulvexProFile.xml");
    page.loadCustomKeyInfo();
    button(page, "pushButton_OK")->click();
    QVERIFY(log.lines.isEmpty());
}

QTEST_MAIN(TestKeyChoicePages)
#include "tst_keychoicepages.moc"
