// What the press of each held key carried out, so that its release undoes exactly that.
#pragma once

#include "data/customkeyinfo.h"

#include <map>
#include <tuple>

namespace vuq {

// The assignment a press carried out: the record as the profile held it at the press, or kind -1 for a key
// passed through with its own function.
struct PressedAssignment
{
    int kind = -1;
    CustomKeyInfo info;
};

// Held keys by where they come from. The key report, the three held-key groups and the mouse's buttons number
// their keys apart, and their codes overlap, so a key is its command, its group and its code.
class PressedKeys
{
public:
    struct Key
    {
        int command = 0;
        int group = 0;
        int code = 0;
        bool operator<(const Key &other) const
        {
            return std::tie(command, group, code) < std::tie(other.command, other.group, other.code);
        }
    };

    void remember(const Key &key, const PressedAssignment &assignment);
    // The latest press of the key that is not released yet, forgotten from now on. False when no press of
    // the key is held (it was pressed before the program followed it).
    bool take(const Key &key, PressedAssignment &assignment);
    void forget(const Key &key)
    {
        PressedAssignment released;
        take(key, released);
    }

private:
    // Two bits of one group can share a code, so one key can be held twice.
    std::multimap<Key, PressedAssignment> m_pressed;
};

} // namespace vuq
