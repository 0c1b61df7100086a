// The device page's theme and language refresh: the style sheets a theme gives the form, byte for byte, the fonts,
// the menu buttons' colours with and without the background image, and the names and selections a language
// change must keep.
#include "data/ddatamanager.h"
#include "devicepagefixture.h"
#include "testsupport.h"
#include "ui/mainwidget/devicePage/dcustomlightlistitem.h"
#include "ui/mainwidget/devicePage/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/mouse/dmouseconfigview.h"
#include "ui/mainwidget/devicePage/mouse/dmouseperformanceview.h"
#include "ui/mainwidget/devicePage/profilelistitem.h"
#include "ui/widgets/custombutton.h"
#include "ui/widgets/readableonground.h"
#include "ui/widgets/themetemplate.h"
#include "ui_ddevicepage.h"

#include <QAbstractButton>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Theme fixture that each themed test hands to DevicePageFixture::loadTheme, always before calling
// changAppTheme so the page repaints from that theme.
const char kTheme[] = "devicePage/theme/mixed-alpha.ini";
// The fixture theme's style sheets for every themed widget of the form, written from the design's templates.
const char kStyleSheets[] = "devicePage/theme/mixed-alpha-stylesheets.json";

// Returns the expected style sheets for one mode, keyed by widget object name. The mode is the
// "backgroundImage" object or the "plain" object of the JSON file. If the file does not parse, or
// the key is absent, this gives an empty object, and the count check in styleSheetsAreByteExact
// then fails.
QJsonObject expectedStyleSheets(bool backgroundImage)
{
    const QJsonObject all
        = QJsonDocument::fromJson(vuqtest::readFile(vuqtest::fixturePath(QLatin1String(kStyleSheets)))).object();
    return all.value(QLatin1String(backgroundImage ? "backgroundImage" : "plain")).toObject();
}

// The menu buttons are the form's CustomButtons: the effect, side effect, mouse zone and key function choices.
QStringList formMenuButtons()
{
    // A separate copy of the form is built here so the names come from the design itself, not from
    // the page under test. Callers then use each name to look up the page's own button, so every
    // CustomButton in the design is covered.
    QWidget scratch;
    Ui::DDevicePage form;
    form.setupUi(&scratch);
    QStringList names;
    for (const CustomButton *button : scratch.findChildren<CustomButton *>())
        names << button->objectName();
    return names;
}

// A language in which every text reads "[<source>]".
class BracketTranslator : public QTranslator
{
public:
    // Ignores context, disambiguation and count, and wraps every source text. So a label that
    // reads "[...]" after updataAllUI must have been translated again, not left as it was.
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QLatin1Char('[') + QString::fromUtf8(sourceText) + QLatin1Char(']');
    }
    // Reports non-empty because the translator answers every text without having a loaded file.
    bool isEmpty() const override { return false; }
};

} // namespace

// Each test gets a fresh page from init. DDataManager is shared across all tests, so cleanup puts
// its theme and background-image setting back; otherwise a loaded theme would carry over into the
// next test.
class tst_DevicePageTheme : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void templatesAreFilledInOnePass_data();
    void templatesAreFilledInOnePass();
    void styleSheetsAreByteExact_data();
    void styleSheetsAreByteExact();
    void fontsFollowTheirRows();
    void scrollAreasLetWhatIsBehindShow();
    void menuButtonsTakeTheAlphaRule_data();
    void menuButtonsTakeTheAlphaRule();
    void deviceListEntriesFollowTheTheme();
    void namesOnTheRedBarAreReadable_data();
    void namesOnTheRedBarAreReadable();
    void customLightRowsFollowOnlyTheCustomEffect();
    void profileRowsAreBuiltAgainInTheNewTheme();
    void languageChangeMarksTheChosenButtonsAgain_data();
    void languageChangeMarksTheChosenButtonsAgain();
    void languageChangeRestoresNames();
    void languageChangeWithoutDeviceSetsOnlyTheProfileName();
    void languageChangeReachesTheMouseViewsWhileNoMouseIsShown_data();
    void languageChangeReachesTheMouseViewsWhileNoMouseIsShown();

private:
    // Clicks the named button and does nothing if no such widget exists. A mistyped name therefore
    // shows up only as a later failed comparison.
    void click(const char *button) const;
    // The menu buttons shown selected, by name.
    QStringList selectedMenuButtons() const;
    // The rows of the custom-light list, in layout order.
    QList<DCustomLightListItem *> customLightRows() const;

    // Created in init and destroyed in cleanup, so no widget state passes from one test function
    // to the next.
    std::unique_ptr<vuqtest::DevicePageFixture> f;
};

// The local-font setting goes in before the fixture is built, so it is already in force while the
// page is constructed.
void tst_DevicePageTheme::init()
{
    DDataManager::getInstance()->setUseLocalFont(true);
    f = std::make_unique<vuqtest::DevicePageFixture>();
}

// The page is destroyed first, then the singleton is reset to theme 0 without the background
// image. This matches the state the next test's init expects.
void tst_DevicePageTheme::cleanup()
{
    f.reset();
    DDataManager::getInstance()->setBgImageIsUsing(false);
    DDataManager::getInstance()->loadThemeConfig(0);
}

// The button is found by object name through the fixture.
void tst_DevicePageTheme::click(const char *button) const
{
    if (QAbstractButton *found = f->widget<QAbstractButton>(button))
        found->click();
}

// Sorted: which buttons are marked matters, not where the form puts them.
QStringList tst_DevicePageTheme::selectedMenuButtons() const
{
    // Checks every menu button in the design, not only the ones a test clicked, so a button
    // wrongly left marked also shows up.
    QStringList selected;
    for (const QString &name : formMenuButtons())
        if (f->widget<CustomButton>(name.toLatin1().constData())->getSelectStatus())
            selected << name;
    selected.sort();
    return selected;
}

// Only widgets of type DCustomLightListItem count. Spacers and other layout items are skipped.
// Because order and identity are kept, comparing two results tells whether the rows were rebuilt.
QList<DCustomLightListItem *> tst_DevicePageTheme::customLightRows() const
{
    QList<DCustomLightListItem *> rows;
    QLayout *layout = f->widget<QWidget>("scrollAreaWidgetContents_3")->layout();
    for (int i = 0; i < layout->count(); ++i)
        if (auto *row = qobject_cast<DCustomLightListItem *>(layout->itemAt(i)->widget()))
            rows << row;
    return rows;
}

// Each row gives a template, its values and the exact result. Placeholders are filled in one pass,
// so text that was just substituted is never scanned again: "Sans %2" keeps its "%2". Example: for
// "%10|%1" with ten values, "%10" takes the tenth value "j" and not "a" followed by "0", which
// gives "j|a". A value with four numbers turns "rgb(" into "rgba(". A template's own alpha, as in
// "rgb(%1, 130)", wins over the value's fourth number (128 is dropped). A placeholder with no
// value, or a "%" not followed by digits, stays as written.
void tst_DevicePageTheme::templatesAreFilledInOnePass_data()
{
    QTest::addColumn<QString>("styleTemplate");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("filled");

    QTest::newRow("every occurrence") << "a %1 b %2 c %1" << QStringList { "x", "y" } << "a x b y c x";
    QTest::newRow("numbers out of order")
        << "rgb(%2) rgb(%1)" << QStringList { "1,2,3", "4,5,6" } << "rgb(4,5,6) rgb(1,2,3)";
    QTest::newRow("hover alpha follows the colour") << "rgb(%1, 130)" << QStringList { "9,8,7" } << "rgba(9,8,7, 130)";
    QTest::newRow("a theme alpha is written rgba")
        << "QFrame{background:rgb(%1);border:1px solid rgb(%2);}" << QStringList { "30,30,30,128", "20,20,20" }
        << "QFrame{background:rgba(30,30,30,128);border:1px solid rgb(20,20,20);}";
    QTest::newRow("nearly clear keeps its fraction")
        << "background-color: rgb(%1);" << QStringList { vuq::kNearlyClear } << "background-color: rgba(0,0,0,0.004);";
    QTest::newRow("rgba stays rgba") << "rgba(%1)" << QStringList { "1,2,3,4" } << "rgba(1,2,3,4)";
    QTest::newRow("the template's alpha after an entry with one")
        << "hover{background-color: rgb(%1, 130);}" << QStringList { "34,34,34,128" }
        << "hover{background-color: rgba(34,34,34, 130);}";
    QTest::newRow("a value holding a placeholder stays as it is")
        << "font: \"%1\"; color: rgb(%2);" << QStringList { "Sans %2", "1,1,1" }
        << "font: \"Sans %2\"; color: rgb(1,1,1);";
    QTest::newRow("placeholder without a value") << "%1 %3" << QStringList { "a" } << "a %3";
    QTest::newRow("two-digit placeholder")
        << "%10|%1" << QStringList { "a", "b", "c", "d", "e", "f", "g", "h", "i", "j" } << "j|a";
    QTest::newRow("percent that is no placeholder")
        << "rgba(0, 0, 0, 20%); %" << QStringList { "a" } << "rgba(0, 0, 0, 20%); %";
}

void tst_DevicePageTheme::templatesAreFilledInOnePass()
{
    QFETCH(QString, styleTemplate);
    QFETCH(QStringList, values);
    QFETCH(QString, filled);
    // The fill must match the expected text exactly, character for character.
    QCOMPARE(vuq::fillThemeTemplate(styleTemplate, values), filled);
}

// One row per mode. The row names record the rule: with the background image a colour keeps its
// fourth number, while plain drops it.
void tst_DevicePageTheme::styleSheetsAreByteExact_data()
{
    QTest::addColumn<bool>("backgroundImage");
    for (const bool backgroundImage : { true, false })
        QTest::newRow(backgroundImage ? "background image (four numbers kept)" : "plain (alpha dropped)")
            << backgroundImage;
}

// For each of the 37 widgets named in the JSON file, the page's style sheet must equal the stored
// text exactly.
void tst_DevicePageTheme::styleSheetsAreByteExact()
{
    QFETCH(bool, backgroundImage);
    const QJsonObject expected = expectedStyleSheets(backgroundImage);
    // The count check keeps an empty or truncated fixture from passing: with no entries, the loop
    // below would check nothing.
    QCOMPARE(expected.size(), 37);

    vuqtest::DevicePageFixture::loadTheme(QLatin1String(kTheme), backgroundImage);
    f->page()->changAppTheme();
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        QWidget *widget = f->widget<QWidget>(qPrintable(it.key()));
        QVERIFY2(widget, qPrintable(it.key()));
        // On a mismatch the message shows the widget name and its actual sheet, so the difference
        // can be read straight from the test log.
        QVERIFY2(widget->styleSheet() == it.value().toString(),
            qPrintable(it.key() + QStringLiteral(":\n") + widget->styleSheet()));
    }
}

// The two scroll areas and their contents widgets must not paint an opaque fill over what lies
// behind them.
void tst_DevicePageTheme::scrollAreasLetWhatIsBehindShow()
{
    vuqtest::DevicePageFixture::loadTheme(QLatin1String(kTheme), false);
    f->page()->changAppTheme();
    for (const char *name :
        { "scrollArea_2", "scrollAreaWidgetContents_2", "scrollArea_3", "scrollAreaWidgetContents_3" }) {
        // The area's own sheet on a stand-in of the same name over white: white must show through, not black.
        QWidget *area = f->widget<QWidget>(name);
        // A lightness above 250 (on a 0–255 scale) accepts only near-white. Any dark or opaque
        // fill in the sheet drops below that.
        const QColor shown = vuqtest::colourOverWhite(
            QLatin1String(name), area->styleSheet(), qobject_cast<QScrollArea *>(area) != nullptr);
        QVERIFY2(shown.lightness() > 250, name);
    }
}

// The page uses two different fonts. Each listed widget must have the family and weight of its own
// font and the point size given in its row.
void tst_DevicePageTheme::fontsFollowTheirRows()
{
    vuqtest::DevicePageFixture::loadTheme(QLatin1String(kTheme), false);
    f->page()->changAppTheme();
    const QFont app = DDataManager::getInstance()->getFont(0);
    const QFont second = DDataManager::getInstance()->getFont(1);
    // If the two fonts were equal, a widget given the wrong one would still pass.
    QVERIFY(app != second);

    // The struct holds references to the two local fonts above, which outlive the loop.
    const struct
    {
        const char *widget;
        const QFont &font;
        int points;
    } rows[] = { { "label_currentProfileName", app, 12 }, { "label_ProductName", app, 14 },
        { "label_DeviceName", second, 14 }, { "checkBox_LightSynchronize", app, 11 }, { "label_2", app, 11 },
        { "label_Tip", app, 22 } };
    for (const auto &row : rows) {
        const QFont font = f->widget<QWidget>(row.widget)->font();
        // Only family and weight are compared against the source font, because each row sets its
        // own point size.
        QVERIFY2(font.family() == row.font.family() && font.weight() == row.font.weight(), row.widget);
        QVERIFY2(font.pointSize() == row.points, row.widget);
    }
}

// Only the hover alpha depends on the mode: the entry's own 90 with the background image, and 255
// without it.
void tst_DevicePageTheme::menuButtonsTakeTheAlphaRule_data()
{
    QTest::addColumn<bool>("backgroundImage");
    QTest::addColumn<int>("hoverAlpha");

    // The hover entry has a fourth number (90); the selected entry has none and stays opaque either way.
    QTest::newRow("background image: the entries' own alpha") << true << 90;
    QTest::newRow("plain: opaque") << false << 255;
}

// Every menu button must carry the theme's colours under the alpha rule for the chosen mode.
void tst_DevicePageTheme::menuButtonsTakeTheAlphaRule()
{
    QFETCH(bool, backgroundImage);
    QFETCH(int, hoverAlpha);

    vuqtest::DevicePageFixture::loadTheme(QLatin1String(kTheme), backgroundImage);
    f->page()->changAppTheme();
    const QStringList menuButtons = formMenuButtons();
    // The count check keeps an empty lookup from passing without testing anything.
    QCOMPARE(menuButtons.size(), 38);
    for (const QString &name : menuButtons) {
        const CustomButtonColors colors = f->widget<CustomButton>(name.toLatin1().constData())->themeColors();
        QCOMPARE(colors.selectedBgColor, QColor(121, 122, 123, 255));
        QCOMPARE(colors.hoverBgColor, QColor(111, 112, 113, hoverAlpha));
        // The normal background is nearly clear in every theme, so the left column shows through.
        QCOMPARE(colors.normalBgColor, QColor(81, 82, 83, 1));
        QCOMPARE(colors.normalTextColor, QColor(131, 132, 133, 255));
        // The fixture's chosen text (141, 142, 143) does not read on the chosen background: it is made darker
        // until it does.
        QCOMPARE(colors.selectedTextColor.alpha(), 255);
        // The selected text must be darker than the fixture's value, yet still reach body-text
        // contrast against the selected background.
        QVERIFY(colors.selectedTextColor.lightness() < QColor(141, 142, 143).lightness());
        QVERIFY(vuq::contrastRatio(colors.selectedTextColor, colors.selectedBgColor) >= vuq::kBodyTextContrast);
        QCOMPARE(colors.fontFamily, QStringLiteral("Fixture Sans"));
    }
}

// Opens one keyboard, so the device list holds exactly one entry whose frame can be checked.
void tst_DevicePageTheme::deviceListEntriesFollowTheTheme()
{
    QVERIFY(f->openKeyboard());
    vuqtest::DevicePageFixture::loadTheme(QLatin1String(kTheme), false);
    f->page()->changAppTheme();
    const QList<DDeviceListItem *> items = f->page()->getDeviceItems();
    QCOMPARE(items.size(), 1);
    const auto *entryFrame = items.first()->findChild<QWidget *>(QStringLiteral("frame"));
    // The bar takes the theme's colour, made to stand out from the strip where it would not.
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    // The expected colour is found the same way the page finds it. readableTextEntry takes the
    // list-area colour, the main background and the horizontal item colour, and must reach control
    // contrast.
    QVERIFY(entryFrame->styleSheet().contains(QStringLiteral("rgb(%1)").arg(vuq::readableTextEntry(
        theme.DeviceListAreaDefaultBgColor, theme.MainWidgetBgColor, theme.DeviceListItemHorizontalBgColor,
        vuq::kControlContrast))));
    // The strip behind the entries carries the theme's list colour, with its alpha even without the image.
    QCOMPARE(f->widget<QWidget>("scrollAreaWidgetContents")->styleSheet(),
        QStringLiteral("QWidget#scrollAreaWidgetContents{ background-color: rgba(171,172,173,174); }"));
}

// Four themes, each with and without the background image: eight rows in all. The theme index runs
// from 0 to 3, and names[] labels each row.
void tst_DevicePageTheme::namesOnTheRedBarAreReadable_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("backgroundImage");
    const char *const names[] = { "dark", "light", "blue", "pink" };
    for (int theme = 0; theme < 4; ++theme)
        for (const bool backgroundImage : { false, true })
            QTest::addRow("%s%s", names[theme], backgroundImage ? ", background image" : "")
                << theme << backgroundImage;
}

// The bar's colour as actually seen is worked out by blending it, with its own alpha, over the
// opaque main background. For example, at alpha 0.5 a bar red of 200 over a background red of 100
// gives qRound(100 + 50) = 150.
void tst_DevicePageTheme::namesOnTheRedBarAreReadable()
{
    // The profile name and the device list's names stand on the bar: ordinary text, 4.5:1 at least.
    QFETCH(int, theme);
    QFETCH(bool, backgroundImage);
    QVERIFY(f->openKeyboard());
    DDataManager *data = DDataManager::getInstance();
    data->setBgImageIsUsing(backgroundImage);
    data->loadThemeConfig(theme);
    f->page()->changAppTheme();
    const ThemeColors colors = data->getThemeColors();
    const QColor bar = vuq::themeColorWithOwnAlpha(colors.DeviceListAreaDefaultBgColor);
    const QColor under = vuq::themeColor(colors.MainWidgetBgColor, 255);
    const double a = bar.alphaF();
    const QColor shown(qRound(bar.red() * a + under.red() * (1 - a)), qRound(bar.green() * a + under.green() * (1 - a)),
        qRound(bar.blue() * a + under.blue() * (1 - a)));

    // Reads the first three numbers after "color:" inside a QLabel rule. Any alpha is ignored,
    // because the contrast check works on opaque colours. If nothing matches, the result is an
    // invalid QColor, which the isValid check below rejects.
    static const QRegularExpression colour(
        QStringLiteral("QLabel[^{]*\\{[^}]*color:\\s*rgba?\\((\\d+),\\s*(\\d+),\\s*(\\d+)"));
    const auto textColour = [](const QString &sheet) {
        const QRegularExpressionMatch m = colour.match(sheet);
        return m.hasMatch() ? QColor(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()) : QColor();
    };
    const QColor profileName = textColour(f->widget<QWidget>("label_currentProfileName")->styleSheet());
    const QColor deviceName = textColour(
        f->page()->getDeviceItems().first()->findChild<QWidget *>(QStringLiteral("frame_Device"))->styleSheet());
    QVERIFY(profileName.isValid() && deviceName.isValid());
    QVERIFY2(vuq::contrastRatio(profileName, shown) >= vuq::kBodyTextContrast,
        qPrintable(profileName.name() + " on " + shown.name()));
    QVERIFY2(vuq::contrastRatio(deviceName, shown) >= vuq::kBodyTextContrast,
        qPrintable(deviceName.name() + " on " + shown.name()));
    // Where the theme's text colour reads, it stays.
    if (vuq::contrastRatio(vuq::themeColor(colors.TextDefaultColor, 255), shown) >= vuq::kBodyTextContrast)
        QCOMPARE(profileName, vuq::themeColor(colors.TextDefaultColor, 255));
}

// Choosing the LED page and then the custom effect builds the custom-light rows. The new theme
// must then reach their captions.
void tst_DevicePageTheme::customLightRowsFollowOnlyTheCustomEffect()
{
    QVERIFY(f->openKeyboard());
    click("pushButton_Led");
    click("toolButton_CustomLed");
    const QList<DCustomLightListItem *> rows = customLightRows();
    QVERIFY(!rows.isEmpty());
    auto caption
        = [&rows] { return rows.first()->findChild<QLabel *>(QStringLiteral("label_CustomItemName"))->styleSheet(); };

    vuqtest::DevicePageFixture::loadTheme(QLatin1String(kTheme), false);
    f->page()->changAppTheme();
    QVERIFY2(caption().contains(QLatin1String("Fixture Sans")), qPrintable(caption()));

    // Another effect: the rows stay as they are until Custom is chosen again.
    click("toolButton_Static");
    // The same objects in the same order: choosing Static neither rebuilds nor removes the rows.
    QCOMPARE(customLightRows(), rows);
    // A theme change made while another effect is chosen must leave the rows alone, so the caption
    // keeps the fixture font.
    DDataManager::getInstance()->loadThemeConfig(0);
    f->page()->changAppTheme();
    QVERIFY2(caption().contains(QLatin1String("Fixture Sans")), qPrintable(caption()));
}

// After a theme change the profile rows must show the theme font.
void tst_DevicePageTheme::profileRowsAreBuiltAgainInTheNewTheme()
{
    QVERIFY(f->openKeyboard());
    vuqtest::DevicePageFixture::loadTheme(QLatin1String(kTheme), false);
    f->page()->changAppTheme();
    const QList<profileListItem *> rows = f->page()->getProfileRows();
    QVERIFY(!rows.isEmpty());
    const QString caption = rows.first()->findChild<QLabel *>(QStringLiteral("label_ProfileName"))->styleSheet();
    QVERIFY2(caption.contains(QLatin1String("Fixture Sans")), qPrintable(caption));
}

// Each row lists the buttons to click after a key is chosen, and which menu buttons must then be
// marked.
void tst_DevicePageTheme::languageChangeMarksTheChosenButtonsAgain_data()
{
    QTest::addColumn<QByteArrayList>("clicks");
    QTest::addColumn<QStringList>("marked");

    // A chosen key shows the default page (marked without a remembered id); the profile's key-area effect (Wave)
    // is marked when the keyboard opens.
    QTest::newRow("as opened") << QByteArrayList {} << QStringList { "toolButton_Default", "toolButton_Wave" };
    QTest::newRow("key function, effect and side effect") << QByteArrayList { "pushButton_Custom", "toolButton_Macro",
        "pushButton_Led", "pushButton_KeyboardLed", "toolButton_Neon", "pushButton_SideLed",
        "toolButton_SideWave" } << QStringList { "toolButton_Macro", "toolButton_Neon", "toolButton_SideWave" };
    QTest::newRow("custom effect") << QByteArrayList { "pushButton_Led", "toolButton_CustomLed" }
                                   << QStringList { "toolButton_Default", "toolButton_CustomLed" };
}

// The same set of marked buttons must survive updataAllUI, which is the language-change refresh.
void tst_DevicePageTheme::languageChangeMarksTheChosenButtonsAgain()
{
    QFETCH(QByteArrayList, clicks);
    QFETCH(QStringList, marked);

    QVERIFY(f->openKeyboard());
    // A key is chosen, so that a key function can be.
    f->page()->onKeyboardClicked(4, QStringLiteral("A"));
    for (const QByteArray &button : clicks)
        click(button.constData());
    marked.sort();
    // Both lists are sorted and joined with spaces, so a failure prints them as readable text.
    QCOMPARE(selectedMenuButtons().join(' '), marked.join(' '));

    f->page()->updataAllUI();
    marked.sort();
    QCOMPARE(selectedMenuButtons().join(' '), marked.join(' '));
}

// The names shown for an open keyboard must still be there after the refresh.
void tst_DevicePageTheme::languageChangeRestoresNames()
{
    QVERIFY(f->openKeyboard());
    auto *product = f->widget<QLabel>("label_ProductName");
    auto *device = f->widget<QLabel>("label_DeviceName");
    auto *profile = f->widget<QLabel>("label_currentProfileName");
    const DDeviceListItem *item = f->page()->getDeviceItems().first();
    QVERIFY(!item->getProductName().isEmpty());
    QCOMPARE(product->text(), item->getProductName());
    // The profile name is captured before the refresh, so it can be compared afterwards.
    const QString profileName = profile->text();
    QVERIFY(!profileName.isEmpty());

    f->page()->updataAllUI();
    // The form's own texts ("Product", "Keyboard Name", "Profile 1") do not stay.
    QCOMPARE(product->text(), item->getProductName());
    QCOMPARE(device->text(), item->getDeviceName());
    QCOMPARE(profile->text(), profileName);
}

// With no device open, the refresh leaves the product and device labels showing the form's own
// texts.
void tst_DevicePageTheme::languageChangeWithoutDeviceSetsOnlyTheProfileName()
{
    f->page()->updataAllUI();
    QCOMPARE(f->widget<QLabel>("label_ProductName")->text(), QStringLiteral("Product"));
    QCOMPARE(f->widget<QLabel>("label_DeviceName")->text(), QStringLiteral("Keyboard Name"));
    // No profile was loaded: the label keeps the form's placeholder, as when the last device leaves.
    QCOMPARE(f->widget<QLabel>("label_currentProfileName")->text(), QStringLiteral("Profile 1"));
}

// Runs once with no device and once with a keyboard shown. In neither case is a mouse shown.
void tst_DevicePageTheme::languageChangeReachesTheMouseViewsWhileNoMouseIsShown_data()
{
    QTest::addColumn<bool>("keyboardShown");
    QTest::newRow("no device") << false;
    QTest::newRow("a keyboard") << true;
}

// The DPI and report-rate views must be translated again even while they are hidden.
void tst_DevicePageTheme::languageChangeReachesTheMouseViewsWhileNoMouseIsShown()
{
    QFETCH(bool, keyboardShown);
    if (keyboardShown)
        QVERIFY(f->openKeyboard());
    // The DPI and report-rate views are built once; the mouse opened later shows them as they are now.
    auto *dpiView = f->page()->findChild<DmouseConfigView *>();
    auto *rateView = f->page()->findChild<DMousePerformanceView *>();
    QVERIFY(dpiView && rateView);
    BracketTranslator language;
    // The translator is installed only around updataAllUI and removed before the checks. Each
    // label keeps the text it was given during the refresh, and later code sees no brackets. The
    // translator is a local, so it lives until it is removed.
    QCoreApplication::installTranslator(&language);
    f->page()->updataAllUI();
    QCoreApplication::removeTranslator(&language);
    QCOMPARE(dpiView->findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("[Enable X/Y]"));
    QCOMPARE(rateView->findChild<QLabel *>(QStringLiteral("label_11"))->text(), QStringLiteral("[Mouse Properties:]"));
    // The range labels are numbers the view sets, not the form's placeholders.
    QCOMPARE(dpiView->findChild<QLabel *>(QStringLiteral("label_XYmaxNUM"))->text(), QStringLiteral("5000"));
}

// QTEST_MAIN is used here, not the guiless form, because these tests build widgets, which need a
// widget application.
QTEST_MAIN(tst_DevicePageTheme)
#include "tst_devicepagetheme.moc"
