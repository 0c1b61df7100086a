/*
 * Each public method builds one 64-byte report, using a builder or makeReport with the command
 * alone, and hands it to queue, which passes it to the transport interface. A refused report
 * leaves one warning line naming the operation.
 */
#include "hid/ddevicehidcmdsend.h"

#include "base/logging.h"
#include "hid/linkreports.h"
#include "hid/mainhidinterface.h"

using namespace vuq;

DDeviceHidCmdSend::DDeviceHidCmdSend(QObject *parent)
    : QObject(parent)
{
}

// May stay null; every send then fails and logs.
void DDeviceHidCmdSend::setHidInterface(MainHidInterFace *hidInterface)
{
    m_hidInterface = hidInterface;
}

bool DDeviceHidCmdSend::queue(const unsigned char *report)
{
    // False when there is no interface or when writeCmdData returns a negative value.
    return m_hidInterface && m_hidInterface->writeCmdData(report, kReportSize) >= 0;
}

QString DDeviceHidCmdSend::writeSn(QString sn)
{
    // Payload texts are single-byte; the text returned is exactly what the device will report back.
    const QByteArray serial = (sn.isEmpty() ? newSerialNumber() : sn).toLatin1().left(kSerialNumberLength);
    const Report report = buildSerialNumberReport(serial);
    if (!queue(report.data()))
        qCWarning(lcHid) << "USB serial port [Write SN] Failed ...";
    // Returned even when queueing failed.
    return QString::fromLatin1(serial);
}

void DDeviceHidCmdSend::writeSixKey(const unsigned char *keys)
{
    // The report built here lives until the end of the full expression, so its data pointer stays
    // valid during queue.
    if (!queue(buildSixKeyReport(keys).data()))
        qCWarning(lcHid) << "USB serial port [Write Key] Failed ...";
}

void DDeviceHidCmdSend::writeFullKey(const unsigned char *report)
{
    if (!queue(buildFullKeyReport(report).data()))
        qCWarning(lcHid) << "USB serial port [Write Key] Failed ...";
}

void DDeviceHidCmdSend::sendMultimediaWebToolData(const unsigned char *bits)
{
    if (!queue(buildMultimediaReport(bits).data()))
        qCWarning(lcHid) << "USB serial port [Write Multimedia] Failed ...";
}

void DDeviceHidCmdSend::writeMouseKey(const unsigned char *state)
{
    if (!queue(buildMouseKeyReport(state).data()))
        qCWarning(lcHid) << "USB serial port [Write MouseKey] Failed ...";
}

void DDeviceHidCmdSend::inquireLightMode()
{
    // Inquiries set no payload here, only the command.
    if (!queue(makeReport(cmd::KeyEffectList).data()))
        qCWarning(lcHid) << "---------- *** Inquire [Light Mode] Failed *** ----------";
}

void DDeviceHidCmdSend::inquireSideLightMode()
{
    if (!queue(makeReport(cmd::SideEffectList).data()))
        qCWarning(lcHid) << "---------- *** Inquire [Side Light Mode] Failed *** ----------";
}

void DDeviceHidCmdSend::checkMouseLightModeList()
{
    if (!queue(makeReport(cmd::MouseEffectLists).data()))
        qCWarning(lcHid) << "USB serial port [Check Mouse Light mode list] Failed ...";
}
