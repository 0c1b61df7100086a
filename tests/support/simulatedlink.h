// A device controller connected to a simulated keyboard or mouse, with a copy of a profile fixture.
#pragma once

#include "data/xmlinterface.h"
#include "hid/ddevicekeyboardlink.h"

#include "hidsim.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace vuqtest {

class SimulatedLink
{
public:
    // Resets the simulated bus; the link is closed before the device leaves.
    SimulatedLink();
    ~SimulatedLink();

    // Adds the device, connects a link to it, waits until it is ready and gives it a copy of the profile
    // fixture (below tests/fixtures). False when the link did not get ready.
    bool open(const hidsim::DeviceConfig &config, const QString &profileFixture);

    DDeviceKeyboardLink *link() const { return m_link.get(); }
    hidsim::Device &device() { return *m_device; }
    const QByteArray &profilePath() const { return m_profilePath; }

    // Reports the device received, handshakes left out, from index on. Each is the command and the bytes
    // that carry its state, in hex: "04:" the 8-byte key report, "06:" the three multimedia bytes, "13:"
    // buttons and wheel, "40:" the mouse report's buttons and wheel; other commands as "cc".
    QStringList sentSince(int index) const;
    int sentCount() const { return sentSince(0).size(); }

    // Injects a report and waits until the device has received `answers` more reports of command.
    bool injectAndWait(const hidsim::Bytes &report, uint8_t command, int answers = 1);
    // A key report (command 0x04) holding the modifier byte and the usages, and the link's 0x04 answer.
    bool pressKeys(const QList<int> &usages, int modifiers = 0);
    // A mouse report (command 0x40) with buttons and wheel, and the link's echo.
    bool moveMouse(int buttons, int wheel = 0);
    // Waits until a report reads exactly `sent` at or after index; true when it came.
    bool waitForSent(const QString &sent, int index = 0);

private:
    int countOf(uint8_t command) const;

    QTemporaryDir m_dir;
    xmlInterface m_xml;
    QByteArray m_profilePath;
    std::unique_ptr<hidsim::Device> m_device;
    std::unique_ptr<DDeviceKeyboardLink> m_link;
};

} // namespace vuqtest
