// Mouse events sent straight to a widget, for drags that QTest's helpers do not deliver offscreen.
#pragma once

#include <QPoint>
#include <Qt>

class QWidget;

namespace vuqtest {

// A move with the given buttons held, at pos in the widget's coordinates. Goes through the
// application, so an ignored move reaches the parent as it would on screen.
void sendMouseMove(QWidget *widget, QPoint pos, Qt::MouseButtons held = Qt::LeftButton);

} // namespace vuqtest
