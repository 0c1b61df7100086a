// The device page's software profiles with a simulated keyboard: the list and its rows, switching by click and by
// an assigned key, add, import, export, delete, rename, the linked program and the reset.
#include "data/ddatamanager.h"
#include "data/recordtext.h"
#include "data/xmlfilelimits.h"
#include "data/xmlinterface.h"
#include "data/xmlsavenotice.h"
#include "devicepagefixture.h"
#include "fakefilechooser.h"
#include "filesizelimit.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/hidreport.h"
#include "hid/keyassignment.h"
#include "hidsim.h"
#include "testsupport.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/devicePage/keyassignmentcontroller.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"
#include "ui/mainwidget/devicePage/profilelistitem.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/custombutton.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// Key code bound in assignedKeySwitchesTheProfile and keyOfAnotherKeyboardSwitchesNothing to
// switch to profile 2; it is also the byte placed in the injected KeyState reports.
const char kSwitchKey[] = "4"; // A
// Key code bound to profile 9, which no profile file in these tests holds, so pressing it must
// change nothing.
const char kMissingSwitchKey[] = "5"; // B

// Keeps the rows' order, so a comparison checks both which profiles are listed and the order the
// page holds them in.
QStringList indexesOf(const QList<profileListItem *> &rows)
{
    QStringList indexes;
    for (const profileListItem *row : rows)
        indexes << row->profileIndex();
    return indexes;
}

} // namespace

// QtTest runs each private slot as a test, calling init before and cleanup after every one, so
// each test gets its own fixture with a keyboard opened and its profile file in place.
class tst_DevicePageProfiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A failed check here keeps QtTest from running the test that follows.
    void init();
    // Destroys the page and the fixture, so the next init starts over.
    void cleanup();

    void rowShowsItsProfileAndReusesItsBubble();
    void addStopsAtTenAndTakesTheNextIndex();
    void addToAFileWithoutProfilesGivesTwo();
    void addAfterTheLargestNumberAddsNothing();
    void clickSwitchesAndWritesTheActiveProfile();
    void deleteKeepsOneAndMovesTheSelection();
    void exportAppendsAndKeepsTheNameInsideTheFolder();
    void importTakesTheHighestProfile();
    // Each _data slot fills the rows that its same-named test reads with QFETCH; the test runs
    // once per row.
    void importRefusesTheOtherDeviceKind_data();
    void importRefusesTheOtherDeviceKind();
    void importSaysWhyItCannotReadAFile_data();
    void importSaysWhyItCannotReadAFile();
    void dialogsStartOnTheDesktopOrAtHome();
    void okStoresNameAndProgramCutToTheirFields();
    void cancelDropsTheEdits();
    void withoutDeviceTheLanguageChangeShowsNoProfileName();
    void linkedProgramMustBeExecutable();
    void resetRewritesTheProfileAndTellsTheKeyboard();
    void aResetOrAddTheDiskRefusesLeavesTheFileAsItWas_data();
    void aResetOrAddTheDiskRefusesLeavesTheFileAsItWas();
    void deviceLeavingDuringAQuestionTouchesNoOtherProfile_data();
    void deviceLeavingDuringAQuestionTouchesNoOtherProfile();
    void mouseLeavingDuringTheResetQuestionResetsNothing();
    void switchMovesTheKeyMarks();
    void musicProfileRunsSynchronised();
    void macroCaptionNamesTheMacro();
    void mouseProfileGetsItsDpiStages();
    void assignedKeySwitchesTheProfile();
    void keyOfAnotherKeyboardSwitchesNothing();

private:
    // Every helper goes through m_fixture, so none of them may be used before init or after
    // cleanup.
    DDevicePage *page() const { return m_fixture->page(); }
    xmlInterface *xml() const { return m_fixture->xml(); }
    // The xml interface takes const char* paths, so the fixture's file name is encoded to local
    // 8-bit bytes; callers hold the returned array while using constData().
    QByteArray profilePath() const { return QFile::encodeName(vuqtest::DevicePageFixture::profileFile()); }
    // Text of the latest notice the fixture saw; tests compare it right after the action that
    // should raise it.
    QString toast() const { return m_fixture->lastNotice(); }
    // Adds profiles with these indexes (named "P<index>") to the opened keyboard's file.
    void addProfiles(const QList<int> &indexes);
    // Opens the profile area, which rebuilds the list.
    void openProfileArea();
    // Returns nullptr when no row has that index; callers that call a method on the result
    // straight away rely on the row being listed.
    profileListItem *row(const QString &index) const;
    // True when the on-screen key for keyCode carries the custom-key mark.
    bool marked(int keyCode) const;
    // A failed check inside a helper ends only the helper; the calling test keeps running but is
    // already marked failed.
    void click(const char *button);

    // Held through unique_ptr so cleanup can destroy it before init builds a new one.
    std::unique_ptr<vuqtest::DevicePageFixture> m_fixture;
};

void tst_DevicePageProfiles::init()
{
    // Every test starts from the state a newly built fixture sets up, not from the files or
    // devices an earlier test left.
    m_fixture = std::make_unique<vuqtest::DevicePageFixture>();
    // The page is shown so visibility checks, such as the bubble's, and mouse clicks on its
    // widgets behave as on screen.
    page()->show();
    // Every test assumes a keyboard opened with profile 1 in its file.
    QVERIFY(m_fixture->openKeyboard());
}

void tst_DevicePageProfiles::cleanup()
{
    // Tears down the page while QtTest still owns the test, so windows and files go before the
    // next test.
    m_fixture.reset();
}

void tst_DevicePageProfiles::addProfiles(const QList<int> &indexes)
{
    for (int index : indexes) {
        // The index is written as decimal text, e.g. 10 gives index "10" and name "P10"; the last
        // argument 0 marks each added profile as a keyboard profile.
        const QByteArray text = QByteArray::number(index);
        QVERIFY(
            xml()->addProfileConfig(profilePath().constData(), text.constData(), ("P" + text).constData(), "", "", 0));
    }
}

void tst_DevicePageProfiles::openProfileArea()
{
    // A real mouse click on the label, not a direct call, so the same signal path the user takes
    // is exercised.
    QTest::mouseClick(m_fixture->widget<QLabel>("label_currentProfileName"), Qt::LeftButton);
}

profileListItem *tst_DevicePageProfiles::row(const QString &index) const
{
    // The first match wins, so if two rows shared an index the earlier one is returned.
    for (profileListItem *found : page()->getProfileRows())
        if (found->profileIndex() == index)
            return found;
    return nullptr;
}

// Key pages reuse the names of the profile area's buttons: the one inside the profile area is meant.
bool tst_DevicePageProfiles::marked(int keyCode) const
{
    // value() yields nullptr for a key code the view has no button for, which makes marked false
    // instead of failing.
    keyboardButCustom *key = page()->getKeyboardView()->getKeyButtonMap().value(keyCode);
    return key && key->getCustomKeyStatus();
}

void tst_DevicePageProfiles::click(const char *button)
{
    // The lookup is scoped to page_ProfileOperate because the same button names appear elsewhere
    // on the page.
    QWidget *area = m_fixture->widget<QWidget>("page_ProfileOperate");
    auto *found = area->findChild<QPushButton *>(QLatin1String(button));
    QVERIFY2(found, button);
    // click() emits clicked at once without mouse events and does nothing on a disabled button.
    found->click();
}

void tst_DevicePageProfiles::rowShowsItsProfileAndReusesItsBubble()
{
    // A row built alone, outside any page, shows the default name until setProfileInfo is called.
    profileListItem item;
    QCOMPARE(item.findChild<QLabel *>(QStringLiteral("label_ProfileName"))->text(), QStringLiteral("Profile01"));
    QSignalSpy clicked(&item, &profileListItem::sigProfileItemMouseClicked);
    // A fresh row reports index "-1" and an empty name when pressed, even with the right button.
    QTest::mousePress(&item, Qt::RightButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first(), QVariantList({ QStringLiteral("-1"), QString() }));

    // The name holds markup to check the label's text format.
    item.setProfileInfo(QStringLiteral("3"), QStringLiteral("<b>Raid</b>"));
    // Plain text makes the markup show as typed instead of as bold.
    QCOMPARE(item.findChild<QLabel *>(QStringLiteral("label_ProfileName"))->textFormat(), Qt::PlainText);
    auto *operate = item.findChild<QPushButton *>(QStringLiteral("pushButton_ProfileOperate"));
    operate->click();
    // The operate button creates the bubble on its first click.
    ArrowWidget *bubble = item.operateBubble();
    QVERIFY(bubble && bubble->isVisible());
    QSignalSpy exported(&item, &profileListItem::sigExportProfileChildList);
    // Exporting hides the bubble and passes index and name on unchanged, markup included.
    item.onProfileExport();
    QVERIFY(!bubble->isVisible());
    QCOMPARE(exported.first(), QVariantList({ QStringLiteral("3"), QStringLiteral("<b>Raid</b>") }));
    // A second click shows the same bubble again: the row keeps one ArrowWidget child, not one per
    // click.
    operate->click();
    QCOMPARE(item.operateBubble(), bubble);
    QCOMPARE(item.findChildren<ArrowWidget *>().size(), 1);
}

void tst_DevicePageProfiles::addStopsAtTenAndTakesTheNextIndex()
{
    // With profile 1 from the opened keyboard, indexes 2 to 10 make ten profiles, the limit Add
    // checks.
    addProfiles({ 2, 3, 4, 5, 6, 7, 8, 9, 10 });
    openProfileArea();
    QCOMPARE(page()->getProfileRows().size(), 10);
    // Snapshot of the whole file, so the refused add is checked byte for byte.
    const QByteArray before = vuqtest::readFile(QFile::decodeName(profilePath()));
    click("pushButton_Add");
    QCOMPARE(toast(), QStringLiteral("The number of profile has reached the maximum"));
    QCOMPARE(vuqtest::readFile(QFile::decodeName(profilePath())), before);

    // Deleting profile 5 frees one of the ten places.
    row(QStringLiteral("5"))->onProfileDelete();
    QCOMPARE(toast(), QStringLiteral("Delete profile successful"));
    // The new profile takes 11, one past the largest index 10, not the freed 5, as the next
    // comparison shows.
    click("pushButton_Add");
    QCOMPARE(toast(), QStringLiteral("Add profile successful"));
    QCOMPARE(indexesOf(page()->getProfileRows()), QStringList({ "1", "2", "3", "4", "6", "7", "8", "9", "10", "11" }));
    // Added profiles are named "Profile" plus the index, unlike the "P" names this file's helper
    // writes.
    QCOMPARE(row(QStringLiteral("11"))->profileName(), QStringLiteral("Profile11"));
    // The new profile starts with the keyboard's light defaults; the active one stays.
    QCOMPARE(xml()->getLightUsingIndex(profilePath().constData(), "11", 0), 2);
    // The read must succeed: profile 11 holds a light item at the arguments 1 and 2.
    colorInfoData side;
    QVERIFY(xml()->getLightItem(profilePath().constData(), "11", 1, 2, side));
    // Adding does not switch: profile 1 stays active and highlighted.
    QCOMPARE(page()->getCurrentProfileIndex(), 1);
    QVERIFY(row(QStringLiteral("1"))->isSelected());
}

void tst_DevicePageProfiles::addToAFileWithoutProfilesGivesTwo()
{
    // The opened keyboard's file is replaced by one that holds no profiles at all.
    QVERIFY(xml()->createXmlFile(profilePath().constData()));
    click("pushButton_Add");
    xmlInterface::IndexNameList list;
    xml()->getProfileList(profilePath().constData(), list);
    // With no profiles listed, Add still writes index 2 and the name Profile2, and profile 1 does
    // not come back.
    QCOMPARE(list, xmlInterface::IndexNameList({ { QStringLiteral("2"), QStringLiteral("Profile2") } }));

    // A file that went away is made again as at the opening: profile 1 with its defaults, and nothing more.
    QVERIFY(QFile::remove(QFile::decodeName(profilePath())));
    // Add now finds no file on disk.
    click("pushButton_Add");
    list.clear();
    xml()->getProfileList(profilePath().constData(), list);
    QCOMPARE(list, xmlInterface::IndexNameList({ { QStringLiteral("1"), QStringLiteral("Profile1") } }));
    QCOMPARE(xml()->getLightUsingIndex(profilePath().constData(), "1", 0), 2);
}

// A hand-edited file may hold the largest number; there is none after it, and Add says so and writes nothing.
void tst_DevicePageProfiles::addAfterTheLargestNumberAddsNothing()
{
    // 2147483647 is the largest int, so no greater profile number can be formed from it.
    addProfiles({ 2147483647 });
    openProfileArea();
    const QByteArray before = vuqtest::readFile(QFile::decodeName(profilePath()));
    // ignoreMessage also fails the test if the warning is never logged, so the refusal must go
    // through that warning.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no profile number left")));
    click("pushButton_Add");
    QCOMPARE(toast(), QStringLiteral("Add profile failed"));
    // The file is byte for byte as before the refused add.
    QCOMPARE(vuqtest::readFile(QFile::decodeName(profilePath())), before);
}

void tst_DevicePageProfiles::clickSwitchesAndWritesTheActiveProfile()
{
    addProfiles({ 2, 3 });
    // Profile 3 gets a custom key and, next, a name and a linked program, so the switch has
    // something to load.
    QVERIFY(xml()->addCustomKey(profilePath().constData(), "3", "4", "A", "5", "1", "1", "0"));
    QVERIFY(xml()->setProfileInfo(profilePath().constData(), "3", "Three", "/opt/game", ""));
    openProfileArea();
    // A real click on row 3 loads that profile.
    QTest::mouseClick(row(QStringLiteral("3")), Qt::LeftButton);
    QCOMPARE(page()->getCurrentProfileIndex(), 3);
    QCOMPARE(xml()->getProfileIndex(profilePath().constData()), 3);
    // The keyboard link's profile follows the page, along with the file and the label and program
    // fields below.
    QCOMPARE(page()->getKeyboardLinkMap().first()->getCurrentProfileIndex(), 3);
    QCOMPARE(m_fixture->widget<QLabel>("label_currentProfileName")->text(), QStringLiteral("Three"));
    QCOMPARE(m_fixture->widget<QTextEdit>("textEdit_profileLinkProgram")->toPlainText(), QStringLiteral("/opt/game"));
    QVERIFY(row(QStringLiteral("3"))->isSelected());
    QVERIFY(!row(QStringLiteral("1"))->isSelected());

    // The highlighted row does nothing; after a rebuild it loads the profile again.
    QVERIFY(xml()->setProfileIndex(profilePath().constData(), 1));
    QTest::mouseClick(row(QStringLiteral("3")), Qt::LeftButton);
    QCOMPARE(xml()->getProfileIndex(profilePath().constData()), 1);
    openProfileArea();
    // After the rebuild the click on row 3 loads it and writes 3 to the file again.
    QTest::mouseClick(row(QStringLiteral("3")), Qt::LeftButton);
    QCOMPARE(xml()->getProfileIndex(profilePath().constData()), 3);
}

void tst_DevicePageProfiles::deleteKeepsOneAndMovesTheSelection()
{
    addProfiles({ 2, 3 });
    openProfileArea();
    // Profile 3 becomes the active one before any delete.
    QTest::mouseClick(row(QStringLiteral("3")), Qt::LeftButton);

    // Deleting a profile that is not active leaves the active profile and its highlight alone.
    row(QStringLiteral("2"))->onProfileDelete();
    QCOMPARE(page()->getCurrentProfileIndex(), 3);
    QVERIFY(row(QStringLiteral("3"))->isSelected());

    // Deleting the active profile falls back to profile 1, in the page, in the file and in the
    // label.
    row(QStringLiteral("3"))->onProfileDelete();
    QCOMPARE(indexesOf(page()->getProfileRows()), QStringList({ "1" }));
    QCOMPARE(page()->getCurrentProfileIndex(), 1);
    QCOMPARE(xml()->getProfileIndex(profilePath().constData()), 1);
    QVERIFY(row(QStringLiteral("1"))->isSelected());
    QCOMPARE(m_fixture->widget<QLabel>("label_currentProfileName")->text(), QStringLiteral("Profile1"));

    // Profile 1 is now the only one, so this delete must be refused.
    row(QStringLiteral("1"))->onProfileDelete();
    QCOMPARE(toast(), QStringLiteral("Need keep at least one profile"));
    xmlInterface::IndexNameList list;
    xml()->getProfileList(profilePath().constData(), list);
    QCOMPARE(list.size(), 1);
}

void tst_DevicePageProfiles::exportAppendsAndKeepsTheNameInsideTheFolder()
{
    // The folder and everything exported into it go away when the test ends.
    QTemporaryDir folder;
    // The fake chooser answers with an empty string until answer is set, which stands for a
    // cancelled dialog.
    vuqtest::FakeFileChooser chooser;
    openProfileArea();
    profileListItem *first = row(QStringLiteral("1"));

    // With no folder chosen, nothing is exported.
    first->onProfileExport();
    QCOMPARE(toast(), QStringLiteral("Please select save directory first"));

    chooser.answer = folder.path();
    // Two exports of the same profile to the same folder go into one file, each adding a <config
    // entry.
    first->onProfileExport();
    first->onProfileExport();
    QCOMPARE(toast(), QStringLiteral("Export profile successful"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({ "Profile1.xml" }));
    const QByteArray exported = QFile::encodeName(folder.filePath(QStringLiteral("Profile1.xml")));
    // Two exports give two <config entries in Profile1.xml.
    QCOMPARE(vuqtest::readFile(QFile::decodeName(exported)).count("<config "), 2);
    ProfileInfo copy;
    // The exported file can be read back as a profile file, name included.
    xml()->getProfileInfo(exported.constData(), "1", copy);
    QCOMPARE(QByteArray(copy.name), QByteArray("Profile1"));

    // A name that reads as a path stays one file name in the chosen folder.
    QDir(folder.path()).mkdir(QStringLiteral("inner"));
    chooser.answer = folder.filePath(QStringLiteral("inner"));
    // Only the row's name changes; the profile in the keyboard's file keeps its own name.
    first->setProfileInfo(QStringLiteral("1"), QStringLiteral("../../escape"));
    first->onProfileExport();
    QCOMPARE(toast(), QStringLiteral("Export profile successful"));
    // Nothing lands in the outer folder beside the earlier export.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({ "Profile1.xml" }));
    const QStringList inner = QDir(folder.filePath(QStringLiteral("inner"))).entryList(QDir::Files);
    // The inner folder gets exactly one file, and its name holds no slash.
    QCOMPARE(inner.size(), 1);
    QVERIFY(!inner.first().contains(QLatin1Char('/')));

    // A folder that cannot be written is reported, never called a success.
    chooser.answer = folder.filePath(QStringLiteral("missing/deeper"));
    // Neither level of this path exists.
    first->onProfileExport();
    QCOMPARE(toast(), QStringLiteral("Export profile failed"));
}

void tst_DevicePageProfiles::importTakesTheHighestProfile()
{
    QTemporaryDir folder;
    vuqtest::FakeFileChooser chooser;
    openProfileArea();

    // The chooser answers empty here, so the import stops before reading any file.
    click("pushButton_Import");
    QCOMPARE(toast(), QStringLiteral("Please select import file first"));
    // The chooser records the caption and filter it was opened with.
    QCOMPARE(chooser.lastCaption, QStringLiteral("Open profile file"));
    QCOMPARE(chooser.lastFilter, QStringLiteral("Profile files(*.xml)"));

    const QByteArray source = QFile::encodeName(folder.filePath(QStringLiteral("shared.xml")));
    QVERIFY(xml()->createXmlFile(source.constData()));
    // The source holds indexes 3, 7 and 5 in that order; 7, the highest, is named Profile1 and
    // alone has a custom key.
    QVERIFY(xml()->addProfileConfig(source.constData(), "3", "Three", "", "", 0));
    QVERIFY(xml()->addProfileConfig(source.constData(), "7", "Profile1", "", "", 0));
    QVERIFY(xml()->addProfileConfig(source.constData(), "5", "Five", "", "", 0));
    QVERIFY(xml()->addCustomKey(source.constData(), "7", "4", "A", "5", "1", "1", "0"));
    chooser.answer = QFile::decodeName(source);
    // Only profile 7 comes in: it gets the next local index 2, keeps its name and brings its
    // custom key with it.
    click("pushButton_Import");
    QCOMPARE(toast(), QStringLiteral("Import profile successful"));
    QCOMPARE(indexesOf(page()->getProfileRows()), QStringList({ "1", "2" }));
    QCOMPARE(row(QStringLiteral("2"))->profileName(), QStringLiteral("Profile1"));
    QVERIFY(xml()->isCustomKeyExist(profilePath().constData(), "2", "4"));
    // Importing does not switch the active profile.
    QCOMPARE(page()->getCurrentProfileIndex(), 1);

    // A file without profiles brings nothing, and says so.
    const QByteArray empty = QFile::encodeName(folder.filePath(QStringLiteral("empty.xml")));
    QVERIFY(xml()->createXmlFile(empty.constData()));
    chooser.answer = QFile::decodeName(empty);
    // Snapshot used to check that the failed import writes nothing.
    const QByteArray before = vuqtest::readFile(QFile::decodeName(profilePath()));
    click("pushButton_Import");
    QCOMPARE(toast(), QStringLiteral("The file holds no profile"));
    QCOMPARE(vuqtest::readFile(QFile::decodeName(profilePath())), before);

    // At ten profiles nothing more comes in.
    addProfiles({ 3, 4, 5, 6, 7, 8, 9, 10 });
    // Profiles 1 and 2 plus the eight added make ten, the limit Import checks.
    chooser.answer = QFile::decodeName(source);
    const QByteArray full = vuqtest::readFile(QFile::decodeName(profilePath()));
    click("pushButton_Import");
    QCOMPARE(toast(), QStringLiteral("The number of profile has reached the maximum"));
    QCOMPARE(vuqtest::readFile(QFile::decodeName(profilePath())), full);
}

void tst_DevicePageProfiles::importRefusesTheOtherDeviceKind_data()
{
    // True when the mouse is opened and a keyboard profile is offered to it.
    QTest::addColumn<bool>("intoMouse");
    QTest::addColumn<QString>("message");
    QTest::newRow("a mouse profile into the keyboard")
        << false << QStringLiteral("This is a mouse profile, it cannot be imported for a keyboard");
    QTest::newRow("a keyboard profile into the mouse")
        << true << QStringLiteral("This is a keyboard profile, it cannot be imported for a mouse");
}

// A mouse profile keeps its report rate where a keyboard profile keeps its game-mode locks, and a keyboard profile
// has no DPI stages: one kind's profile would set wrong values on the other kind of device.
void tst_DevicePageProfiles::importRefusesTheOtherDeviceKind()
{
    QFETCH(bool, intoMouse);
    QFETCH(QString, message);
    QByteArray own = profilePath();
    // In the mouse case the mouse's profile file is watched instead of the keyboard's.
    if (intoMouse) {
        QVERIFY(m_fixture->openMouseBeside());
        own = QFile::encodeName(vuqtest::DevicePageFixture::profileFile(
            QLatin1String(vuqtest::DevicePageFixture::kMouseModel), vuqtest::DevicePageFixture::kSerialM));
    }
    QTemporaryDir folder;
    const QByteArray source = QFile::encodeName(folder.filePath(QStringLiteral("other.xml")));
    QVERIFY(xml()->createXmlFile(source.constData()));
    // Device type 0 writes a keyboard profile, offered to the mouse; type 1 writes a mouse
    // profile, offered to the keyboard.
    QVERIFY(xml()->addProfileConfig(source.constData(), "1", "Other", "", "", intoMouse ? 0 : 1));
    if (!intoMouse)
        QVERIFY(xml()->addDpiItem(source.constData(), "1", DpiInfo { 1, 1, 0, 800, 800, 255, 0, 0 }));

    vuqtest::FakeFileChooser chooser;
    chooser.answer = QFile::decodeName(source);
    // The device's own file must come through the refused import byte for byte.
    const QByteArray before = vuqtest::readFile(QFile::decodeName(own));
    click("pushButton_Import");
    QCOMPARE(toast(), message);
    QCOMPARE(vuqtest::readFile(QFile::decodeName(own)), before);
}

void tst_DevicePageProfiles::importSaysWhyItCannotReadAFile_data()
{
    // The text stops before </Parameters>, which makes the "cut short" row.
    const QByteArray profile = "<?xml version=\"1.0\" ?>\n<Parameters profileIndex=\"1\">\n"
                               "    <config index=\"1\" name=\"Offered\" deviceType=\"0\" />\n";
    const QString unreadable = QStringLiteral("The file is too large or too deeply nested to be imported");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::newRow("cut short") << profile << QStringLiteral("The file is not a readable profile file");
    // Bytes that do not start as XML.
    QTest::newRow("not XML") << QByteArray("PK\x03\x04 a zip archive")
                             << QStringLiteral("The file is not a readable profile file");
    // Appends 100 nested <a> tags without closing them.
    QTest::newRow("nested too deep") << profile + QByteArray("<a>").repeated(100) << unreadable;
    // Past the size limit of a profile file, which lies well above the largest one the program writes.
    QTest::newRow("too large") << profile + QByteArray(int(vuq::kProfileFileLimits.bytes), ' ') + "</Parameters>\n"
                               << unreadable;
    // 2.1 MB of text runs and unknown tags inside a mouse profile's config, 1.4 million nodes for the parser.
    QTest::newRow("markup the program never writes")
        << "<?xml version=\"1.0\" ?>\n<Parameters profileIndex=\"1\">\n    <config index=\"1\" name=\"Offered\">\n"
            + QByteArray("x<>").repeated(700 * 1024) + "<dpi />\n    </config>\n</Parameters>\n"
        << unreadable;
}

void tst_DevicePageProfiles::importSaysWhyItCannotReadAFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString offered = folder.filePath(QStringLiteral("offered.xml"));
    // The content is written raw, without going through the xml interface.
    QVERIFY(vuqtest::writeFile(offered, content));
    vuqtest::FakeFileChooser chooser;
    chooser.answer = offered;
    // Snapshot of the keyboard's own file, which an unreadable import must leave as it was.
    const QByteArray before = vuqtest::readFile(QFile::decodeName(profilePath()));
    click("pushButton_Import");
    QCOMPARE(toast(), message);
    QCOMPARE(vuqtest::readFile(QFile::decodeName(profilePath())), before);
    // A refused import leaves the offered file in place.
    QVERIFY(QFile::exists(offered));
}

// The profile dialogs start on the desktop, or at home on a system without a desktop folder.
void tst_DevicePageProfiles::dialogsStartOnTheDesktopOrAtHome()
{
    // The desktop folder Qt names for this user.
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // The desktop path must lie under home, so the test only creates and removes folders under
    // home.
    QVERIFY2(desktop.startsWith(QDir::homePath() + QLatin1Char('/')), qPrintable(desktop));
    // The test starts with the desktop folder absent.
    QVERIFY(!QFileInfo::exists(desktop));
    openProfileArea();
    vuqtest::FakeFileChooser chooser;
    click("pushButton_Import");
    // With no desktop folder the import dialog opens at home.
    QCOMPARE(chooser.lastFolder, QDir::homePath());

    QVERIFY(QDir().mkpath(desktop));
    // Export is started through the page's slot, as a row's export signal would reach it.
    page()->onExportProfileChildList(QStringLiteral("1"), QStringLiteral("Profile1"));
    QCOMPARE(chooser.lastFolder, desktop);
    click("pushButton_Import");
    QCOMPARE(chooser.lastFolder, desktop);
    // Removes the desktop folder this test made.
    QVERIFY(QDir(desktop).removeRecursively());
}

void tst_DevicePageProfiles::okStoresNameAndProgramCutToTheirFields()
{
    openProfileArea();
    auto *name = m_fixture->widget<QTextEdit>("textEdit_profileName");
    auto *program = m_fixture->widget<QTextEdit>("textEdit_profileLinkProgram");
    // An empty name is refused before anything is written.
    name->clear();
    click("pushButton_OK");
    QCOMPARE(toast(), QStringLiteral("Profile name can't empty"));

    // 40 two-byte characters: 31 of them fit the list's 63 bytes.
    name->setPlainText(QString(40, QChar(0x00FC)));
    // 9 + 300 = 309 characters, which the stored program name cuts to 255 bytes.
    program->setPlainText(QStringLiteral("/usr/bin/") + QString(300, QLatin1Char('x')));
    click("pushButton_OK");
    QCOMPARE(toast(), QStringLiteral("Modify profile info successful"));
    ProfileInfo info;
    xml()->getProfileInfo(profilePath().constData(), "1", info);
    QCOMPARE(QString::fromUtf8(info.name), QString(31, QChar(0x00FC)));
    QCOMPARE(qstrlen(info.proFileAppName), 255u);
    // The row and the label show the name as stored, cut to 31 characters.
    QCOMPARE(row(QStringLiteral("1"))->profileName(), QString(31, QChar(0x00FC)));
    QCOMPARE(m_fixture->widget<QLabel>("label_currentProfileName")->text(), QString(31, QChar(0x00FC)));

    // Two spaces do not count as empty and are stored unchanged.
    name->setPlainText(QStringLiteral("  "));
    click("pushButton_OK");
    xml()->getProfileInfo(profilePath().constData(), "1", info);
    QCOMPARE(QByteArray(info.name), QByteArray("  "));
}

void tst_DevicePageProfiles::cancelDropsTheEdits()
{
    addProfiles({ 2 });
    openProfileArea();
    // Profile 2 is loaded first, so Cancel must bring back its fields.
    QTest::mouseClick(row(QStringLiteral("2")), Qt::LeftButton);
    auto *name = m_fixture->widget<QTextEdit>("textEdit_profileName");
    auto *program = m_fixture->widget<QTextEdit>("textEdit_profileLinkProgram");
    name->setPlainText(QStringLiteral("Typed"));
    program->setPlainText(QStringLiteral("/usr/bin/typed"));
    // Cancel reloads the fields from the file: the name P2 and no program, and nothing is written.
    click("pushButton_Cancel");
    QCOMPARE(name->toPlainText(), QStringLiteral("P2"));
    QCOMPARE(program->toPlainText(), QString());
    ProfileInfo info;
    xml()->getProfileInfo(profilePath().constData(), "2", info);
    QCOMPARE(QByteArray(info.name), QByteArray("P2"));
}

void tst_DevicePageProfiles::withoutDeviceTheLanguageChangeShowsNoProfileName()
{
    openProfileArea();
    m_fixture->widget<QTextEdit>("textEdit_profileName")->setPlainText(QStringLiteral("Mine"));
    // The name is stored through OK first, so the later label text cannot come from a name that
    // was never saved.
    click("pushButton_OK");
    auto *label = m_fixture->widget<QLabel>("label_currentProfileName");
    QCOMPARE(label->text(), QStringLiteral("Mine"));

    // With the keyboard gone and a scan that finds no device, the label falls back to "Profile 1"
    // instead of the stored name.
    m_fixture->device().unplug();
    m_fixture->scan({}, 0);
    QCOMPARE(label->text(), QStringLiteral("Profile 1"));
    // updataAllUI must keep that text and not reload a name from a device that is no longer there.
    page()->updataAllUI();
    QCOMPARE(label->text(), QStringLiteral("Profile 1"));
}

void tst_DevicePageProfiles::linkedProgramMustBeExecutable()
{
    QTemporaryDir folder;
    vuqtest::FakeFileChooser chooser;
    openProfileArea();
    auto *program = m_fixture->widget<QTextEdit>("textEdit_profileLinkProgram");
    // Text kept while the chooser's answers are refused.
    program->setPlainText(QStringLiteral("before"));

    const QString plain = folder.filePath(QStringLiteral("notes.txt"));
    // An empty file without execute permission.
    QVERIFY(QFile(plain).open(QIODevice::WriteOnly));
    chooser.answer = plain;
    click("pushButton_selectAppPath");
    QCOMPARE(program->toPlainText(), QStringLiteral("before"));
    // An empty answer, like a cancelled dialog, leaves the field as it was.
    chooser.answer.clear();
    click("pushButton_selectAppPath");
    QCOMPARE(program->toPlainText(), QStringLiteral("before"));

    const QString tool = folder.filePath(QStringLiteral("game"));
    QFile file(tool);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Execute permission for the owner is what makes this file accepted.
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    chooser.answer = tool;
    click("pushButton_selectAppPath");
    // The field shows the chosen file's full path.
    QCOMPARE(program->toPlainText(), tool);
}

void tst_DevicePageProfiles::resetRewritesTheProfileAndTellsTheKeyboard()
{
    // Profile 1 gets a custom key, a name, program and icon, and light index 3, so the reset has
    // something to undo.
    QVERIFY(xml()->addCustomKey(profilePath().constData(), "1", "4", "A", "5", "1", "1", "0"));
    QVERIFY(xml()->setProfileInfo(profilePath().constData(), "1", "Mine", "/opt/game", "ico"));
    QVERIFY(xml()->setLightUsingIndex(profilePath().constData(), "1", 0, 3));

    QString asked;
    int answer = QMessageBox::No;
    // The prompt runner replaces showing the dialog: it records the box's title and text and
    // returns the chosen button.
    page()->setPromptRunner([&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        asked = box ? box->windowTitle() + QLatin1Char('|') + box->text() : QString();
        return answer;
    });
    const QByteArray before = vuqtest::readFile(QFile::decodeName(profilePath()));
    // Answering No must leave the file byte for byte.
    page()->onResetoreCurrentProfile();
    QCOMPARE(asked, QStringLiteral("Tip|Whether to reset the current profile?"));
    QCOMPARE(vuqtest::readFile(QFile::decodeName(profilePath())), before);

    answer = QMessageBox::Yes;
    // Number of RestoreDefaults reports sent so far, so the one this reset sends is found at
    // position sent.
    const int sent = vuqtest::DevicePageFixture::reportsOf(vuq::cmd::RestoreDefaults).size();
    page()->onResetoreCurrentProfile();
    QCOMPARE(toast(), QStringLiteral("Reset the current profile successful"));
    ProfileInfo info;
    xml()->getProfileInfo(profilePath().constData(), "1", info);
    // The reset keeps the name but clears the program, removes the custom key and sets light index
    // 2 again.
    QCOMPARE(QByteArray(info.name), QByteArray("Mine"));
    QCOMPARE(QByteArray(info.proFileAppName), QByteArray());
    QVERIFY(!xml()->isCustomKeyExist(profilePath().constData(), "1", "4"));
    QCOMPARE(xml()->getLightUsingIndex(profilePath().constData(), "1", 0), 2);

    // The report goes out asynchronously, so the test waits for it.
    QVERIFY(vuqtest::DevicePageFixture::waitForReports(vuq::cmd::RestoreDefaults, sent + 1));
    const QByteArray reset = vuqtest::DevicePageFixture::reportsOf(vuq::cmd::RestoreDefaults).at(sent);
    QCOMPARE(reset.size(), 64);
    // The first seven bytes must equal these fixed bytes and the remaining 57 must be zero, 7 + 57
    // = 64 in all.
    QCOMPARE(reset.left(7), QByteArray::fromHex("01140000000101"));
    QCOMPARE(reset.mid(7), QByteArray(57, '\0'));
}

void tst_DevicePageProfiles::aResetOrAddTheDiskRefusesLeavesTheFileAsItWas_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("failed");
    QTest::newRow("reset") << "reset"
                           << "Reset the current profile failed";
    QTest::newRow("add") << "add"
                         << "Add profile failed";
}

// A reset and an add write a profile with all its defaults. On a disk with room for every step but the last (the
// profile taken out, then each default put in) the file holds the old profiles whole, not a profile half made.
void tst_DevicePageProfiles::aResetOrAddTheDiskRefusesLeavesTheFileAsItWas()
{
    QFETCH(QString, operation);
    QFETCH(QString, failed);
    QVERIFY(xml()->addCustomKey(profilePath().constData(), "1", "4", "A", "5", "1", "1", "0"));
    // Every question is answered Yes without a dialog, so the reset runs through.
    page()->setPromptRunner([](QDialog *) { return int(QMessageBox::Yes); });
    const QString file = QFile::decodeName(profilePath());
    const QByteArray before = vuqtest::readFile(file);
    // Runs the operation named by the row: a reset through the page's slot, or the Add button.
    const auto run = [&] {
        if (operation == QLatin1String("reset"))
            page()->onResetoreCurrentProfile();
        else
            click("pushButton_Add");
    };
    // The size of the file the operation writes, when it has room.
    run();
    // The size of the file when the operation has room.
    const qint64 written = vuqtest::readFile(file).size();
    // Writes back the old content, so the second run starts from the same file.
    QVERIFY(vuqtest::writeFile(file, before));

    // Spy on the notice raised when saving the file fails.
    QSignalSpy refused(vuq::XmlSaveNotice::instance(), &vuq::XmlSaveNotice::saveFailed);
    {
        // One byte less than the write needs; e.g. a 5000-byte result gets a 4999-byte limit. The
        // block lifts the limit before the file is read back.
        vuqtest::FileSizeLimit almostFull(written - 1);
        QVERIFY(almostFull.isSet());
        run();
    }
    QCOMPARE(toast(), failed);
    // The refusal is reported exactly once.
    QCOMPARE(refused.size(), 1);
    // Byte for byte the file from before both runs.
    QCOMPARE(vuqtest::readFile(file), before);
}

void tst_DevicePageProfiles::deviceLeavingDuringAQuestionTouchesNoOtherProfile_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("message");
    // Each row names the operation whose question or chooser the device leaves during, and the
    // notice that must follow.
    QTest::newRow("reset") << "reset"
                           << "Reset the current profile failed";
    QTest::newRow("import") << "import"
                            << "Import profile failed";
    QTest::newRow("export") << "export"
                            << "Export profile failed";
}

void tst_DevicePageProfiles::deviceLeavingDuringAQuestionTouchesNoOtherProfile()
{
    QFETCH(QString, operation);
    QFETCH(QString, message);
    QTemporaryDir folder;
    // A file with one keyboard profile for the import row to offer.
    const QByteArray source = QFile::encodeName(folder.filePath(QStringLiteral("offered.xml")));
    QVERIFY(xml()->createXmlFile(source.constData()));
    QVERIFY(xml()->addProfileConfig(source.constData(), "1", "Offered", "", "", 0));

    QList<hidStructInfo> scan = page()->getHidStructInfoList();
    // A second keyboard with serial B on /dev/hidraw4 joins the scan, and the test waits for its
    // link.
    const hidStructInfo other = m_fixture->addKeyboard("/dev/hidraw4", vuqtest::DevicePageFixture::kSerialB);
    scan << other;
    m_fixture->scan(scan, 1);
    QTRY_VERIFY(page()->getKeyboardLink(QStringLiteral("/dev/hidraw4")));
    const QString otherFile = vuqtest::DevicePageFixture::profileFile(
        QLatin1String(vuqtest::DevicePageFixture::kKeyboardModel), vuqtest::DevicePageFixture::kSerialB);

    // The opened keyboard leaves while the user answers; the other one is opened in its place.
    QByteArray otherBefore;
    // Unplugs the opened keyboard, rescans with only the second one, gives the second keyboard's
    // file a custom key and snapshots that file.
    const auto leave = [&] {
        m_fixture->device().unplug();
        m_fixture->scan({ other }, 0);
        QVERIFY(xml()->addCustomKey(QFile::encodeName(otherFile).constData(), "1", "4", "A", "5", "1", "1", "0"));
        otherBefore = vuqtest::readFile(otherFile);
    };
    vuqtest::FakeFileChooser chooser;
    // The chooser calls leave while it is open, which covers import and export; the prompt runner
    // covers the reset question.
    chooser.whileOpen = leave;
    page()->setPromptRunner([&](QDialog *) {
        leave();
        return int(QMessageBox::Yes);
    });
    if (operation == QLatin1String("reset")) {
        page()->onResetoreCurrentProfile();
    } else if (operation == QLatin1String("import")) {
        chooser.answer = QFile::decodeName(source);
        openProfileArea();
        click("pushButton_Import");
    } else {
        chooser.answer = folder.path();
        page()->onExportProfileChildList(QStringLiteral("1"), QStringLiteral("Gone"));
        // Export writes nothing once its device is gone.
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("Gone.xml"))));
    }
    // The second keyboard is the opened device by now.
    QCOMPARE(page()->getCurrentHidPath(), QStringLiteral("/dev/hidraw4"));
    // Confirms leave ran, so the comparison below is not against an empty snapshot.
    QVERIFY(!otherBefore.isEmpty());
    // The second keyboard's file must come through byte for byte, though it is the opened device
    // now.
    QCOMPARE(vuqtest::readFile(otherFile), otherBefore);
    QCOMPARE(toast(), message);
    // No restore report reaches the second keyboard.
    QVERIFY(vuqtest::DevicePageFixture::reportsOf(vuq::cmd::RestoreDefaults, "/dev/hidraw4").isEmpty());
}

void tst_DevicePageProfiles::mouseLeavingDuringTheResetQuestionResetsNothing()
{
    // A mouse is opened beside the keyboard, and its reset is asked for below.
    QVERIFY(m_fixture->openMouseBeside());
    const QString keyboardFile = vuqtest::DevicePageFixture::profileFile();
    QByteArray keyboardBefore;
    // The mouse leaves while the user answers; the keyboard is opened in its place.
    page()->setPromptRunner([&](QDialog *) {
        // The mouse on /dev/hidraw6 is unplugged during the question, and the rescan keeps only
        // the first device in the page's list.
        m_fixture->device("/dev/hidraw6").unplug();
        m_fixture->scan({ page()->getHidStructInfoList().first() }, 0);
        keyboardBefore = vuqtest::readFile(keyboardFile);
        return int(QMessageBox::Yes);
    });
    page()->onResetoreMouseCurrentProfile();
    // The keyboard on /dev/hidraw3 is the opened device by the end.
    QCOMPARE(page()->getCurrentHidPath(), QStringLiteral("/dev/hidraw3"));
    QVERIFY(!keyboardBefore.isEmpty());
    QCOMPARE(vuqtest::readFile(keyboardFile), keyboardBefore);
    QCOMPARE(toast(), QStringLiteral("Reset the current profile failed"));
    // No RestoreDefaults report is sent to any device.
    QVERIFY(vuqtest::DevicePageFixture::reportsOf(vuq::cmd::RestoreDefaults).isEmpty());
}

void tst_DevicePageProfiles::switchMovesTheKeyMarks()
{
    addProfiles({ 2 });
    // Profile 1 has custom keys 4 and 5; profile 2 has only 6.
    QVERIFY(xml()->addCustomKey(profilePath().constData(), "1", "4", "A", "5", "1", "1", "0"));
    QVERIFY(xml()->addCustomKey(profilePath().constData(), "1", "5", "B", "5", "1", "1", "0"));
    QVERIFY(xml()->addCustomKey(profilePath().constData(), "2", "6", "C", "5", "1", "1", "0"));
    openProfileArea();
    // After a rebuild the highlighted row loads its profile again.
    QTest::mouseClick(row(QStringLiteral("1")), Qt::LeftButton);
    // Profile 1's keys are marked and profile 2's are not.
    QVERIFY(marked(4) && marked(5) && !marked(6));
    QTest::mouseClick(row(QStringLiteral("2")), Qt::LeftButton);
    // Switching clears profile 1's marks and marks profile 2's key.
    QVERIFY(!marked(4) && !marked(5) && marked(6));
}

void tst_DevicePageProfiles::musicProfileRunsSynchronised()
{
    addProfiles({ 2 });
    // Zeroed first, so fields not set below hold zero.
    colorInfoData music = {};
    music.ledKeyboardOrSide = 0;
    music.ledType = 100;
    music.ledBrightness = 3;
    music.ledSpeed = 3;
    QVERIFY(xml()->addLightItem(profilePath().constData(), "2", music));
    QVERIFY(xml()->setLightUsingIndex(profilePath().constData(), "2", 0, 100));
    // The file stores profile 2 with synchronisation off.
    QVERIFY(xml()->setSynchronizeStatus(profilePath().constData(), "2", 0));
    openProfileArea();
    // Loading profile 2 with light index 100 checks the synchronise box and selects the music
    // button.
    QTest::mouseClick(row(QStringLiteral("2")), Qt::LeftButton);
    QVERIFY(m_fixture->widget<QCheckBox>("checkBox_LightSynchronize")->isChecked());
    QVERIFY(m_fixture->widget<CustomButton>("toolButton_MusicalRhythm")->getSelectStatus());
    // The load also writes synchronisation on back to the file.
    QCOMPARE(xml()->getSynchronizeStatus(profilePath().constData(), "2"), 1);

    // Profile 1 has no such light, so the box is unchecked again.
    QTest::mouseClick(row(QStringLiteral("1")), Qt::LeftButton);
    QVERIFY(!m_fixture->widget<QCheckBox>("checkBox_LightSynchronize")->isChecked());
}

void tst_DevicePageProfiles::macroCaptionNamesTheMacro()
{
    const QByteArray library
        = QFile::encodeName(DDataManager::getInstance()->getUserConfigPath() + QStringLiteral("/dulvexMacro.xml"));
    QVERIFY(xml()->createXmlFile(library.constData()));
    // Macro "3" is named "Rush B".
    QVERIFY(xml()->addMacroNode(library.constData(), "3", "Rush B"));
    KeyAssignmentController *keys = page()->keyAssignment();
    CustomKeyInfo item {};
    // Sets the assignment kind as decimal text, then asks the controller for the key's caption.
    auto caption = [&](vuq::AssignmentKind kind) {
        vuq::setRecordText(item.operateType, QByteArray::number(kind).constData());
        return keys->keyCaption(item);
    };
    // Value 3 selects the macro, with mode 2 and a repeat count of 5.
    vuq::setRecordText(item.Value, "3");
    vuq::setRecordText(item.mode, "2");
    vuq::setRecordText(item.repeatNum, "5");
    QCOMPARE(caption(vuq::KindMacro), QStringLiteral("Rush B\nPlay multiple times"));
    // No macro has value 8, so the name part is empty but the line break stays.
    vuq::setRecordText(item.Value, "8");
    QCOMPARE(caption(vuq::KindMacro), QStringLiteral("\nPlay multiple times"));

    // The combination caption takes the on-screen keyboard's key names.
    vuq::setRecordText(item.Value, "5,4");
    QCOMPARE(caption(vuq::KindCombination), QStringLiteral("L_CTRL+L_ALT+A"));
    vuq::setRecordText(item.Value, "7");
    // The same value 7 gives different captions depending on the kind.
    QCOMPARE(caption(vuq::KindMultimedia), QStringLiteral("Unknow"));
    QCOMPARE(caption(vuq::KindMouseFunction), QStringLiteral("Sniper Key"));
}

void tst_DevicePageProfiles::mouseProfileGetsItsDpiStages()
{
    // The mouse is opened beside the keyboard, and Add acts on it.
    QVERIFY(m_fixture->openMouseBeside());
    const QByteArray mouseFile = QFile::encodeName(vuqtest::DevicePageFixture::profileFile(
        QLatin1String(vuqtest::DevicePageFixture::kMouseModel), vuqtest::DevicePageFixture::kSerialM));
    // Add on the mouse writes profile 2 with the mouse's defaults.
    click("pushButton_Add");
    QCOMPARE(toast(), QStringLiteral("Add profile successful"));
    QList<DpiInfo> stages;
    xml()->getDpiList(mouseFile.constData(), "2", stages);
    // Six DPI stages; the sixth has dpiX 600, and stage 3 is the one in use.
    QCOMPARE(stages.size(), 6);
    QCOMPARE(stages.at(5).dpiX, 600);
    QCOMPARE(xml()->getDpiUsingIndex(mouseFile.constData(), "2"), 3);
    QCOMPARE(xml()->getFunctionFeature(mouseFile.constData(), "2", 0), 2);

    // Switching to profile 2 on the mouse writes it to the mouse's file and shows the DPI page.
    QTest::mouseClick(row(QStringLiteral("2")), Qt::LeftButton);
    QCOMPARE(page()->getCurrentProfileIndex(), 2);
    QCOMPARE(xml()->getProfileIndex(mouseFile.constData()), 2);
    QCOMPARE(m_fixture->widget<QStackedWidget>("stackedWidget_Tool")->currentWidget()->objectName(),
        QStringLiteral("page_MouseDpiConfig"));
    QCOMPARE(m_fixture->widget<QLabel>("label_currentProfileName")->text(), QStringLiteral("Profile2"));
}

void tst_DevicePageProfiles::assignedKeySwitchesTheProfile()
{
    addProfiles({ 2 });
    // Key 4 is bound to profile 2 and key 5 to profile 9.
    QVERIFY(xml()->addCustomKey(profilePath().constData(), "1", kSwitchKey, "A", "7", "1", "1", "2"));
    QVERIFY(xml()->addCustomKey(profilePath().constData(), "1", kMissingSwitchKey, "B", "7", "1", "1", "9"));
    openProfileArea();

    // A profile that is not in the file is refused.
    m_fixture->device().inject(hidsim::report(vuq::cmd::KeyState, { 0, 0, 5, 0, 0, 0, 0, 0 }, 9));
    m_fixture->device().inject(hidsim::report(vuq::cmd::KeyState, { 0, 0, 0, 0, 0, 0, 0, 0 }, 9));
    m_fixture->device().inject(hidsim::report(vuq::cmd::KeyState, { 0, 0, 4, 0, 0, 0, 0, 0 }, 9));
    // Reports are handled asynchronously, so the test retries until profile 2 is active.
    QTRY_COMPARE(page()->getCurrentProfileIndex(), 2);
    QCOMPARE(xml()->getProfileIndex(profilePath().constData()), 2);
    // The file, the keyboard link, the label and the highlight all follow the key's switch.
    QCOMPARE(page()->getKeyboardLinkMap().first()->getCurrentProfileIndex(), 2);
    QCOMPARE(m_fixture->widget<QLabel>("label_currentProfileName")->text(), QStringLiteral("P2"));
    QVERIFY(row(QStringLiteral("2"))->isSelected());
    QVERIFY(!row(QStringLiteral("1"))->isSelected());

    // OK now names the profile the key chose.
    m_fixture->widget<QTextEdit>("textEdit_profileName")->setPlainText(QStringLiteral("Chosen by key"));
    // OK writes to profile 2, the one the key made active.
    click("pushButton_OK");
    ProfileInfo info;
    xml()->getProfileInfo(profilePath().constData(), "2", info);
    QCOMPARE(QByteArray(info.name), QByteArray("Chosen by key"));
}

void tst_DevicePageProfiles::keyOfAnotherKeyboardSwitchesNothing()
{
    const QString otherFile = vuqtest::DevicePageFixture::profileFile(
        QLatin1String(vuqtest::DevicePageFixture::kKeyboardModel), vuqtest::DevicePageFixture::kSerialB);
    // The second keyboard's file starts as a copy of the opened keyboard's.
    QVERIFY(QDir().mkpath(QFileInfo(otherFile).path()));
    QVERIFY(QFile::copy(QFile::decodeName(profilePath()), otherFile));
    const QByteArray other = QFile::encodeName(otherFile);
    QVERIFY(xml()->addProfileConfig(other.constData(), "2", "P2", "", "", 0));
    // Only the second keyboard's file binds key 4 to profile 2.
    QVERIFY(xml()->addCustomKey(other.constData(), "1", kSwitchKey, "A", "7", "1", "1", "2"));
    // The opened keyboard's file also gets profile 2, so a switch there would have a target.
    addProfiles({ 2 });

    QList<hidStructInfo> scan = page()->getHidStructInfoList();
    // A second keyboard with serial B on /dev/hidraw4 joins the scan, and the test waits for its
    // link.
    scan << m_fixture->addKeyboard("/dev/hidraw4", vuqtest::DevicePageFixture::kSerialB);
    m_fixture->scan(scan, 1);
    QTRY_VERIFY(page()->getKeyboardLink(QStringLiteral("/dev/hidraw4")));
    DDeviceKeyboardLink *otherLink = page()->getKeyboardLink(QStringLiteral("/dev/hidraw4"));
    // Spy on the second keyboard's switch request.
    QSignalSpy switched(otherLink, &DDeviceKeyboardLink::sigCustomEventChangProfile);
    // Waits until the device is open, so the injected report has a reader.
    QTRY_VERIFY(m_fixture->device("/dev/hidraw4").openHandles() > 0);
    m_fixture->device("/dev/hidraw4").inject(hidsim::report(vuq::cmd::KeyState, { 0, 0, 4, 0, 0, 0, 0, 0 }, 9));
    // The second keyboard's link must emit its switch request.
    QVERIFY(switched.wait());
    // The page stays on the keyboard at /dev/hidraw3 with profile 1, in the page and in the file.
    QCOMPARE(page()->getCurrentHidPath(), QStringLiteral("/dev/hidraw3"));
    QCOMPARE(page()->getCurrentProfileIndex(), 1);
    QCOMPARE(xml()->getProfileIndex(profilePath().constData()), 1);
}

// Builds main, which creates the application object and runs every test slot in declaration order.
QTEST_MAIN(tst_DevicePageProfiles)
#include "tst_devicepageprofiles.moc"
