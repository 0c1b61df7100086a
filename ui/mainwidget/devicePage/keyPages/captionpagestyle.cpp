// The title and key caption style shared by the disable and default pages.
#include "ui/mainwidget/devicePage/keyPages/captionpagestyle.h"

#include "data/themecolors.h"

#include <QLabel>

namespace vuq {

void applyCaptionPageStyle(QLabel *title, QLabel *caption, const ThemeColors &theme)
{
    title->setStyleSheet(
        QStringLiteral("color: rgb(%1); font: bold 11pt \"%2\";").arg(theme.TextDefaultColor, theme.TextFont));
    caption->setStyleSheet(QStringLiteral("color: rgb(%1); border: 1px solid rgb(%1); font: bold 11pt \"%2\";")
                               .arg(theme.TextCheckedColor, theme.TextFont));
}

} // namespace vuq
