// One load-find-change-save cycle of the XML store, and the rules by which entries are found.
#pragma once

#include "data/xmlfilelimits.h"

#include <tinyxml.h>

#include <QByteArray>
#include <QString>

#include <memory>

namespace vuq {

// The program's files are a few levels deep and each kind has its limits of size (see xmlFileLimits). A file
// beyond them is refused before it is parsed: the parser recurses once per level and keeps the whole tree in
// memory.
constexpr int kMaxXmlDepth = 64;
// The program's records have a few dozen attributes; the parser takes time quadratic in an element's attributes.
constexpr int kMaxXmlAttributes = 256;

// Why the text may not be parsed ("nested deeper than 64 levels"), or an empty text when it may. Walks the text
// once, the way the parser reads it (see parseXmlText), without building anything.
QString xmlTextRefusal(const QByteArray &text, const XmlFileLimits &limits = kProfileFileLimits);

// Reads the file at path and parses it into doc (line ends made LF, as the parser's own file loader does). False
// when the file cannot be read, is refused (beyond the limits of its kind or nested deeper than kMaxXmlDepth: then
// refusal says why and doc is left empty) or does not parse whole (doc then holds the parser's error).
bool loadXmlFile(const QString &path, TiXmlDocument &doc, QString *refusal = nullptr);

// Parses text as loadXmlFile does once the text has passed xmlTextRefusal: up to its first zero byte, line ends made
// LF, from a copy that ends in zero bytes (the parser takes a character of several bytes whole, one cut off by the
// end of the text too). True when it parses whole and has a root element.
bool parseXmlText(QByteArray text, TiXmlDocument &doc);

// Why the file at path may not be parsed (too large or too deep), or an empty text when it may or is missing.
QString xmlFileRefusal(const QString &path);

// The parses that readers share together hold at most this many bytes, as xmlParseBytes counts them; a file whose
// parse is larger is parsed for each read and not kept. How it was chosen is said where it is defined.
extern const qint64 kSharedXmlParseBytes;

// The bytes the parsed document holds, never less than the parser allocated for it: each node (an element, a text,
// a comment, ...) about 240 bytes, each attribute 128, and a text (a name, a value) of more than 15 bytes twice its
// length and a block header on top, since the parser grows its strings by doubling.
qint64 xmlParseBytes(const TiXmlDocument &doc);

// Sets the bound of the shared parses (kSharedXmlParseBytes until then) and returns the old one. Tests use it to
// reach the bound with small files.
qint64 setSharedXmlParseBound(qint64 bytes);

// A file the user picked to take something from (a profile, a macro or an onboard config to import): read and
// parsed once, when this object is made, and never kept among the shared parses. While it lives, the store's reads
// of that path use this parse, as long as the file stays as it was; the parse goes with it.
class XmlImportSource
{
public:
    explicit XmlImportSource(const QString &path);
    ~XmlImportSource();
    XmlImportSource(const XmlImportSource &) = delete;
    XmlImportSource &operator=(const XmlImportSource &) = delete;

    // The path in the local 8-bit encoding, as the store takes it.
    const QByteArray &localPath() const { return m_localPath; }
    // Why the file was refused unparsed (too large, too deeply nested), or an empty text.
    const QString &refusal() const { return m_refusal; }
    // Whether it parsed whole into a document with a root.
    bool isReadable() const;
    // The parse, with the parser's error when it did not parse.
    const TiXmlDocument &document() const { return *m_doc; }

private:
    QByteArray m_localPath;
    QString m_refusal;
    std::shared_ptr<const TiXmlDocument> m_doc;
};

// Loads the file at construction. A missing, unreadable, refused or broken
// file leaves the document without a root, and then nothing may be saved.
class XmlDocument
{
public:
    // Edit gives this document a copy of the file alone. Read shares the
    // parsed file with every other reader while the file stays as it was
    // (the same file, inode and device, of the same size, modification and
    // change time, and no save of the program's since), so a page that
    // reads one file many times parses it once per change; such a document
    // must not be changed and cannot be saved. A saved document becomes the
    // shared parse of its file (the program's own save is not parsed again)
    // and is not changed or saved after that.
    enum Mode { Edit, Read };

    explicit XmlDocument(const char *path, Mode mode = Edit);

    TiXmlElement *root();

    // Writes a temporary file beside the target and renames it over the old
    // file, so a reader never meets a half-written file and a failed save
    // leaves the old one whole. Refuses a document without a root, and one
    // beyond the limits of the file's kind (which would be refused when read).
    [[nodiscard]] bool save();

    // Writes a document that was built in memory to path (same atomic rules),
    // in TinyXML's printed form: declaration line, four spaces of indentation
    // per level, empty elements closed with " />", LF line ends.
    // printedSize, when given, receives the size of the file written.
    // Inside a batch of path's file (XmlSaveBatch) the document is handed to the batch instead.
    [[nodiscard]] static bool saveTo(const TiXmlDocument &doc, const char *path, qint64 *printedSize = nullptr);

    // Writes doc to path as save() does, and makes it the shared parse of the file.
    [[nodiscard]] static bool saveShared(const QString &path, std::shared_ptr<const TiXmlDocument> doc);

private:
    QString m_path;
    std::shared_ptr<TiXmlDocument> m_doc; // the document being edited
    std::shared_ptr<const TiXmlDocument> m_shared; // read, or saved and handed to the readers
};

// Whether the two elements carry the same attributes, with the same values, in the same order.
bool sameAttributes(const TiXmlElement &a, const TiXmlElement &b);

// Sets attributes of one element of the file at path: find(root) locates the element, change(element) sets its
// attributes (and nothing else). The file is changed and saved only when that would alter it: a file that already
// holds the values is left as it is, so that storing what was just read writes nothing. False when the element
// is missing or the save failed.
template <typename Find, typename Change> bool setAttributes(const char *path, Find find, Change change)
{
    {
        XmlDocument current(path, XmlDocument::Read);
        if (const TiXmlElement *element = find(current.root())) {
            TiXmlElement changed(element->Value());
            for (const TiXmlAttribute *a = element->FirstAttribute(); a; a = a->Next())
                changed.SetAttribute(a->Name(), a->Value());
            change(changed);
            if (sameAttributes(*element, changed))
                return true;
        }
    }
    XmlDocument doc(path);
    TiXmlElement *element = find(doc.root());
    if (!element)
        return false;
    change(*element);
    return doc.save();
}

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
