// The side-strip Wave's start intensities and rising threshold per keyboard model.
#pragma once

#include <QString>

#include <vector>

namespace vuq {

struct SideWaveProfile
{
    std::vector<int> intensities; // one per valid side LED, in strip order
    int threshold = 0; // LEDs at a strip position below this start falling
};

// nullptr for a model without a side Wave profile (compared exactly, case-sensitively).
const SideWaveProfile *sideWaveProfile(const QString &model);

} // namespace vuq
