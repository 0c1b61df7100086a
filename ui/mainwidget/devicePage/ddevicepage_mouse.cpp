// The device page's mouse controls: the mouse's DPI key, sniper key, report rate, button-table confirmation and
// lighting zones.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "base/logging.h"
#include "data/customkeyinfo.h"
#include "data/devicefacts.h"
#include "data/dpiinfo.h"
#include "data/macroeventinfo.h"
#include "data/xmlinterface.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/fixedtext.h"
#include "hid/keyassignment.h"
#include "hid/mainhidinterface.h"
#include "hid/mousekeytablereport.h"
#include "hid/mousekeytablesender.h"
#include "hid/mousesettingsreports.h"
#include "ui/mainwidget/devicePage/mouse/dmouseconfigview.h"
#include "ui/mainwidget/devicePage/mouse/dmousepage.h"
#include "ui/mainwidget/devicePage/mouse/dmouseperformanceview.h"
#include "ui/mainwidget/devicePage/mouse/mouselightdealmain.h"
#include "ui/mainwidget/devicePage/profiledefaults.h"
#include "ui/mainwidget/devicePage/storedkeyitem.h"

#include <QHash>
#include <QPointer>

bool DDevicePage::writeToDevice(const vuq::Report &report, const char *label, const QString &detail)
{
    const bool queued
        = m_devices.currentHid && m_devices.currentHid->writeCmdData(report.data(), vuq::kReportSize) >= 0;
    if (queued)
        qCDebug(lcUi).noquote()
            << QStringLiteral("USB serial port [%1] Successful ...%2").arg(QLatin1String(label), detail);
    else
        qCDebug(lcUi).noquote() << QStringLiteral("USB serial port [%1] Failed ...").arg(QLatin1String(label));
    return queued;
}

bool DDevicePage::mouseIsOpen() const
{
    return m_devices.currentLink && m_devices.currentInfo.type == vuq::kDeviceTypeMouse && xml
        && !m_profiles.filePath.isEmpty();
}

bool DDevicePage::fromOpenedMouse(QObject *source) const
{
    // Every link reaches these slots; only the opened mouse's counts. A call that no link made stands for it.
    auto *link = qobject_cast<DDeviceKeyboardLink *>(source);
    return mouseIsOpen() && (!link || link == m_devices.currentLink);
}

void DDevicePage::onMouseTriggeredDPIkey()
{
    if (fromOpenedMouse(sender()))
        m_mouse.configView->selectNextDpiStage();
}

void DDevicePage::onMouseActivatesSniperKey(bool set)
{
    if (!fromOpenedMouse(sender()))
        return;
    m_mouse.sniperOn = set;
    onMouseDpiInfoSet();
}

void DDevicePage::onMouseDpiInfoSet()
{
    if (!mouseIsOpen())
        return;
    const QByteArray index = QByteArray::number(m_profiles.currentIndex);
    const char *path = m_profiles.filePath.constData();
    // While the sniper key is held the mouse uses the sniper stage; the file keeps the stage chosen.
    const int stage = m_mouse.sniperOn ? vuq::kMouseSniperStage : xml->getDpiUsingIndex(path, index.constData());
    QList<DpiInfo> stages;
    xml->getDpiList(path, index.constData(), stages);
    if (stages.isEmpty()) {
        qCWarning(lcUi) << "the mouse profile" << m_profiles.currentIndex << "has no DPI stages to send";
        return;
    }
    writeToDevice(vuq::buildMouseDpiReport(stages, stage), "Write DPI");

    // The DPI light effect shows the stage the mouse now uses.
    setMouseDpiLightColors(stages, stage);
}

void DDevicePage::onCurIndexChanged_MouseRateNumIndex(int valueNum)
{
    if (!mouseIsOpen())
        return;
    const QByteArray index = QByteArray::number(m_profiles.currentIndex);
    if (!xml->setFunctionFeature(m_profiles.filePath.constData(), index.constData(), vuq::kMouseRateFeature, valueNum))
        qCWarning(lcUi) << "cannot store the report rate of mouse profile" << m_profiles.currentIndex;
    writeToDevice(vuq::buildMouseRateReport(valueNum), "Mouse RateReturn");
}

void DDevicePage::onResetoreMouseCurrentProfile()
{
    if (!mouseIsOpen() || !confirmProfileReset())
        return;
    const int profile = m_profiles.currentIndex;
    // The profile is made anew under its index and name, without its linked program, at the end of the file.
    const bool rewritten = rewriteCurrentProfile(vuq::kDeviceTypeMouse) && writeMouseProfileDefaults(profile);
    loadMouseProfile(profile);
    onCurIndexChanged_Key(vuq::kKeyFunctionDefault);
    if (m_mouse.page)
        m_mouse.page->resetAllButtonText();

    const vuq::Report report = vuq::buildFactoryResetReport();
    const bool sent = m_devices.currentHid && m_devices.currentHid->writeCmdData(report.data()) >= 0;
    if (sent)
        qCDebug(lcUi).noquote() << "---------- *** [Reset] Successful *** ---------- ";
    else
        qCWarning(lcUi).noquote() << "---------- *** [Reset] Failed *** ----------";
    showNotice(rewritten && sent ? tr("Reset the current profile successful") : tr("Reset the current profile failed"));
}

void DDevicePage::onRuningMouse0x47Cmd()
{
    if (fromOpenedMouse(sender()))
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

void DDevicePage::refreshMouseCaptions()
{
    resetMouseButtonCaptions();
    m_keys.assignedCodes.clear();
    if (!xml || m_profiles.filePath.isEmpty())
        return;
    // The profile is read once; a key code stored twice shows its first item.
    CustomKeyInfo preset;
    vuq::setFixedText(preset.keyCode, QStringLiteral("-1"));
    QList<CustomKeyInfo> items;
    xml->getCustomKeys(
        m_profiles.filePath.constData(), QByteArray::number(m_profiles.currentIndex).constData(), preset, items);
    QHash<int, int> firstOfCode;
    for (int i = 0; i < items.size(); ++i) {
        const QString code = vuq::fixedText(items.at(i).keyCode);
        m_keys.assignedCodes << code;
        firstOfCode.insert(code.toInt(), firstOfCode.value(code.toInt(), i));
    }
    if (!m_mouse.page)
        return;
    for (const QString &code : qAsConst(m_keys.assignedCodes))
        m_mouse.page->setMouseKeyInfo(code.toInt(), items.at(firstOfCode.value(code.toInt())));
}

void DDevicePage::showSavedMouseAssignment()
{
    if (!m_mouse.page)
        return;
    const CustomKeyInfo info
        = vuq::readStoredKeyItem(xml, m_profiles.filePath, m_profiles.currentIndex, m_keys.selectedKeyDec);
    if (vuq::hasStoredItem(info))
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
    const CustomKeyInfo info
        = vuq::readStoredKeyItem(xml, m_profiles.filePath, m_profiles.currentIndex, m_keys.selectedKeyDec);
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

// The DPI view offers separate X and Y resolutions only for a mouse whose layout allows them.
void DDevicePage::onMouseInfoAlreadyLoad()
{
    m_mouse.configView->setEnableXYVisible(m_mouse.page && m_mouse.page->getSupportEnableXY() == 1);
}
