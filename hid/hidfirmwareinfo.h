// What the information query learned about one device, for the firmware update.
#pragma once

#include <QList>
#include <QMetaType>

struct HidFirmwareInfo
{
    char chipName[64] = {}; // field 1 of the information text: the chip family
    char code1[64] = {}; // fields 2 to 4: further identification codes
    char code2[64] = {};
    char code3[64] = {};
    char hidName[128] = {}; // field 5: the model name
    char version[64] = {}; // field 6: the firmware version
    char hidPath[256] = {};
    char newVersion[64] = {}; // left empty by the query; the firmware check fills it
};

Q_DECLARE_METATYPE(HidFirmwareInfo)

static_assert(sizeof(HidFirmwareInfo) == 768, "HidFirmwareInfo keeps the width of the firmware record");
