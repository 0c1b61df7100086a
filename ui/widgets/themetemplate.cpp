// Filling style-sheet templates with theme entries, and theme entries read as colours.
#include "ui/widgets/themetemplate.h"

#include "data/themecolors.h"

#include <QFile>
#include <QRegularExpression>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace vuq {

namespace {

constexpr int kOpaque = 255;
constexpr double kMaxContrast = 21;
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
    return withRgbaForAlpha(filled);
}

QString withRgbaForAlpha(const QString &styleSheet)
{
    // "rgb(" not preceded by a letter (so never "xrgb("), then four numbers; the fourth may be a fraction.
    static const QRegularExpression fourNumbers(
        QStringLiteral(
            "(?<![A-Za-z_-])rgb\\((\\s*\\d+\\s*,\\s*\\d+\\s*,\\s*\\d+\\s*,\\s*(?:\\d+(?:\\.\\d*)?|\\.\\d+)%?\\s*)\\)"),
        QRegularExpression::CaseInsensitiveOption);
    if (!styleSheet.contains(QLatin1String("rgb"), Qt::CaseInsensitive))
        return styleSheet;
    // A template that adds its own alpha to an entry that has one ("rgb(%1, 130)" with "r,g,b,a"): the
    // template's alpha holds, as for an entry of three numbers.
    static const QRegularExpression fiveNumbers(
        QStringLiteral("(?<![A-Za-z_-])rgba?\\((\\s*\\d+\\s*,\\s*\\d+\\s*,\\s*\\d+\\s*,)"
                       "\\s*(?:\\d+(?:\\.\\d*)?|\\.\\d+)\\s*,(\\s*[\\d.]+%?\\s*)\\)"),
        QRegularExpression::CaseInsensitiveOption);
    QString result = styleSheet;
    result.replace(fiveNumbers, QStringLiteral("rgba(\\1\\2)"));
    result.replace(fourNumbers, QStringLiteral("rgba(\\1)"));
    return result;
}

void prepareForNewTheme(QWidget *page)
{
    page->ensurePolished();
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

double contrastRatio(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto channel = [](int value) {
            const double v = value / 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString readableTextEntry(const QString &background, const QString &under, const QString &text, double minContrast)
{
    constexpr int kLightnessStep = 5;
    const QColor top = themeColorWithOwnAlpha(background);
    const QColor below = themeColor(under, kOpaque);
    const double a = top.alphaF();
    const QColor shown(qRound(top.red() * a + below.red() * (1 - a)), qRound(top.green() * a + below.green() * (1 - a)),
        qRound(top.blue() * a + below.blue() * (1 - a)));
    const QColor colour = themeColor(text, kOpaque);
    if (contrastRatio(colour, shown) >= minContrast)
        return text;
    // Lighter or darker: the way the text already lies from the background, unless only the other way reaches
    // the contrast.
    const QColor black(0, 0, 0);
    const double onWhite = contrastRatio(QColor(255, 255, 255), shown);
    const double onBlack = contrastRatio(black, shown);
    const bool textIsLighter = contrastRatio(colour, black) > contrastRatio(shown, black);
    const bool lighter = textIsLighter ? (onWhite >= minContrast || onWhite >= onBlack)
                                       : !(onBlack >= minContrast || onBlack >= onWhite);
    const int hue = colour.hslHue();
    const int saturation = colour.hslSaturation();
    for (int lightness = colour.lightness(); lightness >= 0 && lightness <= 255;
         lightness += lighter ? kLightnessStep : -kLightnessStep) {
        const QColor step = QColor::fromHsl(hue, saturation, lightness);
        if (contrastRatio(step, shown) >= minContrast)
            return QStringLiteral("%1,%2,%3").arg(step.red()).arg(step.green()).arg(step.blue());
    }
    return lighter ? QStringLiteral("255,255,255") : QStringLiteral("0,0,0");
}

QString deviceBarTextColor(const ThemeColors &theme)
{
    return readableTextEntry(
        theme.DeviceListAreaDefaultBgColor, theme.MainWidgetBgColor, theme.TextDefaultColor, kBodyTextContrast);
}

namespace {

// Whether the pictures in dark strokes read better than the light ones on every one of the grounds.
bool darkPicturesReadBetter(std::initializer_list<QColor> grounds)
{
    // The strokes of the two sets at rest, as the image generator draws them.
    const QColor light(200, 200, 205);
    const QColor dark(30, 30, 35);
    double onLight = kMaxContrast;
    double onDark = kMaxContrast;
    for (const QColor &ground : grounds) {
        onLight = std::min(onLight, contrastRatio(light, ground));
        onDark = std::min(onDark, contrastRatio(dark, ground));
    }
    return onDark > onLight;
}

} // namespace

QString titleBarPicture(const ThemeColors &theme, const QString &name)
{
    const bool dark = darkPicturesReadBetter(
        { themeColor(theme.MainWidgetTitleColorStart, kOpaque), themeColor(theme.MainWidgetTitleColorStop, kOpaque) });
    return (dark ? QStringLiteral(":/images/mainpage/dark/") : QStringLiteral(":/images/mainpage/")) + name;
}

QString titleBarButtonStyle(const ThemeColors &theme, const QString &name)
{
    return QStringLiteral("QPushButton{border-image: url(%1);}"
                          "QPushButton:hover{border-image: url(%2);}"
                          "QPushButton:pressed{border-image: url(%2);}")
        .arg(titleBarPicture(theme, name + QStringLiteral("Def.png")),
            titleBarPicture(theme, name + QStringLiteral("Sel.png")));
}

QString picturesOnGround(const QString &style, const QString &ground)
{
    // url(:/images/...) or url(":/images/..."): the quotes, where there are any, stay.
    static const QRegularExpression picture(
        QStringLiteral("url\\((\"?)(:/images/[^)\"]*?/)(?:dark/)?([^/)\"]+)\\1\\)"));
    const bool dark = darkPicturesReadBetter({ themeColor(ground, kOpaque) });
    QString out;
    int done = 0;
    auto match = picture.globalMatch(style);
    while (match.hasNext()) {
        const QRegularExpressionMatch found = match.next();
        const QString twin = found.captured(2) + QStringLiteral("dark/") + found.captured(3);
        // Only pictures drawn in both strokes change; the coloured ones have no twin.
        if (!QFile::exists(twin))
            continue;
        out += style.midRef(done, found.capturedStart() - done);
        out += QStringLiteral("url(%1%2%1)")
                   .arg(found.captured(1), dark ? twin : found.captured(2) + found.captured(3));
        done = found.capturedEnd();
    }
    return out + style.midRef(done);
}

namespace {

// The dynamic property in which a widget keeps the ground its pictures stand on.
constexpr char kOwnGroundProperty[] = "vuqPictureGround";
// The dynamic property that marks a widget whose pictures are chosen per state by the widget itself.
constexpr char kPicturesPerStateProperty[] = "vuqPicturesPerState";

// The ground of the nearest widget from widget up to root that stands on one of its own; fallback where none does.
QString groundBelow(QWidget *widget, QWidget *root, const QString &fallback)
{
    for (QWidget *at = widget; at; at = at->parentWidget()) {
        const QVariant own = at->property(kOwnGroundProperty);
        if (own.isValid())
            return own.toString();
        if (at == root)
            break;
    }
    return fallback;
}

} // namespace

void usePicturesForGround(QWidget *root, const QString &ground)
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : qAsConst(widgets)) {
        const QString style = widget->styleSheet();
        if (!style.contains(QLatin1String(":/images/")) || widget->property(kPicturesPerStateProperty).toBool())
            continue;
        const QString chosen = picturesOnGround(style, groundBelow(widget, root, ground));
        if (chosen != style)
            widget->setStyleSheet(chosen);
    }
}

void usePicturesForOwnGround(QWidget *widget, const QString &ground)
{
    widget->setProperty(kOwnGroundProperty, ground);
    usePicturesForGround(widget, ground);
}

void keepPicturesPerState(QWidget *widget)
{
    widget->setProperty(kPicturesPerStateProperty, true);
}

} // namespace vuq
