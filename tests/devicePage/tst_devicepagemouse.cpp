// The device page's mouse controls against the simulated mouse: the DPI report from the profile, the DPI key and
// the sniper key, the report rate and the mouse profile's reset.
#include "data/xmlinterface.h"
#include "devicepagefixture.h"
#include "hid/hidreport.h"
#include "ui/mainwidget/devicePage/mouse/dmouseconfigview.h"
#include "ui/mainwidget/devicePage/mouse/dmouseperformanceview.h"

#include <QMessageBox>
#include <QtTest>

#include <memory>

namespace {

// The simulated mouse is registered at this path, and every report the tests look for is filtered
// by it.
constexpr const char *kMousePath = "/dev/hidraw6";
constexpr const char *kKeyboardPath = "/dev/hidraw3";
constexpr uint8_t kDpiButton = 0x20;
constexpr uint8_t kForwardButton = 0x10;

// 0x41 of a new profile, stage 3 in use, without the sniper key.
const QByteArray kFreshDpiReport = QByteArray::fromHex("014100000026"
                                                       "02"
                                                       "011212ff0000"
                                                       "012222ffff00"
                                                       "01323200ff00"
                                                       "01424200ffff"
                                                       "0153530000ff"
                                                       "010d0d8000ff"
                                                       "01")
    + QByteArray(20, '\0');

// Builds the expected 64-byte report-rate report: a fixed six-byte head, the interval at byte 6,
// then 57 zero bytes. For example, rateReport(8) is the head, then 0x08, then zeros.
QByteArray rateReport(int interval)
{
    QByteArray report = QByteArray::fromHex("014600000001");
    report.append(static_cast<char>(interval));
    return report + QByteArray(57, '\0');
}

} // namespace

// Each test gets a fresh fixture from init(), so the profile edits one test makes never reach the
// next.
class tst_DevicePageMouse : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<vuqtest::DevicePageFixture> m_fixture;
    // The mouse profile's file name, encoded with QFile::encodeName so it can be passed as the
    // const char * that the xmlInterface calls take.
    QByteArray m_mouseFile;

    DDevicePage *page() const { return m_fixture->page(); }
    xmlInterface *xml() const { return m_fixture->xml(); }
    static QList<QByteArray> dpiReports()
    {
        return vuqtest::DevicePageFixture::reportsOf(vuq::cmd::MouseDpi, kMousePath);
    }
    // This is the profile's stored stage number. It runs one higher than byte 6 of the DPI report:
    // 5 is sent as 0x04 and 2 as 0x01.
    int usingIndex() const { return xml()->getDpiUsingIndex(m_mouseFile.constData(), "1"); }
    DmouseConfigView *dpiView() const { return m_fixture->widget<DmouseConfigView>("DmouseConfigView"); }

    // Presses and releases a button of the simulated mouse, and waits until the page answered the press with
    // `reports` more DPI reports.
    bool clickMouseButton(uint8_t button, int reports)
    {
        // Counted before the inject, so only the reports caused by this click are counted.
        const int before = dpiReports().size();
        // Both button reports come back as echoes once the link has handled them.
        const int echoes = vuqtest::DevicePageFixture::reportsOf(vuq::cmd::MouseReport, kMousePath).size();
        // The press and release are two separate reports. The release has all bytes zero.
        m_fixture->device(kMousePath).inject(hidsim::report(vuq::cmd::MouseReport, { button, 0, 0, 0, 0, 0 }));
        m_fixture->device(kMousePath).inject(hidsim::report(vuq::cmd::MouseReport, { 0, 0, 0, 0, 0, 0 }));
        // The link handles input on this thread: wait with events processed.
        return QTest::qWaitFor(
                   [&] {
                       // Only once both echoes are back has the page seen the release, so the DPI
                       // count below cannot still be waiting on it.
                       return vuqtest::DevicePageFixture::reportsOf(vuq::cmd::MouseReport, kMousePath).size()
                           >= echoes + 2;
                   },
                   5000)
            && QTest::qWaitFor([&] { return dpiReports().size() >= before + reports; }, 5000)
            && dpiReports().size() == before + reports;
    }

private Q_SLOTS:
    // Waits until the page has opened the mouse and sent its first DPI report, so every test
    // starts from that report.
    void init()
    {
        m_fixture = std::make_unique<vuqtest::DevicePageFixture>();
        m_fixture->scan({ m_fixture->addMouse(kMousePath) }, 1);
        QVERIFY(QTest::qWaitFor([&] { return page()->getCurrentHidPath() == QLatin1String(kMousePath); }, 10000));
        m_mouseFile = QFile::encodeName(vuqtest::DevicePageFixture::profileFile(
            QLatin1String(vuqtest::DevicePageFixture::kMouseModel), vuqtest::DevicePageFixture::kSerialM));
        QVERIFY(vuqtest::DevicePageFixture::waitForReports(vuq::cmd::MouseDpi, 1, kMousePath));
    }
    void cleanup() { m_fixture.reset(); }

    void openingSendsTheStagesAndTheRate()
    {
        // The first report on opening must match the report of an untouched profile, byte for
        // byte.
        QCOMPARE(dpiReports().last().toHex(), kFreshDpiReport.toHex());
        QVERIFY(vuqtest::DevicePageFixture::waitForReports(vuq::cmd::MouseReportRate, 1, kMousePath));
        QCOMPARE(vuqtest::DevicePageFixture::reportsOf(vuq::cmd::MouseReportRate, kMousePath).last().toHex(),
            rateReport(2).toHex());
        // The view shows the profile's six stages, the sniper stage last.
        QCOMPARE(dpiView()->rows().size(), 6);
        QCOMPARE(dpiView()->currentStage(), 3);
    }

    void sniperKeyNamesTheSniperStageWhileHeld()
    {
        // Binds the mouse's Forward button to the sniper function in profile "1", before the
        // click.
        QVERIFY(xml()->addCustomKey(m_mouseFile.constData(), "1", "16", "Forward", "4", "1", "1", "7"));
        QVERIFY(clickMouseButton(kForwardButton, 2));
        const QList<QByteArray> sent = dpiReports();
        // On the press, byte 6 names the sniper stage, and mid(7) shows that every stage row stays
        // as before. The release report after it goes back to the fresh report, so the sniper
        // stage holds only while the key is down.
        QCOMPARE(sent.at(sent.size() - 2).at(6), '\x05');
        QCOMPARE(sent.at(sent.size() - 2).mid(7).toHex(), kFreshDpiReport.mid(7).toHex());
        QCOMPARE(sent.last().toHex(), kFreshDpiReport.toHex());
        // The sniper key never changes the stored stage: it is still 3 after the release.
        QCOMPARE(usingIndex(), 3);
    }

    // From stage 5, the step passes over stage 6, the sniper stage, and over stage 1, which is
    // turned off here, so it lands on 2. The next step then goes from 2 to 3.
    void dpiKeyStepsToTheNextSelectedStage()
    {
        DpiInfo first;
        QList<DpiInfo> stages;
        xml()->getDpiList(m_mouseFile.constData(), "1", stages);
        first = stages.first();
        // Turning off stage 1 is what makes the step skip it. setDpiItem counts stages from 1.
        first.selectStatus = 0;
        QVERIFY(xml()->setDpiItem(m_mouseFile.constData(), "1", 1, first));
        QVERIFY(xml()->updateDpiUsingIndex(m_mouseFile.constData(), "1", 5));
        // Reloading the view makes the page send a new DPI report with stage 5 in use. QTRY waits
        // for that report.
        dpiView()->loadCustomColors();
        QTRY_COMPARE(dpiReports().last().at(6), '\x04');

        QVERIFY(clickMouseButton(kDpiButton, 1));
        QCOMPARE(usingIndex(), 2);
        QCOMPARE(dpiReports().last().at(6), '\x01');
        // Byte 7 is the first byte of the first stage's row. It is 0x01 in the fresh report and
        // 0x00 here, now that the stage is turned off.
        QCOMPARE(dpiReports().last().at(7), '\x00');
        QVERIFY(clickMouseButton(kDpiButton, 1));
        QCOMPARE(usingIndex(), 3);
    }

    // Each row pairs the rate index the view emits with the interval byte the report must carry.
    void reportRateIsStoredThenSent_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("interval");
        QTest::newRow("1000 Hz") << 3 << 1;
        QTest::newRow("125 Hz") << 0 << 8;
    }

    void reportRateIsStoredThenSent()
    {
        QFETCH(int, index);
        QFETCH(int, interval);
        const int before = vuqtest::DevicePageFixture::reportsOf(vuq::cmd::MouseReportRate, kMousePath).size();
        auto *view = page()->findChild<DMousePerformanceView *>();
        QVERIFY(view);
        // Emitting the view's signal stands in for a user picking a rate in the combo box.
        emit view->sigCurIndexChanged_MouseRateNumIndex(index);
        // The profile is checked at once, before the report is awaited, so the value must be
        // stored before the report goes out.
        QCOMPARE(xml()->getFunctionFeature(m_mouseFile.constData(), "1", 0), index);
        QVERIFY(vuqtest::DevicePageFixture::waitForReports(vuq::cmd::MouseReportRate, before + 1, kMousePath));
        QCOMPARE(vuqtest::DevicePageFixture::reportsOf(vuq::cmd::MouseReportRate, kMousePath).at(before).toHex(),
            rateReport(interval).toHex());
    }

    void resetRewritesTheMouseProfile()
    {
        QVERIFY(xml()->setProfileInfo(m_mouseFile.constData(), "1", "Mine", "/opt/game", "ico"));
        QVERIFY(xml()->updateDpiUsingIndex(m_mouseFile.constData(), "1", 5));
        QVERIFY(xml()->setFunctionFeature(m_mouseFile.constData(), "1", 0, 3));
        QVERIFY(xml()->addCustomKey(m_mouseFile.constData(), "1", "16", "Forward", "4", "1", "1", "7"));

        int answer = QMessageBox::No;
        // A prompt runner stands in for the dialog, so no modal box blocks the test. The lambda
        // captures answer by reference, which lets the change to Yes below take effect on the
        // second call.
        page()->setPromptRunner([&](QDialog *) { return answer; });
        const int resets = vuqtest::DevicePageFixture::reportsOf(vuq::cmd::RestoreDefaults, kMousePath).size();
        page()->onResetoreMouseCurrentProfile();
        // After No, the profile must be untouched: the stage set above is still in place.
        QCOMPARE(usingIndex(), 5);

        answer = QMessageBox::Yes;
        page()->onResetoreMouseCurrentProfile();
        QCOMPARE(m_fixture->lastNotice(), QStringLiteral("Reset the current profile successful"));
        ProfileInfo info;
        xml()->getProfileInfo(m_mouseFile.constData(), "1", info);
        // The reset keeps the profile name but clears the app path, the custom key, the stage and
        // the rate.
        QCOMPARE(QByteArray(info.name), QByteArray("Mine"));
        QCOMPARE(QByteArray(info.proFileAppName), QByteArray());
        QVERIFY(!xml()->isCustomKeyExist(m_mouseFile.constData(), "1", "16"));
        QCOMPARE(usingIndex(), 3);
        QCOMPARE(xml()->getFunctionFeature(m_mouseFile.constData(), "1", 0), 2);

        QVERIFY(vuqtest::DevicePageFixture::waitForReports(vuq::cmd::RestoreDefaults, resets + 1, kMousePath));
        // The page sends exactly this restore-defaults report to the mouse, one report per reset.
        QCOMPARE(vuqtest::DevicePageFixture::reportsOf(vuq::cmd::RestoreDefaults, kMousePath).at(resets).toHex(),
            (QByteArray::fromHex("01140000000001") + QByteArray(57, '\0')).toHex());
        // After the reset, the DPI report goes back to the fresh report.
        QTRY_COMPARE(dpiReports().last().toHex(), kFreshDpiReport.toHex());
    }

    // The mouse's buttons while a keyboard is the opened device: nothing is stored or sent, and the page answers.
    void mouseKeysWhileAKeyboardIsOpen()
    {
        QList<hidStructInfo> scan = page()->getHidStructInfoList();
        // The scan list is rebuilt from the page's current list, so the mouse stays listed when
        // the keyboard is added.
        scan << m_fixture->addKeyboard(kKeyboardPath);
        m_fixture->scan(scan, 1);
        QTRY_VERIFY(page()->getKeyboardLink(QLatin1String(kKeyboardPath)));
        page()->onHomePageDeviceItemClicked(QLatin1String(kKeyboardPath));
        QVERIFY(QTest::qWaitFor([&] { return page()->getCurrentHidPath() == QLatin1String(kKeyboardPath); }, 10000));
        QVERIFY(xml()->addCustomKey(m_mouseFile.constData(), "1", "16", "Forward", "4", "1", "1", "7"));

        // Zero expected reports, with the exact count check in clickMouseButton, proves that no
        // DPI report followed either click.
        QVERIFY(clickMouseButton(kDpiButton, 0));
        QVERIFY(clickMouseButton(kForwardButton, 0));
        // Neither the DPI key nor the sniper binding changed the mouse's stored stage.
        QCOMPARE(usingIndex(), 3);
        QVERIFY(vuqtest::DevicePageFixture::reportsOf(vuq::cmd::MouseDpi, kKeyboardPath).isEmpty());
    }
};

QTEST_MAIN(tst_DevicePageMouse)
#include "tst_devicepagemouse.moc"
