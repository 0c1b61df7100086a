// One lighting setting of a light target: a light item of a profile's "light0".."light2" element.
#pragma once

struct colorInfoData
{
    int ledKeyboardOrSide = 0; // 0 light0, 1 light1, 2 light2
    int ledType = 0; // effect number
    int ledBrightness = 0;
    int ledSpeed = 0;
    int ledModeR = 0;
    int ledModeG = 0;
    int ledModeB = 0;
    int ledBgR = 0;
    int ledBgG = 0;
    int ledBgB = 0;
    int ledDirection = 0;
    int ledModeType = 0;
    int ledOpenOrClose = 0;
    int ledUpdate = 0;
};
