// The short texts the onboard keyboard and the mouse picture show for a stored assignment: macro play mode, key
// combination, mouse function, multimedia function and shortcut. Plain functions of the stored texts; translated in the
// device page's context.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace vuq {

// "Play once" .. "Play while assigned key is pressed" for the macro modes 1 to 4; empty for any other mode.
QString macroPlayModeText(int mode);

// The macro's caption: its name, a line break and the play-mode text.
QString macroAssignmentCaption(const QString &macroName, int mode);

// "mask,usage" as the modifiers' names ("L_CTRL" .. "R_WIN", bit 0 to bit 7) and the key's caption from `keyNames`,
// joined by "+"; a key without a caption is left out. A missing or non-numeric part counts as 0, and a negative
// mask names no modifier.
QString combinationCaption(const QByteArray &value, const QMap<int, QString> &keyNames);

// "L_CTRL" .. "R_WIN" for the bits 0 to 7 of a combination's modifier mask; empty for any other bit.
QString modifierName(int bit);

// "Mouse Left" .. "Sniper Key" for the mouse functions 0 to 7, "Unknow" for any other number.
QString mouseFunctionCaption(int function);

// "Volume Up" .. "Email" for the multimedia functions 0 to 12 ("Unknow" for 7, which the multimedia page does
// not offer, and for any other number).
QString multimediaCaption(int function);

// "Close window" .. "Save" for the system shortcuts 0 to 11 (1 has an empty caption), "Unknow" for any other.
QString shortcutCaption(int shortcut);

// "Unknow": the caption of an assignment that no table names.
QString unknownCaption();

} // namespace vuq
