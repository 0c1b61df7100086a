// The built-in colour tables: shapes, contents, derived tables and the lookups the lighting engines use.
#include "light/lightcolortables.h"

#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

using Table = lightColorTables::Table;

// Turns an optional colour into six upper-case hex digits with the leading '#' dropped. An empty
// optional becomes the word "refused". Expected values can then be written as plain strings, and a
// refused read fails a comparison with a readable message.
QString hexOf(const std::optional<QColor> &colour)
{
    if (!colour)
        return QStringLiteral("refused");
    return colour->name(QColor::HexRgb).mid(1).toUpper();
}

// For numbers the caller knows exist. The Q_ASSERT stops a debug build if lightColorTables::table
// returns null for the number.
const Table &tableNumber(int number)
{
    const Table *table = lightColorTables::table(number);
    Q_ASSERT(table);
    return *table;
}

// The four picture tables expected to be 24 columns wide; every other picture is expected to be 22
// wide.
bool isWide(int number)
{
    return number == 10 || number == 11 || number == 12 || number == 19;
}

// Numbers 0 to 19 and 40 to 50 are expected to be six-row pictures; every other number is a
// one-row palette. The loops here only pass numbers from 0 upward.
bool isPictureNumber(int number)
{
    return number <= 19 || (number >= 40 && number <= 50);
}

} // namespace

class TestLightColorTables : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void shapes_data();
    void shapes();
    void everyColourIsOpaqueAndPure();
    void spotCells_data();
    void spotCells();
    void derivedTablesFollowTheirSources();
    void readsOutsideATableAreRefused();
    void layoutGroup_data();
    void layoutGroup();
    void verticalWaveCell_data();
    void verticalWaveCell();
    void sideStripTable_data();
    void sideStripTable();
};

void TestLightColorTables::shapes_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    // Lengths of the one-row palettes. A non-picture number missing from this map makes
    // QMap::value return 0, so its row would expect an empty table.
    const QMap<int, int> paletteLengths = {
        { 20, 8 },
        { 21, 8 },
        { 22, 14 },
        { 23, 14 },
        { 24, 16 },
        { 25, 41 },
        { 26, 33 },
        { 27, 33 },
        { 28, 49 },
        { 29, 6 },
        { 30, 45 },
        { 31, 10 },
        { 32, 11 },
        { 33, 11 },
        { 34, 22 },
        { 35, 22 },
        { 36, 11 },
        { 37, 10 },
        { 38, 9 },
        { 39, 8 },
        { 51, 6 },
        { 52, 8 },
        { 53, 8 },
    };
    // One data row per table number up to tableCount, so every table number needs either a picture
    // shape or an entry in paletteLengths.
    for (int k = 0; k < lightColorTables::tableCount; ++k) {
        const QByteArray name = "table " + QByteArray::number(k);
        if (isPictureNumber(k))
            QTest::newRow(name) << k << (isWide(k) ? 24 : 22) << 6;
        else
            QTest::newRow(name) << k << paletteLengths.value(k) << 1;
    }
}

void TestLightColorTables::shapes()
{
    QFETCH(int, number);
    QFETCH(int, width);
    QFETCH(int, height);

    // The row is expected to know its own number. Its length must be width times height, e.g. 24 ×
    // 6 = 144 for table 10, and isPicture must agree with a height of 6.
    const Table *table = lightColorTables::table(number);
    QVERIFY(table);
    QCOMPARE(table->number(), number);
    QCOMPARE(table->width(), width);
    QCOMPARE(table->height(), height);
    QCOMPARE(table->length(), width * height);
    QCOMPARE(table->isPicture(), height == 6);
}

// Every colour is black, white (tables 38 and 39 only) or fully saturated, and opaque: a slip of
// one hex digit in the written tables shows here.
void TestLightColorTables::everyColourIsOpaqueAndPure()
{
    // Running sum of every table's length, checked against 4543 after the loop.
    int total = 0;
    for (int k = 0; k < lightColorTables::tableCount; ++k) {
        const Table &table = tableNumber(k);
        for (int i = 0; i < table.length(); ++i) {
            // Dereferenced without a check because i stays below length().
            const QColor colour = *table.at(i);
            const QString where = QStringLiteral("table %1 element %2: %3").arg(k).arg(i).arg(hexOf(colour));
            QVERIFY2(colour.spec() == QColor::Rgb && colour.alpha() == 255, qPrintable(where));
            const int channels[] = { colour.red(), colour.green(), colour.blue() };
            const bool black = colour.rgb() == qRgb(0, 0, 0);
            const bool white = colour.rgb() == qRgb(255, 255, 255);
            // Saturated means at least one channel at 255 and at least one at 0, e.g. FF3C00. A
            // grey such as 808080 or any pastel fails.
            const bool saturated = std::count(std::begin(channels), std::end(channels), 255) >= 1
                && std::count(std::begin(channels), std::end(channels), 0) >= 1;
            QVERIFY2(black || saturated || (white && (k == 38 || k == 39)), qPrintable(where));
        }
        total += table.length();
    }
    // 4543 is 4 wide pictures of 144 cells (576), 27 narrow pictures of 132 (3564) and 403 palette
    // entries from paletteLengths. A change in any table's size shows here as well as in shapes.
    QCOMPARE(total, 4543);
}

void TestLightColorTables::spotCells_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("colour");

    // Letter pictures.
    QTest::newRow("ring k") << 0 << 0 << 0 << "FF0081";
    QTest::newRow("ring full stop") << 0 << 0 << 1 << "000000";
    QTest::newRow("ring centre") << 0 << 1 << 10 << "FF0000";
    QTest::newRow("ring x") << 2 << 2 << 19 << "FF1E00";
    QTest::newRow("ring y") << 2 << 2 << 20 << "FF3C00";
    QTest::newRow("ring z") << 4 << 4 << 12 << "00FF6E";
    QTest::newRow("ring g of table 7") << 7 << 3 << 0 << "00B3FF";
    QTest::newRow("ring l last row") << 9 << 5 << 19 << "FF003F";
    QTest::newRow("ring black corner") << 9 << 5 << 21 << "000000";
    // Hexadecimal rows.
    QTest::newRow("hue A row 0") << 13 << 0 << 7 << "5DFF00";
    QTest::newRow("hue A row 5") << 13 << 5 << 18 << "9D00FF";
    QTest::newRow("hue B row 3") << 14 << 3 << 0 << "FF001E";
    QTest::newRow("hue B black tail") << 14 << 2 << 18 << "000000";
    QTest::newRow("radar source row 3") << 41 << 3 << 11 << "FF00D3";
    QTest::newRow("radar source last") << 41 << 5 << 21 << "C900FF";
    // Palettes.
    QTest::newRow("mouse wave") << 20 << 0 << 7 << "0000FF";
    QTest::newRow("side 22") << 22 << 0 << 11 << "AB00FF";
    QTest::newRow("side 25 last") << 25 << 0 << 40 << "FF0010";
    QTest::newRow("side 28 last") << 28 << 0 << 48 << "FF0030";
    QTest::newRow("countdown") << 31 << 0 << 2 << "9600FF";
    QTest::newRow("bands 34 keys") << 36 << 0 << 6 << "8000FF";
    QTest::newRow("twinkle white") << 38 << 0 << 7 << "FFFFFF";
    QTest::newRow("collision last") << 53 << 0 << 7 << "FF3F00";
    // Derived tables.
    QTest::newRow("wide row 1 starts at element 24") << 10 << 1 << 0 << "FF0000";
    // Columns 22 and 23 of a wide table lie past the 22 columns it takes from table 13 and are
    // expected to be black.
    QTest::newRow("wide appended black") << 10 << 0 << 22 << "000000";
    QTest::newRow("wide 19 last hue") << 19 << 5 << 21 << "FF003F";
    QTest::newRow("hue B copy") << 17 << 3 << 13 << "7D00FF";
    QTest::newRow("radar 43 repeat") << 43 << 0 << 18 << "00FF5B";
    // Table 44 rotates each source row left by 7. Column 0 reads source column 7, and column 15
    // wraps round to source column 0.
    QTest::newRow("radar 44 turned") << 44 << 0 << 0 << "00FF4C";
    QTest::newRow("radar 44 wrapped") << 44 << 0 << 15 << "35FF00";
    QTest::newRow("radar 45 row 0 twice") << 45 << 1 << 0 << "14FF00";
    QTest::newRow("radar 46 row shifted") << 46 << 2 << 0 << "44FF00";
    QTest::newRow("radar 47 black tail") << 47 << 0 << 19 << "000000";
    QTest::newRow("radar 48") << 48 << 5 << 0 << "D7FF00";
    QTest::newRow("radar 49") << 49 << 4 << 19 << "9D00FF";
    QTest::newRow("radar 50 black tail") << 50 << 4 << 20 << "000000";
    QTest::newRow("magenta picture") << 40 << 3 << 7 << "FF00FF";
    QTest::newRow("side 26 second round") << 26 << 0 << 32 << "00FF7F";
    QTest::newRow("side 30 last") << 30 << 0 << 44 << "FF00AC";
    QTest::newRow("bands 21 keys black") << 35 << 0 << 17 << "000000";
    QTest::newRow("bands 21 keys last") << 35 << 0 << 21 << "8000FF";
}

void TestLightColorTables::spotCells()
{
    QFETCH(int, number);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, colour);

    const Table &table = tableNumber(number);
    // Both ways of addressing a cell must agree: cell(row, column) and at(row × width + column),
    // e.g. cell(1, 0) and at(24) on table 10.
    QCOMPARE(hexOf(table.cell(row, column)), colour);
    QCOMPARE(hexOf(table.at(row * table.width() + column)), colour);
}

void TestLightColorTables::derivedTablesFollowTheirSources()
{
    // Each derived table as a function of its source; "none" stands for a black cell.
    struct Rule
    {
        int number;
        int source;
        // Gives the expected colour of one cell of the derived table from the source table passed
        // in. Rules whose number equals their source ignore the source.
        std::function<std::optional<QColor>(const Table &, int row, int column)> cellOf;
    };
    const QColor black(0, 0, 0);
    const auto same = [](const Table &s, int r, int c) { return s.cell(r, c); };
    // Columns 0 to 21 copy table 13 cell for cell; the two extra columns are black.
    const auto wide = [&](const Table &s, int r, int c) { return c < 22 ? s.cell(r, c) : black; };
    // Rows 0 and 1 both read source row 0, and row r from 2 on reads row r − 1, so the source's
    // last row is dropped. Columns shift left by 3, and columns 19 to 21 are black. Example: table
    // 45 [1][0] reads table 41 [0][3].
    const auto rowDoubled
        = [&](const Table &s, int r, int c) { return c < 19 ? s.cell(r < 2 ? 0 : r - 1, c + 3) : black; };
    // Rule 43 repeats source columns 8–11 in columns 18–21. Rules 48 to 50 shift left by 3 or 2
    // with black tails. Rule 26 walks row 1 of table 13 modulo 22, so its element 32 reads column
    // 10. Rule 30 is the first 45 entries of table 28. Tables 32, 37 and 40 are single constant
    // colours.
    const std::vector<Rule> rules = {
        { 10, 13, wide },
        { 11, 13, wide },
        { 12, 13, wide },
        { 19, 13, wide },
        { 15, 14, same },
        { 16, 14, same },
        { 17, 14, same },
        { 18, 14, same },
        { 42, 41, same },
        { 43, 41, [](const Table &s, int r, int c) { return s.cell(r, c < 18 ? c : c - 10); } },
        { 44, 41, [](const Table &s, int r, int c) { return s.cell(r, c < 15 ? c + 7 : c - 15); } },
        { 45, 41, rowDoubled },
        { 46, 41, rowDoubled },
        { 47, 41, rowDoubled },
        { 48, 41, [&](const Table &s, int r, int c) { return c < 19 ? s.cell(r, c + 3) : black; } },
        { 49, 41, [&](const Table &s, int r, int c) { return c < 20 ? s.cell(r, c + 2) : black; } },
        { 50, 41, [&](const Table &s, int r, int c) { return c < 20 ? s.cell(r, c + 2) : black; } },
        { 26, 13, [](const Table &s, int, int c) { return s.cell(1, c % 22); } },
        { 30, 28, [](const Table &s, int, int c) { return s.cell(0, c); } },
        { 32, 32, [](const Table &, int, int) { return QColor(255, 0, 0); } },
        { 35, 35,
            [&](const Table &, int, int c) {
                // Table 35's last four entries, indices 18 to 21. Every entry before them is
                // black.
                const QColor last[]
                    = { QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 255, 255), QColor(128, 0, 255) };
                return c < 18 ? black : last[c - 18];
            } },
        { 37, 37, [](const Table &, int, int) { return QColor(0, 255, 0); } },
        { 40, 40, [](const Table &, int, int) { return QColor(255, 0, 255); } },
    };
    // Every cell of every listed table is compared as a hex string, with the cell's place in the
    // failure message.
    for (const Rule &rule : rules) {
        const Table &table = tableNumber(rule.number);
        const Table &source = tableNumber(rule.source);
        for (int r = 0; r < table.height(); ++r) {
            for (int c = 0; c < table.width(); ++c) {
                const QString where = QStringLiteral("table %1 [%2][%3]").arg(rule.number).arg(r).arg(c);
                QVERIFY2(hexOf(table.cell(r, c)) == hexOf(rule.cellOf(source, r, c)), qPrintable(where));
            }
        }
    }
    // The side-strip tables 23 and 24 read the same from either end.
    for (int number : { 23, 24 }) {
        const Table &table = tableNumber(number);
        // A palindrome check: with 14 entries, at(0) must match at(13), at(1) must match at(12),
        // and so on.
        for (int i = 0; i < table.length(); ++i)
            QCOMPARE(hexOf(table.at(i)), hexOf(table.at(table.length() - 1 - i)));
    }
}

void TestLightColorTables::readsOutsideATableAreRefused()
{
    // Only numbers from 0 to tableCount − 1 give a table; the two neighbours just outside give
    // null.
    QVERIFY(!lightColorTables::table(-1));
    QVERIFY(!lightColorTables::table(lightColorTables::tableCount));

    const Table &wide = tableNumber(10);
    // Table 10 holds 24 × 6 = 144 cells. Column 23 and element 143 are the last readable ones,
    // while column 24, row 6, negative indices and element 144 are refused.
    QVERIFY(wide.cell(0, 23));
    QVERIFY(!wide.cell(0, 24));
    QVERIFY(!wide.cell(6, 0));
    QVERIFY(!wide.cell(-1, 0));
    QVERIFY(!wide.cell(0, -1));
    QVERIFY(wide.at(143));
    QVERIFY(!wide.at(144));

    // Table 13 is 22 wide, so cell(0, 22) must be refused rather than fall through to at(22). Its
    // 132 cells end at element 131.
    const Table &narrow = tableNumber(13);
    QVERIFY(!narrow.cell(0, 22)); // never the next row's first cell
    QVERIFY(!narrow.at(132));

    // Bands past the end of a palette, as a band count larger than the table would ask for.
    const Table &bands = tableNumber(lightColorTables::BandPalette);
    // The band palette is expected to hold 11 entries, 0 to 10, in a single row, so row 1 is
    // refused as well.
    QVERIFY(bands.at(10));
    QVERIFY(!bands.at(11));
    QVERIFY(!bands.cell(1, 0));
    QVERIFY(!bands.at(-1));
}

void TestLightColorTables::layoutGroup_data()
{
    // A key count and the numbers of the four tables its layout group is expected to use.
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<int>("wave");
    QTest::addColumn<int>("waveRings");
    QTest::addColumn<int>("radar");
    QTest::addColumn<int>("musicalRhythm");

    QTest::newRow("21") << 21 << 12 << 2 << 43 << 35;
    QTest::newRow("34") << 34 << 13 << 3 << 44 << 36;
    QTest::newRow("61") << 61 << 14 << 4 << 45 << 33;
    QTest::newRow("62") << 62 << 14 << 4 << 45 << 33;
    QTest::newRow("63") << 63 << 15 << 5 << 46 << 33;
    QTest::newRow("65") << 65 << 15 << 5 << 46 << 33;
    QTest::newRow("68") << 68 << 16 << 6 << 47 << 33;
    QTest::newRow("84") << 84 << 17 << 7 << 48 << 33;
    QTest::newRow("87") << 87 << 18 << 8 << 49 << 33;
    QTest::newRow("88") << 88 << 18 << 8 << 49 << 33;
    QTest::newRow("91") << 91 << 18 << 8 << 49 << 33;
    QTest::newRow("98") << 98 << 19 << 9 << 50 << 33;
    // Counts 104 and 108 use the wide wave tables 10 and 11. Every count not listed, such as 105,
    // 0 or a negative count, is expected to get the 104-key group.
    QTest::newRow("104") << 104 << 10 << 0 << 41 << 33;
    QTest::newRow("108") << 108 << 11 << 1 << 42 << 33;
    QTest::newRow("105, not listed") << 105 << 10 << 0 << 41 << 33;
    QTest::newRow("0, not listed") << 0 << 10 << 0 << 41 << 33;
    QTest::newRow("negative") << -21 << 10 << 0 << 41 << 33;
}

void TestLightColorTables::layoutGroup()
{
    QFETCH(int, keyCount);
    QFETCH(int, wave);
    QFETCH(int, waveRings);
    QFETCH(int, radar);
    QFETCH(int, musicalRhythm);

    const lightColorTables::LayoutGroup group = lightColorTables::layoutGroup(keyCount);
    // All four pointers must be non-null before they are dereferenced below.
    QVERIFY(group.wave && group.waveRings && group.radar && group.musicalRhythm);
    QCOMPARE(group.wave->number(), wave);
    QCOMPARE(group.waveRings->number(), waveRings);
    QCOMPARE(group.radar->number(), radar);
    QCOMPARE(group.musicalRhythm->number(), musicalRhythm);
}

void TestLightColorTables::verticalWaveCell_data()
{
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<QStringList>("rowColours");

    // The 104-, 108- and 34-key groups expect the same six row colours and the 61-key group a
    // different set, so the colour comes from the wave table passed in.
    QTest::newRow("104 keys, wide picture")
        << 104 << QStringList { "003FFF", "00FFFF", "00FF3F", "7FFF00", "FFBF00", "FF0000" };
    QTest::newRow("108 keys, wide picture")
        << 108 << QStringList { "003FFF", "00FFFF", "00FF3F", "7FFF00", "FFBF00", "FF0000" };
    QTest::newRow("61 keys") << 61 << QStringList { "FF00FF", "0000FF", "00FFFF", "00FF00", "FFFF00", "FF0000" };
    QTest::newRow("34 keys") << 34 << QStringList { "003FFF", "00FFFF", "00FF3F", "7FFF00", "FFBF00", "FF0000" };
}

void TestLightColorTables::verticalWaveCell()
{
    QFETCH(int, keyCount);
    QFETCH(QStringList, rowColours);

    const Table &wave = *lightColorTables::layoutGroup(keyCount).wave;
    for (int row = 0; row < 6; ++row)
        QCOMPARE(hexOf(lightColorTables::verticalWaveCell(wave, row)), rowColours.at(row));
    // Only rows 0 to 5 exist; rows −1 and 6 are refused.
    QVERIFY(!lightColorTables::verticalWaveCell(wave, -1));
    QVERIFY(!lightColorTables::verticalWaveCell(wave, 6));
}

void TestLightColorTables::sideStripTable_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("validSideLeds");

    // Each model name, the number of the side-strip table it must find, and how many side LEDs of
    // that model must have a colour.
    const struct
    {
        const char *model;
        int table;
        int validSideLeds;
    } rows[] = {
        { "Kbx048QQQ", 21, 3 },
        { "Kbx053QQQQQ", 21, 3 },
        { "Kbx052QQQQQ", 21, 3 },
        { "Kbx050QQQQQ", 21, 3 },
        { "Kbx051QQQQQQQ", 21, 3 },
        { "Kbx049QQQQQQQ", 21, 3 },
        { "Kbx063Q", 22, 14 },
        { "Kbx065Q", 23, 14 },
        { "Kbx025QQQ", 23, 14 },
        { "Kbx039QQQ", 23, 14 },
        { "Kbx022QQ", 24, 16 },
        { "Kbx023QQQQ", 24, 16 },
        { "Kbx004QQQQQ", 25, 41 },
        { "Kbx060", 26, 23 },
        { "Kbx064QQQQQQQQ", 27, 33 },
        { "Kbx074QQQQ", 27, 0 },
        { "Kbx083QQQQQ", 27, 33 },
        { "Kbx076Q", 28, 49 },
        { "Kb82", 29, 6 },
        { "Kbx094QQQ", 30, 45 },
        { "Kbx093QQQQQQ", 30, 45 },
    };
    for (const auto &row : rows)
        QTest::newRow(row.model) << QString::fromLatin1(row.model) << row.table << row.validSideLeds;

    // Lookup is exact: a change of case, a prefix, a trailing space, an empty string or an unknown
    // name finds no table, written here as −1.
    QTest::newRow("unknown model") << "Kbx099Q" << -1 << 0;
    QTest::newRow("case variant") << "kbx060" << -1 << 0;
    QTest::newRow("upper-case variant") << "KB82" << -1 << 0;
    QTest::newRow("prefix of a model") << "Kbx06" << -1 << 0;
    QTest::newRow("trailing space") << "Kbx060 " << -1 << 0;
    QTest::newRow("empty") << "" << -1 << 0;
}

void TestLightColorTables::sideStripTable()
{
    QFETCH(QString, model);
    QFETCH(int, table);
    QFETCH(int, validSideLeds);

    const Table *found = lightColorTables::sideStripTable(model);
    // A null result is mapped to −1 so that found and refused lookups compare against the same
    // column. For example, "Kbx060" must find table 26, whose 33 entries cover its 23 side LEDs.
    QCOMPARE(found ? found->number() : -1, table);
    // Every valid side LED of the model finds its colour.
    if (found)
        QVERIFY(found->length() >= validSideLeds);
}

QTEST_GUILESS_MAIN(TestLightColorTables)
#include "tst_lightcolortables.moc"
