// The direction in which the interface's language is written.
#pragma once

#include <Qt>

namespace vuq {

// Right to left for a language written that way (its language file says so), else left to right. The windows keep
// their layout; texts the program paints itself (toasts) run in this direction, so that a sentence keeps the order
// of its words around names in Latin letters.
Qt::LayoutDirection interfaceTextDirection();

} // namespace vuq
