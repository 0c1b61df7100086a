#include "hid/pressedkeys.h"

#include <iterator>

namespace vuq {

void PressedKeys::remember(const Key &key, const PressedAssignment &assignment)
{
    m_pressed.emplace(key, assignment);
}

bool PressedKeys::take(const Key &key, PressedAssignment &assignment)
{
    const auto range = m_pressed.equal_range(key);
    if (range.first == range.second)
        return false;
    // Equal keys keep their order of insertion: the last of the range is the latest press.
    const auto latest = std::prev(range.second);
    assignment = latest->second;
    m_pressed.erase(latest);
    return true;
}

} // namespace vuq
