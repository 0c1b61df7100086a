// How each record of the XML store maps to the attributes of one element.
#pragma once

#include "data/colorinfodata.h"
#include "data/customcolorinfo.h"
#include "data/customkeyinfo.h"
#include "data/customlightinfo.h"
#include "data/customlightkeyinfo.h"
#include "data/dpiinfo.h"
#include "data/functionsettinginfo.h"
#include "data/hidlistinfo.h"
#include "data/macroeventinfo.h"
#include "data/profileinfo.h"
#include "data/supporthidinfo.h"

#include <tinyxml.h>

#include <QList>

namespace vuq {

// Readers visit the element's attributes in document order and store each
// into the field of the same name; other attributes are ignored, so attribute
// order does not matter. Texts are cut to their field on a UTF-8 boundary,
// integers are read by C decimal conversion. Fields without an attribute keep
// their value.
void readRecord(const TiXmlElement &element, CustomKeyInfo &record);
void readRecord(const TiXmlElement &element, ProfileInfo &record);
void readRecord(const TiXmlElement &element, FunctionSettingInfo &record);
void readRecord(const TiXmlElement &element, colorInfoData &record);
void readRecord(const TiXmlElement &element, CustomColorInfo &record);
void readRecord(const TiXmlElement &element, CustomLightInfo &record);
void readRecord(const TiXmlElement &element, CustomLightKeyInfo &record);
void readRecord(const TiXmlElement &element, DpiInfo &record);
void readRecord(const TiXmlElement &element, MacroEventInfo &record);
void readRecord(const TiXmlElement &element, HidListInfo &record);
void readRecord(const TiXmlElement &element, SupportHidInfo &record);

// Writers set every attribute of the record in the order the file lists them
// (a DPI stage writes index before selectStatus); existing attributes keep
// their place.
void writeRecord(TiXmlElement &element, const colorInfoData &record);
void writeRecord(TiXmlElement &element, const CustomColorInfo &record);
void writeRecord(TiXmlElement &element, const CustomLightKeyInfo &record);
void writeRecord(TiXmlElement &element, const DpiInfo &record);
void writeRecord(TiXmlElement &element, const MacroEventInfo &record);

// One record per child element of parent (any element name), in document
// order; each starts zero-filled. Nothing is appended when parent is null.
template <typename Record> void appendRecords(const TiXmlElement *parent, QList<Record> &list)
{
    for (const TiXmlElement *e = parent ? parent->FirstChildElement() : nullptr; e; e = e->NextSiblingElement()) {
        Record record {};
        readRecord(*e, record);
        list.append(record);
    }
}

// Appends an element `item` carrying the record to parent.
template <typename Record> void appendRecordItem(TiXmlElement &parent, const Record &record)
{
    auto *item = new TiXmlElement("item");
    writeRecord(*item, record);
    parent.LinkEndChild(item);
}

// Appends a key item (`keyCode`, `keyChar`, `operateType`, `repeatNum`, `mode`, `Value`, in this order) to the
// `macro` element of a profile; null texts are stored as empty.
void appendKeyItem(TiXmlElement &keys, const char *keyCode, const char *keyChar, const char *operateType,
    const char *repeatNum, const char *mode, const char *value);
inline void appendKeyItem(TiXmlElement &keys, const CustomKeyInfo &item)
{
    appendKeyItem(keys, item.keyCode, item.keyChar, item.operateType, item.repeatNum, item.mode, item.Value);
}

// Appends a new profile `config` with its eleven default children to root (device type 1 is the mouse).
TiXmlElement *appendProfileConfig(
    TiXmlElement &root, const char *index, const char *name, const char *appName, const char *appIco, int deviceType);

} // namespace vuq
