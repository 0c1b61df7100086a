// The device page's mouse controls, forwarded to the mouse settings controller: the DPI key, sniper key, report
// rate, profile reset and button-table confirmation.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "data/devicefacts.h"
#include "data/xmlsavebatch.h"
#include "ui/mainwidget/devicePage/mouse/dmousepage.h"
#include "ui/mainwidget/devicePage/mousesettingscontroller.h"
#include "ui/mainwidget/devicePage/profiledefaults.h"
#include "ui/mainwidget/devicePage/profilelistcontroller.h"

void DDevicePage::onMouseTriggeredDPIkey()
{
    m_mouseSettings->stepDpiStage(sender());
}

void DDevicePage::onMouseActivatesSniperKey(bool set)
{
    m_mouseSettings->holdSniper(sender(), set);
}

void DDevicePage::onMouseDpiInfoSet()
{
    m_mouseSettings->sendDpiStages();
}

void DDevicePage::onCurIndexChanged_MouseRateNumIndex(int valueNum)
{
    m_mouseSettings->setReportRate(valueNum);
}

void DDevicePage::onResetoreMouseCurrentProfile()
{
    if (!m_mouseSettings->isOpen() || !confirmProfileReset())
        return;
    const int profile = m_profiles.currentIndex;
    bool rewritten = false;
    {
        // The profile is made anew under its index and name, without its linked program, at the end of the file, in
        // one save: a disk that refuses it leaves the old profile whole.
        vuq::XmlSaveBatch batch(m_profiles.filePath);
        rewritten = m_profileList->rewriteCurrent(vuq::kDeviceTypeMouse) && m_profileList->writeMouseDefaults(profile)
            && batch.commit();
    }
    if (!rewritten) {
        showNotice(tr("Reset the current profile failed"));
        return;
    }
    loadMouseProfile(profile);
    // The fresh profile links no zone to the ring: the light page, the engine and the mouse follow it.
    followMouseLightProfile(profile);
    onCurIndexChanged_Key(vuq::kKeyFunctionDefault);
    if (m_mouseSettings->buttonPage())
        m_mouseSettings->buttonPage()->resetAllButtonText();
    const bool sent = m_mouseSettings->sendProfileReset();
    showNotice(sent ? tr("Reset the current profile successful") : tr("Reset the current profile failed"));
}

void DDevicePage::onRuningMouse0x47Cmd()
{
    m_mouseSettings->confirmKeyTable(sender());
}

void DDevicePage::onMouseInfoAlreadyLoad()
{
    m_mouseSettings->showXYControls();
}
