// The layout file reader: the format's leniencies, captions, rows and where the file is found.
#include "ui/mainwidget/devicePage/keyboard/keyboardlayoutreader.h"

#include <QTemporaryDir>
#include <QtTest>
#include <cjson/cJSON.h>

namespace {

const char kMissingMessage[] = "------------------------ loadKeyboardInfo => fp == NULL -------------------------";

// Builds one key member as JSON text. PosY, Width, Height and qtDec are fixed, so the tests tell
// keys apart by PosX and Dec. The character argument is pasted in raw, so it must already be a
// JSON literal with its quotes, as the default is.
QByteArray keyItem(int x, int dec, const QByteArray &character = "\"K\"")
{
    return "{\"PosX\": " + QByteArray::number(x) + ", \"PosY\": 10, \"Width\": 30, \"Height\": 28, \"Dec\": "
        + QByteArray::number(dec) + ", \"qtDec\": 65, \"Character\": " + character + "}";
}

// Gives row n with `items` keys whose PosX runs 10, 42, 74… and whose Dec counts up from firstDec.
// For example, row(2, 2, 30) gives Dec 30 and 31 at PosX 10 and 42. n is pasted after "Row0", so
// only a single digit gives a name such as EveryKeyInfo_Row07.
QByteArray row(int n, int items, int firstDec)
{
    QByteArrayList list;
    for (int i = 0; i < items; ++i)
        list << keyItem(10 + 32 * i, firstDec + i);
    return "\"EveryKeyInfo_Row0" + QByteArray::number(n) + "\": [" + list.join(", ") + "]";
}

// One side LED at PosX -8 in row 00. sideLightHave… tests also use this exact text, with its
// trailing ", ", as a search string to cut the row out of layout(), so it must stay identical to
// what layout() inserts.
const QByteArray kSideRow = "\"EveryKeyInfo_Row00\": [{\"PosX\": -8, \"PosY\": 5, \"Width\": 5, \"Height\": 9, "
                            "\"Index\": 1, \"validStatus\": 1, \"SidePosition\": 1, \"Mark\": \"0x01\", "
                            "\"isDrawRounded\": 1}]";

// A small layout: side LEDs, two key rows of two keys and the row nobody reads.
QByteArray layout(const QByteArray &sideLightHave = "1", const QByteArray &extra = QByteArray())
{
    // sideLightHave is pasted unquoted, so callers can try literals such as true or "1". `extra`
    // must start with its own comma.
    return "{\"Keyboard\": {\"KeyboardIntroduction\": \"4Key\", \"sideLightHave\": " + sideLightHave
        + ", \"supportOnboard\": 1, \"specialEnterKey\": 0, \"flag\": \"true\"}, " + kSideRow + ", " + row(1, 2, 4)
        + ", " + row(2, 2, 30) + ", " + row(7, 1, 137) + extra + "}";
}

} // namespace

class TestKeyboardLayoutReader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readsFlagsRowsAndItems();
    void leniencies_data();
    void leniencies();
    void sideLightFlagNeedsTheNumberOne_data();
    void sideLightFlagNeedsTheNumberOne();
    void rowsPastTheGridAreIgnored();
    void itemsFarOutsideThePictureAreRefused_data();
    void itemsFarOutsideThePictureAreRefused();
    void caption_data();
    void caption();
    void missingFileBuildsNothing();
    void userConfigReadsOnlyTheFolder();
    void builtInLayoutIsRead();
    void modelNameThatLeavesTheFolderIsRefused();
};

void TestKeyboardLayoutReader::readsFlagsRowsAndItems()
{
    keyboardLayoutReader reader;
    QVERIFY(reader.parseKeyboardInfo(layout()));
    const keyboardLayoutInfo &info = reader.layoutInfo();
    QVERIFY(info.loaded);
    QVERIFY(info.sideLightHave);
    QVERIFY(info.supportOnboard);
    QVERIFY(!info.specialEnterKey);
    // Only row 00 holds side LEDs, and it has one.
    QCOMPARE(info.sideLights.size(), 1);
    QCOMPARE(info.sideLights.at(0).posX, -8);
    QCOMPARE(info.sideLights.at(0).isDrawRounded, 1);
    // Row 7 never yields a key.
    QCOMPARE(info.keys.size(), 4);
    const keyboardKeyItem &last = info.keys.last();
    // The last key is the second of row(2, 2, 30): PosX 10 + 32 = 42 and Dec 31. Row02 landing on
    // row 1, column 1 shows that the reader counts rows and columns from zero, with Row01 as row
    // 0.
    QCOMPARE(last.row, 1);
    QCOMPARE(last.column, 1);
    QCOMPARE(last.posX, 42);
    QCOMPARE(last.dec, 31);
    QCOMPARE(last.qtDec, 65);
    QCOMPARE(last.character, QStringLiteral("K"));
}

void TestKeyboardLayoutReader::leniencies_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("keys");
    QTest::addColumn<int>("firstWidth");
    QTest::addColumn<int>("firstDec");

    // A leading zero, as in 00, is not strict JSON. The reader still reads it as 0.
    QByteArray zeros = "{\"EveryKeyInfo_Row01\": [{\"PosX\": -1, \"PosY\": -1, \"Width\": 00, \"Height\": 00, "
                       "\"Dec\": 00, \"qtDec\": 00, \"Character\": \"-\"}]}";
    // Each row gives the text, the expected key count, and the first key's Width and Dec.
    QTest::newRow("numbers written 00") << zeros << 1 << 0 << 0;
    // A NUL byte and a stray brace after the object still parse, so text past the first complete
    // object is not read.
    QTest::newRow("NUL and brace after the object") << layout() + QByteArray(1, '\0') + "}" << 4 << 30 << 4;
    QTest::newRow("text after the object") << layout() + " trailing }" << 4 << 30 << 4;
    QByteArray anyCase = layout().replace("EveryKeyInfo_Row01", "everykeyinfo_ROW01").replace("\"Width\"", "\"wIDTH\"");
    QTest::newRow("member names in any case") << anyCase << 4 << 30 << 4;
    QByteArray fraction = layout().replace("\"Width\": 30", "\"Width\": 30.9");
    // 30.9 is cut to 30, not rounded to 31.
    QTest::newRow("fractions are cut") << fraction << 4 << 30 << 4;
    QByteArray noKeyboard = "{" + row(1, 3, 4) + "}";
    // Keys are read without a Keyboard object: row(1, 3, 4) alone gives three keys.
    QTest::newRow("Keyboard missing") << noKeyboard << 3 << 30 << 4;
    QByteArray missingRow = "{" + row(3, 2, 4) + "}";
    // Row03 alone gives its two keys even though Rows 01 and 02 are absent.
    QTest::newRow("missing rows are skipped") << missingRow << 2 << 30 << 4;
}

void TestKeyboardLayoutReader::leniencies()
{
    QFETCH(QByteArray, text);
    QFETCH(int, keys);
    QFETCH(int, firstWidth);
    QFETCH(int, firstDec);
    keyboardLayoutReader reader;
    QVERIFY(reader.parseKeyboardInfo(text));
    QCOMPARE(reader.layoutInfo().keys.size(), keys);
    QCOMPARE(reader.layoutInfo().keys.first().width, firstWidth);
    QCOMPARE(reader.layoutInfo().keys.first().dec, firstDec);
}

void TestKeyboardLayoutReader::sideLightFlagNeedsTheNumberOne_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("set");
    // Only the number 1, also written 01, sets the flag. The boolean true, the string "1" and the
    // number 2 all leave it clear.
    QTest::newRow("1") << QByteArray("1") << true;
    QTest::newRow("01") << QByteArray("01") << true;
    QTest::newRow("true") << QByteArray("true") << false;
    QTest::newRow("\"1\"") << QByteArray("\"1\"") << false;
    QTest::newRow("2") << QByteArray("2") << false;
}

void TestKeyboardLayoutReader::sideLightFlagNeedsTheNumberOne()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, set);
    keyboardLayoutReader reader;
    QVERIFY(reader.parseKeyboardInfo(layout(value)));
    QCOMPARE(reader.layoutInfo().sideLightHave, set);
    // Side LEDs are read only when the flag is set, even though row 00 is present.
    QCOMPARE(reader.layoutInfo().sideLights.size(), set ? 1 : 0);
    QCOMPARE(reader.layoutInfo().keys.size(), 4);

    // The flag without its row gives no side LEDs and all the keys.
    QByteArray withoutRow = layout(value).replace(kSideRow + ", ", "");
    // Parsing again with the same reader shows that a second parse replaces the first one's side
    // LEDs rather than adding to them.
    QVERIFY(reader.parseKeyboardInfo(withoutRow));
    QCOMPARE(reader.layoutInfo().sideLightHave, set);
    QVERIFY(reader.layoutInfo().sideLights.isEmpty());
    QCOMPARE(reader.layoutInfo().keys.size(), 4);
}

void TestKeyboardLayoutReader::rowsPastTheGridAreIgnored()
{
    keyboardLayoutReader reader;
    // 25 items in one row are more than the grid's columns. The keys past kGridColumns are
    // dropped. Since Row0n lands on row n - 1, Row06 is the last grid row only while kGridRows is
    // 6.
    QVERIFY(reader.parseKeyboardInfo("{" + row(6, 25, 4) + "}"));
    const QList<keyboardKeyItem> &keys = reader.layoutInfo().keys;
    QCOMPARE(keys.size(), keyboardLayoutReader::kGridColumns);
    QCOMPARE(keys.last().column, keyboardLayoutReader::kGridColumns - 1);
    QCOMPARE(keys.last().row, keyboardLayoutReader::kGridRows - 1);
}

void TestKeyboardLayoutReader::itemsFarOutsideThePictureAreRefused_data()
{
    QTest::addColumn<QByteArray>("member");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("kept");
    // Positions from -4096 to 4096 are kept, -1 included. Sizes from 0 to 4096 are kept. One past
    // either end, or values near the int limits whose sums in the view could overflow, are
    // refused.
    QTest::newRow("placeholder position -1") << QByteArray("PosX") << QByteArray("-1") << true;
    QTest::newRow("width 4096") << QByteArray("Width") << QByteArray("4096") << true;
    QTest::newRow("position -4096") << QByteArray("PosY") << QByteArray("-4096") << true;
    QTest::newRow("width 4097") << QByteArray("Width") << QByteArray("4097") << false;
    QTest::newRow("width near INT_MAX") << QByteArray("Width") << QByteArray("2147483600") << false;
    // A negative size is refused even though -1 is allowed as a position.
    QTest::newRow("height -1") << QByteArray("Height") << QByteArray("-1") << false;
    QTest::newRow("position 4097") << QByteArray("PosX") << QByteArray("4097") << false;
    QTest::newRow("position near INT_MIN") << QByteArray("PosY") << QByteArray("-2147483600") << false;
}

// The view adds positions and sizes: an item far outside any picture is refused, its neighbours kept.
void TestKeyboardLayoutReader::itemsFarOutsideThePictureAreRefused()
{
    QFETCH(QByteArray, member);
    QFETCH(QByteArray, value);
    QFETCH(bool, kept);
    // The member under test comes first: of two members of one name, the first is read.
    const QByteArray tested = "{\"" + member + "\": " + value + ", ";
    // The first LED carries the tested member. The second, at PosX 700 with Index 2, is valid in
    // every row, so the last LED's index is 2 whether or not the first is kept.
    const QByteArray side = "\"EveryKeyInfo_Row00\": [" + tested
        + "\"PosX\": -8, \"PosY\": 5, \"Width\": 5, \"Height\": 9, \"Index\": 1, \"validStatus\": 1}, "
          "{\"PosX\": 700, \"PosY\": 5, \"Width\": 5, \"Height\": 9, \"Index\": 2}]";
    // The first key carries the tested member. The second is keyItem(42, 5).
    const QByteArray keys = "\"EveryKeyInfo_Row01\": [" + tested
        + "\"PosX\": 10, \"PosY\": 10, \"Width\": 30, \"Height\": 28, \"Dec\": 4}, " + keyItem(42, 5) + "]";
    keyboardLayoutReader reader;
    // sideLightHave is 1, so row 00 is read at all.
    QVERIFY(reader.parseKeyboardInfo("{\"Keyboard\": {\"sideLightHave\": 1}, " + side + ", " + keys + "}"));
    const keyboardLayoutInfo &info = reader.layoutInfo();
    QCOMPARE(info.sideLights.size(), kept ? 2 : 1);
    QCOMPARE(info.sideLights.last().index, 2);
    QCOMPARE(info.keys.size(), kept ? 2 : 1);
    QCOMPARE(info.keys.last().dec, 5);
    // The key's column stays 1 even when the first key is refused. A refused item still takes its
    // column instead of passing it to its neighbour.
    QCOMPARE(info.keys.last().column, 1);
}

void TestKeyboardLayoutReader::caption_data()
{
    QTest::addColumn<QByteArray>("literal");
    QTest::addColumn<QString>("caption");
    QTest::newRow("plain") << QByteArray("\"Esc\"") << QStringLiteral("Esc");
    QTest::newRow("quote and bar") << QByteArray("\"\\\"|\"") << QStringLiteral("\\|");
    QTest::newRow("quote and minus") << QByteArray("\"\\\"-\"") << QStringLiteral("\\-");
    QTest::newRow("lone quote") << QByteArray("\"\\\"\"") << QStringLiteral("\\");
    QTest::newRow("backslash") << QByteArray("\"\\\\\"") << QStringLiteral("\\\\");
    QTest::newRow("tab") << QByteArray("\"a\\tb\"") << QStringLiteral("a\\tb");
    QTest::newRow("other control") << QByteArray("\"\\u0001\"") << QStringLiteral("\\u0001");
    // UTF-8 bytes and the trailing space come through unchanged.
    QTest::newRow("UTF-8") << QByteArray("\"\xe5\xa4\x89\xe6\x8f\x9b \"") << QStringLiteral(u"変換 ");
    QTest::newRow("empty") << QByteArray("\"\"") << QString();
}

void TestKeyboardLayoutReader::caption()
{
    QFETCH(QByteArray, literal);
    QFETCH(QString, caption);
    keyboardLayoutReader reader;
    QVERIFY(reader.parseKeyboardInfo("{\"EveryKeyInfo_Row01\": [{\"Dec\": 4, \"Character\": " + literal + "}]}"));
    // value(0) returns a default item when no key was read, so a failed read compares a default
    // caption instead of crashing.
    QCOMPARE(reader.layoutInfo().keys.value(0).character, caption);
}

void TestKeyboardLayoutReader::missingFileBuildsNothing()
{
    keyboardLayoutReader reader;
    // The expected warning is registered before the call that emits it.
    QTest::ignoreMessage(QtWarningMsg, kMissingMessage);
    // setKeyboardName loads at once. The name is kept even though the load fails.
    reader.setKeyboardName(QStringLiteral("NoSuchModel"));
    QCOMPARE(reader.keyboardName(), QStringLiteral("NoSuchModel"));
    QVERIFY(!reader.layoutInfo().loaded);
    QVERIFY(reader.layoutInfo().keys.isEmpty());

    // Text that is not JSON makes parse return false and leaves the layout unloaded and keyless.
    QVERIFY(!reader.parseKeyboardInfo("not JSON"));
    QVERIFY(!reader.layoutInfo().loaded);
    QVERIFY(reader.layoutInfo().keys.isEmpty());
}

void TestKeyboardLayoutReader::userConfigReadsOnlyTheFolder()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    keyboardLayoutReader reader;
    // With a folder given, only that folder is searched.
    reader.setUserConfig(true, folder.path());
    // The built-in file exists, but with the folder switched on it is not tried.
    QTest::ignoreMessage(QtWarningMsg, kMissingMessage);
    QVERIFY(!reader.loadKeyboardInfo(QStringLiteral("Kbx029Q")));

    // layoutFileName gives the file name the reader looks for, here written into the folder.
    QFile file(folder.filePath(keyboardLayoutReader::layoutFileName(QStringLiteral("Kbx029Q"))));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(layout());
    file.close();
    QVERIFY(reader.loadKeyboardInfo(QStringLiteral("Kbx029Q")));
    QCOMPARE(reader.layoutInfo().keys.size(), 4);
}

void TestKeyboardLayoutReader::builtInLayoutIsRead()
{
    keyboardLayoutReader reader;
    // The built-in Kbx029Q layout fills every grid cell.
    reader.setKeyboardName(QStringLiteral("Kbx029Q"));
    QVERIFY(reader.layoutInfo().loaded);
    QCOMPARE(reader.layoutInfo().keys.size(), keyboardLayoutReader::kGridRows * keyboardLayoutReader::kGridColumns);

    // The same file beside the executable reads the same.
    keyboardLayoutReader beside;
    beside.setUserConfig(true);
    QVERIFY(beside.loadKeyboardInfo(QStringLiteral("Kbx029Q")));
    QCOMPARE(beside.layoutInfo().keys.size(), reader.layoutInfo().keys.size());
}

void TestKeyboardLayoutReader::modelNameThatLeavesTheFolderIsRefused()
{
    // A file outside the layout folder that a crafted model name would reach.
    QTemporaryDir folder;
    // The nested directory exists on disk, so a path built from x/../../evil would reach
    // evil.config. Only the reader's refusal, not a missing file, can make this load fail.
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("configDir/KeyInfo_x")));
    QFile outside(folder.filePath(QStringLiteral("evil.config")));
    QVERIFY(outside.open(QIODevice::WriteOnly));
    outside.write(layout());
    outside.close();

    keyboardLayoutReader reader;
    reader.setUserConfig(true, folder.filePath(QStringLiteral("configDir")));
    // The warning is matched by a pattern, so the text around "refusing layout" may change.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refusing layout")));
    QVERIFY(!reader.loadKeyboardInfo(QStringLiteral("x/../../evil")));
    QVERIFY(!reader.layoutInfo().loaded);
}

// The reader needs no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestKeyboardLayoutReader)
#include "tst_keyboardlayoutreader.moc"
