#include "hid/heldkeygroup.h"

namespace vuq {

namespace {

// Key codes of the dedicated keys, as the layout files and the profiles number them.
constexpr int kVolumeUp = 128;
constexpr int kVolumeDown = 129;
constexpr int kMute = 127;
constexpr int kPlayPause = 153;
constexpr int kNextTrack = 154;
constexpr int kPreviousTrack = 155;
constexpr int kCalculator = 215;

} // namespace

HeldKeyGroup::HeldKeyGroup(Number number, const std::array<int, 8> &codes)
    : m_number(number)
    , m_codes(codes)
{
}

// Bit 7 of the media byte carries the code 128 of bit 0; the two stay apart because the bits are tracked.
HeldKeyGroup HeldKeyGroup::media()
{
    return HeldKeyGroup(Media, { kVolumeUp, kVolumeDown, kMute, kPlayPause, kNextTrack, kPreviousTrack, 64, 128 });
}

HeldKeyGroup HeldKeyGroup::web()
{
    return HeldKeyGroup(Web, { 1, 2, 4, 8, 16, 32, 64, 128 });
}

HeldKeyGroup HeldKeyGroup::tools()
{
    return HeldKeyGroup(Tools, { 1, 2, kCalculator, 8, 16, 32, 64, 128 });
}

QVector<HeldKeyGroup::Change> HeldKeyGroup::update(unsigned char bitmap)
{
    QVector<Change> changes;
    const unsigned pressed = bitmap & ~m_previous;
    const unsigned released = m_previous & ~bitmap;
    for (int bit = 0; bit < 8; ++bit) {
        if (pressed & (1u << bit))
            changes.append({ bit, codeOfBit(bit), true });
    }
    for (int bit = 0; bit < 8; ++bit) {
        if (released & (1u << bit))
            changes.append({ bit, codeOfBit(bit), false });
    }
    m_handled = static_cast<unsigned char>(m_handled & ~released);
    m_previous = bitmap;
    return changes;
}

void HeldKeyGroup::setHandled(int bit)
{
    m_handled = static_cast<unsigned char>(m_handled | (1u << bit));
}

} // namespace vuq
