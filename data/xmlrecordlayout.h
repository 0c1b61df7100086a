// How each record of the XML store maps to the attributes of one element.
#pragma once

#include "data/colorinfodata.h"
#include "data/customcolorinfo.h"
#include "data/customkeyinfo.h"
#include "data/customlightinfo.h"
#include "data/customlightkeyinfo.h"
#include "data/dpiinfo.h"
#include "data/functionsettinginfo.h"
#include "data/macroeventinfo.h"
#include "data/profileinfo.h"

class TiXmlElement;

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

// Writers set every attribute of the record in the order the file lists them
// (a DPI stage writes index before selectStatus); existing attributes keep
// their place.
void writeRecord(TiXmlElement &element, const colorInfoData &record);
void writeRecord(TiXmlElement &element, const CustomColorInfo &record);
void writeRecord(TiXmlElement &element, const CustomLightKeyInfo &record);
void writeRecord(TiXmlElement &element, const DpiInfo &record);
void writeRecord(TiXmlElement &element, const MacroEventInfo &record);

} // namespace vuq
