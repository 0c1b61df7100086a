// The key-grid effects' tables. Groups that share or cut another group's table are derived from it once.
#include "light/keygridtables.h"

namespace vuq {

namespace {

using Profile = std::array<unsigned char, kGridColumns>;

// Wave column profiles: A for the full-width layouts, B for the compact ones.
constexpr Profile kWaveProfileA
    = { 10, 24, 48, 72, 96, 120, 144, 168, 192, 216, 240, 240, 224, 200, 176, 152, 128, 104, 80, 56, 32, 10 };
// Its last four columns hold 0; waveVertical reads only columns 0 to 10 of this or profile A.
constexpr Profile kWaveProfileB
    = { 10, 39, 68, 97, 126, 155, 184, 213, 242, 241, 212, 183, 154, 125, 96, 67, 38, 10, 0, 0, 0, 0 };
// The vertical Wave reads the profile stored as six equal rows at flat index 24 x row: column 24 x row % 22.
constexpr int kVerticalStride = 24;

// Spread tables (Wave directions 4 and 5): bit r of the mask starts the key of row r rising.
// Radar: bit r of the mask starts the key of row r falling.
constexpr GridTable kSpreadDefault
    = { { {
            { { 36, 84, 124, 166, 208, 240, 215, 174, 133, 92, 51, 92, 133, 174, 240, 208, 166, 124, 84, 40, 25, 10 } },
            { { 60, 122, 166, 208, 240, 215, 174, 133, 92, 51, 10, 51, 92, 153, 174, 235, 218, 166, 124, 84, 40, 25 } },
            { { 84, 144, 208, 240, 215, 174, 133, 92, 51, 10, 10, 51, 92, 133, 174, 200, 240, 218, 166, 124, 84, 40 } },
            { { 84, 124, 166, 208, 240, 215, 174, 133, 92, 51, 10, 51, 92, 133, 174, 240, 208, 166, 124, 82, 84, 25 } },
            { { 60, 84, 166, 208, 240, 215, 174, 133, 92, 51, 10, 51, 92, 133, 174, 240, 208, 166, 124, 82, 84, 25 } },
            { { 40, 84, 124, 166, 208, 240, 215, 174, 133, 92, 51, 92, 133, 174, 240, 208, 166, 124, 82, 84, 25, 10 } },
        } },
          { { 63, 63, 63, 59, 33, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 33, 59, 63, 63, 63, 63, 0 } } };

// Returned as is for Keys21. Its mask matches kSpreadDefault's except at column 21, which marks
// all six rows (63 sets bits 0 to 5).
constexpr GridTable kSpread21 = {
    { {
        { { 36, 84, 124, 166, 208, 240, 215, 174, 51, 174, 240, 208, 166, 124, 84, 40, 25, 10, 10, 51, 51, 10 } },
        { { 60, 122, 166, 208, 240, 215, 174, 133, 10, 153, 174, 235, 218, 166, 124, 84, 40, 25, 51, 92, 92, 51 } },
        { { 84, 144, 208, 240, 215, 174, 133, 92, 10, 133, 174, 200, 240, 218, 166, 124, 84, 40, 92, 133, 133, 92 } },
        { { 84, 124, 166, 208, 240, 215, 174, 133, 10, 133, 174, 240, 208, 166, 124, 82, 84, 25, 92, 92, 92, 92 } },
        { { 60, 84, 166, 208, 240, 215, 174, 133, 10, 133, 174, 240, 208, 166, 124, 82, 84, 25, 51, 72, 72, 51 } },
        { { 40, 84, 124, 166, 208, 240, 215, 174, 51, 174, 240, 208, 166, 124, 82, 84, 25, 10, 10, 51, 51, 10 } },
    } },
    { { 63, 63, 63, 59, 33, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 33, 59, 63, 63, 63, 63, 63 } }
};

// Shared by Keys61, Keys63 and Keys68 through waveSpreadTable.
constexpr GridTable kSpread61
    = { { {
            { { 102, 152, 202, 252, 210, 160, 110, 60, 60, 110, 160, 210, 252, 202, 152, 102, 52, 0, 0, 0, 0, 0 } },
            { { 148, 202, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 0, 0, 0, 0, 0 } },
            { { 202, 164, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 0, 0, 0, 0, 0 } },
            { { 152, 202, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 0, 0, 0, 0, 0 } },
            { { 102, 202, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 0, 0, 0, 0, 0 } },
            { { 102, 152, 202, 252, 210, 160, 110, 60, 60, 110, 160, 210, 252, 202, 152, 102, 52, 0, 0, 0, 0, 0 } },
        } },
          { { 63, 63, 63, 33, 0, 0, 0, 0, 0, 0, 0, 0, 0, 33, 63, 63, 63, 63, 63, 63, 63, 63 } } };

// Returned only for Keys84.
constexpr GridTable kSpread84
    = { { {
            { { 102, 152, 202, 252, 210, 160, 110, 60, 60, 110, 160, 210, 252, 202, 152, 102, 84, 0, 0, 0, 0, 0 } },
            { { 148, 202, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 0, 0, 0, 0, 0 } },
            { { 202, 252, 210, 160, 110, 60, 10, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 0, 0, 0, 0, 0 } },
            { { 202, 0, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 0, 0, 0, 0, 0 } },
            { { 202, 0, 252, 210, 160, 110, 60, 10, 60, 110, 160, 210, 252, 202, 152, 102, 84, 0, 0, 0, 0, 0 } },
            { { 152, 202, 252, 210, 160, 110, 60, 60, 110, 160, 210, 252, 202, 152, 102, 84, 0, 0, 0, 0, 0, 0 } },
        } },
          { { 63, 63, 59, 1, 0, 0, 0, 0, 0, 0, 0, 0, 32, 33, 63, 63, 63, 63, 63, 63, 63, 63 } } };

// Returned for Keys87 and copied as the starting point of spread98, so a change here also reaches
// Keys98 wherever spread98 does not overwrite it.
constexpr GridTable kSpread87
    = { { {
            { { 52, 102, 152, 202, 252, 210, 160, 110, 60, 60, 110, 160, 210, 252, 202, 152, 102, 52, 0, 0, 0, 0 } },
            { { 84, 148, 202, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 0, 0, 0, 0 } },
            { { 102, 145, 202, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 0, 0, 0, 0 } },
            { { 102, 152, 202, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 0, 0, 0, 0 } },
            { { 84, 102, 202, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 0, 0, 0, 0 } },
            { { 52, 102, 152, 202, 252, 210, 160, 110, 60, 60, 110, 160, 210, 252, 202, 152, 102, 52, 0, 0, 0, 0 } },
        } },
          { { 63, 63, 63, 63, 33, 0, 0, 0, 0, 0, 0, 0, 0, 0, 33, 63, 63, 63, 63, 63, 63, 0 } } };

// Returned as is for Keys108 and Default, and the source of every other group's radar table
// (radar21, turnedBySeven, radarCut), so editing a cell here moves the same cell, turned, shifted
// or cut, in all of them.
constexpr GridTable kRadarDefault = {
    { {
        { { 154, 156, 160, 164, 168, 174, 186, 196, 214, 238, 254, 214, 192, 178, 168, 154, 148, 144, 140, 136, 130,
            106 } },
        { { 148, 132, 154, 156, 158, 164, 172, 178, 194, 224, 244, 190, 170, 160, 146, 134, 132, 130, 128, 126, 124,
            120 } },
        { { 138, 140, 142, 144, 146, 146, 148, 152, 156, 162, 202, 178, 136, 128, 124, 122, 120, 120, 118, 116, 114,
            112 } },
        { { 132, 132, 130, 128, 126, 124, 124, 124, 118, 112, 46, 54, 86, 72, 98, 100, 100, 102, 104, 106, 108, 108 } },
        { { 110, 106, 102, 98, 94, 92, 88, 80, 60, 46, 12, 32, 54, 68, 72, 80, 88, 90, 92, 94, 96, 98 } },
        { { 112, 98, 94, 92, 88, 86, 84, 64, 44, 24, 2, 22, 44, 54, 74, 76, 78, 82, 84, 86, 88, 92 } },
    } },
    { { 63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 56, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } }
};

// Indexed by draw number n and giving a cell number; kTwinklePhases below is indexed by that cell
// number, not by n. Both arrays have kGridCells entries, and any entry the initializer leaves off
// would be 0.
constexpr std::array<unsigned char, kGridCells> kTwinkleCellOrder = { 42, 109, 17, 125, 114, 72, 100, 16, 99, 27, 94,
    82, 97, 62, 89, 60, 127, 31, 44, 58, 22, 119, 76, 55, 85, 46, 67, 1, 47, 41, 36, 96, 57, 128, 117, 52, 43, 18, 4,
    78, 34, 77, 115, 32, 71, 66, 88, 2, 87, 53, 123, 86, 37, 28, 122, 29, 69, 106, 129, 74, 48, 19, 54, 83, 26, 103, 0,
    116, 92, 38, 68, 50, 39, 126, 12, 105, 120, 6, 61, 21, 30, 64, 75, 49, 65, 80, 124, 11, 13, 95, 130, 81, 101, 56, 5,
    102, 40, 84, 14, 73, 59, 112, 10, 118, 108, 33, 113, 131, 8, 51, 3, 110, 25, 23, 111, 79, 35, 121, 98, 63, 45, 9,
    91, 104, 70, 20, 90, 24, 15, 107, 7, 93 };
constexpr std::array<unsigned char, kGridCells> kTwinklePhases = { 3, 1, 4, 5, 5, 2, 1, 2, 5, 1, 1, 2, 0, 1, 2, 6, 2, 6,
    1, 7, 4, 7, 6, 3, 1, 0, 0, 4, 1, 2, 6, 0, 1, 2, 6, 5, 6, 4, 5, 1, 0, 2, 5, 5, 0, 5, 4, 3, 6, 6, 3, 5, 7, 6, 4, 4, 1,
    7, 0, 2, 4, 1, 3, 5, 2, 5, 3, 7, 6, 7, 3, 5, 4, 1, 6, 7, 4, 7, 5, 1, 2, 4, 7, 3, 1, 3, 2, 4, 7, 6, 7, 2, 3, 6, 6, 2,
    6, 4, 5, 5, 2, 1, 0, 2, 5, 4, 6, 1, 2, 0, 6, 1, 5, 1, 3, 4, 5, 7, 6, 5, 3, 0, 4, 1, 4, 4, 0, 3, 6, 1, 2, 4 };

// Spread tables of the groups that reuse another group's.
GridTable turnedBySeven(const GridTable &source)
{
    // Starts zeroed through GridTable's member initializers; here every cell and mask entry is
    // then overwritten.
    GridTable table;
    for (int column = 0; column < kGridColumns; ++column) {
        // Output column c takes source column (c + 7) % 22, so the table turns left by seven:
        // column 0 reads column 7, column 14 reads 21, column 15 wraps round to 0.
        const int from = (column + 7) % kGridColumns;
        for (int row = 0; row < kGridRows; ++row)
            table.cells[row][column] = source.cells[row][from];
        // The mask moves with its column, so each column keeps its own row marks.
        table.mask[column] = source.mask[from];
    }
    return table;
}

GridTable spread34()
{
    // After the turn, column 14 holds kSpreadDefault's column 21, whose mask is 0; setting 63
    // marks all six of its rows.
    GridTable table = turnedBySeven(kSpreadDefault);
    table.mask[14] = 63;
    return table;
}

GridTable spread98()
{
    // Copied by value, so kSpread87 keeps its own values for Keys87.
    GridTable table = kSpread87;
    constexpr unsigned char column18[kGridRows] = { 32, 92, 92, 92, 92, 32 };
    // Replaces column 18 in all six rows; kSpread87 has 0 there.
    for (int row = 0; row < kGridRows; ++row)
        table.cells[row][18] = column18[row];
    table.cells[2][1] = 148;
    // kSpread87 leaves column 21 unmarked; the Keys98 table marks all six of its rows.
    table.mask[21] = 63;
    return table;
}

// Radar tables cut from the default one: `width` columns from `firstColumn`, rows shifted down by one for
// the layouts without a function row, the mask set for the columns left of the sweep's centre.
GridTable radarCut(int firstColumn, int width, bool shiftRows, int maskedColumns)
{
    // All cells and mask bits start at 0, so columns from width onward read 0 and stay unmarked,
    // and mask columns from maskedColumns onward stay 0.
    GridTable table;
    for (int row = 0; row < kGridRows; ++row) {
        // With shiftRows, row 0 reads source row 0 and row r reads row r − 1: source row 0 appears
        // twice and source row 5 is dropped.
        const int from = shiftRows ? (row == 0 ? 0 : row - 1) : row;
        // For example, radarCut(3, 17, true, 8) gives cell [2][0] from kRadarDefault row 1, column
        // 3, which is 156. firstColumn + width must stay within kGridColumns; the calls in
        // radarTable reach at most 21.
        for (int column = 0; column < width; ++column)
            table.cells[row][column] = kRadarDefault.cells[from][firstColumn + column];
    }
    // The mask is not cut from the source: it is rebuilt as 63 for the first maskedColumns columns
    // and 0 after them.
    for (int column = 0; column < maskedColumns; ++column)
        table.mask[column] = 63;
    return table;
}

GridTable radar21()
{
    GridTable table = kRadarDefault;
    // Columns 18 to 21 repeat columns 8 to 11 of the default table, cells and mask alike; for
    // example, column 20 takes column 10, whose mask 56 (binary 111000) marks rows 3 to 5 only.
    for (int column = 18; column < kGridColumns; ++column) {
        for (int row = 0; row < kGridRows; ++row)
            table.cells[row][column] = kRadarDefault.cells[row][column - 10];
        table.mask[column] = kRadarDefault.mask[column - 10];
    }
    return table;
}

// A path laid over the rows from firstRow to the last and the columns 0 to width − 1.
struct SnakeShape
{
    int firstRow;
    int width;
};

// Groups not listed here (Keys21, Keys34, Keys108 and Default) run over the whole grid.
SnakeShape snakeShape(KeyLayoutGroup group)
{
    switch (group) {
    case KeyLayoutGroup::Keys61:
    case KeyLayoutGroup::Keys63:
        // Starting at row 1 leaves row 0 off the path; Keys61 gets (6 − 1) × 15 = 75 entries.
        return { 1, 15 };
    case KeyLayoutGroup::Keys68:
        return { 1, 16 };
    case KeyLayoutGroup::Keys84:
        return { 0, 16 };
    case KeyLayoutGroup::Keys87:
        return { 0, 18 };
    case KeyLayoutGroup::Keys98:
        return { 0, 19 };
    default:
        return { 0, kGridColumns };
    }
}

// Any group not listed, Keys108 included, reads profile A like Default.
bool usesProfileB(KeyLayoutGroup group)
{
    switch (group) {
    case KeyLayoutGroup::Keys61:
    case KeyLayoutGroup::Keys63:
    case KeyLayoutGroup::Keys68:
    case KeyLayoutGroup::Keys84:
    case KeyLayoutGroup::Keys87:
        return true;
    default:
        return false;
    }
}

} // namespace

KeyLayoutGroup keyLayoutGroup(int keyCount)
{
    // Several key counts share a group (62 with 61, 65 with 63, 88 and 91 with 87); any other
    // count, including 0 or a negative one, falls to Default.
    switch (keyCount) {
    case 21:
        return KeyLayoutGroup::Keys21;
    case 34:
        return KeyLayoutGroup::Keys34;
    case 61:
    case 62:
        return KeyLayoutGroup::Keys61;
    case 63:
    case 65:
        return KeyLayoutGroup::Keys63;
    case 68:
        return KeyLayoutGroup::Keys68;
    case 84:
        return KeyLayoutGroup::Keys84;
    case 87:
    case 88:
    case 91:
        return KeyLayoutGroup::Keys87;
    case 98:
        return KeyLayoutGroup::Keys98;
    case 108:
        return KeyLayoutGroup::Keys108;
    default:
        return KeyLayoutGroup::Default;
    }
}

std::optional<int> GridTable::at(int row, int column) const
{
    // Out-of-range reads give nullopt rather than a value, so a caller can tell a position off the
    // grid from intensity 0.
    if (row < 0 || row >= kGridRows || column < 0 || column >= kGridColumns)
        return std::nullopt;
    return cells[row][column];
}

bool GridTable::maskBit(int row, int column) const
{
    if (row < 0 || row >= kGridRows || column < 0 || column >= kGridColumns)
        return false;
    // Row r is bit r of the column's byte: mask 59 (binary 111011) leaves bit 2 clear, so
    // kSpreadDefault's column 3 has rows 0, 1, 3, 4 and 5 marked.
    return (mask[column] >> row) & 1;
}

int waveProfile(KeyLayoutGroup group, int column)
{
    // Unlike at(), an out-of-range column reads 0 rather than nullopt.
    if (column < 0 || column >= kGridColumns)
        return 0;
    return usesProfileB(group) ? kWaveProfileB[column] : kWaveProfileA[column];
}

int waveVertical(KeyLayoutGroup group, int row)
{
    if (row < 0 || row >= kGridRows)
        return 0;
    // Row r reads column 24 × r % 22, which gives columns 0, 2, 4, 6, 8 and 10 for rows 0 to 5;
    // for example, row 3 gives 72 % 22 = 6, which is 144 in profile A and 184 in profile B.
    return waveProfile(group, (kVerticalStride * row) % kGridColumns);
}

const GridTable &waveSpreadTable(KeyLayoutGroup group)
{
    // Both derived tables are built on the first call, whatever group is asked for, and then live
    // for the rest of the program, so the returned reference stays valid.
    static const GridTable table34 = spread34();
    static const GridTable table98 = spread98();
    // Keys108 has no case here and gets kSpreadDefault.
    switch (group) {
    case KeyLayoutGroup::Keys21:
        return kSpread21;
    case KeyLayoutGroup::Keys34:
        return table34;
    case KeyLayoutGroup::Keys61:
    case KeyLayoutGroup::Keys63:
    case KeyLayoutGroup::Keys68:
        return kSpread61;
    case KeyLayoutGroup::Keys84:
        return kSpread84;
    case KeyLayoutGroup::Keys87:
        return kSpread87;
    case KeyLayoutGroup::Keys98:
        return table98;
    default:
        return kSpreadDefault;
    }
}

const GridTable &radarTable(KeyLayoutGroup group)
{
    // All six derived radar tables are built together on the first call and returned by reference
    // after that.
    static const GridTable table21 = radar21();
    static const GridTable table34 = turnedBySeven(kRadarDefault);
    // Keys61 and Keys84 cut the same columns; only Keys61 shifts its rows down.
    static const GridTable table61 = radarCut(3, 17, true, 8);
    static const GridTable table84 = radarCut(3, 17, false, 8);
    static const GridTable table87 = radarCut(2, 18, false, 9);
    static const GridTable table98 = radarCut(2, 19, false, 9);
    switch (group) {
    case KeyLayoutGroup::Keys21:
        return table21;
    case KeyLayoutGroup::Keys34:
        return table34;
    case KeyLayoutGroup::Keys61:
    case KeyLayoutGroup::Keys63:
    case KeyLayoutGroup::Keys68:
        return table61;
    case KeyLayoutGroup::Keys84:
        return table84;
    case KeyLayoutGroup::Keys87:
        return table87;
    case KeyLayoutGroup::Keys98:
        return table98;
    default:
        return kRadarDefault;
    }
}

std::optional<int> twinkleCellOrder(int n)
{
    // n runs from 0 to kGridCells − 1; anything else, negative included, gives nullopt.
    if (n < 0 || n >= kGridCells)
        return std::nullopt;
    return kTwinkleCellOrder[n];
}

std::optional<int> twinklePhase(int cell)
{
    if (cell < 0 || cell >= kGridCells)
        return std::nullopt;
    return kTwinklePhases[cell];
}

int snakePathLength(KeyLayoutGroup group)
{
    const SnakeShape shape = snakeShape(group);
    // The rows from firstRow to the last, times width: Keys98 gives 6 × 19 = 114 and Default 6 ×
    // 22 = 132.
    return (kGridRows - shape.firstRow) * shape.width;
}

std::optional<int> snakePathEntry(KeyLayoutGroup group, int i)
{
    // Checked against the group's own length, so the same i can be valid for Default and out of
    // range for Keys61.
    if (i < 0 || i >= snakePathLength(group))
        return std::nullopt;
    const SnakeShape shape = snakeShape(group);
    const int lap = i / shape.width;
    const int along = i % shape.width;
    // Even laps run left to right and odd laps right to left, so each lap starts in the column
    // where the last one ended.
    const int column = (lap % 2 == 0) ? along : shape.width - 1 - along;
    // For example, Keys87 (first row 0, width 18) with i = 20 gives lap 1 and along 2, so column
    // 18 − 1 − 2 = 15 and the entry 1 × 32 + 15 = 47. Every column stays below 32, so the row and
    // column parts of the code never overlap.
    return (shape.firstRow + lap) * kPathColumnBits + column;
}

} // namespace vuq
