// Whether the texts of a widget tree fit the widgets that show them.
#pragma once

#include <QList>
#include <QMultiMap>
#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

namespace vuqtest {

// A visible text wider than the room its widget gives it (or, for a wrapped label, taller); a push button keeps a
// few pixels clear on either side of its text. A widget with a text that its window or the widgets around it cut
// off (a button run past the window's edge) is a misfit too, its width as needed and what is seen of it as room.
struct TextMisfit
{
    QString widget; // object name path below the root, or the class where a widget has no name
    QString text;
    int needed;
    int room;
};

// The labels, buttons, radio buttons, check boxes and combo boxes below root that are visible with root and show
// a text that does not fit. A text shortened with "…" fits when its tool tip holds the whole text and no
// neighbour of its kind (same parent) shows the same text. Side-menu entries (CustomButton) are measured in their
// caption area.
QList<TextMisfit> textMisfits(const QWidget *root);

// The texts the widgets visible below root show (the whole text where a form shortens it), by widget path.
QMultiMap<QString, QString> shownTexts(const QWidget *root);

// One line per text of `translated` that its widget also shows in `english`, leaving out names, numbers, key
// captions and the texts the language writes as English does (`keptAsEnglish`): the texts a translation misses.
QStringList untranslatedTexts(const QMultiMap<QString, QString> &translated, const QMultiMap<QString, QString> &english,
    const QSet<QString> &keptAsEnglish);

// The source texts a language file translates with the same text (words the language shares with English).
QSet<QString> textsKeptAsEnglish(const QString &tsPath);

// One line per misfit, for a failure message.
QString describe(const QList<TextMisfit> &misfits);

// Where the run of text at start stops reading left to right when sentence is laid out right to left on one line
// (a path in an Arabic sentence): empty when each character of the run stands right of the one before it.
QString leftToRightBreak(const QString &sentence, int start, int length);

} // namespace vuqtest
