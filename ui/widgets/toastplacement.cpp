// Where an owner's toast goes so that it covers none of the owner's buttons.
#include "ui/widgets/toastplacement.h"

#include <QAbstractButton>
#include <QRect>
#include <QVector>
#include <QWidget>

namespace vuq {

namespace {
// The space kept between the toast and a button it moves away from.
constexpr int kButtonGap = 4;
} // namespace

QPoint toastCentreClearOfButtons(const QWidget &owner, QSize box, QPoint preferred)
{
    QVector<QRect> buttons;
    for (const QAbstractButton *button : owner.findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(&owner))
            buttons << QRect(button->mapTo(&owner, QPoint(0, 0)), button->size())
                           .adjusted(-kButtonGap, -kButtonGap, kButtonGap, kButtonGap);
    }
    const auto boxAt
        = [&](int centreY) { return QRect(QPoint(preferred.x() - box.width() / 2, centreY - box.height() / 2), box); };
    const auto isClear = [&](int centreY) {
        const QRect candidate = boxAt(centreY);
        if (!owner.rect().contains(candidate))
            return false;
        for (const QRect &button : qAsConst(buttons))
            if (button.intersects(candidate))
                return false;
        return true;
    };
    if (isClear(preferred.y()))
        return preferred;
    // Each pixel row away from the preferred one, below first, until both ways have left the owner.
    for (int step = 1; step < owner.height(); ++step) {
        for (const int y : { preferred.y() + step, preferred.y() - step }) {
            if (isClear(y))
                return QPoint(preferred.x(), y);
        }
    }
    return preferred;
}

} // namespace vuq
