#include "ui/firmware/notedkeyboard.h"

namespace vuq {

bool mayBeNotedKeyboard(const NotedKeyboard &noted, const ConnectedKeyboard &keyboard)
{
    if (noted.serial.isEmpty())
        return keyboard.model == noted.model;
    if (!keyboard.serial.isEmpty())
        return keyboard.serial == noted.serial;
    return keyboard.path == noted.path && keyboard.model == noted.model;
}

} // namespace vuq
