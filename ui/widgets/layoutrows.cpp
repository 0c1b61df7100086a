#include "ui/widgets/layoutrows.h"

#include <QLayout>
#include <QWidget>

namespace vuq {

void removeRowsAboveLast(QLayout *layout)
{
    while (layout->count() > 1) {
        QLayoutItem *item = layout->takeAt(0);
        if (QWidget *widget = item->widget()) {
            // Hidden where it is rather than taken out of the window: leaving the window walks the window's
            // whole focus chain and restyles the row, which made emptying a list of a thousand rows take seconds.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

} // namespace vuq
