// The lighting engine's frame sender ticker: one colour frame to the keyboard per tick.
#pragma once

#include "light/lightticker.h"

class sendLightUpdataThread : public vuq::LightTicker
{
    Q_OBJECT
public:
    static constexpr int kStartPeriod = 30; // ms

    explicit sendLightUpdataThread(QObject *parent = nullptr)
        : vuq::LightTicker(kStartPeriod, parent)
    {
    }
    ~sendLightUpdataThread() override { stopAndJoin(); }

Q_SIGNALS:
    void sigDviceUpdateAllKeyColorSendKeyboardHid();

protected:
    void emitTick() override { emit sigDviceUpdateAllKeyColorSendKeyboardHid(); }
};
