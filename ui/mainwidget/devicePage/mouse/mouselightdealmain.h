// The mouse lighting engine. For now it keeps its device thread and level counts; its effects and ticker threads
// come with the mouse pages.
#pragma once

#include "hid/mouseeffecttarget.h"

#include <QList>
#include <QObject>

class MainHidInterFace;

class mouseLightDealMain : public QObject, public vuq::MouseEffectTarget
{
    Q_OBJECT
public:
    explicit mouseLightDealMain(QObject *parent = nullptr);

    void setHidInterface(MainHidInterFace *hid);
    void setLightButtonList(QList<QWidget *> leds);
    void setMouseShowUI(bool show);
    void setSpeedAndBrightnessMaxNum(
        int aroundSpeed, int aroundBrightness, int scrollSpeed, int scrollBrightness, int logoSpeed, int logoBrightness);
    void setLightSynchronize(bool on);
    void stopAllThreads();

    void triggerSpeedRespond() override { }
    void stepDpiColorIndex() override { }

private:
    MainHidInterFace *m_hid = nullptr;
    QList<QWidget *> m_leds;
    bool m_showUi = false;
    int m_levels[6] = {};
    bool m_synchronize = false;
};
