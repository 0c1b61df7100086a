// Where an owner's toast goes so that it covers none of the owner's controls.
#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace vuq {

// A widget that is used by clicking it without being a button (a row of a list of settings, say) is marked with
// this property set to true, so that toasts keep clear of it as of a control.
constexpr char kToastKeepsClearProperty[] = "toastKeepsClear";

// The centre for a toast of this size in owner's coordinates: preferred when a box there covers no visible control
// of the owner (a button, a slider, an entry field, a list of choices, a marked widget), else the nearest centre
// above or below it whose box covers none and stays inside the owner; preferred when there is no such place.
QPoint toastCentreClearOfControls(const QWidget &owner, QSize box, QPoint preferred);

} // namespace vuq
