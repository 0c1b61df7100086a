// The macro library through the XML store: event pairs, selection by mark, moves, deletes.
#include "data/recordtext.h"
#include "data/xmlinterface.h"
#include "testsupport.h"
#include "xmlrecordformat.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Builds one key event whose type is always "key". The same mark goes on a press ("down") and its
// release ("up") so the store can treat them as one pair.
MacroEventInfo makeEvent(
    const QByteArray &mark, const char *delay, const char *code, const char *caption, const char *direction)
{
    MacroEventInfo e;
    vuq::setRecordText(e.mark, mark);
    vuq::setRecordText(e.delay, delay);
    vuq::setRecordText(e.type, "key");
    vuq::setRecordText(e.keyCode, code);
    vuq::setRecordText(e.codeName, caption);
    vuq::setRecordText(e.operateExplain, direction);
    return e;
}

// Events as "A+" (press) and "A-" (release), in file order.
QString order(const QList<MacroEventInfo> &events)
{
    QStringList parts;
    for (const MacroEventInfo &e : events)
        parts << QString::fromUtf8(e.codeName) + (qstrcmp(e.operateExplain, "down") == 0 ? "+" : "-");
    // Joining with commas gives one string, so a whole event order can be checked with a single
    // QCOMPARE.
    return parts.join(QLatin1Char(','));
}

} // namespace

// Every slot edits a private copy of the macros fixture made by init(). QtTest runs init() again
// before each data row, so every row starts from the same file.
class TestXmlMacros : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();

    void pressAndReleaseShareANewMark();
    void newLibraryAndMacroList();
    void findsMacroByIndexBeforeName();
    void moveMacroItem_data();
    void moveMacroItem();
    void modifyMacroItemKeepsMarkAndDirection();
    void deleteMacroItems_data();
    void deleteMacroItems();
    void exportedMacroRoundTrips();
    void replaceMacroKeepsPlaceAndIndex();

private:
    // Reads the selected macro's events back from the file at m_macros on each call. Checks
    // therefore see what earlier writes left on disk.
    QList<MacroEventInfo> events(const char *macro)
    {
        QList<MacroEventInfo> list;
        m_xml.getMacroItems(m_macros, macro, list);
        return list;
    }

    // Replacing the pointer in init() destroys the previous temporary directory, and with it the
    // previous copy.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Encoded path of the working copy, in the byte-array form that xmlInterface takes.
    QByteArray m_macros;
    // Bytes of the copy just after init(). Tests compare against this to show that a failed call
    // wrote nothing.
    QByteArray m_original;
    xmlInterface m_xml;
};

void TestXmlMacros::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Copies the fixture into the new directory under the file name the library uses, and returns
    // its path.
    m_macros = QFile::encodeName(vuqtest::copyFixture("xml/macros.xml", *m_dir, QStringLiteral("dulvexMacro.xml")));
    // An empty path means the copy failed. Every later step depends on the copy, so the slot stops
    // here.
    QVERIFY(!m_macros.isEmpty());
    m_original = vuqtest::readFile(QFile::decodeName(m_macros));
}

void TestXmlMacros::pressAndReleaseShareANewMark()
{
    const QByteArray mark = vuq::newMacroEventMark();
    // A mark is 16 lowercase hex digits. Two calls in a row must give different marks, or separate
    // pairs could collide.
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{16}$")).match(QString::fromLatin1(mark)).hasMatch(), mark);
    QVERIFY(vuq::newMacroEventMark() != mark);

    // After adding two events the list holds exactly two, so the fixture's macro 2 starts with no
    // events.
    QVERIFY(m_xml.addMacroItems(
        m_macros, { makeEvent(mark, "0", "6", "C", "down"), makeEvent(mark, "30", "6", "C", "up") }, "2", "Macro2"));
    const QList<MacroEventInfo> list = events("2");
    QCOMPARE(list.size(), 2);
    QCOMPARE(QByteArray(list[0].mark), mark);
    QCOMPARE(QByteArray(list[1].mark), mark);
    // The expected string shows the field order format() uses: mark, delay, type, key code,
    // caption, direction.
    QCOMPARE(vuqtest::format(list[1]), QString::fromLatin1(mark) + QStringLiteral("|30|key|6|C|up"));
}

void TestXmlMacros::newLibraryAndMacroList()
{
    const QByteArray library = QFile::encodeName(m_dir->filePath(QStringLiteral("new.xml")));
    QVERIFY(m_xml.createXmlFile(library));
    // Macros are added as 4, 1, 2. Once 4 is deleted, the file keeps 1 before 2.
    for (const char *index : { "4", "1", "2" })
        QVERIFY(m_xml.addMacroNode(library, index, QByteArray("Macro") + index));
    // Only the index and the new name decide the result here. The "unused" argument does not
    // appear in the file.
    QVERIFY(m_xml.setNodeName(library, "2", "unused", "Fire"));
    QVERIFY(m_xml.deleteNodeByValue(library, "4", "Macro4"));
    xmlInterface::IndexNameList list;
    m_xml.getMacroList(library, list);
    QCOMPARE(list, (xmlInterface::IndexNameList { { "1", "Macro1" }, { "2", "Fire" } }));
    // The exact bytes pin the layout: XML declaration, root with profileIndex="1", four-space
    // indent, self-closing macro elements.
    QCOMPARE(vuqtest::readFile(QFile::decodeName(library)),
        QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n"
                   "    <macro index=\"1\" name=\"Macro1\" />\n    <macro index=\"2\" name=\"Fire\" />\n"
                   "</Parameters>\n"));
}

void TestXmlMacros::findsMacroByIndexBeforeName()
{
    // Macro 2 is named "4": the selector "4" still means macro 4.
    QCOMPARE(order(events("4")), QStringLiteral("Space+,Space-"));
    MacroNameInfo info;
    // The selector "4" matches macro 4 ("Jump") by index, not macro 2, whose name is "4".
    m_xml.getNodeIndexAndName(m_macros, "4", info);
    QCOMPARE(info.index, 4);
    QCOMPARE(QByteArray(info.name), QByteArray("Jump"));

    MacroNameInfo none;
    // Sentinel value. Since it survives the lookup, an unknown selector leaves the output
    // untouched.
    none.index = -7;
    m_xml.getNodeIndexAndName(m_macros, "9", none);
    QCOMPARE(none.index, -7);

    // Deleting by "4" removes macro 4. Macro 2, named "4", stays in the list.
    QVERIFY(m_xml.deleteNodeByValue(m_macros, "4"));
    xmlInterface::IndexNameList list;
    m_xml.getMacroList(m_macros, list);
    QCOMPARE(list, (xmlInterface::IndexNameList { { "1", "Macro1" }, { "2", "4" } }));
}

void TestXmlMacros::moveMacroItem_data()
{
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<int>("up");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<QString>("result");
    // Marks of the three pairs in macro 1. "up" 1 moves the chosen event one place toward the
    // start and 0 toward the end. "second" 0 picks the pair's press and 1 its release. For
    // example, in "release up" B- sits at position 3 and moves above A-, giving A+,B+,B-,A-.
    const QByteArray a = "1111111111111111", b = "2222222222222222", l = "3333333333333333";
    // Macro 1 is A+, B+, A-, B-, L+, L-.
    QTest::newRow("first down passes the second") << a << 0 << 0 << true << "B+,A+,A-,B-,L+,L-";
    QTest::newRow("release selected as the second up") << a << 1 << 1 << true << "A+,A-,B+,B-,L+,L-";
    QTest::newRow("press down") << b << 0 << 0 << true << "A+,A-,B+,B-,L+,L-";
    QTest::newRow("release up") << b << 1 << 1 << true << "A+,B+,B-,A-,L+,L-";
    // The store moves past any neighbour, the event's own partner included.
    QTest::newRow("a release up passes its press") << l << 1 << 1 << true << "A+,B+,A-,B-,L-,L+";
    QTest::newRow("a press down passes its release") << l << 0 << 0 << true << "A+,B+,A-,B-,L-,L+";
    // A+ is already first and L- already last, so these moves are refused.
    QTest::newRow("first up") << a << 1 << 0 << false << "A+,B+,A-,B-,L+,L-";
    QTest::newRow("last down") << l << 0 << 1 << false << "A+,B+,A-,B-,L+,L-";
    QTest::newRow("unknown mark") << QByteArray("ffffffffffffffff") << 1 << 0 << false << "A+,B+,A-,B-,L+,L-";
}

void TestXmlMacros::moveMacroItem()
{
    QFETCH(QByteArray, mark);
    QFETCH(int, up);
    QFETCH(int, second);
    QFETCH(bool, moved);
    QFETCH(QString, result);
    QCOMPARE(m_xml.moveMacroItem(m_macros, "1", mark, up, second), moved);
    QCOMPARE(order(events("1")), result);
    // Refused moves must leave the file byte for byte as it was copied.
    if (!moved)
        QCOMPARE(vuqtest::readFile(QFile::decodeName(m_macros)), m_original);
}

void TestXmlMacros::modifyMacroItemKeepsMarkAndDirection()
{
    MacroEventInfo changed;
    vuq::setRecordText(changed.mark, "ignored");
    vuq::setRecordText(changed.delay, "99");
    vuq::setRecordText(changed.type, "key");
    vuq::setRecordText(changed.keyCode, "6");
    vuq::setRecordText(changed.codeName, "C");
    vuq::setRecordText(changed.operateExplain, "ignored");
    // Targets the release of pair 1111…, which is third in the list. The mark and direction inside
    // changed are replaced by the stored ones, so the event keeps its mark and "up". Delay, key
    // code and caption are taken from changed.
    QVERIFY(m_xml.modifyMacroItem(m_macros, "1", "Macro1", "1111111111111111", 1, changed));
    QCOMPARE(vuqtest::format(events("1")[2]), QStringLiteral("1111111111111111|99|key|6|C|up"));
    // The press of the same pair is unchanged.
    QCOMPARE(vuqtest::format(events("1")[0]), QStringLiteral("1111111111111111|0|key|4|A|down"));

    // Fails for a mark the macro lacks and for an unknown macro index.
    QVERIFY(!m_xml.modifyMacroItem(m_macros, "1", "ffffffffffffffff", 0, changed));
    QVERIFY(!m_xml.modifyMacroItem(m_macros, "9", "1111111111111111", 0, changed));
}

void TestXmlMacros::deleteMacroItems_data()
{
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QString>("result");
    // Pair 2222… is B, so both B+ and B- go and the other pairs keep their order.
    QTest::newRow("a mark removes both events of the pair") << QByteArray("2222222222222222") << true << "A+,A-,L+,L-";
    QTest::newRow("an empty pattern removes nothing") << QByteArray("") << false << "A+,B+,A-,B-,L+,L-";
    QTest::newRow("no match") << QByteArray("ffffffffffffffff") << false << "A+,B+,A-,B-,L+,L-";
}

void TestXmlMacros::deleteMacroItems()
{
    QFETCH(QByteArray, pattern);
    QFETCH(bool, deleted);
    QFETCH(QString, result);
    QCOMPARE(m_xml.deleteMacroItems(m_macros, "1", "Macro1", pattern), deleted);
    QCOMPARE(order(events("1")), result);
    // Deleting inside macro 1 must not touch macro 4.
    QCOMPARE(order(events("4")), QStringLiteral("Space+,Space-"));
}

void TestXmlMacros::exportedMacroRoundTrips()
{
    // The macro editor's export: a new file with one macro and its events; import reads it back.
    const QByteArray exported = QFile::encodeName(m_dir->filePath(QStringLiteral("Jump.xml")));
    // The file is built in the same order the library uses: create the file, add the macro node,
    // then add its events.
    QVERIFY(m_xml.createXmlFile(exported));
    QVERIFY(m_xml.addMacroNode(exported, "4", "Jump"));
    QVERIFY(m_xml.addMacroItems(exported, events("4"), "4"));
    QList<MacroEventInfo> back;
    // Reads back with the index-and-name overload, matching how an import would look up the macro.
    m_xml.getMacroItems(exported, "4", "Jump", back);
    QCOMPARE(vuqtest::format(back), vuqtest::format(events("4")));
}

void TestXmlMacros::replaceMacroKeepsPlaceAndIndex()
{
    xmlInterface::IndexNameList before;
    m_xml.getMacroList(m_macros, before);
    const QByteArray mark = vuq::newMacroEventMark();
    // Renames macro 2 and swaps its events for one new C pair.
    QVERIFY(m_xml.replaceMacro(
        m_macros, "2", "Renamed", { makeEvent(mark, "0", "6", "C", "down"), makeEvent(mark, "5", "6", "C", "up") }));
    QCOMPARE(order(events("2")), QStringLiteral("C+,C-"));
    xmlInterface::IndexNameList after;
    m_xml.getMacroList(m_macros, after);
    QCOMPARE(after.size(), before.size());
    // Indices and their order stay as they were. Only macro 2's name changes.
    for (int i = 0; i < after.size(); ++i) {
        QCOMPARE(after[i].first, before[i].first);
        if (after[i].first != QLatin1String("2"))
            QCOMPARE(after[i].second, before[i].second);
    }
    // The entry stays where the old one stood in the file.
    const QByteArray file = vuqtest::readFile(QFile::decodeName(m_macros));
    // The renamed entry still comes before macro 4, so it replaced the old node where it stood
    // instead of being appended.
    QVERIFY(file.indexOf("name=\"Renamed\"") < file.indexOf("index=\"4\""));

    // A macro that is not there is not created, and the file stays as it was.
    const QByteArray kept = vuqtest::readFile(QFile::decodeName(m_macros));
    // Replacing a macro index that is missing fails, and the file must keep its bytes.
    QVERIFY(!m_xml.replaceMacro(m_macros, "99", "Ghost", {}));
    QCOMPARE(vuqtest::readFile(QFile::decodeName(m_macros)), kept);
}

QTEST_GUILESS_MAIN(TestXmlMacros)
#include "tst_xmlmacros.moc"
