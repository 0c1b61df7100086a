/*
 * Paints device pictures with QPainter into transparent ARGB images. renderKeyboard draws a case
 * around the placed keys, then each cap with its lighter top face and its legend. renderMouse
 * draws a fixed mouse outline scaled to the image size. keyShape and drawLegend serve
 * renderKeyboard key by key, and the shared colour constants give both pictures one palette.
 */
#include "picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kCase(28, 29, 32);
const QColor kCaseEdge(58, 60, 66);
const QColor kCap(52, 54, 59);
const QColor kCapTop(66, 68, 74);
const QColor kCapEdge(86, 89, 96);
const QColor kLegend(225, 226, 230);

QPainterPath keyShape(const PlacedKey &k, const EnterNotch &notch)
{
    QPainterPath path;
    // Adding 0.5 to both corners shifts the rect without resizing it, so the 1-pixel edge pen
    // falls on pixel centres.
    const QRectF r = QRectF(k.rect).adjusted(0.5, 0.5, 0.5, 0.5);
    // Only a key at least two rows tall, with dec 40 and both notch sizes positive, gets the L
    // shape. For r at (0.5,0.5), 60 wide and 40 tall, with a 15 by 20 notch, the corners run
    // (0.5,0.5), (60.5,0.5), (60.5,40.5), (15.5,40.5), (15.5,20.5), (0.5,20.5).
    if (k.h > 1 && notch.x > 0 && notch.y > 0 && k.key->dec == 40) {
        // The L-shaped Enter: full width on top, the lower part notched on the left.
        QPolygonF l;
        l << r.topLeft() << r.topRight() << r.bottomRight() << QPointF(r.left() + notch.x, r.bottom())
          << QPointF(r.left() + notch.x, r.top() + notch.y) << QPointF(r.left(), r.top() + notch.y);
        path.addPolygon(l);
        path.closeSubpath();
        return path;
    }
    path.addRoundedRect(r, 3, 3);
    return path;
}

void drawLegend(QPainter &p, const QRectF &area, const QString &text)
{
    if (text.isEmpty())
        return;
    QFont font(QStringLiteral("DejaVu Sans"));
    // The caption starts at 36% of the key's height, at most 11: a 20-pixel key gives 7.2, set as
    // 7. The pixel size is whole, so the 0.5 steps change the font only every second step.
    // Shrinking stops at 6 even if the text still overflows, and the width less 4 matches the
    // 2-pixel inset drawText uses.
    double size = std::min(11.0, area.height() * 0.36);
    font.setPixelSize(int(size));
    // Shrink a long caption until it fits its key.
    while (size > 6 && QFontMetricsF(font).horizontalAdvance(text) > area.width() - 4) {
        size -= 0.5;
        font.setPixelSize(int(size));
    }
    p.setFont(font);
    p.setPen(kLegend);
    p.drawText(area.adjusted(2, 2, -2, -2), Qt::AlignLeft | Qt::AlignTop, text);
}

} // namespace

QImage renderKeyboard(const QSize &size, const QList<PlacedKey> &keys, const EnterNotch &notch)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QRect bounds;
    for (const PlacedKey &k : keys)
        bounds |= k.rect;
    const QRectF body = QRectF(bounds).adjusted(-4, -4, 4, 4).intersected(QRectF(QPointF(0, 0), QSizeF(size)));
    p.setPen(QPen(kCaseEdge, 1));
    p.setBrush(kCase);
    p.drawRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);

    for (const PlacedKey &k : keys) {
        const QPainterPath shape = keyShape(k, notch);
        p.setPen(QPen(kCapEdge, 1));
        p.setBrush(kCap);
        p.drawPath(shape);
        // A lighter top face gives the cap some depth.
        p.setPen(Qt::NoPen);
        p.setBrush(kCapTop);
        QPainterPath top;
        // The face is inset 2 at the sides, 1 at the top and at least 3 or 18% of the height at
        // the bottom; intersecting it with the cap keeps a notched Enter's face inside its L.
        top.addRect(QRectF(k.rect).adjusted(2, 1, -2, -std::max(3.0, k.rect.height() * 0.18)));
        p.drawPath(shape.intersected(top));
        const QString label = QString::fromUtf8(k.key->label ? k.key->label : k.key->value);
        const QRectF legendArea = k.h > 1 && notch.x > 0 && k.key->dec == 40
            ? QRectF(k.rect).adjusted(notch.x, notch.y, 0, 0)
            : QRectF(k.rect);
        drawLegend(p, legendArea, label);
    }
    return image;
}

QImage renderMouse(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // For a 120 by 216 image the body is 91.2 by 194.4 at (14.4, 10.8).
    const QRectF body(size.width() * 0.12, size.height() * 0.05, size.width() * 0.76, size.height() * 0.9);
    QPainterPath shell;
    shell.addRoundedRect(body, body.width() * 0.48, body.width() * 0.55);
    p.setPen(QPen(kCaseEdge, 1.5));
    p.setBrush(kCase);
    p.drawPath(shell);

    // The two buttons, the wheel and the logo.
    const double split = body.top() + body.height() * 0.38;
    p.setPen(QPen(kCapEdge, 1.5));
    p.drawLine(QPointF(body.left() + 2, split), QPointF(body.right() - 2, split));
    p.drawLine(QPointF(body.center().x(), body.top()), QPointF(body.center().x(), split));
    const QRectF wheel(body.center().x() - 6, body.top() + body.height() * 0.12, 12, body.height() * 0.16);
    p.setBrush(kCapTop);
    p.drawRoundedRect(wheel, 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 49, 53));
    // The logo sits under the logo LED of the layout file (LED 6).
    p.drawEllipse(QPointF(body.center().x(), body.top() + body.height() * 0.76), 7, 7);
    return image;
}
