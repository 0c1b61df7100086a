// The colour wheel: disc picks, ring values from presses and drags, signal order, setters.
#include "ui/mainwidget/devicePage/keyboard/svcolorarea.h"

#include "mouseevents.h"

#include <QtTest>

#include <cmath>

namespace {

// Every signal of the wheel as one line, in the order they came.
class WheelLog : public QObject
{
public:
    // Appends one formatted line per emission so a test can compare the whole sequence; sigGetRGB
    // also keeps the last colour in rgb.
    explicit WheelLog(SVColorArea *wheel)
    {
        // arg turns the bool into 1 or 0, giving the lines "press 1" and "press 0".
        connect(wheel, &SVColorArea::sigMouseIsPress, this,
            [this](bool down) { lines << QStringLiteral("press %1").arg(down); });
        connect(wheel, &SVColorArea::svChangedSignal, this,
            [this](int h, int s, int v) { lines << QStringLiteral("sv %1 %2 %3").arg(h).arg(s).arg(v); });
        connect(wheel, &SVColorArea::sigGetRGB, this, [this](int r, int g, int b) {
            rgb = QColor(r, g, b);
            lines << QStringLiteral("rgb");
        });
        connect(wheel, &SVColorArea::sigGetHexRGB, this, [this](const QString &hex) { lines << "hex " + hex; });
        connect(wheel, &SVColorArea::sigMoveingStatus, this,
            [this](int value, int deg) { lines << QStringLiteral("ring %1 %2").arg(value).arg(deg); });
    }
    QStringList lines;
    QColor rgb;
};

// The disc as drawn: hues of a conical gradient starting at -140 degrees, under a white radial
// fade of radius 52 from the centre (80, 80). Sampled at the pixel's middle.
QColor expectedDiscColour(QPoint pixel)
{
    const double dx = pixel.x() + 0.5 - 80.0;
    const double dy = pixel.y() + 0.5 - 80.0;
    // dy is negated because screen y grows downwards, making the angle counter-clockwise.
    double angle = std::atan2(-dy, dx) * 180.0 / M_PI; // counter-clockwise from 3 o'clock
    // Adding 140 puts 0 at -140 degrees, and the extra 720 keeps fmod's argument positive; a pixel
    // straight right of centre gives angle 0 and t about 0.389, between the blue and magenta
    // stops.
    double t = std::fmod(angle + 140.0 + 720.0, 360.0) / 360.0;
    const QList<QPair<double, QColor>> stops { { 0.00, QColor(0, 255, 0) }, { 0.16, QColor(0, 255, 255) },
        { 0.32, QColor(0, 0, 255) }, { 0.48, QColor(255, 0, 255) }, { 0.64, QColor(255, 0, 0) },
        { 0.80, QColor(255, 255, 0) }, { 1.00, QColor(0, 255, 0) } };
    int i = 0;
    // Finds the segment holding t; fmod keeps t below 1, so the last stop at 1.00 always ends the
    // search.
    while (stops[i + 1].first < t)
        ++i;
    const double f = (t - stops[i].first) / (stops[i + 1].first - stops[i].first);
    const QColor a = stops[i].second, b = stops[i + 1].second;
    // white is 1 at the centre, falls linearly to 0 at radius 52 and stays 0 beyond.
    const double white = std::max(0.0, 1.0 - std::hypot(dx, dy) / 52.0);
    auto mix = [&](int ca, int cb) {
        const double hue = ca + (cb - ca) * f;
        // Each channel is first mixed along its segment, then pulled toward 255 by white.
        return int(std::lround(hue + (255.0 - hue) * white));
    };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

// Tolerance is per channel and absolute; alpha is not compared.
bool closeTo(const QColor &a, const QColor &b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

class TestSVColorArea : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void discPressReportsInOrder_data();
    void discPressReportsInOrder();
    void ringPress_data();
    void ringPress();
    void ringDragFollowsTheMouseEverywhere();
    void dragFromTheDiscLeavesTheRing();
    void settersAndResets();
    void unreadablePixelIsWhite();
    void pickMarkerFollowsAColour_data();
    void pickMarkerFollowsAColour();

private:
    void showWheel();
    QWidget *m_window = nullptr;
    SVColorArea *m_wheel = nullptr;
    WheelLog *m_log = nullptr;
};

void TestSVColorArea::init()
{
    m_window = new QWidget;
    // The wheel is a child of the window and dies with it in cleanup; the log is deleted
    // separately, first.
    m_wheel = new SVColorArea(m_window);
    m_log = new WheelLog(m_wheel);
}

void TestSVColorArea::cleanup()
{
    delete m_log;
    delete m_window;
}

// Waits for the wheel's first ring report, "ring 0 0", then clears the log so a test sees only the
// signals it causes.
void TestSVColorArea::showWheel()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QTRY_VERIFY(m_log->lines.contains(QStringLiteral("ring 0 0")));
    m_log->lines.clear();
}

void TestSVColorArea::discPressReportsInOrder_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("sv");
    // Expected sv lines follow hue 0, saturation equal to x and value 255 minus y: (60, 100) gives
    // 60 and 155.
    QTest::newRow("left at (60, 100)") << int(Qt::LeftButton) << QPoint(60, 100) << "sv 0 60 155";
    QTest::newRow("right button picks too") << int(Qt::RightButton) << QPoint(100, 50) << "sv 0 100 205";
    QTest::newRow("lower right") << int(Qt::LeftButton) << QPoint(100, 120) << "sv 0 100 135";
}

void TestSVColorArea::discPressReportsInOrder()
{
    QFETCH(int, button);
    QFETCH(QPoint, point);
    QFETCH(QString, sv);
    showWheel();
    // Turn the ring first so that the pick's reset to 0 shows.
    QTest::mouseClick(m_wheel, Qt::LeftButton, {}, QPoint(0, 79));
    QTRY_VERIFY(m_log->lines.contains(QStringLiteral("ring 25 -90")));
    m_log->lines.clear();

    QTest::mousePress(m_wheel, Qt::MouseButton(button), {}, point);
    QTRY_VERIFY(m_log->lines.contains(QStringLiteral("ring 0 0")));
    QTest::mouseRelease(m_wheel, Qt::MouseButton(button), {}, point);

    const QColor rgb = m_log->rgb;
    // Two upper-case hexadecimal digits per component, as "#FF3135".
    const QString hex = QStringLiteral("hex #") + QString::asprintf("%02X%02X%02X", rgb.red(), rgb.green(), rgb.blue());
    // A disc press reports, in this order: press, sv, rgb, hex, the ring reset, and release.
    QCOMPARE(m_log->lines, (QStringList { "press 1", sv, "rgb", hex, "ring 0 0", "press 0" }));
    // The reported colour must lie within 8 per channel of the disc as drawn at that point.
    const QColor expected = expectedDiscColour(point);
    QVERIFY2(
        closeTo(rgb, expected, 8), qPrintable(QStringLiteral("picked %1, drawn %2").arg(rgb.name(), expected.name())));
}

void TestSVColorArea::ringPress_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("ring");
    // Going left, bottom, right, top, the value rises by 25 and the degree falls by 90 each time;
    // one pixel left of the top wraps round to 0.
    QTest::newRow("left") << QPoint(0, 79) << "ring 25 -90";
    QTest::newRow("bottom") << QPoint(79, 159) << "ring 50 -180";
    QTest::newRow("right") << QPoint(159, 79) << "ring 75 -270";
    QTest::newRow("top clamps to 100") << QPoint(79, 0) << "ring 100 -360";
    QTest::newRow("left of top starts again") << QPoint(78, 0) << "ring 0 0";
    // A point exactly 60 from (80, 80) still counts as ring, reading 74 rather than the 75 at
    // (159, 79).
    QTest::newRow("distance exactly 60") << QPoint(140, 80) << "ring 74 -269";
}

void TestSVColorArea::ringPress()
{
    QFETCH(QPoint, point);
    QFETCH(QString, ring);
    showWheel();
    QTest::mousePress(m_wheel, Qt::LeftButton, {}, point);
    QTRY_VERIFY(m_log->lines.contains(ring));
    QTest::mouseRelease(m_wheel, Qt::LeftButton, {}, point);
    // A ring press reports only press, ring and release, with no sv or rgb.
    QCOMPARE(m_log->lines, (QStringList { "press 1", ring, "press 0" }));
}

void TestSVColorArea::ringDragFollowsTheMouseEverywhere()
{
    showWheel();
    QTest::mousePress(m_wheel, Qt::LeftButton, {}, QPoint(0, 79));
    QTRY_VERIFY(m_log->lines.contains(QStringLiteral("ring 25 -90")));
    // Once a drag starts on the ring, each move keeps setting the ring, even across the centre or
    // far outside the widget, and never picks a colour.
    vuqtest::sendMouseMove(m_wheel, QPoint(79, 79)); // across the centre: straight down
    QTRY_VERIFY(m_log->lines.contains(QStringLiteral("ring 50 -180")));
    vuqtest::sendMouseMove(m_wheel, QPoint(600, 79)); // far outside, to the right
    QTRY_VERIFY(m_log->lines.contains(QStringLiteral("ring 75 -270")));
    QTest::mouseRelease(m_wheel, Qt::LeftButton, {}, QPoint(600, 79));
    QVERIFY(!m_log->lines.join(' ').contains(QLatin1String("sv ")));
    QVERIFY(!m_log->lines.contains(QStringLiteral("rgb")));
}

// A press in the disc centre resets the ring, and later moves over ring positions leave it
// untouched until release.
void TestSVColorArea::dragFromTheDiscLeavesTheRing()
{
    showWheel();
    QTest::mousePress(m_wheel, Qt::LeftButton, {}, QPoint(80, 80));
    QTRY_VERIFY(m_log->lines.contains(QStringLiteral("ring 0 0")));
    m_log->lines.clear();
    vuqtest::sendMouseMove(m_wheel, QPoint(0, 79));
    vuqtest::sendMouseMove(m_wheel, QPoint(159, 79));
    // repaint makes sure any report made while painting arrives before the release.
    m_wheel->repaint();
    QTest::mouseRelease(m_wheel, Qt::LeftButton, {}, QPoint(159, 79));
    QCOMPARE(m_log->lines.first(), QStringLiteral("ring 0 0"));
    QCOMPARE(m_log->lines.last(), QStringLiteral("press 0"));
    QCOMPARE(QSet<QString>(m_log->lines.begin(), m_log->lines.end()), (QSet<QString> { "ring 0 0", "press 0" }));
}

void TestSVColorArea::settersAndResets()
{
    showWheel();
    // setHsv and setAccentColor emit no sv line.
    m_wheel->setHsv(10, 20, 30);
    m_wheel->setAccentColor(Qt::blue);
    QCoreApplication::processEvents();
    QVERIFY(!m_log->lines.join(' ').contains(QLatin1String("sv ")));

    const QColor teal(0, 128, 128);
    // setColor reports teal's hue, saturation and value; hueChangedSlot(300) then replaces only
    // the hue, keeping the other two.
    m_wheel->setColor(teal);
    m_wheel->hueChangedSlot(300);
    QCOMPARE(m_log->lines.filter(QStringLiteral("sv ")),
        (QStringList { QStringLiteral("sv %1 %2 %3").arg(teal.hue()).arg(teal.saturation()).arg(teal.value()),
            QStringLiteral("sv 300 %1 %2").arg(teal.saturation()).arg(teal.value()) }));

    QTest::mouseClick(m_wheel, Qt::LeftButton, {}, QPoint(159, 79));
    QTRY_VERIFY(m_log->lines.contains(QStringLiteral("ring 75 -270")));
    m_log->lines.clear();
    // resetRingValue emits exactly one line, "ring 0 0".
    m_wheel->resetRingValue();
    QTRY_COMPARE(m_log->lines, QStringList { "ring 0 0" });
}

// With no press inside the disc there is no point to read, so print2 reports white, as rgb then
// hex.
void TestSVColorArea::unreadablePixelIsWhite()
{
    // Before any press inside the disc there is no point to read.
    m_wheel->print2();
    QCOMPARE(m_log->rgb, QColor(255, 255, 255));
    QCOMPARE(m_log->lines, (QStringList { "rgb", "hex #FFFFFF" }));
}

void TestSVColorArea::pickMarkerFollowsAColour_data()
{
    QTest::addColumn<QColor>("colour");
    // Each colour becomes a row named by its #rrggbb name.
    for (const QColor &colour : { QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), QColor(255, 255, 0),
             QColor(255, 0, 255), QColor(255, 128, 0), QColor(255, 180, 180), QColor(0, 64, 128) })
        QTest::newRow(qPrintable(colour.name())) << colour;
}

void TestSVColorArea::pickMarkerFollowsAColour()
{
    // Where the marker goes, the disc shows the colour's hue and saturation (its value has the ring).
    QFETCH(QColor, colour);
    // showColourPosition must move the marker to a point within 60 of the centre.
    const QPoint before = m_wheel->pickPoint();
    m_wheel->showColourPosition(colour);
    QVERIFY(m_wheel->pickPoint() != before);
    QVERIFY(std::hypot(m_wheel->pickPoint().x() - 80, m_wheel->pickPoint().y() - 80) <= 60);
    m_wheel->print2();
    // Hue distance wraps round the circle: 355 against 5 counts as 10, and at most 12 is allowed.
    const int hueDistance = qAbs(m_log->rgb.hsvHue() - colour.hsvHue());
    QVERIFY2(qMin(hueDistance, 360 - hueDistance) <= 12, qPrintable(m_log->rgb.name()));
    QVERIFY2(qAbs(m_log->rgb.hsvSaturation() - colour.hsvSaturation()) <= 40, qPrintable(m_log->rgb.name()));

    // A grey has no hue: the middle.
    m_wheel->showColourPosition(QColor(90, 90, 90));
    // A grey has no hue and goes to the centre of the disc.
    QCOMPARE(m_wheel->pickPoint(), QPoint(80, 80));
}

QTEST_MAIN(TestSVColorArea)
#include "tst_svcolorarea.moc"
