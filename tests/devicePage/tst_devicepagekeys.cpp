// The device page's key assignment flow with a simulated keyboard: choosing a key and a function, saving,
// Cancel, key capture, the custom-key list and the game-mode page, up to the reports the keyboard then receives.
#include "data/customkeyinfo.h"
#include "data/functionsettinginfo.h"
#include "data/macroeventinfo.h"
#include "devicepagefixture.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/fixedtext.h"
#include "hid/hidreport.h"
#include "hid/mainhidinterface.h"
#include "hidsim.h"
#include "keypagefixture.h"
#include "ui/mainwidget/devicePage/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/keyPages/dcustomeventlistpage.h"
#include "ui/mainwidget/devicePage/keyPages/dcustomeventwidget.h"
#include "ui/mainwidget/devicePage/keyPages/dsoftkeyboardpage.h"
#include "ui/mainwidget/devicePage/keyPages/keyassignmentpage.h"
#include "ui/mainwidget/devicePage/keyPages/softkeyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/custombutton.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

namespace {

// Keyboard usage codes that the simulated keyboard reports and that the view's key map is keyed
// by. As the tests check, 5 shows as "B" and 6 as "C" on the on-screen keyboard, following the
// keyboard page of the USB HID usage tables.
constexpr int kUsageA = 4;
constexpr int kUsageB = 5;
constexpr int kUsageC = 6;
// The Tab usage, paired with kLeftAlt in the game-mode test to build an Alt+Tab key report.
constexpr int kUsageTab = 0x2B;
// A bit of the report's modifier byte rather than a usage, so it goes in byte 0 of a key report
// while usages go from byte 2 on.
constexpr int kLeftAlt = 0x04;
// Upper bound for every wait on an asynchronous report or device switch; past it keyboardAnswer
// returns "no answer" and the QTRY checks fail.
constexpr int kWaitMs = 5000;

} // namespace

// Each slot runs on a fresh fixture whose keyboard init has opened, so a selection, an armed field
// or a profile item from one test never reaches the next.
class TestDevicePageKeys : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void remapFromKeyboardClickReachesTheKeyboard();
    void secondRemapTakesTheSoftKeyboardsKey_data();
    void secondRemapTakesTheSoftKeyboardsKey();
    void keyOpensThePageOfItsAssignment_data();
    void keyOpensThePageOfItsAssignment();
    void functionNeedsAnOpenDeviceAndAKey();
    void cancelShowsTheDefaultPageAndWritesNothing();
    void resetClearsTheMarkAndTheList();
    void hookKeysReachTheRemapFieldOnKeyDownOnly();
    void listClickSelectsTheKey();
    void gameModeFlagsReachTheKeyboard();
    void changedMacroRenewsTheProfilesCopy();
    void mouseButtonsShareTheirPairsAssignment();
    void anotherDeviceOpensWithNoKeyChosen();

private:
    // Read through the fixture each time, since init and the mouse test build a new page.
    DDevicePage *page() const { return m_fixture->page(); }
    // The page's key-function page shown now, by object name.
    QString shownFunctionPage() const;
    // The text the page's notice widget holds, read right after the action that should have set
    // it.
    QString notice() const { return page()->findChild<CbNotice *>()->text(); }
    // Looks the button up in the keyboard view's map by usage; QMap::value gives nullptr for a
    // usage the layout has no button for.
    keyboardButCustom *key(int usage) const { return page()->getKeyboardView()->getKeyButtonMap().value(usage); }
    void clickKey(int usage);
    void clickFunction(const char *button);
    // The opened keyboard's item for the key as "kind|mode|Value"; "-1" when it has none.
    QString item(int usage) const;
    // The key report the keyboard gets back for the keys it reports (modifier byte, then up to six usages).
    QByteArray keyboardAnswer(const QByteArray &keysHex);

    // Held by pointer so init can build it per test and the mouse test can swap the keyboard
    // fixture for a mouse one.
    std::unique_ptr<vuqtest::DevicePageFixture> m_fixture;
};

void TestDevicePageKeys::init()
{
    // A new fixture per test; openKeyboard has to succeed before any check here means anything.
    m_fixture = std::make_unique<vuqtest::DevicePageFixture>();
    QVERIFY(m_fixture->openKeyboard());
    // The keyboard view exists only once a keyboard is open, and key() reads from it.
    QVERIFY(page()->getKeyboardView());
}

void TestDevicePageKeys::cleanup()
{
    // Destroying the fixture closes the page and its device before the next test builds its own.
    m_fixture.reset();
}

QString TestDevicePageKeys::shownFunctionPage() const
{
    // The object name of the function stack's current page, compared with names such as
    // page_Default and page_RemapKey.
    return m_fixture->widget<QStackedWidget>("stackedWidget_Customize")->currentWidget()->objectName();
}

void TestDevicePageKeys::clickKey(int usage)
{
    // QVERIFY in this void helper records the failure and returns from the helper only.
    keyboardButCustom *button = key(usage);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

void TestDevicePageKeys::clickFunction(const char *button)
{
    QTest::mouseClick(m_fixture->widget<CustomButton>(button), Qt::LeftButton);
}

QString TestDevicePageKeys::item(int usage) const
{
    // keyCode is preset to "-1"; if it still reads "-1" after the lookup, the key is reported as
    // having no item.
    CustomKeyInfo info;
    vuq::setFixedText(info.keyCode, QStringLiteral("-1"));
    // Reads the item of profile "1" in the page's current profile file, keyed by the usage written
    // in decimal.
    m_fixture->xml()->getCustomKey(
        page()->getProfileFilePath().constData(), "1", QByteArray::number(usage).constData(), info);
    if (vuq::fixedText(info.keyCode) == QLatin1String("-1"))
        return QStringLiteral("-1");
    // For a key remapped to B this gives "0|1|5": operateType 0, mode 1 and Value 5, which is
    // kUsageB.
    return QStringList({ vuq::fixedText(info.operateType), vuq::fixedText(info.mode), vuq::fixedText(info.Value) })
        .join(QLatin1Char('|'));
}

QByteArray TestDevicePageKeys::keyboardAnswer(const QByteArray &keysHex)
{
    // Counts the KeyState reports already sent, so only an answer to this injection is read.
    const int before = vuqtest::DevicePageFixture::reportsOf(vuq::cmd::KeyState).size();
    // keysHex spells the 8 bytes: "0000040000000000" is no modifier, a zero byte and usage 4 (A)
    // in the first key slot.
    const QByteArray keys = QByteArray::fromHex(keysHex);
    // Delivered as if the keyboard itself had sent a KeyState report with those bytes.
    m_fixture->device().inject(hidsim::report(vuq::cmd::KeyState, hidsim::Bytes(keys.begin(), keys.end())));
    // Polls until a new KeyState report has gone to the keyboard; on a timeout the "no answer"
    // text shows up in the QCOMPARE that follows.
    if (!QTest::qWaitFor(
            [&] { return vuqtest::DevicePageFixture::reportsOf(vuq::cmd::KeyState).size() > before; }, kWaitMs))
        return QByteArray("no answer");
    // The first new report is the answer; its 8 bytes after kOffsetPayload come back as lowercase
    // hex, the same form as the argument.
    return vuqtest::DevicePageFixture::reportsOf(vuq::cmd::KeyState).at(before).mid(vuq::kOffsetPayload, 8).toHex();
}

void TestDevicePageKeys::remapFromKeyboardClickReachesTheKeyboard()
{
    // The assigned-key list is in view while the key is saved.
    auto *tool = m_fixture->widget<QStackedWidget>("stackedWidget_Tool");
    // A first click selects the key and shows the default page with the key column open.
    clickKey(kUsageA);
    QVERIFY(key(kUsageA)->getSelectStatus());
    QCOMPARE(shownFunctionPage(), QStringLiteral("page_Default"));
    QVERIFY(!m_fixture->widget<QWidget>("frame_Custom")->isHidden());

    // The remap button becomes the selected function, Default loses its mark, and the tool stack
    // switches to the on-screen keyboard.
    clickFunction("toolButton_RemapKey");
    QCOMPARE(shownFunctionPage(), QStringLiteral("page_RemapKey"));
    QVERIFY(m_fixture->widget<CustomButton>("toolButton_RemapKey")->getSelectStatus());
    QVERIFY(!m_fixture->widget<CustomButton>("toolButton_Default")->getSelectStatus());
    QCOMPARE(tool->currentWidget()->objectName(), QStringLiteral("page_SoftKeyboard"));

    // The target comes from the on-screen keyboard while the remap field has the focus.
    page()->onChangKeyOrCombinationKeyFocusIn(true);
    page()->onSoftKeyboardClicked(kUsageB, QStringLiteral("B"));
    QCOMPARE(page()->findChild<QLineEdit *>(QStringLiteral("lineEdit_changForKey"))->text(), QStringLiteral("B"));
    page()->onChangKeyOrCombinationKeyFocusIn(false);
    // The custom list replaces the on-screen keyboard in the tool stack before OK, so the list can
    // be checked once the save renews it.
    tool->setCurrentWidget(m_fixture->widget<QWidget>("page_CustomList"));
    // OK on the remap page writes the item, marks the key as customised and renews the list.
    QTest::mouseClick(
        m_fixture->widget<QWidget>("page_RemapKey")->findChild<QPushButton *>(QStringLiteral("pushButton_OK")),
        Qt::LeftButton);

    // Value 5 is kUsageB, the target chosen above.
    QCOMPARE(item(kUsageA), QStringLiteral("0|1|5"));
    QVERIFY(key(kUsageA)->getCustomKeyStatus());
    QCOMPARE(notice(), QStringLiteral("Operate successful"));
    auto *list = m_fixture->widget<DCustomEventListPage>("DCustomEventListPage");
    QVERIFY(list && list->customEventWidget());
    // One list entry for the one item, labelled with the target's caption.
    QCOMPARE(list->customEventWidget()->layout()->count(), 1);
    QCOMPARE(list->customEventWidget()->findChild<QLabel *>(QStringLiteral("label_CustomEvent"))->text(),
        QStringLiteral("B"));

    // The keyboard reports A; the program answers with B, and with nothing once A is up.
    QCOMPARE(keyboardAnswer("0000040000000000"), QByteArray("0000050000000000"));
    QCOMPARE(keyboardAnswer("0000000000000000"), QByteArray("0000000000000000"));
}

void TestDevicePageKeys::secondRemapTakesTheSoftKeyboardsKey_data()
{
    // What the user does after the first remap was saved, with the remap page still shown.
    QTest::addColumn<bool>("clickChosenKeyAgain");
    // Row false picks the next target straight after OK; row true clicks A first, which reopens
    // the page of A's saved item.
    QTest::newRow("soft key right after OK") << false;
    QTest::newRow("chosen key clicked again") << true;
}

void TestDevicePageKeys::secondRemapTakesTheSoftKeyboardsKey()
{
    QFETCH(bool, clickChosenKeyAgain);
    // Real focus: the field is armed by the focus it gets, not by a stand-in call.
    page()->show();
    QApplication::setActiveWindow(page());
    // Without an active window no focus events arrive, and the soft keyboard clicks would not
    // reach the field.
    QVERIFY(QTest::qWaitForWindowActive(page()));
    auto *field = page()->findChild<QLineEdit *>(QStringLiteral("lineEdit_changForKey"));
    auto *soft = page()->findChild<DSoftKeyboardPage *>();
    QVERIFY(field && soft);
    auto *ok = m_fixture->widget<QWidget>("page_RemapKey")->findChild<QPushButton *>(QStringLiteral("pushButton_OK"));

    clickKey(kUsageA);
    clickFunction("toolButton_RemapKey");
    // A real click on the soft keyboard's B key, which puts its caption into the armed field.
    QTest::mouseClick(soft->keyButton(kUsageB), Qt::LeftButton);
    QCOMPARE(field->text(), QStringLiteral("B"));
    QTest::mouseClick(ok, Qt::LeftButton);
    // The same item as the first test gets through direct calls: Value 5 for B.
    QCOMPARE(item(kUsageA), QStringLiteral("0|1|5"));

    // In the true row the click lands on a key with a remap item, so the remap page opens again
    // rather than the default page.
    if (clickChosenKeyAgain)
        clickKey(kUsageA);
    QCOMPARE(shownFunctionPage(), QStringLiteral("page_RemapKey"));
    // The field has to be armed again after OK for this click to replace B with C.
    QTest::mouseClick(soft->keyButton(kUsageC), Qt::LeftButton);
    QCOMPARE(field->text(), QStringLiteral("C"));
    // The field is armed again: a key of the global capture reaches it too.
    QVERIFY(field->hasFocus());
    QTest::mouseClick(ok, Qt::LeftButton);
    // The second save overwrites A's item: Value is now 6, kUsageC.
    QCOMPARE(item(kUsageA), QStringLiteral("0|1|6"));
}

void TestDevicePageKeys::keyOpensThePageOfItsAssignment_data()
{
    // kind is the operateType written into the item; pageName and button are the function page and
    // function button the key should open with.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("pageName");
    QTest::addColumn<QString>("button");
    QTest::newRow("shortcut") << "9"
                              << "page_Shortcuts"
                              << "toolButton_Shortcuts";
    QTest::newRow("macro") << "1"
                           << "page_Macro"
                           << "toolButton_Macro";
    QTest::newRow("text") << "6"
                          << "page_Text"
                          << "toolButton_Text";
    QTest::newRow("switch profile") << "7"
                                    << "page_SwitchProfile"
                                    << "toolButton_SwitchProfile";
    // A kind outside the table opens no page: the default page stays.
    QTest::newRow("unknown kind") << "12"
                                  << "page_Default"
                                  << "";
}

void TestDevicePageKeys::keyOpensThePageOfItsAssignment()
{
    QFETCH(QString, kind);
    QFETCH(QString, pageName);
    QFETCH(QString, button);
    // Writes the item for usage 6 (kUsageC, caption "C") straight into profile "1", so the key
    // click has to find it in the file.
    QVERIFY(m_fixture->xml()->addCustomKey(
        page()->getProfileFilePath().constData(), "1", "6", "C", kind.toLatin1().constData(), "1", "1", "1"));
    clickKey(kUsageC);
    QCOMPARE(shownFunctionPage(), pageName);
    // The unknown kind has no function button to check.
    if (!button.isEmpty())
        QVERIFY(m_fixture->widget<CustomButton>(button.toLatin1().constData())->getSelectStatus());
    // Another key without an item opens the default page.
    clickKey(kUsageB);
    QCOMPARE(shownFunctionPage(), QStringLiteral("page_Default"));
    // The selection moves: C loses its mark as B gains it.
    QVERIFY(!key(kUsageC)->getSelectStatus());
    QVERIFY(key(kUsageB)->getSelectStatus());
}

void TestDevicePageKeys::functionNeedsAnOpenDeviceAndAKey()
{
    // With no key chosen, a function click only shows the notice and leaves the default page.
    clickFunction("toolButton_Macro");
    QCOMPARE(notice(), QStringLiteral("Please select one Key first!"));
    QCOMPARE(shownFunctionPage(), QStringLiteral("page_Default"));

    // The apostrophe key keeps a caption with its double quote; other captions lose theirs.
    page()->onKeyboardClicked(52, QStringLiteral("'\""));
    // The expected label puts a space between the apostrophe and the double quote.
    QCOMPARE(m_fixture->widget<QWidget>("page_Default")->findChild<QLabel *>(QStringLiteral("label_KeyChar"))->text(),
        QStringLiteral("' \""));

    // The device closed under the page: a key is still chosen and highlighted, but no page opens.
    page()->getKeyboardLink(QStringLiteral("/dev/hidraw3"))->getHidInterface()->hidClose();
    clickFunction("toolButton_Default");
    clickKey(kUsageA);
    // The key is selected before the open-device check, which then shows its notice.
    QVERIFY(key(kUsageA)->getSelectStatus());
    QCOMPARE(notice(), QStringLiteral("Please open hid first!"));
    QCOMPARE(shownFunctionPage(), QStringLiteral("page_Default"));
    // A function click with the device closed also stays on the default page.
    clickFunction("toolButton_Macro");
    QCOMPARE(shownFunctionPage(), QStringLiteral("page_Default"));
}

void TestDevicePageKeys::cancelShowsTheDefaultPageAndWritesNothing()
{
    clickKey(kUsageA);
    clickFunction("toolButton_Disable");
    // The Disable function page is open for A.
    QCOMPARE(shownFunctionPage(), QStringLiteral("page_Disable"));
    QTest::mouseClick(
        m_fixture->widget<QWidget>("page_Disable")->findChild<QPushButton *>(QStringLiteral("pushButton_Cancel")),
        Qt::LeftButton);
    QCOMPARE(shownFunctionPage(), QStringLiteral("page_Default"));
    // Cancel returns to the default page, and the key still has no item.
    QCOMPARE(item(kUsageA), QStringLiteral("-1"));

    // A save that cannot reach the profile file says so and marks nothing.
    clickFunction("toolButton_Disable");
    // remove returns true only if the file was there and is now gone, so the save below cannot
    // reach it.
    QVERIFY(QFile::remove(QFile::decodeName(page()->getProfileFilePath())));
    QTest::mouseClick(
        m_fixture->widget<QWidget>("page_Disable")->findChild<QPushButton *>(QStringLiteral("pushButton_OK")),
        Qt::LeftButton);
    QCOMPARE(notice(), QStringLiteral("Operate failed"));
    // A failed save leaves the key without the customised mark.
    QVERIFY(!key(kUsageA)->getCustomKeyStatus());
}

void TestDevicePageKeys::resetClearsTheMarkAndTheList()
{
    clickKey(kUsageA);
    clickFunction("toolButton_Disable");
    auto *disable = m_fixture->widget<QWidget>("page_Disable");
    // Ticking the disable box and pressing OK writes kind 5 with Value -1, as "5|1|-1" shows.
    disable->findChild<QCheckBox *>(QStringLiteral("checkBox_keyDisable"))->setChecked(true);
    QTest::mouseClick(disable->findChild<QPushButton *>(QStringLiteral("pushButton_OK")), Qt::LeftButton);
    QCOMPARE(item(kUsageA), QStringLiteral("5|1|-1"));
    QVERIFY(key(kUsageA)->getCustomKeyStatus());

    // The custom list is the shown tool page, so the reset can be seen to renew it.
    m_fixture->widget<QStackedWidget>("stackedWidget_Tool")
        ->setCurrentWidget(m_fixture->widget<QWidget>("page_CustomList"));
    // The default page's OK resets A: the item goes, and the mark with it.
    clickFunction("toolButton_Default");
    QTest::mouseClick(
        m_fixture->widget<QWidget>("page_Default")->findChild<QPushButton *>(QStringLiteral("pushButton_OK")),
        Qt::LeftButton);
    QCOMPARE(item(kUsageA), QStringLiteral("-1"));
    QVERIFY(!key(kUsageA)->getCustomKeyStatus());
    auto *list = m_fixture->widget<DCustomEventListPage>("DCustomEventListPage");
    // With no item left, the list's own stack shows page_NoHave.
    QCOMPARE(list->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget()->objectName(),
        QStringLiteral("page_NoHave"));
}

void TestDevicePageKeys::hookKeysReachTheRemapFieldOnKeyDownOnly()
{
    auto *field = page()->findChild<QLineEdit *>(QStringLiteral("lineEdit_changForKey"));
    clickKey(kUsageA);
    clickFunction("toolButton_RemapKey");
    // Armed as in the first test.
    page()->onChangKeyOrCombinationKeyFocusIn(true);
    // Opening the profile editor counts as the key area; the lighting area does not.
    QTest::mouseClick(m_fixture->widget<QLabel>("label_currentProfileName"), Qt::LeftButton);

    // A third argument of 0 is a release: the field stays empty.
    emit page()->sigHookKeyboardRecviveStreamToDevice(0, kUsageC, 0);
    QVERIFY(field->text().isEmpty());
    // A key the layout table does not know comes as -1 and is ignored.
    emit page()->sigHookKeyboardRecviveStreamToDevice(0, -1, 1);
    QVERIFY(field->text().isEmpty());
    // The same key with 1, a press, is written as its caption.
    emit page()->sigHookKeyboardRecviveStreamToDevice(0, kUsageC, 1);
    QCOMPARE(field->text(), QStringLiteral("C"));

    // Without the focus nothing is handed over.
    page()->onChangKeyOrCombinationKeyFocusIn(false);
    emit page()->sigHookKeyboardRecviveStreamToDevice(0, kUsageB, 1);
    // B is not taken: the field keeps C.
    QCOMPARE(field->text(), QStringLiteral("C"));
}

void TestDevicePageKeys::listClickSelectsTheKey()
{
    // Usage 5 (B) with kind 5, the kind that a Disable save writes.
    QVERIFY(
        m_fixture->xml()->addCustomKey(page()->getProfileFilePath().constData(), "1", "5", "B", "5", "1", "1", "-1"));
    // A key that the layout lacks gets no highlight, and the old one goes.
    QVERIFY(
        m_fixture->xml()->addCustomKey(page()->getProfileFilePath().constData(), "1", "250", "X", "5", "1", "1", "-1"));
    auto *list = m_fixture->widget<DCustomEventListPage>("DCustomEventListPage");
    // Rebuilds the list from profile 1 of the file, one entry per item: B first, then usage 250,
    // which has no button in this layout.
    list->updateCustomEventList(m_fixture->xml(), page()->getProfileFilePath(), 1, {});
    QCOMPARE(list->customEventWidget()->layout()->count(), 2);
    // The first entry selects B and opens page_Disable, the page of kind 5.
    QTest::mouseClick(list->customEventWidget()->layout()->itemAt(0)->widget(), Qt::LeftButton);
    QVERIFY(key(kUsageB)->getSelectStatus());
    QCOMPARE(shownFunctionPage(), QStringLiteral("page_Disable"));
    // The second entry keeps page_Disable but shows its caption X, and B loses its highlight.
    QTest::mouseClick(list->customEventWidget()->layout()->itemAt(1)->widget(), Qt::LeftButton);
    QVERIFY(!key(kUsageB)->getSelectStatus());
    QCOMPARE(shownFunctionPage(), QStringLiteral("page_Disable"));
    QCOMPARE(m_fixture->widget<QWidget>("page_Disable")->findChild<QLabel *>(QStringLiteral("label_KeyChar"))->text(),
        QStringLiteral("X"));
}

void TestDevicePageKeys::gameModeFlagsReachTheKeyboard()
{
    auto *altTab = page()->findChild<QCheckBox *>(QStringLiteral("checkBox_disableALT_TAB"));
    // A new profile ticks only the Windows keys.
    QVERIFY(!altTab->isChecked());
    QVERIFY(!page()->findChild<QCheckBox *>(QStringLiteral("checkBox_disableALT_F4"))->isChecked());
    QVERIFY(!page()->findChild<QCheckBox *>(QStringLiteral("checkBox_disableSHIFT_TAB"))->isChecked());
    QVERIFY(page()->findChild<QCheckBox *>(QStringLiteral("checkBox_disableWindowsKey"))->isChecked());

    // Worked: "04" (the left Alt bit), "00", "2b" (Tab) and five zero bytes give
    // "04002b0000000000". number(0x2B, 16) already has two digits, so only the modifier needs
    // padding.
    const QByteArray altTabKeys = QByteArray::number(kLeftAlt, 16).rightJustified(2, '0') + "00"
        + QByteArray::number(kUsageTab, 16) + "0000000000";
    // The keyboard's game-mode switch on, the profile's flag off: Alt+Tab goes through. The keyboard keeps
    // answering the handshake with the switch on, so a handshake between two presses leaves it on.
    m_fixture->device().setHandshakeState(1);
    m_fixture->device().inject(hidsim::report(vuq::cmd::Handshake, { 1 }));
    // With the profile flag off, the answer equals the report: Alt+Tab passes unchanged.
    QCOMPARE(keyboardAnswer(altTabKeys), altTabKeys);
    // Releasing all keys gives all zeros, so nothing stays held before the next check.
    QCOMPARE(keyboardAnswer("0000000000000000"), QByteArray("0000000000000000"));

    // Ticking the box saves at once: the profile's four feature flags then read "1001", two set
    // where there was one.
    QTest::mouseClick(altTab, Qt::LeftButton);
    FunctionSettingInfo setting;
    m_fixture->xml()->getFunctionSetting(page()->getProfileFilePath().constData(), "1", setting);
    QCOMPARE(
        QString(setting.feature1) + setting.feature2 + setting.feature3 + setting.feature4, QStringLiteral("1001"));
    // Now the answer keeps the Alt bit but drops Tab from the first key slot.
    QCOMPARE(keyboardAnswer(altTabKeys), QByteArray("0400000000000000"));
    QCOMPARE(keyboardAnswer("0000000000000000"), QByteArray("0000000000000000"));
}

void TestDevicePageKeys::changedMacroRenewsTheProfilesCopy()
{
    // A macro library holding macro "2" (Burst, 4 events) and macro "3" (Other, 2 events); the
    // page reads it from macroPath.
    vuqtest::KeyPageFixture library;
    library.addLibraryMacro("2", "Burst", 4);
    library.addLibraryMacro("3", "Other", 2);
    page()->setXmlInterface(library.macroPath.constData(), m_fixture->xml());
    const char *profile = page()->getProfileFilePath().constData();
    // Key A (usage 4) gets kind "1", the macro kind, playing macro "2".
    QVERIFY(m_fixture->xml()->addCustomKey(profile, "1", "4", "A", "1", "1", "1", "2"));
    // The profile's own copy of macro 2 starts with no events.
    QVERIFY(m_fixture->xml()->addBindMacro(profile, "1", QList<MacroEventInfo>(), "2", "Burst"));
    // Counts the events in the profile's copy of the macro with that index.
    auto copyOf = [&](const char *index) {
        QList<MacroEventInfo> events;
        m_fixture->xml()->getBindMacroItems(profile, "1", index, events);
        return events.size();
    };
    QCOMPARE(copyOf("2"), 0);

    // A macro that no key of the profile plays leaves the profile alone.
    const QByteArray before = [&] {
        QFile file(QFile::decodeName(page()->getProfileFilePath()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    emit page()->sigMacroListHaveChangedSendToDevice(QStringLiteral("3"), QStringLiteral("Other"));
    QFile file(QFile::decodeName(page()->getProfileFilePath()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file is byte for byte the same.
    QCOMPARE(file.readAll(), before);

    emit page()->sigMacroListHaveChangedSendToDevice(QStringLiteral("2"), QStringLiteral("Burst"));
    // Macro 2 is played by A, so its copy is renewed with the library's 4 events.
    QCOMPARE(copyOf("2"), 4);
}

void TestDevicePageKeys::mouseButtonsShareTheirPairsAssignment()
{
    // The keyboard fixture from init goes first, so only the mouse's page and device are left.
    m_fixture.reset();
    m_fixture = std::make_unique<vuqtest::DevicePageFixture>();
    // One mouse in the scan; the page opens it at /dev/hidraw6.
    m_fixture->scan({ m_fixture->addMouse() }, 1);
    QTRY_COMPARE_WITH_TIMEOUT(page()->getCurrentHidPath(), QStringLiteral("/dev/hidraw6"), kWaitMs);
    auto *tool = m_fixture->widget<QStackedWidget>("stackedWidget_Tool");
    auto *shortcuts = m_fixture->widget<QWidget>("page_Shortcuts")->findChild<KeyAssignmentPage *>();

    // Forward_L (index 2) and Forward_R (index 6) both use code 16.
    QVERIFY(m_fixture->xml()->addCustomKey(
        page()->getProfileFilePath().constData(), "1", "16", "Forward_L", "9", "1", "1", "2"));
    // Button 6 has no item of its own but shares code 16 with Forward_L, so it opens that shortcut
    // item (kind 9) under its own caption.
    page()->onMouseButtonClicked(6);
    QCOMPARE(shownFunctionPage(), QStringLiteral("page_Shortcuts"));
    QCOMPARE(shortcuts->keyDec(), 16);
    QCOMPARE(shortcuts->keyCharacter(), QStringLiteral("Forward_R"));
    // For a mouse the tool stack shows the DPI page, and the key column stays open.
    QCOMPARE(tool->currentWidget()->objectName(), QStringLiteral("page_MouseDpiConfig"));
    QVERIFY(!m_fixture->widget<QWidget>("frame_Custom")->isHidden());

    // Remap and combination show the on-screen keyboard for a mouse button too.
    clickFunction("toolButton_CombinationKey");
    QCOMPARE(tool->currentWidget()->objectName(), QStringLiteral("page_SoftKeyboard"));

    // A button without an item opens the default page; an index outside the picture keeps the last code.
    page()->onMouseButtonClicked(0);
    QCOMPARE(shownFunctionPage(), QStringLiteral("page_Default"));
    // Index 9 changes nothing, so the Disable save below goes to button 0's code.
    page()->onMouseButtonClicked(9);
    QCOMPARE(shownFunctionPage(), QStringLiteral("page_Default"));
    clickFunction("toolButton_Disable");
    QTest::mouseClick(
        m_fixture->widget<QWidget>("page_Disable")->findChild<QPushButton *>(QStringLiteral("pushButton_OK")),
        Qt::LeftButton);
    // The item lands under code 1, the code that index 0 left behind.
    QCOMPARE(item(1), QStringLiteral("5|1|-1"));
    QCOMPARE(notice(), QStringLiteral("Operate successful"));
}

// QTEST_MAIN supplies main. The .moc include serves the Q_OBJECT class declared in this .cpp, and
// members defined after it still link.
QTEST_MAIN(TestDevicePageKeys)
#include "tst_devicepagekeys.moc"

void TestDevicePageKeys::anotherDeviceOpensWithNoKeyChosen()
{
    clickKey(kUsageA);
    clickFunction("toolButton_RemapKey");
    QCOMPARE(shownFunctionPage(), QStringLiteral("page_RemapKey"));

    // The keyboard's key and function page do not follow onto the mouse, nor back onto the keyboard.
    QList<hidStructInfo> devices = page()->getHidStructInfoList();
    devices << m_fixture->addMouse();
    m_fixture->scan(devices, 1);
    // Opens the mouse through its list item.
    QTest::mouseClick(page()->getDeviceItems().last(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(page()->getCurrentHidPath(), QStringLiteral("/dev/hidraw6"), kWaitMs);
    QCOMPARE(shownFunctionPage(), QStringLiteral("page_Default"));
    clickFunction("toolButton_Disable");
    // The mouse opens with no key chosen, so a function click asks for one.
    QCOMPARE(notice(), QStringLiteral("Please select one Key first!"));

    // Back on the keyboard, through its list item.
    QTest::mouseClick(page()->getDeviceItems().first(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(page()->getCurrentHidPath(), QStringLiteral("/dev/hidraw3"), kWaitMs);
    QCOMPARE(shownFunctionPage(), QStringLiteral("page_Default"));
    // A's earlier selection is gone as well.
    QVERIFY(!key(kUsageA)->getSelectStatus());
}
