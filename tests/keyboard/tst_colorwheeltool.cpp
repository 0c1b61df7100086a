// The lighting editor panel: new settings, targets, per-effect controls, report gating, colours and OK.
#include "ui/mainwidget/devicePage/keyboard/colorwheeltool.h"

#include "data/ddatamanager.h"
#include "data/xmlinterface.h"
#include "data/xmlsavenotice.h"
#include "filesizelimit.h"
#include "testsupport.h"
#include "ui/mainwidget/devicePage/keyboard/basiccolorarea.h"
#include "ui/mainwidget/devicePage/keyboard/svcolorarea.h"
#include "xmlrecordformat.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include <memory>

namespace {

// Drives a ColorWheelTool panel the way the device page does, then checks what it shows, what it
// reports and what lands in the profile file. openDevice copies a profile into a fresh temporary
// directory and hands the panel its device type, level ranges and the file, through the test's own
// xmlInterface. stored() reads that store back as fourteen comma-separated numbers. PanelLog turns
// every panel signal into one text line, so tests compare the exact order of reports, sends and
// outcomes. Keyboard and Mouse are the device types given to setDeviceType.
constexpr int Keyboard = 0;
constexpr int Mouse = 1;

// Light targets and effect numbers, loaded one after the other.
using Effects = QList<QPair<int, int>>;

// Listed in form order, which shownDirections and checkedDirection keep. Each button is looked up
// as "pushButton_" plus the name.
const char *const DirectionNames[] = { "Left", "Right", "Up", "Down", "Gather", "Dispersion", "CW", "UnCW" };

// The device page's view of the panel: every signal it connects, one line each, in order.
class PanelLog : public QObject
{
public:
    // Every connection uses the log as context, so deleting the log in cleanup drops them all. The
    // slots run inside the emitting call, so lines keep emission order.
    explicit PanelLog(ColorWheelTool *panel)
    {
        const auto line = [this](const QString &text) { lines << text; };
        // Builds a slot that records "name value", for example "key 7" or "sendMouse 2". The
        // captured name is a string literal, so it outlives every connection.
        const auto numbered = [this](const char *name) {
            return [this, name](int value) { lines << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(value); };
        };
        // The only line with two numbers: "changed kind target", the form that changes() filters
        // on.
        connect(panel, &ColorWheelTool::sigLightConfigHaveChanged, this,
            [this](int kind, int target) { lines << QStringLiteral("changed %1 %2").arg(kind).arg(target); });
        connect(panel, &ColorWheelTool::sigSelectKeyboardLightType, this, numbered("key"));
        connect(panel, &ColorWheelTool::sigSelectSideLightType, this, numbered("side"));
        connect(panel, &ColorWheelTool::sigSelectightTypeMouseAround, this, numbered("around"));
        connect(panel, &ColorWheelTool::sigSelectightTypeMouseScroll, this, numbered("scroll"));
        connect(panel, &ColorWheelTool::sigSelectightTypeMouseLogo, this, numbered("logo"));
        connect(panel, &ColorWheelTool::sigLightOpenOrCloseType, this, numbered("onoff"));
        connect(panel, &ColorWheelTool::sigSendSetKeyboardColorData, this, [line] { line("sendKey"); });
        connect(panel, &ColorWheelTool::sigSendSetSideColorData, this, [line] { line("sendSide"); });
        connect(panel, &ColorWheelTool::sigSendSetMouseColorData, this, numbered("sendMouse"));
        connect(panel, &ColorWheelTool::sigSetLightEffectSuccessful, this, [line] { line("success"); });
        connect(panel, &ColorWheelTool::sigSetLightEffectFailed, this, [line] { line("failed"); });
        connect(panel, &ColorWheelTool::sigLightCancelSettings, this, numbered("cancel"));
    }

    // Keeps only the change reports, so tests can count them apart from selections, sends and
    // outcomes.
    QStringList changes() const { return lines.filter(QRegularExpression(QStringLiteral("^changed "))); }

    QStringList lines;
};

// The <item .../> line the store writes for a record given as its fourteen numbers.
QByteArray itemLine(const QString &numbers)
{
    // Attribute names follow the order of the fourteen numbers that vuqtest::format gives. So
    // "0,7,3,3,…" becomes ledKeyboardOrSide="0" ledType="7" and so on. The string may hold at most
    // fourteen numbers.
    static const char *const names[]
        = { "ledKeyboardOrSide", "ledType", "ledBrightness", "ledSpeed", "ledModeR", "ledModeG", "ledModeB", "ledBgR",
              "ledBgG", "ledBgB", "ledDirection", "ledModeType", "ledOpenOrClose", "ledUpdate" };
    const QStringList values = numbers.split(QLatin1Char(','));
    QString line = QStringLiteral("<item");
    for (int i = 0; i < values.size(); ++i)
        line += QStringLiteral(" %1=\"%2\"").arg(QLatin1String(names[i]), values[i]);
    // The exact spacing matters, because the test searches the raw file for this text byte for
    // byte.
    return (line + QStringLiteral(" />")).toUtf8();
}

} // namespace

// Each slot starts from a fresh panel from init, which has no device type, profile or target until
// the test calls openDevice or setLedSelMode.
class TestColorWheelTool : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newPanel();
    void withoutProfileNothingIsStored();
    void selectLightTypeStoresTheDefaultOnce_data();
    void selectLightTypeStoresTheDefaultOnce();
    void setLedSelModeGivesTheSlidersTheTargetRange();
    void loadingStoresOnlyACorrection_data();
    void loadingStoresOnlyACorrection();
    void keyboardControls_data();
    void keyboardControls();
    void mouseControls_data();
    void mouseControls();
    void okAndCancelStayInPlace_data();
    void okAndCancelStayInPlace();
    void missingSettingGivesTheDefaultLook_data();
    void missingSettingGivesTheDefaultLook();
    void reportGating_data();
    void reportGating();
    void reportsWriteThroughOnlyToAStoredItem();
    void okStoresThenSends_data();
    void okStoresThenSends();
    void okWithoutStoreReportsFailure();
    void wheelClickReportsOnceOnRelease_data();
    void wheelClickReportsOnceOnRelease();
    void ringDarkensThePickedColour_data();
    void ringDarkensThePickedColour();
    void ringDragDarkensTheColourPickedBefore();
    void rgbFields_data();
    void rgbFields();
    void swatches();
    void oneColourActionSavesOnce_data();
    void oneColourActionSavesOnce();
    void wheelMarkerFollowsSwatchesAndFields();
    void themeFillsTheTemplates();

private:
    // Both maxima default to 4, the range a new panel's sliders start with.
    void openDevice(int deviceType, const QString &fixture, int speedMax = 4, int brightnessMax = 4);
    // Ends the whole run through qFatal when no child has the name, so every caller can use the
    // result without a null check.
    template <typename T> T *child(const char *name) const
    {
        T *widget = m_panel->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no child %s", name);
        return widget;
    }
    // Returns the first QSlider inside the named frame.
    QSlider *slider(const char *frame) const { return child<QWidget>(frame)->findChild<QSlider *>(); }
    // isVisibleTo(m_panel) ignores whether the panel itself is on screen, so visibility can be
    // checked on a panel that was never shown.
    bool shown(const char *name) const { return child<QWidget>(name)->isVisibleTo(m_panel); }
    QString stored(int target, int ledType);
    QString fields() const;
    QString shownDirections() const;
    QString checkedDirection() const;

    // A fresh directory per test. Resetting it in cleanup removes the copied profile.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    // Held for the whole test because setDeviceInfo and every store query take a const char * into
    // it.
    QByteArray m_pathBytes;
    // The store the panel writes through, and the one the test reads back with.
    xmlInterface m_xml;
    ColorWheelTool *m_panel = nullptr;
    PanelLog *m_log = nullptr;
};

void TestColorWheelTool::initTestCase()
{
    // The panel's trace of every step would bury the test's own output.
    QLoggingCategory::setFilterRules(QStringLiteral("app.ui.debug=false"));
}

void TestColorWheelTool::init()
{
    // A new directory per test keeps one test's edits to the profile from reaching the next test.
    m_dir = std::make_unique<QTemporaryDir>();
    m_panel = new ColorWheelTool;
    // The log connects in its constructor, so it must be created after the panel.
    m_log = new PanelLog(m_panel);
}

void TestColorWheelTool::cleanup()
{
    // The log is deleted first, so nothing the panel emits while it is destroyed gets recorded.
    delete m_log;
    delete m_panel;
    // The directory, and the profile in it, are removed only after the panel that was given its
    // path is gone.
    m_dir.reset();
}

// The device page's order: device type, level ranges, then the profile.
void TestColorWheelTool::openDevice(int deviceType, const QString &fixture, int speedMax, int brightnessMax)
{
    // The copy is always named profile.xml inside the test's directory. An empty path means the
    // copy failed.
    m_path = vuqtest::copyFixture(fixture, *m_dir, QStringLiteral("profile.xml"));
    QVERIFY(!m_path.isEmpty());
    m_pathBytes = m_path.toLocal8Bit();
    m_panel->setDeviceType(deviceType);
    // A keyboard takes one range for the key area and one for the side strip. A mouse takes one
    // range per zone, all with the same two maxima.
    if (deviceType == Keyboard) {
        m_panel->setSpeedAndBrightnessMaxNum(speedMax, brightnessMax);
        m_panel->setSideLightSpeedAndBrightnessMaxNum(speedMax, brightnessMax);
    } else {
        m_panel->setMouseAroundSpeedAndBrightnessMaxNum(speedMax, brightnessMax);
        m_panel->setMouseScrollSpeedAndBrightnessMaxNum(speedMax, brightnessMax);
        m_panel->setMouseLogoSpeedAndBrightnessMaxNum(speedMax, brightnessMax);
    }
    // The profile comes last. The 1 matches the "1" that every store query in these tests passes.
    m_panel->setDeviceInfo(m_pathBytes.constData(), &m_xml, 1);
}

QString TestColorWheelTool::stored(int target, int ledType)
{
    // Gives "none" when the store has no item for this target and effect. Otherwise it gives the
    // same fourteen-number form as format(getColorInfoData()), so the two compare directly.
    colorInfoData record;
    if (!m_xml.getLightItem(m_pathBytes.constData(), "1", target, ledType, record))
        return QStringLiteral("none");
    return vuqtest::format(record);
}

QString TestColorWheelTool::fields() const
{
    // The three RGB fields as "R,G,B", for example "10,20,30".
    return QStringList { child<QLineEdit>("lineEdit_R")->text(), child<QLineEdit>("lineEdit_G")->text(),
        child<QLineEdit>("lineEdit_B")->text() }
        .join(QLatin1Char(','));
}

// The direction buttons shown, in form order; "-" when the whole frame is hidden.
QString TestColorWheelTool::shownDirections() const
{
    // A shown frame with no button shown gives "", which the rows for effects 13 and 50 expect.
    // This is distinct from "-".
    if (!shown("frame_Direction"))
        return QStringLiteral("-");
    QStringList names;
    for (const char *name : DirectionNames) {
        if (shown(QByteArray("pushButton_").append(name).constData()))
            names << QLatin1String(name);
    }
    return names.join(QLatin1Char(' '));
}

QString TestColorWheelTool::checkedDirection() const
{
    // Checks every button, visible or not, so a hidden frame still reports its checked direction.
    // Two checked buttons would both be listed.
    QStringList names;
    for (const char *name : DirectionNames) {
        if (child<QPushButton>(QByteArray("pushButton_").append(name).constData())->isChecked())
            names << QLatin1String(name);
    }
    return names.join(QLatin1Char(' '));
}

void TestColorWheelTool::newPanel()
{
    // A new panel, before any device, is fixed at 200 wide and its G field takes three characters.
    // Both levels sit at 3 of 4, Left and the top colour button are checked, the build-up frame is
    // hidden, nothing is reported, and all fourteen record numbers are 0.
    QCOMPARE(m_panel->objectName(), QStringLiteral("ColorWheelTool"));
    QCOMPARE(m_panel->minimumWidth(), 200);
    QCOMPARE(m_panel->maximumWidth(), 200);
    QCOMPARE(child<QLineEdit>("lineEdit_G")->maxLength(), 3);
    QCOMPARE(slider("frame_SliderBrightness")->maximum(), 4);
    QCOMPARE(slider("frame_SliderBrightness")->value(), 3);
    QCOMPARE(slider("frame_SliderSpeed")->value(), 3);
    QCOMPARE(checkedDirection(), QStringLiteral("Left"));
    QVERIFY(child<QPushButton>("pushButton_beforeColor")->isChecked());
    QVERIFY(!shown("frame_colorBuildUp"));
    QVERIFY(m_log->lines.isEmpty());
    QCOMPARE(vuqtest::format(m_panel->getColorInfoData()), QStringLiteral("0,0,0,0,0,0,0,0,0,0,0,0,0,0"));

    // Edits before the first target is chosen are neither reported nor stored.
    slider("frame_SliderBrightness")->setValue(1);
    // click() toggles the box as a user would, and the panel still reports nothing.
    child<QCheckBox>("checkBox_FullColorMode")->click();
    QVERIFY(m_log->lines.isEmpty());
}

void TestColorWheelTool::withoutProfileNothingIsStored()
{
    // setDeviceInfo is never called here, so there is no file to store into.
    m_panel->setSpeedAndBrightnessMaxNum(4, 4);
    m_panel->setLedSelMode(0, 2, 0);
    m_panel->selectLightType(7, 0);
    slider("frame_SliderSpeed")->setValue(0);
    // Saving fails with no profile to write to.
    QVERIFY(!m_panel->saveLightConfig());
    m_panel->triggerOk();
    // The device page still hears what happened, with the defaults the panel shows.
    // Nothing was stored, so no success is claimed.
    QCOMPARE(m_log->lines.filter(QRegularExpression(QStringLiteral("^(key|send|success|failed)"))),
        (QStringList { "key 2", "key 2", "sendKey", "failed" }));
    // The speed edit still reached the panel's record.
    QCOMPARE(m_panel->getColorInfoData().ledSpeed, 0);
}

void TestColorWheelTool::selectLightTypeStoresTheDefaultOnce_data()
{
    // ledType is the effect whose default selectLightType must store, and record is that default.
    // Its levels are 3 unless the range is smaller. selection is the panel's first report, naming
    // the target kind and the effect.
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("speedMax");
    QTest::addColumn<int>("brightnessMax");
    QTest::addColumn<int>("ledType");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("selection");

    QTest::newRow("key area Aurora") << Keyboard << 0 << 4 << 4 << 7 << "0,7,3,3,255,0,0,0,0,0,4,1,0,0"
                                     << "key 7";
    QTest::newRow("key area Speed Respond") << Keyboard << 0 << 4 << 4 << 12 << "0,12,3,3,255,0,0,0,0,0,2,1,0,0"
                                            << "key 12";
    QTest::newRow("side strip Neon") << Keyboard << 1 << 4 << 4 << 4 << "1,4,3,3,255,0,0,0,0,0,6,1,0,0"
                                     << "side 4";
    QTest::newRow("mouse around Aurora") << Mouse << 0 << 4 << 4 << 7 << "0,7,3,3,255,0,0,0,0,0,0,1,0,0"
                                         << "around 7";
    // Levels never above what the device takes.
    QTest::newRow("levels 3 above the range") << Keyboard << 0 << 2 << 1 << 5 << "0,5,1,2,255,0,0,0,0,0,6,1,0,0"
                                              << "key 5";
}

void TestColorWheelTool::selectLightTypeStoresTheDefaultOnce()
{
    QFETCH(int, deviceType);
    QFETCH(int, target);
    QFETCH(int, speedMax);
    QFETCH(int, brightnessMax);
    QFETCH(int, ledType);
    QFETCH(QString, record);
    QFETCH(QString, selection);

    openDevice(deviceType, QStringLiteral("xml/new-keyboard-profile.xml"), speedMax, brightnessMax);
    // The active keyboard target is chosen before that target's setting is loaded.
    m_panel->setSideLightSelected(target == 1);
    m_panel->setLedSelMode(target, 2, 0);
    // The fresh profile has no item for this effect yet.
    QCOMPARE(stored(target, ledType), QStringLiteral("none"));

    m_log->lines.clear();
    // selectLightType(ledType, 1) must create the default item. It is checked through the store,
    // as raw file text, and in the panel's record.
    m_panel->selectLightType(ledType, 1);
    QCOMPARE(stored(target, ledType), record);
    QVERIFY2(vuqtest::readFile(m_path).contains(itemLine(record)), itemLine(record).constData());
    QCOMPARE(vuqtest::format(m_panel->getColorInfoData()), record);
    // The regex keeps lines of one word and one number, such as "key 7" or "onoff 1". It drops the
    // two-number change reports and the bare "sendKey". The first two lines must be the selection,
    // then "onoff 1".
    QCOMPARE(m_log->lines.filter(QRegularExpression(QStringLiteral("^[a-z]+ \\d+$"))).mid(0, 2),
        (QStringList { selection, "onoff 1" }));

    // Counting raw item entries catches a duplicate, which reading one item back through the store
    // could not show.
    const int items = vuqtest::readFile(m_path).count("<item ");
    m_panel->selectLightType(ledType, 1);
    QCOMPARE(vuqtest::readFile(m_path).count("<item "), items);
    QCOMPARE(stored(target, ledType), record);
}

void TestColorWheelTool::setLedSelModeGivesTheSlidersTheTargetRange()
{
    openDevice(Keyboard, QStringLiteral("lighting/profile.xml"));
    // The side strip gets brightness 0–3, while the key area keeps 0–4.
    m_panel->setSideLightSpeedAndBrightnessMaxNum(4, 3);
    m_panel->setSideLightSelected(true);

    // What the sliders show once the range is set, before the stored setting comes in.
    QString before;
    // Runs inside the panel's sigSelectSideLightType emission, so before holds the slider state at
    // that moment. With m_log as context, the connection goes away with the log.
    connect(m_panel, &ColorWheelTool::sigSelectSideLightType, m_log, [&] {
        QSlider *speed = slider("frame_SliderSpeed");
        QSlider *brightness = slider("frame_SliderBrightness");
        before = QStringLiteral("%1/%2 %3/%4")
                     .arg(speed->value())
                     .arg(speed->maximum())
                     .arg(brightness->value())
                     .arg(brightness->maximum());
    });
    m_log->lines.clear();
    m_panel->setLedSelMode(1, 1, 0);
    // Speed 3 of 4 and brightness 2 of 3 at the moment of the selection report.
    QCOMPARE(before, QStringLiteral("3/4 2/3"));
    // Only the load's own moves to the stored levels (brightness 1, speed 2) are reported.
    const int selection = m_log->lines.indexOf(QStringLiteral("side 1"));
    QVERIFY(selection >= 0);
    // Kind 3 is what a speed move reports in reportsWriteThroughOnlyToAStoredItem. Neither kind 2
    // nor kind 3 may come before the selection, so fitting the sliders to the side range reported
    // nothing.
    QVERIFY(m_log->lines.mid(0, selection).filter(QRegularExpression(QStringLiteral("^changed [23] "))).isEmpty());
    // Brightness moved to the stored 1 on target 1, and that move was reported.
    QVERIFY(m_log->lines.contains(QStringLiteral("changed 2 1")));
    QCOMPARE(slider("frame_SliderSpeed")->value(), 2);
    QCOMPARE(slider("frame_SliderBrightness")->value(), 1);
    QCOMPARE(stored(1, 1), QStringLiteral("1,1,1,2,0,255,0,0,0,0,0,1,0,0"));

    // A keyboard has no third target: only the values are taken.
    m_log->lines.clear();
    m_panel->setLedSelMode(2, 1, 0);
    // Target 2 reports nothing, and the sliders keep the key area's range.
    QVERIFY(m_log->lines.isEmpty());
    QCOMPARE(slider("frame_SliderSpeed")->maximum(), 4);
}

// Loading a stored setting stores nothing back, but for levels beyond the target's range, which are stored as the
// sliders show them, in one save.
void TestColorWheelTool::loadingStoresOnlyACorrection_data()
{
    QTest::addColumn<int>("ledType");
    QTest::addColumn<int>("speedMax");
    QTest::addColumn<int>("brightnessMax");
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("saves");
    // The profile's item for effect 4 holds levels 4 and 4. Within 0–4 nothing is saved. With
    // speed 0–2 and brightness 0–3, it is saved once as brightness 3 and speed 2.
    QTest::newRow("within the range") << 4 << 4 << 4 << "0,4,4,4,1,2,3,0,0,0,0,1,0,0" << 0;
    QTest::newRow("above the range") << 4 << 2 << 3 << "0,4,3,2,1,2,3,0,0,0,0,1,0,0" << 1;
    // A Wave item that sets colours, direction and flags still loads without any save.
    QTest::newRow("Wave, every control") << 2 << 4 << 4 << "0,2,2,1,10,20,30,40,50,60,3,0,1,1" << 0;
}

void TestColorWheelTool::loadingStoresOnlyACorrection()
{
    QFETCH(int, ledType);
    QFETCH(int, speedMax);
    QFETCH(int, brightnessMax);
    QFETCH(QString, record);
    QFETCH(int, saves);
    openDevice(Keyboard, QStringLiteral("lighting/profile.xml"), speedMax, brightnessMax);
    // generation counts completed saves of this path, so the difference is the number of saves the
    // load made.
    const quint64 before = vuq::XmlSaveNotice::instance()->generation(m_path);
    m_panel->setLedSelMode(0, ledType, 0);
    QCOMPARE(stored(0, ledType), record);
    QCOMPARE(vuqtest::format(m_panel->getColorInfoData()), record);
    QCOMPARE(vuq::XmlSaveNotice::instance()->generation(m_path), before + saves);
}

void TestColorWheelTool::keyboardControls_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("ledType");
    QTest::addColumn<bool>("group");
    QTest::addColumn<bool>("speed");
    QTest::addColumn<QString>("directions");
    QTest::addColumn<QString>("checked");

    // group is the full-colour box with its two colour buttons, and speed is the speed frame.
    // directions lists the buttons shown ("-" for a hidden frame), and checked is the direction
    // button left checked.
    const QString none = QStringLiteral("-");
    QTest::newRow("Static") << 0 << 0 << false << false << none << "Right";
    QTest::newRow("Breath") << 0 << 1 << true << true << none << "Right";
    QTest::newRow("Wave") << 0 << 2 << true << true << "Left Right Up Down Gather Dispersion"
                          << "Right";
    QTest::newRow("Neon") << 0 << 3 << true << true << none << "Right";
    QTest::newRow("Radar") << 0 << 4 << true << true << "CW UnCW"
                           << "CW";
    QTest::newRow("Snack") << 0 << 5 << true << true << "CW UnCW"
                           << "CW";
    QTest::newRow("Reactive") << 0 << 6 << true << true << none << "Right";
    QTest::newRow("Aurora") << 0 << 7 << true << true << "Gather Dispersion"
                            << "Dispersion";
    QTest::newRow("Ripple") << 0 << 8 << true << true << none << "Dispersion";
    QTest::newRow("Twinkle") << 0 << 9 << true << true << none << "Right";
    QTest::newRow("Custom") << 0 << 10 << false << false << none << "Right";
    QTest::newRow("Cross") << 0 << 11 << true << true << none << "Right";
    QTest::newRow("Speed Respond") << 0 << 12 << true << false << "Up Down"
                                   << "Up";
    QTest::newRow("Auto Ripple") << 0 << 14 << true << true << none << "Dispersion";
    QTest::newRow("Striation") << 0 << 15 << true << true << "CW UnCW"
                               << "CW";
    QTest::newRow("Fireworks") << 0 << 16 << true << true << none << "Dispersion";
    QTest::newRow("Musical Rhythm") << 0 << 100 << true << false << none << "Up";
    // Effects 13 and 50 show the direction frame with no button in it.
    QTest::newRow("unused 13") << 0 << 13 << true << true << ""
                               << "Right";
    QTest::newRow("unknown 50") << 0 << 50 << true << true << ""
                                << "Right";
    // The side strip uses the same numbers for other effects: its 4 checks CW and shows no
    // direction row.
    QTest::newRow("side Static") << 1 << 0 << false << false << none << "Right";
    QTest::newRow("side Breath") << 1 << 1 << true << true << none << "Right";
    QTest::newRow("side Wave") << 1 << 2 << true << true << none << "Right";
    QTest::newRow("side Collision") << 1 << 3 << true << true << none << "Right";
    QTest::newRow("side Neon") << 1 << 4 << true << true << none << "CW";
}

void TestColorWheelTool::keyboardControls()
{
    QFETCH(int, target);
    QFETCH(int, ledType);
    QFETCH(bool, group);
    QFETCH(bool, speed);
    QFETCH(QString, directions);
    QFETCH(QString, checked);

    openDevice(Keyboard, QStringLiteral("xml/new-keyboard-profile.xml"));
    // Side strip or key area is chosen before loading, as the device page does.
    m_panel->setSideLightSelected(target == 1);
    m_panel->setLedSelMode(target, ledType, 0);
    m_panel->selectLightType(ledType, 0);

    QCOMPARE(shown("checkBox_FullColorMode"), group);
    QCOMPARE(shown("pushButton"), group);
    QCOMPARE(shown("pushButton_afterColor"), group);
    // The box follows the stored full-colour flag even while hidden.
    QVERIFY(child<QCheckBox>("checkBox_FullColorMode")->isChecked());
    QCOMPARE(shown("frame_SliderSpeed"), speed);
    QCOMPARE(shownDirections(), directions);
    QCOMPARE(checkedDirection(), checked);
    // These frames are shown for every keyboard effect in the table.
    for (const char *always :
        { "frame_Color", "frame", "frame_4", "pushButton_beforeColor", "frame_2", "frame_SliderBrightness", "frame_5" })
        QVERIFY2(shown(always), always);
    QVERIFY(!shown("frame_colorBuildUp"));
}

void TestColorWheelTool::mouseControls_data()
{
    // zone is the mouse target passed to setLedSelMode. colours covers the four colour frames,
    // which hide for the DPI rows.
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("ledType");
    QTest::addColumn<bool>("group");
    QTest::addColumn<bool>("speed");
    QTest::addColumn<bool>("colours");

    QTest::newRow("around Static") << 0 << 0 << false << false << true;
    QTest::newRow("around DPI") << 0 << 7 << false << false << false;
    QTest::newRow("around Speed Respond") << 0 << 8 << true << false << true;
    QTest::newRow("around Breath") << 0 << 1 << true << true << true;
    // The DPI effect is 7 on the around zone but 3 on scroll and logo, so one number names
    // different effects per zone.
    QTest::newRow("around 3 is no DPI") << 0 << 3 << true << true << true;
    QTest::newRow("scroll Static") << 1 << 0 << false << false << true;
    QTest::newRow("scroll DPI") << 1 << 3 << false << false << false;
    QTest::newRow("scroll Wave") << 1 << 2 << true << true << true;
    QTest::newRow("logo DPI") << 2 << 3 << false << false << false;
    QTest::newRow("logo 8 is plain") << 2 << 8 << true << true << true;
}

void TestColorWheelTool::mouseControls()
{
    QFETCH(int, zone);
    QFETCH(int, ledType);
    QFETCH(bool, group);
    QFETCH(bool, speed);
    QFETCH(bool, colours);

    openDevice(Mouse, QStringLiteral("xml/new-mouse-profile.xml"));
    // The bottom colour chosen before is not kept across a load.
    child<QPushButton>("pushButton_afterColor")->click();
    m_panel->setLedSelMode(zone, ledType, 0);
    m_panel->selectLightType(ledType, 0);

    QCOMPARE(shown("checkBox_FullColorMode"), group);
    QCOMPARE(shown("pushButton_afterColor"), group);
    QCOMPARE(shown("frame_SliderSpeed"), speed);
    for (const char *frame : { "frame_Color", "frame", "frame_4", "frame_2" })
        QCOMPARE(shown(frame), colours);
    QVERIFY(shown("frame_SliderBrightness"));
    QVERIFY(!shown("frame_Direction"));
    QVERIFY(child<QPushButton>("pushButton_beforeColor")->isChecked());
    // The fields show the top colour, 255,0,0, because the load checked the top button again.
    QCOMPARE(fields(), QStringLiteral("255,0,0"));
}

void TestColorWheelTool::okAndCancelStayInPlace_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("fixture");
    // Effects with and without a direction row, a speed slider and colours.
    QTest::addColumn<Effects>("effects");
    // The rows mix effects with and without a direction row, speed slider and colour frames. On a
    // keyboard they also switch to the side strip and back.
    QTest::newRow("keyboard") << Keyboard << QStringLiteral("xml/new-keyboard-profile.xml")
                              << Effects { { 0, 2 }, { 0, 0 }, { 0, 4 }, { 0, 1 }, { 0, 12 },
                                     { 0, 100 }, { 1, 0 }, { 1, 2 }, { 0, 13 } };
    QTest::newRow("mouse") << Mouse << QStringLiteral("xml/new-mouse-profile.xml")
                           << Effects { { 0, 1 }, { 0, 7 }, { 0, 0 }, { 0, 8 }, { 1, 3 }, { 2, 2 } };
}

// Whatever rows the effect shows, OK and Cancel stand where they stood for the first one.
void TestColorWheelTool::okAndCancelStayInPlace()
{
    QFETCH(int, deviceType);
    QFETCH(QString, fixture);
    QFETCH(Effects, effects);
    openDevice(deviceType, fixture);
    // Shown at 200 × 854 so that the layout really places the buttons.
    m_panel->resize(200, 854);
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel));
    // Flushing posted LayoutRequest events applies the last effect's visibility changes before the
    // button is measured in panel coordinates.
    const auto place = [this](const char *name) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QWidget *button = child<QWidget>(name);
        return QRect(button->mapTo(m_panel, QPoint()), button->size());
    };
    QRect ok;
    QRect cancel;
    for (const auto &[target, ledType] : effects) {
        if (deviceType == Keyboard)
            m_panel->setSideLightSelected(target == 1);
        m_panel->setLedSelMode(target, ledType, 0);
        m_panel->selectLightType(ledType, 0);
        // The first effect only records where OK and Cancel stand. Every later effect must match
        // those rectangles exactly.
        if (ok.isNull()) {
            ok = place("pushButton_OK");
            cancel = place("pushButton_Cancel");
            continue;
        }
        const auto text = [](const QRect &r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        // The failure message gives the effect and both rectangles as "x,y wxh".
        const QString effect = QStringLiteral("target %1, effect %2: OK at %3, first at %4")
                                   .arg(target)
                                   .arg(ledType)
                                   .arg(text(place("pushButton_OK")), text(ok));
        QVERIFY2(place("pushButton_OK") == ok, qPrintable(effect));
        QVERIFY2(place("pushButton_Cancel") == cancel, qPrintable(effect));
    }
}

void TestColorWheelTool::missingSettingGivesTheDefaultLook_data()
{
    // sliders holds the speed then brightness slider values after loading effect 9, which has no
    // stored item. record is the panel's record at that point. The rows vary only the ranges.
    QTest::addColumn<int>("speedMax");
    QTest::addColumn<int>("brightnessMax");
    QTest::addColumn<QString>("sliders");
    QTest::addColumn<QString>("record");

    QTest::newRow("levels 0 to 4") << 4 << 4 << "3 3"
                                   << "0,9,3,3,255,0,0,0,0,0,3,1,0,0";
    QTest::newRow("levels 0 to 2 and 0 to 1") << 2 << 1 << "1 0"
                                              << "0,9,1,2,255,0,0,0,0,0,3,1,0,0";
    QTest::newRow("no levels") << 0 << 0 << "0 0"
                               << "0,9,0,0,255,0,0,0,0,0,3,1,0,0";
}

void TestColorWheelTool::missingSettingGivesTheDefaultLook()
{
    QFETCH(int, speedMax);
    QFETCH(int, brightnessMax);
    QFETCH(QString, sliders);
    QFETCH(QString, record);

    openDevice(Keyboard, QStringLiteral("lighting/profile.xml"), speedMax, brightnessMax);
    // First a stored Wave setting with its own colours, direction Down and full colour off.
    m_panel->setLedSelMode(0, 2, 0);
    QCOMPARE(fields(), QStringLiteral("10,20,30"));
    QVERIFY(!child<QCheckBox>("checkBox_FullColorMode")->isChecked());

    m_log->lines.clear();
    const QByteArray file = vuqtest::readFile(m_path);
    // Effect 9 has no item in this profile, so nothing stored can supply its look.
    m_panel->setLedSelMode(0, 9, 1);
    // Exactly one selection report and no on/off report.
    QCOMPARE(m_log->lines.filter(QRegularExpression(QStringLiteral("^(key|onoff)"))), QStringList { "key 2" });
    // The Wave colours and settings are all gone: the fields show red and full colour is on.
    QCOMPARE(fields(), QStringLiteral("255,0,0"));
    QVERIFY(child<QCheckBox>("checkBox_FullColorMode")->isChecked());
    QVERIFY(!shown("frame_Direction"));
    QCOMPARE(QStringLiteral("%1 %2")
                 .arg(slider("frame_SliderSpeed")->value())
                 .arg(slider("frame_SliderBrightness")->value()),
        sliders);
    QCOMPARE(vuqtest::format(m_panel->getColorInfoData()), record);
    // Loading a missing setting writes nothing to the file.
    QCOMPARE(vuqtest::readFile(m_path), file);
}

void TestColorWheelTool::reportGating_data()
{
    QTest::addColumn<QString>("situation");
    // Three cases where edits must not be reported: no target loaded, the side strip loaded while
    // the key area is selected, and the wheel held down.
    QTest::newRow("no target chosen yet") << "off";
    QTest::newRow("side strip loaded behind the key area") << "background";
    QTest::newRow("wheel held") << "held";
}

void TestColorWheelTool::reportGating()
{
    QFETCH(QString, situation);
    openDevice(Keyboard, QStringLiteral("lighting/profile.xml"));
    if (situation == QLatin1String("background")) {
        m_panel->setSideLightSelected(false);
        // setSideLightSelected(false) keeps the key area selected while the side strip's setting
        // loads.
        m_panel->setLedSelMode(1, 1, 0);
    } else if (situation == QLatin1String("held")) {
        m_panel->setLedSelMode(0, 2, 0);
        // A press on the wheel with no release leaves it held for every edit below.
        QTest::mousePress(m_panel->findChild<SVColorArea *>(), Qt::LeftButton, {}, QPoint(80, 5));
    }
    m_log->lines.clear();
    const QByteArray file = vuqtest::readFile(m_path);

    // Five edits of different kinds: both levels, the full-colour box, a direction button and a
    // swatch colour. The swatch signal is emitted directly, without a click.
    slider("frame_SliderBrightness")->setValue(0);
    slider("frame_SliderSpeed")->setValue(4);
    child<QCheckBox>("checkBox_FullColorMode")->click();
    child<QPushButton>("pushButton_UnCW")->click();
    emit m_panel->findChild<BasicColorArea *>()->colorItemSelcSignal(QColor(9, 9, 9));

    // In every case there is no change report and no write to the file.
    QVERIFY(m_log->changes().isEmpty());
    QCOMPARE(vuqtest::readFile(m_path), file);
    // The edits were taken all the same.
    QVERIFY(m_panel->saveLightConfig());
    const colorInfoData edited = m_panel->getColorInfoData();
    QCOMPARE(edited.ledBrightness, 0);
    QCOMPARE(edited.ledSpeed, 4);
    // 7 comes from the UnCW click, the last entry of DirectionNames.
    QCOMPARE(edited.ledDirection, 7);
}

void TestColorWheelTool::reportsWriteThroughOnlyToAStoredItem()
{
    openDevice(Keyboard, QStringLiteral("lighting/profile.xml"));
    m_panel->setLedSelMode(0, 2, 0);
    m_log->lines.clear();
    // A speed move reports kind 3 for target 0 and is written straight into the stored Wave item,
    // whose fourth number is now 4.
    slider("frame_SliderSpeed")->setValue(4);
    QCOMPARE(m_log->changes(), QStringList { "changed 3 0" });
    QCOMPARE(stored(0, 2), QStringLiteral("0,2,2,4,10,20,30,40,50,60,3,0,1,1"));

    // Twinkle has no stored item: the edit is reported, not stored.
    m_panel->setLedSelMode(0, 9, 0);
    m_log->lines.clear();
    const QByteArray file = vuqtest::readFile(m_path);
    slider("frame_SliderSpeed")->setValue(1);
    QCOMPARE(m_log->changes(), QStringList { "changed 3 0" });
    QCOMPARE(m_panel->getColorInfoData().ledSpeed, 1);
    // The record holds speed 1, while the file is unchanged and still has no item for effect 9.
    QCOMPARE(vuqtest::readFile(m_path), file);
    QCOMPARE(stored(0, 9), QStringLiteral("none"));
}

void TestColorWheelTool::okStoresThenSends_data()
{
    // send is the line the OK click must give: sendKey for the key area, sendSide for the side
    // strip, and sendMouse with the zone for a mouse.
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("ledType");
    QTest::addColumn<QString>("send");

    QTest::newRow("key area") << Keyboard << "lighting/profile.xml" << 0 << 4 << "sendKey";
    QTest::newRow("side strip") << Keyboard << "lighting/profile.xml" << 1 << 1 << "sendSide";
    // Effect 9 has no item before OK.
    QTest::newRow("key area, item missing") << Keyboard << "lighting/profile.xml" << 0 << 9 << "sendKey";
    QTest::newRow("mouse logo") << Mouse << "xml/new-mouse-profile.xml" << 2 << 1 << "sendMouse 2";
}

void TestColorWheelTool::okWithoutStoreReportsFailure()
{
    openDevice(Keyboard, QStringLiteral("lighting/profile.xml"));
    m_panel->setLedSelMode(0, 4, 0);
    // The profile file is gone (another program removed it): the setting still goes to the
    // device, but success is not claimed.
    QVERIFY(QFile::remove(m_path));
    m_log->lines.clear();
    child<QPushButton>("pushButton_OK")->click();
    // The send still comes, followed by failure, and nothing recreates the file.
    QCOMPARE(m_log->lines, (QStringList { "sendKey", "failed" }));
    QVERIFY(!QFile::exists(m_path));
}

void TestColorWheelTool::okStoresThenSends()
{
    QFETCH(int, deviceType);
    QFETCH(QString, fixture);
    QFETCH(int, target);
    QFETCH(int, ledType);
    QFETCH(QString, send);

    openDevice(deviceType, fixture);
    m_panel->setSideLightSelected(target == 1);
    m_panel->setLedSelMode(target, ledType, 0);
    // Brightness 1 is the edit that OK must store.
    slider("frame_SliderBrightness")->setValue(1);
    const int usingBefore = m_xml.getLightUsingIndex(m_pathBytes.constData(), "1", target);
    // The selected effect must differ before OK, so that its change can be seen.
    QVERIFY(usingBefore != ledType);

    // The device page reads the stored setting when it sends, and the selected effect at the end.
    QStringList seen;
    // Records, at each signal, the stored brightness (−1 when there is no item) and the selected
    // effect, as the store holds them at that moment.
    const auto look = [&](const QString &when) {
        colorInfoData record;
        const bool found = m_xml.getLightItem(m_pathBytes.constData(), "1", target, ledType, record);
        seen << QStringLiteral("%1: brightness %2 using %3")
                    .arg(when)
                    .arg(found ? record.ledBrightness : -1)
                    .arg(m_xml.getLightUsingIndex(m_pathBytes.constData(), "1", target));
    };
    connect(m_panel, &ColorWheelTool::sigSendSetKeyboardColorData, m_log, [&] { look("send"); });
    connect(m_panel, &ColorWheelTool::sigSendSetSideColorData, m_log, [&] { look("send"); });
    connect(m_panel, &ColorWheelTool::sigSendSetMouseColorData, m_log, [&] { look("send"); });
    connect(m_panel, &ColorWheelTool::sigSetLightEffectSuccessful, m_log, [&] { look("success"); });

    m_log->lines.clear();
    child<QPushButton>("pushButton_OK")->click();
    // OK gives exactly the send line, then success. At send the item already holds brightness 1,
    // but the old effect is still selected. By success the selected effect is ledType. So the item
    // is written before the send and the selection after it. The missing-item row shows OK also
    // creates the item.
    QCOMPARE(m_log->lines, (QStringList { send, "success" }));
    QCOMPARE(seen,
        (QStringList { QStringLiteral("send: brightness 1 using %1").arg(usingBefore),
            QStringLiteral("success: brightness 1 using %1").arg(ledType) }));

    const QByteArray file = vuqtest::readFile(m_path);
    // Cancel after a successful OK reports the target and writes nothing.
    child<QPushButton>("pushButton_Cancel")->click();
    QCOMPARE(m_log->lines.last(), QStringLiteral("cancel %1").arg(target));
    QCOMPARE(vuqtest::readFile(m_path), file);
}

void TestColorWheelTool::wheelClickReportsOnceOnRelease_data()
{
    // bottom chooses the bottom colour before the wheel is clicked.
    QTest::addColumn<bool>("bottom");
    QTest::newRow("top colour") << false;
    QTest::newRow("bottom colour") << true;
}

void TestColorWheelTool::wheelClickReportsOnceOnRelease()
{
    QFETCH(bool, bottom);
    openDevice(Keyboard, QStringLiteral("lighting/profile.xml"));
    m_panel->setLedSelMode(0, 2, 0);
    m_log->lines.clear();
    if (bottom) {
        // The bottom button moves the fields to the stored bottom colour.
        child<QPushButton>("pushButton_afterColor")->click();
        QCOMPARE(fields(), QStringLiteral("40,50,60"));
    }

    auto *wheel = m_panel->findChild<SVColorArea *>();
    // The press puts a colour in the fields at once but reports nothing. The point (110, 70) gives
    // neither stored colour.
    QTest::mousePress(wheel, Qt::LeftButton, {}, QPoint(110, 70));
    QVERIFY(m_log->lines.isEmpty());
    const QStringList picked = fields().split(QLatin1Char(','));
    QVERIFY(fields() != QLatin1String("10,20,30") && fields() != QLatin1String("40,50,60"));
    QTest::mouseRelease(wheel, Qt::LeftButton, {}, QPoint(110, 70));
    // The release gives the only report: kind 0 for target 0.
    QCOMPARE(m_log->lines, QStringList { "changed 0 0" });

    const colorInfoData record = m_panel->getColorInfoData();
    const QString top = QStringLiteral("%1,%2,%3").arg(record.ledModeR).arg(record.ledModeG).arg(record.ledModeB);
    const QString under = QStringLiteral("%1,%2,%3").arg(record.ledBgR).arg(record.ledBgG).arg(record.ledBgB);
    // The picked colour went only to the chosen colour, and the other keeps its stored value. The
    // stored item matches the record.
    QCOMPARE(bottom ? under : top, picked.join(QLatin1Char(',')));
    QCOMPARE(bottom ? top : under, bottom ? QStringLiteral("10,20,30") : QStringLiteral("40,50,60"));
    QCOMPARE(stored(0, 2), vuqtest::format(record));
}

void TestColorWheelTool::ringDarkensThePickedColour_data()
{
    QTest::addColumn<int>("ring");
    QTest::addColumn<QString>("colour");
    // ring is the ring value with red picked. The channel fits 255 × (100 − ring) / 100 with the
    // fraction dropped, so ring 1 gives 252.45, shown as 252, and ring 99 gives 2.55, shown as 2.
    QTest::newRow("0 changes nothing") << 0 << "255,0,0";
    QTest::newRow("1") << 1 << "252,0,0";
    QTest::newRow("50") << 50 << "127,0,0";
    QTest::newRow("80") << 80 << "51,0,0";
    QTest::newRow("99") << 99 << "2,0,0";
    QTest::newRow("100 is black") << 100 << "0,0,0";
}

void TestColorWheelTool::ringDarkensThePickedColour()
{
    QFETCH(int, ring);
    QFETCH(QString, colour);
    openDevice(Keyboard, QStringLiteral("lighting/profile.xml"));
    m_panel->setLedSelMode(0, 2, 0);
    auto *wheel = m_panel->findChild<SVColorArea *>();
    // The wheel's signals are emitted directly, giving an exact colour and ring value without
    // mouse geometry.
    emit wheel->sigGetRGB(255, 0, 0);
    emit wheel->sigMoveingStatus(ring, 0);
    QCOMPARE(fields(), colour);
    // Saving takes the darkened colour into the record, not the picked 255,0,0.
    QVERIFY(m_panel->saveLightConfig());
    const colorInfoData record = m_panel->getColorInfoData();
    QCOMPARE(QStringLiteral("%1,%2,%3").arg(record.ledModeR).arg(record.ledModeG).arg(record.ledModeB), colour);
}

void TestColorWheelTool::ringDragDarkensTheColourPickedBefore()
{
    openDevice(Keyboard, QStringLiteral("lighting/profile.xml"));
    m_panel->setLedSelMode(0, 2, 0);
    auto *wheel = m_panel->findChild<SVColorArea *>();
    m_log->lines.clear();
    // While the press is held, ring moves darken the colour but report nothing.
    emit wheel->sigMouseIsPress(true);
    emit wheel->sigGetRGB(0, 255, 0);
    emit wheel->sigMoveingStatus(50, 0);
    QCOMPARE(fields(), QStringLiteral("0,127,0"));
    // 80 darkens the picked 0,255,0 to 51. Applying it to the 127 shown before would give 25.
    emit wheel->sigMoveingStatus(80, 0);
    QCOMPARE(fields(), QStringLiteral("0,51,0"));
    QVERIFY(m_log->lines.isEmpty());
    emit wheel->sigMouseIsPress(false);
    // The release gives the single report and writes the last shade into the Wave item, with the
    // bottom colour 40,50,60 untouched.
    QCOMPARE(m_log->lines, QStringList { "changed 0 0" });
    QCOMPARE(stored(0, 2), QStringLiteral("0,2,2,1,0,51,0,40,50,60,3,0,1,1"));
}

void TestColorWheelTool::rgbFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("result");

    // The fields start at the stored top colour 10, 20, 30.
    QTest::newRow("pasting above 255 puts the clicked value back") << "lineEdit_G" << false << "300"
                                                                   << "10,20,30";
    // keyClicks types 3, then 30, then 300. The last is refused, so 30 stays.
    QTest::newRow("typing keeps the last number accepted") << "lineEdit_G" << true << "300"
                                                           << "10,30,30";
    QTest::newRow("a letter reads as 0") << "lineEdit_B" << true << "x"
                                         << "10,20,0";
    // A pasted negative number turns all three fields to 0.
    QTest::newRow("a negative number gives black") << "lineEdit_R" << false << "-5"
                                                   << "0,0,0";
}

void TestColorWheelTool::rgbFields()
{
    QFETCH(QString, field);
    QFETCH(bool, typed);
    QFETCH(QString, input);
    QFETCH(QString, result);

    openDevice(Keyboard, QStringLiteral("lighting/profile.xml"));
    m_panel->setLedSelMode(0, 2, 0);
    m_log->lines.clear();
    auto *edit = child<QLineEdit>(field.toLatin1().constData());
    // Clicking the field first gives it the value to put back when a pasted number is refused.
    QTest::mouseClick(edit, Qt::LeftButton);
    if (typed) {
        // selectAll makes the typed text replace the old number.
        edit->selectAll();
        QTest::keyClicks(edit, input);
    } else {
        edit->setText(input);
    }
    QCOMPARE(fields(), result);
    const colorInfoData record = m_panel->getColorInfoData();
    // A changed result must reach the record's top colour. An unchanged result must not have been
    // reported.
    if (result != QLatin1String("10,20,30"))
        QCOMPARE(QStringLiteral("%1,%2,%3").arg(record.ledModeR).arg(record.ledModeG).arg(record.ledModeB), result);
    else
        QVERIFY(m_log->changes().isEmpty());
}

void TestColorWheelTool::wheelMarkerFollowsSwatchesAndFields()
{
    openDevice(Keyboard, QStringLiteral("lighting/profile.xml"));
    m_panel->setLedSelMode(0, 2, 0);
    auto *wheel = m_panel->findChild<SVColorArea *>();
    auto *area = m_panel->findChild<BasicColorArea *>();
    // Builds a separate wheel with no parent and asks where it puts the marker for a colour. The
    // panel's wheel must match that point.
    const auto markerAt = [&](const QColor &colour) {
        SVColorArea reference(nullptr);
        reference.showColourPosition(colour);
        return reference.pickPoint();
    };

    emit area->colorItemSelcSignal(QColor(255, 0, 0));
    QCOMPARE(wheel->pickPoint(), markerAt(QColor(255, 0, 0)));
    emit area->colorItemSelcSignal(QColor(0, 0, 255));
    QCOMPARE(wheel->pickPoint(), markerAt(QColor(0, 0, 255)));
    // Typed into the fields: the marker follows the colour the fields give.
    auto *green = child<QLineEdit>("lineEdit_G");
    // After the blue swatch, setting green to 255 gives cyan, and the marker follows.
    green->setText(QStringLiteral("255"));
    QCOMPARE(wheel->pickPoint(), markerAt(QColor(0, 255, 255)));
}

void TestColorWheelTool::swatches()
{
    openDevice(Keyboard, QStringLiteral("lighting/profile.xml"));
    m_panel->setLedSelMode(0, 2, 0);
    auto *area = m_panel->findChild<BasicColorArea *>();
    const QString swatchList = QStringLiteral("customColor");

    // A swatch of the colour already edited is still reported, once.
    m_log->lines.clear();
    // 10,20,30 is already the top colour.
    emit area->colorItemSelcSignal(QColor(10, 20, 30));
    QCOMPARE(m_log->changes(), QStringList { "changed 0 0" });
    // Another colour passes through the fields; the last report carries it whole.
    m_log->lines.clear();
    emit area->colorItemSelcSignal(QColor(1, 2, 3));
    // Between one and four reports come, as the colour reaches the fields one channel at a time.
    // The stored top colour ends as 1,2,3.
    QVERIFY(m_log->changes().size() >= 1 && m_log->changes().size() <= 4);
    QCOMPARE(stored(0, 2), QStringLiteral("0,2,2,1,1,2,3,40,50,60,3,0,1,1"));

    // sigAddColor and sigDeleteColor both reach the profile's custom colour list, which is read
    // back here through the store.
    emit area->sigAddColor(5);
    emit area->sigDeleteColor(3);
    QList<CustomColorInfo> list;
    m_xml.getCustomColorList(m_pathBytes.constData(), "1", list);
    QCOMPARE(vuqtest::format(list), QStringLiteral("0,1,4,5,6,128;5,1,1,2,3,128"));
}

void TestColorWheelTool::oneColourActionSavesOnce_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("fullDisk");
    // Six rows: each action on a writable profile and again with saves failing.
    for (const bool full : { false, true }) {
        const char *disk = full ? "full disk" : "writable";
        for (const char *action : { "swatch, one channel new", "swatch, three channels new", "a field typed" })
            QTest::addRow("%s, %s", action, disk) << action << full;
    }
}

// A swatch's colour passes through the three fields, each step reporting: the stored item is written once, at the
// end of the click. On a full disk each click is one failed save, so that the user is told of it once.
void TestColorWheelTool::oneColourActionSavesOnce()
{
    QFETCH(QString, action);
    QFETCH(bool, fullDisk);
    openDevice(Keyboard, QStringLiteral("lighting/profile.xml"));
    m_panel->setLedSelMode(0, 2, 0);
    auto *area = m_panel->findChild<BasicColorArea *>();
    auto *green = child<QLineEdit>("lineEdit_G");
    QSignalSpy saved(vuq::XmlSaveNotice::instance(), &vuq::XmlSaveNotice::fileSaved);
    QSignalSpy failed(vuq::XmlSaveNotice::instance(), &vuq::XmlSaveNotice::saveFailed);
    const QByteArray before = vuqtest::readFile(m_path);
    // Each click uses a colour that differs from the last one, so every click changes the record.
    constexpr int kClicks = 5;
    {
        // The size limit lives only inside this block, so the checks below run without it.
        std::unique_ptr<vuqtest::FileSizeLimit> full;
        if (fullDisk) {
            // The limit is half the file's current size.
            full = std::make_unique<vuqtest::FileSizeLimit>(before.size() / 2);
            QVERIFY(full->isSet());
        }
        m_log->lines.clear();
        for (int click = 1; click <= kClicks; ++click) {
            if (action.startsWith(QLatin1String("swatch, one")))
                emit area->colorItemSelcSignal(QColor(10 + click, 20, 30));
            else if (action.startsWith(QLatin1String("swatch, three")))
                emit area->colorItemSelcSignal(QColor(10 + click, 20 + click, 30 + click));
            else
                green->setText(QString::number(20 + click));
        }
    }
    // At least one report per click. A swatch that changes several channels can report more.
    QVERIFY(m_log->changes().size() >= kClicks);
    if (fullDisk) {
        // One failed save per click, however many reports it made, and the file keeps its old
        // bytes.
        QCOMPARE(failed.size(), kClicks);
        QCOMPARE(saved.size(), 0);
        QCOMPARE(vuqtest::readFile(m_path), before);
    } else {
        // Exactly one save per click.
        QCOMPARE(saved.size(), kClicks);
        QCOMPARE(failed.size(), 0);
        // The last click is what the file holds.
        QCOMPARE(stored(0, 2), vuqtest::format(m_panel->getColorInfoData()));
    }
}

void TestColorWheelTool::themeFillsTheTemplates()
{
    // DDataManager is one shared instance. Theme 1 is loaded only to read its colours and fill the
    // panel, and theme 0 is put back before any check, so later tests keep it.
    DDataManager *data = DDataManager::getInstance();
    data->loadThemeConfig(1);
    const ThemeColors theme = data->getThemeColors();
    m_panel->updateTheme();
    data->loadThemeConfig(0);

    // The panel's templates must hold the theme's text colour and font. frame_5 must carry the
    // hover colour, and the top colour button must carry the checked colour.
    QVERIFY(
        m_panel->styleSheet().startsWith(QStringLiteral("QLabel{\tcolor: rgb(%1);\tfont: bold 11pt \"%2\";}\tQLineEdit{")
                                             .arg(theme.TextDefaultColor, theme.TextFont)));
    QVERIFY(child<QWidget>("frame_5")->styleSheet().contains(
        QStringLiteral("QPushButton:hover{\tbackground-color: rgba(%1, 130);").arg(theme.DeviceControlHoverColor)));
    // The top colour of a new panel, red, with the theme's accent around the checked button.
    const QString top = child<QWidget>("pushButton_beforeColor")->styleSheet();
    // Red, the top colour of a new panel, fills the button's background.
    QVERIFY(top.startsWith(QLatin1String("\t\tQPushButton\t\t{\t\t\tbackground-color: rgb(255, 0, 0);")));
    QVERIFY(top.endsWith(
        QStringLiteral("QPushButton::checked\t\t{\t\t\tborder: 2px solid rgb(%1);\t\t}").arg(theme.TextCheckedColor)));
}

// QTEST_MAIN is used because the tests build widgets.
QTEST_MAIN(TestColorWheelTool)
#include "tst_colorwheeltool.moc"
