// The circular colour picker.
#include "ui/mainwidget/devicePage/keyboard/svcolorarea.h"

#include "ui/mainwidget/devicePage/keyboard/colortoolgeometry.h"

#include <QConicalGradient>
#include <QImage>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>
#include <iterator>

namespace {

// The disc is drawn 20 pixels in from the picture's top-left corner, and the picture is that much
// larger than the disc.
constexpr int PictureMargin = 20;
// The conical gradient's position 0, which is green, starts at this angle, and the same angle
// turns a hue back into a place on the disc.
constexpr double HueStartAngle = -140.0;
// The white centre is 8 pixels smaller in radius than the hue disc.
constexpr int WhiteCentreShrink = 16;

// With a diameter of 140, the ring's radius is 70, matching the marker's distance from the centre.
constexpr int RingDiameter = 140;
constexpr int RingPenWidth = 6;
// The ring's gradient turns around (70, 70), not the ring's own centre.
constexpr double RingGradientCentre = 70.0;
constexpr double RingGradientAngle = 83.0;

// After the painter is moved to the disc centre and rotated, this 16-pixel box spans y -78 to -62.
// Its middle therefore sits 70 pixels out, on the ring's stroke.
const QRect MarkerRect(-10, -78, 16, 16);
// The pick marker: a hollow ring, so the pixel under its middle still shows the disc's colour.
constexpr double PickMarkerRadius = 5.0;
// The white fade of the disc reaches this far from the centre; a fully saturated colour lies just beyond.
constexpr double WhiteFadeRadius = (vuq::WheelDiscSize - WhiteCentreShrink) / 2.0;
// A saturation of 255 is placed 3 pixels beyond the white fade, on the pure hue.
constexpr double FullSaturationRadius = WhiteFadeRadius + 3.0;
// The hues of the conical gradient at its stops, counted on from green so that they grow.
const double HueStopPositions[] = { 0.00, 0.16, 0.32, 0.48, 0.64, 0.80, 1.00 };
// These hues are the gradient stops: green 120, cyan 180, blue 240, magenta 300, red 360, yellow
// 420 (60 + 360) and green again at 480, so the list only grows.
const double HueStopHues[] = { 120, 180, 240, 300, 360, 420, 480 };
const QColor DefaultAccentColor(255, 49, 53);
const QColor MarkerLightColor(250, 250, 250);

} // namespace

SVColorArea::SVColorArea(QWidget *parent)
    : QWidget(parent)
    , m_accentColor(DefaultAccentColor)
    , m_lightColor(MarkerLightColor)
{
    // The size is fixed and the wheel picture is rendered once here; only the ring, marker and
    // pick point are drawn again on each paint.
    setFixedSize(vuq::WheelWidgetSize, vuq::WheelWidgetSize);
    renderWheelPicture();
}

void SVColorArea::setHue(int h)
{
    // setHue, setSaturation, setValue and setHsv only repaint, while setColor and hueChangedSlot
    // also emit svChangedSignal.
    m_hue = h;
    update();
}

void SVColorArea::setSaturation(int s)
{
    m_saturation = s;
    update();
}

void SVColorArea::setValue(int v)
{
    m_value = v;
    update();
}

void SVColorArea::setHsv(int h, int s, int v)
{
    m_hue = h;
    m_saturation = s;
    m_value = v;
    update();
}

void SVColorArea::setColor(const QColor &color)
{
    // An achromatic colour has a QColor hue of -1, and that value is stored and emitted as is.
    m_hue = color.hue();
    m_saturation = color.saturation();
    m_value = color.value();
    emit svChangedSignal(m_hue, m_saturation, m_value);
    update();
}

void SVColorArea::resetRingValue()
{
    // Moves the ring marker back to its minimum.
    m_ringValue = vuq::RingMinimum;
    update();
}

void SVColorArea::showColourPosition(const QColor &colour)
{
    const double centre = vuq::WheelDiscCentre;
    const int saturation = colour.hsvSaturation();
    const int hue = colour.hsvHue();
    // Grey or achromatic colours have no place on the hue circle, so the pick point goes to the
    // disc centre.
    if (saturation <= 0 || hue < 0) {
        m_pickPoint = QPoint(vuq::WheelDiscCentre, vuq::WheelDiscCentre);
        update();
        return;
    }
    // Hues below 120 get 360 added so they fall in the 120..480 stop range. For example, yellow 60
    // becomes 420, lands in the 360..420 segment with f = 1, and gets position 0.80 and an angle
    // of -140 + 288 = 148 degrees.
    const double shifted = hue < HueStopHues[0] ? hue + 360.0 : hue;
    double position = 0.0;
    for (int i = 0; i + 1 < int(std::size(HueStopHues)); ++i) {
        if (shifted <= HueStopHues[i + 1]) {
            const double f = (shifted - HueStopHues[i]) / (HueStopHues[i + 1] - HueStopHues[i]);
            position = HueStopPositions[i] + f * (HueStopPositions[i + 1] - HueStopPositions[i]);
            break;
        }
    }
    const double radians = qDegreesToRadians(HueStartAngle + position * 360.0);
    // Below 255 the radius grows linearly to the fade edge; for example, saturation 128 gives
    // about half of WhiteFadeRadius. At exactly 255 it jumps to FullSaturationRadius.
    const double radius = saturation >= 255 ? FullSaturationRadius : WhiteFadeRadius * saturation / 255.0;
    // Pixel (x, y) covers x .. x + 1: its middle is half a pixel on.
    m_pickPoint = QPoint(
        int(std::floor(centre + radius * std::cos(radians))), int(std::floor(centre - radius * std::sin(radians))));
    update();
}

void SVColorArea::setAccentColor(const QColor &color)
{
    m_accentColor = color;
    update();
}

void SVColorArea::hueChangedSlot(int hue)
{
    m_hue = hue;
    emit svChangedSignal(m_hue, m_saturation, m_value);
    update();
}

void SVColorArea::print2()
{
    // The colour is read back from a fresh rendering at the pick point rather than computed from
    // hue, saturation and value, so it reports what the disc actually shows there.
    const QColor colour = vuq::pickedColour(sampleRendering(m_pickPoint));
    emit sigGetRGB(colour.red(), colour.green(), colour.blue());
    emit sigGetHexRGB(vuq::upperHexRgb(colour));
}

void SVColorArea::mousePressEvent(QMouseEvent *event)
{
    const QPoint point = event->pos();
    emit sigMouseIsPress(true);
    // A press inside the disc sets saturation and value from the position and keeps the hue. It
    // emits the new values, samples the colour and resets the ring. A press outside turns the ring
    // instead and leaves the pick unchanged.
    if (vuq::isInsideWheelDisc(point)) {
        m_pressedInside = true;
        m_saturation = vuq::wheelSaturationAt(point);
        m_value = vuq::wheelValueAt(point);
        emit svChangedSignal(m_hue, m_saturation, m_value);
        m_pickPoint = point;
        print2();
        m_ringValue = vuq::RingMinimum;
        update();
    } else {
        m_pressedInside = false;
        setRingValueFrom(point);
    }
}

void SVColorArea::mouseReleaseEvent(QMouseEvent *)
{
    // Releasing only reports the press state; it does not clear m_pressedInside, which the next
    // press sets again.
    emit sigMouseIsPress(false);
}

void SVColorArea::mouseMoveEvent(QMouseEvent *event)
{
    // A drag that began inside the disc never picks again nor turns the ring.
    if (m_pressedInside)
        return;
    setRingValueFrom(event->pos());
}

void SVColorArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintScene(painter);
    painter.end();
    // Every repaint reports the ring value and the marker rotation, both truncated to whole
    // numbers.
    emit sigMoveingStatus(int(m_ringValue), int(vuq::wheelMarkerRotation(m_ringValue)));
}

void SVColorArea::renderWheelPicture()
{
    const int s = vuq::WheelDiscSize;
    // The disc is s wide and starts at 20, so its right and bottom edges reach the pixmap's size
    // of s + 20 exactly.
    const double centre = s / 2.0 + PictureMargin;
    m_wheelPicture = QPixmap(s + PictureMargin, s + PictureMargin);
    m_wheelPicture.fill(Qt::transparent);

    QPainter painter(&m_wheelPicture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    QConicalGradient hues(centre, centre, HueStartAngle);
    hues.setColorAt(0.00, QColor(0, 255, 0));
    hues.setColorAt(0.16, QColor(0, 255, 255));
    hues.setColorAt(0.32, QColor(0, 0, 255));
    hues.setColorAt(0.48, QColor(255, 0, 255));
    hues.setColorAt(0.64, QColor(255, 0, 0));
    hues.setColorAt(0.80, QColor(255, 255, 0));
    hues.setColorAt(1.00, QColor(0, 255, 0));
    painter.setBrush(hues);
    painter.drawEllipse(PictureMargin, PictureMargin, s, s);

    const double whiteRadius = (s - WhiteCentreShrink) / 2.0;
    // The white overlay is opaque at the centre and fades to transparent at its radius, which
    // lightens the hues towards the middle.
    QRadialGradient white(QPointF(centre, centre), whiteRadius, QPointF(centre, centre));
    white.setColorAt(0, QColor(255, 255, 255, 255));
    white.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setBrush(white);
    painter.drawEllipse(s / 2 - 32, s / 2 - 32, s - WhiteCentreShrink, s - WhiteCentreShrink);
}

void SVColorArea::paintScene(QPainter &painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPixmap(0, 0, m_wheelPicture);

    QConicalGradient ringShade(RingGradientCentre, RingGradientCentre, RingGradientAngle);
    ringShade.setColorAt(0, QColor(255, 255, 255));
    ringShade.setColorAt(1, QColor(0, 0, 0));
    painter.setPen(QPen(QBrush(ringShade), RingPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    // The offset centres the 140-pixel ring in the widget.
    const int ringOffset = (vuq::WheelWidgetSize - RingDiameter) / 2;
    painter.drawEllipse(ringOffset, ringOffset, RingDiameter, RingDiameter);

    painter.save();
    painter.setPen(Qt::NoPen);
    painter.translate(vuq::WheelDiscCentre, vuq::WheelDiscCentre);
    // The ring value sets the marker's angle about the disc centre.
    painter.rotate(vuq::wheelMarkerRotation(m_ringValue));
    QLinearGradient markerShade(0, 0, 16, 16);
    markerShade.setColorAt(0, m_accentColor);
    markerShade.setColorAt(1, m_lightColor);
    painter.setBrush(markerShade);
    painter.drawEllipse(MarkerRect);
    painter.restore();

    // The pick marker is drawn only inside the disc, as a dark ring of radius 6 under a light ring
    // of radius 5, so it shows on both light and dark hues.
    if (vuq::isInsideWheelDisc(m_pickPoint)) {
        const QPointF at(m_pickPoint.x() + 0.5, m_pickPoint.y() + 0.5);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(0, 0, 0, 160), 2.5));
        painter.drawEllipse(at, PickMarkerRadius + 1.0, PickMarkerRadius + 1.0);
        painter.setPen(QPen(m_lightColor, 1.5));
        painter.drawEllipse(at, PickMarkerRadius, PickMarkerRadius);
    }
}

QColor SVColorArea::sampleRendering(QPoint point) const
{
    // A point outside the widget gives an invalid QColor.
    if (!rect().contains(point))
        return QColor();
    // Rendered apart from paintEvent so that sampling reports no ring value.
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    // The image is first filled with the widget's background colour, so any transparent part of
    // the scene samples as that colour.
    image.fill(palette().color(backgroundRole()));
    QPainter painter(&image);
    paintScene(painter);
    painter.end();
    return image.pixelColor(point);
}

void SVColorArea::setRingValueFrom(QPoint point)
{
    // Only the ring value changes; the picked colour and the hue are left untouched.
    m_ringValue = vuq::wheelRingValueAt(point);
    update();
}
