// The side Wave profiles by the model table's shape: hand-tuned lists for the short strips, ramps for the long ones.
#include "light/sidewavetable.h"

#include "data/keyboardmodels.h"

namespace vuq {

namespace {

// from up to top by step, then from down to bottom by step.
std::vector<int> ramp(int from, int top, int down, int bottom, int step)
{
    // Builds the rising run from `from` up to at most `top`, then the falling run from `down` to
    // at least `bottom`, with the same step. For example, ramp(10, 250, 230, 5, 15) gives 10, 25,
    // … 250 (17 values), then 230, 215, … 5 (16 values), 33 in all. A run ends short of its limit
    // when the step does not divide the distance, and it is empty when it starts past its limit.
    std::vector<int> values;
    for (int v = from; v <= top; v += step)
        values.push_back(v);
    for (int v = down; v >= bottom; v -= step)
        values.push_back(v);
    return values;
}

// The profiles are function-local statics built once on the first call and returned by reference,
// so the pointer handed out by sideWaveProfile stays valid for the rest of the program.
const SideWaveProfile &profileFor(const QString &model)
{
    static const SideWaveProfile falling { { 245, 225, 205, 185, 165, 145, 120, 100, 80, 60, 45, 30, 20, 10 }, 6 };
    static const SideWaveProfile hill14 { { 10, 45, 80, 120, 165, 205, 245, 245, 205, 165, 120, 80, 45, 10 }, 6 };
    static const SideWaveProfile hill16 { { 10, 45, 80, 115, 150, 185, 215, 245, 245, 215, 185, 150, 115, 80, 45, 10 },
        6 };
    static const SideWaveProfile ramp15 { ramp(10, 250, 230, 5, 15), 18 };
    static const SideWaveProfile ramp15Short { ramp(10, 250, 230, 5, 15), 13 };
    // Rising 10 … 250 is 25 values and falling 252 … 22 is 24 values, so this profile has 49
    // intensities. The Short variant stops the fall at 62, which leaves 45.
    static const SideWaveProfile ramp10 { ramp(10, 250, 252, 22, 10), 26 };
    static const SideWaveProfile ramp10Short { ramp(10, 250, 252, 62, 10), 24 };
    // Rising 10, 22, … 250 is 21 values and falling 250 … 22 is 20 values, 41 in all.
    static const SideWaveProfile ramp12 { ramp(10, 250, 250, 22, 12), 22 };
    static const SideWaveProfile hill33 { { 10, 24, 40, 55, 70, 85, 100, 115, 130, 145, 160, 175, 190, 205, 220, 235,
                                              240, 247, 232, 217, 202, 187, 172, 157, 142, 127, 112, 97, 82, 67, 52, 37,
                                              22 },
        13 };
    static const SideWaveProfile rising8 { { 10, 35, 70, 105, 140, 175, 210, 245 }, 15 };
    static const SideWaveProfile falling6 { { 245, 200, 155, 110, 55, 10 }, 4 };
    // Its intensities stay empty, and sideWaveProfile turns that into nullptr.
    static const SideWaveProfile none;

    const KeyboardModelRow *row = keyboardModelRow(model);
    // A model with no table row is handled like one whose shape is None.
    switch (row ? row->sideWave : SideWaveShape::None) {
    case SideWaveShape::None:
        break;
    case SideWaveShape::Falling:
        return falling;
    case SideWaveShape::Hill14:
        return hill14;
    case SideWaveShape::Hill16:
        return hill16;
    case SideWaveShape::Ramp15:
        return ramp15;
    case SideWaveShape::Ramp15Short:
        return ramp15Short;
    case SideWaveShape::Ramp10:
        return ramp10;
    case SideWaveShape::Ramp10Short:
        return ramp10Short;
    case SideWaveShape::Ramp12:
        return ramp12;
    case SideWaveShape::Hill33:
        return hill33;
    case SideWaveShape::Rising8:
        return rising8;
    case SideWaveShape::Falling6:
        return falling6;
    }
    // Reached for None and for any shape value without a case above.
    return none;
}

} // namespace

const SideWaveProfile *sideWaveProfile(const QString &model)
{
    const SideWaveProfile &profile = profileFor(model);
    // The only test is whether the list is empty. Every named profile is non-empty, so only the
    // `none` fallback gives nullptr.
    return profile.intensities.empty() ? nullptr : &profile;
}

} // namespace vuq
