// The colours every toast of the program takes from the theme.
#pragma once

class CbNotice;
struct ThemeColors;

namespace vuq {

// An opaque box in the theme's ground colour, so that nothing beneath shows through, and the theme's checked text
// colour, made lighter or darker where it would read at less than 4.5:1 on that box.
void themeNotice(CbNotice &notice, const ThemeColors &theme);

} // namespace vuq
