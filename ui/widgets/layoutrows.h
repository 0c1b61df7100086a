// Emptying a list of row widgets kept in a layout above its closing spacer.
#pragma once

class QLayout;

namespace vuq {

// Takes every item but the last (the spacer or stretch that keeps the rows together) out of the layout. The row
// widgets are hidden at once and deleted once the running event is over, since a click on a row can be what empties
// the list.
void removeRowsAboveLast(QLayout *layout);

} // namespace vuq
