// The device page's mouse controls: the mouse's DPI key, sniper key, report rate and button-table confirmation.
#include "ui/mainwidget/devicePage/ddevicepage.h"

// The mouse controls come with the mouse issue; these slots record what the device reports.
void DDevicePage::onMouseTriggeredDPIkey() { }

void DDevicePage::onMouseActivatesSniperKey(bool set)
{
    m_sniperOn = set;
}

void DDevicePage::onMouseDpiInfoSet() { }
void DDevicePage::onResetoreMouseCurrentProfile() { }
void DDevicePage::onCurIndexChanged_MouseRateNumIndex(int) { }

void DDevicePage::onRuningMouse0x47Cmd()
{
    m_mouseKeyTableConfirmed = true;
}
