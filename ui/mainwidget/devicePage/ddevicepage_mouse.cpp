// The device page's mouse controls: the mouse's DPI key, sniper key, report rate, button-table confirmation and
// lighting zones.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "base/logging.h"
#include "data/customkeyinfo.h"
#include "data/macroeventinfo.h"
#include "data/xmlinterface.h"
#include "hid/fixedtext.h"
#include "hid/keyassignment.h"
#include "hid/mainhidinterface.h"
#include "hid/mousekeytablereport.h"
#include "hid/mousekeytablesender.h"
#include "ui/mainwidget/devicePage/mouse/dmousepage.h"

#include <QPointer>

namespace {

// The record of a key code in a profile; its key code stays "-1" when the profile has none.
CustomKeyInfo mouseKeyItem(
    xmlInterface *xml, const QByteArray &path, const QByteArray &profileIndex, const QByteArray &code)
{
    CustomKeyInfo info;
    vuq::setFixedText(info.keyCode, QStringLiteral("-1"));
    if (xml && !path.isEmpty())
        xml->getCustomKey(path.constData(), profileIndex.constData(), code.constData(), info);
    return info;
}

bool isStored(const CustomKeyInfo &info)
{
    return vuq::fixedText(info.keyCode) != QLatin1String("-1");
}

} // namespace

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
    mouseKeyTableSender()->confirm();
}

// ---- the mouse's buttons ---------------------------------------------------------------------------------------

vuq::MouseKeyTableSender *DDevicePage::mouseKeyTableSender()
{
    if (!m_mouse.keyTable)
        m_mouse.keyTable = new vuq::MouseKeyTableSender(this);
    return m_mouse.keyTable;
}

void DDevicePage::resetMouseButtonCaptions()
{
    if (!m_mouse.page)
        return;
    m_mouse.page->setProfilePath(m_profiles.filePath.constData());
    m_mouse.page->resetAllButtonText();
}

void DDevicePage::showMouseAssignment(const QByteArray &profileIndex, const QString &code)
{
    const CustomKeyInfo info = mouseKeyItem(xml, m_profiles.filePath, profileIndex, code.toLatin1());
    if (m_mouse.page && isStored(info))
        m_mouse.page->setMouseKeyInfo(code.toInt(), info);
}

void DDevicePage::showSavedMouseAssignment()
{
    if (!m_mouse.page)
        return;
    const QByteArray code = QByteArray::number(m_keys.selectedKeyDec);
    const CustomKeyInfo info
        = mouseKeyItem(xml, m_profiles.filePath, QByteArray::number(m_profiles.currentIndex), code);
    if (isStored(info))
        m_mouse.page->setMouseKeyInfo(m_keys.selectedKeyDec, info);
    else
        m_mouse.page->setButtonText(m_keys.selectedKeyDec, m_mouse.buttonCharacter);
}

void DDevicePage::resetMouseButtonCaption(int keyDec)
{
    if (m_mouse.page)
        m_mouse.page->resetButtonText(keyDec);
}

void DDevicePage::sendMouseKeyTable()
{
    if (m_keys.selectedKeyDec == -1)
        return;
    const CustomKeyInfo info = mouseKeyItem(xml, m_profiles.filePath, QByteArray::number(m_profiles.currentIndex),
        QByteArray::number(m_keys.selectedKeyDec));
    if (vuq::mouseKeyTableAction(info) < 0)
        return;
    QList<MacroEventInfo> events;
    if (vuq::assignmentKind(info) == vuq::KindMacro && xml)
        xml->getMacroItems(macroFilePath.constData(), vuq::fieldText(info.Value).c_str(), events);
    const vuq::MouseKeyTableTransfer transfer
        = vuq::buildMouseKeyTableTransfer(vuq::mouseKeyTableSlot(m_mouse.selectedButtonIndex), info, events);
    // The transfer stays with the mouse it was made for, also when another device is opened meanwhile.
    const QPointer<MainHidInterFace> hid = m_devices.currentHid;
    mouseKeyTableSender()->send(
        [hid](const vuq::Report &report) { return hid ? hid->writeCmdData(report.data(), int(report.size())) : -1; },
        transfer);
}

// The DPI view's separate X/Y controls come with the mouse pages.
void DDevicePage::onMouseInfoAlreadyLoad() { }

// The mouse's zones come with the mouse lighting; until then these slots take nothing further.
void DDevicePage::onSelectMouseAroundLightType(int) { }
void DDevicePage::onSelectMouseScrollLightType(int) { }
void DDevicePage::onSelectMouseLogoLightType(int) { }
void DDevicePage::onSendSetMouseColorData(int) { }
void DDevicePage::onScrollLinkStatus(int) { }
void DDevicePage::onLogoLinkStatus(int) { }
void DDevicePage::onSelectMouseLightType(int) { }
void DDevicePage::onCurIndexChanged_ScrollAndLogoLed(int) { }
