// The device page's Download button with a simulated keyboard: the download runs, and its end is told in a toast.
#include "devicepagefixture.h"
#include "hid/hidreport.h"
#include "hidsim.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include <QToolButton>
#include <QtTest>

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

private:
    void clickDownload() { m_fixture->widget<QToolButton>("toolButton_OnboardDownload")->click(); }

    std::unique_ptr<vuqtest::DevicePageFixture> m_fixture;
};

QTEST_MAIN(tst_DevicePageDownload)
#include "tst_devicepagedownload.moc"
