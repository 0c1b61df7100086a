/*
 * Implements the store's root-entry, profile-index and profile-copy operations with XmlDocument
 * and the finders of xmldocument.h. Queries open the file in Read mode and share its parse;
 * changes open an Edit copy and end in save(), or go through setAttributes, which writes only when
 * a value differs. Export, import and copy of a profile all run through copyProfileInto, whose
 * index callback is asked about the target before the copy is appended.
 */
#include "data/xmlinterface.h"

#include "base/logging.h"
#include "data/devicefacts.h"
#include "data/recordtext.h"
#include "data/xmldocument.h"
#include "data/xmlrecordlayout.h"

#include <QFile>

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace vuq;

namespace {

// A null text reads as empty; the rest is cut where utf8PrefixLength says, within ListTextBytes
// (63) bytes, before decoding.
QString listText(const char *text)
{
    const char *t = orEmpty(text);
    return QString::fromUtf8(t, static_cast<int>(utf8PrefixLength(t, xmlInterface::ListTextBytes)));
}

// The root's entries as (index, name), the first of equal index texts kept,
// ordered by the index's number ("2" before "10"; not a number counts as 0).
xmlInterface::IndexNameList indexList(TiXmlElement *root)
{
    struct Entry
    {
        int number;
        QString index;
        QString name;
    };
    std::vector<Entry> entries;
    // Duplicates are judged on the cut text: entries without an index, or whose indexes agree in
    // their first 63 bytes, keep only the first.
    std::map<QString, bool> seen;
    for (TiXmlElement *e = root ? root->FirstChildElement() : nullptr; e; e = e->NextSiblingElement()) {
        const QString index = listText(e->Attribute("index"));
        if (!seen.emplace(index, true).second)
            continue;
        // The number comes from the raw attribute, the text from the cut one; indexes "10", "2"
        // and "x" give 10, 2 and 0.
        entries.push_back({ readInt(e->Attribute("index")), index, listText(e->Attribute("name")) });
    }
    // Stable, so equal numbers keep file order; the example lists "x", "2", "10".
    std::stable_sort(
        entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.number < b.number; });
    xmlInterface::IndexNameList list;
    for (const Entry &e : entries)
        list.append(qMakePair(e.index, e.name));
    return list;
}

TiXmlElement *appendElement(TiXmlElement *parent, const char *name)
{
    auto *element = new TiXmlElement(name);
    parent->LinkEndChild(element);
    return element;
}

// A copy of element with its attributes and, beneath it, its child elements alike. Text, comments and other markup
// that a hand-edited file may hold are no part of a profile and stay behind.
TiXmlElement *elementCopy(const TiXmlElement &element)
{
    auto *copy = new TiXmlElement(element.Value());
    for (const TiXmlAttribute *a = element.FirstAttribute(); a; a = a->Next())
        copy->SetAttribute(a->Name(), a->Value());
    // Recursion goes as deep as the source, and a loaded file is at most kMaxXmlDepth levels deep.
    for (const TiXmlElement *child = element.FirstChildElement(); child; child = child->NextSiblingElement())
        copy->LinkEndChild(elementCopy(*child));
    return copy;
}

// Appends a copy of sourcePath's profile, with every element and attribute beneath it, to targetPath's root;
// newIndex(targetRoot) gives the copy's index, or nullopt to keep it. An index past the largest number (the one
// after 2147483647 in a hand-edited file) copies nothing. The source file is only read: its parse is not copied.
template <typename NewIndex>
bool copyProfileInto(const char *sourcePath, const char *profile, const char *targetPath, NewIndex newIndex)
{
    // Read mode: the shared parse is only looked at, so the profile stays const and the source
    // unsaved.
    XmlDocument source(sourcePath, XmlDocument::Read);
    const TiXmlElement *config = findProfile(source.root(), profile);
    if (!config)
        return false;
    // Edit mode gives the target its own copy even when it is the source's file; a target without
    // a root writes nothing.
    XmlDocument target(targetPath);
    if (!target.root())
        return false;
    const std::optional<qint64> index = newIndex(target.root());
    // qint64 lets the overflow show: 2147483647 plus one is 2147483648, refused with a warning
    // before anything is built or written.
    if (index && *index > INT_MAX) {
        qCWarning(lcXml).noquote() << "the profile is not copied into" << QFile::decodeName(targetPath)
                                   << "- no profile number left after" << INT_MAX;
        return false;
    }
    TiXmlElement *copy = elementCopy(*config);
    target.root()->LinkEndChild(copy);
    // Without an index the copy keeps the source's own index attribute.
    if (index)
        copy->SetAttribute("index", static_cast<int>(*index));
    return target.save();
}

} // namespace

xmlInterface::xmlInterface(QObject *parent)
    : QObject(parent)
{
}

xmlInterface::~xmlInterface() = default;

// ---- file creation and root ------------------------------------------------

bool xmlInterface::createXmlFile(const char *path)
{
    // The declaration prints above the root; saveTo writes atomically, overwriting any file at
    // path.
    TiXmlDocument doc;
    doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    auto *root = new TiXmlElement("Parameters");
    root->SetAttribute("profileIndex", "1");
    doc.LinkEndChild(root);
    return XmlDocument::saveTo(doc, path);
}

int xmlInterface::getProfileIndex(const char *path)
{
    XmlDocument doc(path, XmlDocument::Read);
    const char *value = attributeText(doc.root(), "profileIndex");
    // An absent attribute gives 1; one that is not a number reads as 0.
    return value ? readInt(value) : 1;
}

bool xmlInterface::setProfileIndex(const char *path, int index)
{
    // The finder returns the root itself, so a missing root gives false; an equal stored text
    // writes nothing, while "01" is rewritten as "1".
    return setAttributes(
        path, [](TiXmlElement *root) { return root; },
        [&](TiXmlElement &root) { root.SetAttribute("profileIndex", index); });
}

// ---- root entries by value -------------------------------------------------

bool xmlInterface::deleteNodeByValue(const char *path, const char *value)
{
    XmlDocument doc(path);
    TiXmlElement *entry = findByValue(doc.root(), value, "index");
    if (!entry)
        return false;
    // Only the first match goes; RemoveChild also frees it.
    doc.root()->RemoveChild(entry);
    return doc.save();
}

bool xmlInterface::setNodeName(const char *path, const char *value, const char *name)
{
    // A null name is stored as empty; an equal name writes nothing.
    return setAttributes(
        path, [&](TiXmlElement *root) { return findByValue(root, value, "index"); },
        [&](TiXmlElement &entry) { entry.SetAttribute("name", orEmpty(name)); });
}

void xmlInterface::getNodeIndexAndName(const char *path, const char *value, MacroNameInfo &info)
{
    XmlDocument doc(path, XmlDocument::Read);
    TiXmlElement *entry = findByValue(doc.root(), value, "index");
    if (!entry)
        return;
    // The attribute that matched: the entry's index when that is the match.
    const TiXmlAttribute *matched = nullptr;
    // Mirrors findByValue: the first attribute equal to value, replaced by an equal `index` if one
    // comes later, where the search stops.
    for (const TiXmlAttribute *a = entry->FirstAttribute(); a; a = a->Next()) {
        if (std::strcmp(a->Value(), value) == 0 && (!matched || std::strcmp(a->Name(), "index") == 0)) {
            matched = a;
            if (std::strcmp(a->Name(), "index") == 0)
                break;
        }
    }
    // The index is read from the selector, not the entry: a selector matched through a non-number
    // attribute gives 0.
    info.index = readInt(value);
    // The name is the attribute after the matched one, by position: for an entry with index "3"
    // then name "Copy" and value "3" it is "Copy"; a matched last attribute leaves it unchanged.
    if (matched && matched->Next())
        setRecordText(info.name, matched->Next()->Value());
}

void xmlInterface::getProfileList(const char *path, IndexNameList &list)
{
    XmlDocument doc(path, XmlDocument::Read);
    list.append(indexList(doc.root()));
}

void xmlInterface::getMacroList(const char *path, IndexNameList &list)
{
    getProfileList(path, list);
}

bool xmlInterface::addMacroNode(const char *path, const char *index, const char *name)
{
    XmlDocument doc(path);
    if (!doc.root())
        return false;
    // No check for an existing index: a repeated index makes a second entry that lookups by index
    // never reach, since the first wins.
    TiXmlElement *entry = appendElement(doc.root(), "macro");
    entry->SetAttribute("index", orEmpty(index));
    entry->SetAttribute("name", orEmpty(name));
    return doc.save();
}

bool xmlInterface::findNodeByValue(const char *path, const char *value)
{
    XmlDocument doc(path, XmlDocument::Read);
    return findByValue(doc.root(), value, "index") != nullptr;
}

// ---- profile entries -------------------------------------------------------

bool xmlInterface::addProfileConfig(
    const char *path, const char *index, const char *name, const char *appName, const char *appIco, int deviceType)
{
    XmlDocument doc(path);
    if (!doc.root())
        return false;
    appendProfileConfig(*doc.root(), index, name, appName, appIco, deviceType);
    return doc.save();
}

void xmlInterface::getProfileInfo(const char *path, const char *profile, ProfileInfo &info)
{
    XmlDocument doc(path, XmlDocument::Read);
    if (TiXmlElement *config = findProfile(doc.root(), profile))
        readRecord(*config, info);
}

bool xmlInterface::setProfileInfo(
    const char *path, const char *profile, const char *name, const char *appName, const char *appIco)
{
    // All three texts are compared first, so values already stored write nothing; null texts count
    // as empty.
    return setAttributes(
        path, [&](TiXmlElement *root) { return findProfile(root, profile); },
        [&](TiXmlElement &config) {
            config.SetAttribute("name", orEmpty(name));
            config.SetAttribute("proFileAppName", orEmpty(appName));
            config.SetAttribute("proFileAppIco", orEmpty(appIco));
        });
}

bool xmlInterface::exportProfileConfig(const char *path, const char *destPath, const char *profile, bool renumber)
{
    return copyProfileInto(path, profile, destPath, [&](TiXmlElement *) -> std::optional<qint64> {
        // Summed in qint64: profile "5" gives 6, "2147483647" gives 2147483648, which is refused,
        // and a selector that is not a number gives 1.
        return renumber ? std::optional<qint64>(qint64(readInt(profile)) + 1) : std::nullopt;
    });
}

bool xmlInterface::importProfileConfig(const char *path, const char *sourcePath, const char *profile)
{
    // Note the order: the profile comes from sourcePath into path.
    return copyProfileInto(sourcePath, profile, path, [](TiXmlElement *root) -> std::optional<qint64> {
        const IndexNameList existing = indexList(root);
        // The list is sorted by number, so its last entry holds the highest: indexes "0", "3",
        // "12" give 13; a file whose only index is "abc" gives 1.
        return existing.isEmpty() ? 0 : qint64(readInt(existing.last().first.toUtf8().constData())) + 1;
    });
}

bool xmlInterface::copyProfileConfig(const char *path, int newIndex, const char *sourcePath, const char *profile)
{
    return copyProfileInto(
        sourcePath, profile, path, [=](TiXmlElement *) -> std::optional<qint64> { return newIndex; });
}

// ---- the forms with an unused text argument ------------------------------

bool xmlInterface::deleteNodeByValue(const char *path, const char *value, const char *)
{
    return deleteNodeByValue(path, value);
}

bool xmlInterface::setNodeName(const char *path, const char *value, const char *, const char *name)
{
    return setNodeName(path, value, name);
}

bool xmlInterface::setProfileInfo(
    const char *path, const char *profile, const char *, const char *name, const char *appName, const char *appIco)
{
    return setProfileInfo(path, profile, name, appName, appIco);
}

bool xmlInterface::exportProfileConfig(
    const char *path, const char *destPath, const char *profile, const char *, bool renumber)
{
    return exportProfileConfig(path, destPath, profile, renumber);
}

bool xmlInterface::importProfileConfig(const char *path, const char *sourcePath, const char *profile, const char *)
{
    return importProfileConfig(path, sourcePath, profile);
}

bool xmlInterface::copyProfileConfig(
    const char *path, int newIndex, const char *sourcePath, const char *profile, const char *)
{
    return copyProfileConfig(path, newIndex, sourcePath, profile);
}

bool xmlInterface::deleteCustomKey(const char *path, const char *profile, const char *keyCode, const char *)
{
    return deleteCustomKey(path, profile, keyCode);
}

bool xmlInterface::addBindMacro(const char *path, const char *profile, const char *macroIndex, const char *macroName,
    const QList<MacroEventInfo> &events)
{
    // The only forwarder that reorders: events move ahead of macroIndex and macroName.
    return addBindMacro(path, profile, events, macroIndex, macroName);
}

bool xmlInterface::deleteBindMacro(const char *path, const char *profile, const char *macroIndex, const char *)
{
    return deleteBindMacro(path, profile, macroIndex);
}
