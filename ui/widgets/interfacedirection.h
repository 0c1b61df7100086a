// The direction in which the interface's language is written.
#pragma once

#include <QString>
#include <Qt>

namespace vuq {

// Right to left for a language written that way (its language file says so), else left to right. The windows keep
// their layout; texts the program paints itself (toasts) run in this direction, so that a sentence keeps the order
// of its words around names in Latin letters.
Qt::LayoutDirection interfaceTextDirection();

// A line for a widget that takes a paragraph's direction from its first letter (a label): in a right-to-left
// interface it starts with the right-to-left mark, so that it runs from the right also when it begins with a Latin
// name; otherwise, and when empty, as it is.
QString lineInInterfaceDirection(const QString &line);

} // namespace vuq
