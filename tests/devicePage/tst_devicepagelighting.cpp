// The device page's lighting controls on a simulated keyboard: the effect reports OK, Cancel and the lights switch
// send, light synchronisation, and the views the main menu opens.
#include "data/colorinfodata.h"
#include "data/ddatamanager.h"
#include "data/xmlinterface.h"
#include "devicepagefixture.h"
#include "hid/effectreports.h"
#include "hid/fixedtext.h"
#include "hid/hidreport.h"
#include "light/dsoundcardaudiocapture.h"
#include "light/musicalrhythm.h"
#include "lightsetting.h"
#include "platform/audiocapture_fake.h"
#include "reportbytes.h"
#include "ui/mainwidget/devicePage/effectbuttons.h"
#include "ui/mainwidget/devicePage/keyboard/colorwheeltool.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"
#include "ui/mainwidget/devicePage/keyboard/sidelightbuttoncustom.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/custombutton.h"
#include "ui/widgets/profileoperatemenutoolwidget.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QtTest>

#include <algorithm>

using vuqtest::DevicePageFixture;

namespace {

// A report as it reaches the device: the bytes given, then zeros to 64.
QByteArray padded(const QByteArray &head)
{
    // Example: a 7-byte head gets vuq::kReportSize - 7 zero bytes appended.
    return head + QByteArray(vuq::kReportSize - head.size(), '\0');
}

// The first bytes of the last report of that command the keyboard received; empty before the first.
QByteArray lastSent(uint8_t command, int length = vuq::kReportSize)
{
    // The reports of that command sent to the keyboard, in the order they arrived.
    const QList<QByteArray> sent = DevicePageFixture::reportsOf(command);
    // Spaced hex, so a failed QCOMPARE shows byte by byte where the reports differ.
    return sent.isEmpty() ? QByteArray() : sent.last().left(length).toHex(' ');
}

// The two LightSync report heads differ only in their last byte; indexOf finds them as prefixes of
// whole reports.
const QByteArray kSyncOn = QByteArray::fromHex("01170000000101");
const QByteArray kSyncOff = QByteArray::fromHex("01170000000100");

// Where the keyboard received a report starting with head, at or after from; -1 when it did not (yet).
int indexOf(const QByteArray &head, int from = 0)
{
    // Every report the keyboard received, in the order it arrived.
    const QList<QByteArray> reports = DevicePageFixture::reportsTo();
    // qMax lets from be -1 as well as any index found so far.
    for (int i = qMax(0, from); i < reports.size(); ++i)
        if (reports.at(i).startsWith(head))
            return i;
    return -1;
}

// The reports of a command received after index.
int countAfter(uint8_t command, int index)
{
    // Counts from index + 1, so the report at index is left out; index -1 counts them all, and
    // before - 1 counts from before on.
    return DevicePageFixture::reportsOf(command, "/dev/hidraw3", index + 1).size();
}

QByteArray profileIndex()
{
    // The profile index that every light-item and flag lookup here uses.
    return QByteArrayLiteral("1");
}

} // namespace

// Each test builds its own DevicePageFixture and reads what the keyboard received through the
// fixture's static report functions, by command and path.
class tst_DevicePageLighting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void effectReports_data();
    void effectReports();
    void buttonTables();
    void effectListsGroupTheTablesButtons();
    void okSendsTheChosenEffect_data();
    void okSendsTheChosenEffect();
    void okWithoutDeviceSaysSo();
    void cancelSelectsStaticWithoutReport();
    void discardRestoresTheStoredEffect();
    void liveEditsSendNothing();
    void lightSwitchSendsStoredSettingWithState();
    void lightSynchronisationStartsAndStopsFrames();
    void lightsOffStopTheFrames();
    void lowerBrightnessDarkensTheStream();
    void speedLevelsChooseTheTickTable();
    void musicWithoutSoundServerSaysSoOnce();
    void sideEffectsLightTheStripWhereTheLayoutHasIt();
    void viewHeights();
    void mainMenuWithoutDeviceChangesNothing();
    void moreOperationsKeepsOneBubble();

private:
    // Opens the simulated keyboard and its lighting view.
    static bool openLightingView(DevicePageFixture &f);
    // Clicks the named button. A name that is not found does nothing, so the tests that depend on
    // a button check it themselves.
    static void press(DevicePageFixture &f, const char *button);
};

bool tst_DevicePageLighting::openLightingView(DevicePageFixture &f)
{
    // The Led button switches the page's panel stack; success means page_CustomLed is the panel
    // shown.
    if (!f.openKeyboard())
        return false;
    QAbstractButton *led = f.widget<QAbstractButton>("pushButton_Led");
    if (!led)
        return false;
    led->click();
    return f.widget<QStackedWidget>("stackedWidget_CustomAll")->currentWidget() == f.widget<QWidget>("page_CustomLed");
}

void tst_DevicePageLighting::press(DevicePageFixture &f, const char *button)
{
    if (QAbstractButton *found = f.widget<QAbstractButton>(button))
        found->click();
}

void tst_DevicePageLighting::effectReports_data()
{
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QByteArray>("expected");

    // The same three records feed every row below, passed through lightRecord field by field.
    const colorInfoData wave = lightRecord({ 0, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0 });
    const colorInfoData statik = lightRecord({ 0, 0, 4, 2, 1, 2, 3, 4, 5, 6, 1, 1, 0, 0 });
    const colorInfoData large = lightRecord({ 1, 0x102, 0x1FF, 7, 0x1AB, 0, 0, 0, 0, 0, 3, 0, 1, 0 });
    // Byte 1 is the command: 07 for the key effect report, 08 for the side one, 42 for the mouse
    // zone.
    QTest::newRow("key wave") << vuqtest::bytes(vuq::buildKeyEffectReport(wave))
                              << padded(QByteArray::fromHex("0107000000 0E 020303FF0000000000 00 01 00"));
    // The static record's twelfth field is 1, but the effect report sends 00 in its place.
    QTest::newRow("key static drops full colour")
        << vuqtest::bytes(vuq::buildKeyEffectReport(statik))
        << padded(QByteArray::fromHex("0107000000 0E 00 04 02 010203 040506 01 00 00"));
    QTest::newRow("side wave") << vuqtest::bytes(vuq::buildSideEffectReport(wave))
                               << padded(QByteArray::fromHex("0108000000 0D 020303FF0000000000 00 01 00"));
    QTest::newRow("side static drops full colour")
        << vuqtest::bytes(vuq::buildSideEffectReport(statik))
        << padded(QByteArray::fromHex("0108000000 0D 00 04 02 010203 040506 01 00 00"));
    // Fields wider than a byte send only their low byte: 0x102 as 02, 0x1FF as FF, 0x1AB as AB.
    QTest::newRow("low bytes only") << vuqtest::bytes(vuq::buildKeyEffectReport(large))
                                    << padded(QByteArray::fromHex("0107000000 0E 02 FF 07 AB0000 000000 03 00 01"));
    // The switch report keeps the static record's 01 and puts its state argument, 1, in the last
    // byte.
    QTest::newRow("switch off keeps full colour for static")
        << vuqtest::bytes(vuq::buildLightSwitchReport(vuq::cmd::KeyEffect, statik, 1))
        << padded(QByteArray::fromHex("0107000000 0E 00 04 02 010203 040506 01 01 01"));
    // State 0 on the wave record gives the same body as the key wave report, under the mouse zone
    // command.
    QTest::newRow("switch on, mouse zone")
        << vuqtest::bytes(vuq::buildLightSwitchReport(vuq::cmd::MouseZoneEffect, wave, 0))
        << padded(QByteArray::fromHex("0142000000 0E 020303FF0000000000 00 01 00"));
}

void tst_DevicePageLighting::effectReports()
{
    QFETCH(QByteArray, report);
    QFETCH(QByteArray, expected);
    // Spaced hex on both sides, so a failure points at the first byte that differs.
    QCOMPARE(report.toHex(' '), expected.toHex(' '));
}

void tst_DevicePageLighting::buttonTables()
{
    // Every button's effect leads back to the button; the keyboard's DPI button and effect 13 have none.
    for (const vuq::EffectButtonInfo &button : vuq::keyEffectButtons()) {
        const int effect = vuq::keyboardEffectOfButton(button.id);
        if (effect >= 0)
            QCOMPARE(vuq::keyboardButtonOfEffect(effect), button.id);
    }
    for (const vuq::EffectButtonInfo &button : vuq::sideEffectButtons())
        QCOMPARE(vuq::sideButtonOfEffect(vuq::sideEffectOfButton(button.id)), button.id);
    for (const vuq::EffectButtonInfo &button : vuq::scrollAndLogoEffectButtons())
        QCOMPARE(vuq::smallZoneButtonOfEffect(vuq::smallZoneEffectOfButton(button.id)), button.id);
    // Count lies past the table, so it maps to -1, and -1 maps back to -1.
    QCOMPARE(vuq::smallZoneEffectOfButton(vuq::smallZoneEffect::Count), -1);
    QCOMPARE(vuq::smallZoneButtonOfEffect(-1), -1);
    // Every effect of the mouse's around zone has its own button, even where a keyboard-only button carries its
    // number (Aurora and DPI, Ripple and Speed Respond).
    for (int effect = vuq::mouseEffect::Static; effect <= vuq::mouseEffect::SpeedRespond; ++effect)
        QCOMPARE(vuq::mouseAroundEffectOfButton(vuq::mouseAroundButtonOfEffect(effect)), effect);
    // Fixed entries that the round trips alone cannot pin down, checked value by value.
    QCOMPARE(vuq::mouseAroundButtonOfEffect(vuq::mouseEffect::Dpi), 13);
    QCOMPARE(vuq::mouseAroundButtonOfEffect(vuq::mouseEffect::SpeedRespond), 9);
    QCOMPARE(vuq::keyboardEffectOfButton(13), -1);
    QCOMPARE(vuq::keyboardButtonOfEffect(13), -1);
    QCOMPARE(vuq::keyboardButtonOfEffect(100), 14);
    QCOMPARE(vuq::keyboardEffectOfButton(4), 9);
    QCOMPARE(vuq::mouseAroundEffectOfButton(4), 6);
    QCOMPARE(vuq::sideEffectOfButton(1), 4);
    QCOMPARE(vuq::sideButtonOfEffect(5), -1);
    QCOMPARE(vuq::keyboardEffectOfButton(18), -1);
}

void tst_DevicePageLighting::effectListsGroupTheTablesButtons()
{
    // A press on an effect button reaches its list's slot with the id its table row gives.
    DevicePageFixture f;
    // For each table, every listed button is found by object name, sits in the one QButtonGroup
    // the whole table shares, and has its table id there.
    for (const QList<vuq::EffectButtonInfo> *table :
        { &vuq::keyEffectButtons(), &vuq::sideEffectButtons(), &vuq::scrollAndLogoEffectButtons() }) {
        QButtonGroup *group = nullptr;
        for (const vuq::EffectButtonInfo &info : *table) {
            auto *button = f.widget<QAbstractButton>(info.objectName);
            QVERIFY2(button && button->group(), info.objectName);
            if (!group)
                group = button->group();
            QCOMPARE(button->group(), group);
            QCOMPARE(group->id(button), info.id);
        }
        // Equal sizes mean the group holds no button outside the table.
        QCOMPARE(group->buttons().size(), table->size());
    }
}

void tst_DevicePageLighting::okSendsTheChosenEffect_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("expected");

    // The new profile's items: brightness 3, speed 3, red, full-colour mode.
    QTest::newRow("wave") << QByteArray("pushButton_KeyboardLed") << QByteArray("toolButton_Wave") << 0x07
                          << padded(QByteArray::fromHex("0107000000 0E 020303FF0000000000 00 01 00"));
    // Only the first bytes are given here, and lastSent compares just that many.
    QTest::newRow("twinkle runs 9") << QByteArray("pushButton_KeyboardLed") << QByteArray("toolButton_Twinkle") << 0x07
                                    << QByteArray::fromHex("0107000000 0E 09");
    QTest::newRow("static") << QByteArray("pushButton_KeyboardLed") << QByteArray("toolButton_Static") << 0x07
                            << padded(QByteArray::fromHex("0107000000 0E 000303FF0000000000 00 00 00"));
    QTest::newRow("side neon runs 4") << QByteArray("pushButton_SideLed") << QByteArray("toolButton_SideNeon") << 0x08
                                      << QByteArray::fromHex("0108000000 0D 04");
}

void tst_DevicePageLighting::okSendsTheChosenEffect()
{
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, button);
    QFETCH(int, command);
    QFETCH(QByteArray, expected);

    DevicePageFixture f;
    QVERIFY(openLightingView(f));
    // Loading the profile tells the keyboard its synchronisation state once.
    QVERIFY(DevicePageFixture::waitForReports(vuq::cmd::LightSync, 1));
    press(f, target.constData());
    press(f, button.constData());
    // Pressing an effect marks a pending change and selects its button.
    QVERIFY(f.page()->getPendingChangeFlag());
    QVERIFY(f.widget<CustomButton>(button.constData())->getSelectStatus());
    // The reports already received; countAfter(..., before - 1) below counts from this index on.
    const int before = DevicePageFixture::reportCount();

    // The OK path of the lighting panel.
    f.page()->saveLightChanges();
    // Reports reach the device in the order they were queued, so OK's is the last one once it arrived.
    QTRY_COMPARE_WITH_TIMEOUT(lastSent(uint8_t(command), expected.size()), expected.toHex(' '), 5000);
    QCOMPARE(f.lastNotice(), QStringLiteral("Set light effect successfully"));
    // Saving clears the pending flag.
    QVERIFY(!f.page()->getPendingChangeFlag());
    // The page sends no synchronisation report of its own.
    QCOMPARE(countAfter(vuq::cmd::LightSync, before - 1), 0);
}

void tst_DevicePageLighting::okWithoutDeviceSaysSo()
{
    DevicePageFixture f;
    f.page()->saveLightChanges();
    QCOMPARE(f.lastNotice(), QStringLiteral("Please open hid first!"));
}

void tst_DevicePageLighting::cancelSelectsStaticWithoutReport()
{
    DevicePageFixture f;
    QVERIFY(openLightingView(f));
    press(f, "toolButton_Breath");
    // Breath sets ledType 1. The flag is cleared, so the later check shows that Cancel set it
    // again.
    QCOMPARE(f.lightingEditor()->getColorInfoData().ledType, 1);
    f.page()->clearLightChangedFlag();
    const int before = DevicePageFixture::reportCount();

    QPushButton *cancel = f.lightingEditor()->findChild<QPushButton *>(QStringLiteral("pushButton_Cancel"));
    QVERIFY(cancel);
    cancel->click();
    // Cancel goes back to Static, ledType 0, and moves the selection with it.
    QCOMPARE(f.lightingEditor()->getColorInfoData().ledType, 0);
    QVERIFY(f.widget<CustomButton>("toolButton_Static")->getSelectStatus());
    QVERIFY(!f.widget<CustomButton>("toolButton_Breath")->getSelectStatus());
    // An ordinary press: the change is pending and the leave-tab prompt will ask.
    QVERIFY(f.page()->getPendingChangeFlag());
    // flush waits until queued reports have reached the device, so a late effect report would be
    // among those checked.
    QVERIFY(f.flush());
    const QList<QByteArray> after = DevicePageFixture::reportsTo("/dev/hidraw3", before);
    // Byte 1 of each report is its command.
    for (const QByteArray &report : after)
        QVERIFY2(report.at(1) != vuq::cmd::KeyEffect && report.at(1) != vuq::cmd::SideEffect, report.toHex(' '));
}

void tst_DevicePageLighting::discardRestoresTheStoredEffect()
{
    DevicePageFixture f;
    QVERIFY(openLightingView(f));
    // The new profile's stored effect is ledType 2, with the Wave button.
    QCOMPARE(f.lightingEditor()->getColorInfoData().ledType, 2);
    press(f, "toolButton_Breath");
    QVERIFY(f.page()->getPendingChangeFlag());
    const int before = DevicePageFixture::reportCount();

    // Leaving the tab with "Discard": the page shows and runs the profile's effect again and sends nothing.
    f.page()->discardLightChanges();
    QVERIFY(!f.page()->getPendingChangeFlag());
    // Back at the stored ledType 2 with Wave selected and Breath not.
    QCOMPARE(f.lightingEditor()->getColorInfoData().ledType, 2);
    QVERIFY(f.widget<CustomButton>("toolButton_Wave")->getSelectStatus());
    QVERIFY(!f.widget<CustomButton>("toolButton_Breath")->getSelectStatus());
    QVERIFY(f.flush());
    for (const QByteArray &report : DevicePageFixture::reportsTo("/dev/hidraw3", before))
        QVERIFY2(report.at(1) != vuq::cmd::KeyEffect, report.toHex(' '));
}

void tst_DevicePageLighting::liveEditsSendNothing()
{
    DevicePageFixture f;
    QVERIFY(openLightingView(f));
    const int before = DevicePageFixture::reportCount();
    ColorWheelTool *editor = f.lightingEditor();
    // Private slots called by name; invokeMethod returns false if the slot cannot be found, and
    // QVERIFY catches that.
    QVERIFY(QMetaObject::invokeMethod(editor, "onBrightnessSliderValueChanged", Q_ARG(int, 1)));
    QVERIFY(QMetaObject::invokeMethod(editor, "onGetRGB", Q_ARG(int, 0), Q_ARG(int, 255), Q_ARG(int, 0)));
    // The editor holds brightness 1, yet no change is pending and no effect report goes out.
    QCOMPARE(editor->getColorInfoData().ledBrightness, 1);
    QVERIFY(!f.page()->getPendingChangeFlag());
    QVERIFY(f.flush());
    for (const QByteArray &report : DevicePageFixture::reportsTo("/dev/hidraw3", before))
        QVERIFY2(report.at(1) != vuq::cmd::KeyEffect && report.at(1) != vuq::cmd::SideEffect, report.toHex(' '));
}

void tst_DevicePageLighting::lightSwitchSendsStoredSettingWithState()
{
    DevicePageFixture f;
    QVERIFY(openLightingView(f));
    // Static stored with full-colour mode as the key area's effect.
    press(f, "toolButton_Static");
    f.page()->saveLightChanges();
    QTRY_COMPARE_WITH_TIMEOUT(
        lastSent(vuq::cmd::KeyEffect, 7), QByteArray::fromHex("0107000000 0E 00").toHex(' '), 5000);
    const QByteArray file = QFile::encodeName(DevicePageFixture::profileFile());
    colorInfoData stored;
    // Reads the key area's item from the file and sets ledModeType 1 there, so the switch report
    // built from the stored item carries it.
    QVERIFY(f.xml()->getLightItem(file.constData(), profileIndex().constData(), 0, 0, stored));
    stored.ledModeType = 1;
    QVERIFY(f.xml()->setLightItem(file.constData(), profileIndex().constData(), 0, 0, stored));
    QVERIFY(f.widget<QWidget>("frame_Custom")->isVisibleTo(f.page()));

    press(f, "pushButton_LightOnOff");
    // Off: the report ends in 01 01, the stored mode and then state 1, while the effect byte stays
    // static's 00.
    QTRY_COMPARE_WITH_TIMEOUT(lastSent(vuq::cmd::KeyEffect, 18),
        QByteArray::fromHex("0107000000 0E 000303FF0000000000 00 01 01").toHex(' '), 5000);
    QCOMPARE(f.lastNotice(), QStringLiteral("Close light successful"));
    QVERIFY(!f.widget<QWidget>("frame_Custom")->isVisibleTo(f.page()));
    // The file records the lights as off (1), and the button shows the off icon.
    QCOMPARE(f.xml()->getLightOpenOrClose(file.constData(), profileIndex().constData()), 1);
    QVERIFY(f.widget<QPushButton>("pushButton_LightOnOff")->styleSheet().contains(QStringLiteral("ledOff.png")));

    press(f, "pushButton_LightOnOff");
    // On: the same report with state 0 in the last byte.
    QTRY_COMPARE_WITH_TIMEOUT(lastSent(vuq::cmd::KeyEffect, 18),
        QByteArray::fromHex("0107000000 0E 000303FF0000000000 00 01 00").toHex(' '), 5000);
    QCOMPARE(f.lastNotice(), QStringLiteral("Open light successful"));
    QVERIFY(f.widget<QWidget>("frame_Custom")->isVisibleTo(f.page()));
    QCOMPARE(f.xml()->getLightOpenOrClose(file.constData(), profileIndex().constData()), 0);
}

void tst_DevicePageLighting::lightSynchronisationStartsAndStopsFrames()
{
    DevicePageFixture f;
    QVERIFY(openLightingView(f));
    const QByteArray file = QFile::encodeName(DevicePageFixture::profileFile());
    QCheckBox *sync = f.widget<QCheckBox>("checkBox_LightSynchronize");
    QVERIFY(sync);
    // A new profile starts with synchronisation off.
    QVERIFY(!sync->isChecked());

    sync->click();
    int on = -1;
    // on is the index of the sync-on report, found by polling.
    QVERIFY(QTest::qWaitFor([&] { return (on = indexOf(kSyncOn)) >= 0; }, 5000));
    // The frames come from the engine's tickers, whose signals need the event loop.
    QVERIFY(QTest::qWaitFor([&] { return countAfter(vuq::cmd::ColourFrame, on) >= 3; }, 5000));
    // The profile file records synchronisation as 1.
    QCOMPARE(f.xml()->getSynchronizeStatus(file.constData(), profileIndex().constData()), 1);

    sync->click();
    int off = -1;
    // The search starts at on, so the off report found is the one after the switch-on.
    QVERIFY(QTest::qWaitFor([&] { return (off = indexOf(kSyncOff, on)) >= 0; }, 5000));
    QCOMPARE(f.xml()->getSynchronizeStatus(file.constData(), profileIndex().constData()), 0);
    // A frame already on its way may trail the switch; once a later report has arrived, none comes.
    QVERIFY(f.flush());
    // Frames after the off report, counted between two flushes: an equal count means the stream
    // has stopped.
    const int frames = countAfter(vuq::cmd::ColourFrame, off);
    QVERIFY(f.flush());
    QCOMPARE(countAfter(vuq::cmd::ColourFrame, off), frames);
    // One LightSync report after the on report, the off one: the page sent no other.
    QCOMPARE(countAfter(vuq::cmd::LightSync, on), 1);
}

void tst_DevicePageLighting::lightsOffStopTheFrames()
{
    DevicePageFixture f;
    QVERIFY(openLightingView(f));
    // The lighting engine, whose synchronising state the test reads.
    auto *engine = f.page()->findChild<lightDealMain *>();
    QVERIFY(engine);
    f.widget<QCheckBox>("checkBox_LightSynchronize")->click();
    int on = -1;
    QVERIFY(QTest::qWaitFor([&] { return (on = indexOf(kSyncOn)) >= 0; }, 5000));
    QVERIFY(QTest::qWaitFor([&] { return countAfter(vuq::cmd::ColourFrame, on) >= 3; }, 5000));

    // Lights off: frames would light the keyboard again, so the stream stops while synchronisation stays chosen.
    press(f, "pushButton_LightOnOff");
    QCOMPARE(f.lastNotice(), QStringLiteral("Close light successful"));
    // The engine stops while the box stays ticked.
    QVERIFY(!engine->isLightSynchronizing());
    QVERIFY(f.widget<QCheckBox>("checkBox_LightSynchronize")->isChecked());
    int off = -1;
    // Lights off also sends the sync-off report.
    QVERIFY(QTest::qWaitFor([&] { return (off = indexOf(kSyncOff, on)) >= 0; }, 5000));
    QVERIFY(f.flush());
    const int frames = countAfter(vuq::cmd::ColourFrame, off);
    QVERIFY(f.flush());
    QCOMPARE(countAfter(vuq::cmd::ColourFrame, off), frames);

    // On again: the stream resumes.
    press(f, "pushButton_LightOnOff");
    QCOMPARE(f.lastNotice(), QStringLiteral("Open light successful"));
    QVERIFY(engine->isLightSynchronizing());
    int again = -1;
    // A new sync-on report after the off one, then frames again.
    QVERIFY(QTest::qWaitFor([&] { return (again = indexOf(kSyncOn, off)) >= 0; }, 5000));
    QVERIFY(QTest::qWaitFor([&] { return countAfter(vuq::cmd::ColourFrame, again) >= 3; }, 5000));
}

void tst_DevicePageLighting::lowerBrightnessDarkensTheStream()
{
    // Brightness 2 of the keyboard's levels 0..4: each level below the top darkens by 160 / 5, so factor 164.
    DevicePageFixture f;
    QVERIFY(openLightingView(f));
    press(f, "toolButton_Static");
    ColorWheelTool *editor = f.lightingEditor();
    // A swatch: the effect restarts in that colour.
    QVERIFY(QMetaObject::invokeMethod(editor, "onColorItemSelcSignal", Q_ARG(QColor, QColor(200, 100, 50))));
    QVERIFY(QMetaObject::invokeMethod(editor, "onBrightnessSliderValueChanged", Q_ARG(int, 2)));
    QCOMPARE(editor->getColorInfoData().ledBrightness, 2);
    f.widget<QCheckBox>("checkBox_LightSynchronize")->click();
    int on = -1;
    QVERIFY(QTest::qWaitFor([&] { return (on = indexOf(kSyncOn)) >= 0; }, 5000));

    // A whole key frame (packets 0 to 7 of area 0) that began after the first one following the switch, so the
    // colours cleared by switching synchronisation on are behind it.
    QList<QByteArray> frame;
    QVERIFY(QTest::qWaitFor(
        [&] {
            frame.clear();
            int starts = 0;
            // Byte 2 is the area and byte 4 the packet number. Packet 0 starts a frame, and
            // collecting begins at the second start after the switch.
            for (const QByteArray &report : DevicePageFixture::reportsOf(vuq::cmd::ColourFrame, "/dev/hidraw3", on)) {
                if (report.at(2) != 0)
                    continue;
                if (report.at(4) == 0) {
                    ++starts;
                    frame.clear();
                }
                if (starts >= 2)
                    frame << report;
                // Eight packets complete one key frame.
                if (frame.size() == 8)
                    return true;
            }
            return false;
        },
        5000));
    // QColor::darker(164) divides the value by 1.64, so a component of 200 comes to about 122.
    const QColor expected = QColor(200, 100, 50).darker(164);
    QVERIFY(expected.red() < 200);
    QByteArray colours;
    for (const QByteArray &packet : frame)
        colours += packet.mid(6, static_cast<uchar>(packet.at(5)));
    // 132 keys at three bytes each: 396 bytes.
    QCOMPARE(colours.size(), 132 * 3);
    for (int key = 0; key < 132; ++key) {
        const QColor sent(static_cast<uchar>(colours.at(key * 3)), static_cast<uchar>(colours.at(key * 3 + 1)),
            static_cast<uchar>(colours.at(key * 3 + 2)));
        // Compared as plain RGB values, with the key number and the sent colour in the failure
        // message.
        QVERIFY2(sent == QColor(expected.rgb()), qPrintable(QStringLiteral("key %1: %2").arg(key).arg(sent.name())));
    }
}

void tst_DevicePageLighting::speedLevelsChooseTheTickTable()
{
    // A keyboard with speed levels 0..9 ticks on the ten-entry table (28, 26, 24, 22, ...), one with 0..4 on the
    // five-entry one (28, 25, 19, 14, 8).
    for (const auto &[speedMax, period] : { std::pair<int, int> { 9, 22 }, { 4, 14 } }) {
        DevicePageFixture f;
        // A keyboard at /dev/hidraw3 with the fixture's serial; only speedMax differs between the
        // two passes.
        hidsim::DeviceConfig config = hidsim::DeviceConfig::keyboard("kb9");
        config.path = "/dev/hidraw3";
        config.serial = DevicePageFixture::kSerialA.toStdString();
        config.speedMax = speedMax;
        QVERIFY(f.openKeyboard(config));
        QVERIFY(f.widget<QAbstractButton>("pushButton_Led"));
        press(f, "pushButton_Led");
        press(f, "toolButton_Wave");
        QVERIFY(QMetaObject::invokeMethod(f.lightingEditor(), "onSpeedSliderValueChanged", Q_ARG(int, 3)));
        QCOMPARE(f.lightingEditor()->getColorInfoData().ledSpeed, 3);
        // The engine's tick period for the key area, read after the speed change.
        QCOMPARE(f.page()->findChild<lightDealMain *>()->keyTickPeriod(), period);
    }
}

void tst_DevicePageLighting::musicWithoutSoundServerSaysSoOnce()
{
    // Built before the fixture, so the capture the page creates comes from this source; latest()
    // is that capture.
    vuq::FakeAudioCaptureSource source;
    DevicePageFixture f;
    QVERIFY(source.latest());
    // Every start fails from here on.
    source.latest()->setStartResult(false);
    QVERIFY(openLightingView(f));
    const QString notice = QStringLiteral("No sound server: music lighting needs PulseAudio or PipeWire");
    // Opening the lighting view alone does not start capture.
    QVERIFY(f.lastNotice() != notice);
    MusicalRhythm *music = f.page()->findChild<lightDealMain *>()->musicalRhythm();
    QSignalSpy unavailable(music, &MusicalRhythm::captureUnavailable);

    press(f, "toolButton_MusicalRhythm");
    // Choosing the effect tries once and shows the notice.
    QCOMPARE(f.lastNotice(), notice);
    // The device watch tries again each second; the user is told once.
    music->onAudioOutputDevListChanging();
    music->onAudioOutputDevListChanging();
    // Three starts, the effect's own and two device-list changes, but the signal fired once.
    QCOMPARE(source.latest()->starts(), 3);
    QCOMPARE(unavailable.count(), 1);

    // The daily log says so as well.
    QString logs;
    const QDir folder(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/LogCollect"));
    for (const QFileInfo &file : folder.entryInfoList({ QStringLiteral("*_Log.txt") }, QDir::Files)) {
        QFile log(file.filePath());
        if (log.open(QIODevice::ReadOnly))
            logs += QString::fromUtf8(log.readAll());
    }
    // On failure the message shows the last 400 characters read.
    QVERIFY2(logs.contains(QStringLiteral("Musical Rhythm: no sound server")), qPrintable(logs.right(400)));

    // Chosen again after another effect: told again.
    press(f, "toolButton_Static");
    press(f, "toolButton_MusicalRhythm");
    // Leaving the effect and coming back resets the once-only rule.
    QCOMPARE(unavailable.count(), 2);
    // Once a capture runs, a later failure is news again.
    source.latest()->setStartResult(true);
    music->onAudioOutputDevListChanging();
    // A device-list change now starts capture.
    QVERIFY(music->capture()->isCapturing());
    source.latest()->setStartResult(false);
    source.latest()->fail();
    // fail() ends the running capture; QTRY waits until it has stopped.
    QTRY_VERIFY(!music->capture()->isCapturing());
    music->onAudioOutputDevListChanging();
    // The next failed start after a running capture counts as new.
    QCOMPARE(unavailable.count(), 3);
}

void tst_DevicePageLighting::sideEffectsLightTheStripWhereTheLayoutHasIt()
{
    // A model whose layout places 14 side LEDs around the picture.
    const char *model = "Kbx063Q";
    DevicePageFixture f;
    // Registers the model with 104 keys and with a copy of the fixture keyboard model's list entry
    // under the new name, so the page takes the renamed device as a known keyboard.
    DDataManager *data = DDataManager::getInstance();
    QMap<QString, int> keyCounts = data->getKeyNumMap();
    keyCounts.insert(QLatin1String(model), 104);
    data->setKeyNumMap(keyCounts);
    QMap<QString, HidListInfo> lists = data->getHidListInfoMap();
    HidListInfo list = lists.value(QLatin1String(DevicePageFixture::kKeyboardModel));
    vuq::setFixedText(list.hidName, QLatin1String(model));
    lists.insert(QLatin1String(model), list);
    data->setHidListInfoMap(lists);
    hidStructInfo record = f.addKeyboard();
    vuq::setFixedText(record.hidName, QLatin1String(model));
    // The fixture's keyboard record, renamed to the model, is scanned as the only device.
    f.scan({ record }, 1);
    QVERIFY(QTest::qWaitFor([&] { return f.page()->getCurrentHidPath() == QStringLiteral("/dev/hidraw3"); }, 10000));
    press(f, "pushButton_Led");

    keyboardPage *view = f.page()->findChild<keyboardPage *>();
    QVERIFY(view);
    QList<sideLightButtonCustom *> shown;
    // Only LEDs visible within the page count; the layout shows 14 from the list.
    for (sideLightButtonCustom *led : view->getSideLightButtonList())
        if (led->isVisibleTo(f.page()))
            shown << led;
    QCOMPARE(shown.size(), 14);

    press(f, "pushButton_SideLed");
    press(f, "toolButton_SideStatic");
    // Side Static in pure blue.
    QVERIFY(QMetaObject::invokeMethod(f.lightingEditor(), "onColorItemSelcSignal", Q_ARG(QColor, QColor(0, 0, 255))));
    // The preview ticker paints the strip's LEDs in the side effect's colour.
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(shown.cbegin(), shown.cend(),
                                 [](const sideLightButtonCustom *led) {
                                     const QColor c = led->getLightColor();
                                     return c.blue() > 0 && c.red() == 0 && c.green() == 0;
                                 }),
        5000);
}

void tst_DevicePageLighting::viewHeights()
{
    DevicePageFixture f;
    QVERIFY(f.openKeyboard());
    QFrame *tools = f.widget<QFrame>("frame_6");
    QStackedWidget *toolPages = f.widget<QStackedWidget>("stackedWidget_Tool");

    press(f, "pushButton_Led");
    // Lighting view: the tools frame is at most 100 high, the lights switch page shows and frame_7
    // is hidden.
    QCOMPARE(tools->maximumHeight(), 100);
    QCOMPARE(toolPages->currentWidget(), f.widget<QWidget>("page_LightOffOrOpen"));
    QVERIFY(!f.widget<QWidget>("frame_7")->isVisibleTo(f.page()));

    press(f, "pushButton_Custom");
    // Custom view: 200 high, the custom list shown and frame_7 visible.
    QCOMPARE(tools->maximumHeight(), 200);
    QCOMPARE(toolPages->currentWidget(), f.widget<QWidget>("page_CustomList"));
    QVERIFY(f.widget<QWidget>("frame_7")->isVisibleTo(f.page()));

    // The close button of the key column hides the panel and goes back to the game-mode tools.
    press(f, "pushButton_CloseKeyCustom");
    QVERIFY(!f.widget<QWidget>("frame_Custom")->isVisibleTo(f.page()));
    QCOMPARE(toolPages->currentWidget(), f.widget<QWidget>("page_Performance"));

    DevicePageFixture m;
    // A mouse in a second fixture: its custom view is 240 high with the DPI page, and its lighting
    // view is 100 high with the mouse light page.
    m.scan({ m.addMouse() }, 1);
    QVERIFY(QTest::qWaitFor([&] { return m.page()->getCurrentHidPath() == QStringLiteral("/dev/hidraw6"); }, 10000));
    press(m, "pushButton_Custom");
    QCOMPARE(m.widget<QFrame>("frame_6")->maximumHeight(), 240);
    QCOMPARE(m.widget<QStackedWidget>("stackedWidget_Tool")->currentWidget(), m.widget<QWidget>("page_MouseDpiConfig"));
    press(m, "pushButton_Led");
    QCOMPARE(m.widget<QFrame>("frame_6")->maximumHeight(), 100);
    QCOMPARE(
        m.widget<QStackedWidget>("stackedWidget_DeviceChang")->currentWidget(), m.widget<QWidget>("page_MouseLight"));
}

void tst_DevicePageLighting::mainMenuWithoutDeviceChangesNothing()
{
    DevicePageFixture f;
    QStackedWidget *panels = f.widget<QStackedWidget>("stackedWidget_CustomAll");
    QWidget *shown = panels->currentWidget();
    const int height = f.widget<QFrame>("frame_6")->maximumHeight();
    // Without a device the Led button only shows the notice.
    press(f, "pushButton_Led");
    QCOMPARE(f.lastNotice(), QStringLiteral("Please open hid first!"));
    QCOMPARE(panels->currentWidget(), shown);
    QCOMPARE(f.widget<QFrame>("frame_6")->maximumHeight(), height);
    QVERIFY(!f.widget<QWidget>("frame_Custom")->isVisibleTo(f.page()));
}

void tst_DevicePageLighting::moreOperationsKeepsOneBubble()
{
    DevicePageFixture f;
    // Three calls of the more-operations slot in a row.
    for (int i = 0; i < 3; ++i)
        QVERIFY(QMetaObject::invokeMethod(f.page(), "on_pushButton_MoreOperate_clicked"));
    // One arrow bubble and one menu, not three.
    QCOMPARE(f.page()->findChildren<ArrowWidget *>().size(), 1);
    QCOMPARE(f.page()->findChildren<proFileOperateMenuToolWidget *>().size(), 1);
}

QTEST_MAIN(tst_DevicePageLighting)
#include "tst_devicepagelighting.moc"
