// The XML store's key assignments, bound macro copies and game-mode switches of a profile.
#include "data/xmlinterface.h"

#include "data/xmldocument.h"
#include "data/xmlrecordlayout.h"

#include <cstring>
#include <string>

using namespace vuq;

namespace {

// A null on either side counts as a mismatch, so a missing attribute never matches and a null
// wanted value matches nothing.
bool isEqual(const char *a, const char *b)
{
    return a && b && std::strcmp(a, b) == 0;
}

// The attribute name of game-mode switch n (0 to 3), or empty.
std::string featureName(int n)
{
    // For example, n = 2 gives "feature3", while n = 4 or n = -1 gives an empty name, which
    // firstCarrying treats as nothing to find.
    return n >= 0 && n <= 3 ? "feature" + std::to_string(n + 1) : std::string();
}

// Returns the first child element that has the attribute at all, whatever its value; a null parent
// or an empty name yields null.
TiXmlElement *firstCarrying(TiXmlElement *parent, const std::string &attribute)
{
    if (!parent || attribute.empty())
        return nullptr;
    // Children are checked in document order, so when several carry the attribute, the earliest
    // one wins.
    for (TiXmlElement *e = parent->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (e->Attribute(attribute.c_str()))
            return e;
    }
    return nullptr;
}

} // namespace

// ---- key assignments -------------------------------------------------------

bool xmlInterface::addCustomKey(const char *path, const char *profile, const char *keyCode, const char *keyChar,
    const char *operateType, const char *repeatNum, const char *mode, const char *value)
{
    // The document is opened without XmlDocument::Read, unlike the readers below, and the edit
    // lasts only if doc.save() succeeds.
    XmlDocument doc(path);
    TiXmlElement *keys = profileChild(doc.root(), profile, "macro");
    if (!keys)
        return false;
    // The item goes after any existing ones; no existing item with the same keyCode is looked for
    // first.
    appendKeyItem(*keys, keyCode, keyChar, operateType, repeatNum, mode, value);
    return doc.save();
}

bool xmlInterface::deleteCustomKey(const char *path, const char *profile, const char *keyCode)
{
    XmlDocument doc(path);
    TiXmlElement *keys = profileChild(doc.root(), profile, "macro");
    TiXmlElement *item = findByAttribute(keys, "keyCode", keyCode);
    if (!item)
        return false;
    // TinyXML's RemoveChild deletes the element, so item must not be touched after this line.
    keys->RemoveChild(item);
    return doc.save();
}

void xmlInterface::getCustomKey(const char *path, const char *profile, const char *keyCode, CustomKeyInfo &info)
{
    XmlDocument doc(path, XmlDocument::Read);
    // When no item matches, info keeps whatever the caller already put in it.
    if (TiXmlElement *item = findByAttribute(profileChild(doc.root(), profile, "macro"), "keyCode", keyCode))
        readRecord(*item, info);
}

void xmlInterface::getCustomKeys(
    const char *path, const char *profile, const CustomKeyInfo &preset, QList<CustomKeyInfo> &list)
{
    XmlDocument doc(path, XmlDocument::Read);
    TiXmlElement *keys = profileChild(doc.root(), profile, "macro");
    // Each entry starts as a copy of preset and readRecord then fills it from the element, so
    // preset supplies the starting values; entries are appended in document order after anything
    // already in list.
    for (TiXmlElement *e = keys ? keys->FirstChildElement() : nullptr; e; e = e->NextSiblingElement()) {
        // Children without a keyCode attribute are not treated as key assignments and add no
        // entry.
        if (!e->Attribute("keyCode"))
            continue;
        list.append(preset);
        readRecord(*e, list.last());
    }
}

bool xmlInterface::isCustomKeyExist(const char *path, const char *profile, const char *keyCode)
{
    XmlDocument doc(path, XmlDocument::Read);
    return findByAttribute(profileChild(doc.root(), profile, "macro"), "keyCode", keyCode) != nullptr;
}

void xmlInterface::getCustomKeyCodeList(const char *path, const char *profile, QStringList &list)
{
    XmlDocument doc(path, XmlDocument::Read);
    TiXmlElement *keys = profileChild(doc.root(), profile, "macro");
    for (TiXmlElement *e = keys ? keys->FirstChildElement() : nullptr; e; e = e->NextSiblingElement()) {
        // Codes are appended in document order, and children that lack keyCode are passed over.
        if (const char *code = e->Attribute("keyCode"))
            list.append(QString::fromUtf8(code));
    }
}

int xmlInterface::countCustomKeysByValue(
    const char *path, const char *profile, const char *operateType, const char *value)
{
    XmlDocument doc(path, XmlDocument::Read);
    // Unlike the other readers, this one tells a missing profile (-1) apart from a profile with no
    // matching items (0); a profile without a macro child also gives 0.
    TiXmlElement *config = findProfile(doc.root(), profile);
    if (!config)
        return -1;
    TiXmlElement *keys = childElement(config, "macro");
    int count = 0;
    for (TiXmlElement *e = keys ? keys->FirstChildElement() : nullptr; e; e = e->NextSiblingElement()) {
        // Both strings must be present and equal byte for byte, so the comparison is
        // case-sensitive; the attribute is read as "Value", with a capital V.
        if (isEqual(e->Attribute("operateType"), operateType) && isEqual(e->Attribute("Value"), value))
            ++count;
    }
    return count;
}

// ---- bound macro copies ----------------------------------------------------

bool xmlInterface::addBindMacro(const char *path, const char *profile, const QList<MacroEventInfo> &events,
    const char *macroIndex, const char *macroName)
{
    XmlDocument doc(path);
    TiXmlElement *bound = profileChild(doc.root(), profile, "bindMacro");
    if (!bound)
        return false;
    // The element is created only after the bindMacro parent is found, so the early return
    // allocates nothing; LinkEndChild then hands ownership to the tree.
    auto *copy = new TiXmlElement("macro");
    copy->SetAttribute("index", orEmpty(macroIndex));
    copy->SetAttribute("name", orEmpty(macroName));
    // Events are stored in the order of the list, which is the order getBindMacroItems reads back.
    for (const MacroEventInfo &event : events)
        appendRecordItem(*copy, event);
    bound->LinkEndChild(copy);
    return doc.save();
}

bool xmlInterface::deleteBindMacro(const char *path, const char *profile, const char *macroIndex)
{
    XmlDocument doc(path);
    TiXmlElement *bound = profileChild(doc.root(), profile, "bindMacro");
    TiXmlElement *copy = findByValue(bound, macroIndex, "index");
    if (!copy)
        return false;
    // The whole bound copy, with every event under it, is deleted along with the element.
    bound->RemoveChild(copy);
    return doc.save();
}

void xmlInterface::getBindMacroItems(
    const char *path, const char *profile, const char *macroIndex, QList<MacroEventInfo> &events)
{
    XmlDocument doc(path, XmlDocument::Read);
    TiXmlElement *copy = findByValue(profileChild(doc.root(), profile, "bindMacro"), macroIndex, "index");
    appendRecords(copy, events);
}

// ---- game-mode switches ----------------------------------------------------

bool xmlInterface::setFunctionSetting(const char *path, const char *profile, const char *feature1, const char *feature2,
    const char *feature3, const char *feature4)
{
    // The wanted setting is built first because it serves both as the comparison target in the
    // read pass and as the source that InsertEndChild copies into the tree.
    TiXmlElement wanted("Setting");
    wanted.SetAttribute("feature1", orEmpty(feature1));
    wanted.SetAttribute("feature2", orEmpty(feature2));
    wanted.SetAttribute("feature3", orEmpty(feature3));
    wanted.SetAttribute("feature4", orEmpty(feature4));
    {
        // The one setting there already is the new one: nothing to write.
        XmlDocument current(path, XmlDocument::Read);
        // The read pass sits in its own scope, so that document is destroyed before the writable
        // one is opened.
        const TiXmlElement *function = profileChild(current.root(), profile, "function");
        const TiXmlElement *only = function ? function->FirstChildElement() : nullptr;
        // Example: a function element holding exactly one childless Setting whose four attributes
        // equal the new ones returns true without saving; two children, a differently named child,
        // or a child with children of its own leads to a rewrite.
        if (only && !only->NextSiblingElement() && std::strcmp(only->Value(), "Setting") == 0 && !only->FirstChild()
            && sameAttributes(*only, wanted))
            return true;
    }
    XmlDocument doc(path);
    TiXmlElement *function = profileChild(doc.root(), profile, "function");
    if (!function)
        return false;
    // The old first child is taken before the insert, because the new setting is appended last;
    // only that first child is removed, so any later children remain.
    TiXmlElement *old = function->FirstChildElement();
    // InsertEndChild stores a copy, which is why a stack object can serve as the source.
    function->InsertEndChild(wanted);
    if (old)
        function->RemoveChild(old);
    return doc.save();
}

void xmlInterface::getFunctionSetting(const char *path, const char *profile, FunctionSettingInfo &info)
{
    XmlDocument doc(path, XmlDocument::Read);
    TiXmlElement *function = profileChild(doc.root(), profile, "function");
    // Whatever element comes first under function is read, regardless of its name.
    if (TiXmlElement *setting = function ? function->FirstChildElement() : nullptr)
        readRecord(*setting, info);
}

int xmlInterface::getFunctionFeature(const char *path, const char *profile, int n)
{
    XmlDocument doc(path, XmlDocument::Read);
    const std::string name = featureName(n);
    // The result is 0 when n is out of range, the profile or its function element is missing, or
    // no child carries the attribute.
    TiXmlElement *setting = firstCarrying(profileChild(doc.root(), profile, "function"), name);
    return setting ? readInt(setting->Attribute(name.c_str())) : 0;
}

bool xmlInterface::setFunctionFeature(const char *path, const char *profile, int n, int value)
{
    const std::string name = featureName(n);
    // The locator returns only a child that already carries featureN, so an out-of-range n (empty
    // name) locates nothing.
    return setAttributes(
        path, [&](TiXmlElement *root) { return firstCarrying(profileChild(root, profile, "function"), name); },
        [&](TiXmlElement &setting) { setting.SetAttribute(name, value); });
}
