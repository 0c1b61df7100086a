// Free fonts that stand in for the Windows font the forms were drawn with.
#pragma once

#include <QString>
#include <QStringList>

namespace vuq {

// The Debian package of the first stand-in, named in the log when no stand-in is installed.
inline const char StandInFontPackage[] = "fonts-wqy-microhei";

// The candidates, best first: fonts with Chinese, Japanese and Korean letters whose Latin letters are
// about as wide as the forms expect (WenQuanYi Micro Hei cuts the fewest English texts of them), then a
// font with Arabic letters, which none of the first have.
QStringList standInCandidates();

// The installed candidates in the order above; empty when none of the CJK candidates is installed.
QStringList installedStandIns(const QStringList &installedFamilies);

// Makes a family that is not installed resolve to the installed stand-ins, through Qt's font
// substitution, so that every font asking for it gets them; the first stand-in draws the text and the
// later ones the letters it lacks. Returns the family that draws the text: the family itself when it is
// installed or when no stand-in is, else the first stand-in. Says once per process in the log when no
// stand-in is installed and the system's default font is used. Call it before the first text of the
// family is drawn: fonts already drawn keep the font they found.
QString provideFontFamily(const QString &family);

} // namespace vuq
