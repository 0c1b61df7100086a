// The device page's mouse lighting on a simulated mouse: the zone report (0x42) for each zone and link, links
// sending the zone's own setting, Cancel on the scroll wheel, a linked zone edited as the ring, and the lights
// switch stopping the colour stream.
#include "data/colorinfodata.h"
#include "devicepagefixture.h"
#include "hid/hidreport.h"
#include "lightsetting.h"
#include "reportbytes.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/devicePage/keyboard/colorwheeltool.h"
#include "ui/mainwidget/devicePage/mouse/dmouselightpage.h"
#include "ui/mainwidget/devicePage/mouse/mouselightbuttoncustom.h"
#include "ui/mainwidget/devicePage/mouse/mouselightdealmain.h"
#include "ui/widgets/custombutton.h"

#include <QCheckBox>
#include <QFrame>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

using vuqtest::DevicePageFixture;

using vuqtest::padded;

namespace {

constexpr const char *kMousePath = "/dev/hidraw6";
constexpr int kOpeningReports = 5;

QList<QByteArray> zoneReports(int from = 0)
{
    return DevicePageFixture::reportsOf(vuq::cmd::MouseZoneEffect, kMousePath, from);
}

// Where the mouse received a report starting with head, at or after from; -1 when it did not (yet).
int indexOf(const QByteArray &head, int from = 0)
{
    const QList<QByteArray> reports = DevicePageFixture::reportsTo(kMousePath);
    for (int i = qMax(0, from); i < reports.size(); ++i)
        if (reports.at(i).startsWith(head))
            return i;
    return -1;
}

} // namespace

class tst_DevicePageMouseLight : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void zoneReportOnOk_data();
    void zoneReportOnOk();
    void linkChangeSendsTheZonesOwnSetting();
    void linkedScrollIsEditedAsTheRing();
    void cancelOnScrollRestoresTheStoredEffect();
    void lightsSwitchStopsTheStream();
    void lightsOffDarkenTheMarkers();
    void resetUnlinksTheZones();

private:
    DDevicePage *page() const { return m_fixture->page(); }
    mouseLightDealMain *engine() const { return page()->findChild<mouseLightDealMain *>(); }
    const vuq::MouseLightEngine &zones() const { return engine()->engine(); }

    std::unique_ptr<DevicePageFixture> m_fixture;
};

void tst_DevicePageMouseLight::init()
{
    m_fixture = std::make_unique<DevicePageFixture>();
    m_fixture->scan({ m_fixture->addMouse(kMousePath) }, 1);
    QVERIFY(QTest::qWaitFor([&] { return page()->getCurrentHidPath() == QLatin1String(kMousePath); }, 10000));
    // The profile's three zones, then both links once the mouse is open.
    QTRY_COMPARE(zoneReports().size(), kOpeningReports);
}

void tst_DevicePageMouseLight::cleanup()
{
    m_fixture.reset();
}

void tst_DevicePageMouseLight::zoneReportOnOk_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<bool>("linked");
    QTest::addColumn<QByteArray>("expected");

    // Bytes 15 and 17 (direction, lights) only for the ring; byte 18 is 1 while a small zone runs its own setting.
    QTest::newRow("ring") << 0 << false << QByteArray("0142000000 0e 0302010a141e28323c 01 01 01 00");
    QTest::newRow("ring, both linked") << 0 << true << QByteArray("0142000000 0e 0302010a141e28323c 01 01 01 00");
    QTest::newRow("scroll wheel") << 1 << false << QByteArray("0142010000 0e 0302010a141e28323c 00 01 00 01");
    QTest::newRow("scroll wheel linked") << 1 << true << QByteArray("0142010000 0e 0302010a141e28323c 00 01 00 00");
    QTest::newRow("logo") << 2 << false << QByteArray("0142020000 0e 0302010a141e28323c 00 01 00 01");
    QTest::newRow("logo linked") << 2 << true << QByteArray("0142020000 0e 0302010a141e28323c 00 01 00 00");
}

void tst_DevicePageMouseLight::zoneReportOnOk()
{
    QFETCH(int, zone);
    QFETCH(bool, linked);
    QFETCH(QByteArray, expected);

    page()->onScrollLinkStatus(linked ? 1 : 0);
    page()->onLogoLinkStatus(linked ? 1 : 0);
    QTRY_COMPARE(zoneReports().size(), kOpeningReports + 2);
    // Type 3, brightness 2, speed 1, colour 10/20/30, background 40/50/60, direction 1, full colour, lights off.
    m_fixture->lightingEditor()->setColorInfoData(lightRecord({ 0, 3, 2, 1, 10, 20, 30, 40, 50, 60, 1, 1, 1 }));
    page()->onSendSetMouseColorData(zone);
    QTRY_COMPARE(zoneReports().size(), kOpeningReports + 3);
    QCOMPARE(zoneReports().last().toHex(' '), padded(expected).toHex(' '));
}

void tst_DevicePageMouseLight::linkChangeSendsTheZonesOwnSetting()
{
    // The logo's stored setting (Wave, brightness 3, speed 3, red, full colour) with the link, each time it changes.
    page()->onLogoLinkStatus(1);
    QTRY_COMPARE(zoneReports().size(), kOpeningReports + 1);
    QCOMPARE(zoneReports().last(), padded("0142020000 0e 020303ff0000000000 00 01 00 00"));
    QVERIFY(zones().isLogoLinked());
    page()->onLogoLinkStatus(0);
    QTRY_COMPARE(zoneReports().size(), kOpeningReports + 2);
    QCOMPARE(zoneReports().last(), padded("0142020000 0e 020303ff0000000000 00 01 00 01"));
    QVERIFY(!zones().isLogoLinked());
}

void tst_DevicePageMouseLight::linkedScrollIsEditedAsTheRing()
{
    // Opening the view reads the links again (two reports), linking sends one.
    page()->onCurIndexChangedMainPage(1);
    page()->onScrollLinkStatus(1);
    QTRY_COMPARE(zoneReports().size(), kOpeningReports + 3);
    page()->onSelectMouseLightType(1);
    QCOMPARE(m_fixture->widget<QStackedWidget>("stackedWidget")->currentWidget()->objectName(),
        QStringLiteral("page_KeyboardLed"));
    m_fixture->lightingEditor()->triggerOk();
    QTRY_COMPARE(zoneReports().size(), kOpeningReports + 4);
    QCOMPARE(zoneReports().last().at(2), '\0');

    // Unlinked, the same choice edits the scroll wheel's own effect.
    page()->onScrollLinkStatus(0);
    page()->onSelectMouseLightType(1);
    QCOMPARE(m_fixture->widget<QStackedWidget>("stackedWidget")->currentWidget()->objectName(),
        QStringLiteral("page_MouseScrollAndLogo"));
}

void tst_DevicePageMouseLight::cancelOnScrollRestoresTheStoredEffect()
{
    page()->onCurIndexChangedMainPage(1);
    QTRY_COMPARE(zoneReports().size(), kOpeningReports + 2);
    page()->onSelectMouseLightType(1);
    QCOMPARE(zones().runningEffect(vuq::MouseZoneScroll), 2);
    page()->onCurIndexChanged_ScrollAndLogoLed(1);
    QCOMPARE(zones().runningEffect(vuq::MouseZoneScroll), 1);

    page()->onLightCancelSettings(1);
    QCOMPARE(zones().runningEffect(vuq::MouseZoneScroll), 2);
    auto *breath = page()->findChild<CustomButton *>(QStringLiteral("toolButton_MouseScrollAndLogoBreath"));
    auto *neon = page()->findChild<CustomButton *>(QStringLiteral("toolButton_MouseScrollAndLogoNeon"));
    QVERIFY(breath->getSelectStatus());
    QVERIFY(!neon->getSelectStatus());
    // Cancel sent nothing; the editor holds the stored setting, which OK now sends for the scroll wheel.
    page()->onSendSetMouseColorData(1);
    QTRY_COMPARE(zoneReports().size(), kOpeningReports + 3);
    QCOMPARE(zoneReports().last().at(2), '\x01');
    QCOMPARE(zoneReports().last().at(6), '\x02');
}

void tst_DevicePageMouseLight::lightsSwitchStopsTheStream()
{
    const QByteArray syncOn = QByteArray::fromHex("01170000000101");
    const QByteArray syncOff = QByteArray::fromHex("01170000000100");
    const QByteArray ringSetting = QByteArray::fromHex("01420000000e");
    m_fixture->widget<QCheckBox>("checkBox_LightSynchronize")->click();
    QTRY_VERIFY(indexOf(syncOn) >= 0);
    QTRY_VERIFY(DevicePageFixture::reportsOf(vuq::cmd::MouseColourFrame, kMousePath).size() >= 3);

    // Off: the stream ends, then the mouse gets the ring's setting with the lights off (byte 17).
    m_fixture->widget<QPushButton>("pushButton_LightOnOff")->click();
    QCOMPARE(m_fixture->lastNotice(), QStringLiteral("Close light successful"));
    QVERIFY(!engine()->isLightSynchronizing());
    QVERIFY(!page()->findChild<DMouseLightPage *>()->findChild<QFrame *>(QStringLiteral("frame_4"))->isEnabled());
    const int onAtFirst = indexOf(syncOn);
    QTRY_VERIFY(indexOf(ringSetting, indexOf(syncOff, onAtFirst)) > onAtFirst);
    const int offAt = indexOf(ringSetting, indexOf(syncOff, onAtFirst));
    QCOMPARE(DevicePageFixture::reportsTo(kMousePath).at(offAt).at(17), '\x01');

    // On again: the setting first, then the stream resumes; nothing streamed while the lights were off.
    m_fixture->widget<QPushButton>("pushButton_LightOnOff")->click();
    QCOMPARE(m_fixture->lastNotice(), QStringLiteral("Open light successful"));
    QVERIFY(page()->findChild<DMouseLightPage *>()->findChild<QFrame *>(QStringLiteral("frame_4"))->isEnabled());
    QTRY_VERIFY(indexOf(syncOn, offAt) > offAt);
    const int onAt = indexOf(syncOn, offAt);
    QTRY_VERIFY(!DevicePageFixture::reportsOf(vuq::cmd::MouseColourFrame, kMousePath, onAt).isEmpty());
    for (const QByteArray &report : DevicePageFixture::reportsTo(kMousePath).mid(offAt, onAt - offAt))
        QVERIFY(static_cast<uint8_t>(report.at(1)) != vuq::cmd::MouseColourFrame);
}

void tst_DevicePageMouseLight::lightsOffDarkenTheMarkers()
{
    const QList<mouseLightButtonCustom *> markers = page()->findChild<DMouseLightPage *>()->getLightButtonList();
    QVERIFY(!markers.isEmpty());
    mouseLightButtonCustom *ledOne = markers.first();
    QVERIFY(ledOne->getValidStatus() == 1 && ledOne->width() > 0);
    // Whether the marker shows its colour: drawn red and drawn blue, it looks different only while it glows.
    const auto showsColour = [ledOne] {
        ledOne->setLightColor(QColor(255, 0, 0, 250));
        const QImage red = ledOne->grab().toImage();
        ledOne->setLightColor(QColor(0, 0, 255, 250));
        return red != ledOne->grab().toImage();
    };
    QVERIFY(showsColour());

    m_fixture->widget<QPushButton>("pushButton_LightOnOff")->click();
    QCOMPARE(m_fixture->lastNotice(), QStringLiteral("Close light successful"));
    QVERIFY(!showsColour());

    m_fixture->widget<QPushButton>("pushButton_LightOnOff")->click();
    QCOMPARE(m_fixture->lastNotice(), QStringLiteral("Open light successful"));
    QVERIFY(showsColour());
}

void tst_DevicePageMouseLight::resetUnlinksTheZones()
{
    auto *lightPage = page()->findChild<DMouseLightPage *>();
    auto *linkScroll = lightPage->findChild<QPushButton *>(QStringLiteral("pushButton_LinkScroll"));
    linkScroll->click();
    QTRY_COMPARE(zoneReports().size(), kOpeningReports + 1);
    QVERIFY(zones().isScrollLinked());

    // The profile made anew links no zone: the page, the engine and the mouse all hear so.
    page()->setPromptRunner([](QDialog *) { return int(QMessageBox::Yes); });
    const int resets = DevicePageFixture::reportsOf(vuq::cmd::RestoreDefaults, kMousePath).size();
    page()->onResetoreMouseCurrentProfile();
    QVERIFY(!linkScroll->isChecked());
    QVERIFY(!zones().isScrollLinked());
    QVERIFY(DevicePageFixture::waitForReports(vuq::cmd::RestoreDefaults, resets + 1, kMousePath));
    QByteArray lastScroll;
    for (const QByteArray &report : zoneReports())
        if (report.at(2) == '\x01')
            lastScroll = report;
    QCOMPARE(lastScroll.at(18), '\x01');
}

QTEST_MAIN(tst_DevicePageMouseLight)
#include "tst_devicepagemouselight.moc"
