// Lighting settings for tests: the effect at the top brightness of five levels, speed 2, and whole records.
#pragma once

#include "data/colorinfodata.h"

#include <QColor>

#include <initializer_list>

inline colorInfoData setting(int ledType, int direction = 0, bool fullColour = false, QColor mode = QColor(255, 0, 0),
    QColor background = QColor(0, 0, 0))
{
    colorInfoData c;
    c.ledType = ledType;
    c.ledBrightness = 4;
    c.ledSpeed = 2;
    c.ledModeR = mode.red();
    c.ledModeG = mode.green();
    c.ledModeB = mode.blue();
    c.ledBgR = background.red();
    c.ledBgG = background.green();
    c.ledBgB = background.blue();
    c.ledDirection = direction;
    c.ledModeType = fullColour ? 1 : 0;
    return c;
}

// One colour over black at a brightness level and speed: a mouse zone's usual setting.
inline colorInfoData colourSetting(int ledType, QColor mode, int brightness = 4, int speed = 2)
{
    colorInfoData c = setting(ledType, 0, false, mode);
    c.ledBrightness = brightness;
    c.ledSpeed = speed;
    return c;
}

// A whole record, its fields in the order they are declared (area, effect, brightness, speed, colour, background,
// direction, full colour, off, update); fields left out are 0.
inline colorInfoData lightRecord(std::initializer_list<int> fields)
{
    constexpr int kFields = 14;
    int values[kFields] = {};
    Q_ASSERT(fields.size() <= size_t(kFields));
    int i = 0;
    for (int field : fields) {
        if (i == kFields)
            break;
        values[i++] = field;
    }
    colorInfoData c;
    c.ledKeyboardOrSide = values[0];
    c.ledType = values[1];
    c.ledBrightness = values[2];
    c.ledSpeed = values[3];
    c.ledModeR = values[4];
    c.ledModeG = values[5];
    c.ledModeB = values[6];
    c.ledBgR = values[7];
    c.ledBgG = values[8];
    c.ledBgB = values[9];
    c.ledDirection = values[10];
    c.ledModeType = values[11];
    c.ledOpenOrClose = values[12];
    c.ledUpdate = values[13];
    return c;
}
