// The device page's Download button with a simulated keyboard: the download runs, and its end is told in a toast.
#include "data/ddatamanager.h"
#include "data/onboardfiles.h"
#include "devicepagefixture.h"
#include "hid/hidreport.h"
#include "hid/onboardreports.h"
#include "hidsim.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/devicePage/keyPages/softkeyboardbutcustom.h"
#include "ui/mainwidget/devicePage/onboard/donboardpage.h"

#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

constexpr int kFinishMs = 20000;
const QString kSuccessful = QStringLiteral("Download config successful");
const QString kFailed = QStringLiteral("Download config failed, Please try again");

} // namespace

class tst_DevicePageDownload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<vuqtest::DevicePageFixture>();
        m_fixture->page()->show();
        QVERIFY(m_fixture->openKeyboard());
    }

    void cleanup() { m_fixture.reset(); }

    // Every slot no key uses is cleared, each report confirmed, and the toast says so.
    void downloadEndsInTheSuccessToast()
    {
        clickDownload();
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture->lastNotice(), kSuccessful, kFinishMs);
        QCOMPARE(vuqtest::DevicePageFixture::reportsOf(vuq::cmd::OnboardMacro).size(), 50);
    }

    // A click while a download runs is refused with a toast; the running one ends as usual.
    void secondClickIsRefused()
    {
        clickDownload();
        clickDownload();
        QCOMPARE(m_fixture->lastNotice(), QStringLiteral("A download is running, please wait"));
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture->lastNotice(), kSuccessful, kFinishMs);
        QCOMPARE(vuqtest::DevicePageFixture::reportsOf(vuq::cmd::OnboardMacro).size(), 50);
    }

    void unconfirmedReportEndsInTheFailureToast()
    {
        m_fixture->device().dropReplies(vuq::cmd::OnboardMacro);
        clickDownload();
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture->lastNotice(), kFailed, kFinishMs);
        QCOMPARE(vuqtest::DevicePageFixture::reportsOf(vuq::cmd::OnboardMacro).size(), 4);
    }

    // The keyboard leaves in the middle of the download: the failure toast, no hang.
    void unplugEndsInTheFailureToast()
    {
        m_fixture->device().unplugAfterWrites(10);
        clickDownload();
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture->lastNotice(), kFailed, kFinishMs);
        QVERIFY(vuqtest::DevicePageFixture::reportsOf(vuq::cmd::OnboardMacro).size() < 50);
    }

    // In onboard mode the selected config's layers go down: a key remapped in the Default layer sends its new usage.
    void onboardModeSendsTheSelectedConfig()
    {
        const char *model = "Kbx072Q";
        m_fixture.reset();
        m_fixture = std::make_unique<vuqtest::DevicePageFixture>(model);
        m_fixture->page()->show();
        QVERIFY(m_fixture->openKeyboard());
        m_fixture->widget<QPushButton>("pushButton_OnboardMode")->click();
        auto *onboard = m_fixture->page()->findChild<DOnboardPage *>();
        QVERIFY(onboard);
        constexpr int kUsageA = 4;
        constexpr int kUsageB = 5;
        const vuq::OnboardFiles files(vuq::OnboardFiles::deviceFolder(DDataManager::getInstance()->getUserConfigPath(),
            QLatin1String(model), vuqtest::DevicePageFixture::kSerialA));
        QVERIFY(m_fixture->xml()->deleteCustomKey(files.layerPath(vuq::OnboardDefaultLayer).constData(), "1", "4"));
        QVERIFY(m_fixture->xml()->addCustomKey(
            files.layerPath(vuq::OnboardDefaultLayer).constData(), "1", "4", "A", "0", "1", "1", "5"));
        // The key's place in the onboard keyboard's layout order picks its report and its 4 bytes there.
        const QList<SoftKeyboardButCustom *> buttons = onboard->getKeyButtonList();
        const int position = int(std::find_if(buttons.begin(), buttons.end(), [](const SoftKeyboardButCustom *b) {
            return b && b->getKeyDec() == kUsageA;
        }) - buttons.begin());
        QVERIFY(position < buttons.size());

        clickDownload();
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture->lastNotice(), kSuccessful, kFinishMs);
        const int packet = position / vuq::kOnboardActionsPerReport;
        QByteArray action;
        for (const QByteArray &report : vuqtest::DevicePageFixture::reportsOf(vuq::cmd::OnboardKeyTable)) {
            if (report[vuq::kOffsetArea] == vuq::OnboardDefaultLayer && report[vuq::kOffsetIndex] == packet)
                action = report.mid(
                    vuq::kOffsetPayload + (position % vuq::kOnboardActionsPerReport) * vuq::kOnboardActionSize,
                    vuq::kOnboardActionSize);
        }
        QByteArray remapToB(vuq::kOnboardActionSize, '\0');
        remapToB[1] = char(kUsageB);
        QCOMPARE(action.toHex(), remapToB.toHex());
    }

private:
    void clickDownload() { m_fixture->widget<QToolButton>("toolButton_OnboardDownload")->click(); }

    std::unique_ptr<vuqtest::DevicePageFixture> m_fixture;
};

QTEST_MAIN(tst_DevicePageDownload)
#include "tst_devicepagedownload.moc"
