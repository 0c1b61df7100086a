// The lighting effects one light target of a device supports, as the device reports them.
#pragma once

#include <QList>

struct LightTypeListInfo
{
    QList<int> lightTypeList; // effect numbers in the device's order
    int speedMax = 0;
    int brightnessMax = 0;
};

inline bool operator==(const LightTypeListInfo &a, const LightTypeListInfo &b)
{
    return a.lightTypeList == b.lightTypeList && a.speedMax == b.speedMax && a.brightnessMax == b.brightnessMax;
}
