#include "data/xmldocument.h"

#include "base/logging.h"
#include "data/xmlsavenotice.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <climits>
#include <cstdlib>
#include <cstring>

namespace vuq {

namespace {

constexpr const char *indentUnit = "    ";

TiXmlElement *findNthByValue(TiXmlElement *parent, const char *value, const char *idName, int wanted)
{
    if (!parent || !value)
        return nullptr;
    int seen = 0;
    for (TiXmlElement *e = parent->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const char *id = attributeText(e, idName);
        if (id && std::strcmp(id, value) == 0 && ++seen == wanted)
            return e;
    }
    if (seen > 0)
        return nullptr;
    for (TiXmlElement *e = parent->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (hasAttributeValue(e, value) && ++seen == wanted)
            return e;
    }
    return nullptr;
}

} // namespace

XmlDocument::XmlDocument(const char *path)
    : m_path(path ? QFile::decodeName(path) : QString())
{
    // A document that did not parse whole may hold a partial tree; saving that
    // would lose the rest of the file, so it counts as having no root.
    if (path && *path && (!QFileInfo(m_path).isFile() || !m_doc.LoadFile(path, TIXML_ENCODING_UTF8)))
        m_doc.Clear();
}

bool XmlDocument::save()
{
    if (!m_doc.RootElement() || m_path.isEmpty())
        return false;
    return saveTo(m_doc, QFile::encodeName(m_path).constData());
}

bool XmlDocument::saveTo(const TiXmlDocument &doc, const char *path)
{
    if (!path || !*path)
        return false;
    TiXmlPrinter printer;
    printer.SetIndent(indentUnit);
    printer.SetLineBreak("\n");
    doc.Accept(&printer);
    const std::string &text = printer.Str();

    QSaveFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcXml) << "cannot write" << file.fileName() << file.errorString();
        return false;
    }
    const qint64 size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size) {
        qCWarning(lcXml) << "write failed" << file.fileName() << file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        qCWarning(lcXml) << "cannot replace" << file.fileName() << file.errorString();
        return false;
    }
    XmlSaveNotice::instance()->announceSaved(file.fileName());
    return true;
}

int readInt(const char *text)
{
    if (!text)
        return 0;
    const long value = std::strtol(text, nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

const char *attributeText(const TiXmlElement *element, const char *name)
{
    return element && name ? element->Attribute(name) : nullptr;
}

TiXmlElement *findByValue(TiXmlElement *parent, const char *value, const char *idName)
{
    return findNthByValue(parent, value, idName, 1);
}

TiXmlElement *findSecondByValue(TiXmlElement *parent, const char *value, const char *idName)
{
    return findNthByValue(parent, value, idName, 2);
}

TiXmlElement *findByAttribute(TiXmlElement *parent, const char *name, const char *value)
{
    if (!parent || !value)
        return nullptr;
    for (TiXmlElement *e = parent->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const char *text = attributeText(e, name);
        if (text && std::strcmp(text, value) == 0)
            return e;
    }
    return nullptr;
}

TiXmlElement *findByNumber(TiXmlElement *parent, const char *name, int value)
{
    if (!parent)
        return nullptr;
    for (TiXmlElement *e = parent->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const char *text = attributeText(e, name);
        if (text && readInt(text) == value)
            return e;
    }
    return nullptr;
}

TiXmlElement *childElement(TiXmlElement *parent, const char *name)
{
    return parent ? parent->FirstChildElement(name) : nullptr;
}

bool hasAttributeValue(const TiXmlElement *element, const char *value)
{
    for (const TiXmlAttribute *a = element->FirstAttribute(); a; a = a->Next()) {
        if (std::strcmp(a->Value(), value) == 0)
            return true;
    }
    return false;
}

TiXmlElement *findProfile(TiXmlElement *root, const char *profile)
{
    return findByValue(root, profile, "index");
}

TiXmlElement *profileChild(TiXmlElement *root, const char *profile, const char *name)
{
    return name ? childElement(findProfile(root, profile), name) : nullptr;
}

} // namespace vuq
