// The colours every toast of the program takes from the theme.
#include "ui/widgets/noticetheme.h"

#include "data/themecolors.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/themetemplate.h"

namespace vuq {

namespace {
constexpr int kOpaque = 255;
} // namespace

void themeNotice(CbNotice &notice, const ThemeColors &theme)
{
    const QColor box = themeColor(theme.AllBgColor, kOpaque);
    const QString boxEntry = QStringLiteral("%1,%2,%3").arg(box.red()).arg(box.green()).arg(box.blue());
    notice.setBoxColor(box);
    notice.setTextColor(
        themeColor(readableTextEntry(boxEntry, boxEntry, theme.TextCheckedColor, kBodyTextContrast), kOpaque));
}

} // namespace vuq
