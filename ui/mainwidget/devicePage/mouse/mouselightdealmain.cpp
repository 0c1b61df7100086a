// The mouse lighting engine.
#include "ui/mainwidget/devicePage/mouse/mouselightdealmain.h"

#include <algorithm>
#include <iterator>

mouseLightDealMain::mouseLightDealMain(QObject *parent)
    : QObject(parent)
{
}

void mouseLightDealMain::setHidInterface(MainHidInterFace *hid)
{
    m_hid = hid;
}

void mouseLightDealMain::setLightButtonList(QList<QWidget *> leds)
{
    m_leds = leds;
}

void mouseLightDealMain::setMouseShowUI(bool show)
{
    m_showUi = show;
}

void mouseLightDealMain::setSpeedAndBrightnessMaxNum(
    int aroundSpeed, int aroundBrightness, int scrollSpeed, int scrollBrightness, int logoSpeed, int logoBrightness)
{
    const int levels[] = { aroundSpeed, aroundBrightness, scrollSpeed, scrollBrightness, logoSpeed, logoBrightness };
    std::copy(std::begin(levels), std::end(levels), std::begin(m_levels));
}

void mouseLightDealMain::setLightSynchronize(bool on)
{
    m_synchronize = on;
}

void mouseLightDealMain::stopAllThreads() { }
