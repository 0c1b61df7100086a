// A read-only gradient strip.
#include "ui/mainwidget/devicePage/keyboard/buildupcolorshowarea.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

// Keeps the last stop positions and colours given to setColorBuildUp and fills the whole rectangle
// with a left-to-right linear gradient built from them. Before the first call paintEvent draws
// nothing over the translucent background. Each call replaces both lists and schedules a repaint.
buildUpColorShowArea::buildUpColorShowArea(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void buildUpColorShowArea::setColorBuildUp(const QList<double> &positions, const QList<QColor> &colours)
{
    m_positions = positions;
    m_colours = colours;
    m_hasGradient = true;
    update();
}

void buildUpColorShowArea::paintEvent(QPaintEvent *)
{
    if (!m_hasGradient)
        return;
    QLinearGradient gradient(0, 0, width(), 0);
    const int stops = std::min(m_positions.size(), m_colours.size());
    for (int i = 0; i < stops; ++i)
        gradient.setColorAt(m_positions[i], m_colours[i]);
    QPainter painter(this);
    painter.fillRect(rect(), gradient);
}
