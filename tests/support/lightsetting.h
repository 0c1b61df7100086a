// A lighting setting for engine tests: the effect at the top brightness of five levels, speed 2.
#pragma once

#include "data/colorinfodata.h"

#include <QColor>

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
