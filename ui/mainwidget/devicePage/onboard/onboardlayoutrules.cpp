// Where the onboard page's layout files lie.
#include "ui/mainwidget/devicePage/onboard/onboardlayoutrules.h"

#include "data/onboardfiles.h"

namespace vuq {

QString onboardLayoutPath(const QString &model)
{
    return QString::fromLatin1(OnboardResourceDir) + QStringLiteral("KeyInfo_") + model + QStringLiteral(".config");
}

} // namespace vuq
