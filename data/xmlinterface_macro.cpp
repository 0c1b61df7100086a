// The XML store's macro events: the macro library and files of exported macros.
#include "data/xmlinterface.h"

#include "data/recordtext.h"
#include "data/xmldocument.h"
#include "data/xmlrecordlayout.h"

#include <cstring>

using namespace vuq;

namespace {

TiXmlElement *findMacro(XmlDocument &doc, const char *macro)
{
    // Macros sit directly under the root and are found by their index attribute.
    return findByValue(doc.root(), macro, "index");
}

TiXmlElement *selectEvent(TiXmlElement *macro, const char *mark, int second)
{
    // second == 0 takes the first event with this mark; any other value goes through
    // findSecondByValue.
    return second == 0 ? findByValue(macro, mark, "mark") : findSecondByValue(macro, mark, "mark");
}

TiXmlElement *previousElement(TiXmlElement *element)
{
    // Non-element siblings, such as comments, are skipped so that only a real element counts as
    // the neighbour, in the same way NextSiblingElement does for the downward move.
    for (TiXmlNode *n = element->PreviousSibling(); n; n = n->PreviousSibling()) {
        if (n->ToElement())
            return n->ToElement();
    }
    return nullptr;
}

bool containsText(const TiXmlElement *element, const char *pattern)
{
    for (const TiXmlAttribute *a = element->FirstAttribute(); a; a = a->Next()) {
        // This is a substring test on every attribute value, so pattern "12" also matches keyCode
        // "112".
        if (std::strstr(a->Value(), pattern))
            return true;
    }
    return false;
}

} // namespace

bool xmlInterface::addMacroItems(const char *path, const QList<MacroEventInfo> &events, const char *macro)
{
    XmlDocument doc(path);
    TiXmlElement *entry = findMacro(doc, macro);
    if (!entry)
        return false;
    for (const MacroEventInfo &event : events)
        appendRecordItem(*entry, event);
    return doc.save();
}

bool xmlInterface::replaceMacro(
    const char *path, const char *macro, const char *name, const QList<MacroEventInfo> &events)
{
    XmlDocument doc(path);
    TiXmlElement *old = findMacro(doc, macro);
    if (!old)
        return false;
    // The replacement is built on the stack and InsertBeforeChild copies it into old's place, so
    // the macro keeps its position among its siblings.
    TiXmlElement fresh("macro");
    fresh.SetAttribute("index", macro);
    fresh.SetAttribute("name", name ? name : "");
    for (const MacroEventInfo &event : events)
        appendRecordItem(fresh, event);
    // If the insert fails, old stays and nothing is saved.
    if (!doc.root()->InsertBeforeChild(old, fresh))
        return false;
    doc.root()->RemoveChild(old);
    return doc.save();
}

void xmlInterface::getMacroItems(const char *path, const char *macro, QList<MacroEventInfo> &events)
{
    XmlDocument doc(path, XmlDocument::Read);
    appendRecords(findMacro(doc, macro), events);
}

bool xmlInterface::modifyMacroItem(
    const char *path, const char *macro, const char *mark, int second, const MacroEventInfo &event)
{
    XmlDocument doc(path);
    TiXmlElement *item = selectEvent(findMacro(doc, macro), mark, second);
    if (!item)
        return false;
    // Only these four fields are rewritten; mark and any other attributes keep their values.
    item->SetAttribute("delay", fieldText(event.delay));
    item->SetAttribute("type", fieldText(event.type));
    item->SetAttribute("keyCode", fieldText(event.keyCode));
    item->SetAttribute("codeName", fieldText(event.codeName));
    return doc.save();
}

bool xmlInterface::moveMacroItem(const char *path, const char *macro, const char *mark, int up, int second)
{
    XmlDocument doc(path);
    TiXmlElement *entry = findMacro(doc, macro);
    TiXmlElement *item = selectEvent(entry, mark, second);
    if (!item)
        return false;
    // A non-zero up moves the event toward the front; at either end there is no neighbour, so the
    // method returns false without saving.
    TiXmlElement *neighbour = up ? previousElement(item) : item->NextSiblingElement();
    if (!neighbour)
        return false;
    // A copy is inserted on the far side of the neighbour and the original is then removed, which
    // swaps the two. Example: A B C with B moved up becomes B' A B C, then B' A C.
    if (up)
        entry->InsertBeforeChild(neighbour, *item);
    else
        entry->InsertAfterChild(neighbour, *item);
    entry->RemoveChild(item);
    return doc.save();
}

bool xmlInterface::deleteMacroItems(const char *path, const char *macro, const char *pattern)
{
    // An empty pattern would be found by strstr in every attribute value, so it is refused.
    if (!pattern || !*pattern)
        return false;
    XmlDocument doc(path);
    TiXmlElement *entry = findMacro(doc, macro);
    if (!entry)
        return false;
    bool removed = false;
    for (TiXmlElement *e = entry->FirstChildElement(); e;) {
        // The next sibling is taken before RemoveChild deletes e.
        TiXmlElement *next = e->NextSiblingElement();
        if (containsText(e, pattern)) {
            entry->RemoveChild(e);
            removed = true;
        }
        e = next;
    }
    // The file is saved only when something was removed, so no match returns false.
    return removed && doc.save();
}

// ---- the forms with an unused text argument ------------------------------

bool xmlInterface::addMacroItems(const char *path, const QList<MacroEventInfo> &events, const char *macro, const char *)
{
    // The extra text argument is ignored in each of these forms.
    return addMacroItems(path, events, macro);
}

void xmlInterface::getMacroItems(const char *path, const char *macro, const char *, QList<MacroEventInfo> &events)
{
    getMacroItems(path, macro, events);
}

bool xmlInterface::modifyMacroItem(
    const char *path, const char *macro, const char *, const char *mark, int second, const MacroEventInfo &event)
{
    return modifyMacroItem(path, macro, mark, second, event);
}

bool xmlInterface::deleteMacroItems(const char *path, const char *macro, const char *, const char *pattern)
{
    return deleteMacroItems(path, macro, pattern);
}
