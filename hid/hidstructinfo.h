// One connected supported device as a scan lists it.
#pragma once

#include <QList>
#include <QMetaType>

struct hidStructInfo
{
    int vid = {};
    int pid = {};
    char hidPath[256] = {};
    char manufacturer[64] = {};
    char product[64] = {};
    char hidName[128] = {}; // the model the device reports; "Hid Name" until known
    char chipName[128] = {}; // fields 1 to 4 of the information text, joined without commas
    int type = {}; // 0 keyboard, 1 mouse
};

Q_DECLARE_METATYPE(hidStructInfo)

static_assert(sizeof(hidStructInfo) == 652, "hidStructInfo keeps the width of the scan record");
