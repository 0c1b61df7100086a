// The mouse buttons and wheel step the program reports through a device: command 0x13, and the mouse's own
// echoed report while one of its buttons holds a mouse function.
#pragma once

#include <array>

namespace vuq {

// Every button counts the keys, buttons and macro steps holding it, so two holders of one button never add
// up to another button, and a release without a press changes nothing. The wheel reports one step while a
// wheel function is held.
class MouseSendState
{
public:
    // Mouse function numbers of a mouse-function assignment.
    enum Function {
        LeftButton = 0,
        MiddleButton = 1,
        RightButton = 2,
        WheelUp = 3,
        WheelDown = 4,
        ForwardButton = 5,
        BackButton = 6,
        SniperKey = 7,
    };

    // Bit values of the button byte.
    enum Button { Left = 0x01, Right = 0x02, Middle = 0x04, Back = 0x08, Forward = 0x10 };

    // Presses or releases the button or wheel step of a function. False for a function that changes neither
    // byte (the sniper key, numbers outside the table).
    bool applyFunction(int function, bool pressed);
    // Presses or releases the buttons of a bit value, as macro steps send them.
    void setButtons(int bits, bool pressed);
    // Macro steps report no wheel movement: the wheel stops until a wheel function is pressed again.
    void clearWheel();
    // Takes away every button hold of `holder` (the state of one holder alone, a playback say).
    void releaseHolds(const MouseSendState &holder);

    unsigned char buttons() const;
    unsigned char wheel() const;
    // Button byte and wheel byte, the payload of command 0x13.
    std::array<unsigned char, 2> bytes() const { return { buttons(), wheel() }; }
    bool isIdle() const { return buttons() == 0 && wheel() == 0; }

private:
    std::array<int, 8> m_holds {};
    int m_wheelUp = 0;
    int m_wheelDown = 0;
};

} // namespace vuq
