#include "data/xmldocument.h"

#include "base/logging.h"
#include "base/safepath.h"
#include "data/xmlfilelimits.h"
#include "data/xmlsavenotice.h"

#include <QCoreApplication>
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

// The reasons why a file is not read or written go to the log in English and to the user in the user's language.
enum class Wording { Log, User };

constexpr char kReasonContext[] = "XmlDocument";

QString reasonText(Wording wording, const char *source)
{
    return wording == Wording::User ? QCoreApplication::translate(kReasonContext, source) : QString::fromLatin1(source);
}

QString sizeRefusal(qint64 size, const XmlFileLimits &limits, Wording wording = Wording::Log)
{
    if (size <= limits.bytes)
        return QString();
    return reasonText(wording, QT_TRANSLATE_NOOP("XmlDocument", "larger than %1 KB (%2 bytes)"))
        .arg(limits.bytes / 1024)
        .arg(size);
}

QString textRefusal(const QByteArray &text, const XmlFileLimits &limits, Wording wording)
{
    const QString tooLarge = sizeRefusal(text.size(), limits, wording);
    if (!tooLarge.isEmpty())
        return tooLarge;
    const XmlShape shape = xmlShape(text, kMaxXmlDepth, limits.items);
    if (shape.depth > kMaxXmlDepth)
        return reasonText(wording, QT_TRANSLATE_NOOP("XmlDocument", "nested deeper than %1 levels")).arg(kMaxXmlDepth);
    // The parser looks for a duplicate among an element's attributes for each one it adds.
    if (shape.widest > kMaxXmlAttributes)
        return reasonText(wording, QT_TRANSLATE_NOOP("XmlDocument", "an element with more than %1 attributes"))
            .arg(kMaxXmlAttributes);
    if (shape.items > limits.items)
        return reasonText(wording,
            QT_TRANSLATE_NOOP("XmlDocument",
                "made of more than %1 items (elements, texts, comments and other markup count %2, attributes 1)"))
            .arg(limits.items)
            .arg(kElementItems);
    return QString();
}

// The system's reasons why a file could not be written, as the file functions give them (always in English), in
// the user's language. A reason not listed is passed on as it is.
const char *const kSystemReasons[] = {
    QT_TRANSLATE_NOOP("XmlDocument", "Permission denied"),
    QT_TRANSLATE_NOOP("XmlDocument", "No space left on device"),
    QT_TRANSLATE_NOOP("XmlDocument", "Disk quota exceeded"),
    QT_TRANSLATE_NOOP("XmlDocument", "Read-only file system"),
    QT_TRANSLATE_NOOP("XmlDocument", "No such file or directory"),
    QT_TRANSLATE_NOOP("XmlDocument", "Too many open files"),
    QT_TRANSLATE_NOOP("XmlDocument", "Input/output error"),
    QT_TRANSLATE_NOOP("XmlDocument", "File too large"),
};

QString systemReasonForUser(const QString &reason)
{
    for (const char *source : kSystemReasons) {
        if (reason == QLatin1String(source))
            return QCoreApplication::translate(kReasonContext, source);
    }
    // The temporary file's own words for an existing file without write permission.
    if (reason.startsWith(QLatin1String("Existing file ")) && reason.endsWith(QLatin1String(" is not writable")))
        return QCoreApplication::translate(kReasonContext, QT_TRANSLATE_NOOP("XmlDocument", "it may not be written"));
    return reason;
}

// Logs a save that failed, with the reason in English, and tells the user in their language.
void reportSaveFailure(const QString &path, const QString &logReason, const QString &userReason,
    const char *kept = "(the old file stays as it was):")
{
    qCWarning(lcXml).noquote() << "could not save" << path << kept << logReason;
    XmlSaveNotice::instance()->announceFailed(path, userReason);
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

// Parsed files that readers share, keyed by path, size, modification time and the program's own saves of the
// file. Any file within its kind's limits is shared (a larger one is refused unread).
class SharedFiles
{
public:
    static SharedFiles &instance()
    {
        static SharedFiles *files = new SharedFiles; // never destroyed: readers may run during the teardown
        return *files;
    }

    std::shared_ptr<const TiXmlDocument> get(const QString &path)
    {
        const Stamp before = stamp(path);
        if (before.size < 0)
            return nullptr;
        {
            QMutexLocker locker(&m_lock);
            for (int i = 0; i < m_entries.size(); ++i) {
                if (m_entries.at(i).path == path && m_entries.at(i).stamp == before) {
                    m_entries.move(i, 0);
                    return m_entries.first().doc;
                }
            }
        }
        auto doc = std::make_shared<TiXmlDocument>();
        if (!loadXmlFile(path, *doc))
            return nullptr;
        // A file that changed while it was read is handed to this reader only.
        if (stamp(path) == before) {
            QMutexLocker locker(&m_lock);
            for (int i = 0; i < m_entries.size(); ++i) {
                if (m_entries.at(i).path == path) {
                    m_entries.removeAt(i);
                    break;
                }
            }
            m_entries.prepend({ path, before, doc });
            while (m_entries.size() > kSharedFiles)
                m_entries.removeLast();
        }
        return doc;
    }

    // The parsed file when it is shared and still as it was; nullptr otherwise (nothing is read).
    std::shared_ptr<const TiXmlDocument> peek(const QString &path)
    {
        const Stamp now = stamp(path);
        QMutexLocker locker(&m_lock);
        for (const Entry &entry : qAsConst(m_entries)) {
            if (entry.path == path && entry.stamp == now)
                return entry.doc;
        }
        return nullptr;
    }

    // The document the program just saved to path becomes the shared parse of the file, so that the next reader
    // does not parse what was just printed. Only when the file on disk has the size that was printed: a file
    // replaced by another program meanwhile is read from disk as usual.
    void put(const QString &path, std::shared_ptr<const TiXmlDocument> doc, qint64 printedSize)
    {
        const Stamp now = stamp(path);
        QMutexLocker locker(&m_lock);
        for (int i = 0; i < m_entries.size(); ++i) {
            if (m_entries.at(i).path == path) {
                m_entries.removeAt(i);
                break;
            }
        }
        if (now.size != printedSize)
            return;
        m_entries.prepend({ path, now, std::move(doc) });
        while (m_entries.size() > kSharedFiles)
            m_entries.removeLast();
    }

private:
    static constexpr int kSharedFiles = 8;

    struct Stamp
    {
        qint64 size = -1;
        qint64 modified = 0;
        quint64 generation = 0;
        bool operator==(const Stamp &other) const
        {
            return size == other.size && modified == other.modified && generation == other.generation;
        }
    };
    struct Entry
    {
        QString path;
        Stamp stamp;
        std::shared_ptr<const TiXmlDocument> doc;
    };

    static Stamp stamp(const QString &path)
    {
        Stamp result;
        result.generation = XmlSaveNotice::instance()->generation(path);
        const QFileInfo info(path);
        if (info.isFile()) {
            result.size = info.size();
            result.modified = info.lastModified().toMSecsSinceEpoch();
        }
        return result;
    }

    QMutex m_lock;
    QList<Entry> m_entries;
};

} // namespace

QString xmlTextRefusal(const QByteArray &text, const XmlFileLimits &limits)
{
    return textRefusal(text, limits, Wording::Log);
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
    const QByteArray bytes = QByteArray::fromRawData(text.data(), int(text.size()));
    const XmlFileLimits limits = xmlFileLimits(target);
    const QString refusal = textRefusal(bytes, limits, Wording::Log);
    if (!refusal.isEmpty()) {
        const char *wouldBe = QT_TRANSLATE_NOOP("XmlDocument", "the file would be %1");
        reportSaveFailure(target, reasonText(Wording::Log, wouldBe).arg(refusal),
            reasonText(Wording::User, wouldBe).arg(textRefusal(bytes, limits, Wording::User)));
        return false;
    }
    // The new text goes into a temporary file renamed over the target (a link is followed to its file): what
    // stands in place of a regular file (a FIFO, a device node, or a link to one) is never replaced or written to.
    if (!isRegularOrMissing(target)) {
        const char *notRegular = QT_TRANSLATE_NOOP("XmlDocument", "it is not a regular file");
        reportSaveFailure(
            target, reasonText(Wording::Log, notRegular), reasonText(Wording::User, notRegular), "(it stays as it was):");
        return false;
    }
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        reportSaveFailure(file.fileName(), file.errorString(), systemReasonForUser(file.errorString()));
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
        reportSaveFailure(file.fileName(), error, systemReasonForUser(error));
        return false;
    }
    if (!file.commit()) {
        reportSaveFailure(file.fileName(), file.errorString(), systemReasonForUser(file.errorString()));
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
