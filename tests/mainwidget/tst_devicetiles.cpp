// Device tiles and their grid: what a tile shows and how it reads, its click, and rebuilding the grid.
#include "contrastreading.h"
#include "homedevices.h"
#include "ui/mainwidget/devicetilemodel.h"
#include "ui/mainwidget/dhomedevicelistitem.h"
#include "ui/mainwidget/dhomedevicelistwidget.h"
#include "ui/widgets/flowlayout.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QtTest>

using hometest::device;
using hometest::devices;

class TestDeviceTiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void tileShowsDevice_data();
    void tileShowsDevice();
    void tileTakesThemeColours();
    void tileNamesRead_data();
    void tileNamesRead();
    void missingPictureShowsGenericOne();
    void anyButtonOpensDevice_data();
    void anyButtonOpensDevice();
    void gridBuildsTilesInOrder();
    void rebuildFreesOldTiles();
    void emptyListEmptiesGrid();
    void tilesWrapIntoRows();
    void tileClickReachesGrid();

private:
    // Set once in initTestCase. The tests read fonts and theme colours from it, and switch themes
    // through it.
    DDataManager *m_store = nullptr;
};

void TestDeviceTiles::initTestCase()
{
    m_store = hometest::freshStore();
}

void TestDeviceTiles::tileShowsDevice_data()
{
    QTest::addColumn<QByteArray>("model");
    // The mouse row uses 1 and the keyboard rows 0.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("product"); // empty: the label is hidden
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pictureWidth"); // 0: the form's minimum of 300 stays
    // A model with a known like name shows that name rather than the model, with the product label
    // shown and the picture width left free.
    QTest::newRow("known keyboard") << QByteArray("Kbx104") << 0 << "VUQ"
                                    << "K104 Pro" << 0;
    // A row with a picture width expects the logo frame fixed to exactly that width, as both
    // minimum and maximum.
    QTest::newRow("narrow keyboard, no like name") << QByteArray("Kbx060") << 0 << "VUQ"
                                                   << "Kbx060" << 90;
    QTest::newRow("wide keyboard, unknown") << QByteArray("Kbx005QQQQ") << 0 << ""
                                            << "Kbx005QQQQ" << 155;
    QTest::newRow("mouse") << QByteArray("Mx01") << 1 << ""
                           << "Mx01" << 80;
    // The model's bytes are UTF-8, so the expected name is decoded as UTF-8. A Latin-1 reading of
    // the same bytes would not compare equal.
    QTest::newRow("UTF-8 model") << QByteArray("Kb\xc3\xa9") << 0 << "" << QString::fromUtf8("Kb\xc3\xa9") << 0;
}

void TestDeviceTiles::tileShowsDevice()
{
    QFETCH(QByteArray, model);
    QFETCH(int, type);
    QFETCH(QString, product);
    QFETCH(int, pictureWidth);

    DHomeDeviceListItem tile;
    tile.setHidStructInfo(device("/dev/hidraw3", model, type));
    // The tile is shown before its labels are checked, because isVisible stays false for any
    // widget whose window is not shown.
    tile.show();

    auto *productLabel = tile.findChild<QLabel *>(QStringLiteral("label_ProductName"));
    auto *nameLabel = tile.findChild<QLabel *>(QStringLiteral("label_DeviceName"));
    auto *logo = tile.findChild<QFrame *>(QStringLiteral("frame_DeviceLogo"));
    QVERIFY(productLabel && nameLabel && logo);

    // The product label is hidden exactly when the row's product is empty.
    QCOMPARE(productLabel->isVisible(), !product.isEmpty());
    if (!product.isEmpty()) {
        QCOMPARE(productLabel->text(), product);
        // The product name uses store font 0 and the device name store font 1, both at 14 points.
        QCOMPARE(productLabel->font().pointSize(), 14);
        QCOMPARE(productLabel->font().family(), m_store->getFont(0).family());
    }
    QTEST(nameLabel->text(), "name");
    QCOMPARE(nameLabel->font().pointSize(), 14);
    QCOMPARE(nameLabel->font().family(), m_store->getFont(1).family());
    // With a width given, the minimum and maximum both equal it, so the frame cannot stretch in
    // the layout.
    if (pictureWidth == 0) {
        QCOMPARE(logo->minimumWidth(), 300);
        QCOMPARE(logo->maximumWidth(), QWIDGETSIZE_MAX);
    } else {
        QCOMPARE(logo->minimumWidth(), pictureWidth);
        QCOMPARE(logo->maximumWidth(), pictureWidth);
    }
}

void TestDeviceTiles::tileTakesThemeColours()
{
    // Theme 1 is loaded before the tile is built, and the tile is never shown, so the stylesheets
    // checked are the ones it sets when it is built.
    m_store->loadThemeConfig(1);
    const ThemeColors theme = m_store->getThemeColors();
    DHomeDeviceListItem tile;
    const QString frame = tile.findChild<QFrame *>(QStringLiteral("frame"))->styleSheet();
    const QString names = tile.findChild<QFrame *>(QStringLiteral("frame_3"))->styleSheet();
    // The whole stylesheet is printed on failure, so a changed format can be seen.
    QVERIFY2(frame.contains(QStringLiteral("background-color: rgb(%1)").arg(theme.HomeDeviceItemBgColor)),
        qPrintable(frame));
    QVERIFY(frame.contains(QStringLiteral("border: 1px solid rgb(%1)").arg(theme.HomeDeviceItemBorderColor)));
    QVERIFY(
        names.contains(QStringLiteral("label_ProductName{ color: rgb(%1)").arg(theme.HomeDeviceItemProductTextColor)));
    // The selector strings must match the stylesheet character for character, including the two
    // spaces before color on the device name.
    QVERIFY(names.contains(QStringLiteral("label_DeviceName{  color: rgb(%1)").arg(theme.HomeDeviceItemNameTextColor)));
    // Theme 0 is loaded again so that later tests start from the default colours.
    m_store->loadThemeConfig(0);
}

void TestDeviceTiles::tileNamesRead_data()
{
    // Adds one row per theme, each with the theme column that tileNamesRead fetches.
    vuqtest::addThemeRows();
}

// On the tile's own colour the device's name reads as ordinary text and the product name, large and bold, at 3:1.
void TestDeviceTiles::tileNamesRead()
{
    QFETCH(int, theme);
    // The background image is switched off so that the tile is drawn on its theme colour alone.
    m_store->setBgImageIsUsing(false);
    m_store->loadThemeConfig(theme);
    DHomeDeviceListItem tile;
    tile.setHidStructInfo(device("p", "Kbx104"));
    // The fixed size matches the 460 by 210 tiles that the grid builds.
    tile.setFixedSize(460, 210);
    tile.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tile));
    // The grab is converted to RGB32 so that the pixels are read in one known format.
    const QImage drawn = tile.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto reading = [&](const char *name) {
        auto *label = tile.findChild<QLabel *>(QLatin1String(name));
        // Each label's text area is moved from label coordinates to tile coordinates, because the
        // grab covers the whole tile. The label's name and text go into the description that
        // failure messages print.
        return vuqtest::readArea(drawn, vuqtest::textArea(label).translated(label->mapTo(&tile, QPoint())),
            QLatin1String(name) + QStringLiteral(" \"") + label->text() + QLatin1Char('"'));
    };
    const vuqtest::Reading name = reading("label_DeviceName");
    const vuqtest::Reading product = reading("label_ProductName");
    // Theme 0 is restored before the checks, so a failed check does not leave the other theme in
    // place for later tests.
    m_store->loadThemeConfig(0);
    QVERIFY2(name.contrast >= vuq::kBodyTextContrast, qPrintable(name.describe()));
    QVERIFY2(product.contrast >= vuq::kLargeTextContrast, qPrintable(product.describe()));
}

void TestDeviceTiles::missingPictureShowsGenericOne()
{
    // No model picture lies beside the test program: the tile draws the generic picture.
    DHomeDeviceListItem tile;
    tile.setHidStructInfo(device("p", "Kbx104"));
    tile.setFixedSize(460, 210);
    tile.show();
    auto *logo = tile.findChild<QFrame *>(QStringLiteral("frame_DeviceLogo"));
    // The logo's stylesheet names the generic picture's path, which shows that the fallback was
    // chosen.
    QVERIFY(logo->styleSheet().contains(QLatin1String(vuq::GenericDevicePicture)));

    // A point left of the label, in the picture's own colours, proves the picture was drawn.
    const QImage drawn = logo->grab().toImage();
    const QImage generic(QString::fromLatin1(vuq::GenericDevicePicture));
    QVERIFY(!generic.isNull());
    // Both images are sampled at a tenth of their width and half their height. For a 300 by 150
    // image that is pixel (30, 75).
    const QColor expected = generic.pixelColor(generic.width() / 10, generic.height() / 2);
    const QColor seen = drawn.pixelColor(drawn.width() / 10, drawn.height() / 2);
    QCOMPARE(seen, expected);
}

void TestDeviceTiles::anyButtonOpensDevice_data()
{
    // Each of the three buttons must open the device.
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void TestDeviceTiles::anyButtonOpensDevice()
{
    QFETCH(int, button);
    DHomeDeviceListItem tile;
    tile.setHidStructInfo(device("/dev/hidraw7", "Kbx104"));
    QSignalSpy clicked(&tile, &DHomeDeviceListItem::sigHomeDeviceListItemMouseClicked);
    // A press alone, with no release, must emit the signal exactly once.
    QTest::mousePress(&tile, Qt::MouseButton(button), {}, QPoint(20, 20));
    QCOMPARE(clicked.count(), 1);
    // The signal's first argument is the tile's device path.
    QCOMPARE(clicked.at(0).at(0).toString(), QStringLiteral("/dev/hidraw7"));
}

namespace {

// Returns the tiles in layout order, which is the order the grid places them, rather than in child
// order. A layout item that is not a tile comes out as null, which gridBuildsTilesInOrder checks.
QList<DHomeDeviceListItem *> tilesOf(DHomeDeviceListWidget &grid)
{
    QList<DHomeDeviceListItem *> tiles;
    QLayout *layout = grid.layout();
    for (int i = 0; i < layout->count(); ++i)
        tiles.append(qobject_cast<DHomeDeviceListItem *>(layout->itemAt(i)->widget()));
    return tiles;
}

// Returns the text the tile shows as the device's name.
QString nameOf(DHomeDeviceListItem *tile)
{
    return tile->findChild<QLabel *>(QStringLiteral("label_DeviceName"))->text();
}

} // namespace

void TestDeviceTiles::gridBuildsTilesInOrder()
{
    DHomeDeviceListWidget grid;
    // The FlowLayout has only a 5 pixel left margin. That 5 is where tilesWrapIntoRows expects
    // each row's first tile to start.
    QVERIFY(dynamic_cast<FlowLayout *>(grid.layout()));
    QCOMPARE(grid.layout()->contentsMargins(), QMargins(5, 0, 0, 0));

    // Three devices, the last a mouse, must come back as tiles in the list's order. The known
    // keyboard shows its like name.
    grid.setHidStructInfoList({ device("a", "Kbx104"), device("b", "Kbx060"), device("c", "Mx01", 1) });
    const QList<DHomeDeviceListItem *> tiles = tilesOf(grid);
    QCOMPARE(tiles.size(), 3);
    QStringList names;
    for (DHomeDeviceListItem *tile : tiles) {
        QVERIFY(tile);
        QCOMPARE(tile->parentWidget(), &grid);
        // Every tile has the fixed size 460 by 210.
        QCOMPARE(tile->size(), QSize(460, 210));
        QCOMPARE(tile->minimumSize(), tile->maximumSize());
        names << nameOf(tile);
    }
    QCOMPARE(names, (QStringList { "K104 Pro", "Kbx060", "Mx01" }));
}

void TestDeviceTiles::rebuildFreesOldTiles()
{
    DHomeDeviceListWidget grid;
    grid.setHidStructInfoList(devices(3));
    // A QPointer becomes null when its tile is deleted, which is how the freeing is seen.
    QList<QPointer<DHomeDeviceListItem>> first;
    for (DHomeDeviceListItem *tile : tilesOf(grid))
        first.append(tile);

    // There are two rebuilds in a row, so tiles from the one-device list must not linger either.
    grid.setHidStructInfoList({ device("x", "Kbx060") });
    grid.setHidStructInfoList({ device("y", "Mx01", 1), device("z", "Kbx104") });
    const QList<DHomeDeviceListItem *> tiles = tilesOf(grid);
    QCOMPARE(tiles.size(), 2);
    QCOMPARE(nameOf(tiles.at(0)), QStringLiteral("Mx01"));
    // Before the deferred deletes run, the grid already has only the two new tiles as children.
    // The old ones are no longer its children even if they still exist.
    QCOMPARE(grid.findChildren<DHomeDeviceListItem *>().size(), 2);

    hometest::flushDeletes();
    // Only after hometest::flushDeletes must every old pointer be null.
    for (const QPointer<DHomeDeviceListItem> &old : first)
        QVERIFY(old.isNull());
    QCOMPARE(tilesOf(grid).size(), 2);
}

void TestDeviceTiles::emptyListEmptiesGrid()
{
    DHomeDeviceListWidget grid;
    grid.setHidStructInfoList(devices(2));
    // An empty list empties the layout at once. The tiles themselves are gone only after the
    // deferred deletes run.
    grid.setHidStructInfoList({});
    QCOMPARE(grid.layout()->count(), 0);
    hometest::flushDeletes();
    QVERIFY(grid.findChildren<DHomeDeviceListItem *>().isEmpty());
}

void TestDeviceTiles::tilesWrapIntoRows()
{
    // Room for two tiles a row, not three.
    DHomeDeviceListWidget grid;
    // At a width of 1000, two tiles fit in a row: 5 + 460 + 460 = 925. Three would need at least 5
    // + 3 × 460 = 1385, so the third tile wraps.
    grid.resize(1000, 700);
    grid.setHidStructInfoList(devices(3));
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    const QList<DHomeDeviceListItem *> tiles = tilesOf(grid);
    // The first tile starts at the 5 pixel margin. The second sits on the same row to its right.
    // The third starts a new row at the margin, at least one tile height lower.
    QCOMPARE(tiles.at(0)->pos().x(), 5);
    QCOMPARE(tiles.at(0)->y(), tiles.at(1)->y());
    QVERIFY(tiles.at(1)->x() > tiles.at(0)->x());
    QCOMPARE(tiles.at(2)->x(), 5);
    QVERIFY(tiles.at(2)->y() >= tiles.at(0)->y() + 210);
}

void TestDeviceTiles::tileClickReachesGrid()
{
    DHomeDeviceListWidget grid;
    grid.setHidStructInfoList(devices(2));
    // A click on a tile comes out of the grid's own signal, carrying the tile's path.
    QSignalSpy clicked(&grid, &DHomeDeviceListWidget::sigHidStructInfoListWidget);
    QTest::mousePress(tilesOf(grid).at(1), Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(clicked.count(), 1);
    // devices(n) numbers its paths from path-1, so the second tile carries path-2.
    QCOMPARE(clicked.at(0).at(0).toString(), QStringLiteral("path-2"));
}

QTEST_MAIN(TestDeviceTiles)
#include "tst_devicetiles.moc"
