// A macro's number and name as getNodeIndexAndName hands them out.
#pragma once

struct MacroNameInfo
{
    int index = 0;
    char name[48] = {}; // UTF-8, at most 47 bytes
};
