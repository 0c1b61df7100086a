// The onboard page's sizes and the models its layout files treat apart; shared by the page and the layout generator.
#pragma once

#include <QString>

namespace vuq {

// Where a model's onboard layout lies among the built-in resources: "<OnboardResourceDir>KeyInfo_<model>.config".
QString onboardLayoutPath(const QString &model);

constexpr int OnboardPageHeight = 210;
// The page width of a model: 700 unless the model is one of the narrower ones.
int onboardPageWidth(const QString &model);

// The models whose onboard Enter key is drawn as an inverted L, split at (9, 23).
bool onboardHasSpecialEnter(const QString &model);
constexpr int OnboardEnterSplitX = 9;
constexpr int OnboardEnterSplitY = 23;

} // namespace vuq
