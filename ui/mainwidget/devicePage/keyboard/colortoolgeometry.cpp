// Geometry and value rules of the colour tools.
#include "ui/mainwidget/devicePage/keyboard/colortoolgeometry.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace vuq {

namespace {

// Holds the plain computations behind the colour widgets: hit testing and value picking on the
// colour wheel, hex text, tick and handle spacing, drag ratios on the gradient bar, and the layout
// tables of the swatch area. Each function depends only on its arguments and the header constants,
// so callers can use them in any order.
constexpr int ColourComponentMax = 255;
constexpr int SliderFirstTick = 10;
constexpr int SliderTickMargin = 21;

} // namespace

int wheelDiscDistance(QPoint p)
{
    // For example, (80, 140) gives dx 0 and dy 60, a distance of 60. That point is outside the
    // disc because the radius test is strict.
    const float dx = float(p.x() - WheelDiscCentre);
    const float dy = float(p.y() - WheelDiscCentre);
    return int(std::sqrt(dx * dx + dy * dy));
}

bool isInsideWheelDisc(QPoint p)
{
    return wheelDiscDistance(p) < WheelDiscRadius;
}

int wheelSaturationAt(QPoint p)
{
    return std::clamp(p.x(), 0, ColourComponentMax);
}

int wheelValueAt(QPoint p)
{
    // y = 0 gives 255, y = 300 gives 0, and y = -5 is clamped to 255.
    return std::clamp(ColourComponentMax - p.y(), 0, ColourComponentMax);
}

double wheelRingValueAt(QPoint p)
{
    const double dx = p.x() - WheelRingCentre;
    const double dy = p.y() - WheelRingCentre;
    // atan2(dx, dy): 0 straight below the centre, +90 to the right, +-180 above.
    const double turn = 180.0 + qRadiansToDegrees(std::atan2(dx, dy));
    const double v = turn * (RingMaximum - RingMinimum) / 360.0 + RingMinimum;
    // atan2 returns -180..180, so v already lies within 0..100; these checks only snap the exact
    // endpoints.
    if (v <= RingMinimum)
        return RingMinimum;
    if (v >= RingMaximum)
        return RingMaximum;
    return v;
}

double wheelMarkerRotation(double ringValue)
{
    // For example, 25 gives -90 degrees and 100 gives -360.
    return -(360.0 / (RingMaximum - RingMinimum)) * (ringValue - RingMinimum);
}

QString upperHexRgb(const QColor &colour)
{
    // Each component is padded to two hex digits; for example, (255, 10, 0) gives #FF0A00.
    return QStringLiteral("#%1%2%3")
        .arg(colour.red(), 2, 16, QLatin1Char('0'))
        .arg(colour.green(), 2, 16, QLatin1Char('0'))
        .arg(colour.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QColor pickedColour(const QColor &sampled)
{
    if (!sampled.isValid())
        return QColor(ColourComponentMax, ColourComponentMax, ColourComponentMax);
    // Rebuilding the colour from red, green and blue drops the sample's alpha, so the returned
    // colour is opaque.
    return QColor(sampled.red(), sampled.green(), sampled.blue());
}

QVector<int> sliderTickPositions(int width, int maximum)
{
    const int intervals = maximum > 0 ? maximum : 1;
    // For example, width 221 with maximum 4 gives step 50 and ticks at 10, 60, 110, 160 and 210.
    // Integer division truncates, so the last tick can fall short of width - 11.
    const int step = (width - SliderTickMargin) / intervals;
    QVector<int> ticks;
    ticks.reserve(intervals + 1);
    for (int i = 0; i <= intervals; ++i)
        ticks.append(SliderFirstTick + i * step);
    return ticks;
}

QList<double> gradientStopPositions(int count)
{
    QList<double> positions;
    if (count <= 0)
        return positions;
    if (count == 1)
        return { 0.0 };
    const double step = 1.0 / double(count - 1);
    // Using i * step rather than a running sum keeps rounding errors from adding up, and the last
    // entry is exactly 1. For example, count 4 gives 0, 1/3, 2/3 and 1.
    for (int i = 0; i < count - 1; ++i)
        positions.append(i == 0 ? 0.0 : i * step);
    positions.append(1.0);
    return positions;
}

QVector<int> gradientHandlePositions(int width, int count)
{
    QVector<int> xs;
    if (count <= 0)
        return xs;
    // A single handle sits at 0. For example, width 112 with count 3 gives 0, 50 and 100.
    const int spacing = count > 1 ? (width - GradientBarInset) / (count - 1) : 0;
    xs.reserve(count);
    for (int j = 0; j < count; ++j)
        xs.append(j * spacing);
    return xs;
}

std::optional<double> gradientDragRatio(int x, int width)
{
    const int bar = width - GradientBarInset;
    // x equal to width passes this check, but its ratio is at least 1, so the next check rejects
    // it.
    if (bar <= 0 || x < 0 || x > width)
        return std::nullopt;
    const double r = double(x) / double(bar);
    // Both ends are excluded, so a dragged stop never reaches exactly 0 or 1; only setStops places
    // stops there.
    if (r <= 0.0 || r >= 1.0)
        return std::nullopt;
    return r;
}

int swatchSlotCount(int areaType)
{
    switch (areaType) {
    case 0:
        return 5;
    case 1:
        return 9;
    default:
        return 0;
    }
}

bool isValidSwatchSlot(int areaType, int slot)
{
    return slot >= 0 && slot < swatchSlotCount(areaType);
}

QList<QColor> fixedSwatchColours(int areaType)
{
    const QColor red(255, 0, 0), orange(255, 128, 0), yellow(255, 255, 0), green(0, 255, 0), cyan(0, 255, 255),
        magenta(255, 0, 255), purple(128, 0, 255), blue(0, 0, 255), black(0, 0, 0), white(255, 255, 255);
    switch (areaType) {
    case 0:
        return { red, orange, yellow, green, cyan, magenta, purple, blue, black, white };
    case 1:
        // No magenta here, and blue comes before purple.
        return { red, orange, yellow, green, cyan, blue, purple, black, white };
    default:
        return {};
    }
}

QList<int> fixedSwatchRowLengths(int areaType)
{
    // Each type's row lengths add up to its number of fixed colours: 5 + 5 = 10 for type 0, and 9
    // for type 1.
    switch (areaType) {
    case 0:
        return { 5, 5 };
    case 1:
        return { 9 };
    default:
        return {};
    }
}

} // namespace vuq
