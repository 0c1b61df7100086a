// The title bar's window buttons read on every built-in theme's title bar, at rest and under the mouse; the stroke
// pictures read on their own grounds in every built-in theme, and a page's choice of pictures leaves a widget that
// stands on a ground of its own alone.
#include "contrastreading.h"
#include "data/ddatamanager.h"
#include "data/themecolors.h"
#include "ui/widgets/themetemplate.h"

#include <QImage>
#include <QRegularExpression>
#include <QWidget>
#include <QtTest>

namespace {

// The colour of a picture's strokes: the mean of its mostly opaque pixels; invalid when it has none.
QColor strokeColour(const QString &picture)
{
    const QImage image = QImage(picture).convertToFormat(QImage::Format_ARGB32);
    long red = 0, green = 0, blue = 0, count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() < 100)
                continue;
            red += pixel.red();
            green += pixel.green();
            blue += pixel.blue();
            ++count;
        }
    return count ? QColor(int(red / count), int(green / count), int(blue / count)) : QColor();
}

} // namespace

class TestTitleBarButtons : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase() { DDataManager::getInstance()->loadThemeConfig(0); }
    void picturesReadOnTheTitleBar_data();
    void picturesReadOnTheTitleBar();
    void strokePicturesReadOnTheirGround_data();
    void strokePicturesReadOnTheirGround();
    void aWidgetOnItsOwnGroundKeepsItsPictures();
};

void TestTitleBarButtons::picturesReadOnTheTitleBar_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<double>("least"); // the contrast the strokes reach on both ends of the title gradient
    QTest::newRow("dark") << 0 << 3.0;
    QTest::newRow("light") << 1 << 4.5;
    QTest::newRow("pink") << 3 << 2.8;
}

void TestTitleBarButtons::picturesReadOnTheTitleBar()
{
    QFETCH(int, theme);
    QFETCH(double, least);
    DDataManager::getInstance()->loadThemeConfig(theme);
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    const QColor start = vuq::themeColor(colors.MainWidgetTitleColorStart, 255);
    const QColor stop = vuq::themeColor(colors.MainWidgetTitleColorStop, 255);
    for (const char *name : { "setting", "minWindow", "maxWindow", "intoMaxWindow", "closeWindow" }) {
        for (const char *state : { "Def.png", "Sel.png" }) {
            const QString picture = vuq::titleBarPicture(colors, QLatin1String(name) + QLatin1String(state));
            const QColor stroke = strokeColour(picture);
            QVERIFY2(stroke.isValid(), qPrintable(picture));
            const double contrast = std::min(vuq::contrastRatio(stroke, start), vuq::contrastRatio(stroke, stop));
            QVERIFY2(contrast >= least, qPrintable(QStringLiteral("%1: %2").arg(picture).arg(contrast)));
        }
        QVERIFY(vuq::titleBarButtonStyle(colors, QLatin1String(name))
                    .contains(vuq::titleBarPicture(colors, QLatin1String(name) + QLatin1String("Sel.png"))));
    }
}

void TestTitleBarButtons::strokePicturesReadOnTheirGround_data()
{
    vuqtest::addAllThemeRows();
}

void TestTitleBarButtons::strokePicturesReadOnTheirGround()
{
    QFETCH(int, theme);
    DDataManager::getInstance()->loadThemeConfig(theme);
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    // Every picture with a dark twin, once named in each set; a coloured picture without a twin stays as it is.
    QString lightingPictures;
    for (const char *name : { "deviceLed/addColor", "deviceLed/LightRight", "deviceLed/LightLeft", "deviceLed/LightUp",
             "deviceLed/LightDown", "deviceLed/LightGather", "deviceLed/LightDispersion", "deviceLed/LightCw",
             "deviceLed/LightUncw", "macro/delete", "macro/sure", "macro/cancel", "macro/clearMacro", "macro/moveUp",
             "macro/moveDown", "macro/record", "macro/download", "macro/add", "publicIco/dian", "publicIco/combox",
             "publicIco/Link" }) {
        const QStringList path = QString::fromLatin1(name).split(QLatin1Char('/'));
        lightingPictures += QStringLiteral("url(:/images/%1/%2Def.png) url(:/images/%1/dark/%2Sel.png) ")
                                .arg(path.at(0), path.at(1));
    }
    const QString coloured = QStringLiteral("url(:/images/deviceLed/StaticDef.png)");
    QCOMPARE(vuq::picturesOnGround(coloured, colors.DeviceRightBgColor), coloured);
    // The settings dialog's title, the upgrade window, the notice dialog, the device page's side panels, and the
    // pictures of the colour swatches, lighting directions, list arrows and zone links on the mouse's colour frame
    // and the lists' face, on the lighting editor's panel, on the settings' lists and on the mouse's own ground,
    // whichever set the style sheet named before.
    const QString close = QStringLiteral(
        "url(:/images/mainpage/closeWindowDef.png) url(:/images/mainpage/dark/closeWindowSel.png)");
    const QList<QPair<QString, QString>> grounds {
        { vuq::picturesOnGround(close, colors.SettingsTitleColorStart), colors.SettingsTitleColorStart },
        { vuq::picturesOnGround(close, colors.UpgradeBgColor), colors.UpgradeBgColor },
        { vuq::picturesOnGround(close, colors.MainWidgetBgColor), colors.MainWidgetBgColor },
        { vuq::picturesOnGround(close, colors.DeviceRightBgColor), colors.DeviceRightBgColor },
        { vuq::picturesOnGround(lightingPictures, colors.DeviceControlDefaultColor), colors.DeviceControlDefaultColor },
        { vuq::picturesOnGround(lightingPictures, colors.SettingsControlDefaultColor),
            colors.SettingsControlDefaultColor },
        { vuq::picturesOnGround(lightingPictures, colors.DeviceMouseBgColor), colors.DeviceMouseBgColor },
        { vuq::picturesOnGround(lightingPictures, colors.DeviceRightBgColor), colors.DeviceRightBgColor } };
    const QRegularExpression pictures(QStringLiteral("url\\(([^)]+)\\)"));
    int seen = 0;
    for (const auto &ground : grounds) {
        auto match = pictures.globalMatch(ground.first);
        while (match.hasNext()) {
            const QString picture = match.next().captured(1);
            const QColor stroke = strokeColour(picture);
            QVERIFY2(stroke.isValid(), qPrintable(picture));
            const double contrast = vuq::contrastRatio(stroke, vuq::themeColor(ground.second, 255));
            QVERIFY2(contrast >= vuq::kLargeTextContrast, qPrintable(QStringLiteral("%1: %2").arg(picture).arg(contrast)));
            ++seen;
        }
    }
    QCOMPARE(seen, 4 * 2 + 4 * 21 * 2);
    // Taking a set again gives the same style sheet.
    QCOMPARE(vuq::picturesOnGround(grounds.last().first, colors.DeviceRightBgColor), grounds.last().first);
}

// A widget that stands on a ground of its own keeps the pictures for that ground, and so do the widgets below it,
// when the page around it takes the pictures for the page's ground; the others follow the page. Picture names in
// quotes are chosen as well, and keep their quotes.
void TestTitleBarButtons::aWidgetOnItsOwnGroundKeepsItsPictures()
{
    const QString lightGround = QStringLiteral("240,240,240");
    const QString darkGround = QStringLiteral("25,25,25");
    const auto add = [](const char *set) {
        return QStringLiteral("QPushButton{border-image: url(:/images/deviceLed/%1addColorDef.png);}")
            .arg(QLatin1String(set));
    };
    const auto arrow = [](const char *set) {
        return QStringLiteral("QComboBox::down-arrow{image: url(\":/images/publicIco/%1comboxDef.png\");}")
            .arg(QLatin1String(set));
    };
    QWidget page;
    page.setStyleSheet(add(""));
    auto *swatches = new QWidget(&page);
    auto *swatch = new QWidget(swatches);
    swatch->setStyleSheet(add(""));
    auto *list = new QWidget(&page);
    list->setStyleSheet(arrow(""));

    vuq::usePicturesForOwnGround(swatches, lightGround);
    QCOMPARE(swatch->styleSheet(), add("dark/"));
    vuq::usePicturesForGround(&page, darkGround);
    QCOMPARE(page.styleSheet(), add(""));
    QCOMPARE(swatch->styleSheet(), add("dark/"));
    QCOMPARE(list->styleSheet(), arrow(""));
    vuq::usePicturesForGround(&page, lightGround);
    QCOMPARE(page.styleSheet(), add("dark/"));
    QCOMPARE(list->styleSheet(), arrow("dark/"));

    // A new own ground holds from then on.
    vuq::usePicturesForOwnGround(swatches, darkGround);
    vuq::usePicturesForGround(&page, lightGround);
    QCOMPARE(swatch->styleSheet(), add(""));
    QCOMPARE(page.styleSheet(), add("dark/"));
}

QTEST_MAIN(TestTitleBarButtons)
#include "tst_titlebarbuttons.moc"
