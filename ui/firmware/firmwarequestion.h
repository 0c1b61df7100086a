// The look of the questions the firmware upgrade asks: the upgrade window's own.
#pragma once

#include <QString>

class QMessageBox;
struct ThemeColors;

namespace vuq {

// A frame (a border or a button's outline), a theme entry, as it stands on the upgrade window's ground: the entry
// where it reads there at 3:1, else the same hue made lighter or darker until it does.
QString upgradeFrameEntry(const QString &frame, const QString &ground);

// The question on the upgrade window's ground with the window's border, its text in the theme's text colour and
// its answers as the window's rounded buttons, the default answer (the one Return gives) framed in the accent.
void themeFirmwareQuestion(QMessageBox &question, const ThemeColors &theme);

} // namespace vuq
