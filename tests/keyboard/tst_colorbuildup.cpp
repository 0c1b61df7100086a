// The gradient editor and its strip: stop layout, handle drags, ignored input and degenerate stops.
#include "ui/mainwidget/devicePage/keyboard/buildupcolorshowarea.h"
#include "ui/mainwidget/devicePage/keyboard/colorbuildupslider.h"
#include "ui/mainwidget/devicePage/keyboard/colorbuilduptoolarea.h"

#include "mouseevents.h"

#include <QtTest>

#include <algorithm>

namespace {

// Checks ColorBuildUpToolArea, which builds one ColorBuildUpSlider handle per gradient stop and
// reports positions and colours through sigUpdataColorBuildUp. It also checks
// buildUpColorShowArea, which paints the gradient it is handed. Each slot gets a new 185 × 65
// editor with a spy on that signal. setStops must emit once and place the handles, and moving a
// pressed handle must emit again with only that stop's position changed.
const QColor HandleColour(204, 0, 0);

// Six pairs of HandleColour and a stop colour at alpha 180. Only the second member of each pair
// comes back in the signal's colour list, in the same order.
QList<vuq::StopPair> defaultStops()
{
    QList<vuq::StopPair> stops;
    for (const QColor &c : { QColor(255, 255, 0), QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255),
             QColor(255, 0, 255), QColor(0, 255, 255) })
        stops.append({ HandleColour, QColor(c.red(), c.green(), c.blue(), 180) });
    return stops;
}

// Sorting by index() makes element i the handle of stop i, whatever order findChildren returns
// them in.
QList<ColorBuildUpSlider *> handlesOf(ColorBuildUpToolArea &editor)
{
    QList<ColorBuildUpSlider *> handles = editor.findChildren<ColorBuildUpSlider *>();
    std::sort(handles.begin(), handles.end(), [](auto *a, auto *b) { return a->index() < b->index(); });
    return handles;
}

// Argument 0 of the latest emission. The spy must hold one, which every setStops call here gives,
// the empty rows included.
QList<double> positionsOf(const QSignalSpy &spy)
{
    return spy.last().at(0).value<QList<double>>();
}

// An absolute tolerance of 1e-12 lets an expected 100.0 / 173.0 match the editor's own division.
// Lists of different lengths never match.
bool samePositions(const QList<double> &got, const QList<double> &expected)
{
    if (got.size() != expected.size())
        return false;
    for (int i = 0; i < got.size(); ++i) {
        if (qAbs(got[i] - expected[i]) > 1e-12)
            return false;
    }
    return true;
}

QString text(const QList<double> &positions)
{
    QStringList parts;
    for (double p : positions)
        parts << QString::number(p);
    return parts.join(QLatin1String(", "));
}

#define COMPARE_POSITIONS(got, expected)                                                                               \
    QVERIFY2(samePositions(got, expected), qPrintable(text(got) + QLatin1String(" != ") + text(expected)))

QList<QColor> coloursOf(const QSignalSpy &spy)
{
    return spy.last().at(1).value<QList<QColor>>();
}

} // namespace

class TestColorBuildUp : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void stopsSpreadEvenly();
    void dragMovesOneStop();
    void otherInputChangesNothing();
    void degenerateStopsAndWidths_data();
    void degenerateStopsAndWidths();
    void secondSetStopsReplaces();
    void showAreaPaintsTheGradient();

private:
    // Moves the held mouse to x in the editor's coordinates, as a drag from handle delivers it.
    void dragTo(ColorBuildUpSlider *handle, int editorX);
    ColorBuildUpToolArea *m_editor = nullptr;
    QSignalSpy *m_spy = nullptr;
};

void TestColorBuildUp::init()
{
    m_editor = new ColorBuildUpToolArea;
    // The fixed width of 185 sets the numbers below: handles at x = 34 × i up to 170, and drag
    // ratios of x / 173.
    m_editor->setFixedSize(185, 65);
    m_spy = new QSignalSpy(m_editor, &ColorBuildUpToolArea::sigUpdataColorBuildUp);
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor));
}

void TestColorBuildUp::cleanup()
{
    delete m_spy;
    delete m_editor;
}

void TestColorBuildUp::dragTo(ColorBuildUpSlider *handle, int editorX)
{
    // y stays at 20. The editor point is mapped into the handle's coordinates because the move
    // goes to the handle that took the press.
    vuqtest::sendMouseMove(handle, handle->mapFrom(m_editor, QPoint(editorX, 20)));
}

void TestColorBuildUp::stopsSpreadEvenly()
{
    const QList<vuq::StopPair> stops = defaultStops();
    // One setStops call gives exactly one emission, with the six stops at i / 5.
    m_editor->setStops(stops, 6);
    QCOMPARE(m_spy->count(), 1);
    COMPARE_POSITIONS(positionsOf(*m_spy), (QList<double> { 0, 0.2, 0.4, 0.6, 0.8, 1 }));
    QList<QColor> stopColours;
    for (const vuq::StopPair &pair : stops)
        stopColours.append(pair.second);
    QCOMPARE(coloursOf(*m_spy), stopColours);

    QList<QPoint> places;
    for (ColorBuildUpSlider *handle : handlesOf(*m_editor))
        places.append(handle->pos());
    QCOMPARE(places, (QList<QPoint> { { 0, 12 }, { 34, 12 }, { 68, 12 }, { 102, 12 }, { 136, 12 }, { 170, 12 } }));
    QVERIFY(!m_editor->grab().isNull()); // paints one position per pair
}

void TestColorBuildUp::dragMovesOneStop()
{
    m_editor->setStops(defaultStops(), 6);
    const QList<QColor> colours = coloursOf(*m_spy);
    ColorBuildUpSlider *first = handlesOf(*m_editor).first();
    m_spy->clear();

    QTest::mousePress(first, Qt::LeftButton, {}, QPoint(5, 5));
    dragTo(first, 100);
    QCOMPARE(m_spy->count(), 1);
    // Only stop 0 changes, to 100 / 173 ≈ 0.578, and the handle's x follows the mouse to 100.
    COMPARE_POSITIONS(positionsOf(*m_spy), (QList<double> { 100.0 / 173.0, 0.2, 0.4, 0.6, 0.8, 1 }));
    QCOMPARE(coloursOf(*m_spy), colours);
    QCOMPARE(first->pos(), QPoint(100, 12));

    // Both ends of the bar and anything beyond the width are refused.
    for (int x : { 0, 173, 186, -4 })
        dragTo(first, x);
    // Still one emission and x still 100: a refused move keeps the last position.
    QCOMPARE(m_spy->count(), 1);
    QCOMPARE(first->pos(), QPoint(100, 12));

    // A handle may pass its neighbours; the lists keep stop order.
    dragTo(first, 172);
    // At 172 the first handle lies past stops 1 to 4, yet the first entry is still stop 0, now 172
    // / 173.
    QCOMPARE(m_spy->count(), 2);
    QCOMPARE(positionsOf(*m_spy).first(), 172.0 / 173.0);
    QCOMPARE(first->pos(), QPoint(172, 12));

    QTest::mouseRelease(first, Qt::RightButton, {}, QPoint(5, 5)); // any button ends the drag
    dragTo(first, 50);
    vuqtest::sendMouseMove(m_editor, QPoint(50, 20));
    QCOMPARE(m_spy->count(), 2);
}

void TestColorBuildUp::otherInputChangesNothing()
{
    m_editor->setStops(defaultStops(), 6);
    ColorBuildUpSlider *second = handlesOf(*m_editor).at(1);
    m_spy->clear();

    // A right-button press starts no drag, so the move to x = 90 is ignored.
    QTest::mousePress(second, Qt::RightButton, {}, QPoint(5, 5));
    dragTo(second, 90);
    QTest::mouseRelease(second, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseClick(m_editor, Qt::RightButton, {}, QPoint(60, 50));
    QWheelEvent wheel(QPointF(60, 50), QPointF(m_editor->mapToGlobal(QPoint(60, 50))), QPoint(), QPoint(0, 120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_editor, &wheel);
    // A press on the bar is not a handle: moves after it do nothing either.
    QTest::mousePress(m_editor, Qt::LeftButton, {}, QPoint(60, 50));
    vuqtest::sendMouseMove(m_editor, QPoint(90, 50));
    QTest::mouseRelease(m_editor, Qt::LeftButton, {}, QPoint(90, 50));

    // None of the input above emitted, and stop 1 stays at 34.
    QCOMPARE(m_spy->count(), 0);
    QCOMPARE(second->pos(), QPoint(34, 12));
    m_editor->resize(300, 65);
    QCOMPARE(second->pos(), QPoint(34, 12));
}

void TestColorBuildUp::degenerateStopsAndWidths_data()
{
    QTest::addColumn<int>("pairs");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<double>>("positions");
    // pairs is how many default pairs go in, and count is setStops' second argument. Positions
    // follow the smaller of the two, and a negative count gives none.
    QTest::newRow("one stop") << 1 << 1 << 185 << QList<double> { 0 };
    QTest::newRow("no stops") << 0 << 0 << 185 << QList<double> {};
    QTest::newRow("count above the pairs") << 3 << 6 << 185 << QList<double> { 0, 0.5, 1 };
    QTest::newRow("negative count") << 3 << -2 << 185 << QList<double> {};
    QTest::newRow("count below the pairs") << 6 << 2 << 185 << QList<double> { 0, 1 };
    // Widths 12 and 0 leave no room to drag, yet the positions are still spread by count alone.
    QTest::newRow("bar of no width") << 6 << 6 << 12 << QList<double> { 0, 0.2, 0.4, 0.6, 0.8, 1 };
    QTest::newRow("no width at all") << 2 << 2 << 0 << QList<double> { 0, 1 };
}

void TestColorBuildUp::degenerateStopsAndWidths()
{
    QFETCH(int, pairs);
    QFETCH(int, count);
    QFETCH(int, width);
    QFETCH(QList<double>, positions);
    m_editor->setFixedSize(width, 65);
    m_editor->setStops(defaultStops().mid(0, pairs), count);
    COMPARE_POSITIONS(positionsOf(*m_spy), positions);
    // One colour and one handle per reported position, whatever count was asked for.
    QCOMPARE(coloursOf(*m_spy).size(), positions.size());
    const QList<ColorBuildUpSlider *> handles = handlesOf(*m_editor);
    QCOMPARE(handles.size(), positions.size());
    // repaint() paints at once, so painting with these lists happens inside the row.
    m_editor->repaint();

    if (!handles.isEmpty()) {
        QTest::mousePress(handles.first(), Qt::LeftButton, {}, QPoint(5, 5));
        for (int x = 0; x <= width; x += 3)
            dragTo(handles.first(), x);
        QTest::mouseRelease(handles.first(), Qt::LeftButton, {}, QPoint(5, 5));
    }
    // At width 12 or less every x is refused, so only the setStops emission exists. On wider bars
    // each position must stay within 0 to 1.
    if (width <= 12)
        QCOMPARE(m_spy->count(), 1);
    for (double p : positionsOf(*m_spy))
        QVERIFY(p >= 0.0 && p <= 1.0);
}

void TestColorBuildUp::secondSetStopsReplaces()
{
    m_editor->setStops(defaultStops(), 6);
    // The second call replaces the six handles instead of adding to them. The middle of three
    // stops lands at x = 86.
    m_editor->setStops(defaultStops().mid(0, 3), 3);
    COMPARE_POSITIONS(positionsOf(*m_spy), (QList<double> { 0, 0.5, 1 }));
    QCOMPARE(handlesOf(*m_editor).size(), 3);
    QCOMPARE(handlesOf(*m_editor).at(1)->pos(), QPoint(86, 12));
}

void TestColorBuildUp::showAreaPaintsTheGradient()
{
    buildUpColorShowArea strip;
    strip.resize(100, 10);
    QImage before = strip.grab().toImage();
    QCOMPARE(before.pixelColor(50, 5).alpha(), 0); // nothing until the first gradient

    // With red at 0 and blue at 1, the outermost columns must be nearly pure. The margin of 15
    // allows for blending over the 100 pixels.
    strip.setColorBuildUp({ 0, 1 }, { Qt::red, Qt::blue });
    const QImage image = strip.grab().toImage();
    const QColor left = image.pixelColor(0, 5), right = image.pixelColor(99, 5);
    QVERIFY2(left.red() > 240 && left.blue() < 15, qPrintable(left.name()));
    QVERIFY2(right.blue() > 240 && right.red() < 15, qPrintable(right.name()));

    // Lists of different lengths draw only the stops they share.
    strip.setColorBuildUp({ 0, 0.5, 1 }, { Qt::green });
    QVERIFY(!strip.grab().isNull());
}

QTEST_MAIN(TestColorBuildUp)
#include "tst_colorbuildup.moc"
