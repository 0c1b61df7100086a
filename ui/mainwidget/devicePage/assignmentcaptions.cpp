// Captions of key assignments shared by the device page and the custom-key list.
#include "ui/mainwidget/devicePage/assignmentcaptions.h"

namespace vuq {

namespace {

constexpr int kModifierBits = 8;
const char *const kModifierNames[kModifierBits] = { "L_CTRL", "L_SHIFT", "L_ALT", "L_WIN", "R_CTRL", "R_SHIFT",
    "R_ALT", "R_WIN" };

} // namespace

QStringList modifierNames(int mask)
{
    QStringList names;
    for (int bit = 0; bit < kModifierBits; ++bit)
        if (mask & (1 << bit))
            names << QLatin1String(kModifierNames[bit]);
    return names;
}

QString combinationCaption(const QString &value, const QMap<int, QString> &keyNames)
{
    const QStringList fields = value.split(QLatin1Char(','));
    QStringList parts = modifierNames(fields.value(0).trimmed().toInt());
    if (fields.size() > 1) {
        bool isNumber = false;
        const int usage = fields.at(1).trimmed().toInt(&isNumber);
        if (isNumber && keyNames.contains(usage))
            parts << keyNames.value(usage);
    }
    return parts.join(QLatin1Char('+'));
}

} // namespace vuq
