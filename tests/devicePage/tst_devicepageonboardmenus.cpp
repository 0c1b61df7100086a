// The onboard editor's operations with a simulated keyboard: new configs, export and import, delete, Set FN1 and
// Empty, the layouts and Clean layer, and the factory restore with what the keyboard receives.
#include "data/customkeyinfo.h"
#include "data/ddatamanager.h"
#include "data/dpiinfo.h"
#include "data/onboardfiles.h"
#include "devicepagefixture.h"
#include "fakefilechooser.h"
#include "hidsim.h"
#include "testsupport.h"
#include "ui/mainwidget/devicePage/keyPages/softkeyboardbutcustom.h"
#include "ui/mainwidget/devicePage/onboard/donboardpage.h"
#include "ui/mainwidget/devicePage/onboard/onboardexplaindia.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/cbnotice.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// Drives the device page's onboard editor through a fixture that opens the keyboard model kModel,
// then checks three things: the notice text, the profile combo, and the files that
// vuq::OnboardFiles reads back from the device folder. Each test gets a fresh fixture from init.
// init installs a prompt runner, so confirmation dialogs return m_answer without blocking and
// increase m_asked, and then enters onboard mode. makeConfigs rewrites the onboard files and
// enters onboard mode again so the page shows them. Factory-restore tests also count the HID
// reports that the fixture records under 0x14.
constexpr const char *kModel = "Kbx072Q";
// Key code of A. It serves both as the keyCode in layer files and as the key of DOnboardPage's
// button map, as caption and item use it.
constexpr int kUsageA = 4;
// Key code of Caps, used the same way as kUsageA. It is the key the tests make the FN1 key.
constexpr int kUsageCaps = 57;

// Turns a UTF-8 C string from a CustomKeyInfo field into a QString, so item can join the fields.
QString field(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

// Qt Test class. Each slot ending in _data supplies rows for the slot of the same name, and init
// and cleanup run around every row.
class TestDevicePageOnboardMenus : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void createNewTakesTheSmallestFreeIndex_data();
    void createNewTakesTheSmallestFreeIndex();
    void exportWritesBothLayersUnderASafeName();
    void exportAsksBeforeReplacingAFile();
    void importGivesTheThreeFilesOneIndex();
    void importSaysWhyItRefusesAFile_data();
    void importSaysWhyItRefusesAFile();
    void deleteSelectsTheFirstNameAndKeepsTheLast();
    void setFn1AndEmpty();
    void cleanLayer_data();
    void cleanLayer();
    void factoryRestore_data();
    void factoryRestore();
    void factoryRestoreReportsFilesNotReset();
    void factoryRestoreReportsAFailedWrite();
    void theExplanationKeepsItsOwnBubble_data();
    void theExplanationKeepsItsOwnBubble();

private:
    DDevicePage *page() const { return m_fixture->page(); }
    vuq::OnboardFiles files() const;
    // Text of the page's CbNotice, which holds the message of the last operation the page
    // reported.
    QString notice() const { return page()->findChild<CbNotice *>()->text(); }
    // The onboard profile combo. Its item text is the config name and its item data is the config
    // index.
    QComboBox *combo() const { return m_fixture->widget<QComboBox>("comboBox_OnboardProfile"); }
    // Clicking the onboard mode button switches the page into the onboard editor for the open
    // keyboard.
    void enterOnboard() { m_fixture->widget<QPushButton>("pushButton_OnboardMode")->click(); }
    // Replaces the list and the layers by configs with these indexes ("NewConfig<n>", layer keys only).
    void makeConfigs(const QList<int> &indexes);
    // Caption of the soft-keyboard button for a key code.
    QString caption(int usage) const;
    // One key entry of a layer and config, flattened to "keyCode/keyChar/operateType/Value", for
    // example "4/A/0/5". The tests compare an emptied key with "-1/-1/-1/-1".
    QString item(int layer, int index, int keyCode) const;

    // Rebuilt in init and destroyed in cleanup, so no files or widgets carry over between tests.
    std::unique_ptr<vuqtest::DevicePageFixture> m_fixture;
    // What the installed prompt runner returns for the next confirmation dialog. Tests set it
    // before the action that asks.
    int m_answer = QMessageBox::Yes;
    // Number of dialogs the page has passed to the prompt runner since init.
    int m_asked = 0;
};

void TestDevicePageOnboardMenus::init()
{
    m_fixture = std::make_unique<vuqtest::DevicePageFixture>(kModel);
    QVERIFY(m_fixture->openKeyboard());
    m_answer = QMessageBox::Yes;
    m_asked = 0;
    // Replaces modal dialogs with this lambda, so tests never block. Without it, export, clean
    // layer and factory restore would wait for a user.
    page()->setPromptRunner([this](QDialog *) {
        ++m_asked;
        return m_answer;
    });
    // Every test starts inside the onboard editor. Tests that never call makeConfigs see only the
    // single config NewConfig1.
    enterOnboard();
}

void TestDevicePageOnboardMenus::cleanup()
{
    // Destroys the fixture, and with it the page, before the next test's init builds a new one.
    m_fixture.reset();
}

vuq::OnboardFiles TestDevicePageOnboardMenus::files() const
{
    // Recomputed on each call from the user config path, the model and the fixture's first serial.
    // It is the folder that holds the list file and the two layer files.
    return vuq::OnboardFiles(vuq::OnboardFiles::deviceFolder(
        DDataManager::getInstance()->getUserConfigPath(), QLatin1String(kModel), vuqtest::DevicePageFixture::kSerialA));
}

void TestDevicePageOnboardMenus::makeConfigs(const QList<int> &indexes)
{
    const vuq::OnboardFiles f = files();
    // The files are created first, so the entries added below go into a fresh list and fresh
    // layers.
    QVERIFY(f.createFiles(m_fixture->xml()));
    for (int index : indexes) {
        // Each index gets a list entry named by onboardNewConfigName plus the model's default
        // keys. createNewTakesTheSmallestFreeIndex expects the names to read "NewConfig<n>".
        QVERIFY(f.addListEntry(m_fixture->xml(), index, vuq::onboardNewConfigName(index)));
        QVERIFY(f.addConfigWithModelDefaults(m_fixture->xml(), index, QLatin1String(kModel)));
    }
    // Entering onboard mode again is what makes the combo show the configs just written. The
    // checks that follow depend on it.
    enterOnboard();
}

QString TestDevicePageOnboardMenus::caption(int usage) const
{
    auto *onboard = page()->findChild<DOnboardPage *>();
    // The button map is keyed by key code. A missing page or key gives "<no key>", so the
    // comparison fails with readable text.
    SoftKeyboardButCustom *button = onboard ? onboard->getKeyButtonMap().value(usage) : nullptr;
    return button ? button->getShowText() : QStringLiteral("<no key>");
}

QString TestDevicePageOnboardMenus::item(int layer, int index, int keyCode) const
{
    const CustomKeyInfo k = files().keyItem(m_fixture->xml(), layer, index, keyCode);
    return QStringList { field(k.keyCode), field(k.keyChar), field(k.operateType), field(k.Value) }.join('/');
}

void TestDevicePageOnboardMenus::createNewTakesTheSmallestFreeIndex_data()
{
    QTest::addColumn<QList<int>>("existing");
    QTest::addColumn<int>("created");

    // Rows cover a gap in the middle (3), a gap at the start (1), and no gap, where the next index
    // after the highest is used (11).
    QTest::newRow("1 2 4") << QList<int> { 1, 2, 4 } << 3;
    QTest::newRow("2 3") << QList<int> { 2, 3 } << 1;
    QTest::newRow("1 to 10") << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 } << 11;
}

void TestDevicePageOnboardMenus::createNewTakesTheSmallestFreeIndex()
{
    QFETCH(QList<int>, existing);
    QFETCH(int, created);
    makeConfigs(existing);
    page()->onProfileCreateNew();
    const QString name = QStringLiteral("NewConfig%1").arg(created);
    QCOMPARE(notice(), QStringLiteral("Create new config successful"));
    QCOMPARE(combo()->currentText(), name);
    QCOMPARE(combo()->currentData().toInt(), created);
    // The new config must also be the one selected in the list file, not only in the combo.
    QCOMPARE(files().selectedIndex(m_fixture->xml()), created);
    bool listed = false;
    // Each list entry is an (index string, name) pair. The new one must appear with both values.
    for (const auto &config : files().configs(m_fixture->xml()))
        listed = listed || (config.first.toInt() == created && config.second == name);
    QVERIFY(listed);
    // Both layers must hold a config with the same index, named Profile<n>, whose only key is the
    // Fn marker.
    for (int layer : { 0, 1 }) {
        xmlInterface::IndexNameList configs;
        m_fixture->xml()->getProfileList(files().layerPath(layer).constData(), configs);
        QVERIFY(configs.contains({ QString::number(created), QStringLiteral("Profile%1").arg(created) }));
        const QList<CustomKeyInfo> keys = files().layerKeys(m_fixture->xml(), layer, created);
        QCOMPARE(keys.size(), 1);
        QVERIFY(vuq::isOnboardFnMarker(keys.first()));
    }
}

void TestDevicePageOnboardMenus::exportWritesBothLayersUnderASafeName()
{
    makeConfigs({ 1, 2, 3 });
    combo()->setCurrentText(QStringLiteral("NewConfig3"));
    // Renames NewConfig3 to Work through the rename field and Save. Export uses this name for the
    // file.
    page()->onProfileModifyName();
    m_fixture->widget<QLineEdit>("lineEdit_OnboardModifyProfileName")->setText(QStringLiteral("Work"));
    m_fixture->widget<QPushButton>("pushButton_OnboardSave")->click();

    QTemporaryDir folder;
    vuqtest::FakeFileChooser chooser;
    chooser.answer = folder.path();
    page()->onProfileExport();
    QCOMPARE(notice(), QStringLiteral("Export profile successful"));
    const QByteArray written = vuqtest::readFile(folder.filePath(QStringLiteral("Work.xml")));
    // The Default layer's config keeps index 3 and the FN1 layer's copy follows as index 4. Both
    // carry the layer name Profile3, and the Default entry must come first.
    const int defaultAt = written.indexOf("<config index=\"3\" name=\"Profile3\"");
    const int fn1At = written.indexOf("<config index=\"4\" name=\"Profile3\"");
    // On failure the message prints the whole written file.
    QVERIFY2(defaultAt > 0 && fn1At > defaultAt, written.constData());

    // A name that would climb out of the folder stays a file in it.
    page()->onProfileModifyName();
    m_fixture->widget<QLineEdit>("lineEdit_OnboardModifyProfileName")->setText(QStringLiteral("../up"));
    m_fixture->widget<QPushButton>("pushButton_OnboardSave")->click();
    page()->onProfileExport();
    QCOMPARE(notice(), QStringLiteral("Export profile successful"));
    // The folder holds two files, Work.xml and the file from "../up", so the second export stayed
    // inside the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 2);
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("../up.xml"))));

    // An empty chooser answer counts as a cancelled folder choice.
    chooser.answer.clear();
    page()->onProfileExport();
    QCOMPARE(notice(), QStringLiteral("Please select save directory first"));
}

void TestDevicePageOnboardMenus::exportAsksBeforeReplacingAFile()
{
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("NewConfig1.xml"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("keep me");
    old.close();
    vuqtest::FakeFileChooser chooser;
    chooser.answer = folder.path();

    // A file with the export's name already exists, so the page must ask once. Answering No must
    // leave "keep me" in place.
    m_answer = QMessageBox::No;
    page()->onProfileExport();
    QCOMPARE(m_asked, 1);
    QCOMPARE(vuqtest::readFile(target), QByteArray("keep me"));

    m_answer = QMessageBox::Yes;
    page()->onProfileExport();
    QCOMPARE(notice(), QStringLiteral("Export profile successful"));
    // With Yes the file is replaced. Index 2 is the FN1 layer's copy of config 1, following the
    // index+1 rule seen in the Work.xml export.
    QVERIFY(vuqtest::readFile(target).contains("<config index=\"2\""));
}

void TestDevicePageOnboardMenus::importGivesTheThreeFilesOneIndex()
{
    makeConfigs({ 1, 2 });
    // A file written by Export: the Default layer's config 7 and the FN1 layer's config 8.
    QTemporaryDir folder;
    const QByteArray source = QFile::encodeName(folder.filePath(QStringLiteral("in.xml")));
    xmlInterface *xml = m_fixture->xml();
    QVERIFY(xml->createXmlFile(source.constData()));
    // The last argument is the device type, 0 here. The mouse case in importSaysWhyItRefusesAFile
    // passes 1.
    QVERIFY(xml->addProfileConfig(source.constData(), "7", "Game", "", "", 0));
    QVERIFY(xml->addCustomKey(source.constData(), "7", "4", "A", "0", "1", "1", "5"));
    QVERIFY(xml->addProfileConfig(source.constData(), "8", "Game", "", "", 0));
    QVERIFY(xml->addCustomKey(source.constData(), "8", "57", "Caps", "0", "1", "1", "-20"));
    QVERIFY(xml->addProfileConfig(source.constData(), "9", "Extra", "", "", 0));
    vuqtest::FakeFileChooser chooser;
    chooser.answer = QFile::decodeName(source);

    page()->onProfileImport();
    QCOMPARE(notice(), QStringLiteral("Import profile successful"));
    // The import takes index 3, the smallest free index after 1 and 2, and is named NewConfig3
    // rather than by the file's name "Game".
    QCOMPARE(files().configs(xml).last(), qMakePair(QStringLiteral("3"), QStringLiteral("NewConfig3")));
    // The file's first config becomes the Default layer of config 3 and its second config becomes
    // the FN1 layer, so the values 5 and -20 arrive unchanged.
    QCOMPARE(item(0, 3, kUsageA), QStringLiteral("4/A/0/5"));
    QCOMPARE(item(1, 3, kUsageCaps), QStringLiteral("57/Caps/0/-20"));
    for (int layer : { 0, 1 }) {
        xmlInterface::IndexNameList configs;
        xml->getProfileList(files().layerPath(layer).constData(), configs);
        QCOMPARE(configs.size(), 3); // the third config of the file is left out
    }
    // The selection stays; the new config can be chosen.
    QCOMPARE(combo()->currentText(), QStringLiteral("NewConfig1"));
    combo()->setCurrentText(QStringLiteral("NewConfig3"));
    // After selecting the imported config, A's caption follows the imported value 5 rather than
    // the key's own letter.
    QCOMPARE(caption(kUsageA), QStringLiteral("B"));
}

void TestDevicePageOnboardMenus::importSaysWhyItRefusesAFile_data()
{
    // The rows share this header. Each row adds content and sometimes leaves the closing tag off.
    const QByteArray head = "<?xml version=\"1.0\" ?>\n<Parameters profileIndex=\"1\">\n";
    const QByteArray config = "    <config index=\"1\" name=\"Offered\" deviceType=\"0\" />\n";
    const QByteArray tail = "</Parameters>\n";
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("mouseProfile"); // a mouse profile with its DPI stages follows the content
    QTest::addColumn<QString>("message");
    // Header and closing tag only: the file parses but holds no config.
    QTest::newRow("no config") << head + tail << false << QStringLiteral("The file holds no config");
    // The config is present but the root is never closed, so the file cannot be read.
    QTest::newRow("cut short") << head + config << false << QStringLiteral("The file is not a readable profile file");
    // One hundred unclosed nested elements after the header.
    QTest::newRow("nested too deep") << head + QByteArray("<a>").repeated(100) << false
                                     << QStringLiteral("The file is too large or too deeply nested to be imported");
    // A complete keyboard-looking file, to which the test adds a mouse config with a DPI stage.
    QTest::newRow("a mouse profile") << head + config + tail << true
                                     << QStringLiteral("This is a mouse profile, it cannot be imported for a keyboard");
}

void TestDevicePageOnboardMenus::importSaysWhyItRefusesAFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, mouseProfile);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString offered = folder.filePath(QStringLiteral("offered.xml"));
    QVERIFY(vuqtest::writeFile(offered, content));
    // Adds config 2 with device type 1 and a DPI item, which is enough for the import to refuse it
    // as a mouse profile.
    if (mouseProfile) {
        const QByteArray path = QFile::encodeName(offered);
        QVERIFY(m_fixture->xml()->addProfileConfig(path.constData(), "2", "Mouse", "", "", 1));
        QVERIFY(m_fixture->xml()->addDpiItem(path.constData(), "2", DpiInfo { 1, 1, 0, 800, 800, 255, 0, 0 }));
    }
    // Snapshots of the list and the FN1 layer. A refused import must leave both byte-identical.
    const QByteArray list = vuqtest::readFile(QFile::decodeName(files().listPath()));
    const QByteArray fn1 = vuqtest::readFile(QFile::decodeName(files().layerPath(1)));
    vuqtest::FakeFileChooser chooser;
    chooser.answer = offered;
    page()->onProfileImport();
    QCOMPARE(notice(), message);
    QCOMPARE(vuqtest::readFile(QFile::decodeName(files().listPath())), list);
    QCOMPARE(vuqtest::readFile(QFile::decodeName(files().layerPath(1))), fn1);
    // Only the single config created by init remains in the combo.
    QCOMPARE(combo()->count(), 1);
    // Without a desktop folder the dialog starts at home.
    QCOMPARE(chooser.lastFolder, QDir::homePath());
}

void TestDevicePageOnboardMenus::deleteSelectsTheFirstNameAndKeepsTheLast()
{
    makeConfigs({ 1, 2, 3 });
    // Deleting the middle config selects the first remaining name, NewConfig1, and removes config
    // 2's keys from the Default layer.
    combo()->setCurrentText(QStringLiteral("NewConfig2"));
    page()->onProfileDelete();
    QCOMPARE(notice(), QStringLiteral("Delete config successful"));
    QCOMPARE(combo()->currentText(), QStringLiteral("NewConfig1"));
    QCOMPARE(files().selectedIndex(m_fixture->xml()), 1);
    QCOMPARE(files().configs(m_fixture->xml()).size(), 2);
    QCOMPARE(files().layerKeys(m_fixture->xml(), 0, 2).size(), 0);

    // The first delete removes NewConfig1 and leaves NewConfig3. The second is refused because it
    // would delete the last config.
    page()->onProfileDelete();
    page()->onProfileDelete();
    QCOMPARE(notice(), QStringLiteral("Need keep at least one config"));
    QCOMPARE(files().configs(m_fixture->xml()).size(), 1);
}

void TestDevicePageOnboardMenus::setFn1AndEmpty()
{
    auto *onboard = page()->findChild<DOnboardPage *>();
    QVERIFY(onboard);
    m_fixture->widget<QPushButton>("pushButton_Fn1Key")->click();
    // Set FN1 without a selected key gives this notice.
    QCOMPARE(notice(), QStringLiteral("Please select one Key first!"));

    // A right click selects the key even when the menu is dismissed; Set FN1 then writes both layers.
    page()->setMenuRunner([](QMenu *, const QPoint &) { return nullptr; });
    // The quotes in the key name check that the name survives storage in both layers unchanged.
    emit onboard->sigKeyboardMouseRightKeyClicked(kUsageCaps, QStringLiteral("Caps \"Lock\""));
    m_fixture->widget<QPushButton>("pushButton_Fn1Key")->click();
    QCOMPARE(notice(), QStringLiteral("Set FN1 key successful"));
    // Both layers store the same entry for Caps. The caption then shows FN1 instead of the key
    // name.
    QCOMPARE(item(0, 1, kUsageCaps), QStringLiteral("57/Caps \"Lock\"/0/-20"));
    QCOMPARE(item(1, 1, kUsageCaps), QStringLiteral("57/Caps \"Lock\"/0/-20"));
    QCOMPARE(caption(kUsageCaps), QStringLiteral("FN1"));

    // Emptying the FN1 key takes it from both layers; emptying another key from the working layer only.
    page()->setMenuRunner([](QMenu *menu, const QPoint &) { return menu->actions().value(0); });
    emit onboard->sigKeyboardMouseRightKeyClicked(kUsageCaps, QStringLiteral("Caps"));
    QCOMPARE(notice(), QStringLiteral("Empty the key successful"));
    // Emptying the FN1 key removes it from both layers and clears its caption.
    QCOMPARE(item(0, 1, kUsageCaps), QStringLiteral("-1/-1/-1/-1"));
    QCOMPARE(item(1, 1, kUsageCaps), QStringLiteral("-1/-1/-1/-1"));
    QCOMPARE(caption(kUsageCaps), QString());

    // Gives A an FN1-layer entry with value 6. Emptying A in the Default layer, the current
    // working layer, must then leave it.
    QVERIFY(m_fixture->xml()->addCustomKey(files().layerPath(1).constData(), "1", "4", "A", "0", "1", "1", "6"));
    emit onboard->sigKeyboardMouseRightKeyClicked(kUsageA, QStringLiteral("A"));
    QCOMPARE(item(0, 1, kUsageA), QStringLiteral("-1/-1/-1/-1"));
    QCOMPARE(item(1, 1, kUsageA), QStringLiteral("4/A/0/6"));
}

void TestDevicePageOnboardMenus::cleanLayer_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("defaultCaps"); // Caps in the Default layer afterwards
    QTest::addColumn<QString>("fn1Caps");

    // Yes keeps the FN1 key in both layers. No empties it from both.
    QTest::newRow("Yes keeps the FN1 key") << int(QMessageBox::Yes) << "57/Caps/0/-20"
                                           << "57/Caps/0/-20";
    QTest::newRow("No takes it away") << int(QMessageBox::No) << "-1/-1/-1/-1"
                                      << "-1/-1/-1/-1";
}

void TestDevicePageOnboardMenus::cleanLayer()
{
    QFETCH(int, answer);
    QFETCH(QString, defaultCaps);
    QFETCH(QString, fn1Caps);
    auto *onboard = page()->findChild<DOnboardPage *>();
    // A left click selects Caps. The next click makes it the FN1 key, and pushButton_FN1 switches
    // editing to the FN1 layer before the clean.
    emit onboard->sigKeyboardClicked(kUsageCaps, QStringLiteral("Caps"));
    m_fixture->widget<QPushButton>("pushButton_Fn1Key")->click();
    m_fixture->widget<QPushButton>("pushButton_FN1")->click();

    // The clean asks exactly one question. This row's answer decides whether the FN1 key survives.
    m_answer = answer;
    page()->onConfigCleanLayer();
    QCOMPARE(m_asked, 1);
    QCOMPARE(notice(), QStringLiteral("Clean layer successful"));
    QCOMPARE(item(0, 1, kUsageCaps), defaultCaps);
    QCOMPARE(item(1, 1, kUsageCaps), fn1Caps);
    // The cleaned FN1 layer keeps its Fn marker; the Default layer keeps its layout.
    QVERIFY(vuq::isOnboardFnMarker(files().keyItem(m_fixture->xml(), 1, 1, -10)));
    QCOMPARE(item(0, 1, kUsageA), QStringLiteral("4/A/0/4"));
}

void TestDevicePageOnboardMenus::factoryRestore_data()
{
    QTest::addColumn<int>("answer");
    // Only Yes goes on with the restore. No and Escape must leave files and reports unchanged.
    QTest::newRow("Yes") << int(QMessageBox::Yes);
    QTest::newRow("No") << int(QMessageBox::No);
    QTest::newRow("Escape") << int(QMessageBox::Escape);
}

void TestDevicePageOnboardMenus::factoryRestore()
{
    QFETCH(int, answer);
    makeConfigs({ 1, 2 });
    combo()->setCurrentText(QStringLiteral("NewConfig2"));
    xmlInterface *xml = m_fixture->xml();
    // An FN1-layer key for the selected config 2 that the restore must remove.
    QVERIFY(xml->addCustomKey(files().layerPath(1).constData(), "2", "4", "A", "1", "1", "1", "3"));
    // A Default-layer value 9 in config 1, which must survive to show that only the selected
    // config is restored.
    QVERIFY(xml->addCustomKey(files().layerPath(0).constData(), "1", "4", "A", "0", "1", "1", "9"));
    const QByteArray defaultBefore = vuqtest::readFile(QFile::decodeName(files().layerPath(0)));
    const QByteArray fn1Before = vuqtest::readFile(QFile::decodeName(files().layerPath(1)));
    // Reports are recorded per value 0x14, so tests compare counts before and after the click.
    const int reportsBefore = vuqtest::DevicePageFixture::reportsOf(0x14).size();

    m_answer = answer;
    m_fixture->widget<QToolButton>("toolButton_RestoreFactorySettings")->click();
    // Any answer but Yes: both layer files must be byte-identical and no new report may be sent.
    if (answer != QMessageBox::Yes) {
        QCOMPARE(vuqtest::readFile(QFile::decodeName(files().layerPath(0))), defaultBefore);
        QCOMPARE(vuqtest::readFile(QFile::decodeName(files().layerPath(1))), fn1Before);
        QCOMPARE(vuqtest::DevicePageFixture::reportsOf(0x14).size(), reportsBefore);
        return;
    }
    // The report arrives after the click returns, so the test waits for one more before comparing.
    QVERIFY(vuqtest::DevicePageFixture::waitForReports(0x14, reportsBefore + 1));
    // The expected report is 64 bytes: byte 0 is 0x01, byte 1 is 0x14, byte 6 is 0x01, and all
    // other bytes are zero.
    QByteArray expected(64, '\0');
    expected[0] = 0x01;
    expected[1] = 0x14;
    expected[6] = 0x01;
    QCOMPARE(vuqtest::DevicePageFixture::reportsOf(0x14).last(), expected);
    QCOMPARE(notice(), QStringLiteral("Restore the factory settings successful"));
    // Config 2 has the QWERTY layout and an FN1 layer with the Fn marker only; config 1 is untouched.
    QCOMPARE(item(0, 2, kUsageA), QStringLiteral("4/A/0/4"));
    QCOMPARE(files().layerKeys(xml, 1, 2).size(), 1);
    QCOMPARE(item(0, 1, kUsageA), QStringLiteral("4/A/0/9"));
    // After the restore, the page is back on the Default layer.
    QVERIFY(m_fixture->widget<QPushButton>("pushButton_Default")->isChecked());
}

void TestDevicePageOnboardMenus::factoryRestoreReportsFilesNotReset()
{
    // The Default layer cannot be written: the keyboard is still told, but the restore is not reported done.
    const QString defaultLayer = QFile::decodeName(files().layerPath(0));
    // Replacing the layer file with a directory of the same name makes writing that layer fail.
    QVERIFY(QFile::remove(defaultLayer));
    QVERIFY(QDir().mkpath(defaultLayer));
    const int reportsBefore = vuqtest::DevicePageFixture::reportsOf(0x14).size();
    m_fixture->widget<QToolButton>("toolButton_RestoreFactorySettings")->click();
    // The report is still sent even though the files could not be reset.
    QVERIFY(vuqtest::DevicePageFixture::waitForReports(0x14, reportsBefore + 1));
    QCOMPARE(notice(), QStringLiteral("Restore the factory settings failed"));
}

// The restore was queued, but the keyboard never got it: the notice takes the success back.
void TestDevicePageOnboardMenus::factoryRestoreReportsAFailedWrite()
{
    const int reportsBefore = vuqtest::DevicePageFixture::reportsOf(0x14).size();
    // The simulated device rejects writes of 0x14, so the restore never reaches the keyboard.
    m_fixture->device().failWritesOf(0x14);
    m_fixture->widget<QToolButton>("toolButton_RestoreFactorySettings")->click();
    // The failure is reported after the write attempt, so the check retries until the notice
    // changes. No report may be recorded.
    QTRY_COMPARE(notice(), QStringLiteral("Restore the factory settings failed"));
    QCOMPARE(vuqtest::DevicePageFixture::reportsOf(0x14).size(), reportsBefore);
}

void TestDevicePageOnboardMenus::theExplanationKeepsItsOwnBubble_data()
{
    QTest::addColumn<QString>("menuButton");
    // Each row opens one of the three operation menus before the Explain hover is tried.
    QTest::newRow("config menu") << "pushButton_OnboardMoreOperate";
    QTest::newRow("layout menu") << "pushButton_OnboardConfigMoreOperate";
    QTest::newRow("profile menu") << "pushButton_MoreOperate";
}

void TestDevicePageOnboardMenus::theExplanationKeepsItsOwnBubble()
{
    QFETCH(QString, menuButton);
    // Collects every visible ArrowWidget in the application. The tests need exactly one bubble
    // shown at a time.
    const auto shownBubbles = [] {
        QList<ArrowWidget *> shown;
        for (QWidget *w : QApplication::allWidgets()) {
            if (auto *bubble = qobject_cast<ArrowWidget *>(w); bubble && bubble->isVisible())
                shown << bubble;
        }
        return shown;
    };
    auto *button = page()->findChild<QPushButton *>(menuButton);
    QVERIFY(button);
    button->click();
    QCOMPARE(shownBubbles().size(), 1);
    // The menu's bubble must not contain the explanation dialog. Hiding it lets the hover test
    // start with no bubble shown.
    QVERIFY(!shownBubbles().first()->findChild<onboardExplainDia *>());
    shownBubbles().first()->hide();

    auto *explain = m_fixture->widget<QToolButton>("toolButton_Explain");
    QEvent enter(QEvent::Enter);
    // Hovering Explain shows one bubble that holds onboardExplainDia. Leaving hides it, so no
    // bubble remains.
    QApplication::sendEvent(explain, &enter);
    QCOMPARE(shownBubbles().size(), 1);
    QVERIFY(shownBubbles().first()->findChild<onboardExplainDia *>());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(explain, &leave);
    QVERIFY(shownBubbles().isEmpty());

    // The menu opens again after the explanation was shown.
    button->click();
    // The menu bubble shown again must still be free of the explanation dialog.
    QCOMPARE(shownBubbles().size(), 1);
    QVERIFY(!shownBubbles().first()->findChild<onboardExplainDia *>());
}

// Creates the application and runs every slot, calling init and cleanup around each data row.
QTEST_MAIN(TestDevicePageOnboardMenus)
#include "tst_devicepageonboardmenus.moc"
