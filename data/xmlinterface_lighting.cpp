// The XML store's lighting settings, colour swatches, custom lightings and DPI stages of a profile.
#include "data/xmlinterface.h"

#include "data/xmldocument.h"
#include "data/xmlrecordlayout.h"

using namespace vuq;

namespace {

// Only areas 0, 1 and 2 have a section; any other area yields null, which is then passed to
// profileChild as the child name.
const char *lightElementName(int area)
{
    switch (area) {
    case 0:
        return "light0";
    case 1:
        return "light1";
    case 2:
        return "light2";
    default:
        return nullptr;
    }
}

TiXmlElement *lightElement(XmlDocument &doc, const char *profile, int area)
{
    return profileChild(doc.root(), profile, lightElementName(area));
}

TiXmlElement *lightItem(XmlDocument &doc, const char *profile, int area, int ledType)
{
    // The item inside the area's section is chosen by comparing its ledType attribute as a number.
    return findByNumber(lightElement(doc, profile, area), "ledType", ledType);
}

// The fallback is used only when attributeText returns no text; text that is present is always run
// through readInt.
int intAttribute(const TiXmlElement *element, const char *name, int fallback)
{
    const char *text = attributeText(element, name);
    return text ? readInt(text) : fallback;
}

// Sets one number attribute of the element that find(root) locates; nothing is written when it holds the value.
template <typename Find> bool setIntAttribute(const char *path, Find find, const char *name, int value)
{
    return setAttributes(path, find, [&](TiXmlElement &element) { element.SetAttribute(name, value); });
}

// Returns a locator rather than an element, so setAttributes can run it against the root of the
// document it opens; it captures by value so it stays valid there.
auto lightElementOf(const char *profile, int area)
{
    return [=](TiXmlElement *root) { return profileChild(root, profile, lightElementName(area)); };
}

auto lightItemOf(const char *profile, int area, int ledType)
{
    // Same path as lightItem, but starting from a root, for use with setAttributes.
    return [=](TiXmlElement *root) {
        return findByNumber(profileChild(root, profile, lightElementName(area)), "ledType", ledType);
    };
}

// Locator form of customLightEntry, for setters that go through setAttributes.
auto customLightEntryOf(const char *profile, const char *lightIndex)
{
    return [=](TiXmlElement *root) {
        TiXmlElement *config = findByAttribute(root, "index", profile);
        return findByAttribute(childElement(config, "customLight"), "index", lightIndex);
    };
}

auto dpiElementOf(const char *profile)
{
    return [=](TiXmlElement *root) { return profileChild(root, profile, "dpi"); };
}

// A custom lighting's profile and entry are found by their `index` alone.
TiXmlElement *customLightEntry(XmlDocument &doc, const char *profile, const char *lightIndex)
{
    // The profile is taken straight from the root by its index attribute rather than through
    // profileChild, unlike the other lighting sections.
    TiXmlElement *config = findByAttribute(doc.root(), "index", profile);
    return findByAttribute(childElement(config, "customLight"), "index", lightIndex);
}

// A null parent returns false without saving; otherwise the method returns the result of
// doc.save().
template <typename Record> bool appendItem(XmlDocument &doc, TiXmlElement *parent, const Record &record)
{
    if (!parent)
        return false;
    appendRecordItem(*parent, record);
    return doc.save();
}

} // namespace

// ---- lighting --------------------------------------------------------------

bool xmlInterface::addLightItem(const char *path, const char *profile, const colorInfoData &data)
{
    XmlDocument doc(path);
    // The area comes from data.ledKeyboardOrSide itself, so the record decides which light section
    // it joins.
    return appendItem(doc, lightElement(doc, profile, data.ledKeyboardOrSide), data);
}

bool xmlInterface::getLightItem(const char *path, const char *profile, int area, int ledType, colorInfoData &data)
{
    XmlDocument doc(path, XmlDocument::Read);
    TiXmlElement *item = lightItem(doc, profile, area, ledType);
    if (!item)
        return false;
    // When the item is missing, data is left as the caller passed it and the method returns false.
    readRecord(*item, data);
    return true;
}

bool xmlInterface::setLightItem(const char *path, const char *profile, int area, int ledType, const colorInfoData &data)
{
    // Every field of data is written onto the existing item found by area and ledType.
    return setAttributes(
        path, lightItemOf(profile, area, ledType), [&](TiXmlElement &item) { writeRecord(item, data); });
}

bool xmlInterface::isLightItemExist(const char *path, const char *profile, int area, int ledType)
{
    XmlDocument doc(path, XmlDocument::Read);
    return lightItem(doc, profile, area, ledType) != nullptr;
}

bool xmlInterface::setLightItemOpenOrClose(const char *path, const char *profile, int area, int ledType, int value)
{
    return setIntAttribute(path, lightItemOf(profile, area, ledType), "ledOpenOrClose", value);
}

int xmlInterface::getLightOpenOrClose(const char *path, const char *profile)
{
    XmlDocument doc(path, XmlDocument::Read);
    // The whole-profile on/off flag sits on the light0 section element itself, not on any item; it
    // reads as 0 when absent.
    return intAttribute(lightElement(doc, profile, 0), "ledOpenOrClose", 0);
}

bool xmlInterface::setLightOpenOrClose(const char *path, const char *profile, int value)
{
    return setIntAttribute(path, lightElementOf(profile, 0), "ledOpenOrClose", value);
}

int xmlInterface::getSynchronizeStatus(const char *path, const char *profile)
{
    XmlDocument doc(path, XmlDocument::Read);
    // Also stored on the light0 section; it reads as 0 when the attribute is missing.
    return intAttribute(lightElement(doc, profile, 0), "SynchronizeStatus", 0);
}

bool xmlInterface::setSynchronizeStatus(const char *path, const char *profile, int value)
{
    return setIntAttribute(path, lightElementOf(profile, 0), "SynchronizeStatus", value);
}

int xmlInterface::getLightUsingIndex(const char *path, const char *profile, int area)
{
    XmlDocument doc(path, XmlDocument::Read);
    // A section with no usingIndex reads as 1, not 0.
    return intAttribute(lightElement(doc, profile, area), "usingIndex", 1);
}

bool xmlInterface::setLightUsingIndex(const char *path, const char *profile, int area, int value)
{
    return setIntAttribute(path, lightElementOf(profile, area), "usingIndex", value);
}

int xmlInterface::getLightLinkStatus(const char *path, const char *profile, int area)
{
    XmlDocument doc(path, XmlDocument::Read);
    return intAttribute(lightElement(doc, profile, area), "linkStatus", 0);
}

bool xmlInterface::setLightLinkStatus(const char *path, const char *profile, int area, int value)
{
    return setIntAttribute(path, lightElementOf(profile, area), "linkStatus", value);
}

// ---- colour swatches -------------------------------------------------------

bool xmlInterface::addCustomColor(const char *path, const char *profile, const CustomColorInfo &info)
{
    XmlDocument doc(path);
    return appendItem(doc, profileChild(doc.root(), profile, "customColor"), info);
}

void xmlInterface::getCustomColorList(const char *path, const char *profile, QList<CustomColorInfo> &list)
{
    XmlDocument doc(path, XmlDocument::Read);
    appendRecords(profileChild(doc.root(), profile, "customColor"), list);
}

bool xmlInterface::deleteCustomColor(const char *path, const char *profile, const char *index)
{
    XmlDocument doc(path);
    TiXmlElement *swatches = profileChild(doc.root(), profile, "customColor");
    // The swatch is matched by its index attribute and deleted with RemoveChild.
    TiXmlElement *item = findByAttribute(swatches, "index", index);
    if (!item)
        return false;
    swatches->RemoveChild(item);
    return doc.save();
}

// ---- custom lightings ------------------------------------------------------

bool xmlInterface::addCustomLight(
    const char *path, const char *profile, const char *index, const char *name, const char *isUsing, int usingFlagIndex)
{
    XmlDocument doc(path);
    // The customLight section is reached through the profile's index attribute, in the same way
    // customLightEntry finds it.
    TiXmlElement *lights = childElement(findByAttribute(doc.root(), "index", profile), "customLight");
    if (!lights)
        return false;
    // Created only once the section is known to exist; it starts with no key items, and
    // LinkEndChild gives ownership to the tree.
    auto *entry = new TiXmlElement("customLed");
    entry->SetAttribute("index", orEmpty(index));
    entry->SetAttribute("name", orEmpty(name));
    entry->SetAttribute("isUsing", orEmpty(isUsing));
    entry->SetAttribute("usingFlagIndex", usingFlagIndex);
    lights->LinkEndChild(entry);
    return doc.save();
}

bool xmlInterface::addCustomLightItem(
    const char *path, const char *profile, const char *lightIndex, const CustomLightKeyInfo &info)
{
    XmlDocument doc(path);
    return appendItem(doc, customLightEntry(doc, profile, lightIndex), info);
}

void xmlInterface::getCustomLightList(const char *path, const char *profile, QList<CustomLightInfo> &list)
{
    XmlDocument doc(path, XmlDocument::Read);
    appendRecords(childElement(findByAttribute(doc.root(), "index", profile), "customLight"), list);
}

void xmlInterface::getCustomLightItems(
    const char *path, const char *profile, const char *lightIndex, QList<CustomLightKeyInfo> &list)
{
    XmlDocument doc(path, XmlDocument::Read);
    appendRecords(customLightEntry(doc, profile, lightIndex), list);
}

bool xmlInterface::setCustomLightName(const char *path, const char *profile, const char *lightIndex, const char *name)
{
    return setAttributes(path, customLightEntryOf(profile, lightIndex),
        [&](TiXmlElement &entry) { entry.SetAttribute("name", orEmpty(name)); });
}

bool xmlInterface::setCustomLightUsing(
    const char *path, const char *profile, const char *lightIndex, const char *isUsing, int usingFlagIndex)
{
    // Both attributes are set in one callback, so they are written in a single save.
    return setAttributes(path, customLightEntryOf(profile, lightIndex), [&](TiXmlElement &entry) {
        entry.SetAttribute("isUsing", orEmpty(isUsing));
        entry.SetAttribute("usingFlagIndex", usingFlagIndex);
    });
}

// Entries are scanned in document order. Example: entries with index 5, 6, 7 and usingFlagIndex 2,
// 1, 0 give 6. The result is -1 when nothing matches or the profile or section is missing.
int xmlInterface::getFirstFlaggedCustomLight(const char *path, const char *profile)
{
    XmlDocument doc(path, XmlDocument::Read);
    TiXmlElement *lights = childElement(findByAttribute(doc.root(), "index", profile), "customLight");
    for (TiXmlElement *e = lights ? lights->FirstChildElement() : nullptr; e; e = e->NextSiblingElement()) {
        const char *flag = e->Attribute("usingFlagIndex");
        const char *index = e->Attribute("index");
        // An entry missing either attribute is skipped instead of being read as 0.
        if (flag && index && (readInt(flag) == 0 || readInt(flag) == 1))
            return readInt(index);
    }
    return -1;
}

bool xmlInterface::clearCustomLightItems(const char *path, const char *profile, const char *lightIndex)
{
    XmlDocument doc(path);
    TiXmlElement *entry = customLightEntry(doc, profile, lightIndex);
    if (!entry)
        return false;
    // TinyXML's Clear deletes every child but keeps the element's own attributes, so index, name
    // and the using flags survive.
    entry->Clear();
    return doc.save();
}

bool xmlInterface::replaceCustomLightItems(
    const char *path, const char *profile, const char *lightIndex, const QList<CustomLightKeyInfo> &items)
{
    XmlDocument doc(path);
    TiXmlElement *entry = customLightEntry(doc, profile, lightIndex);
    if (!entry)
        return false;
    // Clearing first makes the list replace the items rather than add to them; an empty list
    // leaves the entry with no items.
    entry->Clear();
    for (const CustomLightKeyInfo &item : items)
        appendRecordItem(*entry, item);
    return doc.save();
}

// ---- DPI stages ------------------------------------------------------------

bool xmlInterface::addDpiItem(const char *path, const char *profile, const DpiInfo &info)
{
    XmlDocument doc(path);
    return appendItem(doc, profileChild(doc.root(), profile, "dpi"), info);
}

void xmlInterface::getDpiList(const char *path, const char *profile, QList<DpiInfo> &list)
{
    XmlDocument doc(path, XmlDocument::Read);
    appendRecords(profileChild(doc.root(), profile, "dpi"), list);
}

bool xmlInterface::setDpiItem(const char *path, const char *profile, int index, const DpiInfo &info)
{
    // The stage is chosen by comparing its index attribute as a number.
    const auto stageOf
        = [=](TiXmlElement *root) { return findByNumber(profileChild(root, profile, "dpi"), "index", index); };
    return setAttributes(path, stageOf, [&](TiXmlElement &stage) { writeRecord(stage, info); });
}

int xmlInterface::getDpiUsingIndex(const char *path, const char *profile)
{
    XmlDocument doc(path, XmlDocument::Read);
    // Like the lighting sections, a dpi element with no usingIndex reads as 1.
    return intAttribute(profileChild(doc.root(), profile, "dpi"), "usingIndex", 1);
}

bool xmlInterface::setDpiUsingIndex(const char *path, const char *profile, int value)
{
    return setIntAttribute(path, dpiElementOf(profile), "usingIndex", value);
}

bool xmlInterface::updateDpiUsingIndex(const char *path, const char *profile, int value)
{
    // Delegates unchanged to setDpiUsingIndex.
    return setDpiUsingIndex(path, profile, value);
}
