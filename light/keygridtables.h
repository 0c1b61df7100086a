// The plain data of the key-grid effects: wave profiles, spread and radar tables with their masks, the
// Twinkle order and phases and the Snack paths, chosen by the keyboard's layout group.
#pragma once

#include "data/devicefacts.h"

#include <array>
#include <optional>

namespace vuq {

// Keyboard layouts grouped by key count; Default holds 104 keys and every count not listed.
enum class KeyLayoutGroup {
    Keys21,
    Keys34,
    Keys61, // 61 and 62
    Keys63, // 63 and 65
    Keys68,
    Keys84,
    Keys87, // 87, 88 and 91
    Keys98,
    Keys108,
    Default,
};

KeyLayoutGroup keyLayoutGroup(int keyCount);

constexpr int kGridRows = vuq::kKeyGridRows;
constexpr int kGridColumns = vuq::kKeyGridColumns;
constexpr int kGridCells = kGridRows * kGridColumns;
// A key the Snack paths and Auto Ripple name is coded as row x kPathColumnBits + column.
constexpr int kPathColumnBits = 32;

// Intensities over the grid with a column mask: bit r of mask[c] marks the key at row r of column c.
struct GridTable
{
    std::array<std::array<unsigned char, kGridColumns>, kGridRows> cells {};
    std::array<unsigned char, kGridColumns> mask {};

    // Reads outside the table are refused.
    std::optional<int> at(int row, int column) const;
    bool maskBit(int row, int column) const;
};

// The Wave column profile of a group (the same for all six rows) and the vertical value of a row.
int waveProfile(KeyLayoutGroup group, int column);
int waveVertical(KeyLayoutGroup group, int row);

const GridTable &waveSpreadTable(KeyLayoutGroup group);
const GridTable &radarTable(KeyLayoutGroup group);

// Twinkle: the n-th cell to light, and the starting palette index of a cell; cell n is row n % 6,
// column n / 6. Out of range: nullopt.
std::optional<int> twinkleCellOrder(int n);
std::optional<int> twinklePhase(int cell);

// The Snack path of a group: entry i as row x kPathColumnBits + column, and the path's length.
int snakePathLength(KeyLayoutGroup group);
std::optional<int> snakePathEntry(KeyLayoutGroup group, int i);

} // namespace vuq
