// Inbound reports of a keyboard link and a mouse link, each connected to a simulated device with a profile that
// assigns keys: every fuzzed report is handed to the link as its device thread hands one over. Programs that an
// assignment would start go to a fake launcher.
#include "fuzzsupport.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/fixedtext.h"
#include "hid/hidreport.h"
#include "platform/launcher_fake.h"

#include "data/xmlinterface.h"
#include "hidsim.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

struct Links
{
    vuq::FakeLauncher launcher;
    QTemporaryDir dir;
    xmlInterface xml;
    QByteArray profile;
    std::unique_ptr<DDeviceKeyboardLink> keyboard;
    std::unique_ptr<DDeviceKeyboardLink> mouse;
};

std::unique_ptr<DDeviceKeyboardLink> connectLink(const hidsim::DeviceConfig &config, int type, Links &links)
{
    hidsim::DeviceConfig sane = config;
    sane.serial = "0123456789abcdef0123456789abcdef";
    const hidsim::Device device = hidsim::addDevice(sane);
    hidStructInfo info;
    vuq::setFixedText(info.hidPath, QString::fromStdString(device.path()));
    vuq::setFixedText(info.hidName, type == 1 ? QStringLiteral("Kq9") : QStringLiteral("Kbx027QQQQ"));
    info.type = type;
    auto link = std::make_unique<DDeviceKeyboardLink>(type + 1);
    link->connectHid(info);
    if (!QTest::qWaitFor([&] { return link->isLightInfoReady(); }, 5000))
        qFatal("the simulated device did not get ready");
    link->setProfileXml(&links.xml, links.profile.constData());
    return link;
}

Links &links()
{
    static Links *made = [] {
        auto *l = new Links;
        hidsim::reset();
        l->profile = QFile::encodeName(vuqtest::copyFixture(QStringLiteral("link/dulvexProFile.xml"), l->dir));
        l->keyboard = connectLink(hidsim::DeviceConfig::keyboard(), 0, *l);
        l->mouse = connectLink(hidsim::DeviceConfig::mouse(), 1, *l);
        return l;
    }();
    return *made;
}

void feed(DDeviceKeyboardLink *link, const uint8_t *data, size_t size)
{
    // The link owns the copy, as it owns every report copy of its device thread.
    auto *report = new unsigned char[vuq::kReportSize]();
    std::memcpy(report, data, std::min(size, size_t(vuq::kReportSize)));
    link->onHidDataArrived(report, vuq::kReportSize, 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    vuqfuzz::ensureApplication();
    Links &l = links();
    // The first byte picks the link; the rest is a run of 64-byte reports.
    if (size < 1)
        return 0;
    DDeviceKeyboardLink *link = (data[0] & 1) ? l.mouse.get() : l.keyboard.get();
    for (size_t at = 1; at < size; at += vuq::kReportSize)
        feed(link, data + at, size - at);
    QCoreApplication::processEvents();
    // The simulator logs every write (answers, handshakes) for tests to look at; nothing here looks, and a long run
    // would otherwise keep millions of them.
    hidsim::clearWrites();
    return 0;
}
