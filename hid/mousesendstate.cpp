/*
 * Keeps one hold counter per button bit and one per wheel direction, so several keys, macro steps
 * or functions can press the same button independently. buttons() sets a bit while its counter is
 * above zero. wheel() gives one step toward the direction with more holders. releaseHolds
 * subtracts another state's button counters, so one holder's holds can be dropped without touching
 * the others.
 */
#include "hid/mousesendstate.h"

#include <algorithm>
#include <cstddef>

namespace vuq {

namespace {

constexpr unsigned char kWheelStepUp = 0x01;
constexpr unsigned char kWheelStepDown = 0xFF;

// A release at zero leaves the counter at zero, so a release without a matching press changes
// nothing.
void count(int &holders, bool pressed)
{
    if (pressed)
        ++holders;
    else if (holders > 0)
        --holders;
}

} // namespace

bool MouseSendState::applyFunction(int function, bool pressed)
{
    switch (function) {
    case LeftButton:
        setButtons(Left, pressed);
        return true;
    case MiddleButton:
        setButtons(Middle, pressed);
        return true;
    case RightButton:
        setButtons(Right, pressed);
        return true;
    case ForwardButton:
        setButtons(Forward, pressed);
        return true;
    case BackButton:
        setButtons(Back, pressed);
        return true;
    case WheelUp:
        count(m_wheelUp, pressed);
        return true;
    case WheelDown:
        count(m_wheelDown, pressed);
        return true;
    default:
        return false;
    }
}

void MouseSendState::setButtons(int bits, bool pressed)
{
    // Each set bit counts on its own: Left|Right (0x03) changes counters 0 and 1.
    for (size_t bit = 0; bit < m_holds.size(); ++bit) {
        if (bits & (1 << bit))
            count(m_holds[bit], pressed);
    }
}

void MouseSendState::releaseHolds(const MouseSendState &holder)
{
    // The subtraction is floored at zero, so releasing more than is held cannot go negative. The
    // wheel counters are not touched.
    for (size_t bit = 0; bit < m_holds.size(); ++bit)
        m_holds[bit] = std::max(0, m_holds[bit] - holder.m_holds[bit]);
}

void MouseSendState::clearWheel()
{
    m_wheelUp = 0;
    m_wheelDown = 0;
}

unsigned char MouseSendState::buttons() const
{
    unsigned char bits = 0;
    for (size_t bit = 0; bit < m_holds.size(); ++bit) {
        if (m_holds[bit] > 0)
            bits |= static_cast<unsigned char>(1u << bit);
    }
    return bits;
}

unsigned char MouseSendState::wheel() const
{
    // Two up holders and one down holder give an up step; equal counts, including zero, give no
    // step.
    if (m_wheelUp > m_wheelDown)
        return kWheelStepUp;
    if (m_wheelDown > m_wheelUp)
        return kWheelStepDown;
    return 0;
}

} // namespace vuq
