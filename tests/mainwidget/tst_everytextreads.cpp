// Every page and window of the program, shown in each built-in theme: each text on screen reads against the ground
// painted beneath it, at 4.5:1, or 3:1 for large text, for the marks of controls and for what cannot be chosen; and
// the controls (slider tracks and handles, progress bars and their fill, the chosen one among picture buttons and its
// picture, the chosen tab among the others, the opened device's bar, the logo, the frames of the buttons that draw
// one, and the upgrade window's and its question's border) read at 3:1 against what lies beside them. The tips over
// a hovered key are read too. One run lists every text and control that does not, with its page, theme, widget and
// contrast. VUQ_TEXTS_SHOTS=<folder> saves a picture of each page it reads.
// With two keyboards of one model and the mouse, the device entries show whole, without a scroll bar, in the
// window's smallest size, in English and in Japanese.
#include "contrastreading.h"
#include "data/ddatamanager.h"
#include "hid/fixedtext.h"
#include "hid/hidfirmwareinfo.h"
#include "hidsim.h"
#include "homedevices.h"
#include "screencontrols.h"
#include "screentexts.h"
#include "ui/firmware/dupdatefirmwaredia.h"
#include "ui/firmware/firmwarequestion.h"
#include "ui/firmware/updatefirmwareinfoitem.h"
#include "ui/mainwidget/devicePage/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/devicePage/keyPages/softkeyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"
#include "ui/mainwidget/devicePage/onboard/donboardpage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/settings/dsettingsdia.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/custombutton.h"
#include "ui/widgets/dtipinfodia.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <tuple>

namespace {

// Two keyboards of one model, which has an onboard memory, with the firmware the program brings (no upgrade is
// offered).
const char kKeyboardPath[] = "/dev/hidraw3";
const char kKeyboardSerial[] = "0123456789ABCDEF0123456789ABCDEF";
const char kOnboardPath[] = "/dev/hidraw7";
const char kOnboardSerial[] = "FEDCBA9876543210FEDCBA9876543210";
const char kOnboardInfo[] = "M252,A1,B2,C3,Kbx054Q,V1.00.03";
// The end of a serial number that tells two keyboards of one model apart.
constexpr int kSerialEndChars = 6;
const char kMousePath[] = "/dev/hidraw9";
constexpr int kOpenWaitMs = 10000;
// The key whose assignment pages are shown.
constexpr int kUsageA = 4;
// The Fn key, which cannot be assigned.
constexpr int kUsageFn = -10;

hidsim::DeviceConfig device(hidsim::DeviceConfig config, const char *path, const char *serial)
{
    config.path = path;
    config.serial = serial;
    return config;
}

HidFirmwareInfo firmwareRow(const char *path, const char *model, const char *version, const char *newVersion)
{
    HidFirmwareInfo info;
    vuq::setFixedText(info.hidPath, QString::fromLatin1(path));
    vuq::setFixedText(info.hidName, QString::fromLatin1(model));
    vuq::setFixedText(info.version, QString::fromLatin1(version));
    vuq::setFixedText(info.newVersion, QString::fromLatin1(newVersion));
    return info;
}

} // namespace

class TestEveryTextReads : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyTextReads_data();
    void everyTextReads();
    void deviceEntriesWholeInSmallestWindow_data();
    void deviceEntriesWholeInSmallestWindow();
    void cleanupTestCase();

private:
    // Reads the texts of top as they are drawn now, under the name of the place.
    void look(QWidget *top, const QString &place, vuqtest::Frames frames = vuqtest::Frames::Skip);
    // Reads the frames of the named controls below top, as drawn now.
    void lookAtFrames(QWidget *top, const QString &place, const QStringList &controls);
    // Reads the tip the key opens when the pointer enters it.
    void lookAtTip(QWidget *key, const std::function<QWidget *()> &tip, const QString &place);
    void showTab(const char *tab);
    bool openDevice(const char *path);
    template <typename T> T *own(const char *name) const { return m_window->findChild<T *>(QString::fromLatin1(name)); }
    void click(const char *name);

    DMainWidget *m_window = nullptr;
    QString m_theme;
    QStringList m_weak;
    int m_read = 0;
    int m_controls = 0;
};

void TestEveryTextReads::initTestCase()
{
    hometest::freshStore();
    hidsim::reset();
    for (const auto &[id, path, serial] : { std::make_tuple("kb1", kKeyboardPath, kKeyboardSerial),
             std::make_tuple("kb2", kOnboardPath, kOnboardSerial) }) {
        hidsim::DeviceConfig keyboard = device(hidsim::DeviceConfig::keyboard(id), path, serial);
        keyboard.info = kOnboardInfo;
        hidsim::addDevice(keyboard);
    }
    hidsim::addDevice(device(hidsim::DeviceConfig::mouse("m1"), kMousePath, "00112233445566778899AABBCCDDEEFF"));
    // The upgrade window the first scan may offer is not run: the test shows one of its own.
    DMainWidget::setFirmwareDialogRunner([](QDialog *) { return 0; });
    m_window = new DMainWidget();
    m_window->devicePage()->setPromptRunner([](QDialog *) { return int(DTipInfoDia::AnswerDiscard); });
    m_window->resize(1400, 860);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestEveryTextReads::look(QWidget *top, const QString &place, vuqtest::Frames frames)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QImage shot = top->grab().toImage();
    const QString shots = qEnvironmentVariable("VUQ_TEXTS_SHOTS");
    if (!shots.isEmpty())
        shot.save(QStringLiteral("%1/%2 %3.png").arg(shots, m_theme, place));
    const QList<vuqtest::ScreenText> texts
        = vuqtest::readScreenTexts(top, shot, m_theme + QStringLiteral(", ") + place);
    m_read += texts.size();
    m_weak << vuqtest::weakScreenTexts(texts);
    const QList<vuqtest::ScreenText> controls
        = vuqtest::readScreenControls(top, shot, m_theme + QStringLiteral(", ") + place, frames);
    m_controls += controls.size();
    m_weak << vuqtest::weakScreenTexts(controls);
}

void TestEveryTextReads::lookAtFrames(QWidget *top, const QString &place, const QStringList &controls)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QList<QWidget *> framed;
    for (const QString &name : controls) {
        // The one on screen (the keyboard's and the mouse's lighting editors have controls of the same names).
        const QList<QWidget *> named = top->findChildren<QWidget *>(name);
        const auto shown
            = std::find_if(named.cbegin(), named.cend(), [top](QWidget *control) { return control->isVisibleTo(top); });
        QVERIFY2(shown != named.cend(), qPrintable(place + QStringLiteral(": ") + name));
        framed << *shown;
    }
    const QList<vuqtest::ScreenText> frames
        = vuqtest::readControlFrames(top, top->grab().toImage(), m_theme + QStringLiteral(", ") + place, framed);
    QCOMPARE(frames.size(), framed.size());
    m_controls += frames.size();
    m_weak << vuqtest::weakScreenTexts(frames);
}

void TestEveryTextReads::lookAtTip(QWidget *key, const std::function<QWidget *()> &tip, const QString &place)
{
    QVERIFY2(key, qPrintable(place));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(key, &enter);
    QWidget *bubble = tip();
    QVERIFY2(bubble, qPrintable(place));
    QVERIFY(QTest::qWaitForWindowExposed(bubble));
    const int before = m_read;
    look(bubble, place);
    // The key's name, and for the keyboard view the kind of its assignment and its detail.
    QVERIFY2(m_read > before, qPrintable(place));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(key, &leave);
}

void TestEveryTextReads::showTab(const char *tab)
{
    own<QAbstractButton>(tab)->click();
}

bool TestEveryTextReads::openDevice(const char *path)
{
    const QString hidPath = QString::fromLatin1(path);
    showTab("pushButton_Device");
    DDevicePage *page = m_window->devicePage();
    if (!QTest::qWaitFor([&] { return page->getKeyboardLink(hidPath) != nullptr; }, kOpenWaitMs))
        return false;
    page->onHomePageDeviceItemClicked(hidPath);
    return QTest::qWaitFor([&] { return page->getCurrentHidPath() == hidPath; }, kOpenWaitMs);
}

// A view that cannot be opened as the user opens it fails the test: it would not be read.
void TestEveryTextReads::click(const char *name)
{
    QWidget *control = m_window->devicePage()->findChild<QWidget *>(QString::fromLatin1(name));
    QVERIFY2(control, name);
    QVERIFY2(control->isVisible(), qPrintable(m_theme + QStringLiteral(": cannot be clicked: ") + QLatin1String(name)));
    QTest::mouseClick(control, Qt::LeftButton);
}

void TestEveryTextReads::everyTextReads_data()
{
    vuqtest::addAllThemeRows();
}

void TestEveryTextReads::everyTextReads()
{
    QFETCH(int, theme);
    m_theme = QString::fromLatin1(vuqtest::themeName(theme));
    m_weak.clear();
    m_read = 0;
    m_controls = 0;
    DDataManager::getInstance()->loadThemeConfig(theme);
    m_window->onChangAppTheme(theme);

    showTab("pushButton_Home");
    look(m_window, QStringLiteral("home"));

    // A keyboard: its page, the lighting editor with a chosen effect, each key function's page, the other
    // sub-pages.
    QVERIFY(openDevice(kKeyboardPath));
    DDevicePage *page = m_window->devicePage();
    look(m_window, QStringLiteral("keyboard"));
    click("pushButton_Led");
    auto *wave = page->findChild<CustomButton *>(QStringLiteral("toolButton_Wave"));
    QVERIFY(wave);
    QTest::mouseClick(wave, Qt::LeftButton);
    look(m_window, QStringLiteral("keyboard lighting"));
    lookAtFrames(m_window, QStringLiteral("keyboard lighting"),
        { QStringLiteral("pushButton_OK"), QStringLiteral("pushButton_Cancel") });

    click("pushButton_CloseLedCustom");
    click("pushButton_Custom");
    keyboardButCustom *key = page->getKeyboardView()->getKeyButtonMap().value(kUsageA);
    QVERIFY(key);
    QTest::mouseClick(key, Qt::LeftButton);
    for (const char *function : { "toolButton_Default", "toolButton_Macro", "toolButton_RemapKey", "toolButton_Mouse",
             "toolButton_Text", "toolButton_Disable", "toolButton_Multimedia", "toolButton_CombinationKey",
             "toolButton_OpenApp", "toolButton_Shortcuts", "toolButton_SwitchProfile" }) {
        auto *button = page->findChild<CustomButton *>(QString::fromLatin1(function));
        QVERIFY2(button, function);
        QTest::mouseClick(button, Qt::LeftButton);
        look(m_window, QStringLiteral("key assignment ") + QString::fromLatin1(function).mid(11));
    }
    click("pushButton_CloseKeyCustom");
    // The tips over a key that can be assigned and over the Fn key, which cannot.
    keyboardPage *view = page->getKeyboardView();
    lookAtTip(
        view->getKeyButtonMap().value(kUsageA), [view] { return view->currentKeyTip(); }, QStringLiteral("key tip"));
    lookAtTip(
        view->getKeyButtonMap().value(kUsageFn), [view] { return view->currentKeyTip(); },
        QStringLiteral("fixed key tip"));
    // The profile area opens from the profile's name.
    for (const char *tool :
        { "label_currentProfileName", "pushButton_Performance", "pushButton_CustomList", "pushButton_SoftKeyboard" }) {
        click(tool);
        look(m_window, QStringLiteral("keyboard ") + QString::fromLatin1(tool).section(QLatin1Char('_'), 1));
        // The profile's name panel: its Ok and Cancel.
        if (qstrcmp(tool, "label_currentProfileName") == 0)
            lookAtFrames(m_window, QStringLiteral("keyboard profile"),
                { QStringLiteral("pushButton_OK"), QStringLiteral("pushButton_Cancel") });
    }

    // The keyboard with an onboard memory, in its onboard mode.
    QVERIFY(openDevice(kOnboardPath));
    click("pushButton_OnboardMode");
    look(m_window, QStringLiteral("onboard"));
    click("pushButton_FN1");
    look(m_window, QStringLiteral("onboard FN1 layer"));
    auto *onboardKeys = page->findChild<DOnboardPage *>();
    QVERIFY(onboardKeys);
    for (const auto &[usage, place] :
        { std::make_pair(kUsageA, "onboard key tip"), std::make_pair(kUsageFn, "onboard fixed key tip") })
        lookAtTip(
            onboardKeys->getKeyButtonMap().value(usage), [onboardKeys] { return onboardKeys->hoverBubble(); },
            QString::fromLatin1(place));
    click("pushButton_Default");
    click("pushButton_AppMode");

    // The mouse: its buttons, its DPI panel, its lighting and its performance.
    QVERIFY(openDevice(kMousePath));
    look(m_window, QStringLiteral("mouse"));
    // The tool buttons give way to the lighting editor: the lighting comes last.
    for (const char *tool : { "pushButton_MouseDpiConfig", "pushButton_MousePerformance", "pushButton_Led" }) {
        click(tool);
        look(m_window, QStringLiteral("mouse ") + QString::fromLatin1(tool).mid(11));
    }

    showTab("pushButton_Macro");
    look(m_window, QStringLiteral("macro"));
    lookAtFrames(m_window, QStringLiteral("macro"),
        { QStringLiteral("frame_Record"), QStringLiteral("pushButton_InsertMacro"),
            QStringLiteral("pushButton_ModifyMacro") });
    showTab("pushButton_Linkage");
    look(m_window, QStringLiteral("linkage"));
    showTab("pushButton_Home");

    {
        DSettingsDia settings(m_window);
        settings.setFirmwareInfoMap(
            { { QStringLiteral("M252,A1,B2,C3,Kbx027QQQQ,V1.00.01"), QStringLiteral("Jan 15 2022,08:00:00") } });
        settings.show();
        QVERIFY(QTest::qWaitForWindowExposed(&settings));
        look(&settings, QStringLiteral("settings"));
        lookAtFrames(&settings, QStringLiteral("settings"), { QStringLiteral("pushButton_UpgradeCheck") });
        settings.findChild<QAbstractButton *>(QStringLiteral("pushButton_About"))->click();
        look(&settings, QStringLiteral("settings about"));
        DSettingsDia::setPanelRunner([this](QDialog &panel) {
            panel.show();
            QVERIFY(QTest::qWaitForWindowExposed(&panel));
            look(&panel, QStringLiteral("firmware information"));
            panel.close();
        });
        settings.showFirmwareInfo();
        DSettingsDia::setPanelRunner({});
    }

    {
        // Two keyboards of one model and one of another, one of them with its upgrade under way.
        DUpdateFirmwareDia upgrade(m_window);
        upgrade.setUpgradeDeviceList({ firmwareRow(kKeyboardPath, "Kbx027QQQQ", "V1.00.01", "V1.00.02"),
                                         firmwareRow(kOnboardPath, "Kbx054Q", "V1.00.01", "V1.00.02"),
                                         firmwareRow("/dev/hidraw11", "Kbx027QQQQ", "V1.00.01", "V1.00.02") },
            page->getKeyboardLinkMap());
        upgrade.rows().first()->setUpgradeProgress(40);
        upgrade.setStatusText(QStringLiteral("Upgrade progress: 40%"));
        upgrade.show();
        QVERIFY(QTest::qWaitForWindowExposed(&upgrade));
        look(&upgrade, QStringLiteral("firmware upgrade"), vuqtest::Frames::Read);

        // The question the upgrade asks over its window, No the answer Return gives.
        QMessageBox question(QMessageBox::Warning, QStringLiteral("Tip"),
            QStringLiteral("The upgrade could not be noted. Upgrade anyway?"), QMessageBox::Yes | QMessageBox::No,
            &upgrade);
        question.setDefaultButton(QMessageBox::No);
        vuq::themeFirmwareQuestion(question, DDataManager::getInstance()->getThemeColors());
        question.show();
        QVERIFY(QTest::qWaitForWindowExposed(&question));
        look(&question, QStringLiteral("firmware question"), vuqtest::Frames::Read);
    }

    {
        DTipInfoDia prompt(m_window);
        prompt.updateTheme();
        prompt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&prompt));
        look(&prompt, QStringLiteral("save or discard"));
    }

    qInfo().noquote() << m_theme << "texts read:" << m_read << "controls read:" << m_controls;
    QVERIFY(m_read > 100);
    QVERIFY(m_controls > 10);
    // One line for each text that does not read (a test message would be cut short).
    for (const QString &weak : qAsConst(m_weak))
        qInfo().noquote() << "does not read:" << weak;
    QVERIFY2(m_weak.isEmpty(), qPrintable(QStringLiteral("%1 texts and controls do not read").arg(m_weak.size())));
}

void TestEveryTextReads::deviceEntriesWholeInSmallestWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    QTest::newRow("Japanese") << QStringLiteral("Japanese");
}

// The two keyboards' entries name the ends of their serial numbers, and with the mouse's every entry shows whole,
// its texts uncut, without a scroll bar under them.
void TestEveryTextReads::deviceEntriesWholeInSmallestWindow()
{
    QFETCH(QString, language);
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(VUQ_BIN_DIR "/translation/%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        m_window->omUpdataAllUI();
    }
    const QSize size = m_window->size();
    m_window->resize(m_window->minimumSize());
    QVERIFY(openDevice(kMousePath));
    DDevicePage *page = m_window->devicePage();
    // Each keyboard's entry names the end of its serial number once its link has read it.
    const auto unnamed = [page] {
        QStringList missing;
        for (const auto &[path, serial] :
            { std::make_pair(kKeyboardPath, kKeyboardSerial), std::make_pair(kOnboardPath, kOnboardSerial) }) {
            const QString end = QString::fromLatin1(serial).right(kSerialEndChars);
            const QList<DDeviceListItem *> entries = page->getDeviceItems();
            const auto entry = std::find_if(entries.cbegin(), entries.cend(),
                [path = path](const DDeviceListItem *item) { return item->getHidPath() == QLatin1String(path); });
            if (entry == entries.cend() || !(*entry)->shownDeviceName().contains(end))
                missing << QString::fromLatin1(path) + QStringLiteral(" does not name ") + end;
        }
        return missing;
    };
    auto *strip = page->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
    QVERIFY(strip);
    QCOMPARE(page->getDeviceItems().size(), 3);
    const auto notWhole = [&] {
        QStringList problems = unnamed();
        if (strip->horizontalScrollBar()->isVisible())
            problems << QStringLiteral("a scroll bar runs under the entries");
        for (DDeviceListItem *entry : page->getDeviceItems()) {
            problems += hometest::entryNotWhole(strip, entry);
        }
        return problems;
    };
    // The serial numbers are read and the window laid out in its new size; what is still not whole then is listed.
    const bool whole = QTest::qWaitFor([&notWhole] { return notWhole().isEmpty(); }, kOpenWaitMs);
    Q_UNUSED(whole)
    const QStringList problems = notWhole();
    const QString shots = qEnvironmentVariable("VUQ_TEXTS_SHOTS");
    if (!shots.isEmpty())
        m_window->grab().save(QStringLiteral("%1/device entries %2.png").arg(shots, QTest::currentDataTag()));

    m_window->resize(size);
    if (!language.isEmpty()) {
        QCoreApplication::removeTranslator(&translator);
        m_window->omUpdataAllUI();
    }
    for (const QString &problem : qAsConst(problems))
        qInfo().noquote() << "not whole:" << problem;
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

void TestEveryTextReads::cleanupTestCase()
{
    DMainWidget::setFirmwareDialogRunner({});
    DDataManager::getInstance()->loadThemeConfig(0);
    QTimer::singleShot(0, m_window, &DMainWidget::onQuitApp);
    QCOMPARE(QCoreApplication::exec(), 0);
}

QTEST_MAIN(TestEveryTextReads)
#include "tst_everytextreads.moc"
