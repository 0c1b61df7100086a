// The mouse's buttons on the device page with a simulated mouse: the button table (0x47) a save writes, paced
// by the mouse's confirmations, and the captions of the button page following the profile and the saves.
#include "data/macroeventinfo.h"
#include "data/recordtext.h"
#include "devicepagefixture.h"
#include "hid/hidreport.h"
#include "hidsim.h"
#include "keypagefixture.h"
#include "ui/mainwidget/devicePage/mouse/dmousepage.h"

#include <QPushButton>
#include <QtTest>

namespace {

constexpr const char *kMousePath = "/dev/hidraw6";
constexpr int kWaitMs = 5000;

// A report as hex, zeros after the given bytes.
QByteArray padded(const QByteArray &hex)
{
    QByteArray bytes = QByteArray::fromHex(hex);
    bytes.append(QByteArray(vuq::kReportSize - bytes.size(), '\0'));
    return bytes.toHex();
}

MacroEventInfo keyEvent(int usage, const char *explain, int delay)
{
    MacroEventInfo event;
    vuq::setRecordText(event.mark, "0000000000000001");
    vuq::setRecordText(event.delay, QByteArray::number(delay));
    vuq::setRecordText(event.type, "key");
    vuq::setRecordText(event.keyCode, QByteArray::number(usage));
    vuq::setRecordText(event.operateExplain, explain);
    return event;
}

} // namespace

class TestDevicePageMouseButtons : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void simpleFunctionsWriteOneReport_data();
    void simpleFunctionsWriteOneReport();
    void macroGoesInChunksAndAnEndReport_data();
    void macroGoesInChunksAndAnEndReport();
    void macroGoesOnWithoutConfirmations();
    void kindsTheMouseDoesNotRunWriteNothing();
    void captionsFollowTheProfileAndTheSaves();

private:
    DDevicePage *page() const { return m_fixture->page(); }
    DMousePage *mousePage() const { return page()->findChild<DMousePage *>(); }
    const char *profile() const { return m_profile.constData(); }
    // Stores the assignment for the button's code, chooses the button and ends the save as a key page does.
    void save(int buttonIndex, const char *kind, const char *value, const char *mode = "1", const char *repeat = "1");
    // The 0x47 reports the mouse received, as hex.
    static QList<QByteArray> tableReports();
    // Waits, with events processed (the confirmations and the waits run on this thread), for that many of them.
    static bool waitForTableReports(int count);

    std::unique_ptr<vuqtest::DevicePageFixture> m_fixture;
    std::unique_ptr<vuqtest::KeyPageFixture> m_library;
    QByteArray m_profile;
};

void TestDevicePageMouseButtons::init()
{
    m_fixture = std::make_unique<vuqtest::DevicePageFixture>();
    m_library = std::make_unique<vuqtest::KeyPageFixture>();
    m_fixture->scan({ m_fixture->addMouse(kMousePath) }, 1);
    QTRY_COMPARE_WITH_TIMEOUT(page()->getCurrentHidPath(), QLatin1String(kMousePath), kWaitMs);
    page()->setXmlInterface(m_library->macroPath.constData(), m_fixture->xml());
    m_profile = page()->getProfileFilePath();
    QVERIFY(mousePage());
}

void TestDevicePageMouseButtons::cleanup()
{
    m_fixture.reset();
    m_library.reset();
}

void TestDevicePageMouseButtons::save(
    int buttonIndex, const char *kind, const char *value, const char *mode, const char *repeat)
{
    const QByteArray code = QByteArray::number(DMousePage::slotKeyCode(buttonIndex == 6 ? 2 : buttonIndex));
    (void)m_fixture->xml()->deleteCustomKey(profile(), "1", code.constData());
    QVERIFY(m_fixture->xml()->addCustomKey(profile(), "1", code.constData(), "button", kind, repeat, mode, value));
    page()->onMouseButtonClicked(buttonIndex);
    page()->onShoudUpdateKeyboard(code.toInt());
    page()->onCustomKeyInfoSaveSuccessful();
}

QList<QByteArray> TestDevicePageMouseButtons::tableReports()
{
    QList<QByteArray> hex;
    for (const QByteArray &report : vuqtest::DevicePageFixture::reportsOf(vuq::cmd::MouseKeyTable, kMousePath))
        hex << report.toHex();
    return hex;
}

bool TestDevicePageMouseButtons::waitForTableReports(int count)
{
    return QTest::qWaitFor([count] { return tableReports().size() >= count; }, kWaitMs);
}

void TestDevicePageMouseButtons::simpleFunctionsWriteOneReport_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("report");

    QTest::newRow("remap A on Right Click")
        << 4 << QByteArray("0") << QByteArray("4") << padded("014701000 03a030200000000000004");
    QTest::newRow("disable on Center Click") << 5 << QByteArray("5") << QByteArray("-1") << padded("014700000 03a00");
    QTest::newRow("wheel down on Dpi Loop")
        << 1 << QByteArray("4") << QByteArray("4") << padded("0147040000 3a0301000000000000ff");
    QTest::newRow("mouse right on Backward_L")
        << 3 << QByteArray("4") << QByteArray("2") << padded("0147030000 3a010000000000000002");
    QTest::newRow("volume up on Forward_R shares slot 2")
        << 6 << QByteArray("3") << QByteArray("0") << padded("0147020000 3a030300000000000010");
    QTest::newRow("three modifiers keep the lowest and highest")
        << 2 << QByteArray("2") << QByteArray("7,4") << padded("0147020000 3a04030000000000 00e0e204");
    QTest::newRow("one modifier gives two bytes")
        << 4 << QByteArray("2") << QByteArray("4,5") << padded("0147010000 3a0402000000000000e205");
    QTest::newRow("mask bits above 7 are not modifiers")
        << 4 << QByteArray("2") << QByteArray("258,5") << padded("0147010000 3a0402000000000000e105");
    QTest::newRow("a combination without a comma has no key")
        << 4 << QByteArray("2") << QByteArray("1") << padded("0147010000 3a0402000000000000e000");
}

void TestDevicePageMouseButtons::simpleFunctionsWriteOneReport()
{
    QFETCH(int, button);
    QFETCH(QByteArray, kind);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, report);

    save(button, kind.constData(), value.constData());
    QVERIFY(waitForTableReports(1));
    QCOMPARE(tableReports(), QList<QByteArray>({ report }));
}

void TestDevicePageMouseButtons::macroGoesInChunksAndAnEndReport_data()
{
    QTest::addColumn<int>("events");
    QTest::addColumn<QList<QByteArray>>("headers");

    // Each data report by its first six bytes; the end report follows them.
    QTest::newRow("12 events fill one report") << 12 << QList<QByteArray> { "014701000038" };
    QTest::newRow("13 events need a second") << 13 << QList<QByteArray> { "014701000038", "014701003804" };
    QTest::newRow("60 events are cut to 50")
        << 60 << QList<QByteArray> { "014701000038", "014701003830", "014701006830", "014701009838" };
}

void TestDevicePageMouseButtons::macroGoesInChunksAndAnEndReport()
{
    QFETCH(int, events);
    QFETCH(QList<QByteArray>, headers);

    m_library->addLibraryMacro("3", "Burst", events);
    save(4, "1", "3", "2", "5");
    QVERIFY(waitForTableReports(headers.size() + 1));
    const QList<QByteArray> reports = tableReports();
    QCOMPARE(reports.size(), headers.size() + 1);
    for (int i = 0; i < headers.size(); ++i)
        QCOMPARE(reports.at(i).left(12), headers.at(i));
    // Mode 2 ("play multiple times") and five repeats in the header; the event count is cut with the events.
    QCOMPARE(reports.first().mid(12, 16),
        QByteArray("0501") + QByteArray::number(qMin(events, 50) * 4, 16).rightJustified(4, '0') + "00050000");
    QCOMPARE(reports.last(), padded("014701ffff3a05"));
}

void TestDevicePageMouseButtons::macroGoesOnWithoutConfirmations()
{
    QVERIFY(m_fixture->xml()->addMacroNode(m_library->macroPath.constData(), "7", "Tap"));
    QVERIFY(m_fixture->xml()->addMacroItems(
        m_library->macroPath.constData(), { keyEvent(4, "down", 50), keyEvent(4, "up", 100) }, "7"));
    // The mouse stops confirming: each report then waits out the confirmation time and still goes.
    m_fixture->device(kMousePath).dropReplies(vuq::cmd::MouseKeyTable);
    save(4, "1", "7");
    QVERIFY(waitForTableReports(2));
    QCOMPARE(tableReports(),
        QList<QByteArray>({ padded("014701000010050000080001000004100032040000 64"), padded("014701ffff3a05") }));
}

void TestDevicePageMouseButtons::kindsTheMouseDoesNotRunWriteNothing()
{
    // Text, profile switch, program and shortcut; then a button returned to its default.
    save(4, "6", "hello");
    save(4, "7", "1");
    save(4, "8", "/usr/bin/true");
    save(4, "9", "2");
    QVERIFY(m_fixture->xml()->deleteCustomKey(profile(), "1", "2"));
    page()->onMouseButtonClicked(4);
    page()->onCustomKeyInfoSaveSuccessful();
    QCOMPARE(m_fixture->lastNotice(), QStringLiteral("Operate successful"));

    // A save the mouse does run goes first in the log.
    save(5, "5", "-1");
    QVERIFY(waitForTableReports(1));
    QCOMPARE(tableReports(), QList<QByteArray>({ padded("01470000003a00") }));
}

void TestDevicePageMouseButtons::captionsFollowTheProfileAndTheSaves()
{
    DMousePage *mouse = mousePage();
    QVERIFY(m_fixture->xml()->addCustomKey(profile(), "1", "32", "Dpi Loop", "5", "1", "1", "-1"));
    QVERIFY(m_fixture->xml()->addCustomKey(profile(), "1", "16", "Forward_L", "3", "1", "1", "2"));
    page()->onCustomEventChangProfile(1);
    QCOMPARE(mouse->button(1)->text(), QStringLiteral("Disable"));
    QCOMPARE(mouse->button(2)->text(), QStringLiteral("Mute"));
    QCOMPARE(mouse->button(6)->text(), QStringLiteral("Forward_R"));

    // A save shows the stored assignment; a removal brings back the button's name.
    save(4, "4", "7");
    QCOMPARE(mouse->button(4)->text(), QStringLiteral("Sniper Key"));
    page()->onKeyboardAlreadyLoad(2);
    QCOMPARE(mouse->button(4)->text(), QStringLiteral("Right Click"));

    // A profile without the assignments shows the default captions again.
    QVERIFY(m_fixture->xml()->deleteCustomKey(profile(), "1", "32"));
    page()->onCustomEventChangProfile(1);
    QCOMPARE(mouse->button(1)->text(), QStringLiteral("Dpi Loop"));
    QCOMPARE(mouse->button(2)->text(), QStringLiteral("Mute"));
}

QTEST_MAIN(TestDevicePageMouseButtons)
#include "tst_devicepagemousebuttons.moc"
