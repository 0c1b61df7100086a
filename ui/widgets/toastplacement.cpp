// Where an owner's toast goes so that it covers none of the owner's controls.
#include "ui/widgets/toastplacement.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRect>
#include <QVector>
#include <QWidget>

namespace vuq {

namespace {
// The space kept between the toast and a control it moves away from.
constexpr int kControlGap = 4;

bool isControl(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QAbstractSlider *>(widget)
        || qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QAbstractSpinBox *>(widget) || widget->property(kToastKeepsClearProperty).toBool();
}

// The part of a widget that can be seen in the owner: a control that a scroll area shows in part (a tile of a long
// list) keeps the toast off that part only, not off what lies past the area's edge.
QRect seenPart(const QWidget &widget, const QWidget &owner)
{
    QRect seen(widget.mapTo(&owner, QPoint(0, 0)), widget.size());
    for (const QWidget *around = widget.parentWidget(); around && around != &owner; around = around->parentWidget())
        seen &= QRect(around->mapTo(&owner, QPoint(0, 0)), around->size());
    return seen;
}
} // namespace

QPoint toastCentreClearOfControls(const QWidget &owner, QSize box, QPoint preferred)
{
    QVector<QRect> controls;
    for (const QWidget *widget : owner.findChildren<QWidget *>()) {
        if (!isControl(widget) || !widget->isVisibleTo(&owner))
            continue;
        const QRect seen = seenPart(*widget, owner);
        if (!seen.isEmpty())
            controls << seen.adjusted(-kControlGap, -kControlGap, kControlGap, kControlGap);
    }
    const auto boxAt
        = [&](int centreY) { return QRect(QPoint(preferred.x() - box.width() / 2, centreY - box.height() / 2), box); };
    const auto isClear = [&](int centreY) {
        const QRect candidate = boxAt(centreY);
        if (!owner.rect().contains(candidate))
            return false;
        for (const QRect &control : qAsConst(controls))
            if (control.intersects(candidate))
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
