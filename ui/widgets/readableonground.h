// Colours and pictures chosen for the grounds they stand on, where a theme's own would not read there.
#pragma once

#include "ui/widgets/themetemplate.h"

#include <QColor>
#include <QString>
#include <QStringList>

namespace vuq {

// The floor for the parts of a control (a slider's track and handle, a progress bar's track) and the mark of what is
// chosen, against what lies beside them.
constexpr double kControlContrast = 3.0;

// A text that stands on several grounds (a list's rows at rest, under the pointer and chosen), theme entries: the
// text entry where it reads at minContrast on every one of them (an entry with an alpha laid over `under`), else
// the same hue made lighter or darker until it does (see readableTextEntry).
QString readableTextOnGrounds(
    const QStringList &backgrounds, const QString &under, const QString &text, double minContrast = kBodyTextContrast);

// A control's frame (a button's outline), a theme entry, on the ground round the control: the entry where it reads
// there at 3:1, else the same hue made lighter or darker until it does.
QString frameOnGround(const QString &frame, const QString &ground);

// The colour a theme entry shows where it lies over the entry `under` (its own alpha, a fourth number, blends them).
QColor shownColour(const QString &entry, const QString &under);

// The check boxes' and radio buttons' pictures of a style sheet (":/images/publicIco/checkBox*.png" and
// "radio*.png") for the grounds they stand on, theme entries: the usual ones where they read at 3:1 on every
// ground (their softened edges included), else the set in light marks or the set in dark marks, whichever reads
// better there.
QString indicatorsOnGrounds(const QString &style, const QStringList &grounds);

} // namespace vuq
