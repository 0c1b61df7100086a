// Reads of the colour tables: bounds-checked cells and the lookups by key count and by keyboard model.
#include "light/lightcolortables.h"

#include "data/keyboardmodels.h"

#include <QLatin1String>

namespace {

struct GroupRow
{
    int keyCount;
    int wave;
    int waveRings;
    int radar;
    int musicalRhythm;
};

// The tables of each layout group by key count; every count not listed takes the 104-key group.
const GroupRow groupRows[] = {
    { 21, 12, 2, 43, 35 },
    { 34, 13, 3, 44, 36 },
    { 61, 14, 4, 45, 33 },
    { 62, 14, 4, 45, 33 },
    { 63, 15, 5, 46, 33 },
    { 65, 15, 5, 46, 33 },
    { 68, 16, 6, 47, 33 },
    { 84, 17, 7, 48, 33 },
    { 87, 18, 8, 49, 33 },
    { 88, 18, 8, 49, 33 },
    { 91, 18, 8, 49, 33 },
    { 98, 19, 9, 50, 33 },
    { 104, 10, 0, 41, 33 },
    { 108, 11, 1, 42, 33 },
};
constexpr int defaultGroupKeyCount = 104;

const GroupRow *groupRow(int keyCount)
{
    for (const GroupRow &row : groupRows) {
        if (row.keyCount == keyCount)
            return &row;
    }
    return nullptr;
}

// Vertical Wave: every key row takes one cell of picture row 1, stepping left as the rows go down.
constexpr int verticalWaveSourceRow = 1;
constexpr int verticalWaveColumnStep = 3;

} // namespace

std::optional<QColor> lightColorTables::Table::cell(int row, int column) const
{
    if (row < 0 || row >= m_height || column < 0 || column >= m_width)
        return std::nullopt;
    return m_colours[row * m_width + column];
}

std::optional<QColor> lightColorTables::Table::at(int index) const
{
    if (index < 0 || index >= length())
        return std::nullopt;
    return m_colours[index];
}

lightColorTables::LayoutGroup lightColorTables::layoutGroup(int keyCount)
{
    const GroupRow *found = groupRow(keyCount);
    if (!found)
        found = groupRow(defaultGroupKeyCount);
    return { table(found->wave), table(found->waveRings), table(found->radar), table(found->musicalRhythm) };
}

const lightColorTables::Table *lightColorTables::sideStripTable(const QString &model)
{
    const vuq::KeyboardModelRow *row = vuq::keyboardModelRow(model);
    return row && row->sideWaveTable ? table(row->sideWaveTable) : nullptr;
}

std::optional<QColor> lightColorTables::verticalWaveCell(const Table &wave, int keyRow)
{
    if (keyRow < 0 || keyRow >= pictureRows)
        return std::nullopt;
    return wave.cell(verticalWaveSourceRow, verticalWaveColumnStep * (pictureRows - 1 - keyRow));
}
