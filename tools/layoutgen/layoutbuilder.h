// Turns a family's rows into keys placed on the 6 x 22 grid and in picture pixels.
#pragma once

#include "keytable.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

struct PlacedKey
{
    const KeyDef *key = nullptr;
    int row = 0; // grid row 0..5
    int column = 0; // grid column 0..21
    double x = 0, y = 0, w = 1, h = 1; // in key units
    QRect rect; // in picture pixels
};

struct Geometry
{
    double pitchX = 30, pitchY = 30; // pixels per key unit
    int gapX = 3, gapY = 3; // space between neighbouring keys
    int originX = 0, originY = 0;
    bool floorEdges = false; // key edges rounded down instead of to the nearest pixel
};

class LayoutBuilder
{
public:
    static constexpr int kRows = 6;
    static constexpr int kColumns = 22;

    // Parses the rows; false with a message when a row is malformed.
    bool build(const Family &family, QString *error);
    // Extra space, in key units, below the top row when the layout has one.
    void setRowGap(double units) { m_rowGap = units; }

    const QList<PlacedKey> &keys() const { return m_keys; }
    bool usesTopRow() const { return m_usesTopRow; }
    double widthUnits() const;
    double heightUnits() const;

    // Places every key in pixels.
    void place(const Geometry &geometry);
    // The largest square pitch that fits the picture, centred in it.
    Geometry fit(const QSize &picture, int margin, double maxPitch) const;

private:
    double rowY(int row) const;
    double bottomOf(const PlacedKey &key) const;

    QList<PlacedKey> m_keys;
    bool m_usesTopRow = false;
    double m_rowGap = 0.25;
};
