// The colour tools' value rules: disc hit test, ring value, ticks, gradient stops and drags, swatch slots.
#include "ui/mainwidget/devicePage/keyboard/colortoolgeometry.h"

#include <QtTest>

// Checks the plain functions in vuq that turn points, widths and counts into the colour tools'
// values: wheel disc and ring picks, the marker angle, hex text, slider ticks, gradient stop and
// handle places, the drag ratio and the fixed swatch sets. No widget is made. Each row feeds
// numbers in and compares exact results, so the rows also fix rounding and clamping at the edges.
class TestColorToolGeometry : public QObject
{
    Q_OBJECT
private slots:
    void discPick_data();
    void discPick();
    void ringValue_data();
    void ringValue();
    void markerRotation();
    void hexAndFailedSample();
    void sliderTicks_data();
    void sliderTicks();
    void stopPositions_data();
    void stopPositions();
    void handlePositions_data();
    void handlePositions();
    void dragRatio_data();
    void dragRatio();
    void swatchSlots();
};

void TestColorToolGeometry::discPick_data()
{
    // The disc is centred on (80, 80), and a point is inside only while its truncated distance is
    // below 60. Saturation follows x and value is 255 − y, both clamped to 0–255. So (60, 100),
    // √800 ≈ 28.3 away, is inside with 60 and 155.
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("distance");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<int>("saturation");
    QTest::addColumn<int>("value");
    QTest::newRow("centre") << QPoint(80, 80) << 0 << true << 80 << 175;
    QTest::newRow("lower left") << QPoint(60, 100) << 28 << true << 60 << 155;
    // (139, 82) lies √3485 ≈ 59.03 away, and truncation to 59 keeps it inside.
    QTest::newRow("59.03 truncates to 59") << QPoint(139, 82) << 59 << true << 139 << 173;
    QTest::newRow("exactly 60") << QPoint(140, 80) << 60 << false << 140 << 175;
    // √56500 ≈ 237.7 truncates to 237. x = 300 clamps to 255, and 255 − (−10) = 265 clamps to 255
    // as well.
    QTest::newRow("corner, clamped") << QPoint(300, -10) << 237 << false << 255 << 255;
    QTest::newRow("far below, clamped") << QPoint(-5, 300) << 235 << false << 0 << 0;
}

void TestColorToolGeometry::discPick()
{
    QFETCH(QPoint, point);
    QFETCH(int, distance);
    QFETCH(bool, inside);
    QFETCH(int, saturation);
    QFETCH(int, value);
    QCOMPARE(vuq::wheelDiscDistance(point), distance);
    QCOMPARE(vuq::isInsideWheelDisc(point), inside);
    QCOMPARE(vuq::wheelSaturationAt(point), saturation);
    QCOMPARE(vuq::wheelValueAt(point), value);
}

void TestColorToolGeometry::ringValue_data()
{
    // Values go round (79, 79) from the top, through left 25, bottom 50 and right 75, to 100. Only
    // the direction counts, so (−200, −200) falls halfway to the left at 12.5, and (500, 79)
    // matches the right edge.
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<double>("expected");
    QTest::newRow("top of centre column") << QPoint(79, 0) << 100.0;
    QTest::newRow("left") << QPoint(0, 79) << 25.0;
    QTest::newRow("bottom") << QPoint(79, 159) << 50.0;
    QTest::newRow("right") << QPoint(159, 79) << 75.0;
    QTest::newRow("the centre itself") << QPoint(79, 79) << 50.0;
    QTest::newRow("outside the widget, upper left") << QPoint(-200, -200) << 12.5;
    QTest::newRow("outside the widget, right") << QPoint(500, 79) << 75.0;
}

void TestColorToolGeometry::ringValue()
{
    QFETCH(QPoint, point);
    QFETCH(double, expected);
    QVERIFY2(qAbs(vuq::wheelRingValueAt(point) - expected) < 1e-9,
        qPrintable(QString::number(vuq::wheelRingValueAt(point))));
}

void TestColorToolGeometry::markerRotation()
{
    // One column left of the top the value starts again just above the minimum.
    const double justLeft = vuq::wheelRingValueAt(QPoint(78, 0));
    QVERIFY(justLeft > 0.0 && justLeft < 1.0);
    // The marker turns −3.6 degrees per unit of value: 25 gives −90, and 100 gives a full −360.
    QCOMPARE(vuq::wheelMarkerRotation(0.0), 0.0);
    QCOMPARE(vuq::wheelMarkerRotation(25.0), -90.0);
    QCOMPARE(vuq::wheelMarkerRotation(100.0), -360.0);
}

void TestColorToolGeometry::hexAndFailedSample()
{
    // Two uppercase digits per channel, zero-padded: 1, 10 and 171 become 01, 0A and AB.
    QCOMPARE(vuq::upperHexRgb(QColor(255, 49, 53)), QStringLiteral("#FF3135"));
    QCOMPARE(vuq::upperHexRgb(QColor(1, 10, 171)), QStringLiteral("#010AAB"));
    const QColor failed = vuq::pickedColour(QColor());
    QCOMPARE(failed, QColor(255, 255, 255));
    QCOMPARE(vuq::upperHexRgb(failed), QStringLiteral("#FFFFFF"));
    // A sample's alpha never reaches the reported colour.
    QCOMPARE(vuq::pickedColour(QColor(10, 20, 30, 40)), QColor(10, 20, 30));
}

void TestColorToolGeometry::sliderTicks_data()
{
    // Ticks run from x = 10 to width − 11 in maximum equal steps, truncated. At 165 wide the span
    // of 144 steps by 36 for maximum 4, but by 28 for maximum 5, ending at 150. A maximum of 0 or
    // below gives one interval.
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QVector<int>>("ticks");
    QTest::newRow("165 wide, maximum 4") << 165 << 4 << QVector<int> { 10, 46, 82, 118, 154 };
    QTest::newRow("maximum 0 gives one interval") << 165 << 0 << QVector<int> { 10, 154 };
    QTest::newRow("negative maximum") << 165 << -3 << QVector<int> { 10, 154 };
    QTest::newRow("maximum 1") << 100 << 1 << QVector<int> { 10, 89 };
    QTest::newRow("step truncates") << 165 << 5 << QVector<int> { 10, 38, 66, 94, 122, 150 };
}

void TestColorToolGeometry::sliderTicks()
{
    QFETCH(int, width);
    QFETCH(int, maximum);
    QFETCH(QVector<int>, ticks);
    QCOMPARE(vuq::sliderTickPositions(width, maximum), ticks);
}

void TestColorToolGeometry::stopPositions_data()
{
    // Stop i sits at i / (count − 1). A single stop is placed at 0 without dividing.
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<double>>("positions");
    QTest::newRow("six") << 6 << QList<double> { 0, 0.2, 0.4, 0.6, 0.8, 1 };
    QTest::newRow("two") << 2 << QList<double> { 0, 1 };
    QTest::newRow("one, no division by zero") << 1 << QList<double> { 0 };
    QTest::newRow("none") << 0 << QList<double> {};
}

void TestColorToolGeometry::stopPositions()
{
    QFETCH(int, count);
    QFETCH(QList<double>, positions);
    const QList<double> got = vuq::gradientStopPositions(count);
    QCOMPARE(got.size(), positions.size());
    // Adding 1 keeps the check meaningful near an expected 0, where qFuzzyCompare alone demands an
    // exact match.
    for (int i = 0; i < got.size(); ++i)
        QVERIFY(qFuzzyCompare(1.0 + got[i], 1.0 + positions[i]));
}

void TestColorToolGeometry::handlePositions_data()
{
    // The 185-wide row gives the same x that the tool-area test expects. At width 0 the steps turn
    // negative (0, −6, −12) and are not clamped.
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("count");
    QTest::addColumn<QVector<int>>("xs");
    QTest::newRow("185 wide, six") << 185 << 6 << QVector<int> { 0, 34, 68, 102, 136, 170 };
    QTest::newRow("one stop") << 185 << 1 << QVector<int> { 0 };
    QTest::newRow("no stops") << 185 << 0 << QVector<int> {};
    QTest::newRow("zero width") << 0 << 3 << QVector<int> { 0, -6, -12 };
}

void TestColorToolGeometry::handlePositions()
{
    QFETCH(int, width);
    QFETCH(int, count);
    QFETCH(QVector<int>, xs);
    QCOMPARE(vuq::gradientHandlePositions(width, count), xs);
}

void TestColorToolGeometry::dragRatio_data()
{
    // The rows fit x / (width − 12), kept only when strictly between 0 and 1. At 185 wide that is
    // x = 1 to 172, giving x / 173. At width 12 or less no x is taken.
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("ratio"); // -1: the move is ignored
    QTest::newRow("at 0") << 0 << 185 << -1.0;
    QTest::newRow("ratio exactly 1") << 173 << 185 << -1.0;
    QTest::newRow("just inside") << 172 << 185 << 172.0 / 173.0;
    QTest::newRow("100") << 100 << 185 << 100.0 / 173.0;
    QTest::newRow("beyond the width") << 186 << 185 << -1.0;
    QTest::newRow("negative") << -1 << 185 << -1.0;
    QTest::newRow("bar of zero width") << 5 << 12 << -1.0;
    QTest::newRow("narrower than the inset") << 3 << 4 << -1.0;
}

void TestColorToolGeometry::dragRatio()
{
    QFETCH(int, x);
    QFETCH(int, width);
    QFETCH(double, ratio);
    const std::optional<double> got = vuq::gradientDragRatio(x, width);
    if (ratio < 0) {
        // A refused move gives no value, not a ratio of 0.
        QVERIFY(!got);
    } else {
        QVERIFY(got);
        QCOMPARE(*got, ratio);
    }
}

void TestColorToolGeometry::swatchSlots()
{
    // Type 0 has 5 slots, type 1 has 9, and any other type has none. A slot is valid only from 0
    // to count − 1.
    QCOMPARE(vuq::swatchSlotCount(0), 5);
    QCOMPARE(vuq::swatchSlotCount(1), 9);
    QCOMPARE(vuq::swatchSlotCount(2), 0);
    QVERIFY(vuq::isValidSwatchSlot(0, 4));
    QVERIFY(!vuq::isValidSwatchSlot(0, 5));
    QVERIFY(vuq::isValidSwatchSlot(1, 8));
    QVERIFY(!vuq::isValidSwatchSlot(1, 9));
    QVERIFY(!vuq::isValidSwatchSlot(1, -1));
    QVERIFY(!vuq::isValidSwatchSlot(7, 0));

    const QList<QColor> type0 = vuq::fixedSwatchColours(0);
    const QList<QColor> type1 = vuq::fixedSwatchColours(1);
    // Type 0 has ten fixed colours in two rows of five, and type 1 has nine in one row. The two
    // types order purple and blue differently, and only type 0 has magenta.
    QCOMPARE(type0.size(), 10);
    QCOMPARE(type1.size(), 9);
    QCOMPARE(type0[5], QColor(255, 0, 255)); // magenta in type 0 only
    QCOMPARE(type0[6], QColor(128, 0, 255)); // purple before blue
    QCOMPARE(type0[7], QColor(0, 0, 255));
    QCOMPARE(type1[5], QColor(0, 0, 255)); // blue before purple
    QCOMPARE(type1[6], QColor(128, 0, 255));
    QCOMPARE(type1[8], QColor(255, 255, 255));
    QVERIFY(!type1.contains(QColor(255, 0, 255)));
    QCOMPARE(vuq::fixedSwatchRowLengths(0), (QList<int> { 5, 5 }));
    QCOMPARE(vuq::fixedSwatchRowLengths(1), (QList<int> { 9 }));
    QVERIFY(vuq::fixedSwatchColours(3).isEmpty());
}

QTEST_GUILESS_MAIN(TestColorToolGeometry)
#include "tst_colortoolgeometry.moc"
