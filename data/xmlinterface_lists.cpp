// The XML store's readers of the built-in device lists and custom-light defaults.
#include "data/xmlinterface.h"

#include "data/xmldocument.h"
#include "data/xmlrecordlayout.h"

using namespace vuq;

void xmlInterface::readHidList(const char *path, QList<HidListInfo> &list)
{
    XmlDocument doc(path, XmlDocument::Read);
    // These files have no profiles: records are read directly from the root's children.
    appendRecords(doc.root(), list);
}

void xmlInterface::readSupportHidList(const char *path, QList<SupportHidInfo> &list)
{
    XmlDocument doc(path, XmlDocument::Read);
    appendRecords(doc.root(), list);
}

void xmlInterface::getDefaultCustomLightItems(const char *path, const char *entry, QList<CustomLightKeyInfo> &list)
{
    XmlDocument doc(path, XmlDocument::Read);
    // The named default entry is found among the root's children by its index attribute.
    appendRecords(findByAttribute(doc.root(), "index", entry), list);
}
