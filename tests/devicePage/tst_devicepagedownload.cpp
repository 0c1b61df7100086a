// The device page's Download button with a simulated keyboard: the download runs, and its end is told in a toast.
#include "data/ddatamanager.h"
#include "data/onboardfiles.h"
#include "devicepagefixture.h"
#include "hid/hidreport.h"
#include "hid/onboardreports.h"
#include "hidsim.h"
#include "keypagefixture.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/devicePage/keyPages/softkeyboardbutcustom.h"
#include "ui/mainwidget/devicePage/onboard/donboardpage.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

constexpr int kFinishMs = 20000;
const QString kSuccessful = QStringLiteral("Download config successful");
const QString kFailed = QStringLiteral("Download config failed, Please try again");
const QString kMissing = QStringLiteral("The onboard config is missing, nothing was downloaded");
// How every result of a download starts, named or not.
const QString kResultStart = QStringLiteral("Download config ");
// A model with its own Fn key: on its onboard keyboard the Fn key stands at position 121 (packet 8, offset 36).
constexpr const char *kFnModel = "Kbx054Q";
constexpr int kLayerReports = 10;

// The reports of one command the keyboard took, a packet sent again after a late confirmation counted once: on a
// loaded machine the keyboard's confirmation may come after the 100 ms the download waits for it.
QList<QByteArray> takenReports(uint8_t command)
{
    QList<QByteArray> reports;
    for (const QByteArray &report : vuqtest::DevicePageFixture::reportsOf(command)) {
        if (reports.isEmpty() || reports.last() != report)
            reports.append(report);
    }
    return reports;
}

vuq::OnboardFiles filesOf(const char *model, const QString &serial = vuqtest::DevicePageFixture::kSerialA)
{
    return vuq::OnboardFiles(vuq::OnboardFiles::deviceFolder(
        DDataManager::getInstance()->getUserConfigPath(), QLatin1String(model), serial));
}

QByteArray action(int type, int b1 = 0, int b2 = 0, int b3 = 0)
{
    const char bytes[] = { char(type), char(b1), char(b2), char(b3) };
    return QByteArray(bytes, sizeof bytes);
}

// The key-table reports of one layer, built from the actions of its positions in layout order.
QList<QByteArray> layerReports(int layer, const QList<QByteArray> &actions)
{
    QList<QByteArray> reports;
    for (int first = 0, packet = 0; first < actions.size(); first += 14, ++packet) {
        QByteArray report(64, '\0');
        report[0] = 0x01;
        report[1] = 0x18;
        report[2] = char(layer);
        report[4] = char(packet);
        const int count = std::min(14, int(actions.size()) - first);
        report[5] = char(4 * count);
        for (int i = 0; i < count; ++i)
            report.replace(6 + 4 * i, 4, actions.at(first + i));
        reports << report;
    }
    return reports;
}

} // namespace

class tst_DevicePageDownload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A keyboard with onboard configs, opened, in onboard mode: its files made and the first config selected.
    void init()
    {
        m_fixture = std::make_unique<vuqtest::DevicePageFixture>(kFnModel);
        m_fixture->page()->show();
        QVERIFY(m_fixture->openKeyboard());
        enterOnboardMode();
    }

    void cleanup() { m_fixture.reset(); }

    // Every slot no key uses is cleared, each report confirmed, and the toast says so.
    void downloadEndsInTheSuccessToast()
    {
        clickDownload();
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture->lastNotice(), kSuccessful, kFinishMs);
        QCOMPARE(takenReports(vuq::cmd::OnboardMacro).size(), 50);
    }

    // A click while a download runs is refused with a toast; the running one ends as usual.
    void secondClickIsRefused()
    {
        clickDownload();
        clickDownload();
        QCOMPARE(m_fixture->lastNotice(), QStringLiteral("A download is running, please wait"));
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture->lastNotice(), kSuccessful, kFinishMs);
        QCOMPARE(takenReports(vuq::cmd::OnboardMacro).size(), 50);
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
        QVERIFY(takenReports(vuq::cmd::OnboardMacro).size() < 50);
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
        for (const QByteArray &report : takenReports(vuq::cmd::OnboardKeyTable)) {
            if (report[vuq::kOffsetArea] == vuq::OnboardDefaultLayer && report[vuq::kOffsetIndex] == packet)
                action = report.mid(
                    vuq::kOffsetPayload + (position % vuq::kOnboardActionsPerReport) * vuq::kOnboardActionSize,
                    vuq::kOnboardActionSize);
        }
        QByteArray remapToB(vuq::kOnboardActionSize, '\0');
        remapToB[1] = char(kUsageB);
        QCOMPARE(action.toHex(), remapToB.toHex());
    }

    // Both layers reach the keyboard byte for byte: the QWERTY layout with the Fn key in the Default layer, and
    // in the FN1 layer a remap, a macro, two key combinations, a multimedia key, a mouse function and the FN1 key,
    // which stands in both layers.
    void layersGoDownByteForByte()
    {
        vuqtest::KeyPageFixture library;
        library.addLibraryMacro("2", "Burst", 4);
        m_fixture->page()->setXmlInterface(library.macroPath.constData(), m_fixture->xml());
        const vuq::OnboardFiles files = filesOf(kFnModel);
        const QByteArray fn1Path = files.layerPath(vuq::OnboardFn1Layer);
        xmlInterface *xml = m_fixture->xml();
        constexpr int kCapsLock = 57;
        QVERIFY(files.setFn1Key(xml, 1, kCapsLock, QStringLiteral("Caps")));
        struct Assigned
        {
            int key;
            const char *kind;
            const char *value;
            QByteArray action;
        };
        const QList<Assigned> fn1Layer = {
            { 30, "1", "2", action(0x10, 30, 0) }, // the first macro key takes slot 0
            { 31, "2", "2,38", action(0x13, 0xE1, 0x26) },
            { 32, "2", "3,4", action(0x13, 0xE0, 0xE1, 0x04) },
            { 33, "3", "9", action(0x07, 0x32) },
            { 34, "4", "4", action(0x12, 0x01, 0xFF) },
            { 35, "0", "4", action(0x00, 0x04) },
        };
        for (const Assigned &a : fn1Layer)
            QVERIFY(xml->addCustomKey(
                fn1Path.constData(), "1", QByteArray::number(a.key).constData(), "k", a.kind, "1", "1", a.value));

        const QList<SoftKeyboardButCustom *> buttons = onboardPage()->getKeyButtonList();
        QCOMPARE(buttons.size(), 132);
        QCOMPARE(buttons.at(121)->getKeyDec(), vuq::kKeyCodeFn);
        QList<QByteArray> defaultActions;
        QList<QByteArray> fn1Actions;
        for (const SoftKeyboardButCustom *button : buttons) {
            const int usage = button->getKeyDec();
            QByteArray inDefault = action(0x00, usage);
            QByteArray inFn1 = action(0x00);
            if (usage == 0) {
                inDefault = action(0x00);
            } else if (usage == vuq::kKeyCodeFn) {
                inDefault = inFn1 = action(0x01);
            } else if (usage == kCapsLock) {
                inDefault = inFn1 = action(0x14);
            }
            for (const Assigned &a : fn1Layer) {
                if (a.key == usage)
                    inFn1 = a.action;
            }
            defaultActions << inDefault;
            fn1Actions << inFn1;
        }

        clickDownload();
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture->lastNotice(), kSuccessful, kFinishMs);
        const QList<QByteArray> sent = takenReports(vuq::cmd::OnboardKeyTable);
        const QList<QByteArray> expected
            = layerReports(vuq::OnboardDefaultLayer, defaultActions) + layerReports(vuq::OnboardFn1Layer, fn1Actions);
        QCOMPARE(sent.size(), expected.size());
        for (int i = 0; i < sent.size(); ++i)
            QCOMPARE(sent.at(i).toHex(' '), expected.at(i).toHex(' '));
        // The macro key's slot, then the nine slots no key uses, cleared.
        QCOMPARE(takenReports(vuq::cmd::OnboardMacro).size(), 50);
    }

    // A key-table or macro report the keyboard never got fails the download, though the report was queued.
    void failedWriteFailsTheDownload_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("skip");
        QTest::newRow("first key table") << int(vuq::cmd::OnboardKeyTable) << 0;
        QTest::newRow("last key table") << int(vuq::cmd::OnboardKeyTable) << 2 * kLayerReports - 1;
        QTest::newRow("a macro report") << int(vuq::cmd::OnboardMacro) << 7;
    }

    void failedWriteFailsTheDownload()
    {
        QFETCH(int, command);
        QFETCH(int, skip);
        m_fixture->device().failWritesOf(uint8_t(command), 1, skip);
        clickDownload();
        QTRY_VERIFY_WITH_TIMEOUT(!m_fixture->lastNotice().isEmpty() && m_fixture->lastNotice() != kMissing, kFinishMs);
        QCOMPARE(m_fixture->lastNotice(), kFailed);
        // Nothing more is sent once the failure is known: the slots are not cleared after a failed key table, and
        // a failed macro report is the last.
        const int macroReports = command == vuq::cmd::OnboardMacro ? skip : 0;
        QCOMPARE(takenReports(vuq::cmd::OnboardMacro).size(), macroReports);
    }

    // Without its files or its config the download is refused, and nothing reaches the keyboard.
    void missingConfigRefusesTheDownload_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::newRow("config list") << QString::fromLatin1(vuq::OnboardListFileName);
        QTest::newRow("Default layer") << QString::fromLatin1(vuq::OnboardDefaultLayerFileName);
        QTest::newRow("FN1 layer") << QString::fromLatin1(vuq::OnboardFn1LayerFileName);
        QTest::newRow("selected config") << QString();
    }

    void missingConfigRefusesTheDownload()
    {
        QFETCH(QString, missing);
        const vuq::OnboardFiles files = filesOf(kFnModel);
        if (missing.isEmpty())
            QVERIFY(files.removeConfigFromLayers(m_fixture->xml(), 1));
        else
            QVERIFY(QFile::remove(files.folder() + QLatin1Char('/') + missing));
        clickDownload();
        QCOMPARE(m_fixture->lastNotice(), kMissing);
        QVERIFY(m_fixture->flush());
        QVERIFY(vuqtest::DevicePageFixture::reportsOf(vuq::cmd::OnboardKeyTable).isEmpty());
        QVERIFY(vuqtest::DevicePageFixture::reportsOf(vuq::cmd::OnboardMacro).isEmpty());
    }

    // A full disk: the onboard files could not be made, the config box is empty, and Download sends nothing.
    void filesThatCouldNotBeMadeRefuseTheDownload()
    {
        m_fixture.reset();
        m_fixture = std::make_unique<vuqtest::DevicePageFixture>(kFnModel);
        m_fixture->page()->show();
        QVERIFY(m_fixture->openKeyboard());
        // A file where the onboard files' folder belongs stands for a disk that takes nothing more.
        const QString folder = filesOf(kFnModel).folder();
        QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
        QDir(folder).removeRecursively();
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        enterOnboardMode();
        QCOMPARE(m_fixture->widget<QComboBox>("comboBox_OnboardProfile")->count(), 0);

        clickDownload();
        QCOMPARE(m_fixture->lastNotice(), kMissing);
        QVERIFY(m_fixture->flush());
        QVERIFY(vuqtest::DevicePageFixture::reportsOf(vuq::cmd::OnboardKeyTable).isEmpty());
        QVERIFY(vuqtest::DevicePageFixture::reportsOf(vuq::cmd::OnboardMacro).isEmpty());
    }

    // The keyboard leaves during its download and the page turns to the other keyboard: the failure names the
    // keyboard it belongs to, whether it comes before the removal scan or after it.
    void failureAfterTheUnplugNamesItsKeyboard_data()
    {
        QTest::addColumn<bool>("failureFirst");
        QTest::newRow("removal scan, then failure") << false;
        QTest::newRow("failure, then removal scan") << true;
    }

    void failureAfterTheUnplugNamesItsKeyboard()
    {
        QFETCH(bool, failureFirst);
        openTwoKeyboards();
        clickDownload();
        m_fixture->device().unplug();
        if (failureFirst) {
            QTRY_VERIFY_WITH_TIMEOUT(m_fixture->lastNotice().startsWith(kResultStart), kFinishMs);
            QCOMPARE(m_fixture->page()->getCurrentHidPath(), QStringLiteral("/dev/hidraw3"));
        }
        m_fixture->scan({ m_second }, 0);
        QCOMPARE(m_fixture->page()->getCurrentHidPath(), QStringLiteral("/dev/hidraw8"));
        QTRY_VERIFY_WITH_TIMEOUT(m_fixture->lastNotice().startsWith(kResultStart), kFinishMs);
        QVERIFY2(namesKeyboardA(m_fixture->lastNotice(), QStringLiteral("failed, Please try again")),
            qPrintable(m_fixture->lastNotice()));
    }

    // The user opens the other keyboard while the download runs: its success is told as the first keyboard's.
    void successAfterOpeningAnotherKeyboardNamesItsKeyboard()
    {
        openTwoKeyboards();
        clickDownload();
        m_fixture->page()->onHomePageDeviceItemClicked(QStringLiteral("/dev/hidraw8"));
        QTRY_COMPARE(m_fixture->page()->getCurrentHidPath(), QStringLiteral("/dev/hidraw8"));
        QTRY_VERIFY_WITH_TIMEOUT(m_fixture->lastNotice().startsWith(kResultStart), kFinishMs);
        QVERIFY2(
            namesKeyboardA(m_fixture->lastNotice(), QStringLiteral("successful")), qPrintable(m_fixture->lastNotice()));
        QCOMPARE(takenReports(vuq::cmd::OnboardMacro).size(), 50);
    }

private:
    void clickDownload() { m_fixture->widget<QToolButton>("toolButton_OnboardDownload")->click(); }

    DOnboardPage *onboardPage() const { return m_fixture->page()->findChild<DOnboardPage *>(); }

    // Two keyboards of the same model listed, the first opened in onboard mode.
    void openTwoKeyboards()
    {
        m_fixture.reset();
        m_fixture = std::make_unique<vuqtest::DevicePageFixture>(kFnModel);
        m_fixture->page()->show();
        const hidStructInfo first = m_fixture->addKeyboard();
        m_second = m_fixture->addKeyboard("/dev/hidraw8", vuqtest::DevicePageFixture::kSerialB);
        m_fixture->scan({ first, m_second }, 1);
        m_fixture->page()->onHomePageDeviceItemClicked(QStringLiteral("/dev/hidraw3"));
        QTRY_COMPARE(m_fixture->page()->getCurrentHidPath(), QStringLiteral("/dev/hidraw3"));
        enterOnboardMode();
    }

    // The toast tells the outcome of the first keyboard's download, named by its list entry and its serial number.
    static bool namesKeyboardA(const QString &notice, const QString &outcome)
    {
        const QString named = QStringLiteral(" (%1) ").arg(vuqtest::DevicePageFixture::kSerialA);
        return notice.startsWith(QStringLiteral("Download config to ")) && notice.contains(named)
            && notice.endsWith(named + outcome);
    }

    void enterOnboardMode()
    {
        m_fixture->widget<QPushButton>("pushButton_OnboardMode")->click();
        QVERIFY(onboardPage());
    }

    std::unique_ptr<vuqtest::DevicePageFixture> m_fixture;
    hidStructInfo m_second;
};

QTEST_MAIN(tst_DevicePageDownload)
#include "tst_devicepagedownload.moc"
