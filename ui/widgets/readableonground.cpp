// Colours and pictures chosen for the grounds they stand on.
#include "ui/widgets/readableonground.h"

#include <QColor>
#include <QRegularExpression>

#include <algorithm>

namespace vuq {

namespace {

constexpr int kOpaque = 255;
constexpr double kMaxContrast = 21;

} // namespace

QString readableTextOnGrounds(
    const QStringList &backgrounds, const QString &under, const QString &text, double minContrast)
{
    // Each step moves the text away from one ground; the grounds of one list lie on the same side of it, so a
    // second pass finds nothing more to change.
    constexpr int kPasses = 3;
    QString readable = text;
    for (int pass = 0; pass < kPasses; ++pass) {
        const QString before = readable;
        for (const QString &background : backgrounds)
            readable = readableTextEntry(background, under, readable, minContrast);
        if (readable == before)
            break;
    }
    return readable;
}

QString frameOnGround(const QString &frame, const QString &ground)
{
    return readableTextEntry(ground, ground, frame, kControlContrast);
}

QColor shownColour(const QString &entry, const QString &under)
{
    const QColor top = themeColorWithOwnAlpha(entry);
    const QColor below = themeColor(under, kOpaque);
    const double a = top.alphaF();
    return QColor(qRound(top.red() * a + below.red() * (1 - a)), qRound(top.green() * a + below.green() * (1 - a)),
        qRound(top.blue() * a + below.blue() * (1 - a)));
}

QString indicatorsOnGrounds(const QString &style, const QStringList &grounds)
{
    // The marks of the three sets as the image generator draws them: the usual grey when off and blue when on,
    // the light marks and the dark marks.
    const QColor usualOff(128, 128, 132);
    const QColor usualOn(0, 120, 215);
    const QColor lightMarks(255, 255, 255);
    const QColor darkMarks(30, 30, 35);
    double usual = kMaxContrast;
    double light = kMaxContrast;
    double dark = kMaxContrast;
    for (const QString &entry : grounds) {
        const QColor ground = themeColor(entry, kOpaque);
        usual = std::min({ usual, contrastRatio(usualOff, ground), contrastRatio(usualOn, ground) });
        light = std::min(light, contrastRatio(lightMarks, ground));
        dark = std::min(dark, contrastRatio(darkMarks, ground));
    }
    // A mark's strokes are 1.5 pixels wide and drawn softened at their edges, where they show about three quarters
    // of their colour: a set must read a quarter better than 3:1 to read at 3:1 there.
    constexpr double kSoftenedEdge = 1.25;
    QString folder;
    if (usual < kLargeTextContrast * kSoftenedEdge)
        folder = light >= dark ? QStringLiteral("lightMarks/") : QStringLiteral("darkMarks/");
    static const QRegularExpression indicator(
        QStringLiteral(":/images/publicIco/(?:lightMarks/|darkMarks/)?((?:checkBox|radio)(?:Def|Sel)\\.png)"));
    return QString(style).replace(indicator, QStringLiteral(":/images/publicIco/") + folder + QStringLiteral("\\1"));
}

} // namespace vuq
