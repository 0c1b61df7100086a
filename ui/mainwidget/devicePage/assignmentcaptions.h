// Captions of key assignments shared by the device page and the custom-key list; no widgets.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace vuq {

// The names of the set bits of a modifier mask, bit 0 first: L_CTRL, L_SHIFT, L_ALT, L_WIN, R_CTRL, R_SHIFT, R_ALT,
// R_WIN. Bits above 7 are not read.
QStringList modifierNames(int mask);

// A combination's caption from its stored value "mask,usage": the modifier names, then the usage's caption when
// the map has one, joined by "+" ("3,4" with 4 captioned A gives L_CTRL+L_SHIFT+A). A value without a comma gives
// the modifier names alone.
QString combinationCaption(const QString &value, const QMap<int, QString> &keyNames);

} // namespace vuq
