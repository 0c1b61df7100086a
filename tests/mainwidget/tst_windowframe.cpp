// The main window's resize regions, their cursors and the geometry a border drag gives.
#include "ui/mainwidget/windowframe.h"

#include <QtTest>

using namespace vuq;

// QTest::addColumn and QFETCH carry each value in a QVariant, so the cursor-shape enum has to be a
// registered metatype before the table can hold it.
Q_DECLARE_METATYPE(Qt::CursorShape)

namespace {
// A window from (100, 200) to (899, 799), as its global corners.
const QPoint kTopLeft(100, 200);
// The corners are inclusive: the window is 800 wide (100 to 899) and 600 high (200 to 799), and
// the resize rows below rely on this.
const QPoint kBottomRight(899, 799);
// A drag that would take the width under 400 or the height under 300 leaves the whole geometry as
// it was instead of clamping it.
const QSize kMinimum(400, 300);
} // namespace

class TestWindowFrame : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void regionAndCursor_data()
    {
        // The rows number the regions as 0 top, 1 bottom, 2 left, 3 right, 4 top-left, 5
        // bottom-left, 6 bottom-right, 7 top-right and 8 none.
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<int>("region");
        QTest::addColumn<Qt::CursorShape>("shape");
        // (104, 204) lies in both the left band (x 100 to 104) and the top band (y 200 to 204), so
        // it is the corner; (105, 210) lies in neither.
        QTest::newRow("4 right, 4 down: top-left") << QPoint(104, 204) << 4 << Qt::SizeFDiagCursor;
        QTest::newRow("5 right, 10 down: none") << QPoint(105, 210) << 8 << Qt::ArrowCursor;
        QTest::newRow("top band") << QPoint(500, 200) << 0 << Qt::SizeVerCursor;
        // The bands are five pixels deep, so y 204 still counts and y 205 does not; at the bottom
        // the band likewise runs from 795 to 799.
        QTest::newRow("top band inner edge") << QPoint(500, 204) << 0 << Qt::SizeVerCursor;
        QTest::newRow("below the top band") << QPoint(500, 205) << 8 << Qt::ArrowCursor;
        QTest::newRow("bottom band") << QPoint(500, 795) << 1 << Qt::SizeVerCursor;
        QTest::newRow("left band") << QPoint(100, 500) << 2 << Qt::SizeHorCursor;
        QTest::newRow("right band") << QPoint(899, 500) << 3 << Qt::SizeHorCursor;
        QTest::newRow("bottom-left") << QPoint(102, 798) << 5 << Qt::SizeBDiagCursor;
        QTest::newRow("bottom-right") << QPoint(895, 795) << 6 << Qt::SizeFDiagCursor;
        QTest::newRow("top-right") << QPoint(897, 201) << 7 << Qt::SizeBDiagCursor;
        QTest::newRow("middle") << QPoint(500, 500) << 8 << Qt::ArrowCursor;
    }

    void regionAndCursor()
    {
        QFETCH(QPoint, cursor);
        QFETCH(int, region);
        QFETCH(Qt::CursorShape, shape);
        QCOMPARE(resizeRegionAt(cursor, kTopLeft, kBottomRight), region);
        QCOMPARE(resizeRegionCursor(region), shape);
    }

    void resize_data()
    {
        QTest::addColumn<int>("region");
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<QRect>("geometry");
        const QRect unchanged(kTopLeft, kBottomRight);
        QTest::newRow("left side out") << 2 << QPoint(50, 500) << QRect(QPoint(50, 200), kBottomRight);
        // Dragging the left side to 600 would leave 899 − 600 + 1 = 300 of width, under the 400
        // minimum, so nothing moves.
        QTest::newRow("left side past the minimum stays") << 2 << QPoint(600, 500) << unchanged;
        QTest::newRow("top side past the minimum stays") << 0 << QPoint(500, 600) << unchanged;
        QTest::newRow("top-left in") << 4 << QPoint(150, 260) << QRect(QPoint(150, 260), kBottomRight);
        // The bottom and right edges land one pixel before the cursor: y 900 gives a height of 900
        // − 200 = 700, so the last row is 899.
        QTest::newRow("bottom follows") << 1 << QPoint(500, 900) << QRect(100, 200, 800, 700);
        QTest::newRow("right follows") << 3 << QPoint(1000, 500) << QRect(100, 200, 900, 600);
        QTest::newRow("bottom-right") << 6 << QPoint(700, 700) << QRect(100, 200, 600, 500);
        // The top moves to the cursor's 150, giving a height of 799 − 150 + 1 = 650; the width
        // becomes 1000 − 100 = 900 and the left side stays.
        QTest::newRow("top-right") << 7 << QPoint(1000, 150) << QRect(QPoint(100, 150), QSize(900, 650));
        QTest::newRow("bottom-left") << 5 << QPoint(0, 1000) << QRect(QPoint(0, 200), QSize(900, 800));
        QTest::newRow("no region") << 8 << QPoint(10, 10) << unchanged;
    }

    void resize()
    {
        QFETCH(int, region);
        QFETCH(QPoint, cursor);
        QFETCH(QRect, geometry);
        QCOMPARE(resizedGeometry(kTopLeft, kBottomRight, region, cursor, kMinimum), geometry);
    }
};

QTEST_GUILESS_MAIN(TestWindowFrame)
#include "tst_windowframe.moc"
