// The onboard page's sizes and where its layout files lie. A model's page width (onboardPageWidth) and whether its
// Enter key is an inverted L (onboardHasSpecialEnter) are columns of the keyboard model table.
#pragma once

#include "data/keyboardmodels.h"

#include <QString>

namespace vuq {

// Where a model's onboard layout lies among the built-in resources: "<OnboardResourceDir>KeyInfo_<model>.config".
QString onboardLayoutPath(const QString &model);

constexpr int OnboardPageHeight = 210;

// The special Enter key is split at (9, 23).
constexpr int OnboardEnterSplitX = 9;
constexpr int OnboardEnterSplitY = 23;

} // namespace vuq
