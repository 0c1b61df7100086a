#include "ui/mainwidget/devicePage/onboard/onboardlayoutrules.h"

#include "data/onboardfiles.h"

#include <iterator>

namespace vuq {

namespace {

struct WidthRow
{
    const char *model;
    int width;
};

constexpr int kWidePage = 700;

const WidthRow kWidths[] = {
    { "Kbx075QQQQ", 571 },
    { "Kbx046Q", 571 },
    { "Kbx004QQQQQ", 571 },
    { "Kbx040Q", 571 },
    { "Kbx077", 571 },
    { "Kbx059Q", 571 },
    { "Kbx012QQQQQ", 571 },
    { "Kbx014QQQ", 571 },
    { "Kbx015QQQQQ", 571 },
    { "Kbx081Q", 571 },
    { "Kbx050QQQQQ", 571 },
    { "Kbx051QQQQQQQ", 571 },
    { "Kbx049QQQQQQQ", 571 },
    { "Kbx072Q", 594 },
    { "Kbx083QQQQQ", 521 },
    { "Kbx092QQQQQ", 587 },
    { "Kbx098QQ", 587 },
    { "Kbx079QQQ", 587 },
    { "Kbx056QQQ", 587 },
    { "Kb82", 587 },
    { "Kbx096QQQQ", 587 },
    { "Kbx058QQQQQ", 580 },
    { "Kbx057QQQQQ", 580 },
    { "Kbx101QQQ", 580 },
    { "Kbx005QQQQ", 245 },
    { "Kbx060", 145 },
};

const char *const kSpecialEnterModels[] = { "Kbx057QQQQQ", "Kbx058QQQQQ", "Kbx101QQQ" };

} // namespace

QString onboardLayoutPath(const QString &model)
{
    return QString::fromLatin1(OnboardResourceDir) + QStringLiteral("KeyInfo_") + model + QStringLiteral(".config");
}

int onboardPageWidth(const QString &model)
{
    for (const WidthRow &row : kWidths) {
        if (model == QLatin1String(row.model))
            return row.width;
    }
    return kWidePage;
}

bool onboardHasSpecialEnter(const QString &model)
{
    for (const char *name : kSpecialEnterModels) {
        if (model == QLatin1String(name))
            return true;
    }
    return false;
}

} // namespace vuq
