// How large each kind of the program's XML files may be before it is refused unread (and set aside).
#pragma once

#include "data/customkeyinfo.h"
#include "data/devicefacts.h"

#include <QString>
#include <QtGlobal>

namespace vuq {

// A file is refused when its bytes or its items pass the kind's limits. The parser keeps every element and every
// attribute as a node, and as well every run of text between tags, every comment, the declaration and any markup
// it does not know ("<>", "<!x>", "<?x?>"); each of these nodes (an element holds about 380 bytes) counts
// kElementItems items, an attribute (about 125) one. Counting every node bounds how many there are, whatever the
// markup: a file of nodes the program never writes costs no more to read and walk than one of its own elements.
// Each kind's limits are the largest file the program's own operations can write of that kind, with a margin, and
// low enough that a file at both limits takes no more than kXmlMemoryFactor times its size while it is read and
// held.
struct XmlFileLimits
{
    qint64 bytes = 0;
    qint64 items = 0;
};

constexpr int kElementItems = 3;
constexpr int kXmlMemoryFactor = 5;

// ---- what the program writes ----
// The macro library and the onboard config list have no natural end; the editors stop adding at these bounds,
// far above any real use, and say so.
constexpr int kMaxMacroLibraryMacros = 1000;
constexpr int kMaxOnboardConfigs = 100;
// A macro holds at most this many events: the macro editor's recording and inserting stop there (a press only
// with room for its release), and the files are sized for it.
constexpr int kLargestMacroEvents = 41;
// A key's text, its longest stored value: the record's Value field less its terminator.
constexpr qint64 kLongestKeyValueBytes = qint64(sizeof(CustomKeyInfo::Value)) - 1;
// The printer writes a character of a value as at most six bytes ("&quot;", "&#x0A;").
constexpr qint64 kXmlEscapeGrowth = 6;
// One printed element of the program's own (indentation, names, numbers, a key caption or a name of at most 63
// bytes, escaped) takes at most kPrintedElementBytes; its items are kElementItems and one per attribute.
constexpr qint64 kPrintedElementBytes = 512;
constexpr qint64 elementItems(int attributes)
{
    return kElementItems + attributes;
}
// Per profile: a light item per effect of each of three areas, the colour swatches, five custom lightings.
constexpr qint64 kLightItemsPerArea = 32;
constexpr qint64 kLightAreas = 3;
constexpr qint64 kSwatchesPerProfile = 64;
constexpr qint64 kCustomLightings = 5;
// Every key of the largest keyboard sits in the key grid.
constexpr qint64 kLargestKeyCount = kKeyGridCells;

namespace xmllimits {

// A bound with its margin, rounded up to whole units.
constexpr qint64 roundUp(qint64 value, qint64 unit)
{
    return (value + unit - 1) / unit * unit;
}
constexpr XmlFileLimits withMargin(qint64 bytes, qint64 items)
{
    return { roundUp(bytes + bytes / 4, 1024 * 1024), roundUp(items + items / 4, 1024) };
}
constexpr qint64 maxOf(qint64 a, qint64 b)
{
    return a > b ? a : b;
}

// An entry (a macro, a config, a list entry) with its two or four attributes.
constexpr qint64 kEntryItems = elementItems(4);
// A macro of the largest size, in the library or as a key's bound copy: its entry and its six-attribute events.
constexpr qint64 kMacroBytes = kPrintedElementBytes * (1 + kLargestMacroEvents);
constexpr qint64 kMacroItems = kEntryItems + kLargestMacroEvents * elementItems(6);
// A key item of six attributes, and in a profile its assignment: the longest text or a macro with its copy.
constexpr qint64 kKeyItemItems = elementItems(6);
constexpr qint64 kKeyBytes
    = kPrintedElementBytes + maxOf(kLongestKeyValueBytes * kXmlEscapeGrowth, kMacroBytes);
constexpr qint64 kKeyItems = kKeyItemItems + kMacroItems;
// A profile or an onboard config: its entry and eleven children (of at most three attributes).
constexpr qint64 kConfigElements = 12;
constexpr qint64 kConfigItems = kEntryItems + 11 * elementItems(3);
// A profile: the config, its lights (14 attributes), swatches (6), custom lightings (4) of every key (8), and keys.
constexpr qint64 kProfileElements
    = kConfigElements + kLightAreas * kLightItemsPerArea + kSwatchesPerProfile + kCustomLightings * (1 + kLargestKeyCount);
constexpr qint64 kProfileBytes = kPrintedElementBytes * kProfileElements + kLargestKeyCount * kKeyBytes;
constexpr qint64 kProfileItems = kConfigItems + kLightAreas * kLightItemsPerArea * elementItems(14)
    + kSwatchesPerProfile * elementItems(6) + kCustomLightings * (kEntryItems + kLargestKeyCount * elementItems(8))
    + kLargestKeyCount * kKeyItems;
// An onboard config: the config and a key item per key.
constexpr qint64 kOnboardConfigBytes = kPrintedElementBytes * (kConfigElements + kLargestKeyCount);
constexpr qint64 kOnboardConfigItems = kConfigItems + kLargestKeyCount * kKeyItemItems;

} // namespace xmllimits

// A software profile file, exported or not, and any file of a name the program does not give (imports): the
// profiles of a device, every key of the largest keyboard holding the longest text (about 4 MB a profile) or a
// macro of the largest size with its bound copy, with all lights, swatches and custom lightings set.
constexpr XmlFileLimits kProfileFileLimits
    = xmllimits::withMargin(kMaxProfiles * xmllimits::kProfileBytes, kMaxProfiles * xmllimits::kProfileItems);
// The macro library: kMaxMacroLibraryMacros macros of the largest size.
constexpr XmlFileLimits kMacroLibraryLimits = xmllimits::withMargin(
    kMaxMacroLibraryMacros * xmllimits::kMacroBytes, kMaxMacroLibraryMacros * xmllimits::kMacroItems);
// The onboard config list: kMaxOnboardConfigs entries of an index and a name; never less than the earlier
// limits, so that every list written before is read.
constexpr XmlFileLimits kOnboardListLimits {
    xmllimits::maxOf(256 * 1024, xmllimits::withMargin(kMaxOnboardConfigs * kPrintedElementBytes, 0).bytes),
    xmllimits::maxOf(2 * 1024, xmllimits::withMargin(0, kMaxOnboardConfigs * xmllimits::kEntryItems).items)
};
// An onboard layer file: kMaxOnboardConfigs configs with an item for every key.
constexpr XmlFileLimits kOnboardLayerLimits = xmllimits::withMargin(
    kMaxOnboardConfigs * xmllimits::kOnboardConfigBytes, kMaxOnboardConfigs * xmllimits::kOnboardConfigItems);

// The limits of the file at path, by its file name.
XmlFileLimits xmlFileLimits(const QString &path);

} // namespace vuq
