// The window laid over a block of samples before its FFT.
#pragma once

#include <QMetaType>

enum WindowFunction {
    NoWindow = 0,
    HannWindow = 1,
};

Q_DECLARE_METATYPE(WindowFunction)
