// The mouse's report-rate view: the slider's reports, the reset and the desktop's mouse settings.
#include "platform/launcher_fake.h"
#include "ui/mainwidget/devicePage/mouse/dmouseperformanceview.h"

#include "data/ddatamanager.h"

#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds the path of the user's ini file in DDataManager's user config folder. The view reads the
// mouse settings command from this file, and the tests write and remove that key there.
QString userIni()
{
    return DDataManager::getInstance()->getUserConfigPath() + QLatin1Char('/') + QLatin1String(vuq::UserIniName);
}

} // namespace

class TestDMousePerformanceView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sliderReportsEachStep();
    void setRateReturnIndexKeepsTheRange();
    void resetAsksForTheProfileReset();
    void mouseSettingsStartDetached();
    void mouseSettingsCommandIsASettingAndNeverWaitedFor();
};

void TestDMousePerformanceView::sliderReportsEachStep()
{
    DMousePerformanceView view;
    view.show();
    // The view is fixed at 700 x 150, and its second slider stays hidden.
    QCOMPARE(view.size(), QSize(700, 150));
    QVERIFY(!view.findChild<QSlider *>(QStringLiteral("horizontalSlider_2"))->isVisible());
    auto *slider = view.findChild<QSlider *>(QStringLiteral("horizontalSlider_RateReturn"));
    QSignalSpy rates(&view, &DMousePerformanceView::sigCurIndexChanged_MouseRateNumIndex);

    // Pressing and releasing the handle without moving it reports nothing; a drag reports every step.
    slider->setSliderDown(true);
    slider->setSliderDown(false);
    QCOMPARE(rates.count(), 0);
    slider->setSliderDown(true);
    // Each of the three positions set while the handle is down is reported at once. The reports
    // are 1, 2, 3, not only the final 3.
    for (int step = 1; step <= 3; ++step)
        slider->setSliderPosition(step);
    slider->setSliderDown(false);
    QList<int> reported;
    for (const QList<QVariant> &args : qAsConst(rates))
        reported << args.first().toInt();
    QCOMPARE(reported, QList<int>({ 1, 2, 3 }));

    // A click in the groove moves one step.
    rates.clear();
    // From 3, one page step down lands on 2 with a single report, so a page step is one position.
    slider->triggerAction(QAbstractSlider::SliderPageStepSub);
    QCOMPARE(view.rateReturnIndex(), 2);
    QCOMPARE(rates.count(), 1);
}

void TestDMousePerformanceView::setRateReturnIndexKeepsTheRange()
{
    DMousePerformanceView view;
    QSignalSpy rates(&view, &DMousePerformanceView::sigCurIndexChanged_MouseRateNumIndex);
    // The index is already 0, so nothing is emitted; a report comes only from a real change.
    view.setRateReturnIndex(0);
    QCOMPARE(rates.count(), 0);
    view.setRateReturnIndex(2);
    // Values out of range are clamped to 0..3: 9 becomes 3 and -4 becomes 0. That gives three
    // reports: 2, 3, 0.
    view.setRateReturnIndex(9);
    QCOMPARE(view.rateReturnIndex(), 3);
    view.setRateReturnIndex(-4);
    QCOMPARE(view.rateReturnIndex(), 0);
    QCOMPARE(rates.count(), 3);
    QCOMPARE(rates.at(0).first().toInt(), 2);
}

void TestDMousePerformanceView::resetAsksForTheProfileReset()
{
    DMousePerformanceView view;
    QSignalSpy reset(&view, &DMousePerformanceView::sigResetoreMouseCurrentProfile);
    QSignalSpy rates(&view, &DMousePerformanceView::sigCurIndexChanged_MouseRateNumIndex);
    // The restore button only asks for the profile reset; it reports no rate of its own.
    view.findChild<QPushButton *>(QStringLiteral("pushButton_MouseProfileRestore"))->click();
    QCOMPARE(reset.count(), 1);
    QCOMPARE(rates.count(), 0);
}

void TestDMousePerformanceView::mouseSettingsStartDetached()
{
    // The fake launcher records each command the view starts. setResult makes later starts fail.
    vuq::FakeLauncher launcher;
    DMousePerformanceView view;
    auto *button = view.findChild<QPushButton *>(QStringLiteral("pushButton_MouseProperties"));
    button->click();
    // With no setting, the default command is started as a program plus an argument list.
    QCOMPARE(
        launcher.started, QList<QStringList>({ { QStringLiteral("gnome-control-center"), QStringLiteral("mouse") } }));

    QSignalSpy notices(&view, &DMousePerformanceView::sigShowNotice);
    QCOMPARE(notices.count(), 0);

    // A settings program that cannot start, or no command at all, is told to the user.
    launcher.setResult(false);
    // A failed start is still recorded, so started grows to 2, and the notice names the program.
    button->click();
    QCOMPARE(launcher.started.size(), 2);
    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.at(0).at(0).toString(), QStringLiteral("Mouse settings could not start: gnome-control-center"));
    // A value of only spaces counts as no command: nothing is started, and started stays at 2.
    QSettings(userIni(), QSettings::IniFormat)
        .setValue(QLatin1String(DMousePerformanceView::kMouseSettingsKey), QStringLiteral("  "));
    button->click();
    QCOMPARE(launcher.started.size(), 2);
    QCOMPARE(notices.count(), 2);
    QCOMPARE(notices.at(1).at(0).toString(), QStringLiteral("No mouse settings command is set"));
    // Removing the key brings back the default command for the tests that follow.
    QSettings(userIni(), QSettings::IniFormat).remove(QLatin1String(DMousePerformanceView::kMouseSettingsKey));
}

void TestDMousePerformanceView::mouseSettingsCommandIsASettingAndNeverWaitedFor()
{
    QTemporaryDir dir;
    const QString started = dir.filePath(QStringLiteral("started"));
    const QString ended = dir.filePath(QStringLiteral("ended"));
    QSettings ini(userIni(), QSettings::IniFormat);
    // The quoted part stays one argument to sh. The redirections leave the child holding none of
    // the test's streams. It marks its start at once and its end after 5 seconds.
    ini.setValue(QLatin1String(DMousePerformanceView::kMouseSettingsKey),
        QStringLiteral("sh -c \"exec >/dev/null 2>&1 </dev/null; touch '%1'; sleep 5; touch '%2'\"")
            .arg(started, ended));
    // The setting is written to disk before the view is created, so the view reads the new
    // command.
    ini.sync();

    DMousePerformanceView view;
    view.findChild<QPushButton *>(QStringLiteral("pushButton_MouseProperties"))->click();
    // The click came back while the settings program still runs.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(started), 10000);
    // The check allows up to 10 seconds for the start. A missing "ended" file means less than the
    // 5-second sleep has passed.
    QVERIFY(!QFile::exists(ended));
}

QTEST_MAIN(TestDMousePerformanceView)
#include "tst_dmouseperformanceview.moc"
