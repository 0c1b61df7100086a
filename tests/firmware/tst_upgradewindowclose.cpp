// Closing a window of the main window while the main window waits in the tray (hidden, as after a start at login)
// leaves the program running, in every way a user closes it; closing the main window itself still ends the program.
#include "platform/devicenotifier_fake.h"
#include "platform/usbport.h"
#include "ui/firmware/dupdatefirmwaredia.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/settings/dsettingsdia.h"
#include "ui/widgets/dtipinfodia.h"

#include "hidsim.h"

#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// What the event loop returns when the test ends it: nothing else did.
constexpr int kStillRunning = 42;
constexpr int kRunOnMs = 300;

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

// Runs the application's event loop as the program does, `action` first; returns the loop's exit code.
int runEventLoop(const std::function<void()> &action)
{
    QTimer end;
    end.setSingleShot(true);
    QObject::connect(&end, &QTimer::timeout, [] { QCoreApplication::exit(kStillRunning); });
    end.start(kRunOnMs);
    QTimer::singleShot(0, action);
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
        m_window->show();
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
            QVERIFY(m_window->checkUpgradeableDevices(1));
            shown = m_window->upgradeDialog();
        } else if (window == QLatin1String("settings")) {
            shown = new DSettingsDia(m_window.get()); // released when it closes
        } else {
            shown = new DTipInfoDia(m_window.get());
        }
        QVERIFY(shown);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        m_window->hide(); // into the tray: the tray's Minimize, or a start at login

        QCOMPARE(runEventLoop([&] { closeBy(shown, way); }), kStillRunning);
        QVERIFY(!shown || !shown->isVisible());
        if (window == QLatin1String("upgrade"))
            QVERIFY(!m_window->upgradeDialog());
    }

    // Last: the application emits its end once.
    void closingTheMainWindowEndsTheProgram()
    {
        QCOMPARE(runEventLoop([&] { m_window->windowHandle()->close(); }), 0);
    }

private:
    std::unique_ptr<vuq::FakeDeviceNotifierSource> m_source;
    std::unique_ptr<DMainWidget> m_window;
};

QTEST_MAIN(TestUpgradeWindowClose)
#include "tst_upgradewindowclose.moc"
