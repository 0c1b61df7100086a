// The device page's mouse controls: the mouse's DPI key, sniper key, report rate, button-table confirmation and
// lighting zones.
#include "ui/mainwidget/devicePage/ddevicepage.h"

// The mouse controls come with the mouse issue; these slots record what the device reports.
void DDevicePage::onMouseTriggeredDPIkey() { }

void DDevicePage::onMouseActivatesSniperKey(bool set)
{
    m_mouse.sniperOn = set;
}

void DDevicePage::onMouseDpiInfoSet() { }
void DDevicePage::onResetoreMouseCurrentProfile() { }
void DDevicePage::onCurIndexChanged_MouseRateNumIndex(int) { }

void DDevicePage::onRuningMouse0x47Cmd()
{
    m_mouse.keyTableConfirmed = true;
}

// The DPI view's separate X/Y controls come with the mouse pages.
void DDevicePage::onMouseInfoAlreadyLoad() { }
