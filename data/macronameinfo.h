// A macro's number and name as getNodeIndexAndName hands them out.
#pragma once

namespace vuq {
// The macro library's file name in the user's configuration folder.
constexpr const char *MacroLibraryFileName = "dulvexMacro.xml";
} // namespace vuq

struct MacroNameInfo
{
    int index = 0;
    char name[48] = {}; // UTF-8, at most 47 bytes
};
