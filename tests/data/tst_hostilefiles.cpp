// Hostile and failing conditions for the program's files: a full disk under a save, something other than a
// regular file under a save, files nested too deeply or too large to parse, and readers that share one parsed file
// while it stays unchanged.
#include "data/brokenfile.h"
#include "data/xmldocument.h"
#include "data/xmlinterface.h"
#include "data/xmlsavenotice.h"
#include "platform/autostart.h"

#include "largestfiles.h"
#include "testsupport.h"

#include <QDateTime>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder on which writes fail as on a full disk. Where the test may mount (CI runs as root) it is a small tmpfs,
// filled to its last page; elsewhere a file-size limit of the process makes every write past a file's first bytes
// fail with an error the same way. Files laid out before fill() are whole; the mount is gone afterwards.
class FullDisk
{
public:
    explicit FullDisk(const QString &folder)
        : m_folder(folder)
    {
        m_mounted = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                        "size=256k,mode=0700")
            == 0;
        qInfo() << (m_mounted ? "a full 256 KB tmpfs" : "no mount here: a file-size limit")
                << "stands for the full disk";
    }
    ~FullDisk()
    {
        if (m_limited) {
            ::setrlimit(RLIMIT_FSIZE, &m_oldLimit);
            std::signal(SIGXFSZ, m_oldHandler);
        }
        if (m_mounted && ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH) != 0)
            qWarning() << "the test's tmpfs stays mounted at" << m_folder;
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    // The system's reason for a write that finds no room: a full disk, or a file at the size limit.
    QString reason() const
    {
        return m_mounted ? QStringLiteral("No space left on device") : QStringLiteral("File too large");
    }

    bool fill()
    {
        if (m_mounted) {
            QFile filler(m_folder + QStringLiteral("/filler"));
            if (!filler.open(QIODevice::WriteOnly))
                return false;
            const QByteArray block(4096, 'x');
            int written = 0;
            while (filler.write(block) == block.size() && filler.flush())
                ++written;
            return written > 0;
        }
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_oldLimit);
        rlimit small = m_oldLimit;
        small.rlim_cur = 16;
        m_limited = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
        return m_limited;
    }

    // The files of the folder but the filler.
    QStringList files() const
    {
        QStringList names = QDir(m_folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        names.removeAll(QStringLiteral("filler"));
        return names;
    }

private:
    QString m_folder;
    bool m_mounted = false;
    bool m_limited = false;
    rlimit m_oldLimit = {};
    void (*m_oldHandler)(int) = SIG_DFL;
};

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray repeated(const char *text, int times)
{
    return QByteArray(text).repeated(times);
}

const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";

// The file's modification time to the nanosecond, as touch -d takes it ("@seconds.nanoseconds").
QString modificationTime(const QString &path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QString();
    return QStringLiteral("@%1.%2").arg(info.st_mtim.tv_sec).arg(info.st_mtim.tv_nsec, 9, 10, QLatin1Char('0'));
}

using Save = std::function<bool(const QString &path)>;

} // namespace

Q_DECLARE_METATYPE(Save)

class TestHostileFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void fullDiskKeepsTheAutostartEntry();
    void saveReplacesOnlyRegularFiles_data();
    void saveReplacesOnlyRegularFiles();
    void deepOrHugeFileIsSetAside_data();
    void deepOrHugeFileIsSetAside();
    void nestingIsCountedAsTheParserNests_data();
    void nestingIsCountedAsTheParserNests();
    void unquotedAttributesAreItems();
    void everyNodeIsCounted_data();
    void everyNodeIsCounted();
    void parsingStaysInsideTheText_data();
    void parsingStaysInsideTheText();
    void readersSeeEveryChange();
    void editBehindTheProgramIsKept_data();
    void editBehindTheProgramIsKept();
};

void TestHostileFiles::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<Save>("save");
    xmlInterface *xml = new xmlInterface(this);
    // The fixture's current profile is 2: choosing 1 changes the file (storing the same value writes nothing).
    QTest::newRow("profile change") << "xml/profiles.xml" << Save([xml](const QString &path) {
        return xml->setProfileIndex(QFile::encodeName(path).constData(), 1);
    });
    QTest::newRow("macro added to the library") << "xml/macros.xml" << Save([xml](const QString &path) {
        return xml->addMacroNode(QFile::encodeName(path).constData(), "9", "Macro9");
    });
    QTest::newRow("new macro library") << QString() << Save([xml](const QString &path) {
        return xml->createXmlFile(QFile::encodeName(path).constData());
    });
}

void TestHostileFiles::fullDiskKeepsTheOldFile()
{
    QFETCH(QString, fixture);
    QFETCH(Save, save);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(folder));
    FullDisk disk(folder);
    const QString path = folder + QStringLiteral("/file.xml");
    const QByteArray old = fixture.isEmpty() ? QByteArray() : vuqtest::readFile(vuqtest::fixturePath(fixture));
    if (!fixture.isEmpty())
        QVERIFY(writeFile(path, old));
    const QStringList before = disk.files();
    QVERIFY(disk.fill());

    QSignalSpy failed(vuq::XmlSaveNotice::instance(), &vuq::XmlSaveNotice::saveFailed);
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression(QStringLiteral("could not save .*/file.xml \\(the old file stays as it was\\): .+")));
    QVERIFY(!save(path));
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first().at(0).toString(), path);
    // The reason is the system's, not a stand-in ("Unknown error").
    QCOMPARE(failed.first().at(1).toString(), disk.reason());
    // The old file is whole (or, for a new one, not there at all) and no temporary file is left behind.
    QCOMPARE(disk.files(), before);
    if (!fixture.isEmpty())
        QCOMPARE(vuqtest::readFile(path), old);
}

void TestHostileFiles::fullDiskKeepsTheAutostartEntry()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("config"));
    QVERIFY(QDir().mkpath(folder));
    FullDisk disk(folder);
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    const QString entry = vuq::autoStartEntryPath(QStringLiteral("Vuq"));
    QVERIFY(
        vuq::writeAutoStartEntry(QStringLiteral("Vuq"), QStringLiteral("/opt/vuq/Vuq"), QStringLiteral("--AutoUp")));
    const QByteArray old = vuqtest::readFile(entry);
    QVERIFY(disk.fill());

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("autostart entry not written")));
    const bool written = vuq::writeAutoStartEntry(
        QStringLiteral("Vuq"), QStringLiteral("/usr/local/bin/Vuq"), QStringLiteral("--AutoUp"));
    qputenv("XDG_CONFIG_HOME", config);
    QVERIFY(!written);
    QCOMPARE(vuqtest::readFile(entry), old);
    QCOMPARE(QDir(QFileInfo(entry).path()).entryList(QDir::Files | QDir::Hidden), QStringList { "Vuq.desktop" });
}

void TestHostileFiles::saveReplacesOnlyRegularFiles_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : { "fifo", "node", "link to fifo", "link to node", "link to nothing" })
        QTest::newRow(kind) << kind;
    QTest::newRow("link to a regular file") << "link to file";
}

// A save writes a temporary file and renames it over the old one. What stands in place of a regular file, or what
// a link leads to, is never replaced that way (run as root, a link to a device node would have lost the node), and
// no file is made where a link to nothing points; a link to a regular file is saved through, and stays a link.
void TestHostileFiles::saveReplacesOnlyRegularFiles()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dulvexMacro.xml"));
    QString target = dir.filePath(QStringLiteral("elsewhere/dulvexMacro.xml"));
    const bool regular = kind == QLatin1String("link to file");
    if (regular) {
        QVERIFY(QDir().mkpath(QFileInfo(target).path()) && writeFile(target, "<Parameters />"));
        QVERIFY(QFile::link(target, path));
    } else if (!vuqtest::makeNonRegular(path, kind, &target)) {
        QSKIP("no right to make a device node");
    }
    QTemporaryDir config;
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const QString entry = vuq::autoStartEntryPath(QStringLiteral("Vuq"));
    QVERIFY(QDir().mkpath(QFileInfo(entry).path()));
    QVERIFY(QFile::link(path, entry));

    QSignalSpy failed(vuq::XmlSaveNotice::instance(), &vuq::XmlSaveNotice::saveFailed);
    if (!regular) {
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(
                QStringLiteral("could not save .*dulvexMacro.xml \\(it stays as it was\\): it is not a regular file")));
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("autostart entry not written: .* is not a regular file")));
    }
    xmlInterface xml;
    QCOMPARE(xml.createXmlFile(QFile::encodeName(path).constData()), regular);
    const bool entryWritten
        = vuq::writeAutoStartEntry(QStringLiteral("Vuq"), QStringLiteral("/opt/vuq/Vuq"), QStringLiteral("--AutoUp"));
    qputenv("XDG_CONFIG_HOME", configHome);
    QCOMPARE(entryWritten, regular);
    QCOMPARE(failed.size(), regular ? 0 : 1);
    QVERIFY(QFileInfo(path).isSymLink() == kind.startsWith(QLatin1String("link")));
    QVERIFY(QFileInfo(entry).isSymLink());
    if (kind.endsWith(QLatin1String("fifo")))
        QVERIFY(vuqtest::isFifo(target));
    if (kind.endsWith(QLatin1String("node")))
        QVERIFY(vuqtest::isCharDevice(target));
    if (regular)
        QVERIFY(vuqtest::readFile(target).startsWith("[Desktop Entry]"));
    // No temporary file is left beside the entry or its target, and a link to nothing still leads nowhere.
    const bool nothing = kind == QLatin1String("link to nothing");
    QCOMPARE(
        QDir(QFileInfo(target).path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
        nothing ? QStringList() : QStringList { QFileInfo(target).fileName() });
}

void TestHostileFiles::deepOrHugeFileIsSetAside_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("reason");
    const QByteArray root = declaration + "<Parameters profileIndex=\"3\">\n";
    // 1.4 MB: the parser would recurse 200,000 times.
    QTest::newRow("200,000 levels") << root + repeated("<a>", 200000) + repeated("</a>", 200000) + "</Parameters>\n"
                                    << "nested deeper than 64 levels";
    // Unclosed nesting: the parser would take quadratic time.
    QTest::newRow("unclosed, 60 KB") << root + repeated("<a>", 20000) << "nested deeper than 64 levels";
    // One byte over the profile file's limit of bytes.
    const vuq::XmlFileLimits limits = vuq::kProfileFileLimits;
    const char entry[] = "    <config index=\"1\" name=\"Profile\" />\n";
    QTest::newRow("over the byte limit") << root + repeated(entry, int(limits.bytes / (sizeof(entry) - 1)))
            + "</Parameters>\n" << QStringLiteral("larger than %1 KB").arg(limits.bytes / 1024);
    // A few MB, but more elements than the limit of items allows: held by the parser, they would take 90 times
    // their size.
    QTest::newRow("too many elements") << root + repeated("<c/>", int(limits.items / vuq::kElementItems) + 1)
            + "</Parameters>\n" << QStringLiteral("made of more than %1 items").arg(limits.items);
    // 5.25 MB of markup the program never writes, in the root of a profile: a text run and an unknown tag every
    // three bytes (3.5 million nodes), or an empty comment every seven (0.8 million).
    const int size = 5376 * 1024;
    QTest::newRow("text runs and unknown tags") << root + repeated("x<>", size / 3) + "</Parameters>\n"
                                                << QStringLiteral("made of more than %1 items").arg(limits.items);
    QTest::newRow("comments") << root + repeated("<!---->", size / 7) + "</Parameters>\n"
                              << QStringLiteral("made of more than %1 items").arg(limits.items);
    // Markup that only looks hidden in a comment: a declaration whose quoted value holds "<!--", and a lead byte
    // that takes the "<" of "<!--" into its character. The parser reads the elements after either.
    const QByteArray elements = repeated("<c/>", size / 4);
    QTest::newRow("after a declaration with a quoted '<!--'") << root + "<?xml version=\"><!--\" ?>" + elements
            + "<!-- -->\n</Parameters>\n" << QStringLiteral("made of more than %1 items").arg(limits.items);
    QTest::newRow("after a lead byte before '<!--'") << root + "\xF0<!--" + elements + "-->\n</Parameters>\n"
                                                     << QStringLiteral("made of more than %1 items").arg(limits.items);
}

void TestHostileFiles::deepOrHugeFileIsSetAside()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("profile.xml"));
    QVERIFY(writeFile(path, text));
    const QByteArray local = QFile::encodeName(path);

    // Every operation refuses the file unparsed: readers get their defaults, changes write nothing.
    xmlInterface xml;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("profile.xml is not read: it is ") + reason));
    QCOMPARE(xml.getProfileIndex(local.constData()), 1);
    xmlInterface::IndexNameList profiles;
    xml.getProfileList(local.constData(), profiles);
    QVERIFY(profiles.isEmpty());
    QVERIFY(!xml.setProfileIndex(local.constData(), 2));
    QCOMPARE(QFileInfo(path).size(), qint64(text.size()));
    QCOMPARE(vuq::xmlFileRefusal(path).left(reason.size()), reason);

    // The start-up check sets it aside like any broken file, and a fresh file takes its place.
    QSignalSpy told(vuq::BrokenFileNotifier::instance(), &vuq::BrokenFileNotifier::fileSetAside);
    const QDateTime when(QDate(2026, 5, 6), QTime(7, 8, 9));
    const QString aside = vuq::setAsideIfBroken(path, when);
    QCOMPARE(aside, path + QStringLiteral(".broken-20260506-070809"));
    QCOMPARE(told.size(), 1);
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(vuqtest::readFile(aside), text);
    QVERIFY(xml.createXmlFile(local.constData()));
    QVERIFY(xml.setProfileIndex(local.constData(), 2));
    QCOMPARE(xml.getProfileIndex(local.constData()), 2);
}

void TestHostileFiles::nestingIsCountedAsTheParserNests_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("refused");
    const auto nested
        = [](int levels) { return declaration + repeated("<a x=\"1\">", levels) + repeated("</a>", levels); };
    QTest::newRow("64 levels") << nested(64) << false;
    QTest::newRow("65 levels") << nested(65) << true;
    // The parser takes any byte from 127 up for the start of a name.
    QTest::newRow("65 levels, names from byte 127")
        << declaration + repeated("<\x7f>", 65) + repeated("</\x7f>", 65) << true;
    QTest::newRow("65 levels, quotes") << declaration + repeated("<a x='\"'>", 65) + repeated("</a>", 65) << true;
    QTest::newRow("empty elements do not nest")
        << declaration + "<P>" + repeated("<a x=\"1\" />\n<b/>", 1000) + "</P>" << false;
    QTest::newRow("closed elements count down")
        << declaration + "<P>" + repeated("<a><b><c>t</c></b></a>", 1000) + "</P>" << false;
    QTest::newRow("quoted > and / in values")
        << declaration + "<P>" + repeated("<a v=\"x>y\" w = '/>' u=\"/\"/>", 1000) + "</P>" << false;
    QTest::newRow("a quoted > does not end the tag early")
        << declaration + repeated("<a v=\"/>\">", 65) + repeated("</a>", 65) << true;
    QTest::newRow("comments, CDATA and declarations nest nothing") << declaration + "<!DOCTYPE P>\n<P><!-- "
            + repeated("<a>", 1000) + " --><![CDATA[" + repeated("<a>", 1000)
            + "]]><?pi <a> ?></P>" << false;
    // The parser checks each new attribute against the element's others: their number is bounded.
    const auto attributes = [](int count) {
        QByteArray element = "<P";
        for (int i = 0; i < count; ++i)
            element += " a" + QByteArray::number(i) + "=\"1\"";
        return declaration + element + " />";
    };
    QTest::newRow("256 attributes") << attributes(256) << false;
    QTest::newRow("257 attributes") << attributes(257) << true;
    // The parser takes values without quotes as well; each counts as an attribute all the same.
    const auto unquoted = [](int count, int quoted = 0) {
        QByteArray element = "<P";
        for (int i = 0; i < count; ++i)
            element += " k" + QByteArray::number(i) + (i < quoted ? "=\"1\"" : "=1");
        return declaration + element + " />";
    };
    QTest::newRow("256 attributes, unquoted") << unquoted(256) << false;
    QTest::newRow("257 attributes, unquoted") << unquoted(257) << true;
    QTest::newRow("257 attributes, half unquoted") << unquoted(257, 128) << true;
    QTest::newRow("60,000 attributes, unquoted") << unquoted(60000) << true;
}

void TestHostileFiles::nestingIsCountedAsTheParserNests()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, refused);
    QCOMPARE(!vuq::xmlTextRefusal(text).isEmpty(), refused);
    if (!refused) {
        TiXmlDocument doc;
        doc.Parse(text.constData(), nullptr, TIXML_ENCODING_UTF8);
        QVERIFY2(!doc.Error(), doc.ErrorDesc());
    }
}

void TestHostileFiles::unquotedAttributesAreItems()
{
    // Elements of two attributes each (five items), quoted or not, are counted whole against the file's items; the
    // declaration and the root take six.
    const vuq::XmlFileLimits limits { 1024 * 1024, 1000 };
    const auto file = [](const QByteArray &attributes, int elements) {
        return declaration + "<P>" + QByteArray("<a " + attributes + " />").repeated(elements) + "</P>";
    };
    QVERIFY(vuq::xmlTextRefusal(file("k=1 m=x", 198), limits).isEmpty());
    QVERIFY(vuq::xmlTextRefusal(file("k=1 m=x", 199), limits).startsWith(QStringLiteral("made of more than 1000")));
    QCOMPARE(
        vuq::xmlTextRefusal(file("k=1 m=x", 199), limits), vuq::xmlTextRefusal(file("k=\"1\" m='x'", 199), limits));
}

void TestHostileFiles::everyNodeIsCounted_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("whole");
    // Blanks and line ends between elements make no node; the declaration is one.
    QTest::newRow("the program's own form") << declaration
            + "<Parameters profileIndex=\"1\">\n    <config index=\"1\" name=\"P\" />\r\n\t<b/>\n</Parameters>\n"
                                            << true;
    QTest::newRow("text runs") << declaration + "<P>x<c/>y z<c>&amp;</c> </P>" << true;
    QTest::newRow("comments") << declaration + "<P><!----><!-- <a><b> --><!-- x -- y --></P>" << true;
    QTest::newRow("unknown tags") << declaration + "<P><><!x><?x?><!DOCTYPE P [ ]><? ?></P>" << true;
    QTest::newRow("CDATA") << declaration + "<P><![CDATA[<a><b>]]>t<![CDATA[]]></P>" << true;
    QTest::newRow("before the root") << QByteArray("<!-- c --><?xml version=\"1.0\"?>\n<!DOCTYPE P>\n<P/>") << true;
    // Where the parser reads past what looks like markup, or reads markup in what looks like a value or a comment.
    QTest::newRow("a declaration's quoted value holds '>'")
        << declaration + "<P><?xml version=\"><!--\" encoding='>' ?><a/><b/><!-- --></P>" << true;
    QTest::newRow("a declaration's other words end at a blank")
        << declaration + "<P><?XML x=\"> <a/> <?xml standalone = 'y>' version=no?><b/></P>" << true;
    QTest::newRow("lead bytes of 2, 3 and 4 bytes take a '<'")
        << declaration + "<P>\xC3<!--<a/><a/>-->\xE2<<!--<b/><b/>-->\xF0<<<!--<c/><c/>--></P>" << true;
    QTest::newRow("bytes that lead nothing")
        << declaration + "<P>\x80<!--<a/>-->\xC1<!--<b/>-->\xF5<!--<c/>--></P>" << true;
    QTest::newRow("a lead byte takes a quote")
        << declaration + "<P><a k=\"\xC3\" y=\"/><b/><b/><!--\"/> --><?xml version='\xE2'>'<!--' ?><c/> --></P>"
        << true;
    QTest::newRow("byte order marks between nodes")
        << declaration + "<P>\xEF\xBB\xBF<a/>\xEF\xBF\xBE\xEF\xBF\xBF<b/>x\xEF\xBB\xBF<c/></P>" << true;
    QTest::newRow("character references run to their ';'")
        << declaration + "<P>&#x<!--x;<a/>--><b k=\"&#<!--#;\"/><!--\"/>--> &#<!--#;<c/>--></P>" << true;
    QTest::newRow("entities") << declaration + "<P>&lt;!--<a/>&amp;<b k='&apos;'/>&gt;<!--&quot;--></P>" << true;
    QTest::newRow("end tags outside the root") << declaration + "<P/></x></x>\n</y >" << true;
    QTest::newRow("an end tag with blanks") << declaration + "<P><a></a \n><b/></P >" << true;
    // The parser stops: what it built before that counts all the same.
    QTest::newRow("a lead byte at the end") << declaration + "<P><a/>x\xF0" << false;
    QTest::newRow("a lead byte at the end of a value") << declaration + "<P><a/><b k=\"\xE2" << false;
    QTest::newRow("a zero byte ends the text")
        << declaration + "<P><a/>\xF0" + QByteArray(1, '\0') + "<b/><b/></P>" << false;
    QTest::newRow("a character reference that is none") << declaration + "<P><a/>&#x1g;<b/></P>" << false;
    QTest::newRow("text after the root") << declaration + "<P/>x<a/><b/>" << true;
}

void TestHostileFiles::everyNodeIsCounted()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, whole);
    TiXmlDocument doc;
    QCOMPARE(vuq::parseXmlText(text, doc), whole);
    const qint64 items = vuqtest::countXmlItems(&doc);
    // The unparsed text counts as many items as the parser makes of it: a limit of that many lets a text it parses
    // whole through, and one item less refuses any text.
    if (whole)
        QCOMPARE(vuq::xmlTextRefusal(text, { 1024 * 1024, items }), QString());
    QVERIFY(vuq::xmlTextRefusal(text, { 1024 * 1024, items - 1 }).startsWith(QStringLiteral("made of more than")));
}

void TestHostileFiles::parsingStaysInsideTheText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("text") << QByteArray("<a>x\xF0");
    QTest::newRow("a quoted value") << QByteArray("<a k=\"\xE2");
    QTest::newRow("the declaration") << QByteArray("<?xml version='\xF4\x80");
    QTest::newRow("a two-byte character") << QByteArray("<a>x\xC3");
}

// The parser takes a character of several bytes whole, also when the text ends inside it; it must not read past
// the text.
void TestHostileFiles::parsingStaysInsideTheText()
{
    QFETCH(QByteArray, text);
    // The text and a zero byte after it end right before a page that may not be read: a read past them faults.
    const auto page = size_t(::sysconf(_SC_PAGESIZE));
    auto *pages
        = static_cast<char *>(::mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    QVERIFY(pages != MAP_FAILED);
    QCOMPARE(::mprotect(pages + page, page, PROT_NONE), 0);
    char *start = pages + page - size_t(text.size()) - 1;
    std::memcpy(start, text.constData(), size_t(text.size()));
    start[text.size()] = '\0';

    TiXmlDocument doc;
    QVERIFY(!vuq::parseXmlText(QByteArray::fromRawData(start, text.size()), doc));
    ::munmap(pages, 2 * page);
}

void TestHostileFiles::readersSeeEveryChange()
{
    QTemporaryDir dir;
    const QString path = vuqtest::copyFixture(QStringLiteral("xml/profiles.xml"), dir);
    const QByteArray local = QFile::encodeName(path);
    xmlInterface xml;
    const int first = xml.getProfileIndex(local.constData());

    // The program's own save, at once and of the same size.
    const int own = first == 7 ? 8 : 7;
    QVERIFY(xml.setProfileIndex(local.constData(), own));
    QCOMPARE(xml.getProfileIndex(local.constData()), own);

    // A change by another program: another size, or the same size at another time.
    QByteArray text = vuqtest::readFile(path);
    const QByteArray attribute = QByteArray("profileIndex=\"") + QByteArray::number(own) + '"';
    QVERIFY(text.contains(attribute));
    QVERIFY(writeFile(path, QByteArray(text).replace(attribute, "profileIndex=\"12\"")));
    QCOMPARE(xml.getProfileIndex(local.constData()), 12);
    const QDateTime modified = QFileInfo(path).lastModified();
    QVERIFY(writeFile(path, QByteArray(text).replace(attribute, "profileIndex=\"13\"")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(modified.addSecs(2), QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(xml.getProfileIndex(local.constData()), 13);

    // A file that broke meanwhile gives the defaults again.
    QVERIFY(writeFile(path, "<Parameters profileIndex=\"5\""));
    QCOMPARE(xml.getProfileIndex(local.constData()), 1);
}

void TestHostileFiles::editBehindTheProgramIsKept_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("rewritten in place") << true;
    QTest::newRow("replaced by a rename") << false;
}

// Another program changes a file the program has read, at the same size, and sets its modification time back to
// what it was (as touch -r and sync tools do). The program's next change starts from that edit, not from what it
// read before.
void TestHostileFiles::editBehindTheProgramIsKept()
{
    QFETCH(bool, inPlace);
    QTemporaryDir dir;
    const QString path = vuqtest::copyFixture(QStringLiteral("xml/profiles.xml"), dir);
    const QByteArray local = QFile::encodeName(path);
    xmlInterface xml;
    ProfileInfo info;
    xml.getProfileInfo(local.constData(), "1", info);
    QCOMPARE(QByteArray(info.name), QByteArray("Work"));

    const QByteArray text = vuqtest::readFile(path);
    const QString time = modificationTime(path);
    const QByteArray edited = QByteArray(text).replace("name=\"Work\"", "name=\"Game\"");
    QVERIFY(edited != text);
    if (inPlace) {
        QVERIFY(writeFile(path, edited));
    } else {
        const QString written = path + QStringLiteral(".new");
        QVERIFY(writeFile(written, edited));
        QVERIFY(std::rename(QFile::encodeName(written).constData(), local.constData()) == 0);
    }
    QCOMPARE(QProcess::execute(QStringLiteral("touch"), { QStringLiteral("-d"), time, path }), 0);
    QCOMPARE(modificationTime(path), time);
    QCOMPARE(QFileInfo(path).size(), qint64(text.size()));

    xml.getProfileInfo(local.constData(), "1", info);
    QCOMPARE(QByteArray(info.name), QByteArray("Game"));
    QVERIFY(xml.setProfileIndex(local.constData(), 1));
    const QByteArray saved = vuqtest::readFile(path);
    QVERIFY(saved.contains("<config index=\"1\" name=\"Game\""));
    QVERIFY(saved.contains("<Parameters profileIndex=\"1\">"));
}

QTEST_GUILESS_MAIN(TestHostileFiles)
#include "tst_hostilefiles.moc"
