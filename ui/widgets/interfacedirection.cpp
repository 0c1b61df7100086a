// The direction in which the interface's language is written.
#include "ui/widgets/interfacedirection.h"

#include <QCoreApplication>

namespace vuq {

Qt::LayoutDirection interfaceTextDirection()
{
    // Not shown: each language file gives "RTL" or "LTR" here.
    const QString direction = QCoreApplication::translate("InterfaceDirection", "LTR",
        "The direction in which this language is written: LTR (left to right) or RTL (right to left)");
    return direction == QLatin1String("RTL") ? Qt::RightToLeft : Qt::LeftToRight;
}

QString lineInInterfaceDirection(const QString &line)
{
    constexpr QChar kRightToLeftMark(0x200F);
    if (line.isEmpty() || interfaceTextDirection() != Qt::RightToLeft)
        return line;
    return kRightToLeftMark + line;
}

} // namespace vuq
