#include "ui/widgets/layoutrows.h"

#include <QLayout>
#include <QWidget>

namespace vuq {

void removeRowsAboveLast(QLayout *layout)
{
    while (layout->count() > 1) {
        QLayoutItem *item = layout->takeAt(0);
        if (QWidget *widget = item->widget()) {
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
}

} // namespace vuq
