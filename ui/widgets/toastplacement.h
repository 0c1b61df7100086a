// Where an owner's toast goes so that it covers none of the owner's buttons.
#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace vuq {

// The centre for a toast of this size in owner's coordinates: preferred when a box there covers no visible button of
// the owner, else the nearest centre above or below it whose box covers none and stays inside the owner; preferred
// when there is no such place.
QPoint toastCentreClearOfButtons(const QWidget &owner, QSize box, QPoint preferred);

} // namespace vuq
