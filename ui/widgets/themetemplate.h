// Filling style-sheet templates with theme entries, and theme entries read as colours.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class QWidget;
struct ThemeColors;

namespace vuq {

// The template with every %1 replaced by values[0], every %2 by values[1], and so on, in one pass: a value that
// itself holds "%2" (a font family, say) is put in as it is and never filled again. Placeholders without a value
// stay as they are. A colour that ends up with four numbers, "rgb(r,g,b,a)", is written "rgba(r,g,b,a)": the
// style-sheet parser would drop the alpha of rgb() with a warning.
QString fillThemeTemplate(const QString &styleTemplate, const QStringList &values);

// The style sheet with every "rgb(" that holds four numbers written "rgba(", so that their alpha holds; where a
// template put its own alpha after an entry that had one (five numbers), the template's alpha holds.
QString withRgbaForAlpha(const QString &styleSheet);

// A rounded push button of the dialogs: %1 border, %2 background, %3 hover background (shown at alpha 130),
// %4 text, %5 text and border while hovered or pressed, %6 font family.
inline constexpr char kRoundedButtonStyle[]
    = "QPushButton{border-radius: 8px; border: 1px solid rgb(%1); background-color: rgb(%2);"
      " color: rgb(%4); font: bold 10pt \"%6\";}"
      "QPushButton:hover{background-color: rgb(%3, 130); border: 1px solid rgb(%5);}"
      "QPushButton:pressed{color: rgb(%5); background-color: rgb(%3); border: 1px solid rgb(%5);}";

// Black, next to transparent, for backgrounds meant to let what lies under them show: an alpha of "1" would be
// read as opaque by the style-sheet parser.
constexpr char kNearlyClear[] = "0,0,0,0.004";

// Readies a page for new style sheets: a new sheet reaches the rules of the widgets below only once the page is
// polished, so a page not shown since the last theme would keep the parts it had already polished (fitted
// captions) in the old colours.
void prepareForNewTheme(QWidget *page);

// "r,g,b" or "r,g,b,a" of a theme entry as a colour with that alpha; a missing or unreadable number reads as 0.
QColor themeColor(const QString &entry, int alpha);

// The same with the entry's own alpha, the fourth number; an entry of three numbers is opaque.
QColor themeColorWithOwnAlpha(const QString &entry);

// The contrast ratio of two opaque colours, 1 to 21, by their relative luminance.
double contrastRatio(const QColor &a, const QColor &b);

// The usual contrast floors: 3:1 for large or bold headline text, 4.5:1 for ordinary text.
constexpr double kLargeTextContrast = 3.0;
constexpr double kBodyTextContrast = 4.5;

// Text drawn on a theme's coloured area: the text entry ("r,g,b[,a]", read opaque) when it reads at minContrast or
// better on the background entry (an entry with an alpha laid over `under`), else the same hue made lighter or
// darker until it does. The names on the red bar are large bold text, for which 3:1 is the usual floor.
QString readableTextEntry(
    const QString &background, const QString &under, const QString &text, double minContrast = kLargeTextContrast);

// The names on the device page's red bar (the device list and the profile name): the theme's text colour, made
// lighter or darker where it would not read there as ordinary text.
QString deviceBarTextColor(const ThemeColors &theme);

// A title-bar picture (":/images/mainpage/<name>"): the light strokes, or their dark twin where those read
// better on the theme's title bar (its two gradient colours).
QString titleBarPicture(const ThemeColors &theme, const QString &name);
// The style sheet of a title-bar button from its pictures <name>Def.png and, under the mouse, <name>Sel.png.
QString titleBarButtonStyle(const ThemeColors &theme, const QString &name);
// A style sheet whose pictures (":/images/<folder>/<name>") are taken from the dark twins (<folder>/dark/<name>)
// where those read better on the ground, a theme entry, and from the light ones elsewhere.
// Pictures without a dark twin are left as they are.
QString picturesOnGround(const QString &style, const QString &ground);
// The same for the style sheets of a widget and of every widget below it. A widget below root that stands on a
// ground of its own (usePicturesForOwnGround) keeps the set for that ground, and so do the widgets below it.
void usePicturesForGround(QWidget *root, const QString &ground);
// For a widget whose pictures stand on a ground other than the page's (a control's face, a swatch frame): takes
// the set for that ground, now and whenever a page it lies on takes the set for its own ground.
void usePicturesForOwnGround(QWidget *widget, const QString &ground);
// For a widget whose style sheet already takes each picture for the ground it stands on in each state (a button
// drawn on a tile of its own while chosen): a page that takes the set for its ground leaves its pictures alone.
void keepPicturesPerState(QWidget *widget);

} // namespace vuq
