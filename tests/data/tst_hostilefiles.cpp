// Hostile and failing conditions for the program's files: a full disk under a save, files nested too deeply or
// too large to parse, and readers that share one parsed file while it stays unchanged.
#include "data/brokenfile.h"
#include "data/xmldocument.h"
#include "data/xmlinterface.h"
#include "data/xmlsavenotice.h"
#include "platform/autostart.h"

#include "testsupport.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>
#include <functional>
#include <sys/mount.h>
#include <sys/resource.h>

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
    void deepOrHugeFileIsSetAside_data();
    void deepOrHugeFileIsSetAside();
    void nestingIsCountedAsTheParserNests_data();
    void nestingIsCountedAsTheParserNests();
    void unquotedAttributesAreItems();
    void readersSeeEveryChange();
};

void TestHostileFiles::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<Save>("save");
    xmlInterface *xml = new xmlInterface(this);
    QTest::newRow("profile change") << "xml/profiles.xml" << Save([xml](const QString &path) {
        // The fixture's index is 2: 3 is a change.
        return xml->setProfileIndex(QFile::encodeName(path).constData(), 3);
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
    QVERIFY(!failed.first().at(1).toString().isEmpty());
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
    QTest::newRow("over the byte limit")
        << root + repeated(entry, int(limits.bytes / (sizeof(entry) - 1))) + "</Parameters>\n"
        << QStringLiteral("larger than %1 KB").arg(limits.bytes / 1024);
    // A few MB, but more elements than the limit of items allows: held by the parser, they would take 90 times
    // their size.
    QTest::newRow("too many elements")
        << root + repeated("<c/>", int(limits.items / vuq::kElementItems) + 1) + "</Parameters>\n"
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
    // Elements of two attributes each (five items), quoted or not, are counted whole against the file's items.
    const vuq::XmlFileLimits limits { 1024 * 1024, 1000 };
    const auto file = [](const QByteArray &attributes, int elements) {
        return declaration + "<P>" + QByteArray("<a " + attributes + " />").repeated(elements) + "</P>";
    };
    QVERIFY(vuq::xmlTextRefusal(file("k=1 m=x", 199), limits).isEmpty());
    QVERIFY(vuq::xmlTextRefusal(file("k=1 m=x", 200), limits).startsWith(QStringLiteral("made of more than 1000")));
    QCOMPARE(vuq::xmlTextRefusal(file("k=1 m=x", 200), limits),
        vuq::xmlTextRefusal(file("k=\"1\" m='x'", 200), limits));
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

QTEST_GUILESS_MAIN(TestHostileFiles)
#include "tst_hostilefiles.moc"
