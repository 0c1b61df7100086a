// One LED of the side light strip.
#include "ui/mainwidget/devicePage/keyboard/sidelightbuttoncustom.h"

#include <QLinearGradient>
#include <QPainter>

namespace {
// A new LED shows a faint bar until the lighting engine colours it.
const QColor kInitialLightColor(0, 0, 0, 128);
} // namespace

sideLightButtonCustom::sideLightButtonCustom(QWidget *parent)
    : QToolButton(parent)
{
    // A new LED starts as a half-transparent black bar, and setLightColor already schedules the
    // repaint.
    setLightColor(kInitialLightColor);
}

void sideLightButtonCustom::setButtonSize(int width, int height)
{
    m_width = width;
    m_height = height;
    // The fixed size locks the widget. The stored width and height decide the orientation and the
    // bar drawn in paintEvent.
    setFixedSize(width, height);
}

void sideLightButtonCustom::setButtonPos(int x, int y)
{
    m_x = x;
    // These values are only remembered, so the widget does not move until the caller moves it.
    m_y = y;
}

void sideLightButtonCustom::setLedInfo(int index, int validStatus)
{
    m_index = index;
    m_validStatus = validStatus;
}

void sideLightButtonCustom::setDrawRounded(bool rounded)
{
    m_rounded = rounded;
}

void sideLightButtonCustom::setLightColor(const QColor &color)
{
    m_lightColor = color;
    update();
}

void sideLightButtonCustom::paintEvent(QPaintEvent *)
{
    // A square bar has no long side, so nothing is painted, including the default 10 x 10 before
    // setButtonSize is called.
    if (m_width == m_height)
        return;
    const bool horizontal = m_width > m_height;
    // The gradient runs along the longer side, full colour in the middle and transparent at both
    // ends.
    QLinearGradient gradient(0, 0, horizontal ? m_width : 0, horizontal ? 0 : m_height);
    gradient.setColorAt(0, Qt::transparent);
    gradient.setColorAt(0.5, m_lightColor);
    gradient.setColorAt(1, Qt::transparent);
    gradient.setSpread(QGradient::RepeatSpread);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    const QRect bar(0, 0, m_width, m_height);
    if (horizontal && m_rounded) {
        // The radius is half the height less one. For example, a bar 8 pixels high gets ends
        // rounded by 3.
        const int radius = m_height / 2 - 1;
        painter.drawRoundedRect(bar, radius, radius);
    } else {
        painter.drawRect(bar);
    }
}
