// Room beside the text of buttons whose look draws no padding of its own.
#pragma once

#include <QList>

class QPushButton;

namespace vuq {

// Pixels kept clear on either side of the text, so that a button as wide as its text still reads as a button.
constexpr int ButtonTextMargin = 8;

// Makes each button at least as wide as its text in its current font plus the margins, and never narrower than
// its form gives it. Call again after the texts or the font change.
void keepTextRoom(const QList<QPushButton *> &buttons);

} // namespace vuq
