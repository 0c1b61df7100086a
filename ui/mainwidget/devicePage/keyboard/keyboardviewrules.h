// Decisions of the keyboard view kept apart from its widgets: captions, the Enter notch, picking and clicks.
#pragma once

#include "data/devicefacts.h"
#include "data/keyboardmodels.h"

#include <QColor>
#include <QPolygon>
#include <QRect>
#include <QString>

namespace vuq {

// Layout coordinates are shifted by the view's 10-pixel margins.
constexpr int KeyboardViewOrigin = 10;

// HID usage IDs the view treats specially.
constexpr int KeyDecPlaceholder = 0;
constexpr int KeyDecEnter = 40;

// A caption that replaces the layout file's on every model; empty when the key has none.
QString fixedKeyCaption(int keyDec);

// The Enter notch of a model (enterNotchForModel) and its rounded side LEDs (modelHasRoundedSideLights) are
// columns of the keyboard model table.

// The outline that clips drawing and clicks of an L-shaped Enter key of width x height;
// the bottom-left notch lies outside it (odd-even filling).
QPolygon enterKeyMask(int width, int height, const EnterNotch &notch);

// A key click in key mode that neither selects nor reports the key.
bool keyClickIgnored(const QString &model, int keyDec, const QString &caption, bool isCurrentKey);

// A drag picks a key when its test point lies in the rectangle spanned by the two corners,
// edges included, whichever corner comes first.
bool dragPicksPoint(const QPoint &testPoint, const QPoint &start, const QPoint &end);

// The test point of a key at (x, y) in the view, in the drag overlay's coordinates.
// It is kept 10 pixels further right and down than the key's corner: picks depend on it.
QPoint keyDragTestPoint(int x, int y);

} // namespace vuq
