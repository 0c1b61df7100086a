// Mouse events sent straight to a widget.
#include "mouseevents.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace vuqtest {

void sendMouseMove(QWidget *widget, QPoint pos, Qt::MouseButtons held)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace vuqtest
