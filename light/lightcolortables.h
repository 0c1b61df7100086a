// The built-in colour pictures and palettes that the lighting engines start full-colour effects from.
#pragma once

#include "data/devicefacts.h"

#include <QColor>
#include <QString>

#include <optional>

// 54 constant tables, numbered 0 to 53. Pictures cover the 6-row key grid row after row, 22 columns
// wide (24 for tables 10, 11, 12 and 19, whose last two columns are black); palettes are short lists.
// Every colour is opaque. A read outside a table is refused, never taken from a neighbour.
class lightColorTables
{
public:
    static constexpr int tableCount = 54;
    static constexpr int pictureRows = vuq::kKeyGridRows;
    static constexpr int gridColumns = vuq::kKeyGridColumns;

    // Palettes that the engines read by number rather than through a lookup below.
    enum Number {
        MouseWavePalette = 20,
        CountdownPalette = 31,
        BandPalette = 33,
        TwinklePalette = 38,
        BreathPalette = 39,
        RowPalette = 51,
        MouseSpeedRespondPalette = 52,
        SideCollisionPalette = 53,
    };

    class Table
    {
    public:
        constexpr Table(int number, int width, int height, const QColor *colours)
            : m_number(number)
            , m_width(width)
            , m_height(height)
            , m_colours(colours)
        {
        }

        constexpr int number() const { return m_number; }
        // Columns per row; a palette is one row as wide as its length.
        constexpr int width() const { return m_width; }
        constexpr int height() const { return m_height; }
        constexpr int length() const { return m_width * m_height; }
        constexpr bool isPicture() const { return m_height > 1; }

        // Cell [row][column] with this table's own row length.
        std::optional<QColor> cell(int row, int column) const;
        // Element of the row-after-row storage; for a palette, its entry.
        std::optional<QColor> at(int index) const;

    private:
        int m_number;
        int m_width;
        int m_height;
        const QColor *m_colours;
    };

    // The pictures and band palette of one keyboard layout group.
    struct LayoutGroup
    {
        const Table *wave; // Wave right, left, up and down: tables 10 to 19
        const Table *waveRings; // Wave dispersion and gather: tables 0 to 9
        const Table *radar; // Radar: tables 41 to 50
        const Table *musicalRhythm; // Musical Rhythm bands: table 33, 35 or 36
    };

    lightColorTables() = delete;

    // nullptr when number is not 0 to 53.
    static const Table *table(int number);

    // Key counts outside the listed groups take the 104-key group.
    static LayoutGroup layoutGroup(int keyCount);

    // The side-strip Wave colours of a keyboard model, compared exactly and case-sensitively;
    // nullptr when the model takes none.
    static const Table *sideStripTable(const QString &model);

    // The one colour that every key of keyRow takes in a vertical Wave: row 1 of the picture,
    // three columns further left per row down (columns 15, 12, 9, 6, 3, 0).
    static std::optional<QColor> verticalWaveCell(const Table &wave, int keyRow);
};
