// A whole firmware upgrade through the main window on a simulated keyboard: "Upgrade" sends it to its boot
// loader, the boot loader's arrival starts the transfer, the dialog follows the progress, and the keyboard comes
// back on its path with the new firmware and its serial number. Also the upgrades that end in failure.
#include "data/ddatamanager.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/firmwaretransfer.h"
#include "hid/hidreport.h"
#include "hid/mainhidinterface.h"
#include "platform/devicenotifier_fake.h"
#include "platform/tickclock_fake.h"
#include "platform/usbport.h"
#include "ui/firmware/dupdatefirmwaredia.h"
#include "ui/firmware/updatefirmwareinfoitem.h"
#include "ui/firmware/upgradenotes.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dhomedevicelistitem.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/mainwidget/hotplugscheduler.h"
#include "ui/widgets/cbnotice.h"

#include "hidsim.h"
#include "reportflush.h"
#include "testsupport.h"

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace {

constexpr int kWaitMs = 30000;
constexpr int kKeyboardVid = 0x0416;
constexpr int kKeyboardPid = 0xC345;
constexpr int kLoaderPid = 0x3F00;
const std::string kKeyboardPath = "/dev/hidraw3";
const std::string kSecondKeyboardPath = "/dev/hidraw7";
const std::string kLoaderPath = "/dev/hidraw12";
const std::string kSecondLoaderPath = "/dev/hidraw13";
const std::string kThirdLoaderPath = "/dev/hidraw14";
const std::string kFourthLoaderPath = "/dev/hidraw15";
// Another keyboard's boot loader that comes on the first keyboard's port 1-1, and a mouse.
const std::string kForeignLoaderPath = "/dev/hidraw16";
const std::string kMousePath = "/dev/hidraw20";
const std::string kSerial = "0123456789ABCDEF0123456789ABCDEF";
// A keyboard of the first one's model and serial number.
const std::string kTwinPath = "/dev/hidraw8";

} // namespace

// A helper's failed check ends only the helper: its caller stops with it.
#define STOP_ON_FAILURE(call)                                                                                          \
    do {                                                                                                               \
        call;                                                                                                          \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

class TestFirmwareUpgradeFlow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // The upgrade window is shown and left open; a question is answered with m_answer at once, and what the
        // keyboard had been told by then is noted.
        DMainWidget::setFirmwareDialogRunner([this](QDialog *dialog) {
            if (auto *question = qobject_cast<QMessageBox *>(dialog)) {
                m_questions.append(question->text());
                m_enterBootLoaderAtQuestion.append(enterBootLoaderCount());
                if (m_atQuestion)
                    m_atQuestion(); // what happens while the question is open
                return int(m_answer);
            }
            ++m_windowsShown;
            dialog->show();
            return 0;
        });
    }
    void cleanupTestCase()
    {
        DMainWidget::setFirmwareDialogRunner({});
        vuq::setUsbPortLookup({});
    }

    void init()
    {
        // The longest tables run in processes of their own (tests/firmware/CMakeLists.txt).
        const QStringList elsewhere = qEnvironmentVariable("VUQ_FUNCTIONS_RUN_ELSEWHERE").split(QLatin1Char(','));
        if (elsewhere.contains(QLatin1String(QTest::currentTestFunction())))
            QSKIP("runs in a process of its own");
        hidsim::reset();
        // Each keyboard on a port of its own, its boot loader on the same; the other boot loaders elsewhere.
        m_ports = { { kKeyboardPath, "1-1" }, { kLoaderPath, "1-1" }, { kSecondKeyboardPath, "1-2" },
            { kSecondLoaderPath, "2-1" }, { kThirdLoaderPath, "2-2" }, { kFourthLoaderPath, "" } };
        vuq::setUsbPortLookup([this](const QString &path) {
            std::lock_guard<std::mutex> lock(m_portsLock);
            return QString::fromStdString(m_ports[path.toStdString()]);
        });
        hidsim::DeviceConfig keyboard = hidsim::DeviceConfig::keyboard("kb1");
        keyboard.path = kKeyboardPath;
        keyboard.info = "M252,A1,B2,C3,Kbx054Q,V1.00.01";
        keyboard.serial = kSerial;
        keyboard.bootLoaderId = "bl1";
        keyboard.forgetsSerialOnUpgrade = true;
        hidsim::addDevice(keyboard);
        hidsim::DeviceConfig loader = hidsim::DeviceConfig::bootLoader("bl1");
        loader.pid = kLoaderPid;
        loader.path = kLoaderPath;
        loader.plugged = false;
        hidsim::addDevice(loader);
        // A second keyboard with older firmware, connected by the tests that need it.
        hidsim::DeviceConfig second = hidsim::DeviceConfig::keyboard("kb2");
        second.path = kSecondKeyboardPath;
        second.info = "M252,A1,B2,C3,Kbx074QQQQ,V1.00.02";
        second.serial = "FEDCBA9876543210FEDCBA9876543210";
        second.plugged = false;
        hidsim::addDevice(second);
        m_questions.clear();
        m_enterBootLoaderAtQuestion.clear();
        m_answer = QMessageBox::No;
        m_atQuestion = nullptr;

        QVERIFY(vuq::writeUpgradeNotes(userIniPath(), {})); // an earlier test's notes are no part of this one
        m_source = std::make_unique<vuq::FakeDeviceNotifierSource>();
        m_window = std::make_unique<DMainWidget>();
        m_window->show();
        m_window->firmwareTransfer()->setReadTimeout(500);
        QVERIFY(m_window->checkUpgradeableDevices(1));
        m_dialog = m_window->upgradeDialog();
        QVERIFY(m_dialog);
        m_progress.clear();
        connect(m_dialog, &DUpdateFirmwareDia::sigUpgradeProgress, this, [this](int p) { m_progress.append(p); });
    }

    void cleanup()
    {
        m_window.reset();
        m_source.reset();
        // A test may have put a file in the settings folder's place (a folder in the settings file's place would be
        // set aside and a fresh file written).
        const QString folder = QFileInfo(userIniPath()).path();
        if (QFileInfo(folder).isFile()) {
            QVERIFY(QFile::remove(folder));
            QVERIFY(QDir().rename(folder + QStringLiteral(".kept"), folder));
        }
    }

    void upgradeSucceeds()
    {
        hidsim::Device keyboard = hidsim::device("kb1");
        hidsim::Device loader = hidsim::device("bl1");
        STOP_ON_FAILURE(startUpgrade());
        QCOMPARE(loader.blocksTaken(), 1366);
        QTRY_VERIFY_WITH_TIMEOUT(m_dialog->notice()->text() == QStringLiteral("Upgrade successful"), kWaitMs);
        QVERIFY(m_dialog->canClose());
        QCOMPARE(m_progress.size(), 1366);
        QCOMPARE(m_progress.at(13), 1);
        QCOMPARE(m_progress.at(682), 50);
        QCOMPARE(m_progress.last(), 100);
        UpdateFirmwareInfoItem *row = m_dialog->rows().first();
        QCOMPARE(row->findChild<QLabel *>(QStringLiteral("label_ProgressNum"))->text(), QStringLiteral("100%"));
        QCOMPARE(row->findChild<QLabel *>(QStringLiteral("label_SuccessfulTip"))->isVisible(), true);

        // The keyboard is back on its path with the new firmware; its lost serial number is written back.
        QVERIFY(keyboard.isPlugged());
        QCOMPARE(QString::fromStdString(keyboard.information()), QStringLiteral("M252,A1,B2,C3,Kbx054Q,V1.00.03"));
        notifier()->arrive(kKeyboardVid, kKeyboardPid, QString::fromStdString(kKeyboardPath));
        DDevicePage *page = m_window->devicePage();
        QTRY_COMPARE_WITH_TIMEOUT(
            page->getKnownHidPaths(), QStringList({ QString::fromStdString(kKeyboardPath) }), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(keyboard.serial(), kSerial, kWaitMs);
        // The row's current version is the one the keyboard reports now.
        QTRY_COMPARE_WITH_TIMEOUT(
            row->findChild<QLabel *>(QStringLiteral("label_OldVer"))->text(), QStringLiteral("V1.00.03"), kWaitMs);
        QVERIFY(!m_window->checkUpgradeableDevices(1)); // nothing newer any more
    }

    // Nothing is heard at all: not the keyboard leaving, not its boot loader, not its return. The boot loader found
    // when the wait ends is asked about, Yes writes the image, and the keyboard is found back in application mode
    // with its new version, as a returning device is, although the looking for it after it left ran out long ago.
    void upgradeWithNotificationsLostEndsWithTheKeyboardBack()
    {
        vuq::FakeTickClock clock;
        vuq::HotPlugScheduler *scheduler = m_window->hotPlugScheduler();
        QSignalSpy vanished(m_window->devicePage(), &DDevicePage::linkedDeviceVanished);
        updateButton()->click();
        QVERIFY(
            hidsim::waitForCommand(kKeyboardPath, vuq::cmd::EnterBootLoader, 1, std::chrono::milliseconds(kWaitMs)));
        QVERIFY(vanished.wait(kWaitMs));
        const auto idle = [scheduler] { return !scheduler->isScanning() && !scheduler->hasPendingChanges(); };
        // The scan its vanished link asked for saw it gone; the looking for it runs out 30 s on.
        QTRY_VERIFY_WITH_TIMEOUT(
            idle() && !m_window->devicePage()->getKnownHidPaths().contains(QString::fromStdString(kKeyboardPath)),
            kWaitMs);
        clock.advance(30000);
        m_window->setBootLoaderArrivalTimeout(0); // the wait ends now
        QTRY_VERIFY2_WITH_TIMEOUT(m_dialog->statusText().contains(QStringLiteral("did not see when it came there")),
            qPrintable(m_dialog->statusText()), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(idle() && !scheduler->isLookAgainPending(), kWaitMs);

        m_answer = QMessageBox::Yes;
        hidsim::clearWrites();
        updateButton()->click();
        STOP_ON_FAILURE(expectWholeImageAndSuccess());
        QCOMPARE(m_questions.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_window->devicePage()->getKnownHidPaths(),
            QStringList({ QString::fromStdString(kKeyboardPath) }), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(hidsim::device("kb1").serial(), kSerial, kWaitMs);
        QVERIFY(!m_window->checkUpgradeableDevices(1)); // the scan that found it read its new version
    }

    // Every block is rejected: block 0 goes out five times, then the dialog fails and can be closed.
    void rejectedUpgradeFails()
    {
        hidsim::device("bl1").setBootLoaderReply(1);
        STOP_ON_FAILURE(startUpgrade());
        QTRY_VERIFY_WITH_TIMEOUT(m_dialog->notice()->text() == QStringLiteral("Upgrade failed"), kWaitMs);
        QVERIFY(m_dialog->canClose());
        const std::vector<hidsim::WriteRecord> writes = hidsim::writesTo(kLoaderPath);
        QCOMPARE(int(writes.size()), 5);
        for (const hidsim::WriteRecord &w : writes)
            QCOMPARE(int(w.at(3) << 8 | w.at(4)), 0);
    }

    // The boot loader is pulled in the middle: the upgrade fails within the read timeout, nothing hangs.
    void unpluggedBootLoaderFails()
    {
        hidsim::device("bl1").unplugAfterWrites(300);
        STOP_ON_FAILURE(startUpgrade());
        QTRY_VERIFY_WITH_TIMEOUT(m_dialog->notice()->text() == QStringLiteral("Upgrade failed"), kWaitMs);
        QVERIFY(m_dialog->canClose());
        QVERIFY(!m_window->firmwareTransfer()->isRunning());
    }

    // The boot loader is pulled out in the middle. The failure stays on screen, the row can start again, and the
    // boot loader that comes back is offered the image: pressed, it takes all of it without being told again to restart
    // in it.
    void cutTransferCanBeRetried()
    {
        hidsim::Device loader = hidsim::device("bl1");
        STOP_ON_FAILURE(cutUpgradeMidway(loader));
        QVERIFY(m_dialog->statusText().contains(QStringLiteral("could not be written")));
        QVERIFY(updateButton()->isEnabled());
        QCOMPARE(progressText(), QStringLiteral("28%")); // how far the broken attempt got

        hidsim::clearWrites();
        loader.plug();
        notifier()->arrive(kKeyboardVid, kLoaderPid, QString::fromStdString(kLoaderPath));
        QTRY_VERIFY_WITH_TIMEOUT(m_dialog->statusText().contains(QStringLiteral("waits in update mode")), kWaitMs);
        QVERIFY(hidsim::writesTo(kLoaderPath).empty()); // offered, not written unasked
        // The new attempt starts from nothing.
        QCOMPARE(progressText(), QStringLiteral("0%"));
        QCOMPARE(m_dialog->rows().first()->findChild<QProgressBar *>()->value(), 0);
        updateButton()->click();
        STOP_ON_FAILURE(expectWholeImageAndSuccess());
    }

    // The keyboard's own boot loader, heard in time, is written; a mute cuts the transfer. Another keyboard's boot
    // loader then takes its node and port, unheard. 8 s later Upgrade asks and writes nothing unasked, also where
    // the device tree gives no syspath (the port still reads) and nothing tells the two apart.
    void swapAfterACutAsks_data()
    {
        QTest::addColumn<bool>("syspathReadable");
        QTest::newRow("the enumeration readable") << true;
        QTest::newRow("the enumeration unreadable") << false;
    }
    void swapAfterACutAsks()
    {
        QFETCH(bool, syspathReadable);
        vuq::FakeTickClock clock;
        hidsim::removeDevice("bl1");
        hidsim::DeviceConfig own = hidsim::DeviceConfig::bootLoader("bl1");
        own.pid = kLoaderPid;
        own.path = kLoaderPath;
        own.plugged = false;
        own.syspathUnreadable = !syspathReadable;
        own.mute = true;
        hidsim::Device loader = hidsim::addDevice(own);
        STOP_ON_FAILURE(startUpgrade());
        QTRY_VERIFY_WITH_TIMEOUT(m_dialog->notice()->text() == QStringLiteral("Upgrade failed"), kWaitMs);
        QVERIFY2(m_dialog->statusText().contains(QStringLiteral("could not be written")),
            qPrintable(m_dialog->statusText()));

        loader.unplug();
        hidsim::DeviceConfig other = own;
        other.id = "bl5";
        other.mute = false;
        other.plugged = true;
        hidsim::addDevice(other); // on the same node, its port the same
        clock.advance(8000);
        hidsim::clearWrites();
        m_questions.clear();
        updateButton()->click();
        QCOMPARE(m_questions.size(), 1);
        QVERIFY2(m_questions.first().contains(QStringLiteral("did not see when it came there")),
            qPrintable(m_questions.first()));
        QCOMPARE(hidsim::device("bl5").blocksTaken(), 0);
        QVERIFY(hidsim::writesTo(kLoaderPath).empty());
        QVERIFY(notedModels().contains(QStringLiteral("Kbx054Q")));
    }

    // A block's write stays blocked after its boot loader is pulled; 8 s later another keyboard's boot loader is on
    // the same node and port, heard or not. When the write returns, the transfer's restarts find another device
    // there and write nothing into it: the upgrade fails and its note stays.
    void restartsWriteOnlyTheirOwnBootLoader_data()
    {
        QTest::addColumn<bool>("heard");
        QTest::newRow("the change heard") << true;
        QTest::newRow("the change not heard") << false;
    }
    void restartsWriteOnlyTheirOwnBootLoader()
    {
        QFETCH(bool, heard);
        vuq::FakeTickClock clock;
        hidsim::Device loader = hidsim::device("bl1");
        loader.stallWrites(std::chrono::milliseconds(10 * kWaitMs), 1); // until its faults are cleared
        updateButton()->click();
        QVERIFY(
            hidsim::waitForCommand(kKeyboardPath, vuq::cmd::EnterBootLoader, 1, std::chrono::milliseconds(kWaitMs)));
        QTRY_VERIFY_WITH_TIMEOUT(loader.isPlugged(), kWaitMs);
        notifier()->remove(kKeyboardVid, kKeyboardPid, QString::fromStdString(kKeyboardPath));
        notifier()->arrive(kKeyboardVid, kLoaderPid, QString::fromStdString(kLoaderPath));
        QTRY_VERIFY_WITH_TIMEOUT(!hidsim::writesTo(kLoaderPath).empty(), kWaitMs); // the blocked block

        loader.unplug();
        if (heard)
            notifier()->remove(kKeyboardVid, kLoaderPid, QString::fromStdString(kLoaderPath));
        clock.advance(8000);
        addBootLoader("bl5", kLoaderPath);
        hidsim::Device other = hidsim::device("bl5");
        other.plug();
        if (heard)
            notifier()->arrive(kKeyboardVid, kLoaderPid, QString::fromStdString(kLoaderPath));
        hidsim::clearWrites();
        loader.clearFaults(); // the blocked write returns, failed
        QTRY_VERIFY_WITH_TIMEOUT(m_dialog->notice()->text() == QStringLiteral("Upgrade failed"), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->firmwareTransfer()->isRunning(), kWaitMs);
        QCOMPARE(other.blocksTaken(), 0);
        QVERIFY(hidsim::writesTo(kLoaderPath).empty());
        QVERIFY(!m_dialog->rows().first()->isComplete());
        QVERIFY(notedModels().contains(QStringLiteral("Kbx054Q")));
    }

    // The dialog was closed after the failure: the firmware check of the settings offers the keyboard that waits
    // in its boot loader, which reports no version to compare.
    void settingsCheckOffersAKeyboardLeftInUpdateMode()
    {
        hidsim::Device loader = hidsim::device("bl1");
        STOP_ON_FAILURE(cutUpgradeMidway(loader));
        STOP_ON_FAILURE(closeDialog());

        loader.plug();
        hidsim::clearWrites();
        m_window->onFirmwareUpgradeCheck();
        m_dialog = m_window->upgradeDialog();
        QVERIFY(m_dialog);
        QTRY_VERIFY_WITH_TIMEOUT(m_dialog->statusText().contains(QStringLiteral("waits in update mode")), kWaitMs);
        updateButton()->click();
        STOP_ON_FAILURE(expectWholeImageAndSuccess());
    }

    // As above, with a second keyboard of older firmware connected meanwhile: the check lists it, and beside it
    // the keyboard that waits in its boot loader, which can be upgraded.
    void settingsCheckOffersTheWaitingKeyboardBesideAnother()
    {
        hidsim::Device loader = hidsim::device("bl1");
        STOP_ON_FAILURE(cutUpgradeMidway(loader));
        STOP_ON_FAILURE(closeDialog());

        STOP_ON_FAILURE(connectSecondKeyboard());
        loader.plug();
        hidsim::clearWrites();
        m_window->onFirmwareUpgradeCheck();
        m_dialog = m_window->upgradeDialog();
        QVERIFY(m_dialog);
        QStringList models;
        for (UpdateFirmwareInfoItem *row : m_dialog->rows())
            models.append(row->getHidName());
        QCOMPARE(models, QStringList({ "Kbx074QQQQ", "Kbx054Q" }));
        QTRY_VERIFY_WITH_TIMEOUT(m_dialog->statusText().contains(QStringLiteral("waits in update mode")), kWaitMs);

        // The boot loader on another port holds nothing up: the other keyboard is told to restart, and nothing
        // reaches the boot loader that waits. It still answers past the grace: it did not restart, and at the end of
        // the wait only its own note goes.
        vuq::FakeTickClock clock;
        m_window->setBootLoaderArrivalTimeout(4000);
        updateButton()->click();
        QVERIFY(hidsim::waitForCommand(
            kSecondKeyboardPath, vuq::cmd::EnterBootLoader, 1, std::chrono::milliseconds(kWaitMs)));
        QCOMPARE(notedModels(), QStringList({ "Kbx054Q", "Kbx074QQQQ" }));
        clock.advance(DMainWidget::kRestartGraceMs + 1);
        QTRY_VERIFY_WITH_TIMEOUT(m_dialog->statusText().contains(QStringLiteral("did not restart")), kWaitMs);
        QVERIFY(hidsim::writesTo(kLoaderPath).empty());
        QVERIFY(updateButton()->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(notedModels(), QStringList({ "Kbx054Q" }), kWaitMs);

        QPushButton *waiting = m_dialog->rows().last()->findChild<QPushButton *>(QStringLiteral("pushButton_Update"));
        QVERIFY(waiting->isEnabled());
        waiting->click();
        STOP_ON_FAILURE(expectWholeImageAndSuccess());
    }

    // The first keyboard's boot loader comes back while the second keyboard's upgrade waits: it is left alone, and
    // offered in the first one's row once that attempt ends, also when the second keyboard never restarted: when
    // the wait ends, or as soon as the second keyboard answers past the grace.
    void bootLoaderThatCameDuringAnotherWaitIsOfferedAfterIt_data()
    {
        QTest::addColumn<bool>("pastGrace");
        QTest::newRow("the wait ends") << false;
        QTest::newRow("answers past the grace") << true;
    }
    void bootLoaderThatCameDuringAnotherWaitIsOfferedAfterIt()
    {
        QFETCH(bool, pastGrace);
        hidsim::Device loader = hidsim::device("bl1");
        STOP_ON_FAILURE(cutFirstThenOpenForSecond(loader));
        UpdateFirmwareInfoItem *second = m_dialog->rows().first();
        QCOMPARE(second->getHidName(), QStringLiteral("Kbx074QQQQ"));
        vuq::FakeTickClock clock; // within the grace: the second keyboard's answers end nothing yet
        upgradeButton(second)->click();
        QVERIFY(hidsim::waitForCommand(
            kSecondKeyboardPath, vuq::cmd::EnterBootLoader, 1, std::chrono::milliseconds(kWaitMs)));
        hidsim::clearWrites();
        STOP_ON_FAILURE(bootLoaderArrives("bl1", kLoaderPath));
        QVERIFY(m_dialog->statusText().contains(QStringLiteral("Waiting for")));
        if (pastGrace) {
            clock.advance(DMainWidget::kRestartGraceMs + 1);
            QTRY_VERIFY_WITH_TIMEOUT(m_dialog->statusText().contains(QStringLiteral("did not restart")), kWaitMs);
        } else {
            m_window->setBootLoaderArrivalTimeout(0); // the wait ends now
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_dialog->canClose() && !second->isUpgradeStarted(), kWaitMs);
        const QList<UpdateFirmwareInfoItem *> rows = m_dialog->rows();
        const auto first = std::find_if(rows.cbegin(), rows.cend(),
            [](UpdateFirmwareInfoItem *row) { return row->getHidName() == QLatin1String("Kbx054Q"); });
        QVERIFY(first != rows.cend());
        QTRY_VERIFY_WITH_TIMEOUT(
            upgradeButton(*first)->isEnabled() && upgradeButton(*first)->isVisibleTo(*first), kWaitMs);
        QVERIFY(hidsim::writesTo(kLoaderPath).empty());
        upgradeButton(*first)->click();
        STOP_ON_FAILURE(expectWholeImageAndSuccess());
    }

    // The window is open for the second keyboard when the first shows up in its boot loader: the window gains a
    // row for it, offered, and upgrading it finishes.
    void openWindowGainsTheKeyboardThatShowsUpInUpdateMode()
    {
        hidsim::Device loader = hidsim::device("bl1");
        STOP_ON_FAILURE(cutFirstThenOpenForSecond(loader));
        QCOMPARE(m_dialog->rows().size(), 1);

        hidsim::clearWrites();
        loader.plug();
        notifier()->arrive(kKeyboardVid, kLoaderPid, QString::fromStdString(kLoaderPath));
        QTRY_VERIFY_WITH_TIMEOUT(m_dialog->statusText().contains(QStringLiteral("waits in update mode")), kWaitMs);
        QCOMPARE(m_dialog->rows().size(), 2);
        QCOMPARE(m_dialog->rows().last()->getHidName(), QStringLiteral("Kbx054Q"));
        m_dialog->rows().last()->findChild<QPushButton *>(QStringLiteral("pushButton_Update"))->click();
        STOP_ON_FAILURE(expectWholeImageAndSuccess());
    }

    // The upgrade cannot be noted in the settings file (a folder stands in its place, or the notes list holds the
    // most it keeps): pressing Upgrade asks before the keyboard is told anything, and says why. No leaves the
    // keyboard alone and the row ready; Yes upgrades it.
    void unnotedUpgradeAsksFirst_data()
    {
        QTest::addColumn<bool>("full");
        QTest::addColumn<bool>("goOn");
        QTest::addColumn<QString>("why");
        const QString unwritable = QStringLiteral("the disk may be full");
        const QString full = QStringLiteral("it already holds %1 notes").arg(vuq::kMaxUpgradeNotes);
        QTest::newRow("file cannot be written, declined") << false << false << unwritable;
        QTest::newRow("file cannot be written, accepted") << false << true << unwritable;
        QTest::newRow("notes list full, declined") << true << false << full;
        QTest::newRow("notes list full, accepted") << true << true << full;
    }
    void unnotedUpgradeAsksFirst()
    {
        QFETCH(bool, full);
        QFETCH(bool, goOn);
        QFETCH(QString, why);
        if (full) {
            // Other keyboards' upgrades were cut off, as many as the list keeps; the program starts with them.
            m_window.reset();
            QList<vuq::UpgradeNote> notes;
            for (int i = 0; i < vuq::kMaxUpgradeNotes; ++i) {
                vuq::UpgradeNote other;
                other.model = QStringLiteral("Kbx074QQQQ");
                other.serial = QStringLiteral("%1").arg(i, 32, 10, QLatin1Char('0'));
                other.port = QStringLiteral("3-%1").arg(i);
                other.path = QStringLiteral("/dev/hidraw%1").arg(100 + i);
                notes.append(other);
            }
            QVERIFY(vuq::writeUpgradeNotes(userIniPath(), notes));
            m_window = std::make_unique<DMainWidget>();
            m_window->show();
            QVERIFY(m_window->checkUpgradeableDevices(1));
            m_dialog = m_window->upgradeDialog();
            QVERIFY(m_dialog);
        } else {
            const QString folder = QFileInfo(userIniPath()).path();
            QVERIFY(QDir().rename(folder, folder + QStringLiteral(".kept")));
            QVERIFY(vuqtest::writeFile(folder, QByteArray()));
        }
        m_answer = goOn ? QMessageBox::Yes : QMessageBox::No;
        if (goOn) {
            STOP_ON_FAILURE(startUpgrade());
            QTRY_VERIFY_WITH_TIMEOUT(m_dialog->notice()->text() == QStringLiteral("Upgrade successful"), kWaitMs);
            QCOMPARE(hidsim::device("bl1").blocksTaken(), 1366);
        } else {
            updateButton()->click();
            QVERIFY(vuqtest::flushReports(m_dialog->rows().first()->getHidInterface(), kKeyboardPath));
            QCOMPARE(enterBootLoaderCount(), 0);
            QVERIFY(!hidsim::device("bl1").isPlugged());
            QVERIFY(updateButton()->isEnabled());
            QVERIFY(m_dialog->canClose());
            QVERIFY2(
                m_dialog->statusText().contains(QStringLiteral("was not started")), qPrintable(m_dialog->statusText()));
        }
        QCOMPARE(m_questions.size(), 1);
        QVERIFY2(m_questions.first().contains(QStringLiteral("could not be noted")), qPrintable(m_questions.first()));
        QVERIFY2(m_questions.first().contains(why), qPrintable(m_questions.first()));
        QCOMPARE(m_enterBootLoaderAtQuestion, QList<int>({ 0 }));
    }

    // The boot loader falls silent in the middle: every attempt waits for its answer, the transfer starts again
    // four times and then fails clearly; once it answers again, Upgrade writes the firmware.
    void silentBootLoaderFailsThenRetryWorks()
    {
        hidsim::device("bl1").dropReplies(vuq::cmd::FirmwareBlock, -1, 300); // silent from block 300 on
        // What the dialog says at each restart (this slot runs after the main window's).
        QStringList statuses;
        connect(m_window->firmwareTransfer(), &vuq::FirmwareTransfer::restarted, this,
            [&statuses, this] { statuses.append(m_dialog ? m_dialog->statusText() : QString()); });
        STOP_ON_FAILURE(startUpgrade());
        QTRY_VERIFY_WITH_TIMEOUT(m_dialog->notice()->text() == QStringLiteral("Upgrade failed"), kWaitMs);
        QVERIFY(hidsim::device("bl1").blocksTaken() > 300);
        QCOMPARE(statuses.size(), 4);
        QVERIFY2(statuses.last().contains(QStringLiteral("attempt 5 of 5")), qPrintable(statuses.last()));
        QVERIFY(m_dialog->statusText().contains(QStringLiteral("could not be written")));
        QVERIFY(m_dialog->canClose());

        QCOMPARE(hidsim::applyControlLine("clearfaults bl1"), std::string());
        hidsim::clearWrites();
        updateButton()->click();
        STOP_ON_FAILURE(expectWholeImageAndSuccess());
    }

    // The program ends while the keyboard waits in its boot loader: the next start offers the upgrade again, with
    // the question (a start cannot tell that boot loader from another keyboard's); Yes finishes it.
    void unfinishedUpgradeIsOfferedAfterARestart()
    {
        hidsim::Device loader = hidsim::device("bl1");
        STOP_ON_FAILURE(cutUpgradeMidway(loader));
        QCOMPARE(notedModels(), QStringList({ "Kbx054Q" }));
        m_window.reset();

        loader.plug();
        hidsim::clearWrites();
        m_window = std::make_unique<DMainWidget>();
        m_window->show();
        QTRY_VERIFY_WITH_TIMEOUT(m_window->upgradeDialog(), kWaitMs);
        m_dialog = m_window->upgradeDialog();
        QCOMPARE(m_dialog->rows().size(), 1);
        QCOMPARE(m_dialog->rows().first()->getHidName(), QStringLiteral("Kbx054Q"));
        m_answer = QMessageBox::Yes;
        updateButton()->click();
        STOP_ON_FAILURE(expectWholeImageAndSuccess());
        QCOMPARE(m_questions.size(), 1);
        QCOMPARE(notedModels(), QStringList()); // nothing is left for the next start to offer
    }

    // As above, with a second keyboard connected at the restart: the home page behind the window that opens by
    // itself shows that keyboard's tile. (A single tile sits in the middle of the page, where the window centred
    // on the main window covers it.)
    void homePageShowsTheOtherKeyboardBehindTheOfferAfterARestart()
    {
        hidsim::Device loader = hidsim::device("bl1");
        STOP_ON_FAILURE(cutUpgradeMidway(loader));
        m_window.reset();

        loader.plug();
        hidsim::device("kb2").plug();
        m_window = std::make_unique<DMainWidget>();
        m_window->show();
        QTRY_VERIFY_WITH_TIMEOUT(m_window->upgradeDialog(), kWaitMs);
        const QList<DHomeDeviceListItem *> tiles = m_window->findChildren<DHomeDeviceListItem *>();
        QCOMPARE(tiles.size(), 1);
        QVERIFY(tiles.first()->isVisible());
        QCOMPARE(
            m_window->devicePage()->getKnownHidPaths(), QStringList({ QString::fromStdString(kSecondKeyboardPath) }));
    }

    // The keyboard does not take the report that sends it to its boot loader and stays in application mode: the
    // upgrade leaves no note. Another keyboard's boot loader that shows up on another port, in the same run or at the
    // next start (also beside a note an older run left, with or without a serial number), is not written, and it
    // does not hold up the keyboard's Upgrade. A note of the earlier form (no port) offers it only after a question,
    // and stays although a keyboard of its serial number answers: that may be another keyboard.
    void keyboardLeftInApplicationModeIsNotOfferedAnotherBootLoader_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::addColumn<QString>("notedSerial");
        QTest::newRow("same run") << false << QString();
        QTest::newRow("next start, note of this keyboard") << true << QString::fromStdString(kSerial);
        QTest::newRow("next start, note without serial") << true << QString();
    }
    void keyboardLeftInApplicationModeIsNotOfferedAnotherBootLoader()
    {
        QFETCH(bool, restart);
        QFETCH(QString, notedSerial);
        addBootLoader("bl2", kSecondLoaderPath);
        hidsim::device("kb1").failWritesOf(vuq::cmd::EnterBootLoader);
        m_window->setBootLoaderArrivalTimeout(50);
        updateButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(m_dialog->statusText().contains(QStringLiteral("did not restart")), kWaitMs);
        QCOMPARE(notedModels(), QStringList());

        hidsim::device("bl2").plug();
        if (restart) {
            m_window.reset();
            QSettings ini(userIniPath(), QSettings::IniFormat);
            ini.setValue(QStringLiteral("UnfinishedFirmwareUpgrade/model"), QStringLiteral("Kbx054Q"));
            ini.setValue(QStringLiteral("UnfinishedFirmwareUpgrade/chip"), QStringLiteral("M252"));
            ini.setValue(QStringLiteral("UnfinishedFirmwareUpgrade/serial"), notedSerial);
            ini.sync();
            m_window = std::make_unique<DMainWidget>();
            m_window->show();
            // Such a note cannot be told from this keyboard, nor from another of its serial number: it stays, and
            // the boot loader is offered for it, after a question that names the ports.
            QTRY_VERIFY_WITH_TIMEOUT(m_window->upgradeDialog(), kWaitMs);
            m_dialog = m_window->upgradeDialog();
            QCOMPARE(m_dialog->rows().size(), 2);
            if (!notedSerial.isEmpty()) { // its link has read the noted serial number
                DDeviceKeyboardLink *link
                    = m_window->devicePage()->getKeyboardLinkMap().value(QString::fromStdString(kKeyboardPath));
                QVERIFY(link);
                QTRY_COMPARE_WITH_TIMEOUT(link->getDeviceSnInfo(), notedSerial, kWaitMs);
            }
            hidsim::clearWrites();
            upgradeButton(m_dialog->rows().last())->click();
            QVERIFY2(m_questions.size() == 1, qPrintable(m_dialog->statusText()));
            QVERIFY2(m_questions.first().contains(QStringLiteral("port 2-1")), qPrintable(m_questions.first()));
            QVERIFY(hidsim::writesTo(kSecondLoaderPath).empty());
            STOP_ON_FAILURE(closeDialog());
            QCOMPARE(notedModels(), QStringList({ "Kbx054Q" }));
            m_window->onFirmwareUpgradeCheck();
            m_dialog = m_window->upgradeDialog();
            QVERIFY(m_dialog);
        } else {
            m_window->ontheHidIntoFirmwareUpgrade();
            QVERIFY(!m_dialog->statusText().contains(QStringLiteral("waits in update mode")));
            m_window->setBootLoaderArrivalTimeout(kWaitMs);
        }
        QCOMPARE(m_dialog->rows().size(), restart ? 2 : 1);
        hidsim::clearWrites();
        hidsim::device("kb1").clearFaults();
        STOP_ON_FAILURE(startUpgrade());
        QTRY_VERIFY_WITH_TIMEOUT(m_dialog->notice()->text() == QStringLiteral("Upgrade successful"), kWaitMs);
        QVERIFY(hidsim::writesTo(kSecondLoaderPath).empty());
        QCOMPARE(hidsim::device("bl1").blocksTaken(), 1366);
    }

    // The image goes only to the boot loader on its keyboard's USB port (both images are for one chip family, so
    // another keyboard's would take it): whether the keyboard restarts into its own, keeps answering (it has no
    // boot loader) and is then unplugged, or is unplugged at once; whether another keyboard's boot loader, on
    // another port, waited before Upgrade was pressed (it holds nothing up) or arrives during the wait; and after
    // the program starts again from the note, with the keyboard's own boot loader back on its port (a start cannot
    // tell it from another keyboard's: asked about, and written on Yes), or only another on another port, or one
    // whose port cannot be read (asked about; declined).
    void imageReachesOnlyTheBootLoaderOnItsPort_data()
    {
        QTest::addColumn<int>("keyboard");
        QTest::addColumn<int>("another");
        QTest::addColumn<int>("restart");
        const char *keyboards[] = { "restarts", "answers then unplugged", "unplugged at once" };
        const char *others[] = { "no other", "other waits before", "other arrives" };
        const char *restarts[]
            = { "", ", restarted: own port", ", restarted: other port", ", restarted: port unknown" };
        for (int keyboard = KeyboardRestarts; keyboard <= KeyboardUnpluggedAtOnce; ++keyboard) {
            for (int another = NoOther; another <= OtherArrives; ++another) {
                for (int restart = NoRestart; restart <= RestartPortUnknown; ++restart) {
                    const QString name
                        = QStringLiteral("%1, %2%3").arg(keyboards[keyboard], others[another], restarts[restart]);
                    QTest::newRow(qPrintable(name)) << keyboard << another << restart;
                }
            }
        }
    }
    void imageReachesOnlyTheBootLoaderOnItsPort()
    {
        QFETCH(int, keyboard);
        QFETCH(int, another);
        QFETCH(int, restart);
        addBootLoader("bl2", kSecondLoaderPath); // another keyboard's, on a port of its own
        addBootLoader("bl4", kFourthLoaderPath); // the second keyboard's own, on its port
        setPort(kFourthLoaderPath, "1-2");
        STOP_ON_FAILURE(openWithBothKeyboards());
        vuq::FakeTickClock clock; // stands still: every answer comes within the grace
        const bool first = keyboard == KeyboardRestarts;
        const std::string keyboardPath = first ? kKeyboardPath : kSecondKeyboardPath;
        const QString model = first ? QStringLiteral("Kbx054Q") : QStringLiteral("Kbx074QQQQ");
        UpdateFirmwareInfoItem *row = m_dialog->rows().at(first ? 0 : 1);
        const QString serial = row->getSn();
        QSignalSpy succeeded(m_dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc);
        QSignalSpy answered(row->getHidInterface(), &MainHidInterFace::handshakeAnswered);
        if (another == OtherWaitsBefore) {
            hidsim::device("bl2").plug();
            m_window->ontheHidIntoFirmwareUpgrade(); // no note: left alone
        }
        if (first && restart != NoRestart)
            hidsim::device("bl1").unplugAfterWrites(390); // cut: the keyboard stays in its boot loader
        hidsim::clearWrites();
        upgradeButton(row)->click();
        QVERIFY(hidsim::waitForCommand(keyboardPath, vuq::cmd::EnterBootLoader, 1, std::chrono::milliseconds(kWaitMs)));
        if (first) {
            QTRY_VERIFY_WITH_TIMEOUT(hidsim::device("bl1").isPlugged(), kWaitMs);
            notifier()->remove(kKeyboardVid, kKeyboardPid, QString::fromStdString(kKeyboardPath));
        } else {
            if (keyboard == KeyboardAnswersThenUnplugged) {
                answered.clear();
                QTRY_VERIFY_WITH_TIMEOUT(!answered.isEmpty(), kWaitMs);
            }
            hidsim::device("kb2").unplug();
            notifier()->remove(kKeyboardVid, kKeyboardPid, QString::fromStdString(kSecondKeyboardPath));
        }
        if (another == OtherArrives) {
            hidsim::device("bl2").plug();
            m_window->ontheHidIntoFirmwareUpgrade();
        }
        if (first) {
            notifier()->arrive(kKeyboardVid, kLoaderPid, QString::fromStdString(kLoaderPath));
            const QString outcome
                = restart == NoRestart ? QStringLiteral("Upgrade successful") : QStringLiteral("Upgrade failed");
            QTRY_VERIFY_WITH_TIMEOUT(m_dialog->notice()->text() == outcome, kWaitMs);
            QTRY_VERIFY_WITH_TIMEOUT(!m_window->firmwareTransfer()->isRunning(), kWaitMs);
        } else {
            QVERIFY2(m_dialog->statusText().contains(another == OtherArrives ? "is left alone" : "Waiting for"),
                qPrintable(m_dialog->statusText()));
            // The wait ends now (its 30 s let the link see the keyboard go first).
            QTRY_VERIFY_WITH_TIMEOUT(!row->keyboardAnswers(), kWaitMs);
            m_window->setBootLoaderArrivalTimeout(0);
            QTRY_VERIFY_WITH_TIMEOUT(m_dialog->canClose() && !row->isUpgradeStarted(), kWaitMs);
        }
        QVERIFY(hidsim::writesTo(kSecondLoaderPath).empty());
        QCOMPARE(succeeded.size(), first && restart == NoRestart ? 1 : 0);
        if (first && restart == NoRestart) {
            QCOMPARE(hidsim::device("bl1").blocksTaken(), 1366);
            QCOMPARE(notedModels(), QStringList());
            return;
        }
        // The keyboard may wait in its boot loader: its note stays.
        QCOMPARE(notedModels(), QStringList({ model }));
        if (restart == NoRestart)
            return;

        m_window.reset();
        for (const char *id : { "bl1", "bl2", "bl4" }) {
            if (hidsim::device(id).isPlugged())
                hidsim::device(id).unplug();
        }
        hidsim::clearWrites();
        const std::string ownLoader = first ? "bl1" : "bl4";
        if (restart == RestartOwnPort) {
            hidsim::device(ownLoader).plug();
            if (another != NoOther)
                hidsim::device("bl2").plug();
        } else {
            hidsim::device("bl2").plug();
            if (restart == RestartPortUnknown)
                setPort(kSecondLoaderPath, "");
        }
        m_window = std::make_unique<DMainWidget>();
        m_window->show();
        m_window->onFirmwareUpgradeCheck();
        m_dialog = m_window->upgradeDialog();
        QVERIFY(m_dialog);
        QSignalSpy succeededAfter(m_dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc);
        UpdateFirmwareInfoItem *noted = m_dialog->noteRow(model, serial, QString::fromStdString(keyboardPath));
        QVERIFY(noted);
        QVERIFY(noted->isInUpdateMode());
        if (restart == RestartOwnPort)
            m_answer = QMessageBox::Yes;
        upgradeButton(noted)->click();
        if (restart == RestartOwnPort) {
            QCOMPARE(m_questions.size(), 1);
            QVERIFY2(m_questions.first().contains(serial.right(6)) && m_questions.first().contains(first ? "1-1" : "1-2")
                    && m_questions.first().contains(QStringLiteral("before the program started")),
                qPrintable(m_questions.first()));
            QTRY_VERIFY_WITH_TIMEOUT(m_dialog->notice()->text() == QStringLiteral("Upgrade successful"), kWaitMs);
            QCOMPARE(int(hidsim::writesTo(first ? kLoaderPath : kFourthLoaderPath).size()), 1367); // and the end
            QCOMPARE(succeededAfter.size(), 1);
            QCOMPARE(notedModels(), QStringList());
        } else {
            // Asked, naming the keyboard by its serial number's end and both ports; declined.
            QCOMPARE(m_questions.size(), 1);
            const QString question = m_questions.first();
            QVERIFY2(question.contains(serial.right(6)) && question.contains(first ? "1-1" : "1-2")
                    && question.contains(restart == RestartOtherPort ? "2-1" : "(unknown)")
                    && question.contains(QStringLiteral("wrong firmware")),
                qPrintable(question));
            QVERIFY(m_dialog->canClose());
            QCOMPARE(succeededAfter.size(), 0);
            QCOMPARE(notedModels(), QStringList({ model }));
        }
        QVERIFY(hidsim::writesTo(kSecondLoaderPath).empty());
    }

    // A keyboard waits in its boot loader, noted, while another keyboard's upgrade runs: both notes are in the
    // settings file from the moment the second keyboard is told to restart (what a crash or kill leaves), and stay
    // when the window is closed during the wait or the program quits. The first keyboard's boot loader back on its
    // port is offered at the next start and written after the question; the second keyboard's note stays.
    void notesSurviveAnotherKeyboardsUpgrade_data()
    {
        QTest::addColumn<bool>("quit");
        QTest::newRow("window closed") << false;
        QTest::newRow("program quit") << true;
    }
    void notesSurviveAnotherKeyboardsUpgrade()
    {
        QFETCH(bool, quit);
        hidsim::Device loader = hidsim::device("bl1");
        STOP_ON_FAILURE(cutFirstThenOpenForSecond(loader));
        QCOMPARE(m_dialog->rows().size(), 1);
        updateButton()->click();
        QVERIFY(hidsim::waitForCommand(
            kSecondKeyboardPath, vuq::cmd::EnterBootLoader, 1, std::chrono::milliseconds(kWaitMs)));
        const QList<vuq::UpgradeNote> onDisk = vuq::readUpgradeNotes(userIniPath());
        QCOMPARE(notedModels(), QStringList({ "Kbx054Q", "Kbx074QQQQ" }));
        QCOMPARE(onDisk.at(0).port, QStringLiteral("1-1"));
        QCOMPARE(onDisk.at(1).port, QStringLiteral("1-2"));
        if (quit)
            m_window.reset();
        else
            STOP_ON_FAILURE(closeDialog());
        QCOMPARE(notedModels(), QStringList({ "Kbx054Q", "Kbx074QQQQ" }));

        m_window.reset();
        hidsim::device("kb2").unplug();
        loader.plug();
        hidsim::clearWrites();
        m_window = std::make_unique<DMainWidget>();
        m_window->show();
        QTRY_VERIFY_WITH_TIMEOUT(m_window->upgradeDialog(), kWaitMs);
        m_dialog = m_window->upgradeDialog();
        QCOMPARE(m_dialog->rows().size(), 1); // the second keyboard's boot loader is not on the bus
        m_answer = QMessageBox::Yes;
        updateButton()->click();
        STOP_ON_FAILURE(expectWholeImageAndSuccess());
        QCOMPARE(m_questions.size(), 1);
        QCOMPARE(notedModels(), QStringList({ "Kbx074QQQQ" }));
    }

    // The keyboard's USB port cannot be read: nothing is noted or sent, the line says why, the row can try again.
    void unreadablePortSendsNothing()
    {
        setPort(kKeyboardPath, "");
        updateButton()->click();
        QVERIFY2(
            m_dialog->statusText().contains(QStringLiteral("port cannot be read")), qPrintable(m_dialog->statusText()));
        QVERIFY(vuqtest::flushReports(m_dialog->rows().first()->getHidInterface(), kKeyboardPath));
        QCOMPARE(enterBootLoaderCount(), 0);
        QCOMPARE(notedModels(), QStringList());
        QVERIFY(updateButton()->isEnabled());
        QVERIFY(m_dialog->canClose());
    }

    // Two keyboards of one model: their rows end with their serial numbers' ends, as a notice names such devices.
    void rowsOfOneModelShowTheSerialEnd()
    {
        hidsim::DeviceConfig twin = hidsim::DeviceConfig::keyboard("kb3");
        twin.path = kTwinPath;
        twin.info = "M252,A1,B2,C3,Kbx054Q,V1.00.01";
        twin.serial = "00000000000000000000000000ZZ9911";
        hidsim::addDevice(twin);
        STOP_ON_FAILURE(closeDialog());
        notifier()->arrive(kKeyboardVid, kKeyboardPid, QString::fromStdString(kTwinPath));
        QTRY_COMPARE_WITH_TIMEOUT(m_window->devicePage()->getKnownHidPaths().size(), 2, kWaitMs);
        for (DDeviceKeyboardLink *link : m_window->devicePage()->getKeyboardLinkMap())
            QTRY_VERIFY_WITH_TIMEOUT(!link->getDeviceSnInfo().isEmpty(), kWaitMs);
        QVERIFY(m_window->checkUpgradeableDevices(1));
        m_dialog = m_window->upgradeDialog();
        QCOMPARE(m_dialog->rows().size(), 2);
        QStringList names;
        for (UpdateFirmwareInfoItem *row : m_dialog->rows())
            names.append(row->displayedName().remove(QChar(0x2060))); // the end as it reads
        names.sort();
        QVERIFY2(names.at(0).endsWith(QStringLiteral("…ABCDEF")) && names.at(1).endsWith(QStringLiteral("…ZZ9911")),
            qPrintable(names.join(QStringLiteral(" | "))));
    }

    // The noted keyboard's boot loader is not on its port and two others wait elsewhere: either may be it, so
    // neither is offered; the line names their ports, and Upgrade writes nothing and asks nothing.
    void severalBootLoadersOnOtherPortsAreNamed()
    {
        hidsim::Device loader = hidsim::device("bl1");
        STOP_ON_FAILURE(cutUpgradeMidway(loader));
        m_window.reset();
        addBootLoader("bl2", kSecondLoaderPath);
        addBootLoader("bl3", kThirdLoaderPath);
        hidsim::device("bl2").plug();
        hidsim::device("bl3").plug();
        hidsim::clearWrites();
        m_window = std::make_unique<DMainWidget>();
        m_window->show();
        m_window->onFirmwareUpgradeCheck();
        m_dialog = m_window->upgradeDialog();
        QVERIFY(m_dialog);
        QVERIFY2(
            m_dialog->statusText().contains(QStringLiteral("USB ports 2-1, 2-2")), qPrintable(m_dialog->statusText()));
        updateButton()->click();
        QVERIFY2(m_dialog->statusText().contains(QStringLiteral("Unplug all but this keyboard")),
            qPrintable(m_dialog->statusText()));
        QCOMPARE(m_questions.size(), 0);
        QVERIFY(hidsim::writesTo(kSecondLoaderPath).empty());
        QVERIFY(hidsim::writesTo(kThirdLoaderPath).empty());
        QCOMPARE(notedModels(), QStringList({ "Kbx054Q" }));

        // The keyboard's own back on its port, plugged after the program started, may be another keyboard's too: it is
        // asked about, before the others, and written after the question.
        loader.plug();
        m_answer = QMessageBox::Yes;
        updateButton()->click();
        STOP_ON_FAILURE(expectWholeImageAndSuccess());
        QCOMPARE(m_questions.size(), 1);
    }

    // A silent keyboard is asked again by scans of their own; an upgrade window the user closed does not come back
    // with them, nor with the scan of its arrival: it offers nothing the closed window did not.
    void askingASilentKeyboardAgainBringsNoWindowBack()
    {
        m_window = std::make_unique<DMainWidget>();
        m_window->show();
        QTRY_VERIFY_WITH_TIMEOUT(m_window->upgradeDialog(), kWaitMs);
        m_dialog = m_window->upgradeDialog();
        STOP_ON_FAILURE(closeDialog());
        const int shown = m_windowsShown;
        vuq::HotPlugScheduler *scheduler = m_window->hotPlugScheduler();
        scheduler->setSettleDelay(0);
        scheduler->setAskAgainIntervals(20, 40);
        // The window opens from the event loop right after the scan that decided so, before the next scan.
        m_window->setOpenAfterScanDelay(0);
        hidsim::DeviceConfig silent = hidsim::DeviceConfig::keyboard("kb3");
        silent.path = "/dev/hidraw9";
        silent.info = "M252,A1,B2,C3,Kbx027QQQQ,V1.00.01";
        silent.plugged = false;
        hidsim::Device kb3 = hidsim::addDevice(silent);
        kb3.mute(-1);
        kb3.plug();
        notifier()->arrive(kKeyboardVid, kKeyboardPid, QStringLiteral("/dev/hidraw9"));
        QTRY_VERIFY_WITH_TIMEOUT(scheduler->isAskAgainPending(), kWaitMs);
        const int afterArrival = shown;
        const int asked = informationRequestsTo("/dev/hidraw9");
        // Several scans that ask again, the last of them handled and its window decision run.
        QTRY_VERIFY_WITH_TIMEOUT(informationRequestsTo("/dev/hidraw9") >= asked + 3, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!scheduler->isScanning() && scheduler->isAskAgainPending(), kWaitMs);
        QCoreApplication::processEvents();
        QCOMPARE(m_windowsShown, afterArrival);
        QVERIFY(!m_window->upgradeDialog());
    }

    // The window is closed while the keyboard is awaited (the restart report went out): its own boot loader, come
    // 3 s after it left, brings the window back once, its row offering the image and nothing written unasked. Closed
    // again, it stays closed through the looks and scans that follow; a boot loader that was not there opens it again.
    void windowClosedDuringTheWaitComesBackOnce()
    {
        vuq::FakeTickClock clock;
        m_window->setBootLoaderStartDelay(0);
        updateButton()->click();
        QVERIFY(
            hidsim::waitForCommand(kKeyboardPath, vuq::cmd::EnterBootLoader, 1, std::chrono::milliseconds(kWaitMs)));
        STOP_ON_FAILURE(closeDialog());
        const int shown = m_windowsShown;
        QTRY_VERIFY_WITH_TIMEOUT(hidsim::device("bl1").isPlugged(), kWaitMs);
        notifier()->remove(kKeyboardVid, kKeyboardPid, QString::fromStdString(kKeyboardPath));
        clock.advance(3000);
        notifier()->arrive(kKeyboardVid, kLoaderPid, QString::fromStdString(kLoaderPath));
        // The look at the boot loader is due at once; a marker queued behind it comes after it, and after the scans.
        STOP_ON_FAILURE(lookedAtAndScanned());
        m_dialog = m_window->upgradeDialog();
        QVERIFY(m_dialog);
        QCOMPARE(m_windowsShown, shown + 1);
        QCOMPARE(m_dialog->rows().size(), 1);
        QVERIFY2(
            m_dialog->statusText().contains(QStringLiteral("waits in update mode")), qPrintable(m_dialog->statusText()));
        QVERIFY(updateButton()->isEnabled());
        QVERIFY(hidsim::writesTo(kLoaderPath).empty());

        STOP_ON_FAILURE(closeDialog());
        m_window->setOpenAfterScanDelay(0); // the check's opening comes before the marker
        m_window->ontheHidIntoFirmwareUpgrade();
        m_window->checkUpgradeableDevices(0);
        STOP_ON_FAILURE(lookedAtAndScanned());
        QVERIFY(!m_window->upgradeDialog());
        QCOMPARE(m_windowsShown, shown + 1);
        QVERIFY(hidsim::writesTo(kLoaderPath).empty());

        // Pulled, and put back 10 s later: another arrival, offered with the question.
        hidsim::device("bl1").unplug();
        notifier()->remove(kKeyboardVid, kLoaderPid, QString::fromStdString(kLoaderPath));
        clock.advance(10000);
        hidsim::device("bl1").plug();
        notifier()->arrive(kKeyboardVid, kLoaderPid, QString::fromStdString(kLoaderPath));
        QTRY_VERIFY_WITH_TIMEOUT(m_window->upgradeDialog(), kWaitMs);
        QCOMPARE(m_windowsShown, shown + 2);
        QVERIFY(hidsim::writesTo(kLoaderPath).empty());
    }

    // Two notes name one port (a keyboard cut off there was unplugged, another upgraded there and cut off too):
    // the boot loader on that port may be either keyboard's, so neither row writes it without the question.
    void twoNotesOnOnePortAsk()
    {
        hidsim::Device loader = hidsim::device("bl1");
        STOP_ON_FAILURE(cutUpgradeMidway(loader)); // Kbx054Q noted on port 1-1
        m_window.reset();
        QList<vuq::UpgradeNote> notes = vuq::readUpgradeNotes(userIniPath());
        QCOMPARE(notes.size(), 1);
        vuq::UpgradeNote other = notes.first();
        other.model = QStringLiteral("Kbx074QQQQ");
        other.serial = QStringLiteral("FEDCBA9876543210FEDCBA9876543210");
        other.path = QString::fromStdString(kSecondKeyboardPath);
        notes = vuq::withNote(notes, other);
        QVERIFY(vuq::writeUpgradeNotes(userIniPath(), notes));
        loader.plug(); // on port 1-1
        hidsim::clearWrites();
        m_window = std::make_unique<DMainWidget>();
        m_window->show();
        m_window->onFirmwareUpgradeCheck();
        m_dialog = m_window->upgradeDialog();
        QVERIFY(m_dialog);
        QCOMPARE(m_dialog->rows().size(), 2);
        for (UpdateFirmwareInfoItem *row : m_dialog->rows()) {
            m_questions.clear();
            row->findChild<QPushButton *>(QStringLiteral("pushButton_Update"))->click();
            QCOMPARE(m_questions.size(), 1);
            QVERIFY2(m_questions.first().contains(QStringLiteral("port 1-1")), qPrintable(m_questions.first()));
            QVERIFY2(m_dialog->statusText().contains(QStringLiteral("noted on USB port 1-1 too")),
                qPrintable(m_dialog->statusText()));
        }
        QVERIFY(hidsim::writesTo(kLoaderPath).empty());
        QCOMPARE(notes.size(), vuq::readUpgradeNotes(userIniPath()).size());
    }

    // An attempt that fails or does not start holds up no other row, and a row whose keyboard is gone says so in
    // place of its button: unplugged before Upgrade was pressed (its link has seen it go, the window not yet), or
    // while it was awaited in its boot loader. One that stays in application mode can start again.
    void failedAttemptGreysNothingElse_data()
    {
        QTest::addColumn<int>("unplugged"); // 0 never, 1 before Upgrade, 2 while awaited
        QTest::addColumn<QString>("status");
        QTest::newRow("stays in application mode") << 0 << QStringLiteral("did not restart");
        QTest::newRow("unplugged before Upgrade") << 1 << QStringLiteral("");
        QTest::newRow("unplugged while awaited") << 2 << QStringLiteral("was disconnected");
    }
    void failedAttemptGreysNothingElse()
    {
        QFETCH(int, unplugged);
        QFETCH(QString, status);
        STOP_ON_FAILURE(openWithBothKeyboards());
        UpdateFirmwareInfoItem *second = m_dialog->rows().at(1);
        MainHidInterFace *hid = second->getHidInterface();
        m_window->setBootLoaderArrivalTimeout(unplugged == 2 ? 1000 : 50);
        if (unplugged == 1) {
            hidsim::device("kb2").unplug();
            QTRY_VERIFY_WITH_TIMEOUT(hid->wasUnplugged(), kWaitMs);
        }
        upgradeButton(second)->click();
        if (unplugged == 2) {
            QVERIFY(hidsim::waitForCommand(
                kSecondKeyboardPath, vuq::cmd::EnterBootLoader, 1, std::chrono::milliseconds(kWaitMs)));
            hidsim::device("kb2").unplug();
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_dialog->canClose() && !second->isUpgradeStarted(), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_dialog->statusText().contains(status), kWaitMs);
        QVERIFY(upgradeButton(m_dialog->rows().at(0))->isEnabled());
        const bool gone = unplugged != 0;
        QCOMPARE(second->findChild<QLabel *>(QStringLiteral("label_Disconnected"))->isVisible(), gone);
        QCOMPARE(upgradeButton(second)->isEnabled(), !gone);
        if (gone) { // the scan that follows keeps it so
            notifier()->remove(kKeyboardVid, kKeyboardPid, QString::fromStdString(kSecondKeyboardPath));
            QTRY_COMPARE_WITH_TIMEOUT(m_window->devicePage()->getKnownHidPaths(),
                QStringList({ QString::fromStdString(kKeyboardPath) }), kWaitMs);
            QVERIFY(second->findChild<QLabel *>(QStringLiteral("label_Disconnected"))->isVisible());
        }
    }

    // Routes on which a boot loader shows up that is not surely the keyboard's, or on which a keyboard may wait in
    // its boot loader: nothing is written unasked, the noted keyboard's row ends offered (not "Disconnected"), and
    // Upgrade asks first where the port proves nothing (declined here: nothing written, the note stays), or writes its
    // own boot loader at once where it does.
    void routesEndInTheNoteOffer_data()
    {
        QTest::addColumn<int>("route");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("asks");
        QTest::newRow("two notes name the port, during the wait")
            << int(TwoNotesOnePortLive) << QStringLiteral("noted on USB port 1-1 too") << true;
        QTest::newRow("a boot loader on the keyboard's port, late")
            << int(LateOnOwnPort) << QStringLiteral("long after") << true;
        QTest::newRow("after the wait, one on a port that cannot be read")
            << int(AfterWaitPortUnknown) << QStringLiteral("USB port (unknown)") << true;
        QTest::newRow("after the wait, one on another port")
            << int(AfterWaitOtherPort) << QStringLiteral("USB port 2-1") << true;
        QTest::newRow("answers past the grace, then restarts into its port")
            << int(PastGraceThenOwnPort) << QStringLiteral("waits in update mode") << false;
        QTest::newRow("a second keyboard of its model and serial number")
            << int(SameSerialTwin) << QStringLiteral("waits in update mode") << false;
        QTest::newRow("a second, upgradeable keyboard of its model and serial number")
            << int(SameSerialUpgradeableTwin) << QStringLiteral("waits in update mode") << false;
        QTest::newRow("the same, given the noted keyboard's path")
            << int(SameSerialTwinOnNotedPath) << QStringLiteral("waits in update mode") << false;
        QTest::newRow("its node taken and left by another keyboard's boot loader, then late")
            << int(BorrowedNodeBootLoader) << QStringLiteral("long after") << true;
        QTest::newRow("its node taken and left by a mouse, then late")
            << int(BorrowedNodeMouse) << QStringLiteral("long after") << true;
        QTest::newRow("comes back in application mode during its wait, then in time")
            << int(BackDuringWait) << QStringLiteral("answered again in application mode") << true;
        QTest::newRow("comes back in application mode on another port during its wait, then in time")
            << int(BackOnAnotherPortDuringWait) << QStringLiteral("answered again in application mode") << true;
        QTest::newRow("late, after the wait") << int(LateAfterWait) << QStringLiteral("long after") << true;
        QTest::newRow("late, the window closed during the wait")
            << int(LateWindowClosed) << QStringLiteral("long after") << true;
        QTest::newRow("late, the program killed before looking at it")
            << int(LateKilled) << QStringLiteral("before the program started") << true;
        QTest::newRow("a keyboard of its model and serial number upgraded first")
            << int(SameSerialTwinUpgradedFirst) << QStringLiteral("waits in update mode") << false;
        QTest::newRow("an up-to-date keyboard of its model and serial number on the noted path")
            << int(SameSerialUpToDateOnNotedPath) << QStringLiteral("waits in update mode") << false;
        QTest::newRow("a keyboard of its model and serial number plugged while its boot loader is out")
            << int(SameSerialWhileUnplugged) << QStringLiteral("waits in update mode") << false;
        QTest::newRow("a keyboard of its model and serial number on the noted node upgraded first")
            << int(SameSerialOnNotedNodeUpgradedFirst) << QStringLiteral("waits in update mode") << false;
        QTest::newRow("cut, then another boot loader on its port 6 s later")
            << int(CutThenAnotherAt6s) << QStringLiteral("long after the transfer") << true;
        QTest::newRow("cut, then another boot loader on its port 20 s later")
            << int(CutThenAnotherAt20s) << QStringLiteral("long after the transfer") << true;
        QTest::newRow("a mouse on its port within the 5 s, then a boot loader in time")
            << int(MouseOnPortWithinWindow) << QStringLiteral("Another device was plugged into USB port 1-2") << true;
        QTest::newRow("offered, its line kept after another keyboard's upgrade completes")
            << int(LineKeptAfterAnotherCompletes) << QStringLiteral("waits in update mode") << false;
        QTest::newRow("cut by pulling, nothing heard, another boot loader on its node and port 20 s later")
            << int(CutUnheardThenAnotherOnItsNode) << QStringLiteral("could not be written") << true;
        QTest::newRow("a mouse on its port within the 5 s, a boot loader in time, then 70 devices elsewhere")
            << int(MouseThenManyElsewhere) << QStringLiteral("Another device was plugged into USB port 1-2") << true;
        QTest::newRow("a mouse on its port within the 5 s, a boot loader in time, then 70 devices on its port")
            << int(MouseThenManyOnItsPort) << QStringLiteral("Another device was plugged into USB port 1-2") << true;
        QTest::newRow("offered with the question, No, then another keyboard's upgrade completes")
            << int(LineKeptAfterNoAndAnotherCompletes) << QStringLiteral("long after the transfer") << true;
        QTest::newRow("nothing heard, its own boot loader 1 s after it left, found when the wait ends")
            << int(OwnInTimeFoundAtTheWaitsEnd) << QStringLiteral("did not see when it came there") << true;
    }
    void routesEndInTheNoteOffer()
    {
        QFETCH(int, route);
        QFETCH(QString, line);
        QFETCH(bool, asks);
        vuq::FakeTickClock clock; // stands still unless a route moves it
        QString model = QStringLiteral("Kbx074QQQQ");
        std::string loaderPath = kFourthLoaderPath; // the second keyboard's own, on its port 1-2
        addBootLoader("bl2", kSecondLoaderPath); // another keyboard's, on port 2-1
        addBootLoader("bl4", kFourthLoaderPath);
        setPort(kFourthLoaderPath, "1-2");
        UpdateFirmwareInfoItem *row = nullptr;
        switch (route) {
        case TwoNotesOnePortLive: {
            // The first keyboard is cut off in its boot loader on port 1-1, which is unplugged; the second is
            // plugged into that port, upgraded, ignores the restart report and is pulled out; the first one's boot
            // loader comes back on 1-1 during the wait.
            hidsim::Device first = hidsim::device("bl1");
            STOP_ON_FAILURE(cutUpgradeMidway(first));
            STOP_ON_FAILURE(closeDialog());
            setPort(kSecondKeyboardPath, "1-1");
            STOP_ON_FAILURE(connectSecondKeyboard());
            QVERIFY(m_window->checkUpgradeableDevices(1));
            m_dialog = m_window->upgradeDialog();
            row = m_dialog->rows().first();
            QCOMPARE(row->getHidName(), model);
            STOP_ON_FAILURE(restartAndPullOut(row));
            hidsim::clearWrites();
            first.plug();
            m_window->ontheHidIntoFirmwareUpgrade();
            loaderPath = kLoaderPath;
            break;
        }
        case LateOnOwnPort:
            STOP_ON_FAILURE(openWithBothKeyboards());
            row = m_dialog->rows().at(1);
            STOP_ON_FAILURE(restartAndPullOut(row));
            clock.advance(DMainWidget::kBootLoaderWindowMs + 1);
            STOP_ON_FAILURE(bootLoaderArrives("bl4", kFourthLoaderPath));
            break;
        case AfterWaitPortUnknown:
        case AfterWaitOtherPort:
            if (route == AfterWaitPortUnknown)
                setPort(kSecondLoaderPath, "");
            STOP_ON_FAILURE(openWithBothKeyboards());
            row = m_dialog->rows().at(1);
            STOP_ON_FAILURE(restartAndPullOut(row));
            hidsim::device("bl2").plug();
            m_window->ontheHidIntoFirmwareUpgrade(); // left alone during the wait
            QVERIFY2(m_dialog->statusText().contains("is left alone"), qPrintable(m_dialog->statusText()));
            m_window->setBootLoaderArrivalTimeout(0); // the wait ends now
            QTRY_VERIFY_WITH_TIMEOUT(!m_dialog->statusText().contains("is left alone"), kWaitMs);
            loaderPath = kSecondLoaderPath;
            break;
        case PastGraceThenOwnPort: {
            STOP_ON_FAILURE(openWithBothKeyboards());
            row = m_dialog->rows().at(1);
            upgradeButton(row)->click();
            QVERIFY(hidsim::waitForCommand(
                kSecondKeyboardPath, vuq::cmd::EnterBootLoader, 1, std::chrono::milliseconds(kWaitMs)));
            clock.advance(DMainWidget::kRestartGraceMs + 1);
            QTRY_VERIFY_WITH_TIMEOUT(m_dialog->statusText().contains(QStringLiteral("did not restart")), kWaitMs);
            QCOMPARE(notedModels(), QStringList({ model })); // kept while the wait runs on
            // It restarts into its boot loader on its own port after all.
            hidsim::device("kb2").unplug();
            notifier()->remove(kKeyboardVid, kKeyboardPid, QString::fromStdString(kSecondKeyboardPath));
            QTRY_VERIFY_WITH_TIMEOUT(!row->keyboardAnswers(), kWaitMs);
            hidsim::device("bl4").plug();
            m_window->ontheHidIntoFirmwareUpgrade();
            break;
        }
        case BorrowedNodeBootLoader:
        case BorrowedNodeMouse: {
            // The system hands the freed node name to the next device: 6 s after the keyboard left, a device on
            // another port takes it and leaves 3 s later; 11 s after the keyboard left a boot loader comes on its port.
            STOP_ON_FAILURE(openWithBothKeyboards());
            row = m_dialog->rows().at(1);
            STOP_ON_FAILURE(restartAndPullOut(row));
            const bool mouse = route == BorrowedNodeMouse;
            const QString node = QString::fromStdString(kSecondKeyboardPath);
            clock.advance(6000);
            setPort(kSecondKeyboardPath, "1-5");
            notifier()->arrive(mouse ? 0x0C45 : kKeyboardVid, mouse ? 0xA21C : kLoaderPid, node);
            clock.advance(3000);
            notifier()->remove(mouse ? 0x0C45 : kKeyboardVid, mouse ? 0xA21C : kLoaderPid, node);
            clock.advance(2000);
            STOP_ON_FAILURE(bootLoaderArrives("bl4", kFourthLoaderPath));
            break;
        }
        case BackDuringWait:
        case BackOnAnotherPortDuringWait: {
            // Back (on its port, or on another) 1 s after it left, pulled again; its own boot loader's port takes a
            // boot loader 1 s later, within 5 s of its leaving but after it answered again.
            STOP_ON_FAILURE(openWithBothKeyboards());
            row = m_dialog->rows().at(1);
            STOP_ON_FAILURE(restartAndPullOut(row));
            clock.advance(1000);
            if (route == BackOnAnotherPortDuringWait)
                setPort(kSecondKeyboardPath, "1-3");
            hidsim::device("kb2").plug();
            notifier()->arrive(kKeyboardVid, kKeyboardPid, QString::fromStdString(kSecondKeyboardPath));
            QTRY_VERIFY_WITH_TIMEOUT(m_dialog->statusText().contains(QStringLiteral("did not restart")), kWaitMs);
            hidsim::device("kb2").unplug();
            notifier()->remove(kKeyboardVid, kKeyboardPid, QString::fromStdString(kSecondKeyboardPath));
            clock.advance(1000);
            STOP_ON_FAILURE(bootLoaderArrives("bl4", kFourthLoaderPath));
            break;
        }
        case LateAfterWait:
        case LateWindowClosed:
        case LateKilled:
            STOP_ON_FAILURE(openWithBothKeyboards());
            row = m_dialog->rows().at(1);
            STOP_ON_FAILURE(restartAndPullOut(row));
            if (route == LateAfterWait) {
                m_window->setBootLoaderArrivalTimeout(0); // the wait ends now
                QTRY_VERIFY_WITH_TIMEOUT(!m_dialog->statusText().contains(QStringLiteral("Waiting for")), kWaitMs);
            } else if (route == LateWindowClosed) {
                STOP_ON_FAILURE(closeDialog());
            }
            clock.advance(route == LateAfterWait ? 32000 : 13000);
            hidsim::device("bl4").plug();
            notifier()->arrive(kKeyboardVid, kLoaderPid, QString::fromStdString(kFourthLoaderPath));
            if (route == LateKilled) {
                // Ended before the arrival's second is up; the next start finds the boot loader there.
                m_window.reset();
                m_window = std::make_unique<DMainWidget>();
                m_window->show();
                QTRY_VERIFY_WITH_TIMEOUT(m_window->upgradeDialog(), kWaitMs);
            } else {
                m_window->ontheHidIntoFirmwareUpgrade();
            }
            m_dialog = m_window->upgradeDialog();
            QVERIFY(m_dialog);
            row = m_dialog->noteRow(model, QStringLiteral("FEDCBA9876543210FEDCBA9876543210"),
                QString::fromStdString(kSecondKeyboardPath), false);
            break;
        case SameSerialTwinUpgradedFirst:
        case SameSerialOnNotedNodeUpgradedFirst:
        case SameSerialUpToDateOnNotedPath:
        case SameSerialWhileUnplugged: {
            // The first keyboard is cut off in its boot loader on port 1-1. A keyboard of its model and serial
            // number: with old firmware on port 1-3 (on a node of its own, or on the node the first one had),
            // upgraded first into its own boot loader; up to date on the path the first one had; or plugged into
            // port 1-3 while the first one's boot loader is out.
            hidsim::Device first = hidsim::device("bl1");
            STOP_ON_FAILURE(cutUpgradeMidway(first));
            if (route != SameSerialWhileUnplugged) {
                STOP_ON_FAILURE(closeDialog());
                first.plug();
            }
            const bool upgradedFirst = route == SameSerialTwinUpgradedFirst || route == SameSerialOnNotedNodeUpgradedFirst;
            const std::string twinPath
                = route == SameSerialUpToDateOnNotedPath || route == SameSerialOnNotedNodeUpgradedFirst ? kKeyboardPath
                                                                                                       : kTwinPath;
            setPort(twinPath, "1-3");
            setPort(kThirdLoaderPath, "1-3");
            hidsim::DeviceConfig twin = hidsim::DeviceConfig::keyboard("kb3");
            twin.path = twinPath;
            twin.info = upgradedFirst ? "M252,A1,B2,C3,Kbx054Q,V1.00.01" : "M252,A1,B2,C3,Kbx054Q,V1.00.03";
            twin.serial = kSerial;
            twin.bootLoaderId = "bl3";
            hidsim::addDevice(twin);
            addBootLoader("bl3", kThirdLoaderPath);
            const QString twinNode = QString::fromStdString(twinPath);
            notifier()->arrive(kKeyboardVid, kKeyboardPid, twinNode);
            QTRY_VERIFY_WITH_TIMEOUT(m_window->devicePage()->getKeyboardLinkMap().value(twinNode), kWaitMs);
            QTRY_COMPARE_WITH_TIMEOUT(m_window->devicePage()->getKeyboardLinkMap().value(twinNode)->getDeviceSnInfo(),
                QString::fromStdString(kSerial), kWaitMs);
            model = QStringLiteral("Kbx054Q");
            loaderPath = kLoaderPath;
            if (route == SameSerialWhileUnplugged) {
                m_window->checkUpgradeableDevices(1); // looks at the notes while the boot loader is out
                first.plug();
                m_window->ontheHidIntoFirmwareUpgrade();
                row = m_dialog->rows().first();
                hidsim::clearWrites();
                break;
            }
            if (upgradedFirst) {
                QVERIFY(m_window->checkUpgradeableDevices(1));
                m_dialog = m_window->upgradeDialog();
                QCOMPARE(m_dialog->rows().size(), 2);
                UpdateFirmwareInfoItem *twinRow = m_dialog->rows().first();
                QVERIFY(twinRow->keyboardAnswers());
                upgradeButton(twinRow)->click();
                QVERIFY(hidsim::waitForCommand(
                    twinPath, vuq::cmd::EnterBootLoader, 1, std::chrono::milliseconds(kWaitMs)));
                QTRY_VERIFY_WITH_TIMEOUT(hidsim::device("bl3").isPlugged(), kWaitMs);
                notifier()->remove(kKeyboardVid, kKeyboardPid, twinNode);
                notifier()->arrive(kKeyboardVid, kLoaderPid, QString::fromStdString(kThirdLoaderPath));
                QTRY_VERIFY_WITH_TIMEOUT(m_dialog->notice()->text() == QStringLiteral("Upgrade successful"), kWaitMs);
                QTRY_VERIFY_WITH_TIMEOUT(!m_window->firmwareTransfer()->isRunning(), kWaitMs);
                QVERIFY(twinRow->isComplete());
                m_dialog->notice()->showNotice(QStringLiteral(" ")); // the next outcome is told anew
                m_window->ontheHidIntoFirmwareUpgrade(); // looks at the notes again
                row = m_dialog->rows().last();
                if (route == SameSerialOnNotedNodeUpgradedFirst) {
                    // The twin is back on the noted node with the new firmware: its own row shows it, the note's
                    // row keeps the note's version and takes no link.
                    QTRY_VERIFY_WITH_TIMEOUT(hidsim::device("kb3").isPlugged(), kWaitMs);
                    notifier()->arrive(kKeyboardVid, kKeyboardPid, twinNode);
                    QTRY_COMPARE_WITH_TIMEOUT(twinRow->findChild<QLabel *>(QStringLiteral("label_OldVer"))->text(),
                        QStringLiteral("V1.00.03"), kWaitMs);
                    QCOMPARE(row->findChild<QLabel *>(QStringLiteral("label_OldVer"))->text(), QStringLiteral("V1.00.01"));
                    QVERIFY(!row->keyboardAnswers());
                }
            } else {
                m_window->onFirmwareUpgradeCheck();
                m_dialog = m_window->upgradeDialog();
                QVERIFY(m_dialog);
                QCOMPARE(m_dialog->rows().size(), 1);
                row = m_dialog->rows().first();
            }
            hidsim::clearWrites();
            break;
        }
        case CutThenAnotherAt6s:
        case CutThenAnotherAt20s: {
            // The first keyboard's transfer is cut by pulling its boot loader from port 1-1; another keyboard's boot
            // loader comes there later.
            hidsim::Device first = hidsim::device("bl1");
            STOP_ON_FAILURE(cutUpgradeMidway(first));
            hidsim::clearWrites();
            clock.advance(route == CutThenAnotherAt6s ? 6000 : 20000);
            addBootLoader("bl5", kForeignLoaderPath);
            setPort(kForeignLoaderPath, "1-1");
            STOP_ON_FAILURE(bootLoaderArrives("bl5", kForeignLoaderPath));
            row = m_dialog->rows().first();
            model = QStringLiteral("Kbx054Q");
            loaderPath = kForeignLoaderPath;
            break;
        }
        case MouseOnPortWithinWindow:
        case MouseThenManyElsewhere:
        case MouseThenManyOnItsPort: {
            // The mouse is on the keyboard's port 1-2 from 0.8 s to 3.0 s after the keyboard left; a boot loader
            // comes there at 4.0 s. Then, on the other routes, 70 devices come and go on port 1-7, or on its port (a
            // hub there) after the boot loader came, before Upgrade.
            STOP_ON_FAILURE(openWithBothKeyboards());
            row = m_dialog->rows().at(1);
            STOP_ON_FAILURE(restartAndPullOut(row));
            hidsim::DeviceConfig mouse = hidsim::DeviceConfig::mouse("m1");
            mouse.path = kMousePath;
            mouse.plugged = false;
            hidsim::Device m1 = hidsim::addDevice(mouse);
            setPort(kMousePath, "1-2");
            const QString mouseNode = QString::fromStdString(kMousePath);
            clock.advance(800);
            m1.plug();
            notifier()->arrive(int(mouse.vid), int(mouse.pid), mouseNode);
            clock.advance(2200);
            m1.unplug();
            notifier()->remove(int(mouse.vid), int(mouse.pid), mouseNode);
            clock.advance(1000);
            STOP_ON_FAILURE(bootLoaderArrives("bl4", kFourthLoaderPath));
            if (route != MouseOnPortWithinWindow) {
                setPort("/dev/hidraw21", route == MouseThenManyOnItsPort ? "1-2" : "1-7");
                for (int i = 0; i < 70; ++i) {
                    notifier()->arrive(0x1234, 0x5678, QStringLiteral("/dev/hidraw21"));
                    notifier()->remove(0x1234, 0x5678, QStringLiteral("/dev/hidraw21"));
                }
            }
            break;
        }
        case CutUnheardThenAnotherOnItsNode: {
            // The first keyboard's transfer is cut by pulling its boot loader from port 1-1; the program hears nothing
            // from then on. 20 s later another keyboard's boot loader takes the same node name on the same port.
            hidsim::Device first = hidsim::device("bl1");
            STOP_ON_FAILURE(cutUpgradeMidway(first));
            QVERIFY(!first.isPlugged());
            hidsim::clearWrites();
            clock.advance(20000);
            addBootLoader("bl5", kLoaderPath);
            hidsim::device("bl5").plug();
            row = m_dialog->rows().first();
            model = QStringLiteral("Kbx054Q");
            loaderPath = kLoaderPath;
            break;
        }
        case LineKeptAfterNoAndAnotherCompletes: {
            // The first keyboard's boot loader comes back 6 s after its transfer was cut: offered with the question,
            // answered No. The second keyboard is upgraded meanwhile and completes.
            hidsim::Device first = hidsim::device("bl1");
            STOP_ON_FAILURE(cutFirstThenOpenForSecond(first));
            clock.advance(6000);
            STOP_ON_FAILURE(bootLoaderArrives("bl1", kLoaderPath));
            QCOMPARE(m_dialog->rows().size(), 2);
            row = m_dialog->rows().last();
            upgradeButton(row)->click();
            QCOMPARE(m_questions.size(), 1);
            QVERIFY2(m_dialog->statusText().contains(line), qPrintable(m_dialog->statusText()));
            UpdateFirmwareInfoItem *second = m_dialog->rows().first();
            STOP_ON_FAILURE(restartAndPullOut(second));
            STOP_ON_FAILURE(bootLoaderArrives("bl4", kFourthLoaderPath));
            QTRY_VERIFY_WITH_TIMEOUT(!hidsim::writesTo(kFourthLoaderPath).empty(), kWaitMs);
            QVERIFY2(m_dialog->statusText().contains(line), qPrintable(m_dialog->statusText()));
            QTRY_VERIFY_WITH_TIMEOUT(m_dialog->notice()->text() == QStringLiteral("Upgrade successful"), kWaitMs);
            QTRY_VERIFY_WITH_TIMEOUT(!m_window->firmwareTransfer()->isRunning(), kWaitMs);
            QVERIFY(second->isComplete());
            model = QStringLiteral("Kbx054Q");
            loaderPath = kLoaderPath;
            hidsim::clearWrites();
            break;
        }
        case OwnInTimeFoundAtTheWaitsEnd: {
            // The second keyboard is told to restart and pulled; nothing is heard, its link finds it gone. Its own
            // boot loader comes on its port 1 s later; the program finds it only when its wait ends, 30 s on.
            STOP_ON_FAILURE(openWithBothKeyboards());
            row = m_dialog->rows().at(1);
            upgradeButton(row)->click();
            QVERIFY(hidsim::waitForCommand(
                kSecondKeyboardPath, vuq::cmd::EnterBootLoader, 1, std::chrono::milliseconds(kWaitMs)));
            QSignalSpy vanished(m_window->devicePage(), &DDevicePage::linkedDeviceVanished);
            hidsim::device("kb2").unplug();
            QVERIFY(vanished.wait(kWaitMs));
            clock.advance(1000);
            hidsim::device("bl4").plug();
            clock.advance(29000);
            m_window->setBootLoaderArrivalTimeout(0); // the wait ends now
            QTRY_VERIFY_WITH_TIMEOUT(!m_dialog->statusText().contains(QStringLiteral("Waiting for")), kWaitMs);
            break;
        }
        case LineKeptAfterAnotherCompletes: {
            // The first keyboard's boot loader is offered in its row, with its line; the second keyboard is
            // upgraded meanwhile and completes.
            hidsim::Device first = hidsim::device("bl1");
            STOP_ON_FAILURE(cutFirstThenOpenForSecond(first));
            STOP_ON_FAILURE(bootLoaderArrives("bl1", kLoaderPath));
            QCOMPARE(m_dialog->rows().size(), 2);
            row = m_dialog->rows().last();
            QVERIFY2(m_dialog->statusText().contains(line), qPrintable(m_dialog->statusText()));
            UpdateFirmwareInfoItem *second = m_dialog->rows().first();
            STOP_ON_FAILURE(restartAndPullOut(second));
            STOP_ON_FAILURE(bootLoaderArrives("bl4", kFourthLoaderPath));
            QTRY_VERIFY_WITH_TIMEOUT(m_dialog->notice()->text() == QStringLiteral("Upgrade successful"), kWaitMs);
            QTRY_VERIFY_WITH_TIMEOUT(!m_window->firmwareTransfer()->isRunning(), kWaitMs);
            QVERIFY(second->isComplete());
            m_dialog->notice()->showNotice(QStringLiteral(" ")); // the next outcome is told anew
            model = QStringLiteral("Kbx054Q");
            loaderPath = kLoaderPath;
            hidsim::clearWrites();
            break;
        }
        case SameSerialTwin:
        case SameSerialUpgradeableTwin:
        case SameSerialTwinOnNotedPath: {
            // The first keyboard waits in its boot loader on port 1-1; a keyboard of its model and serial number
            // answers elsewhere: with the new firmware, so that it has no row of its own, or with the old one, so
            // that the window opened anew lists it beside the note.
            const bool upgradeable = route != SameSerialTwin;
            // The system may give the twin the path the noted keyboard had; it is on a port of its own.
            const std::string twinPath = route == SameSerialTwinOnNotedPath ? kKeyboardPath : kTwinPath;
            hidsim::Device first = hidsim::device("bl1");
            STOP_ON_FAILURE(cutUpgradeMidway(first));
            setPort(twinPath, "1-3");
            if (upgradeable)
                STOP_ON_FAILURE(closeDialog());
            first.plug();
            hidsim::DeviceConfig twin = hidsim::DeviceConfig::keyboard("kb3");
            twin.path = twinPath;
            twin.info = upgradeable ? "M252,A1,B2,C3,Kbx054Q,V1.00.01" : "M252,A1,B2,C3,Kbx054Q,V1.00.03";
            twin.serial = kSerial;
            hidsim::addDevice(twin);
            const QString twinNode = QString::fromStdString(twinPath);
            notifier()->arrive(kKeyboardVid, kKeyboardPid, twinNode);
            QTRY_VERIFY_WITH_TIMEOUT(m_window->devicePage()->getKeyboardLinkMap().value(twinNode), kWaitMs);
            QTRY_COMPARE_WITH_TIMEOUT(m_window->devicePage()->getKeyboardLinkMap().value(twinNode)->getDeviceSnInfo(),
                QString::fromStdString(kSerial), kWaitMs);
            hidsim::clearWrites();
            model = QStringLiteral("Kbx054Q");
            loaderPath = kLoaderPath;
            if (!upgradeable) {
                m_window->ontheHidIntoFirmwareUpgrade(); // looks at the notes again
                row = m_dialog->rows().first();
                break;
            }
            QVERIFY(m_window->checkUpgradeableDevices(1));
            m_dialog = m_window->upgradeDialog();
            // The twin's own row, which answers, and the note's, which Upgrade writes to the boot loader.
            QCOMPARE(m_dialog->rows().size(), 2);
            for (UpdateFirmwareInfoItem *each : m_dialog->rows())
                if (!each->keyboardAnswers())
                    row = each;
            QVERIFY(row);
            QCOMPARE(row->getHidName(), model);
            break;
        }
        }
        QVERIFY(row && m_dialog);
        QVERIFY2(notedModels().contains(model), qPrintable(notedModels().join(", ")));
        for (const std::string &path : { kLoaderPath, kSecondLoaderPath, kFourthLoaderPath, kForeignLoaderPath })
            QVERIFY2(hidsim::writesTo(path).empty(), path.c_str());
        QVERIFY(!row->isComplete());
        QVERIFY(!row->findChild<QLabel *>(QStringLiteral("label_Disconnected"))->isVisible());
        QVERIFY(upgradeButton(row)->isEnabled());
        QVERIFY2(m_dialog->statusText().contains(line), qPrintable(m_dialog->statusText()));

        m_questions.clear();
        upgradeButton(row)->click();
        if (asks) {
            QCOMPARE(m_questions.size(), 1);
            QVERIFY(hidsim::writesTo(loaderPath).empty());
            QVERIFY(notedModels().contains(model));
            QVERIFY(upgradeButton(row)->isEnabled()); // asks again on the next Upgrade
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(m_dialog->notice()->text() == QStringLiteral("Upgrade successful"), kWaitMs);
            QCOMPARE(m_questions.size(), 0);
            QCOMPARE(int(hidsim::writesTo(loaderPath).size()), 1367);
            QVERIFY(!notedModels().contains(model));
            QCOMPARE(enterBootLoaderCount(kTwinPath), 0);
            if (route == SameSerialTwinOnNotedPath || route == SameSerialUpToDateOnNotedPath
                || route == SameSerialOnNotedNodeUpgradedFirst)
                QCOMPARE(enterBootLoaderCount(kKeyboardPath), 0);
        }
    }

    // A start cannot see where a boot loader came from: another keyboard's boot loader found on the noted port 1-1
    // at a start is offered only with the question, whose text names the keyboard, the port and why it asks, and
    // Yes writes it. The note on 1-1 comes from a keyboard that took the restart report and was pulled 1 s later
    // (the wait ended with no boot loader); the same, then the keyboard answered on port 1-3 and was upgraded there;
    // a kill 0.3 s after the restart report, with the boot loader swapped while the program was down; a note
    // written by hand.
    void bootLoaderFoundAtAStartIsAsked_data()
    {
        QTest::addColumn<int>("setUp");
        QTest::newRow("pulled after the restart report") << int(PulledAfterRestart);
        QTest::newRow("then upgraded on another port") << int(UpgradedOnAnotherPort);
        QTest::newRow("killed after the restart report") << int(KilledAfterRestart);
        QTest::newRow("a note written by hand") << int(WrittenByHand);
    }
    void bootLoaderFoundAtAStartIsAsked()
    {
        QFETCH(int, setUp);
        addBootLoader("bl5", kForeignLoaderPath);
        setPort(kForeignLoaderPath, "1-1");
        if (setUp == WrittenByHand) {
            m_window.reset();
            vuq::UpgradeNote note;
            note.model = QStringLiteral("Kbx054Q");
            note.serial = QString::fromStdString(kSerial);
            note.port = QStringLiteral("1-1");
            note.chip = QStringLiteral("M252");
            note.path = QString::fromStdString(kKeyboardPath);
            note.version = QStringLiteral("V1.00.01");
            note.newVersion = QStringLiteral("V1.00.03");
            QVERIFY(vuq::writeUpgradeNotes(userIniPath(), { note }));
            hidsim::device("kb1").unplug();
        } else {
            vuq::FakeTickClock clock;
            m_window->setBootLoaderArrivalTimeout(kWaitMs);
            updateButton()->click();
            QVERIFY(hidsim::waitForCommand(
                kKeyboardPath, vuq::cmd::EnterBootLoader, 1, std::chrono::milliseconds(kWaitMs)));
            QTRY_VERIFY_WITH_TIMEOUT(hidsim::device("bl1").isPlugged(), kWaitMs);
            hidsim::device("bl1").unplug(); // no boot loader stays
            if (setUp == KilledAfterRestart) {
                clock.advance(300);
                m_window.reset();
            } else {
                clock.advance(1000);
                notifier()->remove(kKeyboardVid, kKeyboardPid, QString::fromStdString(kKeyboardPath));
                // The wait ends once the keyboard's link has seen it gone, as it would 30 s on.
                QTRY_VERIFY_WITH_TIMEOUT(!m_dialog->rows().first()->keyboardAnswers(), kWaitMs);
                m_window->setBootLoaderArrivalTimeout(0); // the wait ends now
                QTRY_VERIFY_WITH_TIMEOUT(m_dialog->canClose() && !m_dialog->rows().first()->isUpgradeStarted(), kWaitMs);
            }
            QCOMPARE(notedModels(), QStringList({ "Kbx054Q" }));
            if (setUp == UpgradedOnAnotherPort) {
                // It answers on port 1-3 and is upgraded there; its note on 1-1 stays.
                STOP_ON_FAILURE(closeDialog());
                setPort(kKeyboardPath, "1-3");
                setPort(kLoaderPath, "1-3");
                hidsim::device("kb1").plug();
                notifier()->arrive(kKeyboardVid, kKeyboardPid, QString::fromStdString(kKeyboardPath));
                const auto answers = [this] {
                    const DDeviceKeyboardLink *link
                        = m_window->devicePage()->getKeyboardLinkMap().value(QString::fromStdString(kKeyboardPath));
                    MainHidInterFace *hid = link ? link->getHidInterface() : nullptr;
                    return hid && hid->isHidOpen() && !hid->wasUnplugged()
                        && link->getDeviceSnInfo() == QString::fromStdString(kSerial);
                };
                QTRY_VERIFY_WITH_TIMEOUT(answers(), kWaitMs);
                QTRY_COMPARE_WITH_TIMEOUT(m_window->devicePage()->getKnownHidPaths(),
                    QStringList({ QString::fromStdString(kKeyboardPath) }), kWaitMs);
                // A window that a scan's delayed opening brought meanwhile may hold the link from before: it goes.
                STOP_ON_FAILURE(openWindowAfresh());
                QCOMPARE(m_dialog->rows().size(), 1);
                UpdateFirmwareInfoItem *live = m_dialog->rows().first();
                QVERIFY2(updateButton()->isEnabled(),
                    qPrintable(QStringLiteral("disconnected %1, answers %2, update mode %3, note %4, started %5")
                                   .arg(live->isDisconnected())
                                   .arg(live->keyboardAnswers())
                                   .arg(live->isInUpdateMode())
                                   .arg(live->isNoteRow())
                                   .arg(live->isUpgradeStarted())));
                hidsim::clearWrites();
                m_window->setBootLoaderArrivalTimeout(kWaitMs);
                STOP_ON_FAILURE(startUpgrade());
                QTRY_VERIFY_WITH_TIMEOUT(m_dialog->notice()->text() == QStringLiteral("Upgrade successful"), kWaitMs);
                const QList<vuq::UpgradeNote> notes = vuq::readUpgradeNotes(userIniPath());
                QCOMPARE(notes.size(), 1);
                QCOMPARE(notes.first().port, QStringLiteral("1-1"));
            }
            m_window.reset();
        }

        // The next start: another keyboard's boot loader waits on port 1-1.
        hidsim::device("bl5").plug();
        hidsim::clearWrites();
        int writtenAtQuestion = -1;
        m_atQuestion = [&writtenAtQuestion] { writtenAtQuestion = int(hidsim::writesTo(kForeignLoaderPath).size()); };
        m_window = std::make_unique<DMainWidget>();
        m_window->show();
        QTRY_VERIFY_WITH_TIMEOUT(m_window->upgradeDialog(), kWaitMs);
        m_dialog = m_window->upgradeDialog();
        UpdateFirmwareInfoItem *noted
            = m_dialog->noteRow(QStringLiteral("Kbx054Q"), QString::fromStdString(kSerial), QString(), false);
        QVERIFY(noted);
        QVERIFY(upgradeButton(noted)->isEnabled());
        const QString offeredLine = m_dialog->statusText();
        m_answer = QMessageBox::Yes;
        upgradeButton(noted)->click();
        QCOMPARE(m_questions.size(), 1);
        // Nothing was written to a boot loader for the note: it says no more than that the upgrade did not finish.
        for (const QString &said : { offeredLine, m_questions.first() }) {
            QVERIFY2(said.contains(QStringLiteral("before the program started"))
                    && said.contains(QStringLiteral("unfinished upgrade")) && !said.contains(QStringLiteral("cut off")),
                qPrintable(said));
        }
        const QString question = m_questions.first();
        QVERIFY2(question.contains(QString::fromStdString(kSerial).right(6)) && question.contains(QStringLiteral("1-1")),
            qPrintable(question));
        QCOMPARE(writtenAtQuestion, 0);
        QTRY_VERIFY_WITH_TIMEOUT(m_dialog->notice()->text() == QStringLiteral("Upgrade successful"), kWaitMs);
        QCOMPARE(int(hidsim::writesTo(kForeignLoaderPath).size()), 1367);
    }

    // A late boot loader on the keyboard's port is marked in the note: after a restart of the program it is still
    // written only after the question.
    void lateBootLoaderIsAskedAboutAfterARestart()
    {
        vuq::FakeTickClock clock;
        addBootLoader("bl4", kFourthLoaderPath);
        setPort(kFourthLoaderPath, "1-2");
        STOP_ON_FAILURE(openWithBothKeyboards());
        STOP_ON_FAILURE(restartAndPullOut(m_dialog->rows().at(1)));
        clock.advance(DMainWidget::kBootLoaderWindowMs + 1);
        hidsim::device("bl4").plug();
        m_window->ontheHidIntoFirmwareUpgrade();
        m_window.reset();
        const QList<vuq::UpgradeNote> notes = vuq::readUpgradeNotes(userIniPath());
        QCOMPARE(notes.size(), 1);
        QVERIFY(notes.first().askOnPort);

        m_window = std::make_unique<DMainWidget>();
        m_window->show();
        m_window->onFirmwareUpgradeCheck();
        m_dialog = m_window->upgradeDialog();
        QVERIFY(m_dialog);
        UpdateFirmwareInfoItem *noted = m_dialog->noteRow(
            QStringLiteral("Kbx074QQQQ"), notes.first().serial, QString::fromStdString(kSecondKeyboardPath));
        QVERIFY(noted);
        m_answer = QMessageBox::Yes;
        upgradeButton(noted)->click();
        QCOMPARE(m_questions.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(m_dialog->notice()->text() == QStringLiteral("Upgrade successful"), kWaitMs);
        QCOMPARE(int(hidsim::writesTo(kFourthLoaderPath).size()), 1367);
        QCOMPARE(notedModels(), QStringList());
    }

    // The question about a boot loader on a port that cannot be read is answered Yes after that boot loader left,
    // after another device took its node on another port (another note's, or one no note names), or on its own:
    // nothing is written, the line says why, and the note stays where it was.
    void yesWritesOnlyTheBootLoaderTheQuestionNamed_data()
    {
        QTest::addColumn<QString>("becomes"); // the node's port when the question is answered; "gone": unplugged
        QTest::addColumn<QString>("line");
        QTest::newRow("it left") << QStringLiteral("gone") << QStringLiteral("has left");
        QTest::newRow("its node on another port") << QStringLiteral("2-2") << QStringLiteral("no longer on USB port");
        QTest::newRow("its node on another note's port")
            << QStringLiteral("1-2") << QStringLiteral("where another keyboard's upgrade was noted");
        QTest::newRow("another one on its node and port") << QStringLiteral("replaced") << QStringLiteral("has left");
    }
    void yesWritesOnlyTheBootLoaderTheQuestionNamed()
    {
        QFETCH(QString, becomes);
        QFETCH(QString, line);
        hidsim::Device loader = hidsim::device("bl1");
        STOP_ON_FAILURE(cutUpgradeMidway(loader)); // Kbx054Q noted on port 1-1
        m_window.reset();
        QList<vuq::UpgradeNote> notes = vuq::readUpgradeNotes(userIniPath());
        vuq::UpgradeNote other = notes.first();
        other.model = QStringLiteral("Kbx074QQQQ");
        other.serial = QStringLiteral("FEDCBA9876543210FEDCBA9876543210");
        other.path = QString::fromStdString(kSecondKeyboardPath);
        other.port = QStringLiteral("1-2");
        QVERIFY(vuq::writeUpgradeNotes(userIniPath(), vuq::withNote(notes, other)));
        addBootLoader("bl2", kSecondLoaderPath);
        setPort(kSecondLoaderPath, "");
        hidsim::device("bl2").plug();
        m_window = std::make_unique<DMainWidget>();
        m_window->show();
        m_window->onFirmwareUpgradeCheck();
        m_dialog = m_window->upgradeDialog();
        QVERIFY(m_dialog);
        UpdateFirmwareInfoItem *noted
            = m_dialog->noteRow(QStringLiteral("Kbx054Q"), QString::fromStdString(kSerial), QString());
        QVERIFY(noted);
        m_atQuestion = [this, becomes] {
            if (becomes == QLatin1String("gone") || becomes == QLatin1String("replaced")) {
                hidsim::device("bl2").unplug();
                notifier()->remove(kKeyboardVid, kLoaderPid, QString::fromStdString(kSecondLoaderPath));
            }
            if (becomes == QLatin1String("replaced")) {
                hidsim::device("bl2").plug();
                notifier()->arrive(kKeyboardVid, kLoaderPid, QString::fromStdString(kSecondLoaderPath));
            } else if (becomes != QLatin1String("gone")) {
                setPort(kSecondLoaderPath, becomes.toStdString());
            }
        };
        m_answer = QMessageBox::Yes;
        hidsim::clearWrites();
        upgradeButton(noted)->click();
        QCOMPARE(m_questions.size(), 1);
        QVERIFY2(m_questions.first().contains(QStringLiteral("(unknown)")), qPrintable(m_questions.first()));
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->firmwareTransfer()->isRunning(), kWaitMs);
        QVERIFY(hidsim::writesTo(kSecondLoaderPath).empty());
        QVERIFY2(m_dialog->statusText().contains(line), qPrintable(m_dialog->statusText()));
        QVERIFY(upgradeButton(noted)->isEnabled());
        const QList<vuq::UpgradeNote> after = vuq::readUpgradeNotes(userIniPath());
        QCOMPARE(after.size(), 2);
        QCOMPARE(after.first().model, QStringLiteral("Kbx054Q"));
        QCOMPARE(after.first().port, QStringLiteral("1-1"));
    }

    // The keyboard cut off in its boot loader is plugged into another port: the question names both ports; Yes
    // writes that boot loader, and the note moves to its port, so that a transfer cut off there again is written
    // without a question the next time.
    void yesToTheOtherPortQuestionWritesThereAndMovesTheNote()
    {
        hidsim::Device loader = hidsim::device("bl1");
        STOP_ON_FAILURE(cutUpgradeMidway(loader));
        m_window.reset();
        setPort(kLoaderPath, "2-1");
        loader.plug();
        loader.unplugAfterWrites(200);
        m_window = std::make_unique<DMainWidget>();
        m_window->show();
        m_window->onFirmwareUpgradeCheck();
        m_dialog = m_window->upgradeDialog();
        QVERIFY(m_dialog);
        QVERIFY2(m_dialog->statusText().contains(QStringLiteral("USB port 2-1")), qPrintable(m_dialog->statusText()));
        m_answer = QMessageBox::Yes;
        hidsim::clearWrites();
        updateButton()->click();
        QCOMPARE(m_questions.size(), 1);
        QVERIFY2(m_questions.first().contains(QStringLiteral("2-1")) && m_questions.first().contains("1-1"),
            qPrintable(m_questions.first()));
        QTRY_VERIFY_WITH_TIMEOUT(m_dialog->notice()->text() == QStringLiteral("Upgrade failed"), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->firmwareTransfer()->isRunning(), kWaitMs);
        // Blocks from 0 on went to that boot loader and nowhere else; the note is on its port now.
        const std::vector<hidsim::WriteRecord> writes = hidsim::writesTo(kLoaderPath);
        QVERIFY(writes.size() >= 200);
        QCOMPARE(int(writes.front().at(3) << 8 | writes.front().at(4)), 0);
        QCOMPARE(enterBootLoaderCount(), 0);
        const QList<vuq::UpgradeNote> notes = vuq::readUpgradeNotes(userIniPath());
        QCOMPARE(notes.size(), 1);
        QCOMPARE(notes.first().port, QStringLiteral("2-1"));
        QVERIFY(!notes.first().askOnPort);

        loader.plug();
        hidsim::clearWrites();
        updateButton()->click();
        STOP_ON_FAILURE(expectWholeImageAndSuccess());
        QCOMPARE(m_questions.size(), 1); // no second question
        QCOMPARE(notedModels(), QStringList());
    }

private:
    enum { KeyboardRestarts, KeyboardAnswersThenUnplugged, KeyboardUnpluggedAtOnce };
    enum { NoOther, OtherWaitsBefore, OtherArrives };
    enum { NoRestart, RestartOwnPort, RestartOtherPort, RestartPortUnknown };
    enum { PulledAfterRestart, UpgradedOnAnotherPort, KilledAfterRestart, WrittenByHand };
    enum {
        TwoNotesOnePortLive,
        LateOnOwnPort,
        AfterWaitPortUnknown,
        AfterWaitOtherPort,
        PastGraceThenOwnPort,
        SameSerialTwin,
        SameSerialUpgradeableTwin,
        SameSerialTwinOnNotedPath,
        BorrowedNodeBootLoader,
        BorrowedNodeMouse,
        BackDuringWait,
        BackOnAnotherPortDuringWait,
        LateAfterWait,
        LateWindowClosed,
        LateKilled,
        SameSerialTwinUpgradedFirst,
        SameSerialUpToDateOnNotedPath,
        SameSerialWhileUnplugged,
        SameSerialOnNotedNodeUpgradedFirst,
        CutThenAnotherAt6s,
        CutThenAnotherAt20s,
        MouseOnPortWithinWindow,
        LineKeptAfterAnotherCompletes,
        CutUnheardThenAnotherOnItsNode,
        MouseThenManyElsewhere,
        MouseThenManyOnItsPort,
        LineKeptAfterNoAndAnotherCompletes,
        OwnInTimeFoundAtTheWaitsEnd
    };

    // What the main window started from a timer of 0 ms (the look at a boot loader) has run, and so have the scans.
    void lookedAtAndScanned()
    {
        const vuq::HotPlugScheduler *scans = m_window->hotPlugScheduler();
        bool marked = false;
        QTimer::singleShot(0, this, [&marked] { marked = true; });
        QTRY_VERIFY_WITH_TIMEOUT(marked && !scans->isScanning() && !scans->hasPendingChanges(), kWaitMs);
        marked = false;
        QTimer::singleShot(0, this, [&marked] { marked = true; });
        QTRY_VERIFY_WITH_TIMEOUT(marked, kWaitMs);
    }

    // A boot loader is plugged and the program hears it arrive and looks at it.
    void bootLoaderArrives(const std::string &id, const std::string &path)
    {
        hidsim::device(id).plug();
        notifier()->arrive(kKeyboardVid, kLoaderPid, QString::fromStdString(path));
        m_window->ontheHidIntoFirmwareUpgrade();
    }

    // The row's keyboard is told to restart (its answers come within the grace) and is pulled out instead; the
    // program has seen it go.
    void restartAndPullOut(UpdateFirmwareInfoItem *row)
    {
        const QString path = row->getHidPath();
        upgradeButton(row)->click();
        QVERIFY(hidsim::waitForCommand(
            path.toStdString(), vuq::cmd::EnterBootLoader, 1, std::chrono::milliseconds(kWaitMs)));
        hidsim::device("kb2").unplug();
        notifier()->remove(kKeyboardVid, kKeyboardPid, path);
        QTRY_VERIFY_WITH_TIMEOUT(!row->keyboardAnswers(), kWaitMs);
        QVERIFY2(m_dialog->statusText().contains(QStringLiteral("Waiting for")), qPrintable(m_dialog->statusText()));
    }

    // The boot loader is pulled out after 390 writes of the upgrade started from the first keyboard's row.
    // The first keyboard is cut off in its boot loader, which is then pulled (`loader`); the second keyboard is
    // connected and the window opened anew for it.
    void cutFirstThenOpenForSecond(hidsim::Device &loader)
    {
        STOP_ON_FAILURE(cutUpgradeMidway(loader));
        STOP_ON_FAILURE(closeDialog());
        STOP_ON_FAILURE(connectSecondKeyboard());
        QVERIFY(m_window->checkUpgradeableDevices(1));
        m_dialog = m_window->upgradeDialog();
        QVERIFY(m_dialog);
    }

    void cutUpgradeMidway(hidsim::Device &loader)
    {
        loader.unplugAfterWrites(390);
        STOP_ON_FAILURE(startUpgrade());
        QTRY_VERIFY_WITH_TIMEOUT(m_dialog->notice()->text() == QStringLiteral("Upgrade failed"), kWaitMs);
    }

    void closeDialog()
    {
        m_dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
        QTRY_VERIFY(!m_dialog);
    }

    void addBootLoader(const std::string &id, const std::string &path)
    {
        hidsim::DeviceConfig loader = hidsim::DeviceConfig::bootLoader(id);
        loader.pid = kLoaderPid;
        loader.path = path;
        loader.plugged = false;
        hidsim::addDevice(loader);
    }

    // The window opens anew with a row for each keyboard, the second one connected beside the first.
    void openWithBothKeyboards()
    {
        STOP_ON_FAILURE(closeDialog());
        hidsim::device("kb2").plug();
        notifier()->arrive(kKeyboardVid, kKeyboardPid, QString::fromStdString(kSecondKeyboardPath));
        QTRY_COMPARE_WITH_TIMEOUT(m_window->devicePage()->getKnownHidPaths().size(), 2, kWaitMs);
        DDeviceKeyboardLink *link
            = m_window->devicePage()->getKeyboardLinkMap().value(QString::fromStdString(kSecondKeyboardPath));
        QVERIFY(link);
        QTRY_VERIFY_WITH_TIMEOUT(!link->getDeviceSnInfo().isEmpty(), kWaitMs);
        // A window that a scan's delayed opening brought meanwhile may list one keyboard: it goes.
        STOP_ON_FAILURE(openWindowAfresh());
        QCOMPARE(m_dialog->rows().size(), 2);
    }

    // Every window a scan's delayed opening brought goes, and so does one that opens while another closes; then the
    // window opens for a check. Nothing opens between the last look and the check, which opens its window at once; a
    // delayed opening that comes later finds it open and does nothing.
    void openWindowAfresh()
    {
        while (m_window->upgradeDialog()) {
            m_dialog = m_window->upgradeDialog();
            STOP_ON_FAILURE(closeDialog());
        }
        QVERIFY(m_window->checkUpgradeableDevices(1));
        m_dialog = m_window->upgradeDialog();
        QVERIFY(m_dialog);
    }

    static QPushButton *upgradeButton(UpdateFirmwareInfoItem *row)
    {
        return row->findChild<QPushButton *>(QStringLiteral("pushButton_Update"));
    }

    // The second keyboard, of older firmware, is connected and becomes the only one the device page knows.
    void connectSecondKeyboard()
    {
        hidsim::device("kb2").plug();
        notifier()->arrive(kKeyboardVid, kKeyboardPid, QString::fromStdString(kSecondKeyboardPath));
        QTRY_COMPARE_WITH_TIMEOUT(m_window->devicePage()->getKnownHidPaths(),
            QStringList({ QString::fromStdString(kSecondKeyboardPath) }), kWaitMs);
    }

    QPushButton *updateButton() const
    {
        return m_dialog->rows().first()->findChild<QPushButton *>(QStringLiteral("pushButton_Update"));
    }

    // Every block of the image went to the boot loader once since the log was cleared, then the end report; the
    // keyboard is back with the new firmware and was not told again to restart in its boot loader.
    void expectWholeImageAndSuccess()
    {
        QTRY_VERIFY_WITH_TIMEOUT(m_dialog->notice()->text() == QStringLiteral("Upgrade successful"), kWaitMs);
        QList<int> blocks;
        for (const hidsim::WriteRecord &w : hidsim::writesTo(kLoaderPath))
            blocks.append(w.at(3) << 8 | w.at(4));
        QCOMPARE(blocks.size(), 1367);
        for (int i = 0; i < 1366; ++i)
            QCOMPARE(blocks.at(i), i);
        QCOMPARE(blocks.last(), 0xFFFF);
        QCOMPARE(enterBootLoaderCount(), 0);
        QCOMPARE(QString::fromStdString(hidsim::device("kb1").information()),
            QStringLiteral("M252,A1,B2,C3,Kbx054Q,V1.00.03"));
    }

    QString progressText() const
    {
        return m_dialog->rows().first()->findChild<QLabel *>(QStringLiteral("label_ProgressNum"))->text();
    }

    static QString userIniPath()
    {
        return QStringLiteral("%1/%2").arg(
            DDataManager::getInstance()->getUserConfigPath(), QString::fromLatin1(vuq::UserIniName));
    }

    // The models of the notes in the settings file, in their order.
    static QStringList notedModels()
    {
        QStringList models;
        for (const vuq::UpgradeNote &note : vuq::readUpgradeNotes(userIniPath()))
            models.append(note.model);
        return models;
    }

    static int informationRequestsTo(const std::string &path)
    {
        int count = 0;
        for (const hidsim::WriteRecord &w : hidsim::writesTo(path))
            count += w.command() == vuq::cmd::Information;
        return count;
    }

    static int enterBootLoaderCount(const std::string &path = kKeyboardPath)
    {
        int count = 0;
        for (const hidsim::WriteRecord &w : hidsim::writesTo(path))
            count += w.command() == vuq::cmd::EnterBootLoader;
        return count;
    }

    void startUpgrade()
    {
        UpdateFirmwareInfoItem *row = m_dialog->rows().first();
        row->findChild<QPushButton *>(QStringLiteral("pushButton_Update"))->click();
        QVERIFY(
            hidsim::waitForCommand(kKeyboardPath, vuq::cmd::EnterBootLoader, 1, std::chrono::milliseconds(kWaitMs)));
        // The keyboard restarts in its boot loader: it leaves and the boot loader arrives.
        QTRY_VERIFY_WITH_TIMEOUT(hidsim::device("bl1").isPlugged(), kWaitMs);
        notifier()->remove(kKeyboardVid, kKeyboardPid, QString::fromStdString(kKeyboardPath));
        notifier()->arrive(kKeyboardVid, kLoaderPid, QString::fromStdString(kLoaderPath));
        QTRY_VERIFY_WITH_TIMEOUT(!hidsim::writesTo(kLoaderPath).empty(), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->firmwareTransfer()->isRunning(), kWaitMs);
    }

    vuq::FakeDeviceNotifier *notifier() const { return m_source->latest(); }

    void setPort(const std::string &path, const std::string &port)
    {
        std::lock_guard<std::mutex> lock(m_portsLock);
        m_ports[path] = port;
    }

    std::mutex m_portsLock;
    std::map<std::string, std::string> m_ports;
    std::unique_ptr<vuq::FakeDeviceNotifierSource> m_source;
    std::unique_ptr<DMainWidget> m_window;
    QPointer<DUpdateFirmwareDia> m_dialog;
    QList<int> m_progress;
    QMessageBox::StandardButton m_answer = QMessageBox::No;
    QStringList m_questions;
    int m_windowsShown = 0;
    QList<int> m_enterBootLoaderAtQuestion;
    std::function<void()> m_atQuestion;
};

QTEST_MAIN(TestFirmwareUpgradeFlow)
#include "tst_firmwareupgradeflow.moc"
