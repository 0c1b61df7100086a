// Closing a window of the main window while the main window waits in the tray (hidden, as after a start at login)
// leaves the program running, in every way a user closes it; closing the main window itself still ends the program.
#include "hid/ddevicekeyboardlink.h"
#include "platform/devicenotifier_fake.h"
#include "platform/usbport.h"
#include "ui/firmware/dupdatefirmwaredia.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/mainwidget/hotplugscheduler.h"
#include "ui/settings/dsettingsdia.h"
#include "ui/widgets/dtipinfodia.h"

#include "hidsim.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// What the event loop returns when the test ends it: nothing else did.
constexpr int kStillRunning = 42;
// The loop runs on this long after the window is gone, for an end of the program that would follow it.
constexpr int kRunOnMs = 300;
// A busy machine may take its time to close the window; a close that never comes fails the check after the loop.
constexpr int kClosedWithinMs = 10000;

enum class Way { CloseButton, Escape, SystemClose };

void closeBy(QWidget *window, Way way)
{
    switch (way) {
    case Way::CloseButton:
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("pushButton_Close")), Qt::LeftButton);
        break;
    case Way::Escape:
        QTest::keyClick(window, Qt::Key_Escape);
        break;
    case Way::SystemClose:
        // Through the window system, as the window manager's close or Alt+F4 arrives.
        window->windowHandle()->close();
        break;
    }
}

// Runs the application's event loop as the program does, `action` first, until `closed` holds (or kClosedWithinMs
// passed) and kRunOnMs more; returns the loop's exit code.
int runEventLoop(const std::function<void()> &action, const std::function<bool()> &closed)
{
    QElapsedTimer since;
    QTimer end;
    end.setSingleShot(true);
    QObject::connect(&end, &QTimer::timeout, [] { QCoreApplication::exit(kStillRunning); });
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (closed() || since.hasExpired(kClosedWithinMs)) {
            watch.stop();
            end.start(kRunOnMs);
        }
    });
    QTimer::singleShot(0, [&] {
        since.start();
        action();
        watch.start();
    });
    return QCoreApplication::exec();
}

} // namespace

Q_DECLARE_METATYPE(Way)

class TestUpgradeWindowClose : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        DMainWidget::setFirmwareDialogRunner([](QDialog *dialog) {
            dialog->show();
            return 0;
        });
        vuq::setUsbPortLookup([](const QString &) { return QStringLiteral("1-1"); });
    }
    void cleanupTestCase()
    {
        DMainWidget::setFirmwareDialogRunner({});
        vuq::setUsbPortLookup({});
    }

    void init()
    {
        hidsim::reset();
        // A keyboard whose firmware is older than the built-in one: the upgrade window offers it.
        hidsim::DeviceConfig keyboard = hidsim::DeviceConfig::keyboard("kb1");
        keyboard.path = "/dev/hidraw3";
        keyboard.info = "M252,A1,B2,C3,Kbx054Q,V1.00.01";
        hidsim::addDevice(keyboard);
        m_source = std::make_unique<vuq::FakeDeviceNotifierSource>();
        m_window = std::make_unique<DMainWidget>();
        // The upgrade window that a first start opens after a scan in which the keyboard answered opens here, not in
        // the middle of a test: the scans are awaited (on a busy machine the keyboard may miss the first one's
        // question and answer when asked again), then the window they open. An opening still due from an earlier
        // scan then does nothing.
        m_window->setOpenAfterScanDelay(0);
        m_window->show();
        QTRY_VERIFY_WITH_TIMEOUT(scansDone(), kClosedWithinMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_window->upgradeDialog(), kClosedWithinMs);
    }
    void cleanup()
    {
        m_window.reset();
        m_source.reset();
    }

    void closingAWindowOverTheTrayKeepsTheProgram_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Way>("way");
        QTest::newRow("upgrade window, close button") << "upgrade" << Way::CloseButton;
        QTest::newRow("upgrade window, Escape") << "upgrade" << Way::Escape;
        QTest::newRow("upgrade window, system close") << "upgrade" << Way::SystemClose;
        QTest::newRow("settings, close button") << "settings" << Way::CloseButton;
        QTest::newRow("settings, system close") << "settings" << Way::SystemClose;
        QTest::newRow("device page prompt, system close") << "prompt" << Way::SystemClose;
    }
    void closingAWindowOverTheTrayKeepsTheProgram()
    {
        QFETCH(QString, window);
        QFETCH(Way, way);
        QPointer<QWidget> shown;
        if (window == QLatin1String("upgrade")) {
            shown = m_window->upgradeDialog();
        } else if (window == QLatin1String("settings")) {
            QVERIFY(closeTheUpgradeWindow());
            shown = new DSettingsDia(m_window.get()); // released when it closes
        } else {
            QVERIFY(closeTheUpgradeWindow());
            shown = new DTipInfoDia(m_window.get());
        }
        QVERIFY(shown);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        m_window->hide(); // into the tray: the tray's Minimize, or a start at login

        const auto closed = [&] {
            return (!shown || !shown->isVisible())
                && (window != QLatin1String("upgrade") || !m_window->upgradeDialog());
        };
        QCOMPARE(runEventLoop([&] { closeBy(shown, way); }, closed), kStillRunning);
        QVERIFY(!shown || !shown->isVisible());
        if (window == QLatin1String("upgrade"))
            QVERIFY(!m_window->upgradeDialog());
    }

    // The window a start after a version change opened, once closed, stays closed while the keyboard leaves and
    // answers again and again (each return's scan checks the firmware); a keyboard it did not offer opens it again.
    void closedWindowStaysClosedThroughReturns()
    {
        QVERIFY(closeTheUpgradeWindow());
        const int openings = m_window->upgradeWindowOpenings();
        hidsim::Device keyboard = hidsim::device("kb1");
        for (int i = 0; i < 6; ++i) {
            keyboard.unplug();
            m_source->latest()->remove(0x0416, 0xC345, QStringLiteral("/dev/hidraw3"));
            keyboard.plug();
            m_source->latest()->arrive(0x0416, 0xC345, QStringLiteral("/dev/hidraw3"));
            QTRY_VERIFY_WITH_TIMEOUT(scansDone(), kClosedWithinMs);
            // The opening a scan calls for is due at once, before a marker queued after the scan.
            bool marked = false;
            QTimer::singleShot(0, this, [&marked] { marked = true; });
            QTRY_VERIFY_WITH_TIMEOUT(marked, kClosedWithinMs);
            QVERIFY(!m_window->upgradeDialog());
        }
        QCOMPARE(m_window->upgradeWindowOpenings(), openings);

        hidsim::DeviceConfig second = hidsim::DeviceConfig::keyboard("kb2");
        second.path = "/dev/hidraw7";
        second.info = "M252,A1,B2,C3,Kbx074QQQQ,V1.00.02";
        hidsim::addDevice(second);
        m_source->latest()->arrive(0x0416, 0xC345, QStringLiteral("/dev/hidraw7"));
        QTRY_VERIFY_WITH_TIMEOUT(m_window->upgradeDialog(), kClosedWithinMs);
        QCOMPARE(m_window->upgradeWindowOpenings(), openings + 1);
    }

    // Last: the application emits its end once.
    void closingTheMainWindowEndsTheProgram()
    {
        QVERIFY(closeTheUpgradeWindow());
        QCOMPARE(runEventLoop([&] { m_window->windowHandle()->close(); }, [] { return true; }), 0);
    }

private:
    bool scansDone() const
    {
        const DDeviceKeyboardLink *link
            = m_window->devicePage()->getKeyboardLinkMap().value(QStringLiteral("/dev/hidraw3"));
        const vuq::HotPlugScheduler *scans = m_window->hotPlugScheduler();
        return link && !link->getDeviceSnInfo().isEmpty() && !scans->isScanning() && !scans->hasPendingChanges()
            && !scans->isAskAgainPending() && !scans->isLookAgainPending();
    }

    // The upgrade window the start opened after its scan, closed; false when it stays open.
    bool closeTheUpgradeWindow()
    {
        if (DUpdateFirmwareDia *opened = m_window->upgradeDialog())
            closeBy(opened, Way::CloseButton);
        return QTest::qWaitFor([this] { return !m_window->upgradeDialog(); }, kClosedWithinMs);
    }

    std::unique_ptr<vuq::FakeDeviceNotifierSource> m_source;
    std::unique_ptr<DMainWidget> m_window;
};

QTEST_MAIN(TestUpgradeWindowClose)
#include "tst_upgradewindowclose.moc"
