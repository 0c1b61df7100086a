// Filling style-sheet templates with theme entries, and theme entries read as colours.
#include "ui/widgets/themetemplate.h"

namespace vuq {

namespace {

constexpr int kOpaque = 255;
constexpr int kAlphaField = 3;
// Placeholders run from %1 to %99, as with QString::arg.
constexpr int kMaxPlaceholderDigits = 2;

} // namespace

QString fillThemeTemplate(const QString &styleTemplate, const QStringList &values)
{
    QString filled;
    filled.reserve(styleTemplate.size() + 16 * values.size());
    const int size = styleTemplate.size();
    int at = 0;
    while (at < size) {
        const QChar c = styleTemplate.at(at);
        if (c != QLatin1Char('%') || at + 1 >= size || !styleTemplate.at(at + 1).isDigit()) {
            filled.append(c);
            ++at;
            continue;
        }
        int end = at + 1;
        int number = 0;
        while (end < size && end - at <= kMaxPlaceholderDigits && styleTemplate.at(end).isDigit())
            number = number * 10 + styleTemplate.at(end++).digitValue();
        if (number >= 1 && number <= values.size())
            filled.append(values.at(number - 1));
        else
            filled.append(styleTemplate.midRef(at, end - at));
        at = end;
    }
    return filled;
}

QColor themeColor(const QString &entry, int alpha)
{
    const QStringList fields = entry.split(QLatin1Char(','));
    return QColor(fields.value(0).toInt(), fields.value(1).toInt(), fields.value(2).toInt(), alpha);
}

QColor themeColorWithOwnAlpha(const QString &entry)
{
    const QStringList fields = entry.split(QLatin1Char(','));
    const int alpha = fields.size() > kAlphaField ? fields.at(kAlphaField).toInt() : kOpaque;
    return themeColor(entry, alpha);
}

} // namespace vuq
