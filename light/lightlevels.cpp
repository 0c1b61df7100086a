// The speed tables and brightness steps of the lighting engines.
#include "light/lightlevels.h"

#include <algorithm>
#include <array>

namespace vuq::lightLevels {

namespace {

// Periods in ms from slowest to fastest, so a higher speed level ticks more often.
constexpr std::array kFiveSpeedPeriods = { 28, 25, 19, 14, 8 };
constexpr std::array kTenSpeedPeriods = { 28, 26, 24, 22, 20, 17, 14, 12, 10, 8 };

} // namespace

int clampTickPeriod(int period)
{
    return std::clamp(period, kMinTickPeriodMs, kMaxTickPeriodMs);
}

int speedPeriod(int speed, bool fiveLevels)
{
    // Example: speed 7 in the five-entry table clamps to index 4 and gives 8 ms; speed -2 takes
    // index 0 and gives 28 ms.
    const int period = fiveLevels ? kFiveSpeedPeriods[std::clamp<int>(speed, 0, kFiveSpeedPeriods.size() - 1)]
                                  : kTenSpeedPeriods[std::clamp<int>(speed, 0, kTenSpeedPeriods.size() - 1)];
    return clampTickPeriod(period);
}

int brightnessStep(int levels)
{
    // Integer division: 3 levels give a step of 53, and 5 levels give 32.
    return kBrightnessSpan / std::max(1, levels);
}

} // namespace vuq::lightLevels
