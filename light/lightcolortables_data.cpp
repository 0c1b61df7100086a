// The 54 colour tables: the pictures and palettes as written down, and the tables derived from them by rule.
#include "light/lightcolortables.h"

#include <array>
#include <cstddef>
#include <utility>

namespace {

using Table = lightColorTables::Table;
using Hex = quint32; // 0xRRGGBB

constexpr int pictureRows = lightColorTables::pictureRows;
constexpr int gridColumns = lightColorTables::gridColumns;
constexpr int wideColumns = 24;
constexpr int pictureCells = pictureRows * gridColumns;
constexpr int widePictureCells = pictureRows * wideColumns;
constexpr int ringPictureCount = 10;
// Sum of every table's length, checked by the assertion at the end: 31 pictures, four of them
// wide, give 27 × 132 + 4 × 144 = 4140 cells, and 23 palettes add 403 entries, for 4543.
constexpr int allColours = 4543;

constexpr Hex black = 0x000000;
// Lies above every 24-bit 0xRRGGBB value, so it marks a letter that ringColour does not know
// without being mistaken for a real colour.
constexpr Hex notAColour = 0xFFFFFFFF;

constexpr QColor opaque(Hex rgb)
{
    // Bits 16 to 23 give red, 8 to 15 green and 0 to 7 blue, e.g. 0xFF8C00 becomes (255, 140, 0);
    // alpha is always 255, which is why every table colour is opaque.
    return QColor(int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF), 255);
}

// Every table is built here at compile time, element by element from its index, so all of them are
// complete before the program starts and a read is a plain index into a constant array.
template <typename T, std::size_t N, typename Element, std::size_t... I>
constexpr std::array<T, N> generate(Element element, std::index_sequence<I...>)
{
    // The pack expansion calls element once for each index 0 to N − 1, in position order, and
    // brace-initialises the array with the results; element must be usable in a constant
    // expression for the array to be constexpr.
    return { { element(I)... } };
}

template <typename T, std::size_t N, typename Element> constexpr std::array<T, N> generate(Element element)
{
    // Supplies the index sequence 0 to N − 1, so callers give only the length and the element
    // function.
    return generate<T, N>(element, std::make_index_sequence<N>());
}

// colourAt(index) gives the 0xRRGGBB of each element.
template <std::size_t N, typename ColourAt> constexpr std::array<QColor, N> colours(ColourAt colourAt)
{
    // Indices arrive as std::size_t and are handed to colourAt as int; every element then goes
    // through opaque.
    return generate<QColor, N>([colourAt](std::size_t i) { return opaque(colourAt(int(i))); });
}

template <std::size_t N> constexpr std::array<QColor, N> fromHex(const Hex (&hex)[N])
{
    // N is deduced from the braced list, so a palette's length is simply the number of values
    // written in it.
    return colours<N>([&hex](int i) { return hex[i]; });
}

// ---- Ring pictures (tables 0 to 9) -------------------------------------------------------------------

// Rings a (the centre) to l outwards, and a few cells of other colours.
// clang-format off
constexpr Hex ringColour(char letter)
{
    // Unknown letters, including the terminating zero of a row that is too short, give notAColour,
    // which the assertion below turns into a build error.
    switch (letter) {
    case 'a': return 0xFF0000;
    case 'b': return 0xFF8C00;
    case 'c': return 0xE6FF00;
    case 'd': return 0x5AFF00;
    case 'e': return 0x00FF32;
    case 'f': return 0x00FFBE;
    case 'g': return 0x00B3FF;
    case 'h': return 0x0027FF;
    case 'i': return 0x6500FF;
    case 'j': return 0xF100FF;
    case 'k': return 0xFF0081;
    case 'l': return 0xFF003F;
    case '.': return black;
    case 'x': return 0xFF1E00;
    case 'y': return 0xFF3C00;
    case 'z': return 0x00FF6E;
    default: return notAColour;
    }
}
// clang-format on

// One string per row, column 0 first; tables 0 to 9 in order.
// clang-format off
constexpr char ringLetters[10][6][23] = {
    {"k.jihgfedcbcdefghijkll", "kjihgfedcbabcdefghijkl", "jihgfedcbaabcddefghijk",
     "kjihgfedcbaabcdefghijk", "kjihgfedcbabcddefghijk", "kjihgfedcbbcdefghijkll"},
    {"k.jihgfedcbcdefghijkll", "kjihgfedcbabcdefghijkl", "jihgfedcbaabc.defghijk",
     "kjihgfedcbaabcdefghijk", "kjihgfedcbabc.defghijk", "kjihgfedcbbcdefghijkll"},
    {"ebefghijkllk.jihgfdccd", "dadefghijklkjihgfecbbc", "caddefghijkjihgfedbxyc",
     "kacdefghijkgfedcbabyxb", "daddefghijkkjihgfecbbc", "dbefghijkllkjihgfecbcd"},
    {"edcbcdefghijkllk.jihgf", "dcbabcdefghijklkjihgfe", "cbaabcddefghijkjihgfed",
     "kjiaabcdefghijkgfedcba", "dcbabcddefghijkkjihgfe", "dcbbcdefghijkllkjihgfe"},
    {"ihgfedcbcdefghijkll...", "hgfedcbabcdefghijkl...", "gfedcbaabcdeffghijk...",
     "hgfedcbaabcdefghijk...", "hgfedcbabcdezfghijk...", "hgfedcbbcdefghijkll..."},
    {"ihgfedcbcdefghijkll...", "hgfedcbabcdefghijkl...", "gfedcbaabcdeffghijk...",
     "hgfedcbaabcdefghijk...", "hgfedcbabcdefghijk....", "hgfedcbbcdefghijkll..."},
    {"ihgfedcbcdefghijkll...", "hgfedcbabcdefghijkl...", "gfedcbaabcdeffghijk...",
     "hgfedcbaabcdefghijk...", "hgfedcbabcde.fghijk...", "hgfedcbbcdefghijkll..."},
    {"ihgfedcbcdefghijkll...", "hgfedcbabcdefghijkl...", "gfedcbaabcdef.ghijk...",
     "g.fedcbaabcdefghijk...", "g.fedcbabcdefghijk....", "hgfedcbabcdefghijkll.."},
    {"jihgfedcbcdefghijkll..", "ihgfedcbabcdefghijkl..", "hgfedcbaabcde.fghijk..",
     "ihgfedcbaabcdefghijk..", "ihgfedcbabcde.fghijk..", "ihgfedcbbcdefghijkll.."},
    {"jihgfedcbcdefghijkll..", "ihgfedcbabcdefghijkl..", "hgfedcbaabcde.fghijk..",
     "ihgfedcbaabcdefghijk..", "ihgfedcbabcdeffghijk..", "ihgfedcbbcdefghijkll.."},
};
// clang-format on

// A short row would end in its terminating zero, which is no letter.
constexpr bool ringLettersComplete()
{
    // Only the first 22 characters of each row are checked, since the 23rd is the string's
    // terminator; a row written with 21 letters would have its zero at column 21, which ringColour
    // rejects.
    for (const auto &picture : ringLetters)
        for (const auto &row : picture)
            for (int column = 0; column < gridColumns; ++column)
                if (ringColour(row[column]) == notAColour)
                    return false;
    return true;
}
// Stops the build instead of letting a mistyped letter become a wrong colour at run time.
static_assert(ringLettersComplete(), "every ring picture row holds 22 known letters");

// The outer generate makes one 132-cell array per ring picture k; the inner one maps storage index
// i to row i / 22 and column i % 22, so i = 25 reads ringLetters[k][1][3].
constexpr auto ringPictures = generate<std::array<QColor, pictureCells>, ringPictureCount>([](std::size_t k) {
    return colours<pictureCells>([k](int i) { return ringColour(ringLetters[k][i / gridColumns][i % gridColumns]); });
});

// ---- Hue pictures (tables 10 to 19) ------------------------------------------------------------------

// Hue picture A, table 13.
// clang-format off
constexpr Hex huePictureA[pictureRows][gridColumns] = {
    {
        0xFF0000, 0xFF3F00, 0xFF7F00, 0xFFBF00, 0xFFFF00, 0xBFFF00, 0x7FFF00, 0x5DFF00, 0x21FF00, 0x00FF21, 0x00FF5D,
        0x00FFBF, 0x00FFFF, 0x00BFFF, 0x007FFF, 0x003FFF, 0x0000FF, 0x3F00FF, 0x7F00FF, 0xBF00FF, 0xFF00BF, 0xFF003F,
    },
    {
        0xFF0000, 0xFF3F00, 0xFF7F00, 0xFFBF00, 0xFFFF00, 0xBFFF00, 0x7FFF00, 0x3FFF00, 0x00FF00, 0x00FF3F, 0x00FF7F,
        0x00FFBF, 0x00FFFF, 0x00BFFF, 0x007FFF, 0x003FFF, 0x0000FF, 0x3F00FF, 0x7F00FF, 0xBF00FF, 0xFF00BF, 0xFF003F,
    },
    {
        0xFF1400, 0xFF5D00, 0xFF9D00, 0xFFDD00, 0xDDFF00, 0x97FF00, 0x61FF00, 0x21FF00, 0x00FF21, 0x00FF5D, 0x00FF9D,
        0x00FFDD, 0x00DDFF, 0x00BFFF, 0x007FFF, 0x003FFF, 0x0000FF, 0x3F00FF, 0x7F00FF, 0xBF00FF, 0xFF00BF, 0xFF003F,
    },
    {
        0xFF1E00, 0xFF3F00, 0xFF6700, 0xFFA700, 0xFFE700, 0xD3FF00, 0x8DFF00, 0x57FF00, 0x17FF00, 0x00FF2B, 0x00FF67,
        0x00FFA7, 0x00FFE7, 0x00D3FF, 0x007FFF, 0x003FFF, 0x0000FF, 0x3F00FF, 0x7F00FF, 0xBF00FF, 0xFF00BF, 0xFF003F,
    },
    {
        0xFF0000, 0xFF5300, 0xFF8900, 0xFFC900, 0xE7FF00, 0xBFFF00, 0x7FFF00, 0x3FFF00, 0x00FF17, 0x00FF53, 0x00FF93,
        0x00FFD3, 0x00E1FF, 0x0097FF, 0x007FFF, 0x003FFF, 0x0000FF, 0x3F00FF, 0x7F00FF, 0xBF00FF, 0xFF00BF, 0xFF003F,
    },
    {
        0xFF0000, 0xFF5D00, 0xFF9300, 0xFFBF00, 0xFFFF00, 0xBFFF00, 0x75FF00, 0x3FFF00, 0x00FF00, 0x00FF3F, 0x00FF67,
        0x00FFC9, 0x00E1FF, 0x007FFF, 0x007FFF, 0x003FFF, 0x0000FF, 0x3F00FF, 0x9D00FF, 0xBF00FF, 0xFF00BF, 0xFF003F,
    },
};
// clang-format on

// Hue picture B, tables 14 to 18.
// clang-format off
constexpr Hex huePictureB[pictureRows][gridColumns] = {
    {
        0xFF0000, 0xFF5500, 0xFFAA00, 0xFFFF00, 0xAAFF00, 0x55FF00, 0x00FF00, 0x00FF2D, 0x00FF82, 0x00FFD7, 0x00D7FF,
        0x0055FF, 0x0000FF, 0x5500FF, 0xAA00FF, 0xFF00FF, 0xFF00AA, 0xFF0055, 0x000000, 0x000000, 0x000000, 0x000000,
    },
    {
        0xFF0000, 0xFF5500, 0xFFAA00, 0xFFFF00, 0xAAFF00, 0x55FF00, 0x00FF00, 0x00FF55, 0x00FFAA, 0x00FFFF, 0x00AAFF,
        0x0055FF, 0x0000FF, 0x5500FF, 0xAA00FF, 0xFF00FF, 0xFF00AA, 0xFF0055, 0x000000, 0x000000, 0x000000, 0x000000,
    },
    {
        0xFF0028, 0xFF7D00, 0xFFD200, 0xD7FF00, 0x82FF00, 0x2DFF00, 0x00FF28, 0x00FF7D, 0x00FFD2, 0x00D7FF, 0x0082FF,
        0x002DFF, 0x2D00FF, 0x5500FF, 0xAA00FF, 0xFF00FF, 0xFF00AA, 0xFF0055, 0x000000, 0x000000, 0x000000, 0x000000,
    },
    {
        0xFF001E, 0xFF5500, 0xFF8C00, 0xFFE100, 0xDCFF00, 0x73FF00, 0x1EFF00, 0x00FF37, 0x00FFAA, 0x00FFFF, 0x00AAFF,
        0x0055FF, 0x0000FF, 0x7D00FF, 0xAA00FF, 0xFF00FF, 0xFF00AA, 0xFF0055, 0x000000, 0x000000, 0x000000, 0x000000,
    },
    {
        0xFF0000, 0xFF6900, 0xFFBE00, 0xEBFF00, 0x96FF00, 0x41FF00, 0x00FF14, 0x00FF69, 0x00FFBE, 0x00EBFF, 0x0096FF,
        0x0041FF, 0x1400FF, 0x6900FF, 0xAA00FF, 0xFF00FF, 0xFF00AA, 0xFF0055, 0x000000, 0x000000, 0x000000, 0x000000,
    },
    {
        0xFF0000, 0xFF7300, 0xFFC800, 0xE1FF00, 0x8CFF00, 0x37FF00, 0x00FF0A, 0x00FF73, 0x00FFC8, 0x00E1FF, 0x008CFF,
        0x0037FF, 0x1E00FF, 0x7300FF, 0xAA00FF, 0xFF00FF, 0xFF00AA, 0xFF0055, 0x000000, 0x000000, 0x000000, 0x000000,
    },
};
// clang-format on

constexpr auto hueA = colours<pictureCells>([](int i) { return huePictureA[i / gridColumns][i % gridColumns]; });
// Tables 14 to 18 all point at this one array; its last four columns are black in every row.
constexpr auto hueB = colours<pictureCells>([](int i) { return huePictureB[i / gridColumns][i % gridColumns]; });

// Tables 10, 11, 12 and 19: picture A with two black cells appended to every row.
constexpr auto hueAWide = colours<widePictureCells>([](int i) {
    // Rows are 24 long here, so index 24 is row 1, column 0 of picture A, while index 47 is row 1,
    // column 23 and comes out black.
    const int row = i / wideColumns;
    const int column = i % wideColumns;
    return column < gridColumns ? huePictureA[row][column] : black;
});

// ---- Radar pictures (tables 41 to 50) ----------------------------------------------------------------

// Table 41, the source of every radar picture.
// clang-format off
constexpr Hex radarSource[pictureRows][gridColumns] = {
    {
        0x35FF00, 0x2BFF00, 0x21FF00, 0x14FF00, 0x0AFF00, 0x00FF21, 0x00FF35, 0x00FF4C, 0x00FF5B, 0x00FF9D, 0x00FFD2,
        0x009DFF, 0x005BFF, 0x003FFF, 0x0021FF, 0x0800FF, 0x1200FF, 0x2100FF, 0x2B00FF, 0x3F00FF, 0x4900FF, 0x5300FF,
    },
    {
        0x5BFF00, 0x51FF00, 0x4BFF00, 0x44FF00, 0x3FFF00, 0x32FF00, 0x1EFF00, 0x14FF00, 0x00FF1E, 0x00FF7F, 0x00FFFF,
        0x009DFF, 0x0021FF, 0x1400FF, 0x3200FF, 0x3F00FF, 0x4300FF, 0x4700FF, 0x4B00FF, 0x4F00FF, 0x5300FF, 0x5700FF,
    },
    {
        0x75FF00, 0x6FFF00, 0x6AFF00, 0x65FF00, 0x60FF00, 0x5BFF00, 0x53FF00, 0x4BFF00, 0x44FF00, 0x35FF00, 0x00FF3F,
        0x3C00FF, 0x4E00FF, 0x5100FF, 0x5B00FF, 0x6000FF, 0x6500FF, 0x6A00FF, 0x6F00FF, 0x7400FF, 0x7900FF, 0x7B00FF,
    },
    {
        0x3FFF00, 0x49FF00, 0x53FF00, 0x5DFF00, 0x64FF00, 0x6EFF00, 0x7FFF00, 0x9BFF00, 0xB5FF00, 0xBFFF00, 0xFF7F00,
        0xFF00D3, 0xB900FF, 0xC600FF, 0xCD00FF, 0xA200FF, 0x9D00FF, 0x9800FF, 0x9300FF, 0x8E00FF, 0x8A00FF, 0x8500FF,
    },
    {
        0x91FF00, 0x9BFF00, 0xA5FF00, 0xAFFF00, 0xB5FF00, 0xBFFF00, 0xD3FF00, 0xE7FF00, 0xFFDD00, 0xFF7F00, 0xFF0021,
        0xFF009D, 0xFF00D2, 0xFF00E6, 0xF500FF, 0xDC00FF, 0xBF00FF, 0xC900FF, 0xBB00FF, 0xB100FF, 0xA700FF, 0x9D00FF,
    },
    {
        0xAFFF00, 0xBFFF00, 0xC9FF00, 0xD7FF00, 0xDCFF00, 0xE6FF00, 0xFFDD00, 0xFFDD00, 0xFF7F00, 0xFF3F00, 0xFF0000,
        0xFF007F, 0xFF00BF, 0xFF00D2, 0xFF00E6, 0xF500FF, 0xEB00FF, 0xE100FF, 0xD700FF, 0xCD00FF, 0xBF00FF, 0xC900FF,
    },
};
// clang-format on

// Cell [r][c] shows cell [rowOf(r)][columnOf(c)] of table 41, or black where columnOf gives -1.
template <typename RowOf, typename ColumnOf>
constexpr std::array<QColor, pictureCells> radarCut(RowOf rowOf, ColumnOf columnOf)
{
    // columnOf is applied to the output column and rowOf to the output row separately, so a cut
    // can shift, wrap or blank columns without touching the row mapping.
    return colours<pictureCells>([rowOf, columnOf](int i) {
        const int column = columnOf(i % gridColumns);
        // The column is tested before indexing, so −1 never reaches radarSource; any other result
        // of columnOf must already lie in 0 to 21 and of rowOf in 0 to 5.
        return column < 0 ? black : radarSource[rowOf(i / gridColumns)][column];
    });
}

// Row mapping for the cuts that keep every row in place.
constexpr int sameRow(int row)
{
    return row;
}

// Tables 41 and 42 share this one copy of the source.
constexpr auto radarFull = radarCut(sameRow, [](int column) { return column; });
// Columns 8 to 11 repeated in columns 18 to 21.
constexpr auto radar21Keys = radarCut(sameRow, [](int column) { return column < 18 ? column : column - 10; });
// Turned left by seven columns.
constexpr auto radar34Keys = radarCut(sameRow, [](int column) { return (column + 7) % gridColumns; });
// Row 0 twice, rows 1 to 4 below it; three columns cut on the left, three black on the right.
constexpr auto radarRowDoubled
    = radarCut([](int row) { return row < 2 ? 0 : row - 1; }, [](int column) { return column < 19 ? column + 3 : -1; });
// Output column c shows source column c + 3, so columns 0 to 18 show source 3 to 21 and columns 19
// to 21 are black; used by table 48.
constexpr auto radarCutThree = radarCut(sameRow, [](int column) { return column < 19 ? column + 3 : -1; });
// Column c shows source column c + 2 up to column 19 (source 21), and columns 20 and 21 are black;
// used by tables 49 and 50.
constexpr auto radarCutTwo = radarCut(sameRow, [](int column) { return column < 20 ? column + 2 : -1; });

// Table 40: every one of its 132 cells is 0xFF00FF.
constexpr auto allMagenta = colours<pictureCells>([](int) { return Hex(0xFF00FF); });

// ---- Palettes (tables 20 to 39 and 51 to 53) ---------------------------------------------------------

// clang-format off
// The mouse's around-zone Wave.
constexpr auto palette20 = fromHex({
    0xFF0000, 0xFF8000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0xFF00FF, 0x8000FF, 0x0000FF,
});

// Side strips (tables 21 to 30), one colour per valid side LED in LED order.
constexpr auto palette21 = fromHex({
    0xFF0000, 0xFF8000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0x8000FF, 0xFF00FF,
});
constexpr auto palette22 = fromHex({
    0xFF0000, 0xFF5500, 0xFFAA00, 0xFFFF00, 0x7FFF00, 0x00FF21, 0x00FFBF, 0x00FFFF, 0x007FFF, 0x0000FF, 0x5500FF,
    0xAB00FF, 0xFF00BF, 0xFF0055,
});
// 14 entries mirrored around the middle: entry k equals entry 13 − k, so entries 6 and 7 are both
// 0xFF0000.
constexpr auto palette23 = fromHex({
    0x8000FF, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF8000, 0xFF0000, 0xFF0000, 0xFF8000, 0xFFFF00, 0x00FF00,
    0x00FFFF, 0x0000FF, 0x8000FF,
});
// 16 entries mirrored the same way: entry k equals entry 15 − k.
constexpr auto palette24 = fromHex({
    0x8000FF, 0x0000FF, 0x0080FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF8000, 0xFF0000, 0xFF0000, 0xFF8000, 0xFFFF00,
    0x00FF00, 0x00FFFF, 0x0080FF, 0x0000FF, 0x8000FF,
});
// 41 entries, written in lines of 11, 11, 11 and 8.
constexpr auto palette25 = fromHex({
    0xFF0000, 0xFF2600, 0xFF4C00, 0xFF7200, 0xFF9800, 0xFFBE00, 0xFFE400, 0xF6FF00, 0xD0FF00, 0xAAFF00, 0x84FF00,
    0x5EFF00, 0x38FF00, 0x12FF00, 0x00FF14, 0x00FF3A, 0x00FF60, 0x00FF86, 0x00FFAC, 0x00FFD2, 0x00FFF8, 0x00E2FF,
    0x00BCFF, 0x0096FF, 0x0070FF, 0x004AFF, 0x0024FF, 0x0200FF, 0x2800FF, 0x4E00FF, 0x7400FF, 0x9A00FF, 0xC000FF,
    0xE600FF, 0xFF00F4, 0xFF00CE, 0xFF00A8, 0xFF0082, 0xFF005C, 0xFF0036, 0xFF0010,
});
// Row 1 of hue picture A followed by its first 11 colours.
constexpr auto palette26 = colours<33>([](int i) { return huePictureA[1][i % gridColumns]; });
// 33 entries that start and end on 0xFF0000.
constexpr auto palette27 = fromHex({
    0xFF0000, 0xFF3400, 0xFF6800, 0xFF9C00, 0xFFD000, 0xFCFF00, 0xC8FF00, 0x74FF00, 0x40FF00, 0x0CFF00, 0x00FF34,
    0x00FF68, 0x00FF9C, 0x00FFD0, 0x00FFFC, 0x00D2FF, 0x00A8FF, 0x007EFF, 0x0054FF, 0x002AFF, 0x0000FF, 0x2A00FF,
    0x5400FF, 0x7E00FF, 0xA800FF, 0xD200FF, 0xFF00FC, 0xFF00D2, 0xFF00A8, 0xFF007E, 0xFF0054, 0xFF002A, 0xFF0000,
});
// 49 entries; table 30 takes its first 45.
constexpr auto palette28 = fromHex({
    0xFF0000, 0xFF1F00, 0xFF3E00, 0xFF5D00, 0xFF7C00, 0xFF9B00, 0xFFBA00, 0xFFD900, 0xFFF800, 0xE9FF00, 0xCAFF00,
    0xABFF00, 0x8CFF00, 0x6DFF00, 0x4EFF00, 0x2FFF00, 0x10FF00, 0x00FF0F, 0x00FF2E, 0x00FF4D, 0x00FF6C, 0x00FF8B,
    0x00FFAA, 0x00FFC9, 0x00FFE8, 0x00F9FF, 0x00DAFF, 0x00BBFF, 0x009CFF, 0x007DFF, 0x005EFF, 0x003FFF, 0x0020FF,
    0x0001FF, 0x1E00FF, 0x3D00FF, 0x5C00FF, 0x7B00FF, 0x9A00FF, 0xB900FF, 0xD800FF, 0xF700FF, 0xFF00EA, 0xFF00CB,
    0xFF00AC, 0xFF008D, 0xFF006E, 0xFF004F, 0xFF0030,
});
constexpr auto palette29 = fromHex({
    0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0x8000FF,
});
// Builds a new 45-entry array from palette28 entries 0 to 44, so table 30 has length 45 and at(45)
// is refused although palette28 goes on to 48.
constexpr auto palette30 = generate<QColor, 45>([](std::size_t i) { return palette28[i]; });

// Countdowns of the key-driven effects and the snake.
constexpr auto palette31 = fromHex({
    0xFF00FF, 0xBF00FF, 0x9600FF, 0x7F00FF, 0x007FFF, 0x00FFBF, 0x00FF3F, 0x7FFF00, 0xFFFF00, 0xFF7F00,
});
// Eleven equal entries, so any index 0 to 10 gives 0xFF0000.
constexpr auto palette32 = colours<11>([](int) { return Hex(0xFF0000); });
// Musical Rhythm bands.
constexpr auto palette33 = fromHex({
    0xFF0000, 0xFF8000, 0xFFFF00, 0x80FF00, 0x00FF00, 0x00FF80, 0x00FFFF, 0x0080FF, 0x0000FF, 0x8000FF, 0xFF00FF,
});
constexpr auto palette34 = fromHex({
    0xFF0000, 0xFF5500, 0xFFAA00, 0xFFFF00, 0xBDFF00, 0x7EFF00, 0x3FFF00, 0x00FF00, 0x00FF3F, 0x00FF7E, 0x00FFBD,
    0x00FFFF, 0x00BDFF, 0x007EFF, 0x003FFF, 0x0000FF, 0x5500FF, 0xAA00FF, 0xFF00FF, 0xFF00AA, 0xFF0055, 0xFF0000,
});
// 21-key keyboards: black, then four colours for the last bands.
constexpr Hex bands21Keys[] = {0xFF0000, 0xFFFF00, 0x00FFFF, 0x8000FF};
// Indices 0 to 17 are black and 18 to 21 take bands21Keys in order, e.g. index 20 gives 0x00FFFF;
// the subtraction only runs for i of 18 or more, so bands21Keys is read at 0 to 3 only.
constexpr auto palette35 = colours<22>([](int i) { return i < 18 ? black : bands21Keys[i - 18]; });
// 34-key keyboards: seven colours, then black.
constexpr auto palette36 = fromHex({
    0xFF0000, 0xFF8000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0x8000FF, 0x000000, 0x000000, 0x000000, 0x000000,
});
// Ten equal entries, so any index 0 to 9 gives 0x00FF00.
constexpr auto palette37 = colours<10>([](int) { return Hex(0x00FF00); });
// Twinkle and ripple.
constexpr auto palette38 = fromHex({
    0xFF0000, 0xFF8000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0xFFFFFF, 0x000000,
});
// Breath.
constexpr auto palette39 = fromHex({
    0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0xFFFFFF, 0x000000,
});
// Speed Respond rows.
constexpr auto palette51 = fromHex({
    0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0xFF0000,
});
// The mouse's around-zone Speed Respond.
constexpr auto palette52 = fromHex({
    0xFF8000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0x8000FF, 0xFF00FF, 0xFF0000,
});
// Side-strip Collision.
constexpr auto palette53 = fromHex({
    0xFF00FF, 0x7F00FF, 0x007FFF, 0x00FFBF, 0x00FF3F, 0xFFFF00, 0xFF7F00, 0xFF3F00,
});
// clang-format on

// ---- The numbered tables -----------------------------------------------------------------------------

constexpr Table picture(int number, const std::array<QColor, pictureCells> &cells)
{
    // The Table keeps only cells.data(), so the array must outlive it; every array passed here is
    // a namespace-scope constant with static storage duration.
    return Table(number, gridColumns, pictureRows, cells.data());
}

constexpr Table widePicture(int number, const std::array<QColor, widePictureCells> &cells)
{
    // Width 24 makes cell() step 24 cells per row, so the two black columns stay at the end of
    // their own row.
    return Table(number, wideColumns, pictureRows, cells.data());
}

template <std::size_t N> constexpr Table palette(int number, const std::array<QColor, N> &entries)
{
    // A palette is one row as wide as its entry count, so cell(0, i) and at(i) read the same
    // entry.
    return Table(number, int(N), 1, entries.data());
}

// Tables with equal contents share one array; each keeps its own number.
constexpr Table tables[lightColorTables::tableCount] = {
    picture(0, ringPictures[0]),
    picture(1, ringPictures[1]),
    picture(2, ringPictures[2]),
    picture(3, ringPictures[3]),
    picture(4, ringPictures[4]),
    picture(5, ringPictures[5]),
    picture(6, ringPictures[6]),
    picture(7, ringPictures[7]),
    picture(8, ringPictures[8]),
    picture(9, ringPictures[9]),
    widePicture(10, hueAWide),
    widePicture(11, hueAWide),
    widePicture(12, hueAWide),
    picture(13, hueA),
    picture(14, hueB),
    picture(15, hueB),
    picture(16, hueB),
    picture(17, hueB),
    picture(18, hueB),
    widePicture(19, hueAWide),
    palette(20, palette20),
    palette(21, palette21),
    palette(22, palette22),
    palette(23, palette23),
    palette(24, palette24),
    palette(25, palette25),
    palette(26, palette26),
    palette(27, palette27),
    palette(28, palette28),
    palette(29, palette29),
    palette(30, palette30),
    palette(31, palette31),
    palette(32, palette32),
    palette(33, palette33),
    palette(34, palette34),
    palette(35, palette35),
    palette(36, palette36),
    palette(37, palette37),
    palette(38, palette38),
    palette(39, palette39),
    picture(40, allMagenta),
    picture(41, radarFull),
    picture(42, radarFull),
    picture(43, radar21Keys),
    picture(44, radar34Keys),
    picture(45, radarRowDoubled),
    picture(46, radarRowDoubled),
    picture(47, radarRowDoubled),
    picture(48, radarCutThree),
    picture(49, radarCutTwo),
    picture(50, radarCutTwo),
    palette(51, palette51),
    palette(52, palette52),
    palette(53, palette53),
};

// table(number) indexes this array directly, so place k must hold the table numbered k; a
// reordered or missing row would make table(k) hand back another table.
constexpr bool numberedInOrder()
{
    for (int k = 0; k < lightColorTables::tableCount; ++k)
        if (tables[k].number() != k)
            return false;
    return true;
}
static_assert(numberedInOrder(), "table k sits at place k");

constexpr int colourCount()
{
    int count = 0;
    // Lengths are summed per table, not per array, so a shared array such as hueAWide counts once
    // for each of the four tables using it.
    for (const Table &t : tables)
        count += t.length();
    return count;
}
static_assert(colourCount() == allColours, "the tables hold 4543 colours in all");

} // namespace

const lightColorTables::Table *lightColorTables::table(int number)
{
    // Negative numbers and 54 or more give nullptr; otherwise the result points into the constant
    // array and stays valid for the whole run.
    if (number < 0 || number >= tableCount)
        return nullptr;
    return &tables[number];
}
