// The boot-keyboard report the program composes and sends back to the keyboard with command 0x04.
#pragma once

#include "hid/linkreports.h"

#include <QByteArray>
#include <QMutex>

#include <array>

namespace vuq {

// HID usages of the eight modifiers, bit 0 (Left Control) to bit 7 (Right GUI) of the modifier byte.
constexpr int kFirstModifierUsage = 0xE0;
constexpr int kLastModifierUsage = 0xE7;
constexpr int kFirstKeySlot = 2;

inline bool isModifierUsage(int usage)
{
    return usage >= kFirstModifierUsage && usage <= kLastModifierUsage;
}

// Modifier byte, reserved byte, then six key slots filled from slot 2 upwards without gaps.
class KeySendBuffer
{
public:
    // A modifier sets or clears its bit. Another usage takes the next free slot on press (a seventh key is
    // dropped, usage 0 never written) and gives up its first slot on release, the later slots moving down.
    void setKey(int usage, bool pressed);
    void clear();

    const unsigned char *data() const { return m_bytes.data(); }
    QByteArray bytes() const;
    unsigned char modifiers() const { return m_bytes[0]; }
    void setModifiers(unsigned char bits) { m_bytes[0] = bits; }
    // Index of the next free slot, 2 to 8.
    int fillMark() const { return m_fillMark; }
    bool holds(int usage) const;

private:
    std::array<unsigned char, kBootReportSize> m_bytes {};
    int m_fillMark = kFirstKeySlot;
    // Macro playback appends keys from its own signals; the append is kept whole.
    QMutex m_appendLock;
};

} // namespace vuq
