// Every text of the pages and dialogs fits its widget in one interface language (VUQ_TEXTS_LANGUAGE, the name of
// a translation file such as "Russian"; English when unset), in the font that stands in for the forms' font: the
// home page, the keyboard and mouse device pages with each key function and lighting target, the on-screen and
// onboard keyboards, the macro editor, the settings dialog and its About page, the firmware dialogs and the
// menus. A text the form shortens with "…" must still tell its entry apart from its neighbours and show itself
// whole in its tool tip. In another language than English, a text that reads as the English one does (and is
// no name, number or key caption) is reported as untranslated.
// To look at the pages: VUQ_TEXTS_SHOTS=<folder> saves a picture of each, VUQ_TEXTS_THEME=1 uses the light theme.
#include "data/ddatamanager.h"
#include "devicepagefixture.h"
#include "hid/fixedtext.h"
#include "platform/fontstandin.h"
#include "textfit.h"
#include "ui/firmware/dfirwareinfoshow.h"
#include "ui/firmware/dupdatefirmwaredia.h"
#include "ui/firmware/updatefirmwareinfoitem.h"
#include "ui/mainwidget/devicePage/keyPages/dsoftkeyboardpage.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"
#include "ui/mainwidget/devicePage/onboard/donboardpage.h"
#include "ui/mainwidget/dhomepage.h"
#include "ui/mainwidget/macro/dmacropage.h"
#include "ui/settings/dsettingsdia.h"
#include "ui/widgets/custombutton.h"
#include "ui/widgets/macromenutoolwidget.h"
#include "ui/widgets/onboardprofilemenutoolwidget.h"
#include "ui/widgets/profileoperatemenutoolwidget.h"

#include <QApplication>
#include <QLabel>
#include <QFontInfo>
#include <QAbstractButton>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int kUsageA = 4;
constexpr int kApplicationFontPixels = 12;
constexpr const char *kOnboardModel = "Kbx072Q";
constexpr const char *kMousePath = "/dev/hidraw6";
constexpr int kWaitMs = 10000;
// The device page's room in the main window at its default size (1280 x 715 less the 45-pixel top bar).
constexpr QSize kDevicePageSize(1280, 670);
constexpr int kBackwardLeft = 3; // the mouse picture's button index

// Builds a page, lays it out and hands it to the inspection while it lives.
using Inspect = std::function<void(QWidget *root)>;
using Build = std::function<void(const Inspect &inspect)>;

// As the main window shows its pages: in its size and the theme's look.
void showLaidOut(QWidget *widget)
{
    if (auto *page = qobject_cast<DDevicePage *>(widget)) {
        page->resize(kDevicePageSize);
        page->changAppTheme();
    } else if (auto *home = qobject_cast<DHomePage *>(widget)) {
        home->changAppTheme();
    } else if (auto *macros = qobject_cast<DMacroPage *>(widget)) {
        macros->changAppTheme();
    }
    widget->show();
    QCoreApplication::processEvents();
}

QString languageName()
{
    const QString name = qEnvironmentVariable("VUQ_TEXTS_LANGUAGE");
    return name.isEmpty() ? QStringLiteral("English") : name;
}

// Clicks the page's buttons of those names in turn (those the page lacks are left out).
void clickThrough(vuqtest::DevicePageFixture &fixture, const QStringList &buttons)
{
    for (const QString &name : buttons) {
        if (auto *button = fixture.page()->findChild<QAbstractButton *>(name)) {
            button->click();
            QCoreApplication::processEvents();
        } else if (auto *label = fixture.page()->findChild<QLabel *>(name)) {
            // The profile area opens on a press on the profile name.
            QTest::mouseClick(label, Qt::LeftButton);
            QCoreApplication::processEvents();
        }
    }
}

// The keyboard page after the clicks, with the panel of a key function open for the A key when one is given.
void openKeyboardPage(const QStringList &clicks, const QString &function, const Inspect &inspect)
{
    vuqtest::DevicePageFixture fixture;
    QVERIFY(fixture.openKeyboard());
    showLaidOut(fixture.page());
    clickThrough(fixture, clicks);
    if (!function.isEmpty()) {
        keyboardButCustom *key = fixture.page()->getKeyboardView()->getKeyButtonMap().value(kUsageA);
        QVERIFY(key);
        QTest::mouseClick(key, Qt::LeftButton);
        QTest::mouseClick(fixture.widget<CustomButton>(function.toLatin1().constData()), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    inspect(fixture.page());
}

void openOnboardEditor(const Inspect &inspect)
{
    vuqtest::DevicePageFixture fixture(kOnboardModel);
    QVERIFY(fixture.openKeyboard());
    showLaidOut(fixture.page());
    fixture.widget<QPushButton>("pushButton_OnboardMode")->click();
    QTRY_VERIFY(fixture.page()->findChild<DOnboardPage *>());
    QCoreApplication::processEvents();
    inspect(fixture.page());
}

// The mouse page, with the function panel of one button open when a button index is given.
void openMousePage(int button, const QStringList &clicks, const Inspect &inspect)
{
    vuqtest::DevicePageFixture fixture;
    fixture.scan({ fixture.addMouse(kMousePath) }, 1);
    QVERIFY(QTest::qWaitFor(
        [&] { return fixture.page()->getCurrentHidPath() == QLatin1String(kMousePath); }, kWaitMs));
    showLaidOut(fixture.page());
    clickThrough(fixture, clicks);
    if (button >= 0) {
        fixture.page()->onMouseButtonClicked(button);
        QCoreApplication::processEvents();
    }
    inspect(fixture.page());
}

template <typename Widget> void openWidget(const Inspect &inspect, const std::function<void(Widget &)> &prepare = {})
{
    auto widget = std::make_unique<Widget>();
    widget->setAttribute(Qt::WA_DeleteOnClose, false);
    if (prepare)
        prepare(*widget);
    showLaidOut(widget.get());
    inspect(widget.get());
}

// Two keyboards of one model waiting in update mode, each with its line under the rows.
void prepareTwinRows(DUpdateFirmwareDia &dialog)
{
    DDataManager *store = DDataManager::getInstance();
    QMap<QString, QString> likeNames = store->getLikeNameMap();
    likeNames.insert(QStringLiteral("Kbx054Q"), QStringLiteral("Vuq Strike 104 Pro"));
    store->setLikeNameMap(likeNames);
    QList<HidFirmwareInfo> rows;
    for (const char *path : { "/dev/hidraw3", "/dev/hidraw7" }) {
        HidFirmwareInfo info;
        vuq::setFixedText(info.chipName, QStringLiteral("M252"));
        vuq::setFixedText(info.hidName, QStringLiteral("Kbx054Q"));
        vuq::setFixedText(info.hidPath, QString::fromLatin1(path));
        vuq::setFixedText(info.version, QStringLiteral("V1.00.01"));
        vuq::setFixedText(info.newVersion, QStringLiteral("V1.00.03"));
        rows.append(info);
    }
    dialog.setUpgradeDeviceList(rows, {});
    dialog.rows().at(0)->setNotedSerial(QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    dialog.rows().at(1)->setNotedSerial(QStringLiteral("00000000000000000000000000ZZ9911"));
    dialog.offerUpgrade(dialog.rows().at(0),
        QCoreApplication::translate(
            "DMainWidget", "The keyboard waits in update mode. Press Upgrade to write the firmware."));
    dialog.offerUpgrade(dialog.rows().at(1),
        QCoreApplication::translate("DMainWidget",
            "A keyboard waits in update mode on USB port %1; this keyboard was on port %2. Plug it back into port "
            "%2, or press Upgrade if it is this keyboard.")
            .arg(QStringLiteral("2-1"), QStringLiteral("1-2")));
}

} // namespace

Q_DECLARE_METATYPE(Build)

class TestTextsFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pages_data();
    void pages();

private:
    void useTranslation(bool on);
    QString m_language;
    QTranslator m_translator;
    QSet<QString> m_keptAsEnglish;
    bool m_installed = false;
};

void TestTextsFit::initTestCase()
{
    // As the program starts: the stand-in is in place before the application font is set.
    const QString standIn = vuq::provideFontFamily(QString::fromLatin1(vuq::DefaultFontFamily));
    QFont font = QApplication::font();
    font.setFamily(QString::fromLatin1(vuq::DefaultFontFamily));
    font.setPixelSize(kApplicationFontPixels);
    QApplication::setFont(font);
    QCOMPARE(QFontInfo(QApplication::font()).family().toLower(), standIn.toLower());
    DDataManager::getInstance()->setUseLocalFont(true);
    DSettingsDia::setLanguageInstaller([](int) { return true; });
    DDataManager::getInstance()->loadThemeConfig(qEnvironmentVariableIntValue("VUQ_TEXTS_THEME"));

    m_language = languageName();
    if (m_language != QLatin1String("English"))
        QVERIFY2(m_translator.load(QStringLiteral(VUQ_BIN_DIR "/translation/%1.qm").arg(m_language)),
            qPrintable(m_language));
    m_keptAsEnglish
        = vuqtest::textsKeptAsEnglish(QStringLiteral(VUQ_SOURCE_DIR "/resources/translations/%1.ts").arg(m_language));
    useTranslation(true);
}

void TestTextsFit::useTranslation(bool on)
{
    if (m_translator.isEmpty() || on == m_installed)
        return;
    if (on)
        QCoreApplication::installTranslator(&m_translator);
    else
        QCoreApplication::removeTranslator(&m_translator);
    m_installed = on;
}

void TestTextsFit::pages_data()
{
    QTest::addColumn<Build>("build");
    const struct
    {
        const char *row;
        QStringList clicks;
    } panels[] = {
        { "keyboard", {} },
        { "lighting keyboard", { QStringLiteral("pushButton_Led"), QStringLiteral("pushButton_KeyboardLed") } },
        { "lighting side", { QStringLiteral("pushButton_Led"), QStringLiteral("pushButton_SideLed") } },
        { "performance", { QStringLiteral("pushButton_Performance") } },
        { "custom list", { QStringLiteral("pushButton_CustomList") } },
        { "soft keyboard", { QStringLiteral("pushButton_SoftKeyboard") } },
        { "profiles", { QStringLiteral("pushButton_Custom") } },
        { "profile list", { QStringLiteral("label_currentProfileName") } },
    };
    for (const auto &panel : panels) {
        const QStringList clicks = panel.clicks;
        QTest::newRow(panel.row) << Build(
            [clicks](const Inspect &inspect) { openKeyboardPage(clicks, QString(), inspect); });
    }
    for (const char *button : { "toolButton_Default", "toolButton_Macro", "toolButton_RemapKey", "toolButton_Mouse",
             "toolButton_Text", "toolButton_Disable", "toolButton_Multimedia", "toolButton_CombinationKey",
             "toolButton_OpenApp", "toolButton_Shortcuts", "toolButton_SwitchProfile" })
        QTest::newRow(button) << Build([button](const Inspect &inspect) {
            openKeyboardPage({}, QString::fromLatin1(button), inspect);
        });
    QTest::newRow("onboard editor") << Build(openOnboardEditor);
    QTest::newRow("mouse") << Build([](const Inspect &inspect) { openMousePage(-1, {}, inspect); });
    QTest::newRow("mouse button") << Build([](const Inspect &inspect) { openMousePage(kBackwardLeft, {}, inspect); });
    for (const char *panel : { "pushButton_MousePerformance", "pushButton_MouseDpiConfig", "pushButton_CustomList",
             "pushButton_Led" })
        QTest::addRow("mouse %s", panel) << Build([panel](const Inspect &inspect) {
            openMousePage(-1, { QString::fromLatin1(panel) }, inspect);
        });
    QTest::newRow("on-screen keyboard") << Build([](const Inspect &inspect) {
        openWidget<DSoftKeyboardPage>(inspect, [](DSoftKeyboardPage &page) { page.loadKeyboardInfo(); });
    });
    QTest::newRow("macro editor") << Build([](const Inspect &inspect) {
        openWidget<DMacroPage>(inspect, [](DMacroPage &page) { page.resize(1200, 791); });
    });
    QTest::newRow("home") << Build([](const Inspect &inspect) {
        openWidget<DHomePage>(inspect, [](DHomePage &page) {
            page.resize(1400, 800);
            page.updateDeviceList({});
        });
    });
    QTest::newRow("settings") << Build([](const Inspect &inspect) { openWidget<DSettingsDia>(inspect); });
    QTest::newRow("about") << Build([](const Inspect &inspect) {
        openWidget<DSettingsDia>(inspect, [](DSettingsDia &dialog) {
            dialog.findChild<QPushButton *>(QStringLiteral("pushButton_About"))->click();
        });
    });
    QTest::newRow("firmware update") << Build([](const Inspect &inspect) { openWidget<DUpdateFirmwareDia>(inspect); });
    QTest::newRow("firmware update, two keyboards of one model") << Build([](const Inspect &inspect) {
        openWidget<DUpdateFirmwareDia>(inspect, prepareTwinRows);
    });
    QTest::newRow("firmware list") << Build([](const Inspect &inspect) {
        openWidget<DFirwareInfoShow>(inspect, [](DFirwareInfoShow &panel) {
            panel.setFirmwareInfo({ { "1-Kbx027QQQQ", "V1.02" }, { "2-Kq9", "V2.10" } });
        });
    });
    QTest::newRow("profile menu") << Build([](const Inspect &inspect) { openWidget<proFileOperateMenuToolWidget>(inspect); });
    QTest::newRow("macro menu") << Build([](const Inspect &inspect) { openWidget<macroMenuToolWidget>(inspect); });
    QTest::newRow("onboard menu") << Build([](const Inspect &inspect) {
        auto menu = std::make_unique<onboardProfileMenuToolWidget>(1);
        showLaidOut(menu.get());
        inspect(menu.get());
    });
}

void TestTextsFit::pages()
{
    QFETCH(Build, build);
    QMultiMap<QString, QString> english;
    if (m_installed) {
        useTranslation(false);
        build([&](QWidget *root) { english = vuqtest::shownTexts(root); });
        useTranslation(true);
    }
    QStringList problems;
    build([&](QWidget *root) {
        const QString shots = qEnvironmentVariable("VUQ_TEXTS_SHOTS");
        if (!shots.isEmpty())
            root->grab().save(QStringLiteral("%1/%2-%3.png").arg(shots, m_language, QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'))));
        problems << vuqtest::describe(vuqtest::textMisfits(root));
        if (m_installed)
            problems << vuqtest::untranslatedTexts(vuqtest::shownTexts(root), english, m_keptAsEnglish);
    });
    problems = problems.join(QLatin1Char('\n')).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One line each: a failure message alone would be cut short (and warnings are counted).
    for (const QString &problem : qAsConst(problems))
        std::fprintf(stderr, "misfit: %s, %s: %s\n", qPrintable(m_language), QTest::currentDataTag(),
            qPrintable(problem));
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 texts, listed above").arg(problems.size())));
}

QTEST_MAIN(TestTextsFit)
#include "tst_textsfit.moc"
