// The lighting engine's preview ticker: repaints the on-screen keys and side LEDs.
#pragma once

#include "light/lightticker.h"

class updateLightMainThreadUI : public vuq::LightTicker
{
    Q_OBJECT
public:
    static constexpr int kStartPeriod = 30; // ms

    explicit updateLightMainThreadUI(QObject *parent = nullptr)
        : vuq::LightTicker(kStartPeriod, parent)
    {
    }
    ~updateLightMainThreadUI() override { stopAndJoin(); }

Q_SIGNALS:
    void sigDviceUpdateAllKeyColorUI();

protected:
    void emitTick() override { emit sigDviceUpdateAllKeyColorUI(); }
};
