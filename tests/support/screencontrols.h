// The controls a window shows, read on its drawn pixels: each part a user must see to use a control, or to tell
// what is chosen, against what lies beside it, with the floor such a part must reach.
#pragma once

#include "screentexts.h"

#include <QImage>
#include <QList>
#include <QString>

class QWidget;

namespace vuqtest {

// Below top, as drawn in picture: each slider's track, on either side of its handle, and its handle against the
// ground round them; each progress bar against its row; among a group's small picture buttons, the chosen one
// against each of the others (by the colour most of each shows, or by their strokes, whichever tells them apart
// better); the bar under the opened device's entry against the strip above it; and the program's logo against its
// ground. Each must read at 3:1; `text` names the part.
QList<ScreenText> readScreenControls(QWidget *top, const QImage &picture, const QString &place);

} // namespace vuqtest
