// The discovery half of MainHidInterFace: enumeration, the information query and the scan results.
#include "hid/mainhidinterface.h"

#include "base/deviceids.h"
#include "base/logging.h"
#include "data/ddatamanager.h"
#include "data/logcollectclass.h"
#include "hid/deviceinformation.h"
#include "hid/fixedtext.h"
#include "platform/usbport.h"

#include <hidapi.h>

#include <QElapsedTimer>

#include <utility>

using namespace vuq;

namespace {

const QString kUnknownModel = QStringLiteral("Hid Name");
const QString kNoAnswer = QStringLiteral("Keyboard Name");
const QString kOpenError = QStringLiteral("Open error");
constexpr int kOpenAttempts = 4;
// The device answers the information request within this time, with two reports.
constexpr int kInformationWaitMs = 250;
// A build-date report read in place of the information report makes the query ask again, this often at most.
constexpr int kInformationExchanges = 3;
// The vendor interface is interface 2: Windows paths carry "mi_02" (matched case-sensitively), hidraw paths only
// the interface number.
const QString kVendorInterfaceTag = QStringLiteral("mi_02");

bool isVendorInterface(const hid_device_info &device)
{
    return device.interface_number == kVendorInterfaceNumber
        || QString::fromLatin1(device.path).contains(kVendorInterfaceTag, Qt::CaseSensitive);
}

int hexId(const char *text)
{
    return QString::fromLatin1(text).toInt(nullptr, 16);
}

const SupportHidInfo *supportEntryFor(const QList<SupportHidInfo> &supported, const hid_device_info &device)
{
    for (const SupportHidInfo &entry : supported) {
        if (hexId(entry.Vid) == device.vendor_id && hexId(entry.Pid) == device.product_id)
            return &entry;
    }
    return nullptr;
}

QString wideText(const wchar_t *text)
{
    return text ? QString::fromWCharArray(text) : QString();
}

hidStructInfo scannedDevice(const hid_device_info &device, int type)
{
    hidStructInfo info;
    info.vid = device.vendor_id;
    info.pid = device.product_id;
    setFixedText(info.hidPath, QString::fromLatin1(device.path));
    setFixedText(info.manufacturer, wideText(device.manufacturer_string));
    setFixedText(info.product, wideText(device.product_string));
    setFixedText(info.hidName, kUnknownModel);
    info.type = type;
    return info;
}

// Reads one report, waiting no later than the deadline; the read's result.
int readBefore(hid_device *handle, unsigned char *report, const QElapsedTimer &clock)
{
    const int remaining = static_cast<int>(qMax<qint64>(0, kInformationWaitMs - clock.elapsed()));
    return hid_read_timeout(handle, report, kReportSize, remaining);
}

} // namespace

void MainHidInterFace::getHidList(int kind)
{
    m_scanning = true;
    m_holdingLines = true;
    m_heldLines.clear();
    if (kind == kScanFull) {
        m_foundDevices.clear();
        m_informationEntries.clear();
        m_firmwareInfos.clear();
    }
    const QList<SupportHidInfo> supported = DDataManager::getInstance()->getSupportHidList();
    QStringList foundPaths;
    QStringList newPaths; // listed, and not held before this scan
    hid_device_info *devices = hid_enumerate(0, 0);
    for (const hid_device_info *device = devices; device; device = device->next) {
        if (!device->path || !isVendorInterface(*device))
            continue;
        const SupportHidInfo *entry = supportEntryFor(supported, *device);
        if (!entry)
            continue;
        scanLine([vid = device->vendor_id, pid = device->product_id, nucName = QString::fromLatin1(entry->nucName)] {
            qCDebug(lcHid) << "-------------------------- ************** vidNum:" << vid << " pidNum : " << pid
                           << "  nucName:" << nucName;
        });
        const QString path = QString::fromLatin1(device->path);
        foundPaths.append(path);
        // Whatever the kind of scan, a listed device the scanner does not hold yet is new: a scan that saw the
        // device gone does not hide it from the next one when it came back in between.
        if (!m_foundDevices.contains(path)) {
            m_foundDevices.insert(path, scannedDevice(*device, entry->type));
            newPaths.append(path);
        }
    }
    hid_free_enumeration(devices);

    // Every new device is asked, so two devices plugged in together both get their model name. One that gave no
    // usable answer before is asked again only by a scan its wait allows (or once the system enumerated it anew):
    // other devices coming and going do not make it asked more often.
    int unanswered = 0;
    bool kept = false; // a new device answered and is listed
    const bool askSilent = kind == kScanFull || m_askSilentDevices;
    for (const QString &path : qAsConst(newPaths)) {
        const QString instance = hidNodeInstanceOf(path);
        const auto silent = m_silentDevices.constFind(path);
        if (!askSilent && silent != m_silentDevices.cend() && !instance.isEmpty() && *silent == instance) {
            m_foundDevices.remove(path);
            ++unanswered;
            continue;
        }
        const bool answered = queryAndKeep(path);
        if (answered)
            m_silentDevices.remove(path);
        else
            m_silentDevices.insert(path, instance);
        unanswered += answered ? 0 : 1;
        kept = kept || m_foundDevices.contains(path);
    }
    // And whatever the kind of scan, a device no longer listed is dropped with what it told.
    dropUnlisted(foundPaths);

    // A scan that lists what the last one listed and keeps no new device (a silent device asked again, again
    // without an answer) has nothing to tell but that.
    const bool changed = kind == kScanFull || kept || foundPaths != m_listedPaths;
    m_listedPaths = foundPaths;
    m_holdingLines = false;
    const QList<std::function<void()>> held = std::exchange(m_heldLines, {});
    if (changed) {
        for (const std::function<void()> &write : held)
            write();
    } else if (unanswered > 0) {
        qCDebug(lcHid).noquote() << "device scan: nothing changed," << unanswered
                                 << "listed device(s) still not answering";
    } else {
        qCDebug(lcHid).noquote() << "device scan: nothing changed";
    }

    publishScanResults(unanswered > 0);
    emit sigGetHidListSuccessful();
    m_scanning = false;
    if (changed)
        qCDebug(lcHid).noquote() << "\n\n---------------------------------------------------- ***** [ Main_thread Get "
                                    "hid list over ] ****** ----------------------------------------------------\n\n";
}

void MainHidInterFace::scanLine(std::function<void()> write)
{
    if (m_holdingLines)
        m_heldLines.append(std::move(write));
    else
        write();
}

bool MainHidInterFace::queryAndKeep(const QString &path)
{
    ++m_queryCount;
    const InformationAnswer answer = queryInformation(path);
    auto device = m_foundDevices.find(path);
    if (device == m_foundDevices.end())
        return true;
    if (!m_hidNameList.contains(answer.model)) {
        m_foundDevices.erase(device);
        if (answer.model == kOpenError)
            return true;
        // A garbled answer, or one that names no model of the display list, is asked again like a silent
        // device: the device may have been busy, and it shows up once it answers properly.
        if (answer.cut || answer.model != kNoAnswer)
            noteUnusableAnswer(path, answer);
        return false;
    }
    m_unusableAnswerLogged.remove(path);
    setFixedText(device->hidName, answer.model);
    setFixedText(device->chipName, chipNameFromKeyText(m_informationEntries.value(path).key));
    return true;
}

void MainHidInterFace::noteUnusableAnswer(const QString &path, const InformationAnswer &answer)
{
    // Once per device until it answers properly or leaves: it is asked again with a growing wait meanwhile.
    if (m_unusableAnswerLogged.contains(path))
        return;
    m_unusableAnswerLogged.insert(path);
    const QString line = answer.cut
        ? QStringLiteral("Get hid device info: [ReadFile 0x0d - answer cut short, asking again] %1").arg(path)
        : QStringLiteral("Get hid device info: [ReadFile 0x0d - no known model \"%1\", asking again] %2")
              .arg(oneLogLine(answer.model), path);
    // The warning reaches the daily log through the program's message routing: it is not written there again.
    qCWarning(lcHid).noquote() << line;
}

void MainHidInterFace::dropUnlisted(const QStringList &listed)
{
    const auto drop = [&listed](auto &byPath) {
        for (auto it = byPath.begin(); it != byPath.end();)
            it = listed.contains(it.key()) ? std::next(it) : byPath.erase(it);
    };
    drop(m_foundDevices);
    drop(m_informationEntries);
    drop(m_firmwareInfos);
    for (auto it = m_unusableAnswerLogged.begin(); it != m_unusableAnswerLogged.end();)
        it = listed.contains(*it) ? std::next(it) : m_unusableAnswerLogged.erase(it);
    drop(m_silentDevices);
}

void MainHidInterFace::publishScanResults(bool unansweredListed)
{
    QMap<QString, QString> firmwareInfoMap;
    for (const InformationEntry &entry : qAsConst(m_informationEntries))
        firmwareInfoMap.insert(entry.key, entry.value);
    QMutexLocker locker(&m_resultLock);
    m_hidStructInfoList = m_foundDevices.values();
    m_hidFirmwareInfoList = m_firmwareInfos.values();
    m_firmwareInfoMap = firmwareInfoMap;
    m_unansweredListed = unansweredListed;
}

QString MainHidInterFace::getHidDeviceInfo(QString path)
{
    return queryInformation(path).model;
}

MainHidInterFace::InformationAnswer MainHidInterFace::queryInformation(const QString &path)
{
    InformationAnswer answer { kNoAnswer, false };
    hid_device *handle = nullptr;
    for (int attempt = 0; attempt < kOpenAttempts && !handle; ++attempt)
        handle = hid_open_path(path.toLatin1().constData());
    if (!handle) {
        scanLine([] {
            qCDebug(lcHid) << "\nUnable to open Hid\n";
            DDataManager::getInstance()->writeLog(
                QStringLiteral("Get hid device info start: [Open_path - Unable to open Hid]"));
        });
        answer.model = kOpenError;
        return answer;
    }
    for (int exchange = 0; exchange < kInformationExchanges; ++exchange) {
        if (informationExchange(handle, path, &answer))
            break;
    }
    hid_close(handle);
    return answer;
}

bool MainHidInterFace::informationExchange(hid_device *handle, const QString &path, InformationAnswer *answer)
{
    const Report request = buildInformationQueryReport();
    const int written = hid_write(handle, request.data(), kReportSize);
    if (written != kReportSize) {
        scanLine([path, written, error = wideText(hid_error(handle))] {
            qCWarning(lcHid) << "information request failed" << path << written << error;
        });
        return true;
    }
    if (hid_set_nonblocking(handle, 1) != 0) {
        scanLine([path, error = wideText(hid_error(handle))] {
            qCWarning(lcHid) << "device" << path << "stays in blocking mode:" << error;
        });
    }
    QElapsedTimer clock;
    clock.start();
    unsigned char report[kReportSize] = {};
    const int read = readBefore(handle, report, clock);
    if (read <= 0 || (read > kOffsetCommand && report[kOffsetCommand] != cmd::Information))
        return true;
    // The text ends with a zero inside the report; an answer without its end was cut on the way (or garbled) and
    // names nothing: the device counts as not having answered.
    if (!holdsWholeText(report, read, kOffsetPayload)) {
        answer->cut = true;
        return true;
    }
    const QString text = QString::fromLatin1(reportText(report, kOffsetPayload));
    const QString numbered = numberedInformationText(m_queryCount, text);
    if (!isInformationText(numbered)) {
        scanLine([] {
            DDataManager::getInstance()->writeLog(
                QStringLiteral("Get hid device info start: [ReadFile 0x0d - Read_InfoError goto Loop]"));
        });
        return false;
    }
    answer->cut = false;
    answer->model = informationModelName(numbered);
    m_firmwareInfos.insert(path, firmwareInfoFromText(text, path));

    unsigned char buildDate[kReportSize] = {};
    if (readBefore(handle, buildDate, clock) <= 0)
        return true;
    const QString date = firmwareBuildDate(QString::fromLatin1(reportText(buildDate, kOffsetPayload)));
    const InformationEntry entry { informationKeyText(numbered), informationValueText(numbered, date) };
    scanLine([entry] {
        qCDebug(lcHid) << "------------------------------- Key:" << entry.key << "  Value:" << entry.value;
    });
    m_informationEntries.insert(path, entry);
    return true;
}

void MainHidInterFace::setHidNameList(QStringList list)
{
    m_hidNameList = list;
}

QList<hidStructInfo> MainHidInterFace::getHidStructInfoList()
{
    QMutexLocker locker(&m_resultLock);
    return m_hidStructInfoList;
}

QList<HidFirmwareInfo> MainHidInterFace::getHidFirmwareInfoList()
{
    QMutexLocker locker(&m_resultLock);
    return m_hidFirmwareInfoList;
}

QMap<QString, QString> MainHidInterFace::getFirmwareInfoMap()
{
    QMutexLocker locker(&m_resultLock);
    return m_firmwareInfoMap;
}

bool MainHidInterFace::hasUnansweredDevices()
{
    QMutexLocker locker(&m_resultLock);
    return m_unansweredListed;
}

bool MainHidInterFace::isScanning()
{
    return m_scanning;
}
