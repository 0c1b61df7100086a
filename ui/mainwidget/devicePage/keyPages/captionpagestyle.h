// The title and key caption style shared by the disable and default pages.
#pragma once

class QLabel;
struct ThemeColors;

namespace vuq {

void applyCaptionPageStyle(QLabel *title, QLabel *caption, const ThemeColors &theme);

} // namespace vuq
