// Path components made from outside text, the containment check, where a device's profile file lies, and what
// lies at a path.
#include "base/safepath.h"
#include "data/deviceprofilepath.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestSafePath : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void component_data();
    void component();
    void componentIsInjective();
    void fileName_data();
    void fileName();
    void insideFolder_data();
    void insideFolder();
    void symbolicLinkOut();
    void deviceProfilePath_data();
    void deviceProfilePath();
    void fileKind_data();
    void fileKind();
};

void TestSafePath::component_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("component");
    // Letters, digits, '-' and '_' pass through unchanged, so hex serials and model names keep
    // their text.
    QTest::newRow("hex serial") << "0123456789abcdef0123456789ABCDEF"
                                << "0123456789abcdef0123456789ABCDEF";
    QTest::newRow("model name") << "Kbx027QQQQ"
                                << "Kbx027QQQQ";
    QTest::newRow("dash and underscore") << "K_9-x"
                                         << "K_9-x";
    // Every other byte becomes '%' and two uppercase hex digits: '.' is %2E and '/' is %2F, so
    // "../../x" turns into "%2E%2E%2F%2E%2E%2Fx".
    QTest::newRow("climb") << "../../x"
                           << "%2E%2E%2F%2E%2E%2Fx";
    QTest::newRow("dot") << "."
                         << "%2E";
    QTest::newRow("slash inside") << "a/b"
                                  << "a%2Fb";
    QTest::newRow("backslash") << "a\\..\\b"
                               << "a%5C%2E%2E%5Cb";
    QTest::newRow("control bytes") << QString::fromLatin1("a\nb\x01", 4) << "a%0Ab%01";
    QTest::newRow("NUL") << QString(QChar(0)) << "%00";
    // '%' itself becomes %25, so "%41" can never be mistaken for an escaped 'A'.
    QTest::newRow("percent") << "%41"
                             << "%2541";
    QTest::newRow("space") << "A B"
                           << "A%20B";
    // Escaping works on UTF-8 bytes: é is the two bytes C3 and A9, each escaped on its own.
    QTest::newRow("non-ASCII, as UTF-8 bytes") << QString::fromUtf8("\xc3\xa9") << "%C3%A9";
    // Empty text becomes a lone "%". A non-empty text cannot give that result, because each escape
    // carries two hex digits after its '%'.
    QTest::newRow("empty") << QString() << "%";
}

void TestSafePath::component()
{
    QFETCH(QString, text);
    QFETCH(QString, component);
    QCOMPARE(vuq::safePathComponent(text), component);
}

void TestSafePath::componentIsInjective()
{
    // Texts that a lossy replacement would fold together keep apart, and the result never holds a separator.
    const QStringList texts { "a/b", "a_b", "a%2Fb", "a\\b", "a.b", "a%b", "%", "", "a b", QString(200, 'x'),
        QString(200, '/') };
    QSet<QString> seen;
    for (const QString &text : texts) {
        const QString component = vuq::safePathComponent(text);
        QVERIFY(!component.contains(QLatin1Char('/')));
        // With no '.' and no '/', a component can never be ".", "..", a hidden name or a nested
        // path.
        QVERIFY(!component.contains(QLatin1Char('.')));
        QVERIFY2(!seen.contains(component), qPrintable(text));
        seen.insert(component);
    }
}

void TestSafePath::fileName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("ordinary") << "My profile 1"
                              << "My profile 1";
    // safeFileName is lossy: '/', '\\', tab and DEL become '_', so "a/b" and "a_b" give the same
    // name.
    QTest::newRow("separators") << "a/b\\c"
                                << "a_b_c";
    // Only a leading dot becomes '_', and later dots stay: "../x" gives "_._x" and ".." gives
    // "_.".
    QTest::newRow("climb") << "../x"
                           << "_._x";
    QTest::newRow("hidden") << ".bashrc"
                            << "_bashrc";
    QTest::newRow("dot dot") << ".."
                             << "_.";
    QTest::newRow("control") << QString::fromLatin1("a\tb\x7f", 4) << "a_b_";
    // Empty text becomes "_", so the name is never empty.
    QTest::newRow("empty") << QString() << "_";
}

void TestSafePath::fileName()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QCOMPARE(vuq::safeFileName(text), name);
}

void TestSafePath::insideFolder_data()
{
    QTest::addColumn<QString>("relative"); // to the folder
    QTest::addColumn<bool>("inside");
    QTest::newRow("file") << "a/b.xml" << true;
    QTest::newRow("folder itself") << "." << true;
    // A path that does not exist yet still counts as inside when its text stays under the folder.
    QTest::newRow("not yet existing") << "new/deeper/file" << true;
    QTest::newRow("climb and back") << "a/../b" << true;
    QTest::newRow("climb out") << "../x" << false;
    QTest::newRow("deep climb out") << "a/../../../../etc/passwd" << false;
    // user2 starts with the text of "user", so this row shows that containment compares whole path
    // components, not string prefixes; the sibling folder is created so the path leads somewhere
    // real.
    QTest::newRow("sibling with the folder's name as prefix") << "../user2/x" << false;
}

void TestSafePath::insideFolder()
{
    QFETCH(QString, relative);
    QFETCH(bool, inside);
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/user");
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/a")));
    QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/user2")));
    QCOMPARE(vuq::isInsideFolder(folder + QLatin1Char('/') + relative, folder), inside);
    // An empty path is never inside.
    QVERIFY(!vuq::isInsideFolder(QString(), folder));
}

void TestSafePath::symbolicLinkOut()
{
    // A link inside the folder that points out of it does not count as inside.
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/user");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/outside")));
    QVERIFY(QFile::link(dir.path() + QStringLiteral("/outside"), folder + QStringLiteral("/link")));
    QVERIFY(!vuq::isInsideFolder(folder + QStringLiteral("/link/file.xml"), folder));
    // A device folder that is such a link is refused: the device gets no profile file.
    QVERIFY(QFile::link(dir.path() + QStringLiteral("/outside"), folder + QStringLiteral("/Kbx027QQQQ")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused")));
    QVERIFY(vuq::deviceProfilePath(folder, QStringLiteral("Kbx027QQQQ"), QStringLiteral("AB")).isEmpty());
}

void TestSafePath::deviceProfilePath_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("expected"); // under the user folder
    // The layout is user/<component(model)>/<component(serial)>/dulvexProFile.xml; each part is
    // escaped the way safePathComponent does it.
    QTest::newRow("plain hex serial keeps its folder")
        << "Kbx027QQQQ"
        << "0123456789ABCDEF0123456789ABCDEF"
        << "Kbx027QQQQ/0123456789ABCDEF0123456789ABCDEF/dulvexProFile.xml";
    QTest::newRow("climb") << "Kbx027QQQQ"
                           << "../../../../../.././././././pwnX"
                           << "Kbx027QQQQ/%2E%2E%2F%2E%2E%2F%2E%2E%2F%2E%2E%2F%2E%2E%2F%2E%2E%2F%2E%2F%2E%2F%2E%2F%2E"
                              "%2F%2E%2FpwnX/dulvexProFile.xml";
    QTest::newRow("slash inside") << "Kbx027QQQQ"
                                  << "AB/CD"
                                  << "Kbx027QQQQ/AB%2FCD/dulvexProFile.xml";
    QTest::newRow("backslashes") << "Kbx027QQQQ"
                                 << "..\\..\\x"
                                 << "Kbx027QQQQ/%2E%2E%5C%2E%2E%5Cx/dulvexProFile.xml";
    QTest::newRow("control bytes") << "Kbx027QQQQ" << QString::fromLatin1("A\x01\x7f", 3)
                                   << "Kbx027QQQQ/A%01%7F/dulvexProFile.xml";
    QTest::newRow("model climbs") << "../.."
                                  << "AB"
                                  << "%2E%2E%2F%2E%2E/AB/dulvexProFile.xml";
    // A 200-character serial is kept whole, not shortened.
    QTest::newRow("200 characters") << "Kbx027QQQQ" << QString(200, QLatin1Char('A'))
                                    << "Kbx027QQQQ/" + QString(200, QLatin1Char('A')) + "/dulvexProFile.xml";
    // A device with no serial yet gets the "%" folder, which no real serial can produce.
    QTest::newRow("no serial yet") << "Kbx027QQQQ" << QString() << "Kbx027QQQQ/%/dulvexProFile.xml";
}

void TestSafePath::deviceProfilePath()
{
    QFETCH(QString, model);
    QFETCH(QString, serial);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString user = dir.path() + QStringLiteral("/UserConfig");
    QVERIFY(QDir().mkpath(user));
    const QString path = vuq::deviceProfilePath(user, model, serial);
    QCOMPARE(path, user + QLatin1Char('/') + expected);
    // Each built path must also pass the containment check for the user folder.
    QVERIFY(vuq::isInsideFolder(path, user));
}

void TestSafePath::fileKind_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("kind");
    const int missing = int(vuq::FileKind::Missing);
    const int regular = int(vuq::FileKind::Regular);
    const int other = int(vuq::FileKind::Other);
    // Missing means no entry at all at the path.
    QTest::newRow("nothing") << "nothing" << missing;
    QTest::newRow("regular file") << "file" << regular;
    // Links are followed: a link to a regular file counts as Regular.
    QTest::newRow("link to a regular file") << "link to file" << regular;
    // A dangling link is an entry, so it is Other, not Missing.
    QTest::newRow("link to nothing") << "link to nothing" << other;
    QTest::newRow("folder") << "folder" << other;
    QTest::newRow("FIFO") << "fifo" << other;
    QTest::newRow("link to a FIFO") << "link to fifo" << other;
    QTest::newRow("device node") << "node" << other;
    QTest::newRow("link to a device node") << "link to node" << other;
}

void TestSafePath::fileKind()
{
    QFETCH(QString, entry);
    QFETCH(int, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("file.xml"));
    if (entry == QLatin1String("file")) {
        QVERIFY(vuqtest::writeFile(path, "<a />"));
    } else if (entry == QLatin1String("link to file")) {
        QVERIFY(vuqtest::writeFile(dir.filePath(QStringLiteral("target.xml")), "<a />"));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("target.xml")), path));
    } else if (entry == QLatin1String("link to nothing")) {
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone.xml")), path));
    } else if (entry != QLatin1String("nothing") && !vuqtest::makeNonRegular(path, entry)) {
        QSKIP("no right to make a device node");
    }
    QCOMPARE(int(vuq::fileKind(path)), kind);
    // isRegularOrMissing is true exactly for Missing and Regular.
    QCOMPARE(vuq::isRegularOrMissing(path), kind != int(vuq::FileKind::Other));
}

QTEST_GUILESS_MAIN(TestSafePath)
#include "tst_safepath.moc"
