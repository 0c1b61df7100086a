// Geometry and value rules of the colour tools, kept apart from the widgets so they can be checked as tables.
#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QString>
#include <QVector>

#include <optional>

namespace vuq {

// ---- colour wheel (160 x 160) ----------------------------------------------

constexpr int WheelWidgetSize = 160;
constexpr int WheelDiscSize = 120;
// The hit test measures from (80, 80), the middle of the drawn disc.
constexpr int WheelDiscCentre = 80;
constexpr int WheelDiscRadius = WheelDiscSize / 2;
// The ring angle is measured from the integer middle of the widget's rectangle (0..159).
constexpr int WheelRingCentre = 79;
constexpr double RingMinimum = 0.0;
constexpr double RingMaximum = 100.0;

// Distance of a press from the disc centre, computed in single precision and truncated.
int wheelDiscDistance(QPoint p);
bool isInsideWheelDisc(QPoint p);

// Saturation and value picked by a press inside the disc: x and 255 - y, each clamped to 0..255.
int wheelSaturationAt(QPoint p);
int wheelValueAt(QPoint p);

// Ring value 0..100 of a point: 0 straight above the centre growing counter-clockwise on screen
// (25 left, 50 below, 75 right), 100 exactly above the centre column.
double wheelRingValueAt(QPoint p);

// Painter rotation of the ring marker in degrees (0 to -360): clockwise is positive in Qt.
double wheelMarkerRotation(double ringValue);

// "#RRGGBB" in upper-case hexadecimal.
QString upperHexRgb(const QColor &colour);

// The colour reported for a sampled pixel: an invalid sample reads as white, as an unreadable
// screen pixel does.
QColor pickedColour(const QColor &sampled);

// ---- labelled slider --------------------------------------------------------

// x of every tick mark under a slider of the given width: the first at 10, then one step of
// (width - 21) / intervals, intervals being the maximum or 1 when the maximum is 0 or less.
QVector<int> sliderTickPositions(int width, int maximum);

// ---- gradient editor --------------------------------------------------------

constexpr int GradientBarInset = 12;
constexpr int GradientHandleTop = 12;
constexpr int GradientHandleWidth = 10;
constexpr int GradientHandleHeight = 20;

// Evenly spread stop positions: 0 first, 1 last. A single stop sits at 0; no stops give an empty list.
QList<double> gradientStopPositions(int count);

// Left edge of every handle: spread by (width - 12) / (count - 1), the first at 0.
QVector<int> gradientHandlePositions(int width, int count);

// The stop position a drag to mouse x gives, or nothing when the move is ignored: x outside
// 0..width, or a ratio x / (width - 12) that is not strictly between 0 and 1.
std::optional<double> gradientDragRatio(int x, int width);

// ---- swatch area ------------------------------------------------------------

// Number of user slots of a swatch area type: 5 for type 0, 9 for type 1, none otherwise.
int swatchSlotCount(int areaType);
bool isValidSwatchSlot(int areaType, int slot);

// The fixed swatches of an area type in display order (empty for an unknown type).
QList<QColor> fixedSwatchColours(int areaType);

// How many fixed swatches stand in each row of an area type.
QList<int> fixedSwatchRowLengths(int areaType);

} // namespace vuq
