// The game-mode page: the boxes show the profile's flags, a click stores all four, the reset asks the device page,
// and the keyboard settings start detached through the launcher.
#include "data/ddatamanager.h"
#include "data/functionsettinginfo.h"
#include "keypagefixture.h"
#include "platform/launcher_fake.h"
#include "ui/mainwidget/devicePage/keyPages/dperformancepage.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Order matches feature1 to feature4 of FunctionSettingInfo, so ticks() and stored() agree
// position by position.
const char *const kBoxes[] = { "checkBox_disableALT_TAB", "checkBox_disableALT_F4", "checkBox_disableSHIFT_TAB",
    "checkBox_disableWindowsKey" };

// The four boxes as "1"/"0", in the order of the flags.
QString ticks(DPerformancePage &page)
{
    QString shown;
    for (const char *name : kBoxes)
        shown += page.findChild<QCheckBox *>(QLatin1String(name))->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    return shown;
}

// Reads the profile's four flags straight from the XML store, comma-joined; a profile with no
// setting gives ",,,".
QString stored(vuqtest::KeyPageFixture &fixture, const char *profile)
{
    FunctionSettingInfo setting;
    fixture.xml.getFunctionSetting(fixture.profilePath.constData(), profile, setting);
    return QStringList({ setting.feature1, setting.feature2, setting.feature3, setting.feature4 })
        .join(QLatin1Char(','));
}

void click(DPerformancePage &page, int box)
{
    QTest::mouseClick(page.findChild<QCheckBox *>(QLatin1String(kBoxes[box])), Qt::LeftButton);
}

QString userIni()
{
    // The user ini that holds the keyboard-settings command; tests remove it to start with nothing
    // configured.
    return DDataManager::getInstance()->getUserConfigPath() + QStringLiteral("/DulvexConfig.ini");
}

} // namespace

class TestDPerformancePage : public QObject
{
    Q_OBJECT
private slots:
    void newProfileTicksOnlyWindowsKey();
    void boxesDrawTheirIndicator();
    void clickStoresAllFourFlags();
    void nonZeroFlagShowsTickedAndIsStoredAsOne();
    void eachProfileShowsItsOwnFlags();
    void missingProfileShowsNothingAndStoresNothing();
    void resetAsksTheDevicePage();
    void keyboardSettingsStartDetached_data();
    void keyboardSettingsStartDetached();
};

void TestDPerformancePage::newProfileTicksOnlyWindowsKey()
{
    vuqtest::KeyPageFixture fixture;
    DPerformancePage page;
    QCOMPARE(page.size(), QSize(700, 150));
    // Only the XML store is given; the first argument stays null. A fresh profile ticks only the
    // Windows-key box.
    page.setInterface(nullptr, &fixture.xml);
    page.setProfileIndex(1);
    page.setXmlFilePath(fixture.macroPath.constData(), fixture.profilePath.constData());
    page.loadFunctionSetting();
    QCOMPARE(ticks(page), QStringLiteral("0001"));
}

void TestDPerformancePage::boxesDrawTheirIndicator()
{
    DPerformancePage page;
    page.resize(700, 150);
    auto *box = page.findChild<QCheckBox *>(QLatin1String(kBoxes[0]));
    // The indicator's square alone: the unticked and the ticked picture differ (without them it stays empty).
    const auto indicator = [&] { return box->grab(QRect(0, (box->height() - 13) / 2, 13, 13)).toImage(); };
    box->setChecked(false);
    const QImage unticked = indicator();
    box->setChecked(true);
    const QImage ticked = indicator();
    QVERIFY(unticked != ticked);
}

void TestDPerformancePage::clickStoresAllFourFlags()
{
    vuqtest::KeyPageFixture fixture;
    DPerformancePage page;
    page.setInterface(nullptr, &fixture.xml);
    page.setXmlFilePath(fixture.macroPath.constData(), fixture.profilePath.constData());
    // No profile index is set, and the page reads and writes profile "1". Each click stores all
    // four flags: after box 0 the untouched Windows flag stays "1".
    page.loadFunctionSetting();
    click(page, 0);
    QCOMPARE(stored(fixture, "1"), QStringLiteral("1,0,0,1"));
    click(page, 3);
    QCOMPARE(stored(fixture, "1"), QStringLiteral("1,0,0,0"));
    click(page, 2);
    QCOMPARE(stored(fixture, "1"), QStringLiteral("1,0,1,0"));
}

void TestDPerformancePage::nonZeroFlagShowsTickedAndIsStoredAsOne()
{
    vuqtest::KeyPageFixture fixture;
    // Stored flags "2", "0", "07", "x": the non-zero numbers show ticked and "x" unticked
    // ("1010"); after a click every flag is rewritten as 1 or 0.
    QVERIFY(fixture.xml.setFunctionSetting(fixture.profilePath.constData(), "1", "2", "0", "07", "x"));
    DPerformancePage page;
    page.setInterface(nullptr, &fixture.xml);
    page.setXmlFilePath(fixture.macroPath.constData(), fixture.profilePath.constData());
    page.loadFunctionSetting();
    QCOMPARE(ticks(page), QStringLiteral("1010"));
    click(page, 1);
    QCOMPARE(stored(fixture, "1"), QStringLiteral("1,1,1,0"));
}

void TestDPerformancePage::eachProfileShowsItsOwnFlags()
{
    vuqtest::KeyPageFixture fixture({ { "1", "Profile1" }, { "2", "Profile2" } });
    QVERIFY(fixture.xml.setFunctionSetting(fixture.profilePath.constData(), "2", "1", "1", "0", "0"));
    DPerformancePage page;
    page.setInterface(nullptr, &fixture.xml);
    page.setXmlFilePath(fixture.macroPath.constData(), fixture.profilePath.constData());
    page.setProfileIndex(2);
    // loadFunctionSetting has to be called again after each setProfileIndex for the boxes to
    // follow the new profile.
    page.loadFunctionSetting();
    QCOMPARE(ticks(page), QStringLiteral("1100"));
    page.setProfileIndex(1);
    page.loadFunctionSetting();
    QCOMPARE(ticks(page), QStringLiteral("0001"));
    click(page, 2);
    QCOMPARE(stored(fixture, "1"), QStringLiteral("0,0,1,1"));
    // A click on profile 1 leaves profile 2's flags untouched.
    QCOMPARE(stored(fixture, "2"), QStringLiteral("1,1,0,0"));
}

void TestDPerformancePage::missingProfileShowsNothingAndStoresNothing()
{
    vuqtest::KeyPageFixture fixture;
    DPerformancePage page;
    // Before the device page handed over a store and paths, a click changes nothing.
    click(page, 0);
    page.setInterface(nullptr, &fixture.xml);
    page.setXmlFilePath(fixture.macroPath.constData(), fixture.profilePath.constData());
    // Profile 5 does not exist: all boxes show clear, and the click below writes neither profile 5
    // nor profile 1.
    page.setProfileIndex(5);
    page.loadFunctionSetting();
    QCOMPARE(ticks(page), QStringLiteral("0000"));
    click(page, 1);
    QCOMPARE(stored(fixture, "1"), QStringLiteral("0,0,0,1"));
    QCOMPARE(stored(fixture, "5"), QStringLiteral(",,,"));
}

void TestDPerformancePage::resetAsksTheDevicePage()
{
    DPerformancePage page;
    // Reset only emits the signal; the page itself restores nothing.
    QSignalSpy reset(&page, &DPerformancePage::sigResetoreCurrentProfile);
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("pushButton_Restore")), Qt::LeftButton);
    QCOMPARE(reset.count(), 1);
}

void TestDPerformancePage::keyboardSettingsStartDetached_data()
{
    QTest::addColumn<QString>("configured"); // empty: not set
    QTest::addColumn<QStringList>("started");
    QTest::addColumn<bool>("starts"); // what the launcher answers
    QTest::addColumn<QString>("notice"); // the toast asked for; empty: none
    QTest::newRow("default") << QString() << QStringList({ "gnome-control-center", "keyboard" }) << true << QString();
    // The quoted path with a space stays one argument, and ";reboot" is passed on as literal
    // argument text, not run as a second command.
    QTest::newRow("configured, quoted path")
        << QStringLiteral("\"/opt/my settings/kcm\" keyboard;reboot")
        << QStringList({ "/opt/my settings/kcm", "keyboard;reboot" }) << true << QString();
    // A blank command starts nothing and asks for a notice instead.
    QTest::newRow("configured empty: nothing starts")
        << QStringLiteral(" ") << QStringList() << true << QStringLiteral("No keyboard settings command is set");
    // When the launcher reports failure, the notice names the program it tried.
    QTest::newRow("the program does not start")
        << QString() << QStringList({ "gnome-control-center", "keyboard" }) << false
        << QStringLiteral("Keyboard settings could not start: gnome-control-center");
}

void TestDPerformancePage::keyboardSettingsStartDetached()
{
    QFETCH(QString, configured);
    QFETCH(QStringList, started);
    QFETCH(bool, starts);
    QFETCH(QString, notice);
    QFile::remove(userIni());
    if (!configured.isEmpty())
        QSettings(userIni(), QSettings::IniFormat)
            .setValue(QLatin1String(DPerformancePage::kKeyboardSettingsKey), configured);
    // FakeLauncher records each start as an argument list and answers with the result set here.
    vuq::FakeLauncher launcher;
    launcher.setResult(starts);
    DPerformancePage page;
    QSignalSpy notices(&page, &DPerformancePage::sigShowNotice);
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("pushButton_keyboardProperties")), Qt::LeftButton);
    // One click starts at most one program, or none when the command is blank.
    QCOMPARE(launcher.started, started.isEmpty() ? QList<QStringList>() : QList<QStringList>({ started }));
    QCOMPARE(notices.count(), notice.isEmpty() ? 0 : 1);
    if (!notice.isEmpty())
        QCOMPARE(notices.at(0).at(0).toString(), notice);
    // The command is a setting: a missing one is written with its default.
    QCOMPARE(QSettings(userIni(), QSettings::IniFormat)
                 .value(QLatin1String(DPerformancePage::kKeyboardSettingsKey))
                 .toString(),
        configured.isEmpty() ? QStringLiteral("gnome-control-center keyboard") : configured);
}

QTEST_MAIN(TestDPerformancePage)
#include "tst_dperformancepage.moc"
