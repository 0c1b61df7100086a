/*
 * Decides whether a connected keyboard is the noted one, by serial number and model.
 */
#include "ui/firmware/notedkeyboard.h"

namespace vuq {

bool isNotedKeyboard(const NotedKeyboard &noted, const ConnectedKeyboard &keyboard)
{
    // An empty noted serial matches nothing, not even a keyboard whose serial is unread.
    return !noted.serial.isEmpty() && keyboard.serial == noted.serial && keyboard.model == noted.model;
}

} // namespace vuq
