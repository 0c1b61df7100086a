// Device changes for tests: arrivals and removals are announced by hand.
#pragma once

#include "platform/devicenotifier.h"

#include <QPointer>

namespace vuq {

class FakeDeviceNotifier final : public DeviceNotifier
{
public:
    bool start() override;
    bool isStarted() const { return m_started; }

    // A HID interface of that vendor and product ID came or went; `where` tells interfaces apart.
    void arrive(int vid, int pid, const QString &where = QStringLiteral("/dev/hidraw9"));
    void remove(int vid, int pid, const QString &where = QStringLiteral("/dev/hidraw9"));
    void arrivePath(const QString &interfacePath) { emit deviceArrived(interfacePath); }
    void removePath(const QString &interfacePath) { emit deviceRemoved(interfacePath); }

private:
    bool m_started = false;
};

// While it lives, createDeviceNotifier() makes FakeDeviceNotifiers; latest() is the newest (null once it
// was destroyed).
class FakeDeviceNotifierSource
{
public:
    FakeDeviceNotifierSource();
    ~FakeDeviceNotifierSource();
    FakeDeviceNotifierSource(const FakeDeviceNotifierSource &) = delete;
    FakeDeviceNotifierSource &operator=(const FakeDeviceNotifierSource &) = delete;

    FakeDeviceNotifier *latest() const { return m_latest; }
    int created() const { return m_created; }

private:
    QPointer<FakeDeviceNotifier> m_latest;
    int m_created = 0;
};

} // namespace vuq
