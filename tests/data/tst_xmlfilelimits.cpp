// The size limits of each kind of XML file: files beyond them (in bytes, or in items: every node the parser makes
// and every attribute) are refused unread and never written, a file at both limits is held in a few times its
// size, and the parses that readers share stay within their bound (allocations counted through operator new,
// which the parser uses).
#include "data/xmldocument.h"
#include "data/xmlfilelimits.h"
#include "data/xmlinterface.h"
#include "data/xmlsavenotice.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Bytes and blocks handed out by operator new and not yet returned; every block is counted with a malloc header.
std::atomic<long long> g_liveBytes { 0 };
std::atomic<long long> g_peakBytes { 0 }; // the most g_liveBytes reached; a test lowers it to start anew
constexpr long long kBlockOverhead = 16;

struct Header
{
    std::size_t size;
    std::size_t pad; // keeps the block 16-byte aligned
};

void *countedNew(std::size_t size)
{
    auto *header = static_cast<Header *>(std::malloc(sizeof(Header) + size));
    if (!header)
        throw std::bad_alloc();
    header->size = size;
    const long long live = g_liveBytes += static_cast<long long>(size) + kBlockOverhead;
    if (live > g_peakBytes)
        g_peakBytes = live;
    return header + 1;
}

void countedDelete(void *block) noexcept
{
    if (!block)
        return;
    Header *header = static_cast<Header *>(block) - 1;
    g_liveBytes -= static_cast<long long>(header->size) + kBlockOverhead;
    std::free(header);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// A profile file of the program's form: entries config with their items (key assignments of six attributes).
QByteArray profileFile(const QList<QPair<int, int>> &profilesAndKeys)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n";
    for (const auto &profile : profilesAndKeys) {
        text += "    <config index=\"" + QByteArray::number(profile.first) + "\" name=\"P"
            + QByteArray::number(profile.first) + "\" proFileAppName=\"\" proFileAppIco=\"\">\n        <macro>\n";
        for (int key = 0; key < profile.second; ++key)
            text += "            <item keyCode=\"" + QByteArray::number(key)
                + "\" keyChar=\"A\" operateType=\"1\" repeatNum=\"1\" mode=\"0\" Value=\"3\" />\n";
        text += "        </macro>\n    </config>\n";
    }
    return text + "</Parameters>\n";
}

// The bytes the parser holds for the file, counted.
long long parsedBytes(const QString &path)
{
    const long long before = g_liveBytes;
    TiXmlDocument doc;
    vuq::loadXmlFile(path, doc);
    return g_liveBytes - before;
}

// What a file at the limits is made of: a unit of markup repeated, and the items it counts.
struct Filler
{
    QByteArray unit;
    qint64 items;
};

Filler elementsWithAttributes()
{
    QByteArray element = "<c";
    for (int i = 0; i < vuq::kMaxXmlAttributes; ++i)
        element += " a" + QByteArray::number(i) + "=\"\"";
    return { element + "/>", vuq::kElementItems + vuq::kMaxXmlAttributes };
}

// A file of the given kind as large as its limits let it be: its items the filler's units (then empty elements),
// the rest of the bytes one long attribute value. The declaration and the root with that attribute come first.
QByteArray fileAtTheLimits(const vuq::XmlFileLimits &limits, const Filler &filler = { "<c/>", vuq::kElementItems })
{
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters pad=\"";
    qint64 left = limits.items - 2 * vuq::kElementItems - 1;
    QByteArray items = "\">" + filler.unit.repeated(int(left / filler.items));
    left %= filler.items;
    for (; left >= vuq::kElementItems; left -= vuq::kElementItems)
        items += "<c/>";
    items += "</Parameters>\n";
    return head + QByteArray(int(limits.bytes - head.size() - items.size()), 'x') + items;
}

// fileAtTheLimits, built once for the rows that ask for the same file one after the other (the largest files take
// a while to build).
const QByteArray &sharedFileAtTheLimits(
    const vuq::XmlFileLimits &limits, const Filler &filler = { "<c/>", vuq::kElementItems })
{
    static vuq::XmlFileLimits builtLimits;
    static Filler builtFiller;
    static QByteArray built;
    if (builtLimits.bytes != limits.bytes || builtLimits.items != limits.items || builtFiller.unit != filler.unit
        || builtFiller.items != filler.items) {
        built.clear();
        built = fileAtTheLimits(limits, filler);
        builtLimits = limits;
        builtFiller = filler;
    }
    return built;
}

} // namespace

Q_DECLARE_METATYPE(Filler)

void *operator new(std::size_t size)
{
    return countedNew(size);
}
void *operator new[](std::size_t size)
{
    return countedNew(size);
}
void operator delete(void *block) noexcept
{
    countedDelete(block);
}
void operator delete[](void *block) noexcept
{
    countedDelete(block);
}
void operator delete(void *block, std::size_t) noexcept
{
    countedDelete(block);
}
void operator delete[](void *block, std::size_t) noexcept
{
    countedDelete(block);
}
// The library's temporary buffers (std::stable_sort) take their blocks from the nothrow form and give them back
// through the plain delete: both must count.
void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
    try {
        return countedNew(size);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
    return operator new(size, std::nothrow);
}
void operator delete(void *block, const std::nothrow_t &) noexcept
{
    countedDelete(block);
}
void operator delete[](void *block, const std::nothrow_t &) noexcept
{
    countedDelete(block);
}

class TestXmlFileLimits : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void eachKindHasItsLimits_data();
    void eachKindHasItsLimits();
    void fileAtTheLimitsIsHeldInAFewTimesItsSize_data();
    void fileAtTheLimitsIsHeldInAFewTimesItsSize();
    void fileBeyondTheLimitsIsNotWritten();
    void sharedParsesStayWithinTheirBound();
    void importSourceIsReadOnceAndNotKept();
};

void TestXmlFileLimits::eachKindHasItsLimits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<qint64>("items");
    QTest::newRow("profile") << "dulvexProFile.xml" << vuq::kProfileFileLimits.bytes << vuq::kProfileFileLimits.items;
    QTest::newRow("exported profile") << "Game.xml" << vuq::kProfileFileLimits.bytes << vuq::kProfileFileLimits.items;
    QTest::newRow("macro library") << "dulvexMacro.xml" << vuq::kMacroLibraryLimits.bytes
                                   << vuq::kMacroLibraryLimits.items;
    QTest::newRow("onboard list") << "dulvexOnboardProFile.xml" << vuq::kOnboardListLimits.bytes
                                  << vuq::kOnboardListLimits.items;
    QTest::newRow("onboard Default layer")
        << "OnboardDefaultProFile.xml" << vuq::kOnboardLayerLimits.bytes << vuq::kOnboardLayerLimits.items;
    QTest::newRow("onboard FN1 layer") << "OnboardFN1ProFile.xml" << vuq::kOnboardLayerLimits.bytes
                                       << vuq::kOnboardLayerLimits.items;
}

void TestXmlFileLimits::eachKindHasItsLimits()
{
    QFETCH(QString, name);
    QFETCH(qint64, bytes);
    QFETCH(qint64, items);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    const vuq::XmlFileLimits limits = vuq::xmlFileLimits(path);
    QCOMPARE(limits.bytes, bytes);
    QCOMPARE(limits.items, items);

    const QByteArray &atLimits = sharedFileAtTheLimits(limits);
    QCOMPARE(qint64(atLimits.size()), limits.bytes);
    const auto write = [&](const QByteArray &text) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    };
    QVERIFY(write(atLimits));
    QCOMPARE(vuq::xmlFileRefusal(path), QString());
    TiXmlDocument doc;
    QVERIFY(vuq::loadXmlFile(path, doc));

    // One byte more (a line end after the root, which keeps the file whole), and the file is refused unparsed.
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append) && file.write("\n") == 1);
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is not read: it is larger than")));
    QVERIFY(!vuq::loadXmlFile(path, doc));

    // One node more, and the file is refused unparsed. Every node the parser makes counts: an element, a text run,
    // a comment, unknown tags, CDATA. The bytes do not matter here: a file at the kind's items holds only what
    // they need beside them. The long attribute value starts after "pad=\"".
    const QByteArray atItems = fileAtTheLimits({ limits.items * 2 + 256, limits.items });
    QVERIFY(write(atItems));
    QVERIFY(vuq::loadXmlFile(path, doc));
    const int pad = atItems.indexOf("pad=\"") + 5;
    for (const QByteArray node : { "<c/>", "t", "<!---->", "<>", "<?pi?>", "<!x>", "<![CDATA[]]>" }) {
        QByteArray more = atItems;
        more.remove(pad, node.size());
        more.insert(more.indexOf("\">") + 2, node);
        QVERIFY(write(more));
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("is not read: it is made of more than")));
        QVERIFY2(!vuq::loadXmlFile(path, doc), node.constData());
    }
}

void TestXmlFileLimits::fileAtTheLimitsIsHeldInAFewTimesItsSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Filler>("filler");
    for (const char *name :
        { "dulvexProFile.xml", "dulvexMacro.xml", "dulvexOnboardProFile.xml", "OnboardDefaultProFile.xml" }) {
        QTest::addRow("%s, elements", name) << name << Filler { "<c/>", vuq::kElementItems };
        QTest::addRow("%s, attributes", name) << name << elementsWithAttributes();
        QTest::addRow("%s, text runs", name) << name << Filler { "<c/>x", 2 * vuq::kElementItems };
        QTest::addRow("%s, comments", name) << name << Filler { "<!---->", vuq::kElementItems };
        QTest::addRow("%s, unknown tags", name) << name << Filler { "<>", vuq::kElementItems };
    }
}

void TestXmlFileLimits::fileAtTheLimitsIsHeldInAFewTimesItsSize()
{
    QFETCH(QString, name);
    QFETCH(Filler, filler);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    const vuq::XmlFileLimits limits = vuq::xmlFileLimits(path);
    {
        const QByteArray &text = sharedFileAtTheLimits(limits, filler);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(text) == limits.bytes);
    }
    QCOMPARE(vuq::xmlFileRefusal(path), QString());
    // The text read (allocated by Qt, outside the count) is held while the parser builds its tree beside it.
    const long long before = g_liveBytes;
    auto *doc = new TiXmlDocument;
    QVERIFY(vuq::loadXmlFile(path, *doc));
    const long long held = g_liveBytes - before;
    const long long peak = held + limits.bytes;
    qInfo("%s: %lld bytes held for a file of %lld bytes (%.1f times)", qPrintable(name), held,
        static_cast<long long>(limits.bytes), double(peak) / double(limits.bytes));
    QVERIFY2(
        peak <= vuq::kXmlMemoryFactor * limits.bytes, qPrintable(QStringLiteral("%1 bytes at the peak").arg(peak)));
    // What the shared parses count for it is never less than it holds (the document itself aside).
    QVERIFY2(vuq::xmlParseBytes(*doc) + 1024 >= held,
        qPrintable(QStringLiteral("counted %1 bytes").arg(vuq::xmlParseBytes(*doc))));
    delete doc;
    // Once the tree is gone, nothing of it stays.
    QVERIFY(g_liveBytes - before < 1024);
}

void TestXmlFileLimits::fileBeyondTheLimitsIsNotWritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dulvexOnboardProFile.xml"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\" />\n") > 0);
    }
    const QByteArray old = readAll(path);
    vuq::XmlDocument doc(QFile::encodeName(path).constData());
    QVERIFY(doc.root());
    for (qint64 i = 0; i < vuq::kOnboardListLimits.items; ++i)
        doc.root()->LinkEndChild(new TiXmlElement("config"));
    QSignalSpy failed(vuq::XmlSaveNotice::instance(), &vuq::XmlSaveNotice::saveFailed);
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("could not save .* the file would be made of")));
    QVERIFY(!doc.save());
    QCOMPARE(failed.size(), 1);
    QCOMPARE(readAll(path), old);
}

// The parses that readers share are kept up to a bound of bytes, not only of files; a parse larger than the bound
// is read for each reader and not kept.
void TestXmlFileLimits::sharedParsesStayWithinTheirBound()
{
    constexpr qint64 bound = 4 * 1024 * 1024;
    const qint64 oldBound = vuq::setSharedXmlParseBound(bound);
    const auto restore = qScopeGuard([&] { vuq::setSharedXmlParseBound(oldBound); });
    QTemporaryDir dir;
    const long long before = g_liveBytes;
    // Eight files of about 1.4 MB parsed: as many as the count of shared files lets through.
    QString last;
    for (int i = 0; i < 8; ++i) {
        last = dir.filePath(QStringLiteral("d%1/dulvexProFile.xml").arg(i));
        QVERIFY(writeAll(last, profileFile({ { 1, 1400 } })));
        vuq::XmlDocument doc(QFile::encodeName(last).constData(), vuq::XmlDocument::Read);
        QVERIFY(doc.root());
    }
    QVERIFY2(g_liveBytes - before <= bound, qPrintable(QString::number(g_liveBytes - before)));
    {
        TiXmlDocument doc;
        QVERIFY(vuq::loadXmlFile(last, doc));
        QVERIFY(vuq::xmlParseBytes(doc) >= parsedBytes(last));
    }
    const auto isShared = [](const QString &path) {
        const QByteArray local = QFile::encodeName(path);
        vuq::XmlDocument first(local.constData(), vuq::XmlDocument::Read);
        vuq::XmlDocument second(local.constData(), vuq::XmlDocument::Read);
        return first.root() && first.root() == second.root();
    };
    QVERIFY(isShared(last));

    const QString large = dir.filePath(QStringLiteral("large/dulvexProFile.xml"));
    QVERIFY(writeAll(large, profileFile({ { 1, 8000 } })));
    QVERIFY(parsedBytes(large) > bound);
    QVERIFY(!isShared(large));
    {
        vuq::XmlDocument doc(QFile::encodeName(large).constData(), vuq::XmlDocument::Read);
        QVERIFY(doc.root());
    }
    QVERIFY2(g_liveBytes - before <= bound, qPrintable(QString::number(g_liveBytes - before)));
    QVERIFY(isShared(last));
}

// A file picked for an import is parsed once for all of the import's reads, its profile copied from that parse, and
// nothing of it stays once the import is done.
void TestXmlFileLimits::importSourceIsReadOnceAndNotKept()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("Offered.xml"));
    QVERIFY(writeAll(source, profileFile({ { 1, 6000 }, { 2, 3 } })));
    const QString target = dir.filePath(QStringLiteral("device/dulvexProFile.xml"));
    QVERIFY(writeAll(target, profileFile({ { 1, 3 } })));
    const QByteArray targetPath = QFile::encodeName(target);
    const long long parsed = parsedBytes(source);

    xmlInterface xml;
    const long long before = g_liveBytes;
    g_peakBytes = before;
    {
        const vuq::XmlImportSource offered(source);
        QVERIFY(offered.isReadable());
        QCOMPARE(offered.refusal(), QString());
        xmlInterface::IndexNameList profiles;
        xml.getProfileList(offered.localPath().constData(), profiles);
        QCOMPARE(profiles.size(), 2);
        QList<DpiInfo> stages;
        xml.getDpiList(offered.localPath().constData(), "2", stages);
        QVERIFY(stages.isEmpty());
        QVERIFY(xml.importProfileConfig(targetPath.constData(), offered.localPath().constData(), "2"));
    }
    const long long peak = g_peakBytes - before;
    const long long held = g_liveBytes - before;
    qInfo("the offered file parses into %lld bytes; the import held %lld at the peak and %lld after", parsed, peak,
        held);
    QVERIFY(peak < parsed + parsed / 4);
    QVERIFY(held < parsed / 4);

    xmlInterface::IndexNameList profiles;
    xml.getProfileList(targetPath.constData(), profiles);
    QCOMPARE(profiles.size(), 2);
    QCOMPARE(profiles.last().second, QStringLiteral("P2"));
}

QTEST_GUILESS_MAIN(TestXmlFileLimits)
#include "tst_xmlfilelimits.moc"
