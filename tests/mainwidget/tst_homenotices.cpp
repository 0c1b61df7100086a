// A held notice over the home page stands clear of the device tiles as of the window's buttons: with many devices
// the tiles fill the page, and a notice over one would hide the device it names or the one the user means to open.
#include "hidsim.h"
#include "homedevices.h"
#include "ui/mainwidget/dhomedevicelistitem.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/heldnotices.h"

#include <QScrollArea>
#include <QtTest>

#include <memory>

namespace {

const QString kNotice = QStringLiteral("dulvexProFile.xml could not be saved: No space left on device");

// The part of a tile that can be seen in the window: a tile of a long list is cut by the page's scroll area.
QRect seenPart(const QWidget *tile, const QWidget *window)
{
    QRect seen(tile->mapTo(window, QPoint(0, 0)), tile->size());
    for (const QWidget *around = tile->parentWidget(); around && around != window; around = around->parentWidget())
        seen &= QRect(around->mapTo(window, QPoint(0, 0)), around->size());
    return seen;
}

} // namespace

class TestHomeNotices : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void noticeKeepsClearOfTheTiles_data();
    void noticeKeepsClearOfTheTiles();
};

void TestHomeNotices::noticeKeepsClearOfTheTiles_data()
{
    QTest::addColumn<int>("devices");
    // Two rows of tiles reach down to where a notice stands.
    QTest::newRow("three") << 3;
    QTest::newRow("four") << 4;
}

void TestHomeNotices::noticeKeepsClearOfTheTiles()
{
    QFETCH(int, devices);
    hometest::freshStore();
    hidsim::reset();
    for (int n = 1; n <= devices; ++n) {
        hidsim::DeviceConfig keyboard = hidsim::DeviceConfig::keyboard("kb" + std::to_string(n));
        keyboard.path = "/dev/hidraw" + std::to_string(2 * n + 1);
        keyboard.serial = QStringLiteral("%1").arg(n, 32, 10, QLatin1Char('0')).toStdString();
        hidsim::addDevice(keyboard);
    }
    auto window = std::make_unique<DMainWidget>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const auto tiles = [&] { return window->findChildren<DHomeDeviceListItem *>(); };
    QTRY_COMPARE(tiles().size(), devices);

    window->notices()->post(kNotice);
    CbNotice *toast = window->notices()->toast();
    QTRY_VERIFY(toast->isVisible());
    QVERIFY(window->rect().contains(toast->geometry()));
    for (const DHomeDeviceListItem *tile : tiles()) {
        const QRect seen = seenPart(tile, window.get());
        QVERIFY2(!seen.intersects(toast->geometry()),
            qPrintable(QStringLiteral("the notice at %1,%2 %3x%4 covers the tile at %5,%6 %7x%8")
                           .arg(toast->x())
                           .arg(toast->y())
                           .arg(toast->width())
                           .arg(toast->height())
                           .arg(seen.x())
                           .arg(seen.y())
                           .arg(seen.width())
                           .arg(seen.height())));
    }
}

QTEST_MAIN(TestHomeNotices)
#include "tst_homenotices.moc"
