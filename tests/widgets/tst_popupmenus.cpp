// The popup menus: which items each shows, the close signal before the item's, and their theme.
#include "ui/widgets/bubbleslot.h"
#include "ui/widgets/macromenutoolwidget.h"
#include "ui/widgets/onboardprofilemenutoolwidget.h"
#include "ui/widgets/profileoperatemenutoolwidget.h"

#include "data/ddatamanager.h"

#include <QLabel>
#include <QMetaMethod>
#include <QtTest>

namespace {

// Records the names of the signals it receives, in order.
class SignalLog : public QObject
{
    Q_OBJECT
public:
    // Signal names that record() appends in the order they arrive, e.g. "sigCloseMenuWidow" and
    // then the item's signal. A test that expects no signals checks that this list stays empty.
    QStringList names;

    // Connects only the signals declared by the menu's most derived class. Indices from
    // methodOffset() up skip those inherited from QWidget and QObject, so destroyed() and the like
    // never enter the log.
    void watchAll(QObject *menu)
    {
        const QMetaObject *meta = menu->metaObject();
        // A slot without parameters can be connected to any signal, so one lookup of "record()"
        // serves every signal found below.
        const QMetaMethod record = metaObject()->method(metaObject()->indexOfSlot("record()"));
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                connect(menu, meta->method(i), this, record);
        }
    }

public Q_SLOTS:
    // senderSignalIndex() indexes the sender's own meta-object, so the name is read from there.
    // sender() and that index are set only while a signal is being delivered.
    void record() { names.append(QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name())); }
};

// "onboard" and "macro" pick those menus, and any other kind, such as "profile", gives the profile
// operate menu. fullMenu reaches only the onboard menu. No parent is given, so callers hold the
// result in a QScopedPointer.
QWidget *makeMenu(const QString &kind, int fullMenu)
{
    if (kind == QLatin1String("onboard"))
        return new onboardProfileMenuToolWidget(fullMenu);
    if (kind == QLatin1String("macro"))
        return new macroMenuToolWidget;
    return new proFileOperateMenuToolWidget;
}

// isVisibleTo(menu) tells whether a label would show once the menu is shown, so menus that are
// never shown can be checked. The list follows findChildren() order, and the expected lists must
// follow the same order.
QStringList visibleItems(QWidget *menu)
{
    QStringList shown;
    const auto labels = menu->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->isVisibleTo(menu))
            shown.append(label->text());
    }
    return shown;
}

} // namespace

class TestPopupMenus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void releaseClosesThenTriggers_data();
    void releaseClosesThenTriggers();
    void pressAloneTriggersNothing();
    void itemsShownPerMenu_data();
    void itemsShownPerMenu();
    void menuTypeFitsItsBubble_data();
    void menuTypeFitsItsBubble();
    void themedWhenBuilt();
};

// Each row names a menu kind, the object name of an item label, the button released on it and the
// signal the item must emit. The right and middle button rows show that those buttons trigger
// items too.
void TestPopupMenus::releaseClosesThenTriggers_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("signal");

    const int left = Qt::LeftButton;
    QTest::newRow("onboard create") << "onboard"
                                    << "label_CreateNew" << left << "sigProfileCreateNew";
    QTest::newRow("onboard export") << "onboard"
                                    << "label_Export" << left << "sigProfileExport";
    QTest::newRow("onboard import") << "onboard"
                                    << "label_Import" << left << "sigProfileImport";
    QTest::newRow("onboard delete") << "onboard"
                                    << "label_Delete" << left << "sigProfileDelete";
    QTest::newRow("onboard restore") << "onboard"
                                     << "label_Restore" << left << "sigProfileRestore";
    QTest::newRow("onboard rename") << "onboard"
                                    << "label_ModifyNanme" << left << "sigProfileModifyName";
    QTest::newRow("onboard qwerty") << "onboard"
                                    << "label_QWERTY" << left << "sigConfigQWERTY";
    QTest::newRow("onboard mac") << "onboard"
                                 << "label_Mac" << left << "sigConfigMac";
    QTest::newRow("onboard dvorak") << "onboard"
                                    << "label_Dvorak" << left << "sigConfigDvorak";
    QTest::newRow("onboard clean, right button") << "onboard"
                                                 << "label_CleanLayer" << int(Qt::RightButton) << "sigConfigCleanLayer";
    QTest::newRow("macro export") << "macro"
                                  << "label_Export" << left << "sigMacroExport";
    QTest::newRow("macro delete, middle button") << "macro"
                                                 << "label_Delete" << int(Qt::MiddleButton) << "sigMacroDelete";
    QTest::newRow("macro rename") << "macro"
                                  << "label_ModifyNanme" << left << "sigMacroModifyNanme";
    QTest::newRow("profile export") << "profile"
                                    << "label_Export" << left << "sigProfileExport";
    QTest::newRow("profile delete") << "profile"
                                    << "label_Delete" << left << "sigProfileDelete";
}

void TestPopupMenus::releaseClosesThenTriggers()
{
    QFETCH(QString, kind);
    QFETCH(QString, label);
    QFETCH(int, button);
    QFETCH(QString, signal);

    // fullMenu 1 gives the onboard menu its full set, in which Delete and Modify Name are shown.
    QScopedPointer<QWidget> menu(makeMenu(kind, 1));
    SignalLog log;
    log.watchAll(menu.data());
    auto *item = menu->findChild<QLabel *>(label);
    QVERIFY(item);
    // Only a release is sent, at the label's centre and with no press before it, so the menu must
    // act on the release alone.
    QTest::mouseRelease(item, Qt::MouseButton(button), {}, item->rect().center());
    // The whole list is compared: the close signal must come first and the item's signal second.
    // Any further or repeated signal fails the row.
    QCOMPARE(log.names, (QStringList { QStringLiteral("sigCloseMenuWidow"), signal }));
}

void TestPopupMenus::pressAloneTriggersNothing()
{
    macroMenuToolWidget menu;
    SignalLog log;
    log.watchAll(&menu);
    auto *item = menu.findChild<QLabel *>(QStringLiteral("label_Export"));
    // A press on an item and a double click on the menu itself must leave the log empty: neither
    // closes the menu nor triggers an item.
    QTest::mousePress(item, Qt::LeftButton);
    QTest::mouseDClick(&menu, Qt::LeftButton);
    QVERIFY(log.names.isEmpty());
}

void TestPopupMenus::itemsShownPerMenu_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("fullMenu");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("onboard full") << "onboard" << 1
                                  << QStringList { "Create New", "Export", "Import", "Delete", "Restore", "Modify Name",
                                         "QWERTY", "Mac", "Dvorak", "Clean layer" };
    // With fullMenu 0 the onboard menu drops Delete and Modify Name. The macro and profile rows
    // pass 0 only because makeMenu ignores it for them.
    QTest::newRow("onboard short") << "onboard" << 0
                                   << QStringList { "Create New", "Export", "Import", "Restore", "QWERTY", "Mac",
                                          "Dvorak", "Clean layer" };
    QTest::newRow("macro") << "macro" << 0 << QStringList { "Export", "Delete", "Modify Name" };
    QTest::newRow("profile") << "profile" << 0 << QStringList { "Export", "Delete" };
}

void TestPopupMenus::itemsShownPerMenu()
{
    QFETCH(QString, kind);
    QFETCH(int, fullMenu);
    QFETCH(QStringList, shown);

    QScopedPointer<QWidget> menu(makeMenu(kind, fullMenu));
    QCOMPARE(visibleItems(menu.data()), shown);
    // Each menu's object name equals its class name, e.g. "macroMenuToolWidget".
    QCOMPARE(menu->objectName(), QString::fromLatin1(menu->metaObject()->className()));
}

// fullMenu goes to the constructor and type goes to setMenuType(). Type 1 shows the profile items,
// 0 the layouts and 2 the two short layout items. Type 5 leaves the items the constructor chose
// for fullMenu 0.
void TestPopupMenus::menuTypeFitsItsBubble_data()
{
    QTest::addColumn<int>("fullMenu");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QSize>("bubble");

    QTest::newRow("profiles") << 1 << 1 << QStringList { "Create New", "Export", "Import", "Delete", "Modify Name" }
                              << vuq::OnboardProfileMenuBubble.size;
    QTest::newRow("layouts") << 2 << 0 << QStringList { "QWERTY", "Mac", "Dvorak", "Clean layer" }
                             << vuq::OnboardLayoutMenuBubble.size;
    QTest::newRow("short layouts") << 2 << 2 << QStringList { "QWERTY", "Clean layer" }
                                   << vuq::OnboardShortLayoutMenuBubble.size;
    QTest::newRow("other value, constructor's choice kept")
        << 0 << 5 << QStringList { "Create New", "Export", "Import", "Restore" } << vuq::OnboardProfileMenuBubble.size;
}

void TestPopupMenus::menuTypeFitsItsBubble()
{
    QFETCH(int, fullMenu);
    QFETCH(int, type);
    QFETCH(QStringList, shown);
    QFETCH(QSize, bubble);

    QWidget page;
    onboardProfileMenuToolWidget menu(fullMenu, &page);
    menu.setMenuType(type);
    QCOMPARE(visibleItems(&menu), shown);

    // Inside its bubble the menu gets the body less the margins (top 25 with the
    // arrow on top, 15 elsewhere): every shown item must fit there.
    const int room = bubble.height() - 25 - 15;
    // The room is the bubble height less 25 and 15, e.g. a bubble 200 high leaves 160. The menu's
    // minimum height must not exceed it.
    QVERIFY2(menu.minimumSizeHint().height() <= room,
        qPrintable(QStringLiteral("%1 > %2").arg(menu.minimumSizeHint().height()).arg(room)));
    // The preferred height less 6, shared among the shown items, must give each more than 10
    // pixels, so items are not squeezed to fit. Every row lists at least one item, so shown.size()
    // is never zero.
    const int perItem = (menu.sizeHint().height() - 6) / shown.size();
    QVERIFY(perItem > 10);
}

void TestPopupMenus::themedWhenBuilt()
{
    // DDataManager is one shared instance, so the theme loaded here stays loaded for later test
    // functions in the same run.
    DDataManager *store = DDataManager::getInstance();
    store->loadThemeConfig(0);
    const ThemeColors dark = store->getThemeColors();
    macroMenuToolWidget macro;
    proFileOperateMenuToolWidget profile;

    // The fragments contain the sheet's literal runs of tabs, so a change in the sheet's
    // whitespace fails these checks even where Qt would read both sheets alike.
    QVERIFY(
        macro.styleSheet().contains(QStringLiteral("\t\t\tQLabel{\t\t\t\tcolor: rgb(%1);\t\t\t\tfont: bold 12pt \"%2\";")
                                        .arg(dark.MacroListItemTextColor, dark.TextFont)));
    QVERIFY(macro.styleSheet().contains(
        QStringLiteral("QLabel:pressed{\t\t\t\tbackground-color: rgb(%1);").arg(dark.MacroListItemSelectedColor)));
    QVERIFY(
        profile.styleSheet().contains(QStringLiteral("color: rgb(%1);").arg(dark.DeviceLeftAreaItemTextDefaultColor)));
    QVERIFY(profile.styleSheet().contains(
        QStringLiteral("QLabel:hover{\t\t\t\tbackground-color: rgb(%1);").arg(dark.DeviceLeftAreaItemHoverColor)));

    // A theme change leaves a built menu as it is; the next one takes the new theme.
    store->loadThemeConfig(3);
    // before is read after theme 3 is loaded, so the equality below shows that a built menu does
    // not re-read the theme.
    const QString before = profile.styleSheet();
    onboardProfileMenuToolWidget next(1);
    QCOMPARE(profile.styleSheet(), before);
    QVERIFY(next.styleSheet().contains(
        QStringLiteral("background-color: rgb(%1);").arg(store->getThemeColors().DeviceCenterBgColor)));
    QVERIFY(next.styleSheet() != before);
    // Puts back theme 0, the one this test started from, since the shared instance outlives the
    // test.
    store->loadThemeConfig(0);
}

QTEST_MAIN(TestPopupMenus)
#include "tst_popupmenus.moc"
