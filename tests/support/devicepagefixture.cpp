/*
 * Builds a device page for tests. The constructor resets the simulated HID bus and the user
 * folder, fills the data manager's model tables, and creates an xmlInterface and a DDevicePage
 * wired together. Tests add simulated devices, kept by path in m_devices, and pass their
 * hidStructInfo records to the page through scan, as the main window would. A device counts as
 * opened once the page's current HID path equals the device's path. Reports the page wrote are
 * read back from the hidsim write log and filtered by command byte, and the destructor removes the
 * page before the store and the devices.
 */
#include "devicepagefixture.h"

#include "data/ddatamanager.h"
#include "data/hidlistinfo.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/fixedtext.h"
#include "hid/hidreport.h"
#include "reportflush.h"
#include "testsupport.h"
#include "ui/mainwidget/devicePage/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/keyboard/colorwheeltool.h"
#include "ui/widgets/cbnotice.h"

#include <QByteArray>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <chrono>

namespace vuqtest {

// Each serial is 32 hexadecimal characters; A and B are two keyboards, M is the mouse.
const QString DevicePageFixture::kSerialA = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
const QString DevicePageFixture::kSerialB = QStringLiteral("FEDCBA9876543210FEDCBA9876543210");
const QString DevicePageFixture::kSerialM = QStringLiteral("AAAABBBBCCCCDDDDAAAABBBBCCCCDDDD");

namespace {

// Ten seconds: the limit for each wait in openKeyboard and openMouseBeside.
constexpr int kOpenWaitMs = 10000;

// Every model gets the same 600 x 200 size; only the name and key count differ.
HidListInfo listInfo(const char *model, int keys)
{
    HidListInfo info {};
    vuq::setFixedText(info.hidName, QString::fromLatin1(model));
    info.keyNum = keys;
    info.SizeWidth = 600;
    info.SizeHeight = 200;
    return info;
}

QString userFolder()
{
    return DDataManager::getInstance()->getUserConfigPath();
}

} // namespace

// The model name is written into hidName, so the page looks up its tables by the model rather than
// by the simulated product string.
hidStructInfo deviceRecord(const hidsim::DeviceConfig &config, const char *model, int type)
{
    hidStructInfo info;
    info.vid = config.vid;
    info.pid = config.pid;
    vuq::setFixedText(info.hidPath, QString::fromStdString(config.path));
    vuq::setFixedText(info.manufacturer, QString::fromStdString(config.manufacturer));
    vuq::setFixedText(info.product, QString::fromStdString(config.product));
    vuq::setFixedText(info.hidName, QString::fromLatin1(model));
    info.type = type;
    return info;
}

DevicePageFixture::DevicePageFixture(const char *keyboardModel)
    : m_keyboardModel(keyboardModel)
{
    // Resetting the bus and deleting the user folder first keeps devices and saved profiles from
    // an earlier test out of this one.
    hidsim::reset();
    QDir(userFolder()).removeRecursively();
    DDataManager *data = DDataManager::getInstance();
    data->setKeyNumMap({ { keyboardModel, 104 }, { kMouseModel, 8 } });
    data->setHidListInfoMap(
        { { keyboardModel, listInfo(keyboardModel, 104) }, { kMouseModel, listInfo(kMouseModel, 8) } });
    data->setProductNameMap({ { keyboardModel, QStringLiteral("VUQ") } });
    data->setLikeNameMap({ { keyboardModel, QStringLiteral("K104 Pro") } });
    m_xml = std::make_unique<xmlInterface>();
    m_page = std::make_unique<DDevicePage>();
    // The prompt runner returns 0 at once without showing the dialog, so no prompt blocks a test.
    m_page->setXmlInterface("", m_xml.get());
    m_page->setPromptRunner([](QDialog *) { return 0; });
    m_page->resize(1400, 800);
}

// The page was handed m_xml's raw pointer, so it is destroyed first. The bus is reset only after
// the device handles are gone.
DevicePageFixture::~DevicePageFixture()
{
    m_page.reset();
    m_xml.reset();
    m_devices.clear();
    hidsim::reset();
}

hidStructInfo DevicePageFixture::addKeyboard(const char *path, const QString &serial)
{
    // The config is built under the name "kb" plus the path, and then its path and serial are
    // overwritten.
    hidsim::DeviceConfig config = hidsim::DeviceConfig::keyboard(std::string("kb") + path);
    config.path = path;
    config.serial = serial.toStdString();
    return addKeyboard(config);
}

hidStructInfo DevicePageFixture::addKeyboard(hidsim::DeviceConfig config)
{
    // std::map::emplace leaves an existing entry alone, so adding a second device at the same path
    // keeps the first Device in the map.
    m_devices.emplace(config.path, hidsim::addDevice(config));
    return deviceRecord(config, m_keyboardModel, 0);
}

hidStructInfo DevicePageFixture::addMouse(const char *path, const QString &serial)
{
    hidsim::DeviceConfig config = hidsim::DeviceConfig::mouse(std::string("m") + path);
    config.path = path;
    config.serial = serial.toStdString();
    m_devices.emplace(config.path, hidsim::addDevice(config));
    return deviceRecord(config, kMouseModel, 1);
}

bool DevicePageFixture::openKeyboard(const char *path, const QString &serial)
{
    hidsim::DeviceConfig config = hidsim::DeviceConfig::keyboard(std::string("kb") + path);
    config.path = path;
    config.serial = serial.toStdString();
    return openKeyboard(config);
}

// The scan lists only this keyboard and reports it as an arrival (change 1).
bool DevicePageFixture::openKeyboard(hidsim::DeviceConfig config)
{
    const QString path = QString::fromStdString(config.path);
    scan({ addKeyboard(config) }, 1);
    return QTest::qWaitFor([&] { return m_page->getCurrentHidPath() == path; }, kOpenWaitMs);
}

// The path must match addMouse's default. The mouse is appended to the devices the page already
// knows, so the open keyboard stays in the scanned list. The wait for a link comes before the
// simulated tile click because the click needs an existing link.
bool DevicePageFixture::openMouseBeside()
{
    const QString mousePath = QStringLiteral("/dev/hidraw6");
    QList<hidStructInfo> devices = m_page->getHidStructInfoList();
    devices << addMouse();
    scan(devices, 1);
    if (!QTest::qWaitFor([&] { return m_page->getKeyboardLink(mousePath) != nullptr; }, kOpenWaitMs))
        return false;
    m_page->onHomePageDeviceItemClicked(mousePath);
    return QTest::qWaitFor([&] { return m_page->getCurrentHidPath() == mousePath; }, kOpenWaitMs);
}

// The change notice is sent only when loadHidList returns false and a change was given; change 1
// means arrival and 0 means removal.
void DevicePageFixture::scan(const QList<hidStructInfo> &list, int change)
{
    if (!m_page->loadHidList(list) && change >= 0)
        m_page->deviceHaveChanged(change == 1, QStringLiteral("hidPath"));
}

// Throws std::out_of_range for a path that was never added.
hidsim::Device &DevicePageFixture::device(const char *path)
{
    return m_devices.at(path);
}

QString DevicePageFixture::profileFile(const QString &model, const QString &serial)
{
    return userFolder() + QLatin1Char('/') + model + QLatin1Char('/') + serial + QStringLiteral("/dulvexProFile.xml");
}

void DevicePageFixture::loadTheme(const QString &fixture, bool backgroundImage)
{
    DDataManager *data = DDataManager::getInstance();
    data->setBgImageIsUsing(backgroundImage);
    data->loadThemeFile(fixturePath(fixture));
}

// The old file is removed first because QFile::copy does not overwrite. Owner read/write is set
// because the copy keeps the fixture's permissions, which would leave a read-only fixture
// unwritable for the page.
bool DevicePageFixture::placeProfile(const QString &fixture, const QString &model, const QString &serial)
{
    const QString target = profileFile(model, serial);
    QFile::remove(target);
    return QDir().mkpath(QFileInfo(target).path()) && QFile::copy(fixturePath(fixture), target)
        && QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
}

// from is applied after handshakes are dropped, so it indexes the non-handshake reports. For
// example, with logged reports H, A, H, B and from 1, the result is B.
QList<QByteArray> DevicePageFixture::reportsTo(const char *path, int from)
{
    QList<QByteArray> reports;
    for (const hidsim::WriteRecord &record : hidsim::writesTo(path)) {
        if (record.command() != vuq::cmd::Handshake)
            reports << QByteArray(
                reinterpret_cast<const char *>(record.data.data()), static_cast<int>(record.data.size()));
    }
    return reports.mid(from);
}

QList<QByteArray> DevicePageFixture::reportsOf(uint8_t command, const char *path, int from)
{
    QList<QByteArray> reports;
    for (const QByteArray &report : reportsTo(path, from)) {
        // The size check guards the read of byte 1, the command byte.
        if (report.size() > 1 && static_cast<uint8_t>(report.at(1)) == command)
            reports << report;
    }
    return reports;
}

bool DevicePageFixture::waitForReports(uint8_t command, int count, const char *path, int timeoutMs)
{
    return hidsim::waitForCommand(path, command, count, std::chrono::milliseconds(timeoutMs));
}

bool DevicePageFixture::flush(const char *path) const
{
    // Returns false when the page has no link for path, for example when the device was never
    // opened.
    const DDeviceKeyboardLink *link = m_page->getKeyboardLink(QString::fromLatin1(path));
    return link && flushReports(link->getHidInterface(), path);
}

QString DevicePageFixture::lastNotice() const
{
    // Returns the text of the first CbNotice that findChild finds, or an empty string when the
    // page has none.
    const CbNotice *notice = m_page->findChild<CbNotice *>();
    return notice ? notice->text() : QString();
}

ColorWheelTool *DevicePageFixture::lightingEditor() const
{
    return m_page->findChild<ColorWheelTool *>();
}

QObject *DevicePageFixture::findOwnWidget(const char *name, const QMetaObject *type) const
{
    // The page's form first; then the forms of the components it holds (the lighting editor, the key pages),
    // never a device list entry, whose names repeat the page's.
    QWidget *inComponent = nullptr;
    for (QWidget *found : m_page->findChildren<QWidget *>(QLatin1String(name))) {
        if (!type->cast(found))
            continue;
        bool component = false;
        bool listEntry = false;
        for (QObject *up = found->parent(); up && up != m_page.get(); up = up->parent()) {
            // A component is recognised by any ancestor between the widget and the page whose
            // class name does not start with 'Q', that is, a class that is not part of Qt.
            component = component || !QByteArray(up->metaObject()->className()).startsWith('Q');
            listEntry = listEntry || qobject_cast<DDeviceListItem *>(up) != nullptr;
        }
        // A match with only Qt-class ancestors belongs to the page's own form and is returned
        // immediately.
        if (!component)
            return found;
        // Only the first component match outside device list entries is kept, as the fallback.
        if (!listEntry && !inComponent)
            inComponent = found;
    }
    // When nothing matches, a warning is logged and null is returned.
    if (!inComponent)
        qWarning("no widget %s", name);
    return inComponent;
}

} // namespace vuqtest
