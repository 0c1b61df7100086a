// The XML store on profile files: printed form, finders, every operation family, failures.
#include "data/onboardfiles.h"
#include "data/recordtext.h"
#include "data/xmldocument.h"
#include "data/xmlinterface.h"
#include "data/xmlsavebatch.h"
#include "data/xmlsavenotice.h"
#include "filesizelimit.h"
#include "testsupport.h"
#include "xmlrecordformat.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

using XmlChange = std::function<bool(xmlInterface &, const char *)>;
using XmlRead = std::function<QString(xmlInterface &, const char *)>;
// Lets a data row carry an operation as a column value. A change gets the interface and the
// encoded path of the file to work on, and returns what the operation reported. A read returns its
// findings printed as one string, so every row is checked with a single text comparison.
Q_DECLARE_METATYPE(XmlChange)
Q_DECLARE_METATYPE(XmlRead)

using vuqtest::format;

namespace {

// Fixture copied by init into a fresh temporary folder before each test function and each data
// row. It is copied under the program's profile file name, and every change and read row starts
// from these bytes.
const char *const fixture = "xml/profiles.xml";

// Prints a result as text so that two checks can be joined into one expected string: true followed
// by false gives "truefalse".
QString yesNo(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Joins the entries in list order as "index:name" separated by commas. An empty list gives an
// empty string, and an entry whose index and name are both empty gives ":".
QString pairs(const xmlInterface::IndexNameList &list)
{
    QStringList parts;
    for (const auto &p : list)
        parts << p.first + QLatin1Char(':') + p.second;
    return parts.join(QLatin1Char(','));
}

// Every text field "-1", as the callers preset them.
CustomKeyInfo unsetKey()
{
    // Only fields that the loop and the next copy fill are set. The printed form of an untouched
    // key is then "-1|-1|-1|-1|-1|-1", which rows compare against to show that a read left the
    // record alone.
    CustomKeyInfo k;
    // Five of the six text fields are filled here. Value is filled on its own below; each copy
    // writes three bytes, the terminator included.
    for (char *field : { k.keyCode, k.keyChar, k.operateType, k.repeatNum, k.mode })
        std::strcpy(field, "-1");
    std::strcpy(k.Value, "-1");
    return k;
}

// A lighting record with only area, effect type, red mode, brightness 3, speed 2 and mode type 1
// chosen. The expected rows print every other field as 0, and reads that find nothing must hand it
// back exactly like this.
colorInfoData colour(int area, int type, int r)
{
    colorInfoData c;
    c.ledKeyboardOrSide = area;
    c.ledType = type;
    c.ledBrightness = 3;
    c.ledSpeed = 2;
    c.ledModeR = r;
    c.ledModeType = 1;
    return c;
}

// A macro event of type "key" whose code name is always "A". Mark, delay, key code and direction
// come from the caller, matching the attributes that addBindMacro is expected to print.
MacroEventInfo keyEvent(const char *mark, const char *delay, const char *code, const char *direction)
{
    MacroEventInfo e;
    vuq::setRecordText(e.mark, mark);
    vuq::setRecordText(e.delay, delay);
    vuq::setRecordText(e.type, "key");
    vuq::setRecordText(e.keyCode, code);
    vuq::setRecordText(e.codeName, "A");
    vuq::setRecordText(e.operateExplain, direction);
    return e;
}

} // namespace

// Checks the store against a fresh copy of the fixture. init runs before every function and every
// data row, so no row sees the edits of another.
class TestXmlInterface : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Makes a new temporary folder and fixture copy, and records the copy's bytes as the baseline
    // that untouched files are compared to.
    void init();

    void newProfileIsTheStandardForm_data();
    void newProfileIsTheStandardForm();
    void createReplacesAnExistingFile();

    void findsProfileByValue_data();
    void findsProfileByValue();
    void indexListIsNumericFirstDuplicateKept_data();
    void indexListIsNumericFirstDuplicateKept();
    void importNumbersAboveTheHighest_data();
    void importNumbersAboveTheHighest();
    void exportAndCopyNumbering_data();
    void exportAndCopyNumbering();
    void copiesCarryOnlyElementsAndAttributes_data();
    void copiesCarryOnlyElementsAndAttributes();

    void changes_data();
    void changes();
    void reads_data();
    void reads();
    void integersReadAsC_data();
    void integersReadAsC();

    void failureDefaults_data();
    void failureDefaults();
    void specialCharactersRoundTrip();
    void longTextsAreCutOnACharacterBoundary();
    void readsCrLfAndWritesLf();
    void readerNeverMeetsAHalfWrittenFile();
    void storingTheStoredValueWritesNothing_data();
    void storingTheStoredValueWritesNothing();
    void readsAfterASaveSeeTheFile();
    void batchWritesItsChangesInOneSave();
    void aSaveCutShortLeavesTheFile_data();
    void aSaveCutShortLeavesTheFile();

private:
    // Encoded path inside the current row's folder; the store takes 8-bit C strings, not QString.
    QByteArray path(const QString &name) const { return QFile::encodeName(m_dir->filePath(name)); }
    // Replaces a file's whole content, creating the file if needed. A failed open is recorded as a
    // test failure but only returns from this helper, so the caller's checks still run.
    void writeText(const QByteArray &file, const QByteArray &text) const;

    // Held by pointer so that init can swap in a new folder; the old one is removed with its files
    // when replaced.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Encoded path of this row's fixture copy; every change and read row works on it.
    QByteArray m_profiles;
    // The fixture copy's bytes as read right after copying. Expected files are built from it, and
    // reads must leave the copy equal to it.
    QByteArray m_original;
    // One store per test object; rows reach it through the lambdas' first argument.
    xmlInterface m_xml;
};

void TestXmlInterface::init()
{
    // The folder must exist before the copy below, which puts the fixture into it.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The copy's path must come back non-empty, or the row stops here.
    m_profiles = QFile::encodeName(vuqtest::copyFixture(fixture, *m_dir, QStringLiteral("dulvexProFile.xml")));
    QVERIFY(!m_profiles.isEmpty());
    // Decoded back from the 8-bit form to read the copy's bytes.
    m_original = vuqtest::readFile(QString::fromLocal8Bit(m_profiles));
}

// Opening write-only truncates, so the file holds just the given text afterwards.
void TestXmlInterface::writeText(const QByteArray &file, const QByteArray &text) const
{
    QFile f(QFile::decodeName(file));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The write's result is not checked; the rows compare the file's effect, not its write.
    f.write(text);
}

// ---- printed form ----------------------------------------------------------

void TestXmlInterface::newProfileIsTheStandardForm_data()
{
    // Device types passed to addProfileConfig with the file each one must match byte for byte.
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("golden");
    QTest::newRow("keyboard") << 0 << "xml/new-keyboard-profile.xml";
    QTest::newRow("mouse") << 1 << "xml/new-mouse-profile.xml";
    // A type that is neither 0 nor 1 must still produce the keyboard form.
    QTest::newRow("any other type is a keyboard") << 7 << "xml/new-keyboard-profile.xml";
}

void TestXmlInterface::newProfileIsTheStandardForm()
{
    QFETCH(int, deviceType);
    QFETCH(QString, golden);
    // A new file in the row's folder, apart from the fixture copy.
    const QByteArray file = path("new.xml");
    QVERIFY(m_xml.createXmlFile(file));
    QVERIFY(m_xml.addProfileConfig(file, "1", "Profile1", "", "", deviceType));
    // Byte comparison with the golden file pins indentation, attribute order, quoting and line
    // ends together.
    QCOMPARE(vuqtest::readFile(QFile::decodeName(file)), vuqtest::readFile(vuqtest::fixturePath(golden)));
}

void TestXmlInterface::createReplacesAnExistingFile()
{
    // Creating over the fixture copy throws its profiles away.
    QVERIFY(m_xml.createXmlFile(m_profiles));
    // The created file is the declaration and an empty root with profileIndex "1", each on its own
    // LF-ended line.
    QCOMPARE(vuqtest::readFile(QFile::decodeName(m_profiles)),
        QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\" />\n"));
    // A folder that does not exist gets no file.
    QVERIFY(!m_xml.createXmlFile(path("missing/new.xml")));
    // createXmlFile makes no folders, so a path under a missing folder leaves nothing on disk.
    QVERIFY(!QFile::exists(QFile::decodeName(path("missing/new.xml"))));
}

// ---- finders and numbering -------------------------------------------------

void TestXmlInterface::findsProfileByValue_data()
{
    // A value to look up, and the index of the profile found, or "-" when none is.
    QTest::addColumn<QByteArray>("selector");
    QTest::addColumn<QString>("index");
    // Profile 2 is named "3": the selector "3" must still mean profile 3.
    QTest::newRow("index preferred over a name") << QByteArray("3") << "3";
    // Profile 2 is matched by its index value.
    QTest::newRow("index") << QByteArray("2") << "2";
    // No index is "Work"; profile 1's name is, so profile 1 is found.
    QTest::newRow("name when no index matches") << QByteArray("Work") << "1";
    // The value matches profile 3's icon attribute: any attribute of an entry can select it.
    QTest::newRow("any attribute") << QByteArray("game.ico") << "3";
    // Matching is exact, so "work" does not find the profile named "Work".
    QTest::newRow("case-sensitive") << QByteArray("work") << "-";
    // No attribute of any profile holds "9".
    QTest::newRow("no entry") << QByteArray("9") << "-";
}

// One lookup per row, with a preset that shows whether anything was found.
void TestXmlInterface::findsProfileByValue()
{
    QFETCH(QByteArray, selector);
    QFETCH(QString, index);
    ProfileInfo info;
    // The preset stays in place when no profile matches, so "-" in the expected column means "not
    // found".
    vuq::setRecordText(info.index, "-");
    // Fills the record from the first entry the selector picks.
    m_xml.getProfileInfo(m_profiles, selector, info);
    // Only the index is compared; it identifies which profile was chosen.
    QCOMPARE(QString::fromUtf8(info.index), index);
}

// Root contents to list, and the list they must give in "index:name" form.
void TestXmlInterface::indexListIsNumericFirstDuplicateKept_data()
{
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<QString>("list");
    // Numeric, not text, order: 10 follows 2, where a text sort would put it between 1 and 2.
    QTest::newRow("numeric order") << QByteArray("<e index=\"1\" name=\"a\"/><e index=\"10\" name=\"b\"/>"
                                                 "<e index=\"2\" name=\"c\"/>")
                                   << "1:a,2:c,10:b";
    // Of two entries with the same index, the one earlier in the file is kept and the later one is
    // dropped.
    QTest::newRow("first duplicate kept")
        << QByteArray("<e index=\"3\" name=\"first\"/><e index=\"3\" name=\"second\"/>") << "3:first";
    // "abc" and the entry with no attributes both sort as 0, ahead of 4. Between those equal keys
    // the file order holds: "abc:y" comes before ":".
    QTest::newRow("not a number counts as 0, missing attributes empty")
        << QByteArray("<e index=\"4\" name=\"x\"/><e index=\"abc\" name=\"y\"/><e/>") << "abc:y,:,4:x";
    // Entries are listed whatever their element name, so macros and profiles mix in one list.
    QTest::newRow("any element name") << QByteArray("<macro index=\"2\" name=\"M2\"/><config index=\"1\" name=\"P\"/>")
                                      << "1:P,2:M2";
    // A root with no entries gives an empty list.
    QTest::newRow("empty root") << QByteArray() << "";
}

// Writes each row's root contents to a file of its own, then lists it as profiles and as macros.
void TestXmlInterface::indexListIsNumericFirstDuplicateKept()
{
    QFETCH(QByteArray, entries);
    QFETCH(QString, list);
    const QByteArray file = path("list.xml");
    // No line breaks and no profileIndex attribute: the lists must not depend on either.
    writeText(file, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><Parameters>" + entries + "</Parameters>");
    xmlInterface::IndexNameList profiles;
    // The list starts empty here, so it holds exactly the entries the file yields.
    m_xml.getProfileList(file, profiles);
    QCOMPARE(pairs(profiles), list);

    // The macro list is the same operation, and both append to what the caller holds.
    xmlInterface::IndexNameList macros { qMakePair(QStringLiteral("kept"), QString()) };
    // The caller's own entry stays, and the file's entries are added after it.
    m_xml.getMacroList(file, macros);
    // One more than the profile list: the caller's entry plus the same entries.
    QCOMPARE(macros.size(), profiles.size() + 1);
    QCOMPARE(macros.first().first, QStringLiteral("kept"));
}

// Profile numbers already in the target, and the numbers it must hold after profile 3 of the
// fixture is imported.
void TestXmlInterface::importNumbersAboveTheHighest_data()
{
    QTest::addColumn<QByteArrayList>("existing");
    QTest::addColumn<QString>("list");
    // The copy gets one above the highest, 10 + 1 = 11; the gap at 3 is not filled.
    QTest::newRow("gaps") << QByteArrayList { "1", "2", "10" } << "1,2,10,11";
    // With no profile in the target the copy is numbered 0.
    QTest::newRow("empty file") << QByteArrayList {} << "0";
    // The highest is found whatever the file order: 3 + 1 = 4, and the list is read back in
    // numeric order.
    QTest::newRow("unordered") << QByteArrayList { "3", "1" } << "1,3,4";
    // A hand-edited file at the end of the numbers has no next one: nothing is copied.
    QTest::newRow("highest number taken") << QByteArrayList { "1", "2147483647" } << "1,2147483647";
}

// Builds a target from the row's numbers, imports the fixture's profile 3 into it, and checks the
// numbering and the contents copied.
void TestXmlInterface::importNumbersAboveTheHighest()
{
    QFETCH(QByteArrayList, existing);
    QFETCH(QString, list);
    const QByteArray target = path("target.xml");
    QVERIFY(m_xml.createXmlFile(target));
    // Every existing profile is named "P"; only the numbers matter here.
    for (const QByteArray &index : existing)
        QVERIFY(m_xml.addProfileConfig(target, index, "P", "", "", 0));

    // The import is expected to succeed only when the expected list is longer than the existing
    // one. "1,2,10,11" is four numbers against three, so a copy; "1,2147483647" is two against
    // two, so none.
    const bool copies = list.split(QLatin1Char(',')).size() > existing.size();
    const QByteArray before = vuqtest::readFile(QFile::decodeName(target));
    // The refused import must warn; the warning is only awaited when no copy is expected.
    if (!copies)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no profile number left")));
    // Selector "3" picks profile 3 of the fixture, whose light0 has usingIndex 7.
    QCOMPARE(m_xml.importProfileConfig(target, m_profiles, "3"), copies);
    xmlInterface::IndexNameList profiles;
    m_xml.getProfileList(target, profiles);
    QStringList indices;
    for (const auto &p : profiles)
        indices << p.first;
    QCOMPARE(indices.join(QLatin1Char(',')), list);
    // The copy carries everything beneath the source profile; the source is not changed.
    if (copies)
        QCOMPARE(m_xml.getLightUsingIndex(target, profiles.last().first.toUtf8(), 0), 7);
    else
        QCOMPARE(vuqtest::readFile(QFile::decodeName(target)), before);
    // The source of the import is only read.
    QCOMPARE(vuqtest::readFile(QFile::decodeName(m_profiles)), m_original);
}

void TestXmlInterface::copiesCarryOnlyElementsAndAttributes_data()
{
    // Copies made from a file into itself, with the index the copy is expected to get.
    QTest::addColumn<XmlChange>("copy");
    QTest::addColumn<QByteArray>("index");
    QTest::newRow("import") << XmlChange([](xmlInterface &x, const char *t) {
        // The file holds profile 1 only, so the import numbers the copy 1 + 1 = 2.
        return x.importProfileConfig(t, t, "1");
    }) << QByteArray("2");
    QTest::newRow("export renumbered") << XmlChange([](xmlInterface &x, const char *t) {
        // Renumbered like the import: one above the highest, 2.
        return x.exportProfileConfig(t, t, "1", true);
    }) << QByteArray("2");
    // The copy is given index 5 by the caller.
    QTest::newRow("copy") << XmlChange([](xmlInterface &x, const char *t) { return x.copyProfileConfig(t, 5, t, "1"); })
                          << QByteArray("5");
}

// A hand-edited profile may hold text, comments and tags the program never writes; a copy takes only what a profile
// holds: its elements with their attributes.
void TestXmlInterface::copiesCarryOnlyElementsAndAttributes()
{
    // One hand-edited file is both source and target, and its profile 1 is copied.
    QFETCH(XmlChange, copy);
    QFETCH(QByteArray, index);
    const QByteArray file = path("edited.xml");
    writeText(file,
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n"
        "  <config index=\"1\" name=\"Mine\" proFileAppName=\"\" proFileAppIco=\"\">some text<!-- a note --><>\n"
        "    <light0 usingIndex=\"4\"><![CDATA[data]]><?pi?><!x>more text</light0>\n"
        "    <macro><item keyCode=\"4\" Value=\"7\">&amp;</item></macro>\n"
        "  </config>\n</Parameters>\n");
    // The file is written anew by the copy, so its printed form is the store's.
    QVERIFY(copy(m_xml, file));
    // The copy is printed with four-space indentation. Text runs, the comment, the unknown tag,
    // the CDATA section, the processing instruction and the entity text under the item are all
    // absent; only elements and their attributes remain.
    const QByteArray expected = "    <config index=\"" + index
        + "\" name=\"Mine\" proFileAppName=\"\" proFileAppIco=\"\">\n"
          "        <light0 usingIndex=\"4\" />\n"
          "        <macro>\n"
          "            <item keyCode=\"4\" Value=\"7\" />\n"
          "        </macro>\n"
          "    </config>\n</Parameters>\n";
    const QByteArray written = vuqtest::readFile(QFile::decodeName(file));
    // Only the tail is compared: the copy is the root's last child, and the printed file is shown
    // if it fails.
    QVERIFY2(written.endsWith(expected), written.constData());
}

void TestXmlInterface::exportAndCopyNumbering_data()
{
    // An export or copy into the target, the result it must report, and the target's list
    // afterwards.
    QTest::addColumn<XmlChange>("copy");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("list");
    // The target holds one profile, "1" named "Old"; the source's profile 3 is "Game".
    QTest::newRow("export keeps the index") << XmlChange([this](xmlInterface &x, const char *t) {
        // A plain export keeps the source's number 3.
        return x.exportProfileConfig(m_profiles, t, "3", false);
    }) << true << "1:Old,3:Game";
    QTest::newRow("export renumbered") << XmlChange([this](xmlInterface &x, const char *t) {
        // The body first exports profile 3 plainly for rows tagged "renumbered". So this second
        // export of it finds 1 and 3 taken and is numbered 4.
        return x.exportProfileConfig(m_profiles, t, "3", "Game", true);
    }) << true << "1:Old,3:Game,4:Game";
    QTest::newRow("copy to a new index") << XmlChange([this](xmlInterface &x, const char *t) {
        // The copy takes the number given, 7, and the profile's name from the source.
        return x.copyProfileConfig(t, 7, m_profiles, "3", "unused");
    }) << true << "1:Old,7:Game";
    QTest::newRow("import with a name") << XmlChange([this](xmlInterface &x, const char *t) {
        // "Work" selects source profile 1 by name; the copy is numbered 1 + 1 = 2, above the
        // target's only profile.
        return x.importProfileConfig(t, m_profiles, "Work", "unused");
    }) << true << "1:Old,2:Work";
    // A source whose only profile holds the highest int; this renumbered export must fail and
    // leave the target with "Old" alone.
    QTest::newRow("export with a number past the highest") << XmlChange([this](xmlInterface &x, const char *t) {
        const QByteArray source = path("highest.xml");
        return x.createXmlFile(source) && x.addProfileConfig(source, "2147483647", "Top", "", "", 0)
            && x.exportProfileConfig(source, t, "2147483647", true);
    }) << false << "1:Old";
    // Profile 9 is in no entry of the fixture, so nothing is exported.
    QTest::newRow("export of a missing profile") << XmlChange([this](xmlInterface &x, const char *t) {
        return x.exportProfileConfig(m_profiles, t, "9", false);
    }) << false << "1:Old";
    // Copying a profile that the source lacks also fails and writes nothing.
    QTest::newRow("copy of a missing profile")
        << XmlChange([this](xmlInterface &x, const char *t) { return x.copyProfileConfig(t, 7, m_profiles, "9"); })
        << false << "1:Old";
    // The target path does not exist; the export must fail without creating it.
    QTest::newRow("export into a missing file") << XmlChange([this](xmlInterface &x, const char *t) {
        return x.exportProfileConfig(m_profiles, QByteArray(t) + ".none", "3", false);
    }) << false << "1:Old";
}

// Every row starts from a target holding profile 1 named "Old".
void TestXmlInterface::exportAndCopyNumbering()
{
    QFETCH(XmlChange, copy);
    QFETCH(bool, result);
    QFETCH(QString, list);
    const QByteArray target = path("export.xml");
    QVERIFY(m_xml.createXmlFile(target));
    // The one profile the expected lists all begin with.
    QVERIFY(m_xml.addProfileConfig(target, "1", "Old", "", "", 0));
    // The first export is a plain copy, the next one shows the renumbering beside it.
    if (QString::fromLatin1(QTest::currentDataTag()).contains(QLatin1String("renumbered")))
        QVERIFY(m_xml.exportProfileConfig(m_profiles, target, "3", false));

    // The reported result must match whether the list below changed.
    QCOMPARE(copy(m_xml, target), result);
    xmlInterface::IndexNameList profiles;
    m_xml.getProfileList(target, profiles);
    QCOMPARE(pairs(profiles), list);
    // No row may create the missing target of the ".none" row.
    QVERIFY(!QFile::exists(QFile::decodeName(target + ".none")));
}

// ---- every operation family on the fixture ---------------------------------

void TestXmlInterface::changes_data()
{
    // A change, the result it must report, a text found exactly once in the fixture, and the text
    // it becomes.
    QTest::addColumn<XmlChange>("change");
    QTest::addColumn<bool>("result");
    // An empty "before" means the file must stay byte for byte as the fixture.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    // Profile 3 as printed in the fixture: its only child is light0, so it has no key, function or
    // dpi element.
    const QByteArray config3
        = "    <config index=\"3\" name=\"Game\" proFileAppName=\"game.exe\" proFileAppIco=\"game.ico\">\n"
          "        <light0 usingIndex=\"7\" ledOpenOrClose=\"1\" SynchronizeStatus=\"1\" />\n"
          "    </config>\n";
    // Profile 1's assignment for key 4, with its indentation and line end.
    const QByteArray key4
        = "            <item keyCode=\"4\" keyChar=\"A\" operateType=\"1\" repeatNum=\"1\" mode=\"0\" "
          "Value=\"3\" />\n";
    // Profile 1's effect of type 5 under light0, written on one line.
    const QByteArray lightItem5 = "<item ledKeyboardOrSide=\"0\" ledType=\"5\" ledBrightness=\"4\" ledSpeed=\"1\" "
                                  "ledModeR=\"1\" ledModeG=\"2\" ledModeB=\"3\" ledBgR=\"4\" ledBgG=\"5\" ledBgB=\"6\" "
                                  "ledDirection=\"1\" ledModeType=\"0\" ledOpenOrClose=\"1\" ledUpdate=\"0\" />";
    // Profile 1's bound copy of macro 3 with its two key events, down then up 50 later.
    const QByteArray bound = "        <bindMacro>\n"
                             "            <macro index=\"3\" name=\"Macro3\">\n"
                             "                <item mark=\"0a1b2c3d4e5f6a7b\" delay=\"0\" type=\"key\" keyCode=\"4\" "
                             "codeName=\"A\" operateExplain=\"down\" />\n"
                             "                <item mark=\"0a1b2c3d4e5f6a7b\" delay=\"50\" type=\"key\" keyCode=\"4\" "
                             "codeName=\"A\" operateExplain=\"up\" />\n"
                             "            </macro>\n"
                             "        </bindMacro>\n";
    // Profile 1's swatch with index 0.
    const QByteArray swatch0
        = "            <item index=\"0\" actionStatus=\"1\" colorR=\"10\" colorG=\"20\" colorB=\"30\" "
          "transparentNum=\"255\" />\n";
    // Profile 1's custom lighting 2, which holds no keys and is the last custom lighting.
    const QByteArray led2 = "<customLed index=\"2\" name=\"Custom 3\" isUsing=\"UnUsing\" usingFlagIndex=\"-1\" />";
    // Profile 2's DPI stage 2.
    const QByteArray stage2 = "<item index=\"2\" selectStatus=\"1\" isXY=\"1\" dpiX=\"1500\" dpiY=\"1200\" "
                              "dpiColorR=\"255\" dpiColorG=\"255\" dpiColorB=\"0\" />";
    // Adds a row that must report failure and leave the file unchanged.
    const auto unchanged = [](const char *what, XmlChange change) {
        QTest::newRow(what) << change << false << QByteArray() << QByteArray();
    };

    // root and root entries
    QTest::newRow("setProfileIndex") << XmlChange([](xmlInterface &x, const char *p) {
        // The root's profileIndex goes from 2 to 5.
        return x.setProfileIndex(p, 5);
    }) << true << QByteArray("<Parameters profileIndex=\"2\">")
                                     << QByteArray("<Parameters profileIndex=\"5\">");
    // Profile 2 is named "3", yet the whole of profile 3 goes, line breaks included.
    QTest::newRow("deleteNodeByValue takes the index, not the name \"3\"")
        << XmlChange([](xmlInterface &x, const char *p) { return x.deleteNodeByValue(p, "3", "unused"); }) << true
        << config3 << QByteArray();
    QTest::newRow("setNodeName") << XmlChange([](xmlInterface &x, const char *p) {
        // Selector "2" finds profile 2 by index and renames it.
        return x.setNodeName(p, "2", "Mouse");
    }) << true << QByteArray("<config index=\"2\" name=\"3\"")
                                 << QByteArray("<config index=\"2\" name=\"Mouse\"");
    QTest::newRow("addMacroNode") << XmlChange([](xmlInterface &x, const char *p) {
        // The new macro entry is the root's last child and has no children, so it is printed
        // self-closing.
        return x.addMacroNode(p, "4", "Macro4");
    }) << true << QByteArray("</Parameters>")
                                  << QByteArray("    <macro index=\"4\" name=\"Macro4\" />\n</Parameters>");
    unchanged("deleteNodeByValue of a missing entry",
        [](xmlInterface &x, const char *p) { return x.deleteNodeByValue(p, "9"); });

    // profile entries
    QTest::newRow("setProfileInfo") << XmlChange([](xmlInterface &x, const char *p) {
        // Profile 1, named "Work", gets the new name "Home" and both application fields filled.
        return x.setProfileInfo(p, "1", "Work", "Home", "a.exe", "a.ico");
    }) << true << QByteArray("name=\"Work\" proFileAppName=\"\" proFileAppIco=\"\"")
                                    << QByteArray("name=\"Home\" proFileAppName=\"a.exe\" proFileAppIco=\"a.ico\"");
    unchanged("setProfileInfo of a missing profile",
        [](xmlInterface &x, const char *p) { return x.setProfileInfo(p, "9", "Home", "", ""); });

    // key assignments
    QTest::newRow("addCustomKey") << XmlChange([](xmlInterface &x, const char *p) {
        // The new assignment follows the last item of profile 1's macro element, in the attribute
        // order shown.
        return x.addCustomKey(p, "1", "6", "C", "2", "1", "0", "224,6");
    }) << true << QByteArray("Value=\"3\" />\n        </macro>")
                                  << QByteArray("Value=\"3\" />\n            <item keyCode=\"6\" keyChar=\"C\" "
                                                "operateType=\"2\" repeatNum=\"1\" mode=\"0\" Value=\"224,6\" />\n"
                                                "        </macro>");
    QTest::newRow("deleteCustomKey") << XmlChange([](xmlInterface &x, const char *p) {
        // Key 4's item goes with its whole line.
        return x.deleteCustomKey(p, "1", "4", "A");
    }) << true << key4 << QByteArray();
    unchanged("deleteCustomKey of a missing key",
        [](xmlInterface &x, const char *p) { return x.deleteCustomKey(p, "1", "9"); });
    unchanged("addCustomKey without a key element",
        [](xmlInterface &x, const char *p) { return x.addCustomKey(p, "3", "6", "C", "2", "1", "0", "1"); });

    // bound macro copies
    QTest::newRow("addBindMacro") << XmlChange([](xmlInterface &x, const char *p) {
        // Profile 2's empty bindMacro is opened and receives macro 5 with its single event.
        return x.addBindMacro(p, "2", { keyEvent("ffeeddccbbaa9988", "0", "5", "down") }, "5", "Macro5");
    }) << true << QByteArray("<bindMacro />")
                                  << QByteArray(
                                         "<bindMacro>\n"
                                         "            <macro index=\"5\" name=\"Macro5\">\n"
                                         "                <item mark=\"ffeeddccbbaa9988\" delay=\"0\" type=\"key\" "
                                         "keyCode=\"5\" codeName=\"A\" operateExplain=\"down\" />\n"
                                         "            </macro>\n"
                                         "        </bindMacro>");
    QTest::newRow("deleteBindMacro") << XmlChange([](xmlInterface &x, const char *p) {
        // Macro 3 goes, and the emptied bindMacro is printed self-closing.
        return x.deleteBindMacro(p, "1", "3", "Macro3");
    }) << true << bound << QByteArray("        <bindMacro />\n");

    // game-mode switches
    QTest::newRow("setFunctionSetting replaces the Setting")
        << XmlChange([](xmlInterface &x, const char *p) { return x.setFunctionSetting(p, "1", "0", "1", "0", "0"); })
        << true << QByteArray("feature1=\"1\" feature2=\"0\" feature3=\"1\" feature4=\"1\"")
        << QByteArray("feature1=\"0\" feature2=\"1\" feature3=\"0\" feature4=\"0\"");
    QTest::newRow("setFunctionFeature") << XmlChange([](xmlInterface &x, const char *p) {
        // Feature number 0 is feature1; profile 2's goes from 2 to 4.
        return x.setFunctionFeature(p, "2", 0, 4);
    }) << true << QByteArray("<Setting feature1=\"2\"")
                                        << QByteArray("<Setting feature1=\"4\"");
    unchanged("setFunctionFeature beyond feature4",
        [](xmlInterface &x, const char *p) { return x.setFunctionFeature(p, "1", 4, 1); });
    unchanged("setFunctionSetting without a function element",
        [](xmlInterface &x, const char *p) { return x.setFunctionSetting(p, "3", "0", "0", "0", "0"); });

    // lighting
    QTest::newRow("addLightItem") << XmlChange([](xmlInterface &x, const char *p) {
        // Area 2 selects profile 2's light2, which gets its first effect item with all fourteen
        // attributes.
        return x.addLightItem(p, "2", colour(2, 3, 9));
    }) << true << QByteArray("<light2 usingIndex=\"2\" linkStatus=\"0\" />")
                                  << QByteArray(
                                         "<light2 usingIndex=\"2\" linkStatus=\"0\">\n"
                                         "            <item ledKeyboardOrSide=\"2\" ledType=\"3\" ledBrightness=\"3\" "
                                         "ledSpeed=\"2\" ledModeR=\"9\" ledModeG=\"0\" ledModeB=\"0\" ledBgR=\"0\" "
                                         "ledBgG=\"0\" ledBgB=\"0\" ledDirection=\"0\" ledModeType=\"1\" "
                                         "ledOpenOrClose=\"0\" ledUpdate=\"0\" />\n"
                                         "        </light2>");
    unchanged("addLightItem to target 3",
        [](xmlInterface &x, const char *p) { return x.addLightItem(p, "1", colour(3, 3, 9)); });
    QTest::newRow("setLightItem") << XmlChange([](xmlInterface &x, const char *p) {
        // The type-5 effect under light0 of profile 1 is rewritten in full from the record, its
        // type becoming 6.
        return x.setLightItem(p, "1", 0, 5, colour(0, 6, 7));
    }) << true << lightItem5
                                  << QByteArray(
                                         "<item ledKeyboardOrSide=\"0\" ledType=\"6\" ledBrightness=\"3\" "
                                         "ledSpeed=\"2\" ledModeR=\"7\" ledModeG=\"0\" ledModeB=\"0\" ledBgR=\"0\" "
                                         "ledBgG=\"0\" ledBgB=\"0\" ledDirection=\"0\" ledModeType=\"1\" "
                                         "ledOpenOrClose=\"0\" ledUpdate=\"0\" />");
    unchanged("setLightItem of a missing effect",
        [](xmlInterface &x, const char *p) { return x.setLightItem(p, "1", 0, 9, colour(0, 9, 1)); });
    QTest::newRow("setLightItemOpenOrClose")
        << XmlChange([](xmlInterface &x, const char *p) { return x.setLightItemOpenOrClose(p, "1", 0, 5, 0); }) << true
        << lightItem5 << QByteArray(lightItem5).replace("ledOpenOrClose=\"1\"", "ledOpenOrClose=\"0\"");
    QTest::newRow("setLightOpenOrClose")
        << XmlChange([](xmlInterface &x, const char *p) { return x.setLightOpenOrClose(p, "1", 1); }) << true
        << QByteArray("<light0 usingIndex=\"2\" ledOpenOrClose=\"0\" SynchronizeStatus=\"0\">")
        << QByteArray("<light0 usingIndex=\"2\" ledOpenOrClose=\"1\" SynchronizeStatus=\"0\">");
    QTest::newRow("setSynchronizeStatus")
        << XmlChange([](xmlInterface &x, const char *p) { return x.setSynchronizeStatus(p, "1", 1); }) << true
        << QByteArray("<light0 usingIndex=\"2\" ledOpenOrClose=\"0\" SynchronizeStatus=\"0\">")
        << QByteArray("<light0 usingIndex=\"2\" ledOpenOrClose=\"0\" SynchronizeStatus=\"1\">");
    QTest::newRow("setLightUsingIndex") << XmlChange([](xmlInterface &x, const char *p) {
        // Profile 1's light1 selects effect 9 instead of 1.
        return x.setLightUsingIndex(p, "1", 1, 9);
    }) << true << QByteArray("<light1 usingIndex=\"1\">")
                                        << QByteArray("<light1 usingIndex=\"9\">");
    QTest::newRow("setLightLinkStatus") << XmlChange([](xmlInterface &x, const char *p) {
        // Profile 2's light1 link goes from 1 to 0.
        return x.setLightLinkStatus(p, "2", 1, 0);
    }) << true << QByteArray("<light1 usingIndex=\"2\" linkStatus=\"1\" />")
                                        << QByteArray("<light1 usingIndex=\"2\" linkStatus=\"0\" />");
    QTest::newRow("setLightLinkStatus adds the attribute")
        << XmlChange([](xmlInterface &x, const char *p) { return x.setLightLinkStatus(p, "1", 2, 1); }) << true
        << QByteArray("<light2 usingIndex=\"2\" />") << QByteArray("<light2 usingIndex=\"2\" linkStatus=\"1\" />");

    // colour swatches
    QTest::newRow("addCustomColor") << XmlChange([](xmlInterface &x, const char *p) {
        // The record is printed index, actionStatus, red, green, blue, transparency, after profile
        // 1's last swatch.
        return x.addCustomColor(p, "1", CustomColorInfo { 2, 1, 7, 8, 9, 100 });
    }) << true << QByteArray("transparentNum=\"128\" />\n        </customColor>")
                                    << QByteArray(
                                           "transparentNum=\"128\" />\n"
                                           "            <item index=\"2\" actionStatus=\"1\" colorR=\"7\" colorG=\"8\" "
                                           "colorB=\"9\" transparentNum=\"100\" />\n"
                                           "        </customColor>");
    QTest::newRow("deleteCustomColor") << XmlChange([](xmlInterface &x, const char *p) {
        // Swatch 0's line is removed.
        return x.deleteCustomColor(p, "1", "0");
    }) << true << swatch0 << QByteArray();
    unchanged("deleteCustomColor of a missing swatch",
        [](xmlInterface &x, const char *p) { return x.deleteCustomColor(p, "1", "7"); });

    // custom lightings
    QTest::newRow("addCustomLight") << XmlChange([](xmlInterface &x, const char *p) {
        // The new lighting follows lighting 2, the last one, on its own line.
        return x.addCustomLight(p, "1", "3", "Custom 4", "UnUsing", -1);
    }) << true << led2
                                    << led2
            + "\n            <customLed index=\"3\" name=\"Custom 4\" isUsing=\"UnUsing\" "
              "usingFlagIndex=\"-1\" />";
    unchanged("addCustomLight finds the profile by index only",
        [](xmlInterface &x, const char *p) { return x.addCustomLight(p, "Work", "3", "Custom 4", "UnUsing", -1); });
    QTest::newRow("addCustomLightItem") << XmlChange([](xmlInterface &x, const char *p) {
        // Key record fields as printed: key code, code name, column, row, red, green, blue,
        // transparency.
        CustomLightKeyInfo key { "4", "A", 3, 2, 255, 0, 0, 128 };
        // Lighting 2 had no children, so it opens into a start tag, the item and an end tag.
        return x.addCustomLightItem(p, "1", "2", key);
    }) << true << led2
                                        << QByteArray(led2).replace(" />", ">")
            + "\n                <item keyCode=\"4\" codeName=\"A\" indexX=\"3\" indexY=\"2\" colorR=\"255\" "
              "colorG=\"0\" "
              "colorB=\"0\" transparentNum=\"128\" />\n"
              "            </customLed>";
    unchanged("addCustomLightItem to a missing lighting",
        [](xmlInterface &x, const char *p) { return x.addCustomLightItem(p, "1", "4", CustomLightKeyInfo {}); });
    QTest::newRow("setCustomLightName") << XmlChange([](xmlInterface &x, const char *p) {
        // Only the name attribute changes.
        return x.setCustomLightName(p, "1", "2", "Mine");
    }) << true << led2 << QByteArray(led2).replace("Custom 3", "Mine");
    QTest::newRow("setCustomLightUsing") << XmlChange([](xmlInterface &x, const char *p) {
        // Both the use state and its flag index are written.
        return x.setCustomLightUsing(p, "1", "2", "Using", 1);
    }) << true << led2
                                         << QByteArray(led2).replace(
                                                "\"UnUsing\" usingFlagIndex=\"-1\"", "\"Using\" usingFlagIndex=\"1\"");
    // Entry 0 with its two keys, and without them.
    const QByteArray led0Keys
        = "                <item keyCode=\"20\" codeName=\"Q\" indexX=\"2\" indexY=\"1\" colorR=\"0\" "
          "colorG=\"0\" colorB=\"255\" transparentNum=\"128\" />\n"
          "                <item keyCode=\"26\" codeName=\"W\" indexX=\"2\" indexY=\"2\" colorR=\"0\" "
          "colorG=\"0\" colorB=\"255\" transparentNum=\"128\" />\n";
    // Lighting 0 as printed with its two keys.
    const QByteArray led0 = "usingFlagIndex=\"0\">\n" + led0Keys + "            </customLed>";
    // Lighting 0 once it holds no keys.
    const QByteArray led0Empty = "usingFlagIndex=\"0\" />";
    QTest::newRow("clearCustomLightItems")
        << XmlChange([](xmlInterface &x, const char *p) { return x.clearCustomLightItems(p, "1", "0"); }) << true
        << led0 << led0Empty;
    QTest::newRow("replaceCustomLightItems") << XmlChange([](xmlInterface &x, const char *p) {
        // The two old keys are replaced by the one given, in place.
        return x.replaceCustomLightItems(p, "1", "0", { CustomLightKeyInfo { "4", "A", 3, 2, 255, 0, 0, 128 } });
    }) << true << led0Keys
                                             << QByteArray("                <item keyCode=\"4\" codeName=\"A\" "
                                                           "indexX=\"3\" indexY=\"2\" colorR=\"255\" colorG=\"0\" "
                                                           "colorB=\"0\" transparentNum=\"128\" />\n");
    QTest::newRow("replaceCustomLightItems with none")
        << XmlChange([](xmlInterface &x, const char *p) { return x.replaceCustomLightItems(p, "1", "0", {}); }) << true
        << led0 << led0Empty;
    unchanged("replaceCustomLightItems of a missing lighting", [](xmlInterface &x, const char *p) {
        // Lighting 4 does not exist, so not even the replacement is written.
        return x.replaceCustomLightItems(p, "1", "4", { CustomLightKeyInfo {} });
    });

    // DPI stages
    QTest::newRow("addDpiItem") << XmlChange([](xmlInterface &x, const char *p) {
        // The second value lands in index and the first in selectStatus, as the printed stage
        // shows.
        DpiInfo stage { 1, 3, 0, 2200, 2200, 0, 255, 0 };
        // The new stage follows profile 2's last stage, stage 2.
        return x.addDpiItem(p, "2", stage);
    }) << true << stage2
                                << stage2
            + "\n            <item index=\"3\" selectStatus=\"1\" isXY=\"0\" dpiX=\"2200\" dpiY=\"2200\" "
              "dpiColorR=\"0\" dpiColorG=\"255\" dpiColorB=\"0\" />";
    QTest::newRow("setDpiItem writes index first") << XmlChange([](xmlInterface &x, const char *p) {
        DpiInfo stage { 0, 2, 0, 1000, 1000, 1, 2, 3 };
        // The stage whose index is 2 is rewritten from the record, index printed first.
        return x.setDpiItem(p, "2", 2, stage);
    }) << true << stage2
                                                   << QByteArray("<item index=\"2\" selectStatus=\"0\" isXY=\"0\" "
                                                                 "dpiX=\"1000\" dpiY=\"1000\" dpiColorR=\"1\" "
                                                                 "dpiColorG=\"2\" dpiColorB=\"3\" />");
    unchanged("setDpiItem of a missing stage",
        [](xmlInterface &x, const char *p) { return x.setDpiItem(p, "2", 9, DpiInfo {}); });
    QTest::newRow("setDpiUsingIndex") << XmlChange([](xmlInterface &x, const char *p) {
        // Profile 2's dpi element selects stage 5 instead of 3.
        return x.setDpiUsingIndex(p, "2", 5);
    }) << true << QByteArray("<dpi usingIndex=\"3\">")
                                      << QByteArray("<dpi usingIndex=\"5\">");
    QTest::newRow("updateDpiUsingIndex") << XmlChange([](xmlInterface &x, const char *p) {
        // Same attribute as setDpiUsingIndex, and the same result in the file.
        return x.updateDpiUsingIndex(p, "2", 6);
    }) << true << QByteArray("<dpi usingIndex=\"3\">")
                                         << QByteArray("<dpi usingIndex=\"6\">");
    unchanged("addDpiItem without a dpi element",
        [](xmlInterface &x, const char *p) { return x.addDpiItem(p, "3", DpiInfo {}); });
}

// Applies one change to the fixture copy and checks the whole file against the expected text.
void TestXmlInterface::changes()
{
    QFETCH(XmlChange, change);
    QFETCH(bool, result);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    // Rows that change nothing compare the file with the fixture as it is.
    QByteArray expected = m_original;
    if (!before.isEmpty()) {
        // The text must occur once, so the replacement below edits exactly the spot the row names.
        QCOMPARE(m_original.count(before), 1);
        expected.replace(before, after);
    }
    QCOMPARE(change(m_xml, m_profiles), result);
    // Compared as strings so a failure shows the two files as readable text.
    QCOMPARE(QString::fromUtf8(vuqtest::readFile(QFile::decodeName(m_profiles))), QString::fromUtf8(expected));
}

void TestXmlInterface::reads_data()
{
    // A read printed as text, and the text it must give from the fixture.
    QTest::addColumn<XmlRead>("read");
    QTest::addColumn<QString>("expected");
    // Adds one row; the read and the expected text are the only columns.
    const auto row
        = [](const char *what, XmlRead read, const QString &expected) { QTest::newRow(what) << read << expected; };
    // root and profiles
    row(
        "getProfileIndex", [](xmlInterface &x, const char *p) { return QString::number(x.getProfileIndex(p)); }, "2");
    row(
        "getProfileInfo",
        [](xmlInterface &x, const char *p) {
            ProfileInfo info;
            x.getProfileInfo(p, "3", info);
            // Index, name, application and icon, separated by "|".
            return format(info);
        },
        "3|Game|game.exe|game.ico");
    row(
        "getProfileList",
        [](xmlInterface &x, const char *p) {
            xmlInterface::IndexNameList list;
            x.getProfileList(p, list);
            return pairs(list);
        },
        "1:Work,2:3,3:Game");
    row(
        "findNodeByValue",
        [](xmlInterface &x, const char *p) {
            // The whole value must match: "Game" is found, its prefix "gam" is not.
            return yesNo(x.findNodeByValue(p, "Game")) + yesNo(x.findNodeByValue(p, "gam"));
        },
        "truefalse");
    row(
        "getNodeIndexAndName by index",
        [](xmlInterface &x, const char *p) {
            MacroNameInfo info;
            x.getNodeIndexAndName(p, "2", info);
            // Index 2 is chosen by index even though profile 2's name is "3".
            return QString::number(info.index) + QLatin1Char(':') + QString::fromUtf8(info.name);
        },
        "2:3");

    // key assignments
    row(
        "getCustomKey",
        [](xmlInterface &x, const char *p) {
            // Preset so that fields the read leaves alone print as -1.
            CustomKeyInfo key = unsetKey();
            x.getCustomKey(p, "1", "5", key);
            return format(key);
        },
        "5|B|0|1|0|3");
    row(
        "getCustomKey of an unassigned key keeps the preset",
        [](xmlInterface &x, const char *p) {
            CustomKeyInfo key = unsetKey();
            // Key 9 has no assignment, so all six preset fields stay.
            x.getCustomKey(p, "1", "9", key);
            return format(key);
        },
        "-1|-1|-1|-1|-1|-1");
    row(
        "isCustomKeyExist",
        [](xmlInterface &x, const char *p) {
            // Key 4 is assigned in profile 1 but not in profile 2.
            return yesNo(x.isCustomKeyExist(p, "1", "4")) + yesNo(x.isCustomKeyExist(p, "2", "4"));
        },
        "truefalse");
    row(
        "getCustomKeyCodeList",
        [](xmlInterface &x, const char *p) {
            QStringList codes;
            x.getCustomKeyCodeList(p, "1", codes);
            // Profile 1 assigns keys 4 and 5, listed in file order.
            return codes.join(QLatin1Char(','));
        },
        "4,5");
    // Profile 1 binds macro 3 to key 4 and remaps key 5 to the usage 3: only the macro counts.
    row(
        "countCustomKeysByValue counts one kind",
        [](xmlInterface &x, const char *p) {
            // Each count of one kind and value: macro 3 once and usage 3 once. Value 9 counts 0,
            // profile 3 has no keys and counts 0, and a missing profile gives -1 rather than 0.
            return QStringList { QString::number(x.countCustomKeysByValue(p, "1", "1", "3")),
                QString::number(x.countCustomKeysByValue(p, "1", "0", "3")),
                QString::number(x.countCustomKeysByValue(p, "1", "1", "9")),
                QString::number(x.countCustomKeysByValue(p, "3", "1", "3")),
                QString::number(x.countCustomKeysByValue(p, "9", "1", "3")) }
                .join(QLatin1Char(','));
        },
        "1,1,0,0,-1");

    // bound macro copies and game-mode switches
    row(
        "getBindMacroItems",
        [](xmlInterface &x, const char *p) {
            QList<MacroEventInfo> events;
            x.getBindMacroItems(p, "1", "3", events);
            // Each event printed as mark, delay, type, key code, code name and direction,
            // separated by ";".
            return format(events);
        },
        "0a1b2c3d4e5f6a7b|0|key|4|A|down;0a1b2c3d4e5f6a7b|50|key|4|A|up");
    row(
        "getFunctionSetting",
        [](xmlInterface &x, const char *p) {
            FunctionSettingInfo info;
            x.getFunctionSetting(p, "1", info);
            // Profile 1's four features in order.
            return format(info);
        },
        "1|0|1|1");
    row(
        "getFunctionFeature",
        [](xmlInterface &x, const char *p) {
            // Profile 2's feature1 is 2 and profile 1's feature3 is 1. A profile without a
            // function element and a feature number past the fourth both read as 0.
            return QStringList { QString::number(x.getFunctionFeature(p, "2", 0)),
                QString::number(x.getFunctionFeature(p, "1", 2)), QString::number(x.getFunctionFeature(p, "3", 0)),
                QString::number(x.getFunctionFeature(p, "1", 4)) }
                .join(QLatin1Char(','));
        },
        "2,1,0,0");

    // lighting
    row(
        "getLightItem",
        [](xmlInterface &x, const char *p) {
            // Preset with nines so that a missed read shows.
            colorInfoData data = colour(9, 9, 9);
            const bool found = x.getLightItem(p, "1", 0, 5, data);
            // Found, and every field of profile 1's type-5 effect filled from the file.
            return yesNo(found) + QLatin1Char(':') + format(data);
        },
        "true:0,5,4,1,1,2,3,4,5,6,1,0,1,0");
    row(
        "getLightItem of a missing effect",
        [](xmlInterface &x, const char *p) {
            colorInfoData data = colour(9, 9, 9);
            // light1 holds no effect of type 2: false, and the preset comes back untouched.
            const bool found = x.getLightItem(p, "1", 1, 2, data);
            return yesNo(found) + QLatin1Char(':') + format(data);
        },
        "false:9,9,3,2,9,0,0,0,0,0,0,1,0,0");
    row(
        "isLightItemExist",
        [](xmlInterface &x, const char *p) {
            // light1 of profile 1 holds an effect of type 1; light3 does not.
            return yesNo(x.isLightItemExist(p, "1", 1, 1)) + yesNo(x.isLightItemExist(p, "1", 3, 1));
        },
        "truefalse");
    row(
        "light switches",
        [](xmlInterface &x, const char *p) {
            // Profile 3's light0 is switched on and synchronised; profile 2's is off and profile
            // 1's is not synchronised.
            return QStringList { QString::number(x.getLightOpenOrClose(p, "3")),
                QString::number(x.getLightOpenOrClose(p, "2")), QString::number(x.getSynchronizeStatus(p, "3")),
                QString::number(x.getSynchronizeStatus(p, "1")) }
                .join(QLatin1Char(','));
        },
        "1,0,1,0");
    row(
        "getLightUsingIndex",
        [](xmlInterface &x, const char *p) {
            // Profile 3 has light0 only, so its light2 reads as 1.
            return QStringList { QString::number(x.getLightUsingIndex(p, "1", 1)),
                QString::number(x.getLightUsingIndex(p, "3", 0)), QString::number(x.getLightUsingIndex(p, "3", 2)) }
                .join(QLatin1Char(','));
        },
        "1,7,1");
    row(
        "getLightLinkStatus",
        [](xmlInterface &x, const char *p) {
            // Profile 2's light1 has linkStatus 1; profile 1's light1 has no such attribute and
            // reads 0.
            return QString::number(x.getLightLinkStatus(p, "2", 1)) + QString::number(x.getLightLinkStatus(p, "1", 1));
        },
        "10");

    // swatches, custom lightings, DPI stages
    row(
        "getCustomColorList",
        [](xmlInterface &x, const char *p) {
            QList<CustomColorInfo> list;
            x.getCustomColorList(p, "1", list);
            // Both swatches of profile 1, each printed index, action, red, green, blue,
            // transparency.
            return format(list);
        },
        "0,1,10,20,30,255;1,0,40,50,60,128");
    row(
        "getCustomLightList",
        [](xmlInterface &x, const char *p) {
            QList<CustomLightInfo> list;
            x.getCustomLightList(p, "1", list);
            // Both calls append to the same list, so the second call adding nothing shows in the
            // result.
            x.getCustomLightList(p, "Work", list); // by index only: adds nothing
            return format(list);
        },
        "0|Alphabets|Using|0;2|Custom 3|UnUsing|-1");
    row(
        "getCustomLightItems",
        [](xmlInterface &x, const char *p) {
            QList<CustomLightKeyInfo> list;
            x.getCustomLightItems(p, "1", "0", list);
            // Lighting 0's two keys, as stored.
            return format(list);
        },
        "20|Q|2,1,0,0,255,128;26|W|2,2,0,0,255,128");
    row(
        "getFirstFlaggedCustomLight",
        [](xmlInterface &x, const char *p) {
            // Profile 1's first flagged lighting is 0; profiles 2 and 3 have none and read -1.
            return QStringList { QString::number(x.getFirstFlaggedCustomLight(p, "1")),
                QString::number(x.getFirstFlaggedCustomLight(p, "2")),
                QString::number(x.getFirstFlaggedCustomLight(p, "3")) }
                .join(QLatin1Char(','));
        },
        "0,-1,-1");
    row(
        "getDpiList",
        [](xmlInterface &x, const char *p) {
            QList<DpiInfo> list;
            x.getDpiList(p, "2", list);
            // Both stages of profile 2, index first.
            return format(list);
        },
        "1,1,0,800,800,255,0,0;2,1,1,1500,1200,255,255,0");
    row(
        "getDpiUsingIndex",
        [](xmlInterface &x, const char *p) {
            // Profile 2's stage in use is 3 and profile 1's reads as 1.
            return QString::number(x.getDpiUsingIndex(p, "2")) + QString::number(x.getDpiUsingIndex(p, "1"));
        },
        "31");
}

// Runs one read on the fixture copy.
void TestXmlInterface::reads()
{
    QFETCH(XmlRead, read);
    QFETCH(QString, expected);
    QCOMPARE(read(m_xml, m_profiles), expected);
    // A read must never write the file.
    QCOMPARE(vuqtest::readFile(QFile::decodeName(m_profiles)), m_original);
}

void TestXmlInterface::integersReadAsC_data()
{
    // Text stored in two integer attributes, and the number it must read as.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << QByteArray("800") << 800;
    // Leading blanks and a plus sign are accepted.
    QTest::newRow("blanks and sign") << QByteArray("  +42") << 42;
    QTest::newRow("negative") << QByteArray("-1") << -1;
    // Reading stops at the first character that is not a digit.
    QTest::newRow("trailing text") << QByteArray("12px") << 12;
    // No digits at all reads as 0.
    QTest::newRow("not a number") << QByteArray("abc") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
    // A value past int's range reads as the largest int, not as a wrapped value.
    QTest::newRow("beyond int") << QByteArray("99999999999") << INT_MAX;
}

// Stores the row's text as both the dpi element's usingIndex and a stage's dpiX, then reads each.
void TestXmlInterface::integersReadAsC()
{
    QFETCH(QByteArray, text);
    QFETCH(int, value);
    const QByteArray file = path("dpi.xml");
    // No declaration and no profileIndex: the reads need neither.
    writeText(file,
        "<Parameters><config index=\"1\"><dpi usingIndex=\"" + text + "\"><item dpiX=\"" + text
            + "\"/></dpi></config></Parameters>");
    QList<DpiInfo> stages;
    m_xml.getDpiList(file, "1", stages);
    // The stage is listed even though it has only dpiX.
    QCOMPARE(stages.size(), 1);
    QCOMPARE(stages.first().dpiX, value);
    // Both attributes are read by the same rule.
    QCOMPARE(m_xml.getDpiUsingIndex(file, "1"), value);
}

// ---- failures --------------------------------------------------------------

void TestXmlInterface::failureDefaults_data()
{
    // The file's content, or none at all, and the profile the reads ask for.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("profile");
    // A null array means the file is never written, so it does not exist.
    QTest::newRow("missing file") << QByteArray() << QByteArray("1");
    // Empty but not null: the file exists with no bytes.
    QTest::newRow("empty file") << QByteArray("") << QByteArray("1");
    // The root is never closed; its profileIndex of 4 must not be read.
    QTest::newRow("broken file") << QByteArray("<Parameters profileIndex=\"4\"><config index=\"1\">")
                                 << QByteArray("1");
    // A declaration with no root element.
    QTest::newRow("declaration only") << QByteArray("<?xml version=\"1.0\" ?>\n") << QByteArray("1");
    // A well-formed file in which profile 9 does not exist.
    QTest::newRow("missing profile") << QByteArray("<Parameters><config index=\"1\" /></Parameters>")
                                     << QByteArray("9");
}

// Every read gives its fixed default, and every change fails without touching the disk.
void TestXmlInterface::failureDefaults()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, profile);
    const QByteArray file = path("profile.xml");
    // Only null content skips the write, leaving the file missing.
    if (!content.isNull())
        writeText(file, content);
    const QString name = QFile::decodeName(file);
    const QByteArray onDisk = vuqtest::readFile(name);
    // Only this row has a well-formed file, so root-level changes would succeed on it.
    const bool profileOnly = QByteArray(QTest::currentDataTag()) == "missing profile";

    // Reads 1 even for the broken file that names 4.
    QCOMPARE(m_xml.getProfileIndex(file), 1);
    QCOMPARE(m_xml.getDpiUsingIndex(file, profile), 1);
    QCOMPARE(m_xml.getLightUsingIndex(file, profile, 0), 1);
    QCOMPARE(m_xml.getLightOpenOrClose(file, profile), 0);
    QCOMPARE(m_xml.getFunctionFeature(file, profile, 0), 0);
    // A missing profile or file counts -1, not 0.
    QCOMPARE(m_xml.countCustomKeysByValue(file, profile, "1", "1"), -1);
    QCOMPARE(m_xml.getFirstFlaggedCustomLight(file, profile), -1);
    QVERIFY(!m_xml.isCustomKeyExist(file, profile, "4"));
    QVERIFY(!m_xml.isLightItemExist(file, profile, 0, 2));
    QVERIFY(!m_xml.findNodeByValue(file, "9"));
    CustomKeyInfo key = unsetKey();
    // Nothing to read, so the preset stays.
    m_xml.getCustomKey(file, profile, "4", key);
    QCOMPARE(format(key), QStringLiteral("-1|-1|-1|-1|-1|-1"));
    colorInfoData data = colour(1, 2, 3);
    QVERIFY(!m_xml.getLightItem(file, profile, 0, 2, data));
    // The record is handed back exactly as it was given.
    QCOMPARE(format(data), format(colour(1, 2, 3)));
    QList<DpiInfo> stages;
    m_xml.getDpiList(file, profile, stages);
    QVERIFY(stages.isEmpty());
    xmlInterface::IndexNameList list;
    m_xml.getProfileList(file, list);
    // Only the well-formed file lists its one profile.
    QCOMPARE(list.size(), profileOnly ? 1 : 0);

    // Changing operations write nothing, and never create a missing file.
    QVERIFY(!m_xml.addCustomKey(file, profile, "4", "A", "0", "1", "0", "5"));
    QVERIFY(!m_xml.setLightUsingIndex(file, profile, 0, 3));
    QVERIFY(!m_xml.addLightItem(file, profile, colour(0, 2, 1)));
    QVERIFY(!m_xml.setFunctionSetting(file, profile, "1", "1", "1", "1"));
    QVERIFY(!m_xml.deleteNodeByValue(file, profile));
    // Changes to the root itself are tried only where the file has no usable root.
    if (!profileOnly) {
        QVERIFY(!m_xml.setProfileIndex(file, 3));
        QVERIFY(!m_xml.addMacroNode(file, "1", "Macro1"));
        QVERIFY(!m_xml.addProfileConfig(file, "1", "Profile1", "", "", 0));
    }
    // The missing file stays missing; nothing creates it.
    QCOMPARE(QFile::exists(name), !content.isNull());
    // Existing files keep every byte.
    QCOMPARE(vuqtest::readFile(name), onDisk);
}

void TestXmlInterface::specialCharactersRoundTrip()
{
    // Each name holds characters that XML must escape: "&", "<" and ">", double and single
    // quotation marks.
    const QByteArrayList names { "Tom & Jerry <1>", "say \"hi\"", "it's", "both \" and '" };
    for (const QByteArray &name : names) {
        // Each name is written and read back before the next replaces it.
        QVERIFY(m_xml.setProfileInfo(m_profiles, "1", name, "C:\\a&b.exe", ""));
        ProfileInfo info;
        m_xml.getProfileInfo(m_profiles, "1", info);
        QCOMPARE(QByteArray(info.name), name);
        // The backslash and "&" survive unchanged.
        QCOMPARE(QByteArray(info.proFileAppName), QByteArray("C:\\a&b.exe"));
    }
    // Entities in the printed form; single quotation marks around a value holding a double one.
    const QByteArray text = vuqtest::readFile(QFile::decodeName(m_profiles));
    QVERIFY(text.contains("name='both &quot; and &apos;'"));
    QVERIFY(text.contains("proFileAppName=\"C:\\a&amp;b.exe\""));
}

void TestXmlInterface::longTextsAreCutOnACharacterBoundary()
{
    // 100 two-byte characters: 200 bytes, longer than every name field.
    const QByteArray name = QString(100, QChar(0x00E9)).toUtf8();
    // The same 200-byte name goes into a profile's name and custom lighting 0's name.
    QVERIFY(m_xml.setProfileInfo(m_profiles, "1", name, "", ""));
    QVERIFY(m_xml.setCustomLightName(m_profiles, "1", "0", name));

    ProfileInfo info;
    m_xml.getProfileInfo(m_profiles, "1", info);
    // Each é is two bytes, so a cut must fall at an even count: 126 is the largest within 127.
    QCOMPARE(QByteArray(info.name), name.left(126)); // 127 bytes would split a character

    QList<CustomLightInfo> lights;
    m_xml.getCustomLightList(m_profiles, "1", lights);
    // The lighting's name comes back as 62 bytes, 31 whole characters.
    QCOMPARE(QByteArray(lights.first().name), name.left(62));

    MacroNameInfo macro;
    m_xml.getNodeIndexAndName(m_profiles, "1", macro);
    // Selector "1" reads profile 1's name into the macro record, which keeps 46 bytes.
    QCOMPARE(QByteArray(macro.name), name.left(46));

    xmlInterface::IndexNameList list;
    m_xml.getProfileList(m_profiles, list);
    // The profile list also cuts the name, to 62 bytes, though it returns a QString.
    QCOMPARE(list.first().second.toUtf8(), name.left(62));

    // A field handed in without its terminator is never read past its end.
    CustomLightKeyInfo key;
    // Both arrays are filled to their last byte, with no terminator.
    std::memset(key.codeName, 'x', sizeof key.codeName);
    std::memset(key.keyCode, '7', sizeof key.keyCode);
    QVERIFY(m_xml.addCustomLightItem(m_profiles, "1", "2", key));
    QList<CustomLightKeyInfo> keys;
    m_xml.getCustomLightItems(m_profiles, "1", "2", keys);
    // The stored code name reads back as 63 "x" and the key code as 15 "7".
    QCOMPARE(QByteArray(keys.first().codeName), QByteArray(63, 'x'));
    QCOMPARE(QByteArray(keys.first().keyCode), QByteArray(15, '7'));
}

void TestXmlInterface::readsCrLfAndWritesLf()
{
    // The same fixture with every line ended by CR LF.
    writeText(m_profiles, QByteArray(m_original).replace("\n", "\r\n"));
    QStringList codes;
    m_xml.getCustomKeyCodeList(m_profiles, "1", codes);
    // The CR LF file reads like the LF one.
    QCOMPARE(codes, QStringList({ QStringLiteral("4"), QStringLiteral("5") }));
    // A change writes the file anew, in LF.
    QVERIFY(m_xml.setProfileIndex(m_profiles, 3));
    // After the change, the file is the fixture with only the new index, every line again ended by
    // LF.
    QCOMPARE(vuqtest::readFile(QFile::decodeName(m_profiles)),
        QByteArray(m_original).replace("profileIndex=\"2\"", "profileIndex=\"3\""));
}

void TestXmlInterface::readerNeverMeetsAHalfWrittenFile()
{
    // The macro player reads bound macros while the device page saves the same file.
    std::atomic<bool> stop { false };
    // The writer uses its own store, as a second part of the program would.
    std::thread writer([this, &stop] {
        xmlInterface store;
        // A save may be refused while the reader holds the file; the reads must never see a torn file.
        for (int i = 0; !stop && i < 300; ++i)
            static_cast<void>(store.setProfileIndex(m_profiles, i));
        // Also set when all 300 saves are done, so the reader's loop ends either way.
        stop = true;
    });
    int reads = 0;
    int broken = 0;
    // Reads as often as it can while saves go on.
    while (!stop) {
        QList<MacroEventInfo> events;
        m_xml.getBindMacroItems(m_profiles, "1", "3", events);
        // Macro 3 has two events; a torn, empty or missing file would give another count.
        broken += events.size() != 2;
        ++reads;
    }
    writer.join();
    // At least one read must overlap the run for the check to mean anything.
    QVERIFY(reads > 0);
    QCOMPARE(broken, 0);
    // Nothing but the profile file is left in the folder.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList { QStringLiteral("dulvexProFile.xml") });
}

// Storing what the file already holds (the page does so whenever it shows a stored value) leaves the file alone: it
// is not saved, so it keeps its inode, and nothing is announced.
void TestXmlInterface::storingTheStoredValueWritesNothing_data()
{
    // Each row stores a value the fixture already holds and must still report success.
    QTest::addColumn<XmlChange>("change");
    const auto row = [](const char *name, XmlChange change) { QTest::newRow(name) << change; };
    row("setProfileIndex", [](xmlInterface &x, const char *p) { return x.setProfileIndex(p, 2); });
    row("setProfileInfo",
        [](xmlInterface &x, const char *p) { return x.setProfileInfo(p, "3", "Game", "game.exe", "game.ico"); });
    row("setLightItem", [](xmlInterface &x, const char *p) {
        // Profile 1's type-5 effect exactly as getLightItem reads it.
        const colorInfoData stored { 0, 5, 4, 1, 1, 2, 3, 4, 5, 6, 1, 0, 1, 0 };
        return x.setLightItem(p, "1", 0, 5, stored);
    });
    row("setLightItemOpenOrClose",
        [](xmlInterface &x, const char *p) { return x.setLightItemOpenOrClose(p, "1", 0, 5, 1); });
    row("setLightOpenOrClose", [](xmlInterface &x, const char *p) { return x.setLightOpenOrClose(p, "3", 1); });
    row("setSynchronizeStatus", [](xmlInterface &x, const char *p) { return x.setSynchronizeStatus(p, "1", 0); });
    row("setLightUsingIndex", [](xmlInterface &x, const char *p) { return x.setLightUsingIndex(p, "1", 1, 1); });
    row("setLightLinkStatus", [](xmlInterface &x, const char *p) { return x.setLightLinkStatus(p, "2", 1, 1); });
    row("setCustomLightName",
        [](xmlInterface &x, const char *p) { return x.setCustomLightName(p, "1", "2", "Custom 3"); });
    row("setCustomLightUsing",
        [](xmlInterface &x, const char *p) { return x.setCustomLightUsing(p, "1", "0", "Using", 0); });
    row("setDpiItem", [](xmlInterface &x, const char *p) {
        // Profile 2's stage 2 as stored: selection 1, index 2, both axes.
        const DpiInfo stored { 1, 2, 1, 1500, 1200, 255, 255, 0 };
        return x.setDpiItem(p, "2", 2, stored);
    });
    row("setDpiUsingIndex", [](xmlInterface &x, const char *p) { return x.setDpiUsingIndex(p, "2", 3); });
    row("setFunctionFeature", [](xmlInterface &x, const char *p) { return x.setFunctionFeature(p, "2", 0, 2); });
    row("setFunctionSetting",
        [](xmlInterface &x, const char *p) { return x.setFunctionSetting(p, "1", "1", "0", "1", "1"); });
    // Profile 3 is already named "Game".
    row("setNodeName", [](xmlInterface &x, const char *p) { return x.setNodeName(p, "3", "Game"); });
}

// Backdates the file, stores the same value, and checks that it was neither saved nor announced.
void TestXmlInterface::storingTheStoredValueWritesNothing()
{
    QFETCH(XmlChange, change);
    const QString file = QFile::decodeName(m_profiles);
    // A save renames a new file over the old one: the file would carry the time of the save.
    const QDateTime old = QDateTime::fromSecsSinceEpoch(1000000000);
    QFile touched(file);
    // A time the file cannot otherwise carry, so that any save would show.
    QVERIFY(touched.open(QIODevice::ReadWrite) && touched.setFileTime(old, QFileDevice::FileModificationTime));
    touched.close();
    // Count of saves announced for this file.
    const quint64 saves = vuq::XmlSaveNotice::instance()->generation(file);
    // Storing an unchanged value is still a success.
    QVERIFY(change(m_xml, m_profiles));
    QCOMPARE(vuq::XmlSaveNotice::instance()->generation(file), saves);
    // The old time shows the file was not replaced.
    QCOMPARE(QFileInfo(file).lastModified(), old);
    QCOMPARE(vuqtest::readFile(file), m_original);
}

// A read after the program's own save sees what was saved, without parsing it again; a file that another program
// replaced afterwards is read anew.
void TestXmlInterface::readsAfterASaveSeeTheFile()
{
    // Profile 1's light0 starts unsynchronised.
    QCOMPARE(m_xml.getSynchronizeStatus(m_profiles, "1"), 0);
    QVERIFY(m_xml.setSynchronizeStatus(m_profiles, "1", 1));
    // The read straight after the save sees the new value.
    QCOMPARE(m_xml.getSynchronizeStatus(m_profiles, "1"), 1);
    // An edit starts from what the last save left: both changes are in the file.
    QVERIFY(m_xml.setLightUsingIndex(m_profiles, "1", 0, 5));
    const QByteArray saved = vuqtest::readFile(QFile::decodeName(m_profiles));
    // Both edits are in the one light0 element.
    QVERIFY(saved.contains("<light0 usingIndex=\"5\" ledOpenOrClose=\"0\" SynchronizeStatus=\"1\">"));
    // What the readers share prints as the file does.
    vuq::XmlDocument shared(m_profiles.constData(), vuq::XmlDocument::Read);
    TiXmlPrinter printer;
    // Four-space indent and LF, the layout the saved file uses.
    printer.SetIndent("    ");
    printer.SetLineBreak("\n");
    QVERIFY(shared.root());
    shared.root()->GetDocument()->Accept(&printer);
    // The shared tree prints byte for byte as the saved file.
    QCOMPARE(QByteArray::fromStdString(printer.Str()), saved);

    QByteArray other = saved;
    // The replacement adds a space, so the new file differs in size as well as content.
    other.replace("SynchronizeStatus=\"1\"", "SynchronizeStatus=\"0\" ");
    writeText(m_profiles, other);
    // The replaced file is read anew, not served from the earlier save.
    QCOMPARE(m_xml.getSynchronizeStatus(m_profiles, "1"), 0);
    // The other program's file still holds the usingIndex of 5.
    QCOMPARE(m_xml.getLightUsingIndex(m_profiles, "1", 0), 5);
}

// A batch holds its changes in memory, where its own reads see them, and writes them in one save on commit; one
// that ends without commit, or whose save fails, leaves the file as it was.
void TestXmlInterface::batchWritesItsChangesInOneSave()
{
    // Three edits to profile 1, each of which saves on its own outside a batch.
    const auto change = [this](const char *file) {
        return m_xml.setSynchronizeStatus(file, "1", 1) && m_xml.setLightUsingIndex(file, "1", 0, 5)
            && m_xml.addCustomLight(file, "1", "3", "Custom 4", "UnUsing", -1);
    };
    // Same edits on a separate copy, without a batch, to get the bytes a committed batch must
    // match.
    const QByteArray apart = path(QStringLiteral("apart.xml"));
    writeText(apart, m_original);
    QVERIFY(change(apart.constData()));
    const QByteArray changed = vuqtest::readFile(QFile::decodeName(apart));

    // Counts every announced save from here on.
    QSignalSpy saved(vuq::XmlSaveNotice::instance(), &vuq::XmlSaveNotice::fileSaved);
    {
        // Ends without commit.
        vuq::XmlSaveBatch dropped(m_profiles);
        QVERIFY(change(m_profiles.constData()));
    }
    // No save was made for the dropped batch.
    QCOMPARE(saved.size(), 0);
    QCOMPARE(vuqtest::readFile(QFile::decodeName(m_profiles)), m_original);

    {
        // The outer batch collects changes until its own commit.
        vuq::XmlSaveBatch batch(m_profiles);
        QVERIFY(m_xml.setSynchronizeStatus(m_profiles, "1", 1));
        {
            // A batch of the same file inside it commits into it.
            vuq::XmlSaveBatch inner(m_profiles);
            // The inner commit folds into the outer batch and saves nothing yet.
            QVERIFY(m_xml.setLightUsingIndex(m_profiles, "1", 0, 5) && inner.commit());
        }
        QVERIFY(m_xml.addCustomLight(m_profiles, "1", "3", "Custom 4", "UnUsing", -1));
        // Reads inside the batch see its unsaved changes.
        QCOMPARE(m_xml.getSynchronizeStatus(m_profiles, "1"), 1);
        QCOMPARE(m_xml.getLightUsingIndex(m_profiles, "1", 0), 5);
        QCOMPARE(saved.size(), 0);
        // The file on disk still holds the fixture.
        QCOMPARE(vuqtest::readFile(QFile::decodeName(m_profiles)), m_original);
        {
            // The commit finds no room: the file stays as it was.
            vuqtest::FileSizeLimit full(m_original.size());
            // The size limit must take effect for this check to mean anything.
            QVERIFY(full.isSet());
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression(QStringLiteral("^could not save .*: File too large")));
            // The larger file cannot be written, so the commit reports failure.
            QVERIFY(!batch.commit());
        }
    }
    // The failed batch left no trace in the file.
    QCOMPARE(vuqtest::readFile(QFile::decodeName(m_profiles)), m_original);

    {
        vuq::XmlSaveBatch batch(m_profiles);
        QVERIFY(change(m_profiles.constData()));
        // The three edits are written in one commit.
        QVERIFY(batch.commit());
    }
    // Exactly one save for three changes.
    QCOMPARE(saved.size(), 1);
    // The batch leaves the same bytes as three separate saves.
    QCOMPARE(vuqtest::readFile(QFile::decodeName(m_profiles)), changed);
}

void TestXmlInterface::aSaveCutShortLeavesTheFile_data()
{
    // A file name, how to make the file, and one change that saves it again.
    QTest::addColumn<QString>("name");
    QTest::addColumn<XmlChange>("make");
    QTest::addColumn<XmlChange>("change");
    // Folder of an encoded file path, which OnboardFiles takes.
    const auto folderOf = [](const char *file) { return QFileInfo(QFile::decodeName(file)).path(); };

    // A profile file with one profile, then a key assignment.
    QTest::newRow("profile file") << QStringLiteral("dulvexProFile.xml")
                                  << XmlChange([](xmlInterface &xml, const char *file) {
                                         return xml.createXmlFile(file)
                                             && xml.addProfileConfig(file, "1", "Profile1", "", "", 0);
                                     })
                                  << XmlChange([](xmlInterface &xml, const char *file) {
                                         return xml.addCustomKey(file, "1", "4", "A", "0", "1", "0", "5");
                                     });
    // A macro library with one macro, then a second.
    QTest::newRow("macro library") << QStringLiteral("dulvexMacro.xml")
                                   << XmlChange([](xmlInterface &xml, const char *file) {
                                          return xml.createXmlFile(file) && xml.addMacroNode(file, "1", "Macro 1");
                                      })
                                   << XmlChange([](xmlInterface &xml, const char *file) {
                                          return xml.addMacroNode(file, "2", "Macro 2");
                                      });
    // Onboard files made, then list entries 1 and 2 added.
    QTest::newRow("onboard config list")
        << QString::fromLatin1(vuq::OnboardListFileName) << XmlChange([folderOf](xmlInterface &xml, const char *file) {
               return vuq::OnboardFiles(folderOf(file)).createFiles(&xml)
                   && vuq::OnboardFiles(folderOf(file)).addListEntry(&xml, 1, QStringLiteral("NewConfig1"));
           })
        << XmlChange([folderOf](xmlInterface &xml, const char *file) {
               return vuq::OnboardFiles(folderOf(file)).addListEntry(&xml, 2, QStringLiteral("NewConfig2"));
           });
    // Onboard files with list entry 1 and its config from model defaults, then an FN1 key set on
    // that config.
    QTest::newRow("onboard layer") << QString::fromLatin1(vuq::OnboardDefaultLayerFileName)
                                   << XmlChange([folderOf](xmlInterface &xml, const char *file) {
                                          const vuq::OnboardFiles files(folderOf(file));
                                          return files.createFiles(&xml) && files.addListEntry(&xml, 1, QStringLiteral("C1"))
                                              && files.addConfigWithModelDefaults(&xml, 1, QStringLiteral("Kbx104"));
                                      })
                                   << XmlChange([folderOf](xmlInterface &xml, const char *file) {
                                          return vuq::OnboardFiles(folderOf(file))
                                              .setFn1Key(&xml, 1, 57, QStringLiteral("Caps"));
                                      });
}

// Every road that saves one of the program's XML files, with the system allowing a file one byte less than the old
// one holds: the save is told as failed and the old file stays byte for byte.
void TestXmlInterface::aSaveCutShortLeavesTheFile()
{
    // Makes the file, caps the file size below its current size, and tries the change.
    QFETCH(QString, name);
    QFETCH(XmlChange, make);
    QFETCH(XmlChange, change);
    const QByteArray file = path(QStringLiteral("road/") + name);
    // The subfolder keeps the count of leftover files below to this row's files.
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("road"))));
    QVERIFY(make(m_xml, file.constData()));
    // The bytes the file must still hold afterwards.
    const QByteArray before = vuqtest::readFile(QFile::decodeName(file));
    {
        // One byte less than the current file: any rewrite at least as long fails.
        vuqtest::FileSizeLimit limit(before.size() - 1);
        QVERIFY(limit.isSet());
        // Each save road must warn with the system's error.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^could not save .*: File too large")));
        // The change reports failure.
        QVERIFY(!change(m_xml, file.constData()));
    }
    QCOMPARE(vuqtest::readFile(QFile::decodeName(file)), before);
    // Exactly one file, hidden ones included, whose name contains the row's name: no partial save
    // is left beside it.
    QCOMPARE(QDir(m_dir->filePath(QStringLiteral("road"))).entryList(QDir::Files | QDir::Hidden).filter(name).size(), 1);
}

// Runs the tests under a core application without a GUI.
QTEST_GUILESS_MAIN(TestXmlInterface)
#include "tst_xmlinterface.moc"
