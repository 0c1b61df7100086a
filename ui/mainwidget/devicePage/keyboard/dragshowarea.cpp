// The drag-selection overlay of the keyboard view.
#include "ui/mainwidget/devicePage/keyboard/dragshowarea.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
// Alpha of the band's fill only; the outline is drawn fully opaque in the same colour.
constexpr int kBandFillAlpha = 100;
} // namespace

dragShowArea::dragShowArea(QWidget *parent)
    : QWidget(parent)
{
}

void dragShowArea::setDragColor(int red, int green, int blue)
{
    m_red = red;
    m_green = green;
    m_blue = blue;
}

void dragShowArea::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // m_currentPoint is not reset here; the band is painted only once a move has set m_dragging,
    // and that move also sets the corner.
    m_pressPoint = event->pos();
    m_releasePoint = event->pos();
    m_dragging = false;
}

void dragShowArea::mouseMoveEvent(QMouseEvent *event)
{
    m_dragging = true;
    const QRect area = contentsRect();
    // The band's moving corner is clamped to 0..width and 0..height, so a cursor at x = -20 over a
    // 300-wide overlay draws the edge at x = 0; the release point sent later is not clamped.
    m_currentPoint = QPoint(std::clamp(event->pos().x(), 0, std::max(0, area.width())),
        std::clamp(event->pos().y(), 0, std::max(0, area.height())));
    update();
}

void dragShowArea::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_releasePoint = event->pos();
    // Clearing the flag before update() makes the next paint draw nothing, which removes the band.
    m_dragging = false;
    update();
    Q_EMIT sigDragArea(m_pressPoint.x(), m_pressPoint.y(), m_releasePoint.x(), m_releasePoint.y());
}

void dragShowArea::paintEvent(QPaintEvent *)
{
    if (!m_dragging)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(m_red, m_green, m_blue, 255), 1, Qt::SolidLine));
    painter.setBrush(QColor(m_red, m_green, m_blue, kBandFillAlpha));
    // normalized() turns a drag up or to the left into a rectangle with positive width and height.
    painter.drawRect(QRectF(m_pressPoint, m_currentPoint).normalized());
}
