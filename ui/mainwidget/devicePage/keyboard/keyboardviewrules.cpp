// Decisions of the keyboard view kept apart from its widgets.
#include "ui/mainwidget/devicePage/keyboard/keyboardviewrules.h"

#include "data/devicefacts.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>

namespace vuq {

namespace {

// Keys of the model with fixed keys (usage IDs 38, 39 and 41) that a click in key mode leaves alone.
constexpr std::array<int, 3> kFixedKeysOfModel = { 38, 39, kKeyCodeEscape };

} // namespace

// Only the key codes listed get a caption; any other code returns an empty string, which the
// header defines as "no fixed caption". The apostrophe code and 504 share one caption, and the two
// captions passed through translate under the "keyboardPage" context can be replaced by a
// translation file while the rest stay as written.
QString fixedKeyCaption(int keyDec)
{
    switch (keyDec) {
    case kKeyCodeApostrophe:
    case 504:
        return apostropheKeyCaption();
    case 135:
        return QStringLiteral("\\-");
    case 136:
        return QStringLiteral("カタカナ/ひらかな");
    case 137:
        return QStringLiteral("￥|-");
    case 138:
        return QStringLiteral("変換 ");
    case 139:
        return QStringLiteral("無変換");
    case 144:
        return QCoreApplication::translate("keyboardPage", "한영");
    case 145:
        return QCoreApplication::translate("keyboardPage", "한자");
    default:
        return QString();
    }
}

QPolygon enterKeyMask(int width, int height, const EnterNotch &notch)
{
    // Walks the outline clockwise from the left edge just below the notch. For example, width 60,
    // height 40 and notch (20, 18) give (0,21), (17,21), (17,40), (60,40), (60,0), (0,0), (0,18),
    // which leaves the block left of x 17 and below y 21 outside the key.
    return QPolygon({ QPoint(0, notch.y + 3), QPoint(notch.x - 3, notch.y + 3), QPoint(notch.x - 3, height),
        QPoint(width, height), QPoint(width, 0), QPoint(0, 0), QPoint(0, notch.y) });
}

bool keyClickIgnored(const QString &model, int keyDec, const QString &caption, bool isCurrentKey)
{
    // The current key is ignored before its caption or model is looked at.
    if (isCurrentKey)
        return true;
    // The caption is copied before quotes are stripped, so both "Fn" and a quoted "Fn" match,
    // while the caller's string stays unchanged. The comparison is case-sensitive.
    if (QString(caption).remove(QLatin1Char('"')) == QLatin1String("Fn"))
        return true;
    // The fixed-key list only counts on models with ModelFact::FixedKeys; on any other model those
    // codes click normally.
    return vuq::modelHas(model, vuq::ModelFact::FixedKeys)
        && std::find(kFixedKeysOfModel.begin(), kFixedKeysOfModel.end(), keyDec) != kFixedKeysOfModel.end();
}

bool dragPicksPoint(const QPoint &testPoint, const QPoint &start, const QPoint &end)
{
    // Taking the min and max of each axis makes the corner order irrelevant. For example, start
    // (50,30) and end (10,80) still pick the point (10,30), because edges count.
    const auto within = [](int v, int a, int b) { return v >= std::min(a, b) && v <= std::max(a, b); };
    return within(testPoint.x(), start.x(), end.x()) && within(testPoint.y(), start.y(), end.y());
}

QPoint keyDragTestPoint(int x, int y)
{
    // For example, a key at (100, 40) is tested at (110, 50).
    return QPoint(x + KeyboardViewOrigin, y + KeyboardViewOrigin);
}

} // namespace vuq
