#include "data/xmldocument.h"

#include "base/logging.h"
#include "base/safepath.h"
#include "data/xmlfilelimits.h"
#include "data/xmlsavenotice.h"
#include "platform/fileidentity.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <QSaveFile>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace vuq {

// The largest files the program writes (tools/largestfile, read back by the largest-files test) parse, as
// xmlParseBytes counts, into about 81 MB (a device's ten profiles with every key holding a macro and its bound copy,
// 32 MB on disk), 27 MB (the same with every key holding the longest text: 44 MB on disk, mostly escapes) and 51 MB
// (the macro library at its bound of macros, 20.6 MB on disk). The bound holds the largest of them, half as much
// again beside it for the smaller files, so that the pages share one parse of any file the program writes.
const qint64 kSharedXmlParseBytes = qint64(128) * 1024 * 1024;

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

bool startsWith(const char *p, const char *end, const char *text)
{
    const size_t length = std::strlen(text);
    return size_t(end - p) >= length && std::memcmp(p, text, length) == 0;
}

// Past the first occurrence of text at or after p, or end.
const char *skipPast(const char *p, const char *end, const char *text)
{
    const size_t length = std::strlen(text);
    for (; p + length <= end; ++p) {
        if (std::memcmp(p, text, length) == 0)
            return p + length;
    }
    return end;
}

// As the parser sees an element's start: a letter, '_', or any byte from 127 up.
bool isNameStart(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x7F || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

struct XmlShape
{
    int depth = 0; // the deepest nesting of elements
    qint64 items = 0; // every node the parser makes counts kElementItems, an attribute one
    int widest = 0; // the most attributes of one element
};

// Does [p, end) hold anything but blanks? The parser makes a text node of such a run and drops a blank one.
bool holdsText(const char *p, const char *end)
{
    return std::any_of(p, end, [](char c) { return !isBlank(c) && c != '\v' && c != '\f'; });
}

// An element's start tag from its name at p: counts the element and its attributes into shape and returns its '>'
// (outside quoted values), or end. Every '=' outside them is an attribute: the parser takes a value without
// quotes (k=1) as well.
const char *startTag(const char *p, const char *end, XmlShape &shape)
{
    shape.items += kElementItems;
    int attributes = 0;
    char quote = 0;
    char previous = 0; // the last character outside blanks, to see the '=' before a value
    const char *q = p;
    for (; q < end; ++q) {
        if (quote) {
            if (*q == quote)
                quote = 0;
        } else if (*q == '=') {
            ++shape.items;
            ++attributes;
        } else if ((*q == '"' || *q == '\'') && previous == '=') {
            quote = *q;
        } else if (*q == '>') {
            break;
        }
        if (!isBlank(*q))
            previous = *q;
    }
    shape.widest = std::max(shape.widest, attributes);
    return q;
}

// The shape of text as the parser would build it. Every node it makes counts: an element, a run of text between
// tags, a comment, a CDATA section, the declaration and any other markup it keeps as an unknown node ("<>",
// "<!x>", "<?x?>"); only elements nest, and a quoted attribute value may hold '>' and '/'. Stops counting past
// either limit.
XmlShape xmlShape(const QByteArray &text, int depthLimit, qint64 itemLimit)
{
    const char *p = text.constData();
    const char *const end = p + text.size();
    int depth = 0;
    XmlShape shape;
    while (p < end && shape.depth <= depthLimit && shape.items <= itemLimit && shape.widest <= kMaxXmlAttributes) {
        const char *tag = static_cast<const char *>(std::memchr(p, '<', size_t(end - p)));
        if (holdsText(p, tag ? tag : end))
            shape.items += kElementItems;
        if (!tag)
            break;
        p = tag + 1;
        if (p < end && *p == '/') {
            depth = std::max(0, depth - 1);
            p = skipPast(p, end, ">");
            continue;
        }
        if (p < end && isNameStart(*p)) {
            const char *q = startTag(p, end, shape);
            if (q >= end)
                break;
            if (q[-1] != '/' && ++depth > shape.depth)
                shape.depth = depth;
            p = q + 1;
            continue;
        }
        shape.items += kElementItems;
        if (startsWith(p, end, "!--"))
            p = skipPast(p + 3, end, "-->");
        else if (startsWith(p, end, "![CDATA["))
            p = skipPast(p + 8, end, "]]>");
        else // a declaration, a document type or any other markup: up to its '>'
            p = skipPast(p, end, ">");
    }
    return shape;
}

QString sizeRefusal(qint64 size, const XmlFileLimits &limits)
{
    if (size <= limits.bytes)
        return QString();
    return QStringLiteral("larger than %1 KB (%2 bytes)").arg(limits.bytes / 1024).arg(size);
}

// The file's text, or one byte more than the limit when it is larger (or grew while it was read). The buffer is
// sized to the file, not to the limit: reading a small file costs no allocation of the kind's whole cap.
QByteArray readAtMost(QFile &file, qint64 limit)
{
    constexpr qint64 kGrowthStep = 1 << 20;
    QByteArray text = file.read(qMin(file.size(), limit) + 1);
    while (text.size() <= limit) {
        const QByteArray more = file.read(qMin(kGrowthStep, limit + 1 - text.size()));
        if (more.isEmpty())
            break;
        text += more;
    }
    return text;
}

// What the parser allocates, as measured by counting its allocations with their block headers: a node (an element
// of 216 bytes, a text, a comment, ...) with its name or text of up to 15 bytes held in place, an attribute (112)
// likewise; a longer text is a block of its own that grows by doubling.
constexpr qint64 kNodeBytes = 240;
constexpr qint64 kAttributeBytes = 128;
constexpr std::size_t kTextInPlace = 15;
constexpr qint64 kBlockBytes = 32;

qint64 textBytes(const std::string &text)
{
    return text.size() > kTextInPlace ? 2 * qint64(text.size()) + kBlockBytes : 0;
}

// Parsed files that readers share, keyed by path, the file's identity (device, inode, size, modification and change
// time) and the program's own saves of the file. At most kSharedFiles parses of at most the bound's bytes together
// are kept; a parse larger than the bound is handed to its reader only. The parses of files the user picked to
// import are not kept: they are pinned for the import's time only.
class SharedFiles
{
public:
    struct Stamp
    {
        FileIdentity file;
        quint64 generation = 0;
        bool operator==(const Stamp &other) const { return file == other.file && generation == other.generation; }
    };

    static Stamp stamp(const QString &path)
    {
        Stamp result;
        result.generation = XmlSaveNotice::instance()->generation(path);
        result.file = fileIdentity(path);
        return result;
    }

    static SharedFiles &instance()
    {
        static SharedFiles *files = new SharedFiles; // never destroyed: readers may run during the teardown
        return *files;
    }

    std::shared_ptr<const TiXmlDocument> get(const QString &path)
    {
        const Stamp before = stamp(path);
        if (!before.file.regular)
            return nullptr;
        if (std::shared_ptr<const TiXmlDocument> doc = find(path, before))
            return doc;
        auto doc = std::make_shared<TiXmlDocument>();
        if (!loadXmlFile(path, *doc))
            return nullptr;
        // A file that changed while it was read is handed to this reader only.
        if (stamp(path) == before)
            keep(path, before, doc);
        return doc;
    }

    // The parsed file when it is shared and still as it was; nullptr otherwise (nothing is read).
    std::shared_ptr<const TiXmlDocument> peek(const QString &path) { return find(path, stamp(path)); }

    // The document the program just saved to path becomes the shared parse of the file, so that the next reader
    // does not parse what was just printed. Only when the file on disk has the size that was printed: a file
    // replaced by another program meanwhile is read from disk as usual.
    void put(const QString &path, std::shared_ptr<const TiXmlDocument> doc, qint64 printedSize)
    {
        const Stamp now = stamp(path);
        if (now.file.size != printedSize) {
            QMutexLocker locker(&m_lock);
            drop(path);
            return;
        }
        keep(path, now, std::move(doc));
    }

    // An import's own parse of path, read just now: served to the store's reads of path while the file stays as
    // it was, never counted or kept among the shared parses.
    void pin(const QString &path, const std::shared_ptr<const TiXmlDocument> &doc, const Stamp &read)
    {
        QMutexLocker locker(&m_lock);
        m_pinned.prepend({ path, read, doc, 0 });
    }
    void unpin(const std::shared_ptr<const TiXmlDocument> &doc)
    {
        QMutexLocker locker(&m_lock);
        for (int i = 0; i < m_pinned.size(); ++i) {
            if (m_pinned.at(i).doc == doc) {
                m_pinned.removeAt(i);
                return;
            }
        }
    }

    qint64 setBound(qint64 bytes)
    {
        QMutexLocker locker(&m_lock);
        const qint64 old = m_bound;
        m_bound = bytes;
        trim();
        return old;
    }

private:
    static constexpr int kSharedFiles = 8;

    struct Entry
    {
        QString path;
        Stamp stamp;
        std::shared_ptr<const TiXmlDocument> doc;
        qint64 bytes;
    };

    std::shared_ptr<const TiXmlDocument> find(const QString &path, const Stamp &now)
    {
        QMutexLocker locker(&m_lock);
        for (const Entry &entry : qAsConst(m_pinned)) {
            if (entry.path == path && entry.stamp == now)
                return entry.doc;
        }
        for (int i = 0; i < m_entries.size(); ++i) {
            if (m_entries.at(i).path == path && m_entries.at(i).stamp == now) {
                m_entries.move(i, 0);
                return m_entries.first().doc;
            }
        }
        return nullptr;
    }

    // Makes doc the shared parse of path when it fits the bound; the earlier parse of path goes in any case.
    void keep(const QString &path, const Stamp &stamp, std::shared_ptr<const TiXmlDocument> doc)
    {
        const qint64 bytes = xmlParseBytes(*doc); // walked outside the lock: a large parse takes a while
        QMutexLocker locker(&m_lock);
        drop(path);
        if (bytes > m_bound) {
            qCDebug(lcXml).noquote() << "the parse of" << path << "takes" << bytes << "bytes, more than the" << m_bound
                                     << "that shared parses may hold: it is not kept";
            return;
        }
        m_entries.prepend({ path, stamp, std::move(doc), bytes });
        m_bytes += bytes;
        trim();
    }

    void drop(const QString &path)
    {
        for (int i = 0; i < m_entries.size(); ++i) {
            if (m_entries.at(i).path == path) {
                m_bytes -= m_entries.at(i).bytes;
                m_entries.removeAt(i);
                return;
            }
        }
    }

    // The least recently used parses go until both bounds hold.
    void trim()
    {
        while (!m_entries.isEmpty() && (m_entries.size() > kSharedFiles || m_bytes > m_bound)) {
            m_bytes -= m_entries.last().bytes;
            m_entries.removeLast();
        }
    }

    QMutex m_lock;
    QList<Entry> m_entries;
    QList<Entry> m_pinned;
    qint64 m_bytes = 0;
    qint64 m_bound = kSharedXmlParseBytes;
};

} // namespace

QString xmlTextRefusal(const QByteArray &text, const XmlFileLimits &limits)
{
    const QString tooLarge = sizeRefusal(text.size(), limits);
    if (!tooLarge.isEmpty())
        return tooLarge;
    const XmlShape shape = xmlShape(text, kMaxXmlDepth, limits.items);
    if (shape.depth > kMaxXmlDepth)
        return QStringLiteral("nested deeper than %1 levels").arg(kMaxXmlDepth);
    // The parser looks for a duplicate among an element's attributes for each one it adds.
    if (shape.widest > kMaxXmlAttributes)
        return QStringLiteral("an element with more than %1 attributes").arg(kMaxXmlAttributes);
    if (shape.items > limits.items)
        return QStringLiteral("made of more than %1 items (elements, texts, comments and other markup count %2, "
                              "attributes 1)")
            .arg(limits.items)
            .arg(kElementItems);
    return QString();
}

bool loadXmlFile(const QString &path, TiXmlDocument &doc, QString *refusal)
{
    doc.Clear();
    if (refusal)
        refusal->clear();
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    // The size is checked before reading and the text again after it, so a file that grew meanwhile is refused
    // as well.
    const XmlFileLimits limits = xmlFileLimits(path);
    QString why = sizeRefusal(file.size(), limits);
    QByteArray text;
    if (why.isEmpty()) {
        // Read at most one byte past the limit: a file that grew meanwhile is refused without reading it whole.
        text = readAtMost(file, limits.bytes);
        why = xmlTextRefusal(text, limits);
    }
    if (!why.isEmpty()) {
        qCWarning(lcXml).noquote() << "the file" << path << "is not read: it is" << why;
        if (refusal)
            *refusal = why;
        return false;
    }
    // As the parser's own file loader: CR LF and a lone CR become LF (in place: the text is not copied).
    if (text.contains('\r')) {
        text.replace("\r\n", "\n");
        text.replace('\r', '\n');
    }
    doc.Parse(text.constData(), nullptr, TIXML_ENCODING_UTF8);
    return !doc.Error() && doc.RootElement();
}

QString xmlFileRefusal(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return QString();
    const XmlFileLimits limits = xmlFileLimits(path);
    const QString tooLarge = sizeRefusal(file.size(), limits);
    return tooLarge.isEmpty() ? xmlTextRefusal(readAtMost(file, limits.bytes), limits) : tooLarge;
}

qint64 xmlParseBytes(const TiXmlDocument &doc)
{
    qint64 bytes = 0;
    // Depth first without recursion: a document may be nested as deep as the parser allowed.
    const TiXmlNode *node = doc.FirstChild();
    while (node) {
        bytes += kNodeBytes + textBytes(node->ValueTStr());
        if (const TiXmlElement *element = node->ToElement()) {
            for (const TiXmlAttribute *a = element->FirstAttribute(); a; a = a->Next())
                bytes += kAttributeBytes + textBytes(a->NameTStr()) + textBytes(a->ValueStr());
        }
        if (node->FirstChild()) {
            node = node->FirstChild();
            continue;
        }
        while (node && !node->NextSibling())
            node = node->Parent() == &doc ? nullptr : node->Parent();
        if (node)
            node = node->NextSibling();
    }
    return bytes;
}

qint64 setSharedXmlParseBound(qint64 bytes)
{
    return SharedFiles::instance().setBound(bytes);
}

XmlImportSource::XmlImportSource(const QString &path)
    : m_localPath(QFile::encodeName(path))
{
    auto doc = std::make_shared<TiXmlDocument>();
    const SharedFiles::Stamp before = SharedFiles::stamp(path);
    const bool parsed = before.file.regular && loadXmlFile(path, *doc, &m_refusal);
    m_doc = std::move(doc);
    // A file that changed while it was read is not pinned: the store's reads then read it as it is now.
    if (parsed && SharedFiles::stamp(path) == before)
        SharedFiles::instance().pin(path, m_doc, before);
}

XmlImportSource::~XmlImportSource()
{
    SharedFiles::instance().unpin(m_doc);
}

bool XmlImportSource::isReadable() const
{
    return m_refusal.isEmpty() && !m_doc->Error() && m_doc->RootElement();
}

XmlDocument::XmlDocument(const char *path, Mode mode)
    : m_path(path ? QFile::decodeName(path) : QString())
{
    if (m_path.isEmpty())
        return;
    if (mode == Read) {
        m_shared = SharedFiles::instance().get(m_path);
        return;
    }
    m_doc = std::make_shared<TiXmlDocument>();
    // A file that readers share is copied rather than parsed again: the shared parse is exactly the file.
    if (const std::shared_ptr<const TiXmlDocument> shared = SharedFiles::instance().peek(m_path)) {
        *m_doc = *shared;
        return;
    }
    // A document that did not parse whole may hold a partial tree; saving that
    // would lose the rest of the file, so it counts as having no root.
    if (!loadXmlFile(m_path, *m_doc))
        m_doc->Clear();
}

TiXmlElement *XmlDocument::root()
{
    // A shared document is only read: the operations that take Read change nothing.
    if (m_shared)
        return const_cast<TiXmlDocument *>(m_shared.get())->RootElement();
    return m_doc ? m_doc->RootElement() : nullptr;
}

bool XmlDocument::save()
{
    if (m_shared) {
        qCWarning(lcXml) << "a shared document is not saved:" << m_path;
        return false;
    }
    if (!m_doc || !m_doc->RootElement() || m_path.isEmpty())
        return false;
    qint64 printed = -1;
    if (!saveTo(*m_doc, QFile::encodeName(m_path).constData(), &printed))
        return false;
    // The saved document is what the file now holds: readers share it from here on, and this document, now
    // shared, is not changed again.
    m_shared = std::move(m_doc);
    SharedFiles::instance().put(m_path, m_shared, printed);
    return true;
}

bool XmlDocument::saveTo(const TiXmlDocument &doc, const char *path, qint64 *printedSize)
{
    if (!path || !*path)
        return false;
    TiXmlPrinter printer;
    printer.SetIndent(indentUnit);
    printer.SetLineBreak("\n");
    doc.Accept(&printer);
    const std::string &text = printer.Str();

    // A file the program would refuse to read back is not written: the old one stays and the user is told.
    const QString target = QFile::decodeName(path);
    const QString refusal
        = xmlTextRefusal(QByteArray::fromRawData(text.data(), int(text.size())), xmlFileLimits(target));
    if (!refusal.isEmpty()) {
        const QString error = QStringLiteral("the file would be %1").arg(refusal);
        qCWarning(lcXml).noquote() << "could not save" << target << "(the old file stays as it was):" << error;
        XmlSaveNotice::instance()->announceFailed(target, error);
        return false;
    }
    // The new text goes into a temporary file renamed over the target (a link is followed to its file): what
    // stands in place of a regular file (a FIFO, a device node, a link to one or a link to nothing) is never
    // replaced or written to, and no file is made where a link to nothing points.
    if (!isRegularOrMissing(target)) {
        const QString error = QStringLiteral("it is not a regular file");
        qCWarning(lcXml).noquote() << "could not save" << target << "(it stays as it was):" << error;
        XmlSaveNotice::instance()->announceFailed(target, error);
        return false;
    }
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcXml).noquote() << "could not save" << file.fileName() << file.errorString();
        XmlSaveNotice::instance()->announceFailed(file.fileName(), file.errorString());
        return false;
    }
    // The program's files may hold typed text (macros): a new file is the user's alone. An existing file keeps
    // its permissions.
    if (!QFileInfo::exists(file.fileName()))
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Small writes stay in the buffer until commit, which would drop an error of that last write (a full disk)
    // and put an empty file in place of the old one: flush first and check.
    const qint64 size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString error = file.errorString();
        file.cancelWriting();
        qCWarning(lcXml).noquote() << "could not save" << file.fileName() << "(the old file stays as it was):" << error;
        XmlSaveNotice::instance()->announceFailed(file.fileName(), error);
        return false;
    }
    if (!file.commit()) {
        qCWarning(lcXml).noquote() << "could not save" << file.fileName()
                                   << "(the old file stays as it was):" << file.errorString();
        XmlSaveNotice::instance()->announceFailed(file.fileName(), file.errorString());
        return false;
    }
    if (printedSize)
        *printedSize = size;
    XmlSaveNotice::instance()->announceSaved(file.fileName());
    return true;
}

bool sameAttributes(const TiXmlElement &a, const TiXmlElement &b)
{
    const TiXmlAttribute *x = a.FirstAttribute();
    const TiXmlAttribute *y = b.FirstAttribute();
    for (; x && y; x = x->Next(), y = y->Next()) {
        if (std::strcmp(x->Name(), y->Name()) != 0 || std::strcmp(x->Value(), y->Value()) != 0)
            return false;
    }
    return !x && !y;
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
