// The lighting engine's side ticker: steps the side-strip effect.
#pragma once

#include "light/lightticker.h"
#include "light/tickperiod.h"

class updateLightMainThreadSide : public vuq::LightTicker
{
    Q_OBJECT
public:
    static constexpr int kStartPeriod = 15; // ms

    explicit updateLightMainThreadSide(QObject *parent = nullptr)
        : vuq::LightTicker(kStartPeriod, parent)
    {
    }
    ~updateLightMainThreadSide() override { stopAndJoin(); }

    // Kept within the tick period limits.
    void setInterval(int periodMs) { setPeriod(qBound(vuq::kMinTickPeriodMs, periodMs, vuq::kMaxTickPeriodMs)); }

Q_SIGNALS:
    void sigDviceUpdateAllKeyColorSide();

protected:
    void emitTick() override { emit sigDviceUpdateAllKeyColorSide(); }
};
