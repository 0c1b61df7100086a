/*
 * Wraps a path as a quoted style-sheet url.
 */
#include "ui/widgets/stylesheeturl.h"

namespace vuq {

QString styleSheetUrl(QString path)
{
    // Backslashes go first, so quote escapes aren't doubled.
    path.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1String("url(\"") + path + QLatin1String("\")");
}

} // namespace vuq
