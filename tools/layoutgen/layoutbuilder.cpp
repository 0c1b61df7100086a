/*
 * Parses a family's rows into keys on the grid and turns their key-unit positions into pixel
 * rectangles. build must run first. widthUnits and heightUnits measure the result, fit picks a
 * square pitch for a picture, and place writes each key's rect from a Geometry. Every vertical
 * measure goes through rowY, which drops an empty top row and adds m_rowGap below a used one.
 */
#include "layoutbuilder.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>

// Clears any earlier keys, so a builder can be rebuilt. On failure, m_keys keeps the keys parsed
// before the bad token.
bool LayoutBuilder::build(const Family &family, QString *error)
{
    m_keys.clear();
    m_usesTopRow = QString::fromLatin1(family.rows[0]).trimmed().size() > 0;
    // "Enter:1.5x2^" captures Enter, 1.5, 2 and ^. A name cannot contain ':' or '^'.
    static const QRegularExpression keyToken(QStringLiteral("^([^:^]+)(?::([0-9.]+)(?:x([0-9.]+))?)?(\\^)?$"));
    for (int row = 0; row < kRows; ++row) {
        int column = 0;
        double x = 0;
        const QStringList tokens = QString::fromUtf8(family.rows[row]).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &token : tokens) {
            bool ok = true;
            if (token.startsWith(QLatin1Char('@')) && token.size() > 1) {
                const int to = token.mid(1).toInt(&ok);
                // Refusing to move left keeps a row's columns strictly increasing, so no grid cell
                // gets two keys.
                if (!ok || to < column) {
                    *error = QStringLiteral("family %1 row %2: bad column %3").arg(family.name).arg(row).arg(token);
                    return false;
                }
                column = to;
                continue;
            }
            // The digit test keeps a key name that starts with x from being read as a position.
            if (token.startsWith(QLatin1Char('x')) && token.size() > 1 && token.at(1).isDigit()) {
                x = token.mid(1).toDouble(&ok);
                if (!ok) {
                    *error = QStringLiteral("family %1 row %2: bad position %3").arg(family.name).arg(row).arg(token);
                    return false;
                }
                continue;
            }
            const QRegularExpressionMatch m = keyToken.match(token);
            const KeyDef *key = m.hasMatch() ? findKey(m.captured(1)) : nullptr;
            // Keeps column within 0..21, the range the grids in main.cpp index.
            if (!key || column >= kColumns) {
                *error = QStringLiteral("family %1 row %2: bad key %3").arg(family.name).arg(row).arg(token);
                return false;
            }
            PlacedKey placed;
            placed.key = key;
            placed.row = row;
            placed.column = column++;
            placed.x = x;
            placed.w = m.captured(2).isEmpty() ? 1.0 : m.captured(2).toDouble();
            placed.h = m.captured(3).isEmpty() ? 1.0 : m.captured(3).toDouble();
            // ^ moves y one row up; otherwise y is the grid row.
            placed.y = m.captured(4).isEmpty() ? row : row - 1;
            // Keys without an xN between them abut.
            x += placed.w;
            m_keys.append(placed);
        }
    }
    return true;
}

double LayoutBuilder::rowY(int row) const
{
    // Without a top row, row 1 moves up to 0. With one, rows from 1 on move down by the gap: a
    // 0.25 gap puts row 3 at 3.25.
    if (!m_usesTopRow)
        return row - 1;
    return row + (row >= 1 ? m_rowGap : 0.0);
}

double LayoutBuilder::widthUnits() const
{
    double right = 0;
    for (const PlacedKey &k : m_keys)
        right = std::max(right, k.x + k.w);
    return right;
}

double LayoutBuilder::bottomOf(const PlacedKey &key) const
{
    // A key two rows high reaches the bottom of the row below it.
    return key.h > 1 ? rowY(int(key.y) + 1) + 1 : rowY(int(key.y)) + key.h;
}

double LayoutBuilder::heightUnits() const
{
    double bottom = 0;
    for (const PlacedKey &k : m_keys)
        bottom = std::max(bottom, bottomOf(k));
    return bottom;
}

// Example: 15 by 6.25 units in 700 x 210 with margin 6 gives min(45.9, 31.68, 40) = 31.68, gap 3,
// content 472 x 195, origin (114, 7).
Geometry LayoutBuilder::fit(const QSize &picture, int margin, double maxPitch) const
{
    Geometry g;
    const double pitch = std::min({ (picture.width() - 2.0 * margin) / widthUnits(),
        (picture.height() - 2.0 * margin) / heightUnits(), maxPitch });
    g.pitchX = g.pitchY = pitch;
    g.gapX = g.gapY = pitch >= 30 ? 3 : 2;
    // One gap is taken off because the last key's rect stops a gap short of its unit edge.
    const int contentW = int(std::lround(widthUnits() * pitch)) - g.gapX;
    const int contentH = int(std::lround(heightUnits() * pitch)) - g.gapY;
    g.originX = (picture.width() - contentW) / 2;
    g.originY = (picture.height() - contentH) / 2;
    return g;
}

void LayoutBuilder::place(const Geometry &geometry)
{
    // With floorEdges, right comes from the floored unit edge, so neighbours meet exactly.
    // Otherwise width is rounded once, so equal keys get equal widths. Pitch 30, gap 3, x 1, w 1,
    // origin 0 gives a rect from 30 to 56.
    const auto pixels
        = [&geometry](double value) { return geometry.floorEdges ? int(std::floor(value)) : int(std::lround(value)); };
    for (PlacedKey &k : m_keys) {
        const double top = rowY(int(k.y));
        const int left = geometry.originX + pixels(k.x * geometry.pitchX);
        const int right = geometry.floorEdges ? geometry.originX + pixels((k.x + k.w) * geometry.pitchX) - geometry.gapX
                                              : left + pixels(k.w * geometry.pitchX) - geometry.gapX;
        const int upper = geometry.originY + pixels(top * geometry.pitchY);
        const int lower = geometry.originY + pixels(bottomOf(k) * geometry.pitchY) - geometry.gapY;
        k.rect = QRect(QPoint(left, upper), QPoint(right - 1, lower - 1));
    }
}
