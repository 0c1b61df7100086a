// The mouse's LED marker.
#include "ui/mainwidget/devicePage/mouse/mouselightbuttoncustom.h"

#include <QPainter>
#include <QRadialGradient>

mouseLightButtonCustom::mouseLightButtonCustom(QWidget *parent)
    : QToolButton(parent)
{
    setWindowOpacity(0.5);
}

void mouseLightButtonCustom::setLedSize(int width, int height)
{
    m_width = width;
    m_height = height;
    setFixedSize(width, height);
}

void mouseLightButtonCustom::setLedPos(int x, int y)
{
    m_x = x;
    m_y = y;
    // The centre uses the stored size, so setLedSize must come first; a 10x10 LED at (40, 20) has
    // its centre at (45, 25).
    m_center = QPoint(x + m_width / 2, y + m_height / 2);
}

void mouseLightButtonCustom::setLedIndex(int index, int validStatus)
{
    m_index = index;
    m_validStatus = validStatus;
}

void mouseLightButtonCustom::setLightColor(const QColor &color)
{
    // An unchanged colour skips the repaint.
    if (color == m_lightColor)
        return;
    m_lightColor = color;
    update();
}

void mouseLightButtonCustom::setLit(bool lit)
{
    if (lit == m_lit)
        return;
    m_lit = lit;
    update();
}

void mouseLightButtonCustom::paintEvent(QPaintEvent *)
{
    // An unlit marker paints nothing at all, not even the tool button's own look.
    if (!m_lit)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPointF centre(width() / 2.0, height() / 2.0);
    // The gradient's radius is the full width while the disc's is half of it, so at the rim the
    // gradient is only halfway to transparent; for example, with a width of 10 the rim lies at 5
    // of 10.
    QRadialGradient glow(centre, width(), centre);
    glow.setColorAt(0, m_lightColor);
    glow.setColorAt(1, Qt::transparent);
    painter.setBrush(glow);
    painter.drawEllipse(QRectF(0, 0, width(), height()));
}
