/*
 * Keeps the outgoing boot-keyboard report: modifiers as bits of byte 0, and keys packed into slots
 * 2 to 7 below m_fillMark, which marks the first empty slot.
 */
#include "hid/keysendbuffer.h"

#include <algorithm>

namespace vuq {

void KeySendBuffer::setKey(int usage, bool pressed)
{
    if (isModifierUsage(usage)) {
        // For example, 0xE2 sets bit 2.
        const auto bit = static_cast<unsigned char>(1u << (usage - kFirstModifierUsage));
        m_bytes[0] = pressed ? (m_bytes[0] | bit) : (m_bytes[0] & ~bit);
        return;
    }
    if (usage <= 0 || usage > 0xFF)
        return;
    if (pressed) {
        QMutexLocker locker(&m_appendLock);
        // With all six slots taken (mark 8) the key is dropped; a key already held gets a second
        // slot.
        if (m_fillMark < kBootReportSize)
            m_bytes[m_fillMark++] = static_cast<unsigned char>(usage);
        return;
    }
    const auto begin = m_bytes.begin() + kFirstKeySlot;
    const auto end = m_bytes.begin() + m_fillMark;
    const auto slot = std::find(begin, end, static_cast<unsigned char>(usage));
    if (slot == end)
        return;
    // Shifts every later byte down one and zeroes the last, so the slots stay gapless: slots
    // [4,5,6] with 4 released become [5,6,0], and the mark goes from 5 to 4.
    std::copy(slot + 1, m_bytes.end(), slot);
    m_bytes.back() = 0;
    --m_fillMark;
}

void KeySendBuffer::clear()
{
    m_bytes.fill(0);
    m_fillMark = kFirstKeySlot;
}

QByteArray KeySendBuffer::bytes() const
{
    return QByteArray(reinterpret_cast<const char *>(m_bytes.data()), kBootReportSize);
}

bool KeySendBuffer::holds(int usage) const
{
    const auto begin = m_bytes.begin() + kFirstKeySlot;
    const auto end = m_bytes.begin() + m_fillMark;
    // Only filled slots are searched, and usage 0 or below never matches, so empty slots never
    // count as held.
    return usage > 0 && std::find(begin, end, static_cast<unsigned char>(usage)) != end;
}

} // namespace vuq
