// Every text a window shows, read on its drawn pixels: the colour of the text's glyphs against the ground painted
// beneath them, with the floor that text must reach.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

class QFont;
class QWidget;

namespace vuqtest {

struct ScreenText
{
    QString place; // the page or window, and the theme
    QString widget; // object name (and class) of the widget that shows the text
    QString text;
    QColor ink;
    QColor ground;
    double contrast = 1;
    double floor = 4.5;
    QString describe() const;
};

// The colour most of the area's edge has (the ground) and, among the colours that fill at least a few of its pixels
// (so that a stray pixel at an anti-aliased edge does not count), the one that stands out most from it: for a
// picture that is a control's mark, read whole.
ScreenText readInk(const QImage &picture, const QRect &area);

// Large text (24 px, or 18.66 px bold) only needs 3:1.
bool isLargeText(const QFont &font);

// Every shown text below top (labels, buttons, tick boxes and radio buttons, line edits, group titles, combo boxes
// and the device page's side-menu entries), read on top's picture, with the floor each must reach: 4.5:1, or 3:1
// for large text, for the marks of controls ("+" buttons) and for what cannot be chosen. A text's ink is read on its
// own glyphs, the pixels its widget draws otherwise once the text is taken away for a moment (without a signal);
// an icon, indicator or frame beside it is not read as its ink. Text a widget draws outside the area it has on
// screen (hidden by a scroll area's edge or a frame above it) is not read.
QList<ScreenText> readScreenTexts(QWidget *top, const QImage &picture, const QString &place);

// The readings below their floor, one a line.
QStringList weakScreenTexts(const QList<ScreenText> &texts);

} // namespace vuqtest
