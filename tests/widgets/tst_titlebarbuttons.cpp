// The title bar's window buttons read on every built-in theme's title bar, at rest and under the mouse.
#include "data/ddatamanager.h"
#include "data/themecolors.h"
#include "ui/widgets/themetemplate.h"

#include <QImage>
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

QTEST_MAIN(TestTitleBarButtons)
#include "tst_titlebarbuttons.moc"
