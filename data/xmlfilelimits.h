// How large each kind of the program's XML files may be before it is refused unread (and set aside).
#pragma once

#include <QString>
#include <QtGlobal>

namespace vuq {

// A file is refused when its bytes or its items pass the kind's limits. The parser keeps every element and every
// attribute as a node; an element (about 380 bytes held) counts kElementItems items, an attribute (about 125) one.
// The limits lie above the largest file the program writes of that kind (ten profiles of a full keyboard, ten
// onboard configs), and low enough that a file at both limits takes no more than kXmlMemoryFactor times its size
// while it is read and held.
struct XmlFileLimits
{
    qint64 bytes = 0;
    qint64 items = 0;
};

constexpr int kElementItems = 3;
constexpr int kXmlMemoryFactor = 5;

// A software profile file, exported or not, and any file of a name the program does not give (imports). Ten
// profiles of a full keyboard, every key assigned and all five custom lightings of every key set, are about 1 MB
// and 86,000 items (with the two custom lightings a profile starts with, 0.5 MB and 45,000 items).
constexpr XmlFileLimits kProfileFileLimits { 4 * 1024 * 1024, 96 * 1024 };
// The macro library: the macros recorded and edited by hand, an event of about 150 bytes and 11 items.
constexpr XmlFileLimits kMacroLibraryLimits { 4 * 1024 * 1024, 96 * 1024 };
// The onboard config list: ten configs of a few attributes each, under 2 KB and 100 items.
constexpr XmlFileLimits kOnboardListLimits { 256 * 1024, 2 * 1024 };
// An onboard layer file: ten configs of a full keyboard are about 150 KB and 12,000 items.
constexpr XmlFileLimits kOnboardLayerLimits { 1024 * 1024, 24 * 1024 };

// The limits of the file at path, by its file name.
XmlFileLimits xmlFileLimits(const QString &path);

} // namespace vuq
