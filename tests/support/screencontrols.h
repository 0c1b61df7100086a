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
// better), and the chosen one's picture against the tile it stands on; among a group's tabs (push buttons with a
// text), the chosen one against each of the others, by more than hue (their faces or texts at 3:1, or a line under
// the chosen one's text that the others lack); the bar under the opened device's entry
// against the strip above it; and the program's logo against its ground. Each must read at 3:1; `text` names the
// part. With `frames`, also the frame of each push button with a text against the ground just above it, and top's
// own border against the ground just inside it (a dialog's box).
enum class Frames { Skip, Read };
QList<ScreenText> readScreenControls(
    QWidget *top, const QImage &picture, const QString &place, Frames frames = Frames::Skip);

// The frames of these controls below top (push buttons, and panels that act as buttons), each at the middle of its
// top edge against the ground just above it, at 3:1.
QList<ScreenText> readControlFrames(
    QWidget *top, const QImage &picture, const QString &place, const QList<QWidget *> &controls);

} // namespace vuqtest
