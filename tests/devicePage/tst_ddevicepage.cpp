// The device page with simulated devices: which device it opens after scans, arrivals and removals, the profile
// file it creates, the device area it shows, and the prompt and toast.
#include "base/safepath.h"
#include "data/ddatamanager.h"
#include "data/xmlinterface.h"
#include "data/xmlsavenotice.h"
#include "devicepagefixture.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/deviceanswertiming.h"
#include "hid/fixedtext.h"
#include "hid/hidreport.h"
#include "hid/mainhidinterface.h"
#include "hidsim.h"
#include "testsupport.h"
#include "ui/mainwidget/devicePage/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/devicePage/keyPages/dchangekeypage.h"
#include "ui/mainwidget/devicePage/keyPages/dmacrocmdpage.h"
#include "ui/mainwidget/devicePage/keyPages/dresetdefaultpage.h"
#include "ui/mainwidget/devicePage/keyPages/dsoftkeyboardpage.h"
#include "ui/mainwidget/devicePage/keyassignmentcontroller.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"
#include "ui/widgets/dtipinfodia.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

using vuqtest::DevicePageFixture;

// Local aliases of the fixture's model names and serials, so every test compares against the same
// values the fixture uses to build simulated devices and profile paths.
constexpr const char *kKeyboardModel = DevicePageFixture::kKeyboardModel;
constexpr const char *kMouseModel = DevicePageFixture::kMouseModel;
const QString &kSerialA = DevicePageFixture::kSerialA;
const QString &kSerialB = DevicePageFixture::kSerialB;
const QString &kSerialM = DevicePageFixture::kSerialM;

// Root of the per-user configuration; the hostile-serial and empty-serial tests check the model
// folders under it.
QString userFolder()
{
    return DDataManager::getInstance()->getUserConfigPath();
}

// Expected profile path for a model and serial, taken from the fixture so the tests and the
// fixture agree on one naming rule.
QString profileFile(const QString &model, const QString &serial)
{
    return DevicePageFixture::profileFile(model, serial);
}

} // namespace

// Each test function gets a fresh fixture and page from init(), so no device, file or widget state
// leaks from one test into the next.
class tst_DDevicePage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void newKeyboardGetsItsProfileFileAndView();
    void newMouseGetsItsDpiStages();
    void openingDevicesWithTheirProfilesWritesNothing();
    void firstScanOpensTheOtherType();
    void secondKeyboardIsOnlyAppended();
    void keyboardsOfOneModelAreToldApart();
    void removingTheOpenedKeyboardOpensTheOther();
    void lastRemovalShowsNoDevice();
    void hostileSerialStaysInsideTheUserFolder();
    void clickingTheOpenedDeviceDoesNothing();
    void scanDuringAnOpeningIsAppliedAfterIt();
    void emptySerialLeavesNoLink();
    void effectButtonsFollowTheDevice();
    void deviceListEntryShowsNames();
    void promptAnswersAndHidesItsOverlay_data();
    void promptAnswersAndHidesItsOverlay();
    void toastAndMargins();
    void pagesSitInTheirHosts();
    void deviceThatStopsAnsweringIsShownAndComesBack_data();
    void deviceThatStopsAnsweringIsShownAndComesBack();
    void unplugIsARemovalNotASilence();

private:
    // Callers pass 1 to scan() after a device was added and 0 after one was removed, matching the
    // change argument the page receives.
    hidStructInfo addKeyboard(const char *path, const QString &serial) { return f->addKeyboard(path, serial); }
    hidStructInfo addMouse(const char *path, const QString &serial) { return f->addMouse(path, serial); }
    void scan(const QList<hidStructInfo> &list, int change) { f->scan(list, change); }
    // Stops the run when an object name is not found, so a renamed widget fails loudly here
    // instead of as a null dereference inside a QCOMPARE.
    template <typename T> T *widget(const char *name) const
    {
        T *found = f->widget<T>(name);
        if (!found)
            qFatal("no widget %s", name);
        return found;
    }

    // Owns the fixture, and through it the page and the simulated devices; it is replaced in
    // init() and destroyed in cleanup().
    std::unique_ptr<DevicePageFixture> f;
    // Non-owning pointer to the fixture's page, valid only while f lives; cleanup() clears it
    // before the fixture goes.
    DDevicePage *m_page = nullptr;
};

void tst_DDevicePage::init()
{
    f = std::make_unique<DevicePageFixture>();
    m_page = f->page();
}

// The device answer timing is process-wide, and deviceThatStopsAnsweringIsShownAndComesBack
// shortens it, so it is put back to defaults after every test. Otherwise later tests would run
// with its 40 ms handshake period.
void tst_DDevicePage::cleanup()
{
    m_page = nullptr;
    f.reset();
    vuq::setDeviceAnswerTiming(vuq::DeviceAnswerTiming());
}

void tst_DDevicePage::newKeyboardGetsItsProfileFileAndView()
{
    const hidStructInfo keyboard = addKeyboard("/dev/hidraw3", kSerialA);
    QVERIFY(m_page->loadHidList({ keyboard }));

    const QString file = profileFile(kKeyboardModel, kSerialA);
    // The created profile must match the stored fixture byte for byte, so any change to the
    // default keyboard profile's content needs that fixture changed too.
    QCOMPARE(vuqtest::readFile(file),
        vuqtest::readFile(vuqtest::fixturePath(QStringLiteral("devicePage/profile-keyboard-104.xml"))));
    QCOMPARE(m_page->getCurrentHidPath(), QStringLiteral("/dev/hidraw3"));
    // getProfileFilePath() returns encoded bytes; decodeName turns them back into a QString for
    // comparison with the expected path.
    QCOMPARE(QFile::decodeName(m_page->getProfileFilePath()), file);
    QVERIFY(m_page->getKeyboardView());
    QCOMPARE(widget<QStackedWidget>("stackedWidget_KeyboardArea")->currentWidget(), widget<QWidget>("page_KeyboardShow"));
    QCOMPARE(widget<QLabel>("label_currentProfileName")->text(), QStringLiteral("Profile1"));
    QCOMPARE(widget<QLabel>("label_DeviceName")->text(), QStringLiteral("K104 Pro"));
    // The link looks up key assignments in the same file.
    QCOMPARE(m_page->getKeyboardLink(QStringLiteral("/dev/hidraw3"))->getDeviceSnInfo(), kSerialA);
}

void tst_DDevicePage::newMouseGetsItsDpiStages()
{
    const hidStructInfo mouse = addMouse("/dev/hidraw6", kSerialM);
    QVERIFY(m_page->loadHidList({ mouse }));
    // A new mouse gets its own default profile, compared in full with the mouse fixture.
    QCOMPARE(vuqtest::readFile(profileFile(kMouseModel, kSerialM)),
        vuqtest::readFile(vuqtest::fixturePath(QStringLiteral("devicePage/profile-mouse.xml"))));
    QVERIFY(!m_page->getKeyboardView());
    QCOMPARE(m_page->getCurrentHidPath(), QStringLiteral("/dev/hidraw6"));
}

// Opening a keyboard and then a mouse whose profiles exist shows what they hold and stores nothing: neither file
// is saved (a save would rename a new file over it).
void tst_DDevicePage::openingDevicesWithTheirProfilesWritesNothing()
{
    // A fixed, old modification time; any save afterwards would move it, which the check further
    // down catches even if the content came out the same.
    const QDateTime old = QDateTime::fromSecsSinceEpoch(1000000000);
    const QStringList files { profileFile(kKeyboardModel, kSerialA), profileFile(kMouseModel, kSerialM) };
    const QStringList fixtures { QStringLiteral("devicePage/profile-keyboard-104.xml"),
        QStringLiteral("devicePage/profile-mouse.xml") };
    // Index 0 is the keyboard and index 1 the mouse in both lists, so the model and serial are
    // picked by the same index.
    for (int i = 0; i < files.size(); ++i) {
        const QString model = QLatin1String(i == 0 ? kKeyboardModel : kMouseModel);
        QVERIFY(DevicePageFixture::placeProfile(fixtures.at(i), model, i == 0 ? kSerialA : kSerialM));
        QFile file(files.at(i));
        // setFileTime needs an open file, hence the ReadWrite open; the content is not touched.
        QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    QSignalSpy saves(vuq::XmlSaveNotice::instance(), &vuq::XmlSaveNotice::fileSaved);

    QVERIFY(f->openKeyboard());
    QVERIFY(f->openMouseBeside());
    QCOMPARE(m_page->getCurrentHidPath(), QStringLiteral("/dev/hidraw6"));
    // The saved file names are joined and compared with an empty string, so a failure prints which
    // files were saved rather than only a count.
    QStringList saved;
    for (const QList<QVariant> &save : qAsConst(saves))
        saved << save.at(0).toString();
    QCOMPARE(saved.join(QLatin1Char(',')), QString());
    for (int i = 0; i < files.size(); ++i) {
        QCOMPARE(QFileInfo(files.at(i)).lastModified(), old);
        QCOMPARE(vuqtest::readFile(files.at(i)), vuqtest::readFile(vuqtest::fixturePath(fixtures.at(i))));
    }
}

void tst_DDevicePage::firstScanOpensTheOtherType()
{
    const hidStructInfo keyboard = addKeyboard("/dev/hidraw3", kSerialA);
    const hidStructInfo mouse = addMouse("/dev/hidraw6", kSerialM);
    QVERIFY(m_page->loadHidList({ keyboard, mouse }));
    // The keyboard's area was built first (its file exists), then the mouse was opened.
    QVERIFY(QFile::exists(profileFile(kKeyboardModel, kSerialA)));
    QVERIFY(QFile::exists(profileFile(kMouseModel, kSerialM)));
    QCOMPARE(m_page->getCurrentHidPath(), QStringLiteral("/dev/hidraw6"));
    // Both devices have list entries, but only the second, the mouse that was opened, is marked
    // selected.
    QCOMPARE(m_page->getDeviceItems().size(), 2);
    QVERIFY(!m_page->getDeviceItems().at(0)->isSelected());
    QVERIFY(m_page->getDeviceItems().at(1)->isSelected());
}

void tst_DDevicePage::secondKeyboardIsOnlyAppended()
{
    const hidStructInfo first = addKeyboard("/dev/hidraw3", kSerialA);
    QVERIFY(m_page->loadHidList({ first }));
    const QByteArray openedFile = m_page->getProfileFilePath();
    const hidStructInfo second = addKeyboard("/dev/hidraw8", kSerialB);
    // An added keyboard while one is open only gains an entry; the opened device and its profile
    // path stay as they were.
    scan({ first, second }, 1);

    QCOMPARE(m_page->getKnownHidPaths(), QStringList({ "/dev/hidraw3", "/dev/hidraw8" }));
    QCOMPARE(m_page->getDeviceItems().size(), 2);
    QCOMPARE(m_page->getCurrentHidPath(), QStringLiteral("/dev/hidraw3"));
    QCOMPARE(m_page->getProfileFilePath(), openedFile);
    // Only opening a keyboard creates its file.
    QVERIFY(!QFile::exists(profileFile(kKeyboardModel, kSerialB)));
}

// Two keyboards of one model name the end of their serial numbers in their entries and in the page's title, as the
// upgrade window's rows do; a device alone of its model shows its name alone.
void tst_DDevicePage::keyboardsOfOneModelAreToldApart()
{
    const hidStructInfo first = addKeyboard("/dev/hidraw3", kSerialA);
    const hidStructInfo mouse = addMouse("/dev/hidraw6", kSerialM);
    QVERIFY(m_page->loadHidList({ first, mouse }));
    QCOMPARE(m_page->getDeviceItems().first()->shownDeviceName(), QStringLiteral("K104 Pro"));
    const hidStructInfo second = addKeyboard("/dev/hidraw8", kSerialB);
    scan({ first, mouse, second }, 1);
    QCOMPARE(m_page->getDeviceItems().size(), 3);

    // The whole name of each entry is shown, not elided, and the ends told apart are the serial numbers' own.
    const auto *title = f->widget<QLabel>("label_DeviceName");
    QStringList titles;
    for (const char *path : { "/dev/hidraw3", "/dev/hidraw8" }) {
        // Each path is paired with the serial it was added with, so the expected name end can be
        // checked per entry.
        const QString serial = QLatin1String(path) == QLatin1String("/dev/hidraw3") ? kSerialA : kSerialB;
        DDeviceListItem *item = nullptr;
        // The entry is found by its HID path, so the test does not depend on the order of entries
        // in the list.
        for (DDeviceListItem *entry : m_page->getDeviceItems())
            if (entry->getHidPath() == QLatin1String(path))
                item = entry;
        QVERIFY(item);
        QVERIFY2(item->shownDeviceName().startsWith(QStringLiteral("K104 Pro")), qPrintable(item->shownDeviceName()));
        // The distinguishing end is the serial's last six characters, taken from the device's own
        // serial.
        QVERIFY2(item->shownDeviceName().endsWith(serial.right(6)), qPrintable(item->shownDeviceName()));
        QVERIFY(!item->isNameElided());
        // Opening each keyboard in turn lets the title be checked against that entry's shown name.
        m_page->onHomePageDeviceItemClicked(QLatin1String(path));
        QCOMPARE(m_page->getCurrentHidPath(), QLatin1String(path));
        QCOMPARE(title->text(), item->shownDeviceName());
        titles << title->text();
    }
    QVERIFY(titles.first() != titles.last());
    // Entry 1 is alone of its model, so no serial end is appended to its name.
    QVERIFY(!m_page->getDeviceItems().at(1)->shownDeviceName().contains(kSerialM.right(6)));

    // Alone of its model again, the keyboard left shows its name alone.
    f->device("/dev/hidraw8").unplug();
    scan({ first, mouse }, 0);
    QCOMPARE(m_page->getCurrentHidPath(), QStringLiteral("/dev/hidraw3"));
    QCOMPARE(m_page->getDeviceItems().first()->shownDeviceName(), QStringLiteral("K104 Pro"));
    QCOMPARE(title->text(), QStringLiteral("K104 Pro"));
}

void tst_DDevicePage::removingTheOpenedKeyboardOpensTheOther()
{
    const hidStructInfo first = addKeyboard("/dev/hidraw3", kSerialA);
    const hidStructInfo mouse = addMouse("/dev/hidraw6", kSerialM);
    const hidStructInfo second = addKeyboard("/dev/hidraw8", kSerialB);
    QVERIFY(m_page->loadHidList({ first, mouse, second }));
    m_page->onHomePageDeviceItemClicked(QStringLiteral("/dev/hidraw3"));
    QCOMPARE(m_page->getCurrentHidPath(), QStringLiteral("/dev/hidraw3"));
    // Guarded pointer: it turns null when the old keyboard view is deleted, which the check
    // further down relies on.
    QPointer<keyboardPage> oldView = m_page->getKeyboardView();

    f->device("/dev/hidraw3").unplug();
    scan({ mouse, second }, 0);
    QCOMPARE(m_page->getCurrentHidPath(), QStringLiteral("/dev/hidraw8"));
    QVERIFY(QFile::exists(profileFile(kKeyboardModel, kSerialB)));
    QCOMPARE(QFile::decodeName(m_page->getProfileFilePath()), profileFile(kKeyboardModel, kSerialB));
    QVERIFY(oldView.isNull());
    QVERIFY(m_page->getKeyboardView());
    QCOMPARE(m_page->getDeviceItems().size(), 2);
    // The removed keyboard's link is gone and no handle to the unplugged device remains open.
    QVERIFY(!m_page->getKeyboardLink(QStringLiteral("/dev/hidraw3")));
    QCOMPARE(f->device("/dev/hidraw3").openHandles(), 0);
}

void tst_DDevicePage::lastRemovalShowsNoDevice()
{
    const hidStructInfo keyboard = addKeyboard("/dev/hidraw3", kSerialA);
    QVERIFY(m_page->loadHidList({ keyboard }));
    f->device("/dev/hidraw3").unplug();
    scan({}, 0);
    QVERIFY(m_page->getCurrentHidPath().isEmpty());
    QVERIFY(m_page->getDeviceItems().isEmpty());
    // With no device the label shows "Profile 1", with a space, unlike the "Profile1" read from
    // the profile file in the first test.
    QCOMPARE(widget<QLabel>("label_currentProfileName")->text(), QStringLiteral("Profile 1"));
    QCOMPARE(widget<QStackedWidget>("stackedWidget_KeyboardArea")->currentWidget(), widget<QWidget>("page_TipShow"));

    // The device comes back: the list and the area are built afresh.
    f->device("/dev/hidraw3").plug();
    QVERIFY(m_page->loadHidList({ keyboard }));
    QCOMPARE(m_page->getCurrentHidPath(), QStringLiteral("/dev/hidraw3"));
    QCOMPARE(widget<QStackedWidget>("stackedWidget_KeyboardArea")->currentWidget(), widget<QWidget>("page_KeyboardShow"));
}

void tst_DDevicePage::hostileSerialStaysInsideTheUserFolder()
{
    // A 32-character serial that climbs out of the folder with "..".
    const QString hostile = QStringLiteral("../../../../../../../../../../x.");
    // Keeps the literal at the 32 characters the comment above it promises.
    QCOMPARE(hostile.size(), 32);
    const hidStructInfo keyboard = addKeyboard("/dev/hidraw3", hostile);
    QVERIFY(m_page->loadHidList({ keyboard }));
    const QString file = QFile::decodeName(m_page->getProfileFilePath());
    QVERIFY(!file.isEmpty());
    QVERIFY(QFile::exists(file));
    // The profile must resolve inside the keyboard model's folder, whatever the serial's ".."
    // parts say.
    QVERIFY(vuq::isInsideFolder(file, userFolder() + QLatin1Char('/') + QLatin1String(kKeyboardModel)));
    // The file name is exactly what safePathComponent makes of the serial, so the page and the
    // path helper use one rule.
    QCOMPARE(file, profileFile(kKeyboardModel, vuq::safePathComponent(hostile)));
}

void tst_DDevicePage::clickingTheOpenedDeviceDoesNothing()
{
    const hidStructInfo keyboard = addKeyboard("/dev/hidraw3", kSerialA);
    QVERIFY(m_page->loadHidList({ keyboard }));
    QPointer<keyboardPage> view = m_page->getKeyboardView();
    // The profile is deleted first, so any re-opening of the device would show up as a recreated
    // file.
    QVERIFY(QFile::remove(profileFile(kKeyboardModel, kSerialA)));
    // Both the page's signal and a real click on the entry are tried; neither may reopen the
    // device already open.
    emit m_page->sigHomePageDeviceItemClicked(QStringLiteral("/dev/hidraw3"));
    QTest::mouseClick(m_page->getDeviceItems().first(), Qt::LeftButton);
    // Nothing was opened again: the view stays and no file was written.
    QCOMPARE(m_page->getKeyboardView(), view.data());
    QVERIFY(!QFile::exists(profileFile(kKeyboardModel, kSerialA)));
}

void tst_DDevicePage::scanDuringAnOpeningIsAppliedAfterIt()
{
    const hidStructInfo first = addKeyboard("/dev/hidraw3", kSerialA);
    const hidStructInfo mouse = addMouse("/dev/hidraw6", kSerialM);
    // The mouse answers late, so its link waits; a scan that removes the keyboard comes meanwhile.
    f->device("/dev/hidraw6").setReplyDelay(std::chrono::milliseconds(300));
    QVERIFY(m_page->loadHidList({ first }));
    QStringList opened;
    bool scanned = false;
    // This timer fires while the scan below is still running, which requires that scan to process
    // events while it waits for the mouse.
    QTimer::singleShot(50, m_page, [&] {
        scanned = true;
        f->device("/dev/hidraw3").unplug();
        scan({ mouse }, 0);
        // Nothing of the scan is applied inside the opening.
        opened << m_page->getCurrentHidPath();
    });
    scan({ first, mouse }, 1);
    QVERIFY(scanned);
    // Inside the opening the keyboard was still the current device, so the nested scan had not
    // been applied yet.
    QCOMPARE(opened, QStringList({ "/dev/hidraw3" }));
    QCOMPARE(m_page->getCurrentHidPath(), QStringLiteral("/dev/hidraw6"));
    // The removal comes once the opening is over.
    QTRY_COMPARE(m_page->getKnownHidPaths(), QStringList({ "/dev/hidraw6" }));
    QCOMPARE(m_page->getCurrentHidPath(), QStringLiteral("/dev/hidraw6"));
    QCOMPARE(m_page->getDeviceItems().size(), 1);
}

void tst_DDevicePage::emptySerialLeavesNoLink()
{
    const hidStructInfo keyboard = addKeyboard("/dev/hidraw3", kSerialA);
    // The serial number never comes back, so the device has none and no effect lists either.
    f->device("/dev/hidraw3").dropReplies(0x15);
    QVERIFY(m_page->loadHidList({ keyboard }));
    // No serial means no profile path and nothing written under the model folder.
    QVERIFY(m_page->getProfileFilePath().isEmpty());
    QVERIFY(!QDir(userFolder() + QLatin1Char('/') + QLatin1String(kKeyboardModel)).exists()
        || QDir(userFolder() + QLatin1Char('/') + QLatin1String(kKeyboardModel)).isEmpty());
    // The device's view is there, but actions that need the device say so.
    QVERIFY(m_page->getKeyboardView());
    // Clicking the profile name would normally open the profile operations; without a serial that
    // page must not appear.
    QTest::mouseClick(widget<QLabel>("label_currentProfileName"), Qt::LeftButton);
    QCOMPARE(widget<QStackedWidget>("stackedWidget_CustomAll")->currentWidget() == widget<QWidget>("page_ProfileOperate"),
        false);
}

void tst_DDevicePage::effectButtonsFollowTheDevice()
{
    hidsim::DeviceConfig config = hidsim::DeviceConfig::keyboard("kb1");
    config.path = "/dev/hidraw3";
    config.serial = kSerialA.toStdString();
    // The simulated keyboard reports only these key effects and no side effects; the expected
    // buttons are the fixed list on the next line.
    config.keyEffects = { 0, 2 };
    config.sideEffects = {};
    QVERIFY(m_page->loadHidList({ f->addKeyboard(config) }));

    const QStringList shown { "toolButton_Static", "toolButton_Wave", "toolButton_CustomLed", "toolButton_MusicalRhythm" };
    // isHidden is used rather than isVisible because the page is never shown in a window, so
    // isVisible would be false for every button.
    for (const char *name : { "toolButton_Static", "toolButton_Neon", "toolButton_Breath", "toolButton_Wave",
             "toolButton_CustomLed", "toolButton_MusicalRhythm", "toolButton_MouseDPI", "toolButton_Fireworks" })
        QCOMPARE(!widget<QWidget>(name)->isHidden(), shown.contains(QLatin1String(name)));
    // No side effects: no key area / side strip selector.
    QVERIFY(widget<QWidget>("frame_19")->isHidden());
}

void tst_DDevicePage::deviceListEntryShowsNames()
{
    DDeviceListItem item;
    // With the known model as name and flag 0, the product name label is shown and the full name
    // fits.
    item.setDeviceInfo(1, 2, QStringLiteral("p"), QString(), QString(), QLatin1String(kKeyboardModel), 0, QString());
    QVERIFY(item.productNameShown());
    QCOMPARE(item.getDeviceName(), QStringLiteral("K104 Pro"));
    QVERIFY(!item.isNameElided());

    // Without a like-name the model is shown; without a product name the label is hidden; a long name is elided.
    const QString longModel = QStringLiteral("AVeryLongModelIdentifierThatNeverFitsIntoTheList");
    item.setDeviceInfo(1, 2, QStringLiteral("p"), QString(), QString(), longModel, 1, QString());
    QVERIFY(!item.productNameShown());
    QCOMPARE(item.getDeviceName(), longModel);
    QVERIFY(item.isNameElided());
    QVERIFY(item.shownDeviceName() != longModel);
    // An elided name ends with the ellipsis character rather than being cut off silently.
    QVERIFY(item.shownDeviceName().endsWith(QChar(0x2026)));
}

void tst_DDevicePage::promptAnswersAndHidesItsOverlay_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("answer");
    // Each row names a dialog button and the value askSaveLightChanges must return when it is
    // clicked.
    QTest::newRow("close") << "pushButton_Close" << 0;
    QTest::newRow("save") << "pushButton_SaveChanged" << 1;
    QTest::newRow("discard") << "pushButton_Discard" << 2;
}

void tst_DDevicePage::promptAnswersAndHidesItsOverlay()
{
    QFETCH(QString, button);
    QFETCH(int, answer);
    QWidget window;
    window.resize(1000, 700);
    // A sized main window gives the prompt a parent whose overlay child, named "widget", can be
    // checked.
    m_page->setMainWidget(&window);
    bool overlayShown = false;
    // The runner stands in for running the dialog: it records whether the overlay is visible while
    // the dialog is up, clicks the row's button and returns 0. The expected answer therefore comes
    // from the button's handler, not from this return value.
    m_page->setPromptRunner([&](QDialog *dialog) {
        auto *overlay = window.findChild<QWidget *>(QStringLiteral("widget"));
        overlayShown = overlay && overlay->isVisibleTo(&window);
        dialog->findChild<QAbstractButton *>(button)->click();
        return 0;
    });
    QCOMPARE(m_page->askSaveLightChanges(), answer);
    QVERIFY(overlayShown);
    // Once the prompt has returned, its overlay must be hidden again.
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("widget"))->isVisibleTo(&window));
}

void tst_DDevicePage::toastAndMargins()
{
    QWidget *custom = widget<QWidget>("frame_Custom");
    custom->setFixedWidth(300);
    // The toast position is measured with the custom frame hidden and then shown.
    custom->hide();
    const QPoint hidden = m_page->noticePosition();
    custom->show();
    const QPoint shown = m_page->noticePosition();
    // Showing the 300-pixel-wide frame moves the toast right by 150, half the frame's width, while
    // its height stays at 125 in both cases.
    QCOMPARE(shown.x() - hidden.x(), 150);
    QCOMPARE(hidden.y(), 125);
    QCOMPARE(shown.y(), 125);

    auto *area = widget<QWidget>("stackedWidget_KeyboardArea");
    // At an area width of 1140 both frames get a left margin of 190; at 600 the type switcher's
    // margin falls to 0.
    area->setFixedWidth(1140);
    m_page->updateCenteredMargins();
    QCOMPARE(widget<QWidget>("frame_HidDeviceTypeChang")->layout()->contentsMargins().left(), 190);
    QCOMPARE(widget<QWidget>("frame_OnboardProfile")->layout()->contentsMargins().left(), 190);
    area->setFixedWidth(600);
    m_page->updateCenteredMargins();
    QCOMPARE(widget<QWidget>("frame_HidDeviceTypeChang")->layout()->contentsMargins().left(), 0);
}

void tst_DDevicePage::pagesSitInTheirHosts()
{
    // The key pages are built when first needed, not with the page.
    QVERIFY(!m_page->keyAssignment()->pagesBuilt());
    QVERIFY(!m_page->findChild<DSoftKeyboardPage *>());
    QVERIFY(!m_page->findChild<DMacroCmdPage *>());
    m_page->keyAssignment()->ensurePages();
    QCOMPARE(m_page->findChild<DMacroCmdPage *>()->parentWidget(), widget<QWidget>("page_Macro"));
    QCOMPARE(m_page->findChild<DResetDefaultPage *>()->parentWidget(), widget<QWidget>("page_Default"));
    QCOMPARE(m_page->findChild<DChangeKeyPage *>()->parentWidget(), widget<QWidget>("page_RemapKey"));
    QCOMPARE(m_page->findChild<DSoftKeyboardPage *>()->parentWidget(), widget<QWidget>("page_SoftKeyboard"));
    // After the key-function group is built, the default key function is the one shown.
    QCOMPARE(widget<QStackedWidget>("stackedWidget_Customize")->currentWidget(), widget<QWidget>("page_Default"));
}

namespace {

// Counts the handshake commands the simulator has recorded as written to one path; a count that
// keeps rising shows the device is still being polled.
int handshakesTo(const char *path)
{
    int count = 0;
    for (const hidsim::WriteRecord &record : hidsim::writesTo(path))
        count += record.command() == vuq::cmd::Handshake ? 1 : 0;
    return count;
}

} // namespace

void tst_DDevicePage::deviceThatStopsAnsweringIsShownAndComesBack_data()
{
    QTest::addColumn<bool>("mouseFails");
    QTest::addColumn<bool>("mute");
    // mouseFails picks which device breaks; mute chooses silence on the handshake over failing
    // writes. There is no row for a mouse that goes silent.
    QTest::newRow("keyboard whose writes fail") << false << false;
    QTest::newRow("keyboard that stops answering the handshake") << false << true;
    QTest::newRow("mouse whose writes fail") << true << false;
}

void tst_DDevicePage::deviceThatStopsAnsweringIsShownAndComesBack()
{
    QFETCH(bool, mouseFails);
    QFETCH(bool, mute);
    vuq::DeviceAnswerTiming timing;
    // Short handshake and reopen delays keep the test fast; cleanup() restores the defaults.
    timing.handshakePeriodMs = 40;
    // Long enough that a device that answers is never taken for a silent one on a loaded machine.
    timing.handshakeAnswerTimeoutMs = 1000;
    timing.firstReopenDelayMs = 100;
    timing.maxReopenDelayMs = 400;
    vuq::setDeviceAnswerTiming(timing);
    const hidStructInfo keyboard = addKeyboard("/dev/hidraw3", kSerialA);
    const hidStructInfo mouse = addMouse("/dev/hidraw6", kSerialM);
    QVERIFY(m_page->loadHidList({ keyboard, mouse }));
    const char *failing = mouseFails ? "/dev/hidraw6" : "/dev/hidraw3";
    const char *other = mouseFails ? "/dev/hidraw3" : "/dev/hidraw6";
    // Indices follow the load order above: entry 0 is the keyboard and entry 1 the mouse.
    DDeviceListItem *item = m_page->getDeviceItems().at(mouseFails ? 1 : 0);
    DDeviceListItem *otherItem = m_page->getDeviceItems().at(mouseFails ? 0 : 1);
    const QString shownName = item->shownDeviceName();

    hidsim::Device &device = f->device(failing);
    if (mute)
        device.mute();
    else
        device.failWrites(-1, "Broken pipe");
    // The mark can take several handshake periods and reopen attempts, hence the 5-second wait.
    QTRY_VERIFY_WITH_TIMEOUT(!item->isAnswering(), 5000);
    QVERIFY2(f->lastNotice().contains(item->getDeviceName()), qPrintable(f->lastNotice()));
    QVERIFY(f->lastNotice().contains(QLatin1String("not answering")));
    // A device that is not answering shows a warning sign and a space before its usual name.
    QCOMPARE(item->shownDeviceName(), QStringLiteral("\u26A0 ") + shownName);
    // The other device goes on with its handshake and stays unmarked.
    const int otherHandshakes = handshakesTo(other);
    QTRY_VERIFY(handshakesTo(other) >= otherHandshakes + 5);
    QVERIFY(otherItem->isAnswering());
    QVERIFY(!item->isAnswering());

    // Once the faults are cleared, the device must be picked up again and lose its mark.
    device.clearFaults();
    QTRY_VERIFY_WITH_TIMEOUT(item->isAnswering(), 5000);
    QVERIFY2(f->lastNotice().contains(QLatin1String("answers again")), qPrintable(f->lastNotice()));
    QCOMPARE(item->shownDeviceName(), shownName);
    // Handshakes to the recovered device must resume, not just the mark disappear.
    const int handshakes = handshakesTo(failing);
    QTRY_VERIFY(handshakesTo(failing) >= handshakes + 5);
    QVERIFY(item->isAnswering());
    QCOMPARE(m_page->getDeviceItems().size(), 2);
}

// The reads and writes of an unplugged keyboard find no device: no not-answering notice comes before the removal
// scan, which removes the device.
void tst_DDevicePage::unplugIsARemovalNotASilence()
{
    const hidStructInfo keyboard = addKeyboard("/dev/hidraw3", kSerialA);
    const hidStructInfo mouse = addMouse("/dev/hidraw6", kSerialM);
    QVERIFY(m_page->loadHidList({ keyboard, mouse }));
    m_page->onHomePageDeviceItemClicked(QStringLiteral("/dev/hidraw3"));
    DDeviceKeyboardLink *link = m_page->getKeyboardLink(QStringLiteral("/dev/hidraw3"));
    QVERIFY(link);
    // Guarded pointer to the link's transport, which the test watches finish by itself after the
    // unplug.
    QPointer<MainHidInterFace> transport = link->getHidInterface();
    DDeviceListItem *item = m_page->getDeviceItems().at(0);
    const QString before = f->lastNotice();

    f->device("/dev/hidraw3").unplug();
    // The transport ends by itself once its reader has found the device gone.
    QTRY_VERIFY(transport->isFinished());
    // Delivers anything queued by the finished transport, so a not-answering notice, if one were
    // sent, would be visible before the checks.
    QCoreApplication::processEvents();
    QVERIFY(item->isAnswering());
    QCOMPARE(f->lastNotice(), before);
    scan({ mouse }, 0);
    QCOMPARE(m_page->getKnownHidPaths(), QStringList({ "/dev/hidraw6" }));
    QVERIFY(!f->lastNotice().contains(QLatin1String("not answering")));
    // After the removal scan the unplugged keyboard has no open handles left.
    QCOMPARE(f->device("/dev/hidraw3").openHandles(), 0);
}

QTEST_MAIN(tst_DDevicePage)
#include "tst_ddevicepage.moc"
