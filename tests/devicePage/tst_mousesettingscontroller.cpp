// The mouse settings controller without the device page: which stage the DPI light is told about while the
// sniper key is held, and that only the opened mouse's link reaches the stages.
#include "data/devicefacts.h"
#include "data/xmlinterface.h"
#include "hid/ddevicekeyboardlink.h"
#include "ui/mainwidget/devicePage/mousesettingscontroller.h"
#include "ui/mainwidget/devicePage/profiledefaults.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

#include <memory>

// Declared here and registered in init so that QSignalSpy can store the list argument of
// dpiStagesSent and value() can unpack it.
Q_DECLARE_METATYPE(QList<DpiInfo>)

class tst_MouseSettingsController : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    xmlInterface m_xml;
    QByteArray m_path;
    std::unique_ptr<QWidget> m_hosts;
    std::unique_ptr<DDeviceKeyboardLink> m_link;
    std::unique_ptr<MouseSettingsController> m_controller;
    // The device the page has open: the mouse's link, or none.
    bool m_mouseOpen = true;

    // The stage index stored for profile "1" in the file.
    int storedStage() { return m_xml.getDpiUsingIndex(m_path.constData(), "1"); }
    // The stage named by a signal is its second argument; the first is the list of stages.
    static int sentStage(const QSignalSpy &spy, int call) { return spy.at(call).at(1).toInt(); }

private Q_SLOTS:
    void init()
    {
        qRegisterMetaType<QList<DpiInfo>>();
        m_path = QFile::encodeName(m_dir.filePath(QStringLiteral("mouse.xml")));
        QFile::remove(QFile::decodeName(m_path));
        QVERIFY(vuq::createProfileFile(&m_xml, m_path, vuq::kDeviceTypeMouse, QStringLiteral("Kq9"), 8, false));
        m_hosts = std::make_unique<QWidget>();
        auto *dpiHost = new QWidget(m_hosts.get());
        auto *rateHost = new QWidget(m_hosts.get());
        new QVBoxLayout(dpiHost);
        new QVBoxLayout(rateHost);
        // The opened mouse's link carries 0; a link with 1 stands for another device in the tests.
        m_link = std::make_unique<DDeviceKeyboardLink>(0);
        m_mouseOpen = true;
        // Reports the mouse's link only while m_mouseOpen is set; otherwise the link is null.
        m_controller = std::make_unique<MouseSettingsController>([this] {
            return MouseSettingsController::Opened { m_mouseOpen ? m_link.get() : nullptr, nullptr, m_path, 1 };
        });
        // The store first, then the views in their hosts, then the file and profile 1, in that
        // order.
        m_controller->setStore(&m_xml, QByteArray());
        m_controller->createViews(dpiHost, rateHost);
        m_controller->attachProfileFile();
        m_controller->loadProfile(1);
    }
    void cleanup()
    {
        m_controller.reset();
        m_hosts.reset();
        m_link.reset();
    }

    void sniperKeyNamesTheSniperStageOnlyWhileHeld()
    {
        QSignalSpy sent(m_controller.get(), &MouseSettingsController::dpiStagesSent);
        m_controller->holdSniper(m_link.get(), true);
        m_controller->holdSniper(m_link.get(), false);
        QCOMPARE(sent.size(), 2);
        // Holding the key names the sniper stage and sends all kMouseDpiStages stages with it.
        QCOMPARE(sentStage(sent, 0), vuq::kMouseSniperStage);
        QCOMPARE(sent.at(0).at(0).value<QList<DpiInfo>>().size(), vuq::kMouseDpiStages);
        // The file keeps the stage chosen; releasing the key names it again.
        QCOMPARE(sentStage(sent, 1), 3);
        QCOMPARE(storedStage(), 3);
    }

    void onlyTheOpenedMouseStepsTheStages()
    {
        QSignalSpy sent(m_controller.get(), &MouseSettingsController::dpiStagesSent);
        DDeviceKeyboardLink other(1);
        // Neither call comes from the opened link, so nothing is sent and the stored stage stays
        // at 3, the new file's stage.
        m_controller->stepDpiStage(&other);
        m_controller->holdSniper(&other, true);
        QCOMPARE(sent.size(), 0);
        QCOMPARE(storedStage(), 3);

        m_controller->stepDpiStage(m_link.get());
        // One step from stage 3 stores 4 and sends it once.
        QCOMPARE(storedStage(), 4);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sentStage(sent, 0), 4);
    }

    void nothingHappensWhileNoMouseIsOpen()
    {
        QSignalSpy sent(m_controller.get(), &MouseSettingsController::dpiStagesSent);
        // The stored report rate, read before anything is tried, so any write would show.
        const int rate = m_xml.getFunctionFeature(m_path.constData(), "1", vuq::kMouseRateFeature);
        m_mouseOpen = false;
        m_controller->stepDpiStage(nullptr);
        m_controller->sendDpiStages();
        // Picks a rate unlike the stored one (3 when 0 is stored, 0 otherwise), so a write while
        // no mouse is open would be seen.
        m_controller->setReportRate(rate == 0 ? 3 : 0);
        QCOMPARE(sent.size(), 0);
        QCOMPARE(storedStage(), 3);
        QCOMPARE(m_xml.getFunctionFeature(m_path.constData(), "1", vuq::kMouseRateFeature), rate);
    }
};

QTEST_MAIN(tst_MouseSettingsController)
#include "tst_mousesettingscontroller.moc"
