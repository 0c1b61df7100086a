// Hand-driven device changes for tests.
#include "platform/devicenotifier_fake.h"

namespace vuq {

namespace {
const QString kHidBus = QStringLiteral("HID");
}

bool FakeDeviceNotifier::start()
{
    m_started = true;
    return true;
}

void FakeDeviceNotifier::arrive(int vid, int pid, const QString &where)
{
    // Fake arrivals and removals always use the HID bus text, built by the same
    // deviceInterfacePath as the platform notifiers.
    emit deviceArrived(deviceInterfacePath(kHidBus, vid, pid, where));
}

void FakeDeviceNotifier::remove(int vid, int pid, const QString &where)
{
    emit deviceRemoved(deviceInterfacePath(kHidBus, vid, pid, where));
}

FakeDeviceNotifierSource::FakeDeviceNotifierSource()
{
    setDeviceNotifierFactory([this] {
        auto notifier = std::make_unique<FakeDeviceNotifier>();
        // m_latest is a QPointer, so it turns null once this notifier is destroyed.
        m_latest = notifier.get();
        ++m_created;
        return std::unique_ptr<DeviceNotifier>(std::move(notifier));
    });
}

FakeDeviceNotifierSource::~FakeDeviceNotifierSource()
{
    // The lambda captured this, so it is cleared here; createDeviceNotifier then makes the
    // platform notifier again.
    setDeviceNotifierFactory(nullptr);
}

} // namespace vuq
