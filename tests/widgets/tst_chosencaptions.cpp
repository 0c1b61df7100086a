// In every theme the chosen tab and side-menu caption is plainly the chosen one: it stands apart from the others by
// its colour, never paler than they are, and where it has its ground's own hue, so that only its lightness sets it
// off, it reads there at least as strongly as they do (that both read on their ground the every-text test sees on
// screen); and each theme's ground keeps the hue of its first design (the pink one its lightness too, so that it
// reads as pink).
#include "contrastreading.h"
#include "data/ddatamanager.h"
#include "data/themecolors.h"
#include "ui/widgets/themetemplate.h"

#include <cmath>

#include <QtMath>
#include <QtTest>

#include <array>

namespace {

// The chosen caption differs from the others at least this much (CIE 1976 colour distance) and is at least this
// much more colourful (CIE chroma): a hue of its own, not a paler shade of theirs.
constexpr double kLeastDistance = 45;
constexpr double kLeastMoreChroma = 30;
// A caption whose hue lies this many degrees or more from its ground's, or on a ground of hardly any hue (HSL
// saturation of 255), is set off by its hue.
constexpr int kHueApart = 60;
constexpr int kColouredGround = 60;
// The theme's ground stays within this many degrees of the hue it was first drawn in.
constexpr int kHueTolerance = 12;

std::array<double, 3> lab(const QColor &colour)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : qPow((c + 0.055) / 1.055, 2.4); };
    const double r = linear(colour.redF());
    const double g = linear(colour.greenF());
    const double b = linear(colour.blueF());
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    const auto f = [](double t) { return t > 0.008856 ? qPow(t, 1.0 / 3) : 7.787 * t + 16.0 / 116; };
    return { 116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z)) };
}

double chroma(const QColor &colour)
{
    const auto c = lab(colour);
    return std::hypot(c[1], c[2]);
}

double distance(const QColor &a, const QColor &b)
{
    const auto p = lab(a);
    const auto q = lab(b);
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]));
}

QColor opaque(const QString &entry)
{
    return vuq::themeColor(entry, 255);
}

} // namespace

class TestChosenCaptions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void chosenStandsApart_data();
    void chosenStandsApart();
    void groundKeepsItsHue_data();
    void groundKeepsItsHue();
};

void TestChosenCaptions::chosenStandsApart_data()
{
    vuqtest::addAllThemeRows();
}

// The main window's tabs and the device page's side menu: the caption of what is chosen against the caption of what
// is not.
void TestChosenCaptions::chosenStandsApart()
{
    QFETCH(int, theme);
    DDataManager::getInstance()->loadThemeConfig(theme);
    const ThemeColors c = DDataManager::getInstance()->getThemeColors();
    struct Pair
    {
        const char *name;
        QString other, chosen;
        QStringList grounds;
    };
    const Pair pairs[] = {
        { "main window tabs", c.TextDefaultColor, c.TextCheckedColor,
            { c.MainWidgetTitleColorStart, c.MainWidgetTitleColorStop } },
        { "device page side menu", c.DeviceLeftAreaItemTextDefaultColor, c.DeviceLeftAreaItemTextSelectedColor,
            { c.DeviceLeftBgColor, c.DeviceLeftAreaItemSelectedColor, c.DeviceLeftAreaItemHoverColor } },
    };
    for (const Pair &pair : pairs) {
        const QColor other = opaque(pair.other);
        const QColor chosen = opaque(pair.chosen);
        const QString what
            = QStringLiteral("%1: %2 chosen, %3 not").arg(QLatin1String(pair.name), chosen.name(), other.name());
        QVERIFY2(distance(chosen, other) >= kLeastDistance,
            qPrintable(what + QStringLiteral(": apart by %1").arg(distance(chosen, other), 0, 'f', 1)));
        QVERIFY2(chroma(chosen) >= chroma(other) + kLeastMoreChroma,
            qPrintable(what
                + QStringLiteral(": chroma %1 against %2")
                      .arg(chroma(chosen), 0, 'f', 1)
                      .arg(chroma(other), 0, 'f', 1)));
        for (const QString &entry : pair.grounds) {
            const QColor ground = opaque(entry);
            const int apart = qAbs(ground.hslHue() - chosen.hslHue());
            if (ground.hslHue() < 0 || ground.hslSaturation() < kColouredGround
                || qMin(apart, 360 - apart) >= kHueApart)
                continue;
            const double chosenReads = vuq::contrastRatio(chosen, ground);
            const double otherReads = vuq::contrastRatio(other, ground);
            QVERIFY2(chosenReads >= otherReads,
                qPrintable(what
                    + QStringLiteral(" on %1: reads %2, the others %3")
                          .arg(ground.name())
                          .arg(chosenReads, 0, 'f', 2)
                          .arg(otherReads, 0, 'f', 2)));
        }
    }
}

void TestChosenCaptions::groundKeepsItsHue_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("hue");
    QTest::addColumn<double>("leastLightness");
    // The blue and pink themes' first main-window grounds: 100,149,237 and 255,80,255.
    QTest::newRow("blue") << 2 << 219 << 0.0;
    QTest::newRow("pink") << 3 << 300 << 0.6;
}

// The window's ground, and the settings' and the upgrade window's, keep its hue, and the pink one reads as pink,
// not plum.
void TestChosenCaptions::groundKeepsItsHue()
{
    QFETCH(int, theme);
    QFETCH(int, hue);
    QFETCH(double, leastLightness);
    DDataManager::getInstance()->loadThemeConfig(theme);
    const ThemeColors c = DDataManager::getInstance()->getThemeColors();
    for (const QString &entry :
        { c.MainWidgetBgColor, c.HomeBgColor, c.DeviceLeftBgColor, c.SettingsBgColor, c.UpgradeBgColor }) {
        const QColor ground = opaque(entry);
        const int off = qAbs(ground.hslHue() - hue);
        QVERIFY2(qMin(off, 360 - off) <= kHueTolerance, qPrintable(entry));
        QVERIFY2(ground.lightnessF() >= leastLightness, qPrintable(entry));
    }
}

QTEST_MAIN(TestChosenCaptions)
#include "tst_chosencaptions.moc"
