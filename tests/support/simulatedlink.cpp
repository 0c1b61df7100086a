/*
 * Drives a device link against a simulated HID device. The constructor and destructor reset the
 * simulated bus. open adds a device, copies a profile fixture into a private temporary folder,
 * connects the link and waits until it is ready before it hands over the profile. Every report the
 * device receives is read back from the simulator's write log and rendered as its command plus its
 * state bytes in hex. The inject helpers feed the device one report and poll those logs until
 * enough replies of a command have arrived. Every wait gives up after five seconds.
 */
#include "simulatedlink.h"

#include "hid/fixedtext.h"
#include "hid/hidreport.h"
#include "testsupport.h"

#include <QtTest>

namespace vuqtest {

namespace {

constexpr int kWaitMs = 5000;

QString describe(const hidsim::WriteRecord &record)
{
    // hex(from, count) renders record bytes from to from+count-1 as lowercase hex, so a key report
    // becomes "04:" plus sixteen digits for bytes 6 to 13. A mouse report joins bytes 6 and 11
    // with no separator.
    const auto hex = [&](int from, int count) {
        QByteArray bytes;
        for (int i = from; i < from + count; ++i)
            bytes.append(static_cast<char>(record.at(static_cast<size_t>(i))));
        return QString::fromLatin1(bytes.toHex());
    };
    // The command takes at least two lowercase hex digits, so 4 reads "04".
    const QString command = QStringLiteral("%1").arg(record.command(), 2, 16, QLatin1Char('0'));
    switch (record.command()) {
    case vuq::cmd::KeyState:
        return command + QLatin1Char(':') + hex(6, 8);
    case vuq::cmd::Multimedia:
        return command + QLatin1Char(':') + hex(6, 3);
    case vuq::cmd::MouseState:
        return command + QLatin1Char(':') + hex(6, 6);
    case vuq::cmd::MouseReport:
        return command + QLatin1Char(':') + hex(6, 1) + hex(11, 1);
    default:
        return command;
    }
}

} // namespace

SimulatedLink::SimulatedLink()
{
    hidsim::reset();
}

SimulatedLink::~SimulatedLink()
{
    // The link is destroyed first so it closes while the simulated device still exists; only then
    // is the bus reset.
    m_link.reset();
    hidsim::reset();
}

bool SimulatedLink::open(const hidsim::DeviceConfig &config, const QString &profileFixture)
{
    hidsim::DeviceConfig sane = config;
    // A device configured without a serial is given a fixed one.
    if (sane.serial.empty())
        sane.serial = "0123456789abcdef0123456789abcdef";
    m_device = std::make_unique<hidsim::Device>(hidsim::addDevice(sane));
    // The path is held as a member so the bytes behind the pointer passed to setProfileXml stay
    // valid as long as this object does.
    m_profilePath = QFile::encodeName(copyFixture(profileFixture, m_dir));

    hidStructInfo info;
    vuq::setFixedText(info.hidPath, QString::fromStdString(m_device->path()));
    vuq::setFixedText(info.hidName, QString::fromStdString(sane.kind == hidsim::Kind::Mouse ? "Kq9" : "Kbx027QQQQ"));
    info.type = sane.kind == hidsim::Kind::Mouse ? 1 : 0;
    m_link = std::make_unique<DDeviceKeyboardLink>(1);
    m_link->connectHid(info);
    // The profile is given only once the link reports its light info ready. After five seconds
    // without that, open returns false and the link stays connected with no profile.
    if (!QTest::qWaitFor([this] { return m_link->isLightInfoReady(); }, kWaitMs))
        return false;
    m_link->setProfileXml(&m_xml, m_profilePath.constData());
    return true;
}

QStringList SimulatedLink::sentSince(int index) const
{
    QStringList sent;
    for (const hidsim::WriteRecord &record : hidsim::writesTo(m_device->path())) {
        // Handshakes are dropped before index applies, so index counts only other reports. An
        // index past the end yields an empty list.
        if (record.command() != vuq::cmd::Handshake)
            sent << describe(record);
    }
    return sent.mid(index);
}

int SimulatedLink::countOf(uint8_t command) const
{
    int count = 0;
    // Unlike sentSince, this count includes handshakes.
    for (const hidsim::WriteRecord &record : hidsim::writesTo(m_device->path()))
        count += record.command() == command ? 1 : 0;
    return count;
}

bool SimulatedLink::injectAndWait(const hidsim::Bytes &report, uint8_t command, int answers)
{
    // The target is taken before injecting so that replies to this report count. With three
    // earlier reports of the command and answers 1, it waits for a fourth.
    const int wanted = countOf(command) + answers;
    m_device->inject(report);
    return QTest::qWaitFor([&] { return countOf(command) >= wanted; }, kWaitMs);
}

bool SimulatedLink::pressKeys(const QList<int> &usages, int modifiers)
{
    // Byte 0 holds the modifiers, byte 1 stays zero and bytes 2 to 7 take up to six usages; any
    // further usages are dropped.
    hidsim::Bytes payload(8, 0);
    payload[0] = static_cast<uint8_t>(modifiers);
    for (int i = 0; i < usages.size() && i < 6; ++i)
        payload[static_cast<size_t>(2 + i)] = static_cast<uint8_t>(usages.at(i));
    return injectAndWait(hidsim::report(vuq::cmd::KeyState, payload, 9), vuq::cmd::KeyState);
}

bool SimulatedLink::moveMouse(int buttons, int wheel)
{
    hidsim::Bytes payload(6, 0);
    payload[0] = static_cast<uint8_t>(buttons);
    // The wheel is cast to a byte, so -1 goes out as 0xff.
    payload[5] = static_cast<uint8_t>(wheel);
    return injectAndWait(hidsim::report(vuq::cmd::MouseReport, payload), vuq::cmd::MouseReport);
}

bool SimulatedLink::waitForSent(const QString &sent, int index)
{
    // The whole list is rebuilt on each poll until the text shows at or after index, or five
    // seconds pass.
    return QTest::qWaitFor([&] { return sentSince(index).contains(sent); }, kWaitMs);
}

} // namespace vuqtest
