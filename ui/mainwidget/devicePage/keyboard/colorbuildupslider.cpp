// One stop handle of the gradient editor.
#include "ui/mainwidget/devicePage/keyboard/colorbuildupslider.h"

#include "base/logging.h"
#include "ui/mainwidget/devicePage/keyboard/colortoolgeometry.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace {

// Paints one gradient stop handle: a square in the stop colour above a downward pointer in the
// handle colour. Through sigSelectSliderStatus it tells its owner when a left press grabs it and
// when a release lets it go. The editor uses that signal to learn which handle to move, and the
// handle leaves the moves themselves to the editor.
const QPolygon Pointer({ QPoint(5, 20), QPoint(0, 10), QPoint(10, 10) });
const QRectF Square(QPointF(0, 0), QPointF(10, 10));

} // namespace

ColorBuildUpSlider::ColorBuildUpSlider(int index, QWidget *parent)
    : QWidget(parent)
    , m_index(index)
{
    setFixedSize(vuq::GradientHandleWidth, vuq::GradientHandleHeight);
}

void ColorBuildUpSlider::setColors(const QColor &handleColor, const QColor &stopColor)
{
    m_handleColor = handleColor;
    m_stopColor = stopColor;
    update();
}

void ColorBuildUpSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        emit sigSelectSliderStatus(true);
        update();
    } else if (event->button() == Qt::RightButton) {
        // A right press only logs; it does not emit, so the editor holds no handle after it.
        qCDebug(lcUi).noquote() << "---------- RightButton ADD ---------";
    }
}

void ColorBuildUpSlider::mouseReleaseEvent(QMouseEvent *)
{
    m_pressed = false;
    emit sigSelectSliderStatus(false);
    update();
}

void ColorBuildUpSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(m_handleColor);
    painter.setBrush(m_handleColor);
    // The pointer spans y 10 to 20 and is drawn first, so the square drawn next sits on the base
    // of the triangle at y = 10.
    painter.drawPolygon(Pointer);
    painter.setPen(m_stopColor);
    painter.setBrush(m_stopColor);
    painter.drawRect(Square);
}
