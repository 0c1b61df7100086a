// The device page's onboard mode with a simulated keyboard: the first entry and its files, the mode the keyboard is
// told, the config selection that persists, the layer switch, and the devices that cannot enter.
#include "data/brokenfile.h"
#include "data/customkeyinfo.h"
#include "data/ddatamanager.h"
#include "data/onboardfiles.h"
#include "devicepagefixture.h"
#include "hid/hidreport.h"
#include "hidsim.h"
#include "testsupport.h"
#include "ui/mainwidget/devicePage/keyPages/keyassignmentpage.h"
#include "ui/mainwidget/devicePage/keyPages/softkeyboardbutcustom.h"
#include "ui/mainwidget/devicePage/onboard/donboardpage.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/custombutton.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

namespace {

constexpr const char *kOnboardModel = "Kbx072Q";
// A second model, used only by fixedKeysModelGetsItsFn1KeyOnce, whose new FN1 layer is expected to
// hold an FN1 key and an Esc item rather than the Fn marker alone.
constexpr const char *kFixedKeysModel = "Kbx005QQQQ";
// Key code 4, the key the Default layer captions "A"; tests click it, read its caption and look
// for it in the layer files.
constexpr int kUsageA = 4;
// Upper bound for the qWaitFor polls on handshake writes; each poll returns as soon as its
// condition holds.
constexpr int kWaitMs = 5000;

// Turns a record's char field into a QString, so two fields compare by their text and not by
// address.
QString field(const char *text)
{
    return QString::fromUtf8(text);
}

// Joins six fields with '/' in the order key code, character, operation type, repeat, mode, value:
// key code 41 captioned Esc with type 0, repeat 1, mode 1 and value 41 reads "41/Esc/0/1/1/41",
// the form the expected lists use.
QString itemText(const CustomKeyInfo &k)
{
    return QStringList { field(k.keyCode), field(k.keyChar), field(k.operateType), field(k.repeatNum), field(k.mode),
        field(k.Value) }
        .join(QLatin1Char('/'));
}

} // namespace

// Each test makes its own fixture, mostly through open(), and cleanup() destroys it, so no page or
// simulated keyboard carries into the next test.
class TestDevicePageOnboard : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void firstEntryMakesTheThreeFiles();
    void fixedKeysModelGetsItsFn1KeyOnce();
    void theKeyboardIsToldTheMode();
    void configsAreListedByNumberAndTheSelectionPersists();
    void aSelectionNamingNoConfigSelectsTheFirst();
    void layerSwitchForgetsTheKey();
    void theFunctionPageForgetsTheKeyToo_data();
    void theFunctionPageForgetsTheKeyToo();
    void appModeGivesTheKeyPagesTheProfileBack();
    void devicesThatCannotEnter();
    void aDeviceOpenedWhileTheKeyMenuRunsEmptiesNothing();
    void aBrokenListIsSetAsideAndMadeAnew();
    void rename_data();
    void rename();

private:
    // Builds a fresh fixture for the model and returns whether its keyboard opened; tests call it
    // again to switch models.
    bool open(const char *model);
    DDevicePage *page() const { return m_fixture->page(); }
    // The onboard file set of a model, in its device folder under the user config path and the
    // fixture's serial kSerialA.
    vuq::OnboardFiles files(const char *model) const;
    QString notice() const { return page()->findChild<CbNotice *>()->text(); }
    void enterOnboard() { m_fixture->widget<QPushButton>("pushButton_OnboardMode")->click(); }
    void enterApp() { m_fixture->widget<QPushButton>("pushButton_AppMode")->click(); }
    QComboBox *combo() const { return m_fixture->widget<QComboBox>("comboBox_OnboardProfile"); }
    QStringList comboTexts() const;
    // Null while no onboard page exists; tests use that to check that leaving onboard mode or
    // losing the device removed it.
    DOnboardPage *onboardPage() const { return page()->findChild<DOnboardPage *>(); }
    QString caption(int usage) const;
    // The key the key-assignment page on show works on (-2: no such page).
    int keyOfFunctionPage() const;
    // The profile index every key-assignment page holds; -1 when they differ.
    int keyPagesProfile() const;

    std::unique_ptr<vuqtest::DevicePageFixture> m_fixture;
};

bool TestDevicePageOnboard::open(const char *model)
{
    // The old fixture is destroyed before the new one is made, so two fixtures never exist at the
    // same time.
    m_fixture.reset();
    m_fixture = std::make_unique<vuqtest::DevicePageFixture>(model);
    return m_fixture->openKeyboard();
}

void TestDevicePageOnboard::cleanup()
{
    m_fixture.reset();
}

vuq::OnboardFiles TestDevicePageOnboard::files(const char *model) const
{
    // The same folder the page itself works in, so the test reads and prepares exactly the files
    // the page loads.
    return vuq::OnboardFiles(vuq::OnboardFiles::deviceFolder(
        DDataManager::getInstance()->getUserConfigPath(), QLatin1String(model), vuqtest::DevicePageFixture::kSerialA));
}

QStringList TestDevicePageOnboard::comboTexts() const
{
    QStringList texts;
    // Keeps the combo's display order, which the tests expect sorted by config number.
    for (int i = 0; i < combo()->count(); ++i)
        texts << combo()->itemText(i);
    return texts;
}

QString TestDevicePageOnboard::caption(int usage) const
{
    // value() yields null for a usage the button map lacks, as it does when no onboard page
    // exists.
    SoftKeyboardButCustom *button = onboardPage() ? onboardPage()->getKeyButtonMap().value(usage) : nullptr;
    // "<no key>" stands for a missing page or button, so it can never equal the empty caption of a
    // key that has no assignment.
    return button ? button->getShowText() : QStringLiteral("<no key>");
}

int TestDevicePageOnboard::keyOfFunctionPage() const
{
    // Only the page on show counts; key pages on hidden widgets of the stack are not looked at.
    QWidget *shown = m_fixture->widget<QStackedWidget>("stackedWidget_Customize")->currentWidget();
    auto *keyPage = shown ? shown->findChild<KeyAssignmentPage *>() : nullptr;
    // keyDec() gives -1 once the page has forgotten its key, which the forgetting tests expect; -2
    // stays reserved for no page at all.
    return keyPage ? keyPage->keyDec() : -2;
}

int TestDevicePageOnboard::keyPagesProfile() const
{
    // -2 stays the result when no key-assignment page exists at all.
    int index = -2;
    for (KeyAssignmentPage *keyPage : page()->findChildren<KeyAssignmentPage *>()) {
        // The first page sets the index and every later page must match it: pages holding 4, 4, 4
        // give 4, while 4 and 1 give -1.
        if (index != -2 && keyPage->profileIndex() != index)
            return -1;
        index = keyPage->profileIndex();
    }
    return index;
}

void TestDevicePageOnboard::firstEntryMakesTheThreeFiles()
{
    QVERIFY(open(kOnboardModel));
    enterOnboard();
    const vuq::OnboardFiles f = files(kOnboardModel);

    // The list file is read from disk, so this checks what the first entry wrote and not only what
    // the page shows.
    const QByteArray list = vuqtest::readFile(QFile::decodeName(f.listPath()));
    QVERIFY2(list.contains("<Parameters profileIndex=\"1\">"), list.constData());
    QVERIFY2(list.contains("<macro index=\"1\" name=\"NewConfig1\""), list.constData());
    QCOMPARE(comboTexts(), QStringList { "NewConfig1" });

    // The Default layer: the model's QWERTY layout under the resource's name, every real key sent as itself.
    xmlInterface::IndexNameList defaultConfigs;
    m_fixture->xml()->getProfileList(f.layerPath(vuq::OnboardDefaultLayer).constData(), defaultConfigs);
    QCOMPARE(defaultConfigs, (xmlInterface::IndexNameList { { "1", "Profile_QWERTY" } }));
    QList<CustomKeyInfo> items;
    m_fixture->xml()->getCustomKeys(
        f.layerPath(vuq::OnboardDefaultLayer).constData(), "1", vuq::onboardKeyItem(-1, "-1", -1, -1), items);
    // The Default layer's item count for this model; the count also includes items that are no
    // real keys, which the loop skips.
    QCOMPARE(items.size(), 132);
    int realKeys = 0;
    for (const CustomKeyInfo &k : qAsConst(items)) {
        // Non-onboard items and the Fn marker carry no key mapping, so only the remaining items
        // must map to themselves.
        if (!vuq::isOnboardItem(k) || vuq::isOnboardFnMarker(k))
            continue;
        ++realKeys;
        // A real key sent as itself: its Value equals its key code.
        QCOMPARE(field(k.Value), field(k.keyCode));
    }
    // A lower bound only, so a layout change of a few keys does not break the test.
    QVERIFY(realKeys > 90);

    // The FN1 layer: config 1 with only the Fn marker.
    xmlInterface::IndexNameList fn1Configs;
    m_fixture->xml()->getProfileList(f.layerPath(vuq::OnboardFn1Layer).constData(), fn1Configs);
    QCOMPARE(fn1Configs, (xmlInterface::IndexNameList { { "1", "Profile1" } }));
    QList<CustomKeyInfo> fn1Items;
    m_fixture->xml()->getCustomKeys(
        f.layerPath(vuq::OnboardFn1Layer).constData(), "1", vuq::onboardKeyItem(-1, "-1", -1, -1), fn1Items);
    QCOMPARE(fn1Items.size(), 1);
    // The layer's single item, compared in the itemText form.
    QCOMPARE(itemText(fn1Items.first()), QStringLiteral("-10/Fn/0/1/1/-10"));

    // The page shows the onboard keyboard with the layout's captions, and nothing was said about the set-up.
    QCOMPARE(m_fixture->widget<QStackedWidget>("stackedWidget_DeviceChang")->currentWidget()->objectName(),
        QStringLiteral("page_Onboard"));
    QVERIFY(m_fixture->widget<QPushButton>("pushButton_Default")->isChecked());
    QCOMPARE(caption(kUsageA), QStringLiteral("A"));
    // The Text function is hidden in onboard mode; appModeGivesTheKeyPagesTheProfileBack checks it
    // shows again in app mode.
    QVERIFY(m_fixture->widget<QToolButton>("toolButton_Text")->isHidden());
    // Every key-assignment page works on config 1, the one the new list selects.
    QCOMPARE(keyPagesProfile(), 1);
}

void TestDevicePageOnboard::fixedKeysModelGetsItsFn1KeyOnce()
{
    QVERIFY(open(kFixedKeysModel));
    // Enters onboard mode through the mode selector instead of the button.
    page()->onCurIndexChangedSelMode(1);
    const vuq::OnboardFiles f = files(kFixedKeysModel);
    QStringList fn1Layer;
    for (const CustomKeyInfo &k : f.layerKeys(m_fixture->xml(), vuq::OnboardFn1Layer, 1))
        fn1Layer << itemText(k);
    // Both items in order: the FN1 key first, then Esc.
    QCOMPARE(fn1Layer, (QStringList { "251/FN1/0/1/1/-20", "41/Esc/0/1/1/41" }));
    int fn1InDefault = 0;
    for (const CustomKeyInfo &k : f.layerKeys(m_fixture->xml(), vuq::OnboardDefaultLayer, 1)) {
        QVERIFY(!vuq::isOnboardFnMarker(k));
        // Adding the bools counts the FN1 keys; a second set-up adding another would make the
        // count 2.
        fn1InDefault += vuq::isOnboardFn1Key(k);
    }
    QCOMPARE(fn1InDefault, 1);
}

void TestDevicePageOnboard::theKeyboardIsToldTheMode()
{
    QVERIFY(open(kOnboardModel));
    // Byte 6 of the handshakes written after `from`, in order.
    const auto handshakeModes = [](size_t from) {
        QList<int> modes;
        const std::vector<hidsim::WriteRecord> writes = hidsim::writesTo("/dev/hidraw3");
        for (size_t i = from; i < writes.size(); ++i)
            if (writes[i].command() == vuq::cmd::Handshake)
                modes << writes[i].data.at(6);
        return modes;
    };
    // Counts the writes already made, so only handshakes written after the switch are examined.
    size_t from = hidsim::writesTo("/dev/hidraw3").size();
    enterOnboard();
    // A handshake queued just before the switch may still carry the old mode; a later one carries the new.
    QVERIFY(QTest::qWaitFor([&] { return handshakeModes(from).contains(1); }, kWaitMs));

    from = hidsim::writesTo("/dev/hidraw3").size();
    enterApp();
    // The same check in reverse: after leaving onboard mode a later handshake carries mode 0.
    QVERIFY(QTest::qWaitFor([&] { return handshakeModes(from).contains(0); }, kWaitMs));
}

void TestDevicePageOnboard::configsAreListedByNumberAndTheSelectionPersists()
{
    QVERIFY(open(kOnboardModel));
    const vuq::OnboardFiles f = files(kOnboardModel);
    xmlInterface *xml = m_fixture->xml();
    QVERIFY(f.createFiles(xml));
    // Configs are added out of order (10, 2, 1) to show the combo sorts them.
    for (int index : { 10, 2, 1 }) {
        // Config 2 gets its own name, so the combo's text can be told apart from the default
        // names.
        QVERIFY(f.addListEntry(xml, index, index == 2 ? QStringLiteral("Work") : vuq::onboardNewConfigName(index)));
        QVERIFY(f.addConfigWithModelDefaults(xml, index, QLatin1String(kOnboardModel)));
    }
    // Config 2's Default layer maps key 4 to value 5, which the page then captions "B" once Work
    // is selected.
    QVERIFY(xml->addCustomKey(f.layerPath(vuq::OnboardDefaultLayer).constData(), "2", "4", "A", "0", "1", "1", "5"));
    // The list selects config 10 before the page is entered.
    QVERIFY(f.setSelectedIndex(xml, 10));

    enterOnboard();
    // Sorted numerically: a sort by text would put NewConfig10 before Work (2).
    QCOMPARE(comboTexts(), (QStringList { "NewConfig1", "Work", "NewConfig10" }));
    QCOMPARE(combo()->currentText(), QStringLiteral("NewConfig10"));
    QCOMPARE(keyPagesProfile(), 10);
    // Config 10 holds no assignment for key A, so its caption is empty.
    QCOMPARE(caption(kUsageA), QString());

    combo()->setCurrentText(QStringLiteral("Work"));
    // Picking a config in the combo writes the selection straight into the list file.
    QCOMPARE(f.selectedIndex(xml), 2);
    QCOMPARE(keyPagesProfile(), 2);
    QCOMPARE(caption(kUsageA), QStringLiteral("B"));

    enterApp();
    // The list in a form of its own (single quotes), kept unless the list is written again.
    const QString listPath = QFile::decodeName(f.listPath());
    QByteArray list = vuqtest::readFile(listPath);
    QVERIFY(list.contains("profileIndex=\"2\""));
    // Single quotes keep the same value in a different form; if the page wrote the list again on
    // entry, the bytes would change.
    list.replace("profileIndex=\"2\"", "profileIndex='2'");
    QFile listFile(listPath);
    QVERIFY(listFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    listFile.write(list);
    listFile.close();
    enterOnboard();
    QCOMPARE(combo()->currentText(), QStringLiteral("Work"));
    QCOMPARE(keyPagesProfile(), 2);
    // The files existed: nothing was added to them, and the unchanged selection was not written again.
    QCOMPARE(f.configs(xml).size(), 3);
    // Byte-for-byte equal, so entering with an unchanged selection wrote nothing.
    QCOMPARE(vuqtest::readFile(listPath), list);
}

void TestDevicePageOnboard::aSelectionNamingNoConfigSelectsTheFirst()
{
    QVERIFY(open(kOnboardModel));
    const vuq::OnboardFiles f = files(kOnboardModel);
    xmlInterface *xml = m_fixture->xml();
    QVERIFY(f.createFiles(xml));
    for (int index : { 3, 5 }) {
        QVERIFY(f.addListEntry(xml, index, vuq::onboardNewConfigName(index)));
        QVERIFY(f.addConfigWithModelDefaults(xml, index, QLatin1String(kOnboardModel)));
    }
    // Index 7 names neither config 3 nor config 5.
    QVERIFY(f.setSelectedIndex(xml, 7));
    enterOnboard();
    QCOMPARE(combo()->currentText(), QStringLiteral("NewConfig3"));
    // The page falls back to the lowest-numbered config and writes that choice into the list.
    QCOMPARE(f.selectedIndex(xml), 3);
    QCOMPARE(keyPagesProfile(), 3);
}

void TestDevicePageOnboard::layerSwitchForgetsTheKey()
{
    QVERIFY(open(kOnboardModel));
    enterOnboard();
    QVERIFY(onboardPage());
    // Emitting the keyboard's signal stands in for a click on key A.
    emit onboardPage()->sigKeyboardClicked(kUsageA, QStringLiteral("A"));
    m_fixture->widget<QToolButton>("toolButton_Macro")->click();
    // With a key chosen, the Macro function does not ask for a key first.
    QVERIFY(notice() != QLatin1String("Please select one Key first!"));

    // Switching to FN1 clears the chosen key, so the next Macro click asks for one.
    m_fixture->widget<QPushButton>("pushButton_FN1")->click();
    // The FN1 layer holds the Fn marker only: no key shows a caption.
    QCOMPARE(caption(kUsageA), QString());
    m_fixture->widget<QToolButton>("toolButton_Macro")->click();
    QCOMPARE(notice(), QStringLiteral("Please select one Key first!"));

    // Back on Default, key A's caption returns, since only the layer shown changed.
    m_fixture->widget<QPushButton>("pushButton_Default")->click();
    QCOMPARE(caption(kUsageA), QStringLiteral("A"));
}

void TestDevicePageOnboard::theFunctionPageForgetsTheKeyToo_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("layer switch") << QStringLiteral("layer");
    QTest::newRow("config selection") << QStringLiteral("config");
    QTest::newRow("language change") << QStringLiteral("language");
}

void TestDevicePageOnboard::theFunctionPageForgetsTheKeyToo()
{
    // A page left holding the forgotten key would save the next choice onto it, in the layer or config shown before.
    QFETCH(QString, change);
    QVERIFY(open(kOnboardModel));
    const vuq::OnboardFiles f = files(kOnboardModel);
    xmlInterface *xml = m_fixture->xml();
    QVERIFY(f.createFiles(xml));
    for (int index : { 1, 2 }) {
        QVERIFY(f.addListEntry(xml, index, QStringLiteral("NewConfig%1").arg(index)));
        QVERIFY(f.addConfigWithModelDefaults(xml, index, QLatin1String(kOnboardModel)));
    }
    enterOnboard();
    QVERIFY(onboardPage());
    emit onboardPage()->sigKeyboardClicked(kUsageA, QStringLiteral("A"));
    // Opens the remap function's key-assignment page for key A.
    m_fixture->widget<QToolButton>("toolButton_RemapKey")->click();
    QCOMPARE(keyOfFunctionPage(), kUsageA);

    // Each row makes one change: the FN1 layer, the other config (whichever one is current), or a
    // full refresh of the UI.
    if (change == QLatin1String("layer"))
        m_fixture->widget<QPushButton>("pushButton_FN1")->click();
    else if (change == QLatin1String("config"))
        combo()->setCurrentText(combo()->currentText() == QLatin1String("NewConfig1") ? QStringLiteral("NewConfig2")
                                                                                      : QStringLiteral("NewConfig1"));
    else
        page()->updataAllUI();
    // -1 means the page on show exists but holds no key; -2 would mean no page at all.
    QCOMPARE(keyOfFunctionPage(), -1);
    m_fixture->widget<QToolButton>("toolButton_RemapKey")->click();
    QCOMPARE(notice(), QStringLiteral("Please select one Key first!"));
    // The next key shows the function chosen last, and only that one is marked.
    emit onboardPage()->sigKeyboardClicked(kUsageA, QStringLiteral("A"));
    QCOMPARE(keyOfFunctionPage(), kUsageA);
    QStringList marked;
    // Of the six function buttons, only the remap one must stay marked.
    for (const char *name : { "toolButton_Default", "toolButton_Macro", "toolButton_RemapKey", "toolButton_Mouse",
             "toolButton_Multimedia", "toolButton_CombinationKey" })
        if (m_fixture->widget<CustomButton>(name)->getSelectStatus())
            marked << QLatin1String(name);
    QCOMPARE(marked, QStringList { QStringLiteral("toolButton_RemapKey") });
}

void TestDevicePageOnboard::appModeGivesTheKeyPagesTheProfileBack()
{
    QVERIFY(open(kOnboardModel));
    // The software profile the key pages hold before onboard mode, which leaving it must give them
    // back.
    const int software = page()->getCurrentProfileIndex();
    const vuq::OnboardFiles f = files(kOnboardModel);
    xmlInterface *xml = m_fixture->xml();
    QVERIFY(f.createFiles(xml));
    QVERIFY(f.addListEntry(xml, 4, QStringLiteral("NewConfig4")));
    QVERIFY(f.addConfigWithModelDefaults(xml, 4, QLatin1String(kOnboardModel)));
    enterOnboard();
    // The only listed config is 4, so the pages take 4, as with an unmatched selection.
    QCOMPARE(keyPagesProfile(), 4);
    enterApp();
    QCOMPARE(keyPagesProfile(), software);
    QVERIFY(!onboardPage());
    QCOMPARE(m_fixture->widget<QStackedWidget>("stackedWidget_DeviceChang")->currentWidget()->objectName(),
        QStringLiteral("page_deviceShow"));
    QVERIFY(!m_fixture->widget<QToolButton>("toolButton_Text")->isHidden());
}

void TestDevicePageOnboard::aDeviceOpenedWhileTheKeyMenuRunsEmptiesNothing()
{
    // The keyboard is unplugged and another one opened while the right click's menu runs; "Empty" is then chosen.
    QVERIFY(open(kOnboardModel));
    enterOnboard();
    QVERIFY(onboardPage());
    SoftKeyboardButCustom *keyA = onboardPage()->getKeyButtonMap().value(kUsageA);
    QVERIFY(keyA);
    QCOMPARE(caption(kUsageA), QStringLiteral("A"));
    bool opened = false;
    // Stands in for running the menu: while it is open, a second keyboard with serial kSerialB
    // opens, then the first action (Empty) is returned; value(0) gives null if the menu has no
    // action.
    page()->setMenuRunner([&](QMenu *menu, const QPoint &) {
        opened = m_fixture->openKeyboard("/dev/hidraw4", vuqtest::DevicePageFixture::kSerialB);
        return menu->actions().value(0);
    });
    // The right press on key A is what runs the menu.
    QTest::mousePress(keyA, Qt::RightButton);
    QVERIFY(opened);
    // Runs the pending deferred deletions, so a page scheduled for removal is gone before the
    // check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!onboardPage());
    QVERIFY(notice() != QLatin1String("Empty the key successful"));
    xmlInterface *xml = m_fixture->xml();
    bool keptA = false;
    // Key A is still in layer 0 of config 1 of the first keyboard's files, so Empty changed
    // nothing there.
    for (const CustomKeyInfo &item : files(kOnboardModel).layerKeys(xml, 0, 1))
        keptA = keptA || QByteArray(item.keyCode).toInt() == kUsageA;
    QVERIFY(keptA);
}

void TestDevicePageOnboard::devicesThatCannotEnter()
{
    // A page without a device.
    m_fixture.reset();
    // A fixture whose keyboard is never opened: the page has no device.
    m_fixture = std::make_unique<vuqtest::DevicePageFixture>(kOnboardModel);
    page()->onCurIndexChangedSelMode(1);
    QVERIFY(m_fixture->widget<QPushButton>("pushButton_AppMode")->isChecked());
    QVERIFY(!onboardPage());

    // A model without onboard configs.
    QVERIFY(open(vuqtest::DevicePageFixture::kKeyboardModel));
    page()->onCurIndexChangedSelMode(1);
    QCOMPARE(notice(), QStringLiteral("The device is not support On-board"));
    QVERIFY(m_fixture->widget<QPushButton>("pushButton_AppMode")->isChecked());
    QVERIFY(!onboardPage());
    // A refused entry creates no list file for the model.
    QVERIFY(!files(vuqtest::DevicePageFixture::kKeyboardModel).listExists());
}

void TestDevicePageOnboard::aBrokenListIsSetAsideAndMadeAnew()
{
    QVERIFY(open(kOnboardModel));
    const vuq::OnboardFiles f = files(kOnboardModel);
    QVERIFY(QDir().mkpath(f.folder()));
    QFile broken(QFile::decodeName(f.listPath()));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // A list cut off mid-tag, which cannot be parsed.
    broken.write("<Parameters profileIndex=\"1\"><macro index=");
    broken.close();
    QSignalSpy setAside(vuq::BrokenFileNotifier::instance(), &vuq::BrokenFileNotifier::fileSetAside);

    enterOnboard();
    // Entering sets the unreadable list aside once and announces it through the notifier's signal.
    QCOMPARE(setAside.count(), 1);
    // The set-aside copy stays in the folder under a ".broken-" name, beside a new list with one
    // config.
    QCOMPARE(QDir(f.folder()).entryList({ QStringLiteral("*.broken-*") }).size(), 1);
    QCOMPARE(comboTexts(), QStringList { "NewConfig1" });
}

void TestDevicePageOnboard::rename_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QStringList>("listed"); // the names the list file holds afterwards

    const QString ok = QStringLiteral("Modify config name successful");
    QTest::newRow("new name") << "Work" << ok << QStringList { "Work", "Game" };
    // 21 euro signs take 3 UTF-8 bytes each, 63 bytes in all, and are accepted; the 64-byte row
    // below is refused, so the limit falls between 63 and 64 bytes.
    QTest::newRow("UTF-8, 63 bytes") << QString(21, QChar(0x20AC)) << ok
                                     << QStringList { QString(21, QChar(0x20AC)), "Game" };
    // Giving a config its own name is not taken as a clash with another config.
    QTest::newRow("own name") << "NewConfig1" << ok << QStringList { "NewConfig1", "Game" };
    QTest::newRow("empty") << ""
                           << "Config name can't be empty" << QStringList { "NewConfig1", "Game" };
    QTest::newRow("another config's") << "Game"
                                      << "Another config has this name" << QStringList { "NewConfig1", "Game" };
    QTest::newRow("digits") << "2"
                            << "Config name can't be only digits" << QStringList { "NewConfig1", "Game" };
    QTest::newRow("64 bytes") << QString(64, QLatin1Char('w')) << "Config name is too long"
                              << QStringList { "NewConfig1", "Game" };
}

void TestDevicePageOnboard::rename()
{
    QFETCH(QString, name);
    QFETCH(QString, notice);
    QFETCH(QStringList, listed);
    QVERIFY(open(kOnboardModel));
    enterOnboard();
    const vuq::OnboardFiles f = files(kOnboardModel);
    // Config 2, Game, is added after the first entry has made NewConfig1.
    QVERIFY(f.addListEntry(m_fixture->xml(), 2, QStringLiteral("Game")));
    QVERIFY(f.addConfigWithModelDefaults(m_fixture->xml(), 2, QLatin1String(kOnboardModel)));
    // Entering again loads the added config into the combo; the first config stays selected.
    enterOnboard();
    QCOMPARE(combo()->currentText(), QStringLiteral("NewConfig1"));

    page()->onProfileModifyName();
    m_fixture->widget<QLineEdit>("lineEdit_OnboardModifyProfileName")->setText(name);
    m_fixture->widget<QPushButton>("pushButton_OnboardSave")->click();
    QCOMPARE(this->notice(), notice);
    QStringList names;
    for (const auto &config : f.configs(m_fixture->xml()))
        names << config.second;
    QCOMPARE(names, listed);
    QCOMPARE(comboTexts(), listed);
    // On success the onboard stack returns to the operate page; on a refused name it stays on the
    // rename page.
    const bool saved = notice == QLatin1String("Modify config name successful");
    QCOMPARE(m_fixture->widget<QStackedWidget>("stackedWidget_Onboard")->currentWidget()->objectName(),
        saved ? QStringLiteral("page_OnboardOperate") : QStringLiteral("page_OnboardModifyName"));
    // The renamed config stays selectable by its new name.
    combo()->setCurrentText(QStringLiteral("Game"));
    combo()->setCurrentText(listed.first());
    QCOMPARE(f.selectedIndex(m_fixture->xml()), 1);
}

QTEST_MAIN(TestDevicePageOnboard)
#include "tst_devicepageonboard.moc"
