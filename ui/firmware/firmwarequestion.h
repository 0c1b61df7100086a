// The look of the questions the firmware upgrade asks: the upgrade window's own.
#pragma once

class QMessageBox;
struct ThemeColors;

namespace vuq {

// The question on the upgrade window's ground with the window's border, its text in the theme's text colour and
// its answers as the window's rounded buttons.
void themeFirmwareQuestion(QMessageBox &question, const ThemeColors &theme);

} // namespace vuq
