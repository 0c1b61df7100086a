/*
 * Maps each record struct to the attributes of one XML element through tables of name, byte offset
 * and size, with one table per record type built by two macros. readFields walks the element's
 * attributes and stores each one whose name matches a table entry, while writeFields walks the
 * table in order and sets one attribute per entry. The readRecord and writeRecord overloads only
 * pick the table for their type. appendKeyItem and appendProfileConfig build new elements by hand,
 * and the parent element takes each child through LinkEndChild.
 */
#include "data/xmlrecordlayout.h"

#include "data/devicefacts.h"
#include "data/recordtext.h"
#include "data/xmldocument.h"

#include <cstddef>
#include <cstring>

namespace vuq {

namespace {

// One attribute of a record: a text field of `size` bytes, or an int when size is 0.
struct Field
{
    // Matched exactly (strcmp) against attribute names; the macros stringize the member, so it is
    // the member's own spelling.
    const char *name;
    // Byte position of the member inside the record, from offsetof.
    std::size_t offset;
    // The whole array's bytes, terminator included, as copyRecordText and strnlen receive it; 0
    // marks an int.
    std::size_t size;
};

// sizeof the member gives the text field its full buffer size, so a char[32] member gets a 32-byte
// limit.
#define VUQ_TEXT(Type, member)                                                                                         \
    Field                                                                                                              \
    {                                                                                                                  \
#member, offsetof(Type, member), sizeof(Type::member)                                                          \
    }
// The member must really be an int, because readFields and writeFields access it through an int
// pointer.
#define VUQ_INT(Type, member)                                                                                          \
    Field                                                                                                              \
    {                                                                                                                  \
#member, offsetof(Type, member), 0                                                                             \
    }

// Cost is attributes times table entries; the table is a plain array, so the search is linear.
template <std::size_t N> void readFields(const TiXmlElement &element, void *record, const Field (&fields)[N])
{
    auto *bytes = static_cast<char *>(record);
    for (const TiXmlAttribute *a = element.FirstAttribute(); a; a = a->Next()) {
        for (const Field &f : fields) {
            if (std::strcmp(a->Name(), f.name) != 0)
                continue;
            // A non-zero size selects the text path; a size-0 entry is always treated as an int.
            if (f.size)
                copyRecordText(bytes + f.offset, f.size, a->Value());
            else
                *reinterpret_cast<int *>(bytes + f.offset) = readInt(a->Value());
            // Stops at the first entry with that name, so a later duplicate entry would never be
            // filled.
            break;
        }
    }
}

// Table order becomes attribute order on a new element, which is why each table is listed in the
// file's order.
template <std::size_t N> void writeFields(TiXmlElement &element, const void *record, const Field (&fields)[N])
{
    const auto *bytes = static_cast<const char *>(record);
    for (const Field &f : fields) {
        if (f.size) {
            // Fields are NUL-terminated, but never read past the field's end.
            const char *text = bytes + f.offset;
            // strnlen caps the length at the field size: a full char[8] with no NUL yields 8
            // characters, while "abc" followed by NULs yields "abc".
            element.SetAttribute(f.name, std::string(text, strnlen(text, f.size)));
        } else {
            // The int overload of SetAttribute stores the value in decimal form.
            element.SetAttribute(f.name, *reinterpret_cast<const int *>(bytes + f.offset));
        }
    }
}

// Read only; appendKeyItem writes these same six attributes itself, in this order.
const Field customKeyFields[] = {
    VUQ_TEXT(CustomKeyInfo, keyCode),
    VUQ_TEXT(CustomKeyInfo, keyChar),
    VUQ_TEXT(CustomKeyInfo, operateType),
    VUQ_TEXT(CustomKeyInfo, repeatNum),
    VUQ_TEXT(CustomKeyInfo, mode),
    VUQ_TEXT(CustomKeyInfo, Value),
};

// Names match the attributes appendProfileConfig puts on a config element, so a new profile reads
// back through this table.
const Field profileFields[] = {
    VUQ_TEXT(ProfileInfo, index),
    VUQ_TEXT(ProfileInfo, name),
    VUQ_TEXT(ProfileInfo, proFileAppName),
    VUQ_TEXT(ProfileInfo, proFileAppIco),
};

const Field functionFields[] = {
    VUQ_TEXT(FunctionSettingInfo, feature1),
    VUQ_TEXT(FunctionSettingInfo, feature2),
    VUQ_TEXT(FunctionSettingInfo, feature3),
    VUQ_TEXT(FunctionSettingInfo, feature4),
};

// Every field is an int, so no text length is involved in reading or writing a colour record.
const Field colorFields[] = {
    VUQ_INT(colorInfoData, ledKeyboardOrSide),
    VUQ_INT(colorInfoData, ledType),
    VUQ_INT(colorInfoData, ledBrightness),
    VUQ_INT(colorInfoData, ledSpeed),
    VUQ_INT(colorInfoData, ledModeR),
    VUQ_INT(colorInfoData, ledModeG),
    VUQ_INT(colorInfoData, ledModeB),
    VUQ_INT(colorInfoData, ledBgR),
    VUQ_INT(colorInfoData, ledBgG),
    VUQ_INT(colorInfoData, ledBgB),
    VUQ_INT(colorInfoData, ledDirection),
    VUQ_INT(colorInfoData, ledModeType),
    VUQ_INT(colorInfoData, ledOpenOrClose),
    VUQ_INT(colorInfoData, ledUpdate),
};

const Field customColorFields[] = {
    VUQ_INT(CustomColorInfo, index),
    VUQ_INT(CustomColorInfo, actionStatus),
    VUQ_INT(CustomColorInfo, colorR),
    VUQ_INT(CustomColorInfo, colorG),
    VUQ_INT(CustomColorInfo, colorB),
    VUQ_INT(CustomColorInfo, transparentNum),
};

// Mixes text and int entries; each is handled by its own size, whatever its position in the table.
const Field customLightFields[] = {
    VUQ_TEXT(CustomLightInfo, index),
    VUQ_TEXT(CustomLightInfo, name),
    VUQ_TEXT(CustomLightInfo, isUsing),
    VUQ_INT(CustomLightInfo, usingFlagIndex),
};

const Field customLightKeyFields[] = {
    VUQ_TEXT(CustomLightKeyInfo, keyCode),
    VUQ_TEXT(CustomLightKeyInfo, codeName),
    VUQ_INT(CustomLightKeyInfo, indexX),
    VUQ_INT(CustomLightKeyInfo, indexY),
    VUQ_INT(CustomLightKeyInfo, colorR),
    VUQ_INT(CustomLightKeyInfo, colorG),
    VUQ_INT(CustomLightKeyInfo, colorB),
    VUQ_INT(CustomLightKeyInfo, transparentNum),
};

// The file's order: index first.
const Field dpiFields[] = {
    VUQ_INT(DpiInfo, index),
    VUQ_INT(DpiInfo, selectStatus),
    VUQ_INT(DpiInfo, isXY),
    VUQ_INT(DpiInfo, dpiX),
    VUQ_INT(DpiInfo, dpiY),
    VUQ_INT(DpiInfo, dpiColorR),
    VUQ_INT(DpiInfo, dpiColorG),
    VUQ_INT(DpiInfo, dpiColorB),
};

// The delay is kept as text, not converted to a number.
const Field macroEventFields[] = {
    VUQ_TEXT(MacroEventInfo, mark),
    VUQ_TEXT(MacroEventInfo, delay),
    VUQ_TEXT(MacroEventInfo, type),
    VUQ_TEXT(MacroEventInfo, keyCode),
    VUQ_TEXT(MacroEventInfo, codeName),
    VUQ_TEXT(MacroEventInfo, operateExplain),
};

const Field hidListFields[] = {
    VUQ_TEXT(HidListInfo, hidType),
    VUQ_TEXT(HidListInfo, addTime),
    VUQ_INT(HidListInfo, transparentImg),
    VUQ_INT(HidListInfo, SizeWidth),
    VUQ_INT(HidListInfo, SizeHeight),
    VUQ_TEXT(HidListInfo, hidName),
    VUQ_INT(HidListInfo, keyNum),
    VUQ_TEXT(HidListInfo, productName),
    VUQ_TEXT(HidListInfo, likeName),
};

const Field supportHidFields[] = {
    VUQ_TEXT(SupportHidInfo, hidType),
    VUQ_TEXT(SupportHidInfo, addTime),
    VUQ_TEXT(SupportHidInfo, Vid),
    VUQ_TEXT(SupportHidInfo, Pid),
    VUQ_INT(SupportHidInfo, type),
    VUQ_TEXT(SupportHidInfo, nucName),
};

#undef VUQ_TEXT
#undef VUQ_INT

} // namespace

// The overload is chosen by record type, for example by appendRecords in the header; each overload
// only forwards its table.
void readRecord(const TiXmlElement &e, CustomKeyInfo &r)
{
    readFields(e, &r, customKeyFields);
}
void readRecord(const TiXmlElement &e, ProfileInfo &r)
{
    readFields(e, &r, profileFields);
}
void readRecord(const TiXmlElement &e, FunctionSettingInfo &r)
{
    readFields(e, &r, functionFields);
}
void readRecord(const TiXmlElement &e, colorInfoData &r)
{
    readFields(e, &r, colorFields);
}
void readRecord(const TiXmlElement &e, CustomColorInfo &r)
{
    readFields(e, &r, customColorFields);
}
void readRecord(const TiXmlElement &e, CustomLightInfo &r)
{
    readFields(e, &r, customLightFields);
}
void readRecord(const TiXmlElement &e, CustomLightKeyInfo &r)
{
    readFields(e, &r, customLightKeyFields);
}
void readRecord(const TiXmlElement &e, DpiInfo &r)
{
    readFields(e, &r, dpiFields);
}
void readRecord(const TiXmlElement &e, MacroEventInfo &r)
{
    readFields(e, &r, macroEventFields);
}
void readRecord(const TiXmlElement &e, HidListInfo &r)
{
    readFields(e, &r, hidListFields);
}
void readRecord(const TiXmlElement &e, SupportHidInfo &r)
{
    readFields(e, &r, supportHidFields);
}

// Writers exist only for these five types; appendRecordItem needs one for any record it is given.
void writeRecord(TiXmlElement &e, const colorInfoData &r)
{
    writeFields(e, &r, colorFields);
}
void writeRecord(TiXmlElement &e, const CustomColorInfo &r)
{
    writeFields(e, &r, customColorFields);
}
void writeRecord(TiXmlElement &e, const CustomLightKeyInfo &r)
{
    writeFields(e, &r, customLightKeyFields);
}
void writeRecord(TiXmlElement &e, const DpiInfo &r)
{
    writeFields(e, &r, dpiFields);
}
void writeRecord(TiXmlElement &e, const MacroEventInfo &r)
{
    writeFields(e, &r, macroEventFields);
}

void appendKeyItem(TiXmlElement &keys, const char *keyCode, const char *keyChar, const char *operateType,
    const char *repeatNum, const char *mode, const char *value)
{
    // The element is not freed here; after LinkEndChild, keys owns it.
    auto *item = new TiXmlElement("item");
    // This order matches customKeyFields, so readRecord(CustomKeyInfo) reads the item back.
    item->SetAttribute("keyCode", orEmpty(keyCode));
    item->SetAttribute("keyChar", orEmpty(keyChar));
    item->SetAttribute("operateType", orEmpty(operateType));
    item->SetAttribute("repeatNum", orEmpty(repeatNum));
    item->SetAttribute("mode", orEmpty(mode));
    item->SetAttribute("Value", orEmpty(value));
    keys.LinkEndChild(item);
}

// Returns the new config so that the caller can fill its empty children.
TiXmlElement *appendProfileConfig(
    TiXmlElement &root, const char *index, const char *name, const char *appName, const char *appIco, int deviceType)
{
    // Creates a child, links it to parent, which then owns it, and returns it so that calls can be
    // nested, as in the function/Setting step.
    const auto append = [](TiXmlElement *parent, const char *child) {
        auto *element = new TiXmlElement(child);
        parent->LinkEndChild(element);
        return element;
    };
    // The device type only decides whether the light1 and light2 zones also get linkStatus.
    const bool mouse = deviceType == kDeviceTypeMouse;
    TiXmlElement *config = append(&root, "config");
    config->SetAttribute("index", orEmpty(index));
    config->SetAttribute("name", orEmpty(name));
    config->SetAttribute("proFileAppName", orEmpty(appName));
    config->SetAttribute("proFileAppIco", orEmpty(appIco));

    // light0 alone gets ledOpenOrClose and SynchronizeStatus.
    TiXmlElement *light0 = append(config, "light0");
    light0->SetAttribute("usingIndex", "2");
    light0->SetAttribute("ledOpenOrClose", "0");
    light0->SetAttribute("SynchronizeStatus", "0");
    for (const char *zone : { "light1", "light2" }) {
        TiXmlElement *light = append(config, zone);
        light->SetAttribute("usingIndex", "2");
        if (mouse)
            light->SetAttribute("linkStatus", "0");
    }
    // Empty containers, so that later reads find each element, even without records.
    for (const char *child : { "customColor", "customLight", "ribbon", "onboardBinding", "macro", "dpi" })
        append(config, child);
    // A single Setting child carries the feature switches; only feature4 starts at "1".
    TiXmlElement *setting = append(append(config, "function"), "Setting");
    setting->SetAttribute("feature1", "0");
    setting->SetAttribute("feature2", "0");
    setting->SetAttribute("feature3", "0");
    setting->SetAttribute("feature4", "1");
    append(config, "bindMacro");
    return config;
}

} // namespace vuq
