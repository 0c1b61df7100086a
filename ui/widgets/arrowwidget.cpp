// A floating bubble that frames pop-up content, with an optional arrow pointing at its opener.
#include "ui/widgets/arrowwidget.h"

#include "data/ddatamanager.h"
#include "data/themecolors.h"
#include "ui/widgets/themetemplate.h"
#include "platform/compositing.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRegion>

namespace {
// Room around the body for the drop shadow; the upper arrow needs 10 more.
constexpr int kShadowMargin = 15;
constexpr int kUpperArrowMargin = 25;
constexpr int kArrowWidth = 15;
constexpr int kArrowTipOffset = 7;
constexpr int kCornerRadius = 5;
constexpr int kInitialArrowPos = 50;
constexpr qreal kWindowOpacity = 0.9;
// The soft grey shadow around the body: rings of growing width, each a little transparent grey. (A graphics
// effect on the window itself would paint the window shifted by its blur.)
constexpr int kShadowRings = 7;
constexpr int kShadowRingAlpha = 14;
} // namespace

namespace vuq {

QRect arrowBubbleBody(int direction, const QSize &size)
{
    const int top = direction == ArrowUp ? kUpperArrowMargin : kShadowMargin;
    return QRect(kShadowMargin, top, size.width() - 2 * kShadowMargin, size.height() - top - kShadowMargin);
}

QPolygon arrowBubbleArrow(int direction, const QSize &size, int arrowPos)
{
    const int h = size.height();
    const int tipX = arrowPos + kArrowTipOffset;
    const int rightX = arrowPos + kArrowWidth;
    if (direction == ArrowUp)
        return QPolygon(
            { QPoint(arrowPos, kUpperArrowMargin), QPoint(tipX, kShadowMargin), QPoint(rightX, kUpperArrowMargin) });
    if (direction == ArrowDown)
        return QPolygon({ QPoint(arrowPos, h - kShadowMargin), QPoint(tipX, h), QPoint(rightX, h - kShadowMargin) });
    return QPolygon();
}

QPainterPath arrowBubblePath(int direction, const QSize &size, int arrowPos)
{
    QPainterPath path;
    path.addRoundedRect(arrowBubbleBody(direction, size), kCornerRadius, kCornerRadius);
    const QPolygon arrow = arrowBubbleArrow(direction, size, arrowPos);
    if (!arrow.isEmpty())
        path.addPolygon(arrow);
    return path;
}

QString bubbleTextEntry(const ThemeColors &theme, const QString &text)
{
    return readableTextEntry(theme.AllBgColor, theme.AllBgColor, text, kBodyTextContrast);
}

} // namespace vuq

ArrowWidget::ArrowWidget(int direction, QWidget *parent)
    : QDialog(parent)
    , m_arrowPos(kInitialArrowPos)
    , m_arrowDirection(-1)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    setWindowOpacity(kWindowOpacity);

    installEventFilter(this);
    m_arrowDirection = direction;
    m_bubbleColor = vuq::opaqueThemeColor(DDataManager::getInstance()->getThemeColors().AllBgColor);
}

void ArrowWidget::setWidgetSize(int width, int height)
{
    setFixedSize(width, height);
}

void ArrowWidget::setArrowPos(int x)
{
    m_arrowPos = x;
}

void ArrowWidget::setCenterWidget(QWidget *content)
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    const int top = m_arrowDirection == vuq::ArrowUp ? kUpperArrowMargin : kShadowMargin;
    layout->setContentsMargins(kShadowMargin, top, kShadowMargin, kShadowMargin);
    layout->addWidget(content);
}

void ArrowWidget::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    clipToBubbleIfOpaque();
}

void ArrowWidget::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    clipToBubbleIfOpaque();
}

// Without a compositing manager the transparent margin of the window would show black: the window is then cut
// to the bubble's shape (the soft shadow is lost there).
void ArrowWidget::clipToBubbleIfOpaque()
{
    if (vuq::desktopComposites())
        return;
    QRegion bubble;
    for (const QPolygonF &part : vuq::arrowBubblePath(m_arrowDirection, size(), m_arrowPos).toFillPolygons())
        bubble += QRegion(part.toPolygon());
    setMask(bubble);
}

void ArrowWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPainterPath bubble = vuq::arrowBubblePath(m_arrowDirection, size(), m_arrowPos);
    painter.setBrush(Qt::NoBrush);
    for (int ring = kShadowRings; ring > 0; --ring) {
        QColor grey(Qt::gray);
        grey.setAlpha(kShadowRingAlpha);
        const qreal width = 2.0 * ring * kShadowMargin / kShadowRings;
        painter.setPen(QPen(grey, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(bubble);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_bubbleColor);
    painter.drawPath(bubble);
}

// A click anywhere else takes the activation away, which dismisses the bubble.
bool ArrowWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate)
        hide();
    return QDialog::eventFilter(watched, event);
}
