/*
 * Turns stored key-assignment texts and numbers into HID usage lists and multimedia bit positions.
 * A combination text "mask,key" becomes modifier usages followed by the key. A shortcut number
 * picks a two-usage chord from a table, and a function number picks a byte and bit of the
 * three-byte multimedia bitmap. Out-of-range input gives an empty list or no bit, never an
 * out-of-bounds read.
 */
#include "hid/keyassignment.h"

#include "data/customkeyinfo.h"
#include "hid/keysendbuffer.h"

#include <QList>

#include <array>

namespace vuq {

namespace {

constexpr int kModifierCount = 8;
constexpr int kHighestUsage = 0xFF;

// Which byte of the media, web and tools bitmap a function's bit belongs to.
enum MultimediaByte { MediaByte = 0, WebByte = 1, ToolsByte = 2 };

struct Shortcut
{
    int modifier;
    int key;
};

// Indexed by the shortcut number: close window, switch window, desktop, computer view, lock, copy, cut,
// paste, find, new, print, save.
constexpr std::array<Shortcut, 12> kShortcuts = { {
    { 0xE2, 0x3D },
    { 0xE2, 0x2B },
    { 0xE3, 0x07 },
    { 0xE3, 0x08 },
    { 0xE3, 0x0F },
    { 0xE0, 0x06 },
    { 0xE0, 0x1B },
    { 0xE0, 0x19 },
    { 0xE0, 0x09 },
    { 0xE0, 0x11 },
    { 0xE0, 0x13 },
    { 0xE0, 0x16 },
} };

// Indexed by the function number: volume up, volume down, mute, play/pause, next, previous, stop, an unnamed
// media bit, player, calculator, computer, browser, e-mail.
constexpr std::array<MultimediaFunction, 13> kMultimediaFunctions = { {
    { MediaByte, 0x01 },
    { MediaByte, 0x02 },
    { MediaByte, 0x04 },
    { MediaByte, 0x08 },
    { MediaByte, 0x10 },
    { MediaByte, 0x20 },
    { MediaByte, 0x40 },
    { MediaByte, 0x80 },
    { ToolsByte, 0x01 },
    { ToolsByte, 0x04 },
    { ToolsByte, 0x10 },
    { WebByte, 0x08 },
    { WebByte, 0x01 },
} };

} // namespace

// Whitespace is trimmed first, so " 3 " gives 3, while empty or non-numeric text gives the
// fallback.
int fieldNumber(const QByteArray &text, int fallback)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : fallback;
}

int assignmentKind(const CustomKeyInfo &info)
{
    // An empty or unreadable operation type counts as the default assignment.
    return fieldNumber(info.operateType, KindDefault);
}

QVector<int> combinationUsages(const QByteArray &value)
{
    // A missing part reads as an empty text and so as 0: "6" alone gives the modifiers and no key.
    const QList<QByteArray> parts = value.split(',');
    const int mask = fieldNumber(parts.value(0), 0);
    const int key = fieldNumber(parts.value(1), 0);
    QVector<int> usages;
    // Modifier usages come first, in bit order. Mask 6 sets bits 1 and 2, so "6,4" gives
    // kFirstModifierUsage + 1, kFirstModifierUsage + 2, then 4; a mask of 0 or below adds none.
    for (int bit = 0; bit < kModifierCount; ++bit) {
        if (mask > 0 && (mask & (1 << bit)))
            usages.append(vuq::kFirstModifierUsage + bit);
    }
    // A key outside 1 to 255 is left out, while the modifiers are still kept.
    if (key > 0 && key <= kHighestUsage)
        usages.append(key);
    return usages;
}

QVector<int> shortcutUsages(int shortcut)
{
    // An unknown shortcut number gives an empty list, so nothing is sent.
    if (shortcut < 0 || shortcut >= static_cast<int>(kShortcuts.size()))
        return {};
    const Shortcut &chord = kShortcuts[static_cast<size_t>(shortcut)];
    return { chord.modifier, chord.key };
}

QVector<int> pasteUsages()
{
    return { kUsageLeftControl, kUsageV };
}

MultimediaFunction multimediaFunction(int function)
{
    // An out-of-range function number returns a zero bit mask, which selects no bit in any byte.
    if (function < 0 || function >= static_cast<int>(kMultimediaFunctions.size()))
        return MultimediaFunction { WebByte, 0 };
    return kMultimediaFunctions[static_cast<size_t>(function)];
}

} // namespace vuq
