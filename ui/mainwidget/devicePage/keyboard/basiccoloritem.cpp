// One colour swatch of the swatch area.
#include "ui/mainwidget/devicePage/keyboard/basiccoloritem.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Draws a fixed-size colour swatch as a label whose pixmap is filled with its colour, and passes
// mouse presses and hover changes on as signals. setColor rebuilds the pixmap on every call, so
// the stored colour and the picture stay in step. paintEvent draws the label first and then adds a
// white frame, but only while the swatch is highlighted.
constexpr int SwatchSize = 12;
constexpr int HighlightPenWidth = 3;
// The 3-pixel highlight pen is centred on this outline, so the frame's stroke reaches about a
// pixel past it on each side.
const QRect HighlightFrame(1, 1, 9, 9);

} // namespace

BasicColorItem::BasicColorItem(const QColor &color, QWidget *parent)
    : QLabel(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(SwatchSize, SwatchSize);
    setColor(color);
}

void BasicColorItem::setColor(const QColor &color)
{
    m_color = color;
    // width() and height() already equal SwatchSize here, because the constructor fixes the size
    // before its first setColor call. Source composition writes the brush straight over the
    // uninitialised image instead of blending with it.
    QImage picture(SwatchSize, SwatchSize, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    painter.drawRect(0, 0, width(), height());
    painter.end();
    setPixmap(QPixmap::fromImage(picture));
    update();
}

void BasicColorItem::setHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    update();
}

void BasicColorItem::mousePressEvent(QMouseEvent *event)
{
    // Middle and other buttons emit nothing.
    if (event->button() == Qt::LeftButton)
        emit itemClickedSignal(m_color);
    else if (event->button() == Qt::RightButton)
        emit sigBasicColorItemMouseRightButtonPress();
}

void BasicColorItem::enterEvent(QEvent *)
{
    emit sigBasicColorItemMouseEnter();
    update();
}

void BasicColorItem::leaveEvent(QEvent *)
{
    emit sigBasicColorItemMouseLeave();
    update();
}

void BasicColorItem::paintEvent(QPaintEvent *event)
{
    // The label's pixmap is painted first so the highlight frame lands on top of it.
    QLabel::paintEvent(event);
    if (!m_highlighted)
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(QPen(Qt::white, HighlightPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(HighlightFrame);
}
