// The mouse light page: its markers from the layout file, the zone and link buttons and the stored links.
#include "data/xmlinterface.h"
#include "ui/mainwidget/devicePage/mouse/dmouselightpage.h"
#include "ui/mainwidget/devicePage/mouse/mouselightbuttoncustom.h"

#include <QAbstractButton>
#include <QFrame>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One mouse profile ("1") whose scroll and logo links are given.
struct Profile
{
    // Each profile gets its own temporary file. Link area 1 is the scroll zone and area 2 the
    // logo, and ok is false if any write fails.
    Profile(int scrollLink, int logoLink)
    {
        path = dir.filePath(QStringLiteral("mouseProFile.xml")).toLocal8Bit();
        ok = xml.createXmlFile(path.constData()) && xml.addProfileConfig(path.constData(), "1", "P1", "", "", 1)
            && xml.setLightLinkStatus(path.constData(), "1", 1, scrollLink)
            && xml.setLightLinkStatus(path.constData(), "1", 2, logoLink);
    }
    // Reads the link stored for area 1 (scroll) or area 2 (logo).
    int link(int area) { return xml.getLightLinkStatus(path.constData(), "1", area); }

    QTemporaryDir dir;
    QByteArray path;
    xmlInterface xml;
    bool ok = false;
};

// Around, Scroll, Logo, link Scroll, link Logo: which are checked.
QString checkedButtons(const DMouseLightPage &page)
{
    // The string holds one '1' or '0' per button in the fixed order, so test data can give all
    // five states at once, such as "11010".
    QString text;
    for (const char *name : { "toolButton_AroundType", "toolButton_ScrollType", "toolButton_LogoType",
             "pushButton_LinkScroll", "pushButton_LinkLogo" })
        text += page.findChild<QAbstractButton *>(QLatin1String(name))->isChecked() ? '1' : '0';
    return text;
}

void click(DMouseLightPage &page, const char *name)
{
    QAbstractButton *button = page.findChild<QAbstractButton *>(QLatin1String(name));
    // A failed QVERIFY returns from this helper only; the test is still marked failed.
    QVERIFY(button);
    button->click();
}

} // namespace

class TestDMouseLightPage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void markersFromTheLayout();
    void reloadReplacesMarkers();
    void unknownModelHasNoMarkers();
    void readLinkStatus_data();
    void readLinkStatus();
    void zoneButtons_data();
    void zoneButtons();
    void unlinkingKeepsTheCheckedZone();
    void linkIsStored();
    void lightDisabled();
};

void TestDMouseLightPage::markersFromTheLayout()
{
    DMouseLightPage page(QStringLiteral("Kq9"));
    QCOMPARE(page.size(), QSize(700, 280));
    page.loadMouseInfo(QStringLiteral("Kq9"));
    QVERIFY(page.isMouseInfoLoaded());
    const QList<mouseLightButtonCustom *> markers = page.getLightButtonList();
    QCOMPARE(markers.size(), 18);
    int valid = 0;
    for (mouseLightButtonCustom *marker : markers)
        valid += marker->getValidStatus();
    QCOMPARE(valid, 8);
    // The markers are 10 × 10 children of the page itself; marker 7 drives LED 8, and the last
    // marker has no size.
    QCOMPARE(markers.at(7)->geometry(), QRect(346, 47, 10, 10));
    QCOMPARE(markers.at(5)->geometry(), QRect(347, 156, 10, 10));
    QCOMPARE(markers.at(7)->getLedIndex(), 8);
    QCOMPARE(markers.at(7)->parentWidget(), &page);
    QCOMPARE(markers.at(17)->size(), QSize(0, 0));
    // The first marker starts green with alpha 200.
    QCOMPARE(markers.at(0)->getLightColor(), QColor(0, 255, 0, 200));
}

void TestDMouseLightPage::reloadReplacesMarkers()
{
    DMouseLightPage page(QStringLiteral("Kq9"));
    page.loadMouseInfo(QStringLiteral("Kq9"));
    page.loadMouseInfo(QStringLiteral("Kq9"));
    // A second load deletes the markers of the first, so the page has 18 children, not 36.
    QCOMPARE(page.findChildren<mouseLightButtonCustom *>().size(), 18);
}

void TestDMouseLightPage::unknownModelHasNoMarkers()
{
    DMouseLightPage page(QStringLiteral("Kq404"));
    page.loadMouseInfo(QStringLiteral("Kq9"));
    // A model the layout does not know clears the page: the markers from the earlier load are gone
    // and the page reports nothing loaded.
    page.loadMouseInfo(QStringLiteral("Kq404"));
    QVERIFY(!page.isMouseInfoLoaded());
    QVERIFY(page.getLightButtonList().isEmpty());
    QVERIFY(page.findChildren<mouseLightButtonCustom *>().isEmpty());
}

void TestDMouseLightPage::readLinkStatus_data()
{
    QTest::addColumn<int>("scrollLink");
    QTest::addColumn<int>("logoLink");
    QTest::addColumn<QString>("checked");
    QTest::newRow("none linked") << 0 << 0 << "10000";
    // A linked zone is checked together with the ring, and its link button is checked as well.
    QTest::newRow("scroll linked") << 1 << 0 << "11010";
    QTest::newRow("logo linked") << 0 << 1 << "10101";
    QTest::newRow("both linked") << 1 << 1 << "11111";
}

void TestDMouseLightPage::readLinkStatus()
{
    QFETCH(int, scrollLink);
    QFETCH(int, logoLink);
    QFETCH(QString, checked);
    Profile profile(scrollLink, logoLink);
    QVERIFY(profile.ok);
    DMouseLightPage page(QStringLiteral("Kq9"));
    QSignalSpy scroll(&page, &DMouseLightPage::sigScrollLinkStatus);
    QSignalSpy logo(&page, &DMouseLightPage::sigLogoLinkStatus);
    page.setProfileXml(profile.path.constData(), &profile.xml);
    page.setProfileIndex(1);
    // Reading emits each link state once, carrying the stored value.
    page.readLinkStatus();
    QCOMPARE(checkedButtons(page), checked);
    QCOMPARE(scroll.size(), 1);
    QCOMPARE(scroll.first().first().toInt(), scrollLink);
    QCOMPARE(logo.size(), 1);
    QCOMPARE(logo.first().first().toInt(), logoLink);
}

void TestDMouseLightPage::zoneButtons_data()
{
    QTest::addColumn<int>("scrollLink");
    QTest::addColumn<int>("logoLink");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("zone");
    QTest::addColumn<QString>("checked"); // Around, Scroll, Logo
    // Zones are 0 ring, 1 scroll and 2 logo; clicking a zone linked to the ring checks the ring
    // with it, and with both linked all three are checked.
    QTest::newRow("scroll alone") << 0 << 0 << "toolButton_ScrollType" << 1 << "010";
    QTest::newRow("scroll linked") << 1 << 0 << "toolButton_ScrollType" << 1 << "110";
    QTest::newRow("scroll, both linked") << 1 << 1 << "toolButton_ScrollType" << 1 << "111";
    QTest::newRow("logo linked") << 0 << 1 << "toolButton_LogoType" << 2 << "101";
    // Clicking the unlinked logo checks it alone, even though scroll is linked.
    QTest::newRow("logo, scroll linked") << 1 << 0 << "toolButton_LogoType" << 2 << "001";
    QTest::newRow("around, scroll linked") << 1 << 0 << "toolButton_AroundType" << 0 << "110";
    // Clicking the ring while it is already checked leaves it checked instead of toggling it off,
    // and still emits the selection.
    QTest::newRow("around clicked while checked stays") << 0 << 0 << "toolButton_AroundType" << 0 << "100";
}

void TestDMouseLightPage::zoneButtons()
{
    QFETCH(int, scrollLink);
    QFETCH(int, logoLink);
    QFETCH(QString, button);
    QFETCH(int, zone);
    QFETCH(QString, checked);
    Profile profile(scrollLink, logoLink);
    QVERIFY(profile.ok);
    DMouseLightPage page(QStringLiteral("Kq9"));
    page.setProfileXml(profile.path.constData(), &profile.xml);
    page.readLinkStatus();
    QSignalSpy selected(&page, &DMouseLightPage::sigSelectMouseLightType);
    // Each click emits the selected zone exactly once.
    click(page, button.toLatin1().constData());
    QCOMPARE(page.selectedZone(), zone);
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().first().toInt(), zone);
    QCOMPARE(checkedButtons(page).left(3), checked);
}

void TestDMouseLightPage::unlinkingKeepsTheCheckedZone()
{
    Profile profile(0, 0);
    QVERIFY(profile.ok);
    DMouseLightPage page(QStringLiteral("Kq9"));
    page.setProfileXml(profile.path.constData(), &profile.xml);
    page.readLinkStatus();
    click(page, "toolButton_LogoType");
    click(page, "pushButton_LinkScroll"); // linked while the logo is selected: the logo stays selected
    QCOMPARE(page.selectedZone(), 2);
    // Linking does not check the scroll zone while the logo is selected; only its link button is
    // checked.
    QCOMPARE(checkedButtons(page), QStringLiteral("00110"));
    QSignalSpy selected(&page, &DMouseLightPage::sigSelectMouseLightType);
    click(page, "pushButton_LinkScroll"); // unlinked again
    QCOMPARE(page.selectedZone(), 2);
    // Unlinking a zone other than the selected one changes only the link button and emits no
    // selection.
    QVERIFY(selected.isEmpty());
    QCOMPARE(checkedButtons(page), QStringLiteral("00100"));

    // Unlinking with nothing else checked returns to the ring.
    click(page, "pushButton_LinkLogo");
    // Linking the logo while it is the selected zone moves the selection to the ring, zone 0.
    QCOMPARE(page.selectedZone(), 0);
    click(page, "pushButton_LinkLogo");
    QCOMPARE(page.selectedZone(), 0);
    // After the unlink only the ring is checked, and no link remains.
    QCOMPARE(checkedButtons(page), QStringLiteral("10000"));
}

void TestDMouseLightPage::linkIsStored()
{
    Profile profile(0, 0);
    QVERIFY(profile.ok);
    DMouseLightPage page(QStringLiteral("Kq9"));
    page.setProfileXml(profile.path.constData(), &profile.xml);
    page.readLinkStatus();
    QSignalSpy scroll(&page, &DMouseLightPage::sigScrollLinkStatus);
    QSignalSpy selected(&page, &DMouseLightPage::sigSelectMouseLightType);
    click(page, "pushButton_LinkScroll");
    // The click writes the link to the file at once and leaves the logo's link untouched.
    QCOMPARE(profile.link(1), 1);
    QCOMPARE(profile.link(2), 0);
    QCOMPARE(scroll.size(), 1);
    QCOMPARE(scroll.first().first().toInt(), 1);
    // Linking from the ring selects the ring, through the zone button's behaviour.
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().first().toInt(), 0);
    QCOMPARE(checkedButtons(page), QStringLiteral("11010"));
    click(page, "pushButton_LinkScroll");
    QCOMPARE(profile.link(1), 0);
    // Unlinking stores 0 and emits 0.
    QCOMPARE(scroll.last().first().toInt(), 0);
}

void TestDMouseLightPage::lightDisabled()
{
    DMouseLightPage page(QStringLiteral("Kq9"));
    page.loadMouseInfo(QStringLiteral("Kq9"));
    // The page is shown so that isVisible reflects the page's own state; a widget that was never
    // shown reports false.
    page.show();
    page.setLightDisabled(1);
    QAbstractButton *around = page.findChild<QAbstractButton *>(QStringLiteral("toolButton_AroundType"));
    QAbstractButton *link = page.findChild<QAbstractButton *>(QStringLiteral("pushButton_LinkLogo"));
    // Disabling the light disables the zone and link buttons but leaves the markers visible and
    // the mouse frame enabled.
    QVERIFY(!around->isEnabled());
    QVERIFY(!link->isEnabled());
    QVERIFY(page.getLightButtonList().at(0)->isVisible());
    QVERIFY(page.findChild<QFrame *>(QStringLiteral("frame_Mouse"))->isEnabled());
    page.setLightDisabled(0);
    // Passing 0 enables the buttons again.
    QVERIFY(around->isEnabled());
}

QTEST_MAIN(TestDMouseLightPage)
#include "tst_dmouselightpage.moc"
