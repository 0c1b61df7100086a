// One profile ("config" entry) of a profile file.
#pragma once

struct ProfileInfo
{
    char index[8] = {};
    char name[128] = {}; // UTF-8
    char proFileAppName[256] = {};
    char proFileAppIco[256] = {};
};
