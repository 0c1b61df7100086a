// What the popup menus share: the theme template of their labels and the click on a label.
#include "ui/widgets/popupmenu.h"

#include "data/themecolors.h"
#include "ui/widgets/themetemplate.h"

namespace {
// The labels' look: %1 text, %2 background, %3 under the mouse, %4 pressed, %5 font family.
const char kMenuStyle[] = "\t\t\tQLabel{\t\t\t\tcolor: rgb(%1);\t\t\t\tfont: bold 12pt \"%5\";"
                          "\t\t\t\tbackground-color: rgb(%2);\t\t\t}\t\t\t\t\t\tQLabel:hover{"
                          "\t\t\t\tbackground-color: rgb(%3);\t\t\t}\t\t\t\t\t\tQLabel:pressed{"
                          "\t\t\t\tbackground-color: rgb(%4);\t\t\t}\t\t";
} // namespace

namespace vuq {

PopupMenuColors deviceMenuColors(const ThemeColors &theme)
{
    return { theme.DeviceLeftAreaItemTextDefaultColor, theme.DeviceCenterBgColor, theme.DeviceLeftAreaItemHoverColor,
        theme.DeviceLeftAreaItemSelectedColor, theme.TextFont };
}

PopupMenuColors macroMenuColors(const ThemeColors &theme)
{
    return { theme.MacroListItemTextColor, theme.MacroLeftBgColor, theme.MacroListItemHoverColor,
        theme.MacroListItemSelectedColor, theme.TextFont };
}

QString popupMenuStyleSheet(const PopupMenuColors &colors)
{
    return vuq::fillThemeTemplate(QString::fromLatin1(kMenuStyle),
        { colors.text, colors.background, colors.hover, colors.pressed, colors.fontFamily });
}

} // namespace vuq
