// Filling style-sheet templates with theme entries, and theme entries read as colours.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

namespace vuq {

// The template with every %1 replaced by values[0], every %2 by values[1], and so on, in one pass: a value that
// itself holds "%2" (a font family, say) is put in as it is and never filled again. Placeholders without a value
// stay as they are.
QString fillThemeTemplate(const QString &styleTemplate, const QStringList &values);

// Black, next to transparent, for backgrounds meant to let what lies under them show: an alpha of "1" would be
// read as opaque by the style-sheet parser.
constexpr char kNearlyClear[] = "0,0,0,0.004";

// "r,g,b" or "r,g,b,a" of a theme entry as a colour with that alpha; a missing or unreadable number reads as 0.
QColor themeColor(const QString &entry, int alpha);

// The same with the entry's own alpha, the fourth number; an entry of three numbers is opaque.
QColor themeColorWithOwnAlpha(const QString &entry);

} // namespace vuq
