// The upgrade check and the upgrade dialog on simulated keyboards: which devices are offered, how the window
// opens, and what the dialog does with a row's "Upgrade", the transfer's progress and its outcome.
#include "data/ddatamanager.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/firmwaretransfer.h"
#include "hid/fixedtext.h"
#include "hid/hidreport.h"
#include "hid/mainhidinterface.h"
#include "platform/devicenotifier_fake.h"
#include "ui/firmware/dupdatefirmwaredia.h"
#include "ui/firmware/updatefirmwareinfoitem.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/textmovewidget.h"
#include "ui/widgets/themetemplate.h"

#include "hidsim.h"
#include "reportflush.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Upper bound in milliseconds for every wait in this file; the QTRY macros and waits return as
// soon as their condition holds, so a passing test rarely comes near it.
constexpr int kWaitMs = 20000;
const std::string kFirstPath = "/dev/hidraw3";
// The two keyboards of openWithTwoDevices sit here: the Kbx054Q one on kFirstPath, the Kbx074QQQQ
// one on kSecondPath.
const std::string kSecondPath = "/dev/hidraw7";

// Builds a simulated keyboard on the given node with the given info string; as the tests read it,
// the fifth comma-separated field is the model and the sixth the running version. Every keyboard
// made here gets the same serial unless the caller overrides it, as
// outcomeToastLeavesEveryRowClear does.
hidsim::DeviceConfig keyboard(const std::string &id, const std::string &path, const std::string &info)
{
    hidsim::DeviceConfig config = hidsim::DeviceConfig::keyboard(id);
    config.path = path;
    config.info = info;
    config.serial = "0123456789ABCDEF0123456789ABCDEF";
    return config;
}

// Counts the EnterBootLoader reports written to a node, and also checks their shape: it returns -1
// as soon as one is not 64 bytes with 0x01 at index 0 and zeros from index 2 on. So comparing the
// result with 1 checks both that exactly one was sent and that it carried nothing but the command.
int enterBootLoaderWrites(const std::string &path)
{
    int count = 0;
    for (const hidsim::WriteRecord &write : hidsim::writesTo(path)) {
        if (write.command() != vuq::cmd::EnterBootLoader)
            continue;
        ++count;
        // The 62 bytes from index 2 to 63 must all be zero. For example, a write with a stray byte
        // at index 5 has only 61 zeros and makes the whole count -1.
        if (write.data.size() != 64 || write.at(0) != 0x01
            || std::count(write.data.begin() + 2, write.data.end(), 0) != 62)
            return -1;
    }
    return count;
}

// Found by object name; a row without the button yields nullptr, which the callers do not check.
QPushButton *upgradeButton(UpdateFirmwareInfoItem *row)
{
    return row->findChild<QPushButton *>(QStringLiteral("pushButton_Update"));
}

// Dereferences the findChild result unchecked, so a wrong label name crashes the test instead of
// failing a comparison.
QString label(QWidget *row, const char *name)
{
    return row->findChild<QLabel *>(QLatin1String(name))->text();
}

} // namespace

class TestFirmwareUpgrade : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Installs a runner that only shows the dialog and returns 0 at once, so each test keeps
    // control and can click and inspect the dialog while the QTRY waits run the event loop.
    void initTestCase()
    {
        DMainWidget::setFirmwareDialogRunner([](QDialog *dialog) {
            dialog->show();
            return 0;
        });
    }

    // An empty function object takes the installed runner out again after the last test.
    void cleanupTestCase() { DMainWidget::setFirmwareDialogRunner({}); }

    // Each test starts with a fresh simulator and a fresh fake notifier source; the window is
    // created later by startWindow.
    void init()
    {
        hidsim::reset();
        m_source = std::make_unique<vuq::FakeDeviceNotifierSource>();
    }

    // The window is dropped before the notifier source, the reverse of the order they were created
    // in.
    void cleanup()
    {
        m_window.reset();
        m_source.reset();
    }

    // Four keyboards: kb1 and kb3 run versions older than V1.00.03 and are offered, kb2 already
    // runs V1.00.03 and kb4's model has no image. kb1's lowercase middle fields do not keep it
    // from being offered.
    void onlyNewerImagesOfKnownModelsAreOffered()
    {
        hidsim::addDevice(keyboard("kb1", kFirstPath, "M252,a1,b2,c3,Kbx054Q,V1.00.01"));
        hidsim::addDevice(keyboard("kb2", "/dev/hidraw5", "M252,A1,B2,C3,Kbx074QQQQ,V1.00.03")); // current
        hidsim::addDevice(keyboard("kb3", kSecondPath, "M252,A1,B2,C3,Kbx074QQQQ,V1.00.02"));
        hidsim::addDevice(keyboard("kb4", "/dev/hidraw9", "M252,A1,B2,C3,Kbx027QQQQ,V1.00.01")); // no image
        startWindow();
        // The argument tells where the check comes from: 0 after a scan, 1 from the settings, as
        // the later tests show.
        QVERIFY(m_window->checkUpgradeableDevices(0));
        QCOMPARE(paths(m_window->upgradeList()), QStringList({ "/dev/hidraw3", "/dev/hidraw7" }));
        // The offered version is the one of the built-in Kbx054Q image, not the keyboard's own
        // V1.00.01.
        QCOMPARE(QByteArray(m_window->upgradeList().at(0).newVersion), QByteArray("V1.00.03"));
    }

    // After a scan the window opens 1300 ms later, over the dimmed main window, and only once.
    void scanOpensTheWindowOnceAfterADelay()
    {
        hidsim::addDevice(keyboard("kb1", kFirstPath, "M252,A1,B2,C3,Kbx054Q,V1.00.01"));
        startWindow();
        QVERIFY(m_window->checkUpgradeableDevices(0));
        // Right after the check no dialog exists; QTRY then runs the event loop so the delayed
        // opening can fire.
        QVERIFY(!m_window->upgradeDialog()); // not yet
        QTRY_VERIFY_WITH_TIMEOUT(m_window->upgradeDialog(), kWaitMs);
        QCOMPARE(m_window->upgradeWindowOpenings(), 1);
        // After a scan the window dims itself; compare settingsCheck, where it does not.
        QVERIFY(overlay()->isVisible());
        QCOMPARE(m_window->upgradeDialog()->rows().size(), 1);
        UpdateFirmwareInfoItem *row = m_window->upgradeDialog()->rows().first();
        QCOMPARE(label(row, "label_HidLikeName"), QStringLiteral("Vuq Strike 104 Pro"));
        QCOMPARE(label(row, "label_OldVer"), QStringLiteral("V1.00.01"));
        QCOMPARE(label(row, "label_NewVer"), QStringLiteral("V1.00.03"));
        // A fresh row shows no progress.
        QCOMPARE(label(row, "label_ProgressNum"), QStringLiteral("0%"));

        // A second check while it is open opens nothing more.
        QVERIFY(m_window->checkUpgradeableDevices(1));
        // The counter stays at 1: the settings check found the dialog already open.
        QCOMPARE(m_window->upgradeWindowOpenings(), 1);
    }

    // A window opened from the settings while a scan's opening was still due takes its place: closed, it does not
    // come back by itself.
    void aWindowOpenedMeanwhileTakesTheScansOpening()
    {
        hidsim::addDevice(keyboard("kb1", kFirstPath, "M252,A1,B2,C3,Kbx054Q,V1.00.01"));
        startWindow();
        // With no delay the scan's opening becomes a zero-time event, so the settings check on the
        // next line runs while it is still pending.
        m_window->setOpenAfterScanDelay(0);
        QVERIFY(m_window->checkUpgradeableDevices(0)); // due at the next turn of the event loop
        QVERIFY(m_window->checkUpgradeableDevices(1));
        // QPointer, because the dialog is deleted once closed and a plain pointer would dangle.
        QPointer<DUpdateFirmwareDia> dialog = m_window->upgradeDialog();
        QVERIFY(dialog);
        dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
        QVERIFY(!m_window->upgradeDialog());
        // A marker queued behind the scan's opening: once it ran, so did the opening.
        bool passed = false;
        QTimer::singleShot(0, [&passed] { passed = true; });
        QTRY_VERIFY_WITH_TIMEOUT(passed, kWaitMs);
        // The pending opening ran after the close and left the dialog closed; the openings counter
        // still shows only the settings one.
        QVERIFY(!m_window->upgradeDialog());
        QCOMPARE(m_window->upgradeWindowOpenings(), 1);
    }

    void settingsCheck()
    {
        // The keyboard already runs V1.00.03, the image's version, so there is nothing to offer.
        hidsim::addDevice(keyboard("kb1", kFirstPath, "M252,A1,B2,C3,Kbx054Q,V1.00.03"));
        startWindow();
        // From the settings an empty result returns false, while the scan check on the next line
        // still returns true with nothing to show.
        QVERIFY(!m_window->checkUpgradeableDevices(1)); // nothing to offer: the settings say so
        QVERIFY(m_window->checkUpgradeableDevices(0)); // after a scan nothing happens
        QVERIFY(!m_window->upgradeDialog());

        // The window goes before the simulator is reset, so it never sees a simulator without its
        // devices.
        m_window.reset();
        hidsim::reset();
        hidsim::addDevice(keyboard("kb2", kSecondPath, "M252,A1,B2,C3,Kbx054Q,V1.00.01"));
        startWindow();
        QVERIFY(m_window->checkUpgradeableDevices(1));
        QVERIFY(m_window->upgradeDialog()); // at once, and the settings dim the window themselves
        // Unlike the scan path, the settings path leaves the overlay hidden.
        QVERIFY(!overlay()->isVisible());
    }

    void upgradeRunsOneRowAtATime()
    {
        DUpdateFirmwareDia *dialog = openWithTwoDevices();
        UpdateFirmwareInfoItem *first = dialog->rows().at(0);
        UpdateFirmwareInfoItem *second = dialog->rows().at(1);
        // Argument 0 of sigStartHidUpgrade is the node path and argument 2 the model name.
        QSignalSpy started(dialog, &DUpdateFirmwareDia::sigStartHidUpgrade);

        upgradeButton(first)->click();
        // The second click starts nothing more: the spy sees one start.
        upgradeButton(first)->click();
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.first().at(0).toString(), QString::fromStdString(kFirstPath));
        QCOMPARE(started.first().at(2).toString(), QStringLiteral("Kbx054Q"));
        QVERIFY(hidsim::waitForCommand(kFirstPath, vuq::cmd::EnterBootLoader, 1, std::chrono::milliseconds(kWaitMs)));
        // The count is taken only once flushReports has returned true for the row's interface.
        QVERIFY(vuqtest::flushReports(first->getHidInterface(), kFirstPath));
        QCOMPARE(enterBootLoaderWrites(kFirstPath), 1);
        QCOMPARE(enterBootLoaderWrites(kSecondPath), 0);
        // While a row runs, its own button stays enabled and the other rows' are disabled.
        QVERIFY(upgradeButton(first)->isEnabled());
        QVERIFY(!upgradeButton(second)->isEnabled());

        // Close does nothing while the transfer runs, whichever way it is asked for.
        QVERIFY(dialog->statusText().contains(QStringLiteral("Waiting for the keyboard to restart in update mode")));
        // No boot loader is simulated here, so the dialog is moved into the transfer state by
        // hand.
        dialog->showTransferStarted();
        QSignalSpy closing(dialog, &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose);
        dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
        // close() reports the refusal by returning false.
        QVERIFY(!dialog->close());
        dialog->reject();
        QVERIFY(dialog->isVisible());
        QCOMPARE(closing.size(), 0);

        // 779 of 1366 blocks is 57.03 %, shown as 57 on both the label and the bar.
        dialog->emitUpgradeProgress(1366, 779);
        QCOMPARE(label(first, "label_ProgressNum"), QStringLiteral("57%"));
        QCOMPARE(first->findChild<QProgressBar *>()->value(), 57);

        dialog->emitUpgradeFirmwareSuc();
        // Success switches the row's stacked widget to page_2, which holds the completion caption.
        QCOMPARE(first->findChild<QStackedWidget *>()->currentWidget()->objectName(), QStringLiteral("page_2"));
        QCOMPARE(label(first, "label_SuccessfulTip"), QStringLiteral("Complete"));
        QCOMPARE(dialog->notice()->text(), QStringLiteral("Upgrade successful"));
        QVERIFY(upgradeButton(first)->isEnabled());
        QVERIFY(upgradeButton(second)->isEnabled());

        // Another row can go next.
        upgradeButton(second)->click();
        // Once the first row has ended, the second row's click reaches its keyboard.
        QVERIFY(hidsim::waitForCommand(kSecondPath, vuq::cmd::EnterBootLoader, 1, std::chrono::milliseconds(kWaitMs)));
    }

    void outcomeToastLeavesEveryRowClear_data()
    {
        QTest::addColumn<bool>("success");
        QTest::newRow("successful") << true;
        QTest::newRow("failed") << false;
    }

    // The toast that tells an upgrade's outcome covers no row: the captions of the rows below stay readable.
    void outcomeToastLeavesEveryRowClear()
    {
        QFETCH(bool, success);
        // Three keyboards; kb1 and kb3 share a model, so three rows are listed, not two.
        const char *const devices[][3] = { { "kb1", "/dev/hidraw3", "M252,A1,B2,C3,Kbx054Q,V1.00.01" },
            { "kb2", "/dev/hidraw7", "M252,A1,B2,C3,Kbx074QQQQ,V1.00.01" },
            { "kb3", "/dev/hidraw9", "M252,A1,B2,C3,Kbx054Q,V1.00.01" } };
        int serial = 0;
        for (const auto &device : devices) {
            hidsim::DeviceConfig config = keyboard(device[0], device[1], device[2]);
            // Gives the keyboards serials ending in 1, 2 and 3 in place of the one keyboard() sets
            // for all.
            config.serial = "0123456789ABCDEF0123456789ABCDE" + std::to_string(++serial);
            hidsim::addDevice(config);
        }
        startWindow();
        QVERIFY(m_window->checkUpgradeableDevices(1));
        DUpdateFirmwareDia *dialog = m_window->upgradeDialog();
        QVERIFY(dialog);
        // Waiting for exposure lets the layout settle before any geometry is compared.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->rows().size(), 3);

        for (UpdateFirmwareInfoItem *row : dialog->rows()) {
            upgradeButton(row)->click();
            // Each row in turn is started and driven to its outcome by hand, without a boot
            // loader.
            dialog->showTransferStarted();
            if (success)
                dialog->emitUpgradeFirmwareSuc();
            else
                dialog->emitUpgradeFirmwareFailed();
            // QTRY, because the toast may become visible only after the event loop has run.
            QTRY_VERIFY(dialog->notice()->isVisible());
            QCOMPARE(dialog->notice()->text(), success ? QStringLiteral("Upgrade successful") : QStringLiteral("Upgrade failed"));
            const QRect toast = dialog->notice()->geometry();
            QVERIFY(dialog->rect().contains(toast));
            for (UpdateFirmwareInfoItem *other : dialog->rows()) {
                // The row's top-left is mapped into dialog coordinates, the frame in which the
                // toast's geometry is compared against it.
                const QRect shown(other->mapTo(dialog, QPoint(0, 0)), other->size());
                QVERIFY2(!toast.intersects(shown),
                    qPrintable(QStringLiteral("toast %1,%2 %3x%4 over the row at %5,%6 %7x%8")
                                   .arg(toast.x()).arg(toast.y()).arg(toast.width()).arg(toast.height())
                                   .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
            }
        }
    }

    // A failed upgrade can be started again from its row, and holds up no other row.
    void failureLeavesTheRowReadyAndTheDialogClosable()
    {
        DUpdateFirmwareDia *dialog = openWithTwoDevices();
        UpdateFirmwareInfoItem *first = dialog->rows().at(0);
        upgradeButton(first)->click();
        dialog->showTransferStarted();
        // During a transfer the dialog refuses to close.
        QVERIFY(!dialog->canClose());
        dialog->emitUpgradeFirmwareFailed();
        // A failure makes it closable again.
        QVERIFY(dialog->canClose());
        QCOMPARE(dialog->notice()->text(), QStringLiteral("Upgrade failed"));
        QVERIFY(upgradeButton(dialog->rows().at(1))->isEnabled());
        QVERIFY(upgradeButton(first)->isEnabled());
        upgradeButton(first)->click();
        // Two EnterBootLoader writes are awaited: the first click's and the retry's.
        QVERIFY(hidsim::waitForCommand(kFirstPath, vuq::cmd::EnterBootLoader, 2, std::chrono::milliseconds(kWaitMs)));
        // The retry is failed too, so the Close below is honoured.
        dialog->emitUpgradeFirmwareFailed();

        QSignalSpy closing(dialog, &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose);
        dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
        QCOMPARE(closing.size(), 1);
        QVERIFY(!m_window->upgradeDialog());
        QVERIFY(!overlay()->isVisible());
        QPointer<DUpdateFirmwareDia> gone = dialog;
        // Deletion happens later, so QTRY keeps the event loop running until the QPointer clears.
        QTRY_VERIFY(!gone); // deleted once closed
    }

    // The device cannot be told to restart (its link is closed): nothing starts, the line says why, and every
    // row can start again. A boot loader that never shows up ends in the failure state (below).
    void upgradeThatCannotStartFails()
    {
        DUpdateFirmwareDia *dialog = openWithTwoDevices();
        // Reaches the device page's link for kFirstPath and closes its HID interface, so the
        // restart request cannot be sent.
        m_window->devicePage()
            ->getKeyboardLinkMap()
            .value(QString::fromStdString(kFirstPath))
            ->getHidInterface()
            ->hidClose();
        upgradeButton(dialog->rows().at(0))->click();
        // Nothing is pending, so the dialog may close at once.
        QVERIFY(dialog->canClose());
        QVERIFY2(dialog->statusText().contains(QStringLiteral("did not restart")), qPrintable(dialog->statusText()));
        QCOMPARE(enterBootLoaderWrites(kFirstPath), 0);
        QVERIFY(upgradeButton(dialog->rows().at(0))->isEnabled());
        QVERIFY(upgradeButton(dialog->rows().at(1))->isEnabled());
    }

    void bootLoaderThatNeverArrivesFails()
    {
        DUpdateFirmwareDia *dialog = openWithTwoDevices();
        // A 50 ms arrival timeout ends the wait quickly, since no boot loader is ever simulated.
        m_window->setBootLoaderArrivalTimeout(50);
        QSignalSpy failed(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
        upgradeButton(dialog->rows().at(1))->click();
        QVERIFY(dialog->statusText().contains(QStringLiteral("Waiting for the keyboard to restart in update mode")));
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, kWaitMs);
        QVERIFY(dialog->canClose());
        QCOMPARE(dialog->notice()->text(), QStringLiteral("Upgrade failed"));
        // The reason stays on screen after the toast has gone, and the row can try again.
        QSignalSpy toastGone(dialog->notice(), &CbNotice::sigFinished);
        // Waits for the toast to finish before checking that the reason stays on the status line.
        QVERIFY(toastGone.wait(kWaitMs));
        QVERIFY(dialog->statusText().contains(QStringLiteral("did not restart in update mode")));
        QVERIFY(upgradeButton(dialog->rows().at(1))->isEnabled());
    }

    // Closing while the keyboard is awaited cancels the upgrade: no failure, no transfer when the wait ends.
    void closingWhileWaitingCancels()
    {
        DUpdateFirmwareDia *dialog = openWithTwoDevices();
        m_window->setBootLoaderArrivalTimeout(50);
        QSignalSpy failed(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
        QSignalSpy closing(dialog, &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose);
        upgradeButton(dialog->rows().at(0))->click();
        QVERIFY(hidsim::waitForCommand(kFirstPath, vuq::cmd::EnterBootLoader, 1, std::chrono::milliseconds(kWaitMs)));
        // Unlike during a transfer, the dialog may close while it waits for the boot loader.
        QVERIFY(dialog->canClose());
        dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
        QCOMPARE(closing.size(), 1);
        QVERIFY(!m_window->upgradeDialog());
        QPointer<DUpdateFirmwareDia> gone = dialog;
        QTRY_VERIFY(!gone);
        // Neither a failure nor a running transfer follows the close.
        QCOMPARE(failed.size(), 0);
        QVERIFY(!m_window->firmwareTransfer()->isRunning());
    }

    // A device that left before the window opened has a row that cannot start anything.
    void rowWithoutDeviceIsDisabled()
    {
        // A row built by hand with no device behind it, so its button must be disabled and page_3
        // shown.
        HidFirmwareInfo info;
        vuq::setFixedText(info.hidName, QStringLiteral("Kbx054Q"));
        vuq::setFixedText(info.hidPath, QStringLiteral("/dev/hidraw3"));
        DUpdateFirmwareDia dialog;
        dialog.setUpgradeDeviceList({ info }, {});
        QCOMPARE(dialog.rows().size(), 1);
        QVERIFY(!upgradeButton(dialog.rows().first())->isEnabled());
        QCOMPARE(dialog.rows().first()->findChild<QStackedWidget *>()->currentWidget()->objectName(),
            QStringLiteral("page_3"));
        // Setting a list of two replaces the rows instead of adding to them.
        dialog.setUpgradeDeviceList({ info, info }, {});
        QCOMPARE(dialog.rows().size(), 2);
        QCOMPARE(dialog.findChildren<UpdateFirmwareInfoItem *>().size() - 1, 2); // the first row's is going
    }

    // A row's keyboard is unplugged while the window is open: the row says so in place of its button, the other
    // row can still upgrade, and the keyboard that comes back on its path can be upgraded from its row again.
    void rowFollowsItsKeyboard()
    {
        DUpdateFirmwareDia *dialog = openWithTwoDevices();
        UpdateFirmwareInfoItem *second = dialog->rows().at(1);
        const QString path = QString::fromStdString(kSecondPath);
        // The simulator takes the keyboard away, and the fake notifier reports the removal for the
        // same path; the window hears of it only through the notifier.
        hidsim::device("kb2").unplug();
        m_source->latest()->remove(0x0416, 0xC345, path);
        QTRY_VERIFY_WITH_TIMEOUT(
            second->findChild<QLabel *>(QStringLiteral("label_Disconnected"))->isVisible(), kWaitMs);
        QVERIFY(!upgradeButton(second)->isVisible());
        QVERIFY(upgradeButton(dialog->rows().at(0))->isEnabled());

        hidsim::device("kb2").plug();
        // Plugging back in likewise needs both the simulated device and the notifier's arrival.
        m_source->latest()->arrive(0x0416, 0xC345, path);
        QTRY_VERIFY_WITH_TIMEOUT(upgradeButton(second)->isVisible(), kWaitMs);
        QVERIFY(upgradeButton(second)->isEnabled());
        upgradeButton(second)->click();
        // The returned keyboard receives the restart request, so the row really is usable again.
        QVERIFY(hidsim::waitForCommand(kSecondPath, vuq::cmd::EnterBootLoader, 1, std::chrono::milliseconds(kWaitMs)));
    }

    // Pressed after its keyboard's connection went and before the window heard of it, a row says why it starts
    // nothing.
    void rowWhoseConnectionWentSaysSo()
    {
        HidFirmwareInfo info;
        vuq::setFixedText(info.hidName, QStringLiteral("Kbx054Q"));
        vuq::setFixedText(info.hidPath, QStringLiteral("/dev/hidraw3"));
        UpdateFirmwareInfoItem row;
        // The row gets an interface created here, with no window in between.
        auto *hid = new MainHidInterFace(1, QStringLiteral("Kbx054Q"));
        row.setFirmwareInfo(info, hid, QString());
        row.show();
        QVERIFY(upgradeButton(&row)->isVisible());
        // The interface is deleted while the row keeps showing its button, and nothing tells the
        // row of it before the click.
        delete hid;
        QSignalSpy started(&row, &UpdateFirmwareInfoItem::sigStartUpgradeing);
        upgradeButton(&row)->click();
        // The click sends no start signal and shows the disconnected label instead.
        QCOMPARE(started.size(), 0);
        QVERIFY(row.findChild<QLabel *>(QStringLiteral("label_Disconnected"))->isVisible());
    }

    // The moving warning reads on the window's ground in each theme: its amber where it reads, darker where not.
    void warningReads_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<bool>("amber");
        QTest::newRow("dark") << 0 << true;
        QTest::newRow("light") << 1 << false;
    }

    void warningReads()
    {
        QFETCH(int, theme);
        QFETCH(bool, amber);
        // Theme 0 is the dark one and 1 the light one, as the data rows name them.
        DDataManager::getInstance()->loadThemeConfig(theme);
        // The guard puts the dark theme back when the test leaves, also when a failed QVERIFY
        // returns early.
        const auto restore = qScopeGuard([] { DDataManager::getInstance()->loadThemeConfig(0); });
        DUpdateFirmwareDia dialog;
        auto *tip = dialog.findChild<TextMoveWidget *>(QStringLiteral("widget_Tip"));
        QVERIFY(tip);
        const QColor text = tip->findChild<QLabel *>()->palette().color(QPalette::WindowText);
        // The dialog's upgrade background colour at full opacity, the ground the warning text is
        // read on.
        const QColor ground = vuq::themeColor(DDataManager::getInstance()->getThemeColors().UpgradeBgColor, 255);
        QVERIFY2(vuq::contrastRatio(text, ground) >= vuq::kBodyTextContrast, qPrintable(text.name()));
        // In the dark theme the text is exactly amber 255,200,0; in the light theme it is some
        // other, darker colour.
        QCOMPARE(text == QColor(255, 200, 0), amber);
    }

private:
    void startWindow()
    {
        // The old window is destroyed before the new one is built, so two windows never exist at
        // once.
        m_window.reset();
        m_window = std::make_unique<DMainWidget>();
        m_window->show();
    }

    // Both keyboards run V1.00.01 and so are offered; the settings check opens the dialog at once.
    // It returns null if nothing opened, and callers use the result without checking.
    DUpdateFirmwareDia *openWithTwoDevices()
    {
        hidsim::addDevice(keyboard("kb1", kFirstPath, "M252,A1,B2,C3,Kbx054Q,V1.00.01"));
        hidsim::addDevice(keyboard("kb2", kSecondPath, "M252,A1,B2,C3,Kbx074QQQQ,V1.00.01"));
        startWindow();
        m_window->checkUpgradeableDevices(1);
        DUpdateFirmwareDia *dialog = m_window->upgradeDialog();
        if (dialog)
            static_cast<void>(QTest::qWaitForWindowExposed(dialog));
        return dialog;
    }

    // The dimming overlay is the direct child named "widget" whose style sheet carries the dimming
    // colour; nullptr if there is none, and callers do not check.
    QWidget *overlay() const
    {
        for (QWidget *child : m_window->findChildren<QWidget *>(QStringLiteral("widget"), Qt::FindDirectChildrenOnly))
            if (child->styleSheet().contains(QStringLiteral("rgba(10, 10, 10, 100)")))
                return child;
        return nullptr;
    }

    // Returns the hidPath text of each entry, in list order.
    static QStringList paths(const QList<HidFirmwareInfo> &list)
    {
        QStringList out;
        for (const HidFirmwareInfo &info : list)
            out << vuq::fixedText(info.hidPath);
        return out;
    }

    // Declared before m_window, so on destruction the window goes first, as in cleanup.
    std::unique_ptr<vuq::FakeDeviceNotifierSource> m_source;
    std::unique_ptr<DMainWidget> m_window;
};

// QTEST_MAIN creates a full QApplication because these tests build widgets.
QTEST_MAIN(TestFirmwareUpgrade)
#include "tst_firmwareupgrade.moc"
