// One load-find-change-save cycle of the XML store, and the rules by which entries are found.
#pragma once

#include <tinyxml.h>

#include <QString>

namespace vuq {

// Loads the file at construction. A missing, unreadable or broken file leaves
// the document without a root, and then nothing may be saved.
class XmlDocument
{
public:
    explicit XmlDocument(const char *path);

    TiXmlElement *root() { return m_doc.RootElement(); }

    // Writes a temporary file beside the target and renames it over the old
    // file, so a reader never meets a half-written file and a failed save
    // leaves the old one whole. Refuses a document without a root.
    [[nodiscard]] bool save();

    // Writes a document that was built in memory to path (same atomic rules),
    // in TinyXML's printed form: declaration line, four spaces of indentation
    // per level, empty elements closed with " />", LF line ends.
    [[nodiscard]] static bool saveTo(const TiXmlDocument &doc, const char *path);

private:
    QString m_path;
    TiXmlDocument m_doc;
};

// C decimal conversion: optional blanks and sign, then digits; anything else
// reads as 0; values beyond int are clamped.
int readInt(const char *text);

// The attribute's value, or nullptr when the element does not carry it.
const char *attributeText(const TiXmlElement *element, const char *name);

// The first child element, of any name, whose `idName` equals value; when no
// child has that, the first child with any attribute equal to value. Matching
// only "any attribute" would let an entry named "3" hide the entry numbered 3.
TiXmlElement *findByValue(TiXmlElement *parent, const char *value, const char *idName);
// The second match of the same rule (the release of a macro event pair).
TiXmlElement *findSecondByValue(TiXmlElement *parent, const char *value, const char *idName);

// The first child element whose attribute `name` equals value as text.
TiXmlElement *findByAttribute(TiXmlElement *parent, const char *name, const char *value);
// The first child element whose attribute `name` reads as the number value.
TiXmlElement *findByNumber(TiXmlElement *parent, const char *name, int value);
// The first child element named name.
TiXmlElement *childElement(TiXmlElement *parent, const char *name);

// The element's attribute values in document order: does any equal value?
bool hasAttributeValue(const TiXmlElement *element, const char *value);

// A profile ("config") by value, its `index` preferred.
TiXmlElement *findProfile(TiXmlElement *root, const char *profile);
// The first child element named name of that profile.
TiXmlElement *profileChild(TiXmlElement *root, const char *profile, const char *name);

// Texts handed in may be null; they are stored as empty.
inline const char *orEmpty(const char *text)
{
    return text ? text : "";
}

} // namespace vuq
