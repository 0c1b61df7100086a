#include "data/xmldocument.h"

#include "base/logging.h"
#include "base/safepath.h"
#include "data/xmlfilelimits.h"
#include "data/xmlsavebatch.h"
#include "data/xmlsavenotice.h"
#include "platform/fileidentity.h"
#include "platform/wholefilewriter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMutex>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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

struct XmlShape
{
    int depth = 0; // the deepest nesting of elements
    qint64 items = 0; // every node the parser makes counts kElementItems, an attribute one
    int widest = 0; // the most attributes of one element
};

// The text the parser reads, walked the way the parser walks it without building anything, to learn the shape of
// the tree it would build: every node it makes (an element, a run of text between tags, a comment, a CDATA
// section, the declaration and any other markup it keeps as an unknown node: "<>", "<!x>", "<?x?>", an end tag
// outside the root), the attributes of each element and how deep elements nest. The parser takes a character of
// several bytes whole wherever it reads characters (runs of text, quoted values), and an entity up to its ';', so
// a lead byte or an entity may carry it over a '<' or a quote: the walk does the same, so that no markup it skips
// is read by the parser, and the reverse. Where the parser gives up on the text (a name missing, a bad entity, an
// end tag that closes nothing open) the walk ends too: the parser builds nothing after that point.
class ShapeWalk
{
public:
    ShapeWalk(const char *begin, const char *end, int depthLimit, qint64 itemLimit)
        : m_p(begin)
        , m_end(end)
        , m_depthLimit(depthLimit)
        , m_itemLimit(itemLimit)
    {
    }

    XmlShape run()
    {
        skipBlanks();
        while (m_p < m_end && !overLimits()) {
            bool goesOn = false;
            if (m_open.empty())
                goesOn = *m_p == '<' && node(); // outside the root the parser stops at anything but markup
            else if (*m_p != '<')
                goesOn = text();
            else if (startsWith("</"))
                goesOn = endTag();
            else
                goesOn = node();
            if (!goesOn)
                break;
            skipBlanks();
        }
        return m_shape;
    }

private:
    struct Name
    {
        const char *start;
        size_t length;
    };

    // The parser's white space (the C library's, with the line ends), letters and name characters; any byte from
    // 127 up counts as a letter.
    static bool isBlank(unsigned char c) { return std::isspace(c) || c == '\n' || c == '\r'; }
    static bool isLetter(unsigned char c) { return c >= 127 || std::isalpha(c); }
    static bool isNameChar(unsigned char c)
    {
        return c >= 127 || std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == ':';
    }
    // How many bytes the parser takes as one character, from its lead byte.
    static int characterBytes(unsigned char c)
    {
        if (c < 0xC2 || c > 0xF4)
            return 1;
        return c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    }
    // A byte that is a character of its own: neither a lead byte nor the start of an entity.
    static bool isPlain(unsigned char c) { return c < 0xC2 && c != '&'; }
    static bool isHexDigit(char c)
    {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    }

    bool overLimits() const
    {
        return m_shape.depth > m_depthLimit || m_shape.items > m_itemLimit || m_shape.widest > kMaxXmlAttributes;
    }

    // The byte at q, or 0 (the parser's end of text) past the end.
    char at(const char *q) const { return q < m_end ? *q : 0; }

    bool startsWith(const char *text, bool ignoreCase = false) const
    {
        const size_t length = std::strlen(text);
        if (size_t(m_end - m_p) < length)
            return false;
        for (size_t i = 0; i < length; ++i) {
            const auto c = static_cast<unsigned char>(m_p[i]);
            if ((ignoreCase && c < 128 ? std::tolower(c) : c) != static_cast<unsigned char>(text[i]))
                return false;
        }
        return true;
    }

    void advance(ptrdiff_t bytes) { m_p = m_end - m_p <= bytes ? m_end : m_p + bytes; }

    // Past the next text at or after from, or false when there is none.
    bool skipPast(const char *from, const char *text)
    {
        const size_t length = std::strlen(text);
        for (const char *q = from; q + length <= m_end; ++q) {
            if (std::memcmp(q, text, length) == 0) {
                m_p = q + length;
                return true;
            }
        }
        m_p = m_end;
        return false;
    }

    // Blanks, and the byte order mark and the two non-characters EF BF BE and EF BF BF, which the parser skips
    // between nodes.
    void skipBlanks()
    {
        while (m_p < m_end) {
            if (static_cast<unsigned char>(*m_p) == 0xEF) {
                const auto second = static_cast<unsigned char>(at(m_p + 1));
                const auto third = static_cast<unsigned char>(at(m_p + 2));
                if ((second == 0xBB && third == 0xBF) || (second == 0xBF && (third == 0xBE || third == 0xBF))) {
                    m_p += 3;
                    continue;
                }
            }
            if (!isBlank(static_cast<unsigned char>(*m_p)))
                return;
            ++m_p;
        }
    }

    void count(qint64 items) { m_shape.items += items; }

    // One character of a text run or a quoted value, as the parser reads it: all the bytes its lead byte announces
    // (whatever they are), an entity up to its end, or one byte. False where the parser gives up (a character
    // reference that is not one).
    bool character()
    {
        if (*m_p != '&') {
            advance(characterBytes(static_cast<unsigned char>(*m_p)));
            return true;
        }
        // "&#x...;" and "&#...;" run to the first ';' and must end in hexadecimal or decimal digits after the last
        // 'x' or '#' before it: what comes before that is skipped unread, markup and all.
        if (at(m_p + 1) == '#' && at(m_p + 2)) {
            const bool hex = at(m_p + 2) == 'x';
            const char *from = m_p + (hex ? 3 : 2);
            if (from >= m_end)
                return false;
            const auto *semicolon = static_cast<const char *>(std::memchr(from, ';', size_t(m_end - from)));
            if (!semicolon)
                return false;
            for (const char *q = semicolon - 1; *q != (hex ? 'x' : '#'); --q) {
                if (hex ? !isHexDigit(*q) : !(*q >= '0' && *q <= '9'))
                    return false;
            }
            m_p = semicolon + 1;
            return true;
        }
        static constexpr struct
        {
            const char *text;
            size_t length;
        } entities[] = { { "&amp;", 5 }, { "&lt;", 4 }, { "&gt;", 4 }, { "&quot;", 6 }, { "&apos;", 6 } };
        for (const auto &entity : entities) {
            if (size_t(m_end - m_p) >= entity.length && std::memcmp(m_p, entity.text, entity.length) == 0) {
                m_p += entity.length;
                return true;
            }
        }
        ++m_p;
        return true;
    }

    // A name: a letter or '_', then name characters. False when there is none or the text ends in it.
    bool name()
    {
        if (m_p >= m_end || !(isLetter(static_cast<unsigned char>(*m_p)) || *m_p == '_'))
            return false;
        while (m_p < m_end && isNameChar(static_cast<unsigned char>(*m_p)))
            ++m_p;
        return m_p < m_end;
    }

    // name = value, the value in quotes (read as characters up to the closing quote) or without (up to a blank,
    // '/' or '>'). False where the parser gives up.
    bool attribute()
    {
        skipBlanks();
        if (!name())
            return false;
        skipBlanks();
        if (at(m_p) != '=')
            return false;
        ++m_p;
        skipBlanks();
        if (m_p >= m_end)
            return false;
        if (*m_p == '"' || *m_p == '\'') {
            const char quote = *m_p++;
            while (m_p < m_end && *m_p != quote) {
                if (isPlain(static_cast<unsigned char>(*m_p)))
                    ++m_p;
                else if (!character())
                    return false;
            }
            if (m_p >= m_end)
                return false;
            ++m_p;
            return m_p < m_end;
        }
        while (m_p < m_end && !isBlank(static_cast<unsigned char>(*m_p)) && *m_p != '/' && *m_p != '>') {
            if (*m_p == '"' || *m_p == '\'')
                return false;
            ++m_p;
        }
        return m_p < m_end;
    }

    // A node that starts at '<', told apart as the parser does.
    bool node()
    {
        count(kElementItems);
        if (startsWith("<?xml", true))
            return declaration();
        if (startsWith("<!--")) {
            skipPast(m_p + 4, "-->");
            return true;
        }
        if (startsWith("<![CDATA["))
            return skipPast(m_p + 9, "]]>");
        const auto next = static_cast<unsigned char>(at(m_p + 1));
        if (isLetter(next) || next == '_')
            return element();
        // Any other markup, up to its '>'.
        skipPast(m_p + 1, ">");
        return true;
    }

    // "<?xml", then up to its '>': a value of version, encoding or standalone is read as an attribute's (a quoted
    // '>' does not end it); anything else word by word.
    bool declaration()
    {
        m_p += 5;
        while (m_p < m_end) {
            if (*m_p == '>') {
                ++m_p;
                return true;
            }
            skipBlanks();
            if (startsWith("version", true) || startsWith("encoding", true) || startsWith("standalone", true)) {
                if (!attribute())
                    return false;
            } else {
                while (m_p < m_end && *m_p != '>' && !isBlank(static_cast<unsigned char>(*m_p)))
                    ++m_p;
            }
        }
        return false;
    }

    // An element's start tag with its attributes; its content follows unless it is empty ("/>").
    bool element()
    {
        ++m_p;
        skipBlanks();
        const char *start = m_p;
        if (!name())
            return false;
        const Name tag { start, size_t(m_p - start) };
        int attributes = 0;
        for (;;) {
            skipBlanks();
            if (m_p >= m_end)
                return false;
            if (*m_p == '/') {
                if (at(m_p + 1) != '>')
                    return false;
                m_p += 2;
                return true;
            }
            if (*m_p == '>') {
                ++m_p;
                m_open.push_back(tag);
                m_shape.depth = std::max(m_shape.depth, int(m_open.size()));
                return true;
            }
            if (!attribute())
                return false;
            count(1);
            m_shape.widest = std::max(m_shape.widest, ++attributes);
            if (overLimits())
                return false;
        }
    }

    // "</" and the name of the innermost open element, blanks, '>'.
    bool endTag()
    {
        const Name &open = m_open.back();
        if (size_t(m_end - m_p) < 2 + open.length || std::memcmp(m_p + 2, open.start, open.length) != 0)
            return false;
        m_p += 2 + open.length;
        skipBlanks();
        if (at(m_p) != '>')
            return false;
        ++m_p;
        m_open.pop_back();
        return true;
    }

    // A run of text up to the next '<' that the parser meets between characters. It becomes a node unless it is
    // all blank.
    bool text()
    {
        bool holdsText = false;
        bool goesOn = true;
        while (m_p < m_end && *m_p != '<') {
            const auto c = static_cast<unsigned char>(*m_p);
            if (isPlain(c)) {
                holdsText = holdsText || !isBlank(c);
                ++m_p;
                continue;
            }
            holdsText = true;
            if (!character()) {
                goesOn = false;
                break;
            }
        }
        if (holdsText)
            count(kElementItems);
        // The parser needs something after the '<'.
        return goesOn && m_p + 1 < m_end;
    }

    const char *m_p;
    const char *const m_end;
    const int m_depthLimit;
    const qint64 m_itemLimit;
    XmlShape m_shape;
    std::vector<Name> m_open; // the elements open around m_p, innermost last
};

// The shape of the tree the parser would build of text as it reads it (see parserText). Stops counting past any
// limit.
XmlShape xmlShape(const QByteArray &parsed, int depthLimit, qint64 itemLimit)
{
    return ShapeWalk(parsed.constData(), parsed.constData() + parsed.size(), depthLimit, itemLimit).run();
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

// Writes the bytes as the file (vuq::WholeFileWriter: the old file or the whole new one at every instant; a new file
// is the user's alone, since it may hold typed text, and an existing one keeps its permissions); the path of the
// file written, or nothing (the failure reported) when the old file stays.
QString replaceWith(const QString &target, const QByteArray &bytes)
{
    const QString written = vuq::WholeFileWriter::replacedFile(target);
    QString reason;
    if (written.isEmpty() || !vuq::WholeFileWriter::write(written, bytes, &reason)) {
        if (written.isEmpty())
            reason = QStringLiteral("No such file or directory");
        reportSaveFailure(target, reason, systemReasonForUser(reason));
        return QString();
    }
    return target;
}

// The text as the parser reads it: up to its first zero byte (the parser's end of text), CR LF and a lone CR made
// LF as the parser's own file loader does (in place when the text is not shared: it is not copied).
QByteArray parserText(QByteArray text)
{
    const int zero = text.indexOf('\0');
    if (zero >= 0)
        text.truncate(zero);
    if (text.contains('\r')) {
        text.replace("\r\n", "\n");
        text.replace('\r', '\n');
    }
    return text;
}

// The bytes a character may run past the end of the text: the parser takes up to four as one.
constexpr int kCharacterTail = 3;

// Why the text, as the parser reads it, may not be parsed: too deep, too wide or too many items.
QString shapeRefusal(const QByteArray &parsed, const XmlFileLimits &limits, Wording wording = Wording::Log)
{
    const XmlShape shape = xmlShape(parsed, kMaxXmlDepth, limits.items);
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

// Why the text may not be parsed: too large, or, as the parser reads it, too deep, too wide or too many items.
QString textRefusal(const QByteArray &text, const XmlFileLimits &limits, Wording wording)
{
    const QString tooLarge = sizeRefusal(text.size(), limits, wording);
    return tooLarge.isEmpty() ? shapeRefusal(parserText(text), limits, wording) : tooLarge;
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

// A built-in resource (":/..."), which the reader reads where it lies, as it reads any file.
bool isResourcePath(const QString &path)
{
    return path.startsWith(QLatin1String(":/"));
}

// A built-in resource is part of the program and never changes while it runs: being there and its size tell it.
FileIdentity resourceIdentity(const QString &path)
{
    FileIdentity identity;
    const QFileInfo info(path);
    if (info.isFile()) {
        identity.regular = true;
        identity.size = info.size();
    }
    return identity;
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
        result.file = isResourcePath(path) ? resourceIdentity(path) : fileIdentity(path);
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
    return textRefusal(text, limits, Wording::Log);
}

bool parseXmlText(QByteArray text, TiXmlDocument &doc)
{
    doc.Clear();
    text = parserText(std::move(text));
    // The parser takes a character of several bytes whole, one cut off by the end of the text as well: the zero
    // bytes after the text stop it there.
    text.append(QByteArray(kCharacterTail, '\0'));
    doc.Parse(text.constData(), nullptr, TIXML_ENCODING_UTF8);
    return !doc.Error() && doc.RootElement();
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
        why = sizeRefusal(text.size(), limits);
        // The shape is taken of the very text that is parsed.
        if (why.isEmpty()) {
            text = parserText(std::move(text));
            why = shapeRefusal(text, limits);
        }
    }
    if (!why.isEmpty()) {
        qCWarning(lcXml).noquote() << "the file" << path << "is not read: it is" << why;
        if (refusal)
            *refusal = why;
        return false;
    }
    return parseXmlText(std::move(text), doc);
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
    // Inside a batch the file is what the batch's changes have made of it.
    if (const XmlSaveBatch *batch = XmlSaveBatch::openFor(m_path)) {
        if (std::shared_ptr<const TiXmlDocument> held = batch->document()) {
            if (mode == Read)
                m_shared = std::move(held);
            else
                m_doc = std::make_shared<TiXmlDocument>(*held);
            return;
        }
    }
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
    // The saved document is what the file now holds (or, inside a batch, is to hold): readers share it from here
    // on, and this document, now shared, is not changed again.
    std::shared_ptr<const TiXmlDocument> saved = std::move(m_doc);
    if (XmlSaveBatch *batch = XmlSaveBatch::openFor(m_path)) {
        batch->take(saved);
        m_shared = std::move(saved);
        return true;
    }
    if (!saveShared(m_path, saved))
        return false;
    m_shared = std::move(saved);
    return true;
}

bool XmlDocument::saveShared(const QString &path, std::shared_ptr<const TiXmlDocument> doc)
{
    qint64 printed = -1;
    if (!doc || !saveTo(*doc, QFile::encodeName(path).constData(), &printed))
        return false;
    SharedFiles::instance().put(path, std::move(doc), printed);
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

    const QString target = QFile::decodeName(path);
    if (XmlSaveBatch *batch = XmlSaveBatch::openFor(target)) {
        batch->take(std::make_shared<const TiXmlDocument>(doc));
        return true;
    }
    // A file the program would refuse to read back is not written: the old one stays and the user is told.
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
    // stands in place of a regular file (a FIFO, a device node, a link to one or a link to nothing) is never
    // replaced or written to, and no file is made where a link to nothing points.
    if (!isRegularOrMissing(target)) {
        const char *notRegular = QT_TRANSLATE_NOOP("XmlDocument", "it is not a regular file");
        reportSaveFailure(
            target, reasonText(Wording::Log, notRegular), reasonText(Wording::User, notRegular), "(it stays as it was):");
        return false;
    }
    const QString saved = replaceWith(target, bytes);
    if (saved.isEmpty())
        return false;
    if (printedSize)
        *printedSize = bytes.size();
    XmlSaveNotice::instance()->announceSaved(saved);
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
