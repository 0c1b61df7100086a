// The device controller's connection half: opening, serial number, effect lists, setters and getters.
#include "hid/ddevicekeyboardlink.h"

#include "base/logging.h"
#include "hid/ddevicehidcmdsend.h"
#include "hid/deviceanswertiming.h"
#include "hid/fixedtext.h"
#include "hid/hidreport.h"
#include "hid/mainhidinterface.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

using namespace vuq;

namespace {

// The transport opens by path; every device is opened with this one pair.
constexpr int kOpenVendorId = 0x0416;
constexpr int kOpenProductId = 0xB23C;

} // namespace

DDeviceKeyboardLink::DDeviceKeyboardLink(int linkIndex, QObject *parent)
    : QObject(parent)
    , m_linkIndex(linkIndex)
{
    m_reopenTimer = new QTimer(this);
    m_reopenTimer->setSingleShot(true);
    connect(m_reopenTimer, &QTimer::timeout, this, &DDeviceKeyboardLink::reopenDevice);
    m_inquiryRepeatTimer = new QTimer(this);
    m_inquiryRepeatTimer->setSingleShot(true);
    connect(m_inquiryRepeatTimer, &QTimer::timeout, this, &DDeviceKeyboardLink::repeatSerialInquiry);
}

DDeviceKeyboardLink::~DDeviceKeyboardLink()
{
    m_closing = true;
    m_reopenTimer->stop();
    m_inquiryRepeatTimer->stop();
    m_cmdSend.reset();
    // Closes the device; a device thread held up in a write that hangs is left to end on its own, with nothing
    // of it reaching this link.
    MainHidInterFace::closeAndRelease(m_hidInterface.release());
    // What the device thread sent before it ended lies in the event queue: the report copies are released here.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void DDeviceKeyboardLink::connectHid(hidStructInfo info)
{
    if (m_hidInterface) {
        qCWarning(lcHid) << "link" << m_linkIndex << "is already connected to" << fixedText(m_hidInfo.hidPath);
        return;
    }
    m_hidInfo = info;
    m_hidInterface = std::make_unique<MainHidInterFace>(m_linkIndex, modelName());
    MainHidInterFace *transport = m_hidInterface.get();
    connect(transport, &MainHidInterFace::sigOpenHidSuccessful, this, &DDeviceKeyboardLink::onOpenHidSuccessful);
    connect(transport, &MainHidInterFace::sigHidDataArrived, this, &DDeviceKeyboardLink::onHidDataArrived);
    connect(transport, &MainHidInterFace::sigHidSnGetOver, this, &DDeviceKeyboardLink::onHidSNDataArrived);
    connect(transport, &MainHidInterFace::sigHidWriteErrorInfo, this, &DDeviceKeyboardLink::onHidWriteErrorInfo);
    connect(
        transport, &MainHidInterFace::deviceStoppedAnswering, this, &DDeviceKeyboardLink::onTransportStoppedAnswering);
    connect(transport, &MainHidInterFace::commandWriteFailed, this, &DDeviceKeyboardLink::onTransportWriteFailed);
    // The transport knows from the start whether the device answers the handshake (only a keyboard does).
    transport->setDeviceType(m_hidInfo.type);
    openTransport();
    m_cmdSend = std::make_unique<DDeviceHidCmdSend>();
    m_cmdSend->setHidInterface(transport);
}

bool DDeviceKeyboardLink::openTransport()
{
    MainHidInterFace *transport = m_hidInterface.get();
    const QString path = fixedText(m_hidInfo.hidPath);
    m_serialWritten = false;
    m_inquiryRepeatTimer->stop(); // the opening sends an inquiry of its own
    m_serialInquiryOutstanding = transport->hidOpenPath(kOpenVendorId, kOpenProductId, path) == 0;
    if (!m_serialInquiryOutstanding) {
        qCWarning(lcHid) << "------------------------- *** Open hid device failed *** --------------------------"
                         << path;
        return false;
    }
    qCDebug(lcHid).noquote() << "------------------------- *** Open hid device successful *** "
                                "--------------------------hidInfo.hidPath:"
                             << path;
    transport->start(QThread::InheritPriority);
    return true;
}

void DDeviceKeyboardLink::onTransportStoppedAnswering(const QString &reason)
{
    if (m_closing)
        return;
    if (!m_notAnswering) {
        m_notAnswering = true;
        m_reopenDelayMs = deviceAnswerTiming().firstReopenDelayMs;
        emit deviceStoppedAnswering(reason);
    }
    scheduleReopen();
}

void DDeviceKeyboardLink::scheduleReopen()
{
    qCDebug(lcHid) << "opening" << modelName() << "again in" << m_reopenDelayMs << "ms";
    m_reopenTimer->start(m_reopenDelayMs);
    m_reopenDelayMs = std::min(2 * m_reopenDelayMs, deviceAnswerTiming().maxReopenDelayMs);
}

void DDeviceKeyboardLink::reopenDevice()
{
    MainHidInterFace *transport = m_hidInterface.get();
    // Closed by its owner meanwhile (the device left, or a firmware update takes it): nothing to reopen.
    if (m_closing || !transport || (!transport->isHidOpen() && !m_reopenFailed))
        return;
    transport->hidClose();
    // A device that cannot be opened now (still away, or busy) is tried again later; one that can is
    // watched as on the first opening and reports again when it still does not answer.
    m_reopenFailed = !openTransport();
    if (m_reopenFailed)
        scheduleReopen();
}

void DDeviceKeyboardLink::onTransportWriteFailed(int command)
{
    // Only an answer to the serial inquiry tells that a mouse works again (it answers no handshake), so an inquiry
    // whose write failed is sent again a handshake period later, until one is answered. Writes that keep failing
    // stop the transport meanwhile, and the opening that follows sends its own.
    if (command != cmd::SerialNumber || !m_serialInquiryOutstanding || m_closing)
        return;
    m_inquiryRepeatTimer->start(deviceAnswerTiming().handshakePeriodMs);
}

void DDeviceKeyboardLink::repeatSerialInquiry()
{
    MainHidInterFace *transport = m_hidInterface.get();
    if (!m_serialInquiryOutstanding || m_closing || !transport || transport->hasStoppedAnswering())
        return;
    const Report inquiry = buildSerialInquiryReport();
    if (transport->writeCmdData(inquiry.data(), kReportSize) == 0)
        qCDebug(lcHid) << "serial number inquiry sent again to" << modelName();
}

void DDeviceKeyboardLink::noteAnswer()
{
    if (!m_notAnswering || m_reopenTimer->isActive() || !m_hidInterface || m_hidInterface->hasStoppedAnswering())
        return;
    m_notAnswering = false;
    qCInfo(lcHid).noquote() << "device answers again:" << modelName() << fixedText(m_hidInfo.hidPath);
    emit deviceAnsweringAgain();
}

void DDeviceKeyboardLink::onOpenHidSuccessful()
{
    qCDebug(lcHid).noquote() << "USB serial port [Open] successful ..."
                             << " Connect hidName:" << modelName();
}

void DDeviceKeyboardLink::onHidWriteErrorInfo(QString errorInfo)
{
    qCWarning(lcHid).noquote() << errorInfo;
}

void DDeviceKeyboardLink::onHidSNDataArrived(void *handle, unsigned char *data, QString strHidName)
{
    Q_UNUSED(handle);
    Q_UNUSED(strHidName);
    const std::unique_ptr<unsigned char[]> report(data);
    if (m_closing || !m_cmdSend)
        return;
    // Only the answer to this opening's own inquiry counts: a 0x15 report that comes unasked changes nothing.
    if (!m_serialInquiryOutstanding) {
        qCDebug(lcHid) << "device" << modelName() << "sent a serial-number report nobody asked for; ignored";
        return;
    }
    m_serialInquiryOutstanding = false;
    const QString reported = QString::fromLatin1(reportText(data, kOffsetPayload, kSerialNumberLength));
    if (reported.size() == kSerialNumberLength) {
        m_deviceSn = reported;
    } else if (!m_serialWritten) {
        // The device has no serial number yet (or lost it in a firmware update): it gets one, at most once per
        // opening. One it had before an update, or that this link gave it before, is written back rather than
        // a new one, so that the device keeps its profile folder.
        m_serialWritten = true;
        m_deviceSn = m_cmdSend->writeSn(m_upgradeSn.isEmpty() ? m_deviceSn : m_upgradeSn);
        qCDebug(lcHid) << "device" << modelName() << "reported the serial number" << reported << "and was given"
                       << m_deviceSn;
    }
    m_hidInterface->setDeviceSn(m_deviceSn);
    // A device opened again after it stopped answering has told its lists already.
    if (m_lightInfoReady)
        return;
    if (m_hidInfo.type == kDeviceTypeKeyboard) {
        m_listAwaited = cmd::KeyEffectList;
        m_cmdSend->inquireLightMode();
    } else if (m_hidInfo.type == kDeviceTypeMouse) {
        m_listAwaited = cmd::MouseEffectLists;
        m_cmdSend->checkMouseLightModeList();
    }
}

bool DDeviceKeyboardLink::takesList(unsigned char command)
{
    // A list is taken only in answer to the link's own inquiry: a report of the same command that comes
    // unasked would replace the effects and the speed and brightness maxima the sliders use.
    if (m_listAwaited != command) {
        qCDebug(lcHid) << "device" << modelName() << "sent an effect list nobody asked for; ignored" << command;
        return false;
    }
    m_listAwaited = 0;
    return true;
}

void DDeviceKeyboardLink::takeKeyboardList(const unsigned char *data)
{
    qCDebug(lcHid) << "---------- *** Recvive [Light Mode Info] Successful *** ---------- ";
    m_keyboardLightTypeList = parseEffectList(data, kOffsetPayload);
    qCDebug(lcHid).noquote() << "-------------[Keyboard] hidName:" << modelName()
                             << " lightTypeList Num:" << m_keyboardLightTypeList.lightTypeList.size()
                             << "  SpeedMax:" << m_keyboardLightTypeList.speedMax
                             << "  BrightnessMax:" << m_keyboardLightTypeList.brightnessMax;
    m_listAwaited = cmd::SideEffectList;
    m_cmdSend->inquireSideLightMode();
}

void DDeviceKeyboardLink::takeSideList(const unsigned char *data)
{
    qCDebug(lcHid) << "---------- *** Recvive [Light Mode Info] Successful *** ---------- ";
    m_sideLightTypeList = parseEffectList(data, kOffsetPayload);
    qCDebug(lcHid).noquote() << "-------------[Side] hidName:" << modelName()
                             << "lightTypeList Num:" << m_sideLightTypeList.lightTypeList.size()
                             << "  SpeedMax:" << m_sideLightTypeList.speedMax
                             << "  BrightnessMax:" << m_sideLightTypeList.brightnessMax;
    markLightInfoReady();
}

void DDeviceKeyboardLink::takeMouseLists(const unsigned char *data)
{
    const MouseEffectLists lists = parseMouseEffectLists(data);
    m_mouseAroundLightTypeList = lists.around;
    m_mouseScrollLightTypeList = lists.scroll;
    m_mouseLogoLightTypeList = lists.logo;
    const struct
    {
        const char *prefix;
        const LightTypeListInfo &list;
    } logged[] = {
        { "----------------------------------- 01 lightTypeList.size:", lists.around },
        { "----------------------------------- 02 scrollLightTypeList.size:", lists.scroll },
        { "----------------------------------- 03 logoLightTypeList.size:", lists.logo },
    };
    for (const auto &line : logged) {
        qCDebug(lcHid).noquote() << line.prefix << line.list.lightTypeList.size() << " Speed:" << line.list.speedMax
                                 << "Brightness" << line.list.brightnessMax;
    }
    markLightInfoReady();
}

void DDeviceKeyboardLink::markLightInfoReady()
{
    m_lightInfoReady = true;
    m_lightInfoLoaded = true;
    emit sigLightInfoReady();
}

QString DDeviceKeyboardLink::modelName() const
{
    return fixedText(m_hidInfo.hidName);
}

void DDeviceKeyboardLink::setProfileXml(xmlInterface *xml, const char *profilePath)
{
    m_xml = xml;
    m_profilePath = QByteArray(profilePath ? profilePath : "");
}

void DDeviceKeyboardLink::setCurrentProfileIndex(int index)
{
    m_currentProfileIndex = index;
}

void DDeviceKeyboardLink::setUpgradeSn(QString sn)
{
    m_upgradeSn = sn;
}

void DDeviceKeyboardLink::setOnboardMode(int mode)
{
    m_onboardMode = mode;
}

void DDeviceKeyboardLink::setKeyPositions(QMap<int, QPoint> positions)
{
    m_keyPositions = std::move(positions);
}

void DDeviceKeyboardLink::setKeyboardLedType(int type)
{
    m_keyboardLedType = type;
}

void DDeviceKeyboardLink::setLightDealMain(KeyEffectTarget *engine)
{
    m_lightDealMain = engine;
}

void DDeviceKeyboardLink::setMouseAroundLedType(int type)
{
    m_mouseAroundLedType = type;
}

void DDeviceKeyboardLink::setMouseScrollLedType(int type)
{
    m_mouseScrollLedType = type;
}

void DDeviceKeyboardLink::setMouseLogoLedType(int type)
{
    m_mouseLogoLedType = type;
}

void DDeviceKeyboardLink::setMouseLightDealMain(MouseEffectTarget *engine)
{
    m_mouseLightDealMain = engine;
}

MainHidInterFace *DDeviceKeyboardLink::getHidInterface() const
{
    return m_hidInterface.get();
}

QString DDeviceKeyboardLink::getDeviceSnInfo() const
{
    return m_deviceSn;
}

LightTypeListInfo DDeviceKeyboardLink::getKeyboardLightTypeList() const
{
    return m_keyboardLightTypeList;
}

LightTypeListInfo DDeviceKeyboardLink::getSideLightTypeList() const
{
    return m_sideLightTypeList;
}

LightTypeListInfo DDeviceKeyboardLink::getMouseAroundLightTypeList() const
{
    return m_mouseAroundLightTypeList;
}

LightTypeListInfo DDeviceKeyboardLink::getMouseScrollLightTypeList() const
{
    return m_mouseScrollLightTypeList;
}

LightTypeListInfo DDeviceKeyboardLink::getMouseLogoLightTypeList() const
{
    return m_mouseLogoLightTypeList;
}

bool DDeviceKeyboardLink::isLightInfoReady() const
{
    return m_lightInfoReady;
}

bool DDeviceKeyboardLink::isLightInfoLoaded() const
{
    return m_lightInfoLoaded;
}
