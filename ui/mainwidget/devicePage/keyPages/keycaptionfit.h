// What an on-screen key shows of its name in the room the key gives it.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace vuq {

// The forms of a key name to try, longest first: the name itself, then the keycap short forms ("Print Screen",
// "PrtSc"; "Num Lock", "NumLk", "Num"). A name without short forms is its only form.
QStringList keyCaptionForms(const QString &name);

struct FittedKeyCaption
{
    QString text; // as drawn
    int stretch; // QFont::setStretch value of the font to draw it in (100: the font as given)
    bool whole; // the text is the name itself; otherwise the name belongs in the tool tip
};

// The first form that fits `room` pixels in the font; else the first form that fits set condensed (the same
// size, narrower letters, never below `MinimumKeyCaptionStretch`); else the shortest form elided with "…".
FittedKeyCaption fitKeyCaption(const QFont &font, const QString &name, int room);

constexpr int MinimumKeyCaptionStretch = 70;

} // namespace vuq
