// Whether the texts of a widget tree fit the widgets that show them.
#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace vuqtest {

// A visible text wider than the room its widget gives it (or, for a wrapped label, taller).
struct TextMisfit
{
    QString widget; // object name path below the root, or the class where a widget has no name
    QString text;
    int needed;
    int room;
};

// The labels, buttons, radio buttons and check boxes below root that are visible with root and show a text
// that does not fit. A text shortened with "…" fits when its tool tip holds the whole text. Side-menu entries
// (CustomButton) are measured in their caption area.
QList<TextMisfit> textMisfits(const QWidget *root);

// One line per misfit, for a failure message.
QString describe(const QList<TextMisfit> &misfits);

} // namespace vuqtest
