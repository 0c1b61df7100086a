// The lighting engine's key ticker: steps the key effect.
#pragma once

#include "light/lightticker.h"
#include "light/tickperiod.h"

class updateLightMainThread : public vuq::LightTicker
{
    Q_OBJECT
public:
    static constexpr int kStartPeriod = 15; // ms

    explicit updateLightMainThread(QObject *parent = nullptr)
        : vuq::LightTicker(kStartPeriod, parent)
    {
    }
    ~updateLightMainThread() override { stopAndJoin(); }

    // Kept within the tick period limits.
    void setInterval(int periodMs) { setPeriod(qBound(vuq::kMinTickPeriodMs, periodMs, vuq::kMaxTickPeriodMs)); }

Q_SIGNALS:
    void sigDviceUpdateAllKeyColor();

protected:
    void emitTick() override { emit sigDviceUpdateAllKeyColor(); }
};
