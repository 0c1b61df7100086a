// The mouse's DPI stages, DPI and sniper keys, report rate, button captions and button table.
#include "ui/mainwidget/devicePage/mousesettingscontroller.h"

#include "base/logging.h"
#include "data/customkeyinfo.h"
#include "data/devicefacts.h"
#include "data/macroeventinfo.h"
#include "data/xmlinterface.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/fixedtext.h"
#include "hid/keyassignment.h"
#include "hid/mainhidinterface.h"
#include "hid/mousekeytablereport.h"
#include "hid/mousekeytablesender.h"
#include "hid/mousesettingsreports.h"
#include "ui/mainwidget/devicePage/devicereportwriter.h"
#include "ui/mainwidget/devicePage/mouse/dmouseconfigview.h"
#include "ui/mainwidget/devicePage/mouse/dmousepage.h"
#include "ui/mainwidget/devicePage/mouse/dmouseperformanceview.h"
#include "ui/mainwidget/devicePage/profiledefaults.h"
#include "ui/mainwidget/devicePage/storedkeyitem.h"

#include <QCoreApplication>
#include <QHash>
#include <QLayout>
#include <QWidget>

namespace {

// The mouse picture's buttons by index: caption and key code (the forward and backward pairs share a code).
struct MouseButton
{
    // The table's index is the button's index on the mouse picture. The caption is translated only
    // when a button is chosen.
    const char *caption;
    int code;
};
const MouseButton kMouseButtons[] = { { QT_TRANSLATE_NOOP("DDevicePage", "Left Click"), 1 },
    { QT_TRANSLATE_NOOP("DDevicePage", "Dpi Loop"), 32 }, { QT_TRANSLATE_NOOP("DDevicePage", "Forward_L"), 16 },
    { QT_TRANSLATE_NOOP("DDevicePage", "Backward_L"), 8 }, { QT_TRANSLATE_NOOP("DDevicePage", "Right Click"), 2 },
    { QT_TRANSLATE_NOOP("DDevicePage", "Center Click"), 4 }, { QT_TRANSLATE_NOOP("DDevicePage", "Forward_R"), 16 },
    { QT_TRANSLATE_NOOP("DDevicePage", "Backward_R"), 8 } };
// The count comes from the table, 8 entries, and bounds chooseButton.
constexpr int kMouseButtonCount = int(sizeof(kMouseButtons) / sizeof(kMouseButtons[0]));

} // namespace

MouseSettingsController::MouseSettingsController(OpenedSource source, QObject *parent)
    : QObject(parent)
    , m_source(std::move(source))
{
}

void MouseSettingsController::setStore(xmlInterface *xml, const QByteArray &macroFilePath)
{
    m_xml = xml;
    // The macro file path is read when a macro assignment is sent to the button table.
    m_macroFilePath = macroFilePath;
}

void MouseSettingsController::createViews(QWidget *dpiHost, QWidget *performanceHost)
{
    // Both views become children of their hosts and go into the hosts' layouts, so each host needs
    // a layout. The later calls to m_configView and m_performanceView need this to have run.
    m_configView = new DmouseConfigView(dpiHost);
    dpiHost->layout()->addWidget(m_configView);
    // Any change in the DPI view sends the stages again.
    connect(m_configView, &DmouseConfigView::sigDpiConfigChanged, this, &MouseSettingsController::sendDpiStages);
    m_performanceView = new DMousePerformanceView(performanceHost);
    performanceHost->layout()->addWidget(m_performanceView);
    connect(m_performanceView, &DMousePerformanceView::sigCurIndexChanged_MouseRateNumIndex, this,
        &MouseSettingsController::setReportRate);
}

void MouseSettingsController::setButtonPage(DMousePage *page)
{
    m_buttonPage = page;
}

DMousePage *MouseSettingsController::buttonPage() const
{
    return m_buttonPage;
}

bool MouseSettingsController::isOpen() const
{
    const Opened opened = m_source();
    // The mouse counts as open only with a link, a store and a profile path.
    return opened.link && m_xml && !opened.profilePath.isEmpty();
}

bool MouseSettingsController::isFromOpenedMouse(QObject *source) const
{
    // Every link reaches these slots; only the opened mouse's counts. A call that no link made stands for it.
    auto *link = qobject_cast<DDeviceKeyboardLink *>(source);
    return isOpen() && (!link || link == m_source().link);
}

// ---- DPI, sniper, report rate, reset ---------------------------------------------------------------------------

void MouseSettingsController::stepDpiStage(QObject *source)
{
    if (isFromOpenedMouse(source))
        m_configView->selectNextDpiStage();
}

void MouseSettingsController::holdSniper(QObject *source, bool held)
{
    if (!isFromOpenedMouse(source))
        return;
    // Pressing and releasing both resend the stages. The release sends the stage stored in the
    // profile.
    m_sniperHeld = held;
    sendDpiStages();
}

void MouseSettingsController::sendDpiStages()
{
    if (!isOpen())
        return;
    const Opened opened = m_source();
    const QByteArray index = QByteArray::number(opened.profileIndex);
    const char *path = opened.profilePath.constData();
    // While the sniper key is held the mouse uses the sniper stage; the file keeps the stage chosen.
    const int stage = m_sniperHeld ? vuq::kMouseSniperStage : m_xml->getDpiUsingIndex(path, index.constData());
    QList<DpiInfo> stages;
    m_xml->getDpiList(path, index.constData(), stages);
    // No stages means a warning only: no report and no signal.
    if (stages.isEmpty()) {
        qCWarning(lcUi) << "the mouse profile" << opened.profileIndex << "has no DPI stages to send";
        return;
    }
    // The signal goes out whatever the queueing returned.
    vuq::queueSettingReport(opened.hid, vuq::buildMouseDpiReport(stages, stage), "Write DPI");
    emit dpiStagesSent(stages, stage);
}

void MouseSettingsController::setReportRate(int rateIndex)
{
    if (!isOpen())
        return;
    const Opened opened = m_source();
    const QByteArray index = QByteArray::number(opened.profileIndex);
    // A failed store is only logged; the report is still queued.
    if (!m_xml->setFunctionFeature(
            opened.profilePath.constData(), index.constData(), vuq::kMouseRateFeature, rateIndex))
        qCWarning(lcUi) << "cannot store the report rate of mouse profile" << opened.profileIndex;
    vuq::queueSettingReport(opened.hid, vuq::buildMouseRateReport(rateIndex), "Mouse RateReturn");
}

bool MouseSettingsController::sendProfileReset()
{
    return vuq::queueFactoryReset(m_source().hid);
}

void MouseSettingsController::attachProfileFile()
{
    const Opened opened = m_source();
    // The profile goes to the views and the button page; createViews must have run first.
    m_configView->setProfileXml(opened.profilePath.constData(), m_xml);
    if (m_buttonPage)
        m_buttonPage->setProfilePath(opened.profilePath.constData());
    m_performanceView->setProfileIndex(opened.profileIndex);
    m_configView->setProfileIndex(opened.profileIndex);
}

void MouseSettingsController::loadProfile(int profileIndex)
{
    // The views take the index given, not the source's current one.
    m_performanceView->setProfileIndex(profileIndex);
    m_configView->setProfileIndex(profileIndex);
    m_configView->loadCustomColors();
}

void MouseSettingsController::resendStoredRate()
{
    const Opened opened = m_source();
    if (!m_xml || opened.profilePath.isEmpty())
        return;
    const QByteArray index = QByteArray::number(opened.profileIndex);
    // The stored rate is shown, then passed to setReportRate, which stores it again and queues the
    // rate report.
    const int rate
        = m_xml->getFunctionFeature(opened.profilePath.constData(), index.constData(), vuq::kMouseRateFeature);
    m_performanceView->setRateReturnIndex(rate);
    setReportRate(rate);
}

// ---- the buttons -----------------------------------------------------------------------------------------------

void MouseSettingsController::chooseButton(int index)
{
    m_buttonIndex = index;
    // Index 6 gives caption Forward_R and code 16. An index out of range clears the caption but
    // keeps the previous code, and m_buttonIndex takes it anyway.
    if (index >= 0 && index < kMouseButtonCount) {
        m_buttonCode = kMouseButtons[index].code;
        m_buttonCaption = QCoreApplication::translate("DDevicePage", kMouseButtons[index].caption);
    } else {
        m_buttonCaption.clear();
    }
}

void MouseSettingsController::resetButtonCaptions()
{
    if (!m_buttonPage)
        return;
    // The page gets the current profile path before its captions return to the defaults.
    m_buttonPage->setProfilePath(m_source().profilePath.constData());
    m_buttonPage->resetAllButtonText();
}

QList<QString> MouseSettingsController::refreshCaptions()
{
    // Captions are reset first, so buttons without a stored item show their defaults.
    resetButtonCaptions();
    QList<QString> assigned;
    const Opened opened = m_source();
    if (!m_xml || opened.profilePath.isEmpty())
        return assigned;
    // The profile is read once; a key code stored twice shows its first item.
    CustomKeyInfo preset;
    vuq::setFixedText(preset.keyCode, QStringLiteral("-1"));
    QList<CustomKeyInfo> items;
    m_xml->getCustomKeys(
        opened.profilePath.constData(), QByteArray::number(opened.profileIndex).constData(), preset, items);
    QHash<int, int> firstOfCode;
    for (int i = 0; i < items.size(); ++i) {
        const QString code = vuq::fixedText(items.at(i).keyCode);
        assigned << code;
        // value(code, i) keeps the first index seen: items with codes 16, 8, 16 give 16 → 0 and 8
        // → 1. The returned list still holds all three codes, duplicates included.
        firstOfCode.insert(code.toInt(), firstOfCode.value(code.toInt(), i));
    }
    if (m_buttonPage) {
        // A duplicated code is painted once per occurrence, each time with its first item.
        for (const QString &code : qAsConst(assigned))
            m_buttonPage->setMouseKeyInfo(code.toInt(), items.at(firstOfCode.value(code.toInt())));
    }
    return assigned;
}

void MouseSettingsController::showSavedAssignment(int keyDec)
{
    if (!m_buttonPage)
        return;
    const Opened opened = m_source();
    const CustomKeyInfo info = vuq::readStoredKeyItem(m_xml, opened.profilePath, opened.profileIndex, keyDec);
    // Without a stored item the button shows the caption set by chooseButton.
    if (vuq::hasStoredItem(info))
        m_buttonPage->setMouseKeyInfo(keyDec, info);
    else
        m_buttonPage->setButtonText(keyDec, m_buttonCaption);
}

void MouseSettingsController::resetButtonCaption(int keyDec)
{
    if (m_buttonPage)
        m_buttonPage->resetButtonText(keyDec);
}

vuq::MouseKeyTableSender *MouseSettingsController::keyTableSender()
{
    // The sender is made once as a child and reused, so confirm reaches the sender that sent.
    if (!m_keyTable)
        m_keyTable = new vuq::MouseKeyTableSender(this);
    return m_keyTable;
}

void MouseSettingsController::sendKeyTable(int keyDec)
{
    // Key -1 sends nothing.
    if (keyDec == -1)
        return;
    const Opened opened = m_source();
    const CustomKeyInfo info = vuq::readStoredKeyItem(m_xml, opened.profilePath, opened.profileIndex, keyDec);
    // An assignment with a negative table action is not sent.
    if (vuq::mouseKeyTableAction(info) < 0)
        return;
    QList<MacroEventInfo> events;
    // Macro events are read only for a macro assignment with a store, by the name in the item's
    // Value field.
    if (vuq::assignmentKind(info) == vuq::KindMacro && m_xml)
        m_xml->getMacroItems(m_macroFilePath.constData(), vuq::fieldText(info.Value).c_str(), events);
    const vuq::MouseKeyTableTransfer transfer
        = vuq::buildMouseKeyTableTransfer(vuq::mouseKeyTableSlot(m_buttonIndex), info, events);
    // The transfer stays with the mouse it was made for, also when another device is opened meanwhile.
    const QPointer<MainHidInterFace> hid = opened.hid;
    keyTableSender()->send(
        [hid](const vuq::Report &report) { return hid ? hid->writeCmdData(report.data(), int(report.size())) : -1; },
        transfer);
}

void MouseSettingsController::confirmKeyTable(QObject *source)
{
    // Confirmations from other devices are ignored.
    if (isFromOpenedMouse(source))
        keyTableSender()->confirm();
}

void MouseSettingsController::showXYControls()
{
    // The XY controls are shown only with a button page that reports 1.
    m_configView->setEnableXYVisible(m_buttonPage && m_buttonPage->getSupportEnableXY() == 1);
}

void MouseSettingsController::restyle()
{
    // Both views must exist, as createViews makes them.
    m_performanceView->changAppTheme();
    m_configView->changAppTheme();
}

void MouseSettingsController::retranslate()
{
    // Both views refresh their texts; createViews must have run.
    m_performanceView->updataAllUI();
    m_configView->updataAllUI();
}
