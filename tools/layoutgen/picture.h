// Draws the device pictures shown under the keyboard view and on the home tiles.
#pragma once

#include "layoutbuilder.h"

#include <QImage>

struct EnterNotch
{
    int x = 0; // width of the upper part's overhang on the left
    int y = 0; // height of the upper part
};

QImage renderKeyboard(const QSize &size, const QList<PlacedKey> &keys, const EnterNotch &notch);
QImage renderMouse(const QSize &size);
