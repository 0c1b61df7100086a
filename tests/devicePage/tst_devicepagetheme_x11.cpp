// The main window on a real X server switching the theme: the device page's pixels on screen change to the new
// theme's colours at once, without a restart, and its top bar shows the window through it.
#include "data/ddatamanager.h"
#include "data/themecolors.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/widgets/themetemplate.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include <cstdlib>
#include <memory>

namespace {

constexpr int kDarkTheme = 0;
constexpr int kLightTheme = 1;
constexpr int kRepaintWaitMs = 5000;

// The device page's top bar as it should show: its colour as the theme file writes it, with its alpha (128 in the
// dark and light theme), laid over the window's background.
QColor barOverWindow(const QString &themeFile, const ThemeColors &theme)
{
    QSettings file(themeFile, QSettings::IniFormat);
    const QString written = file.value(QStringLiteral("ThemeColor/DeviceListAreaDefaultBgColor")).toString();
    const QColor bar = vuq::themeColorWithOwnAlpha(QString(written).replace(QLatin1Char('.'), QLatin1Char(',')));
    const QColor under = vuq::themeColor(theme.MainWidgetBgColor, 255);
    const double a = bar.alphaF();
    return QColor(qRound(bar.red() * a + under.red() * (1 - a)), qRound(bar.green() * a + under.green() * (1 - a)),
        qRound(bar.blue() * a + under.blue() * (1 - a)));
}

// Equal but for the rounding of the blend.
bool sameColour(const QColor &a, const QColor &b)
{
    constexpr int kRounding = 2;
    return std::abs(a.red() - b.red()) <= kRounding && std::abs(a.green() - b.green()) <= kRounding
        && std::abs(a.blue() - b.blue()) <= kRounding;
}

} // namespace

class tst_DevicePageThemeX11 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void switchingTheThemeRepaintsTheDevicePage();

private:
    // The colour on screen at a point of a widget, read back from the X server.
    QColor shownColour(QWidget *widget, QPoint at) const;

    std::unique_ptr<DMainWidget> window;
};

void tst_DevicePageThemeX11::initTestCase()
{
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    DDataManager::getInstance()->setBgImageIsUsing(false);
    window = std::make_unique<DMainWidget>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->onCurIndexChanged(DMainWidget::TabDevice);
}

void tst_DevicePageThemeX11::cleanupTestCase()
{
    window.reset();
}

QColor tst_DevicePageThemeX11::shownColour(QWidget *widget, QPoint at) const
{
    const QPoint inWindow = widget->mapTo(window.get(), at);
    const QPixmap grabbed = window->screen()->grabWindow(window->winId(), inWindow.x(), inWindow.y(), 1, 1);
    return grabbed.toImage().pixelColor(0, 0);
}

void tst_DevicePageThemeX11::switchingTheThemeRepaintsTheDevicePage()
{
    auto *page = window->devicePage();
    QVERIFY(page);
    QTRY_VERIFY(page->isVisible());
    // The left menu column, below its buttons and clear of its right border.
    auto *leftMenu = page->findChild<QWidget *>(QStringLiteral("frame"));
    QVERIFY(leftMenu);
    const QPoint inMenu(leftMenu->width() / 4, leftMenu->height() - 10);
    // The device list strip, right of its entries.
    auto *strip = page->findChild<QWidget *>(QStringLiteral("scrollAreaWidgetContents"));
    QVERIFY(strip);
    const QPoint inStrip(strip->width() - 5, strip->height() / 2);
    DDataManager *store = DDataManager::getInstance();

    store->loadThemeConfig(kDarkTheme);
    window->onChangAppTheme(kDarkTheme);
    const QColor dark = vuq::themeColor(store->getThemeColors().DeviceLeftBgColor, 255);
    QTRY_COMPARE_WITH_TIMEOUT(shownColour(leftMenu, inMenu), dark, kRepaintWaitMs);
    QVERIFY2(sameColour(shownColour(strip, inStrip),
                 barOverWindow(QStringLiteral(":/images/StyleQss/BlackThemeConfig.ini"), store->getThemeColors())),
        qPrintable(shownColour(strip, inStrip).name()));

    // As the settings dialog does it: the theme is loaded, then the window told.
    store->loadThemeConfig(kLightTheme);
    window->onChangAppTheme(kLightTheme);
    const QColor light = vuq::themeColor(store->getThemeColors().DeviceLeftBgColor, 255);
    QVERIFY(light != dark);
    QTRY_COMPARE_WITH_TIMEOUT(shownColour(leftMenu, inMenu), light, kRepaintWaitMs);
    QVERIFY2(sameColour(shownColour(strip, inStrip),
                 barOverWindow(QStringLiteral(":/images/StyleQss/LightThemeConfig.ini"), store->getThemeColors())),
        qPrintable(shownColour(strip, inStrip).name()));
}

QTEST_MAIN(tst_DevicePageThemeX11)
#include "tst_devicepagetheme_x11.moc"
