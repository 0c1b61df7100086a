// The capture's process-wide rules, driven through the fake capture; and its refusal without an X display.
#include "hid/windowshookinterface.h"
#include "platform/inputcapture_fake.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using vuq::FakeInputCapture;
using vuq::InputCapture;
using KeyFate = FakeInputCapture::KeyFate;

Q_DECLARE_METATYPE(KeyFate)

namespace {
// The Windows virtual-key and scan codes of A, and the flag bit that marks a release.
constexpr int kVkA = 0x41;
constexpr int kScanA = 0x1E;
constexpr int kUp = 0x80;
} // namespace

class TestWindowsHookInterface : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void heldKeyGivesOnePressAndOneRelease();
    void pressOrReleaseByFlags_data();
    void pressOrReleaseByFlags();
    void onlyCtrlAndLockKeysPass_data();
    void onlyCtrlAndLockKeysPass();
    void lastConstructedObjectReceives();
    void requesterFourKeepsHeldKeys();
    void secondStartInstallsNothingNew();
    void heldTableHolds128Keys();
    void failedInstallLeavesNothingInstalled_data();
    void failedInstallLeavesNothingInstalled();
    void mouseEventsCarryTheirRecord();
    void withoutDisplayStartFails();

private:
    // m_capture is made before m_hook in init() and destroyed after it in cleanup(), so the hook
    // installs into the fake and is gone before the fake is.
    std::unique_ptr<FakeInputCapture> m_capture;
    std::unique_ptr<WindowsHookInterface> m_hook;
};

void TestWindowsHookInterface::init()
{
    m_capture = std::make_unique<FakeInputCapture>();
    m_hook = std::make_unique<WindowsHookInterface>();
    // startHook returns 1 when both parts are installed and 0 on failure. As a requester other
    // than 4, it starts with no held keys.
    QCOMPARE(m_hook->startHook(1), 1);
}

void TestWindowsHookInterface::cleanup()
{
    // Stops the capture before the objects go, destroying the hook before the fake it installed
    // into.
    if (m_hook)
        m_hook->stopHook();
    m_hook.reset();
    m_capture.reset();
}

void TestWindowsHookInterface::heldKeyGivesOnePressAndOneRelease()
{
    // The signal carries the virtual key, the scan code, 1 for a press or 0 for a release, and the
    // event's flags unchanged.
    QSignalSpy keys(m_hook.get(), &WindowsHookInterface::sigKeyboardRecviveStreamEX);
    // A new press of A is reported, withheld from other programs, and recorded in the held table.
    QCOMPARE(m_capture->key(kVkA, kScanA, 0), KeyFate::Withheld);
    // Auto-repeats are neither reported nor withheld.
    QCOMPARE(m_capture->key(kVkA, kScanA, 0), KeyFate::Passed);
    QCOMPARE(m_capture->key(kVkA, kScanA, 0), KeyFate::Passed);
    // The release is reported, withheld, and removes A from the table.
    QCOMPARE(m_capture->key(kVkA, kScanA, kUp), KeyFate::Withheld);

    QCOMPARE(keys.count(), 2);
    QCOMPARE(keys.at(0), (QList<QVariant> { kVkA, kScanA, 1, 0 }));
    QCOMPARE(keys.at(1), (QList<QVariant> { kVkA, kScanA, 0, kUp }));
}

// Only bit 0x80 decides press or release. The extended, injected and Alt bits change neither the
// decision nor the flags the signal passes on.
void TestWindowsHookInterface::pressOrReleaseByFlags_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("press");
    QTest::newRow("plain") << 0x00 << 1;
    QTest::newRow("extended") << 0x01 << 1;
    QTest::newRow("injected") << 0x10 << 1;
    QTest::newRow("injected extended") << 0x11 << 1;
    QTest::newRow("alt held") << 0x20 << 1;
    QTest::newRow("alt held extended") << 0x21 << 1;
    QTest::newRow("up") << 0x80 << 0;
    QTest::newRow("up extended") << 0x81 << 0;
    QTest::newRow("up injected") << 0x90 << 0;
    QTest::newRow("up alt held") << 0xA0 << 0;
}

void TestWindowsHookInterface::pressOrReleaseByFlags()
{
    QFETCH(int, flags);
    QFETCH(int, press);
    QSignalSpy keys(m_hook.get(), &WindowsHookInterface::sigKeyboardRecviveStreamEX);
    m_capture->key(kVkA, kScanA, flags);
    QCOMPARE(keys.count(), 1);
    QCOMPARE(keys.at(0).at(2).toInt(), press);
    QCOMPARE(keys.at(0).at(3).toInt(), flags);
}

// Caps, Num and Scroll Lock and both Ctrl keys reach other programs. Every other key tried here,
// Shift, Alt and Windows included, is withheld.
void TestWindowsHookInterface::onlyCtrlAndLockKeysPass_data()
{
    QTest::addColumn<int>("vkCode");
    QTest::addColumn<KeyFate>("fate");
    QTest::newRow("Caps Lock") << 0x14 << KeyFate::Passed;
    QTest::newRow("Num Lock") << 0x90 << KeyFate::Passed;
    QTest::newRow("Scroll Lock") << 0x91 << KeyFate::Passed;
    QTest::newRow("left Ctrl") << 0xA2 << KeyFate::Passed;
    QTest::newRow("right Ctrl") << 0xA3 << KeyFate::Passed;
    QTest::newRow("A") << kVkA << KeyFate::Withheld;
    QTest::newRow("Enter") << 0x0D << KeyFate::Withheld;
    QTest::newRow("left Shift") << 0xA0 << KeyFate::Withheld;
    QTest::newRow("left Alt") << 0xA4 << KeyFate::Withheld;
    QTest::newRow("left Windows") << 0x5B << KeyFate::Withheld;
}

void TestWindowsHookInterface::onlyCtrlAndLockKeysPass()
{
    QFETCH(int, vkCode);
    QFETCH(KeyFate, fate);
    QSignalSpy keys(m_hook.get(), &WindowsHookInterface::sigKeyboardRecviveStreamEX);
    QCOMPARE(m_capture->key(vkCode, 0, 0), fate);
    QCOMPARE(m_capture->key(vkCode, 0, kUp), fate);
    QCOMPARE(keys.count(), 2); // reported either way
}

// The receiver is one process-wide slot that each constructor takes. The held table belongs to the
// capture and is shared by all the objects.
void TestWindowsHookInterface::lastConstructedObjectReceives()
{
    // m_hook installed the capture; a later object receives its events.
    auto second = std::make_unique<WindowsHookInterface>();
    QSignalSpy first(m_hook.get(), &WindowsHookInterface::sigKeyboardRecviveStreamEX);
    QSignalSpy latest(second.get(), &WindowsHookInterface::sigKeyboardRecviveStreamEX);
    m_capture->key(kVkA, kScanA, 0);
    QCOMPARE(first.count(), 0);
    QCOMPARE(latest.count(), 1);

    // Destroying an object that is not the receiver changes nothing.
    auto third = std::make_unique<WindowsHookInterface>();
    auto fourth = std::make_unique<WindowsHookInterface>();
    QSignalSpy last(fourth.get(), &WindowsHookInterface::sigKeyboardRecviveStreamEX);
    third.reset();
    // The release of the A pressed above reaches fourth, the newest object.
    m_capture->key(kVkA, kScanA, kUp);
    QCOMPARE(last.count(), 1);

    // Without a receiver events are still handled: the held key is recorded, nothing is emitted.
    fourth.reset();
    QCOMPARE(m_capture->key(kVkA, kScanA, 0), KeyFate::Withheld);
    auto fifth = std::make_unique<WindowsHookInterface>();
    QSignalSpy afterwards(fifth.get(), &WindowsHookInterface::sigKeyboardRecviveStreamEX);
    QCOMPARE(m_capture->key(kVkA, kScanA, 0), KeyFate::Passed); // an auto-repeat of the unreported press
    QCOMPARE(afterwards.count(), 0);
    // The earlier objects got only the one press sent while second was the newest.
    QCOMPARE(first.count() + latest.count(), 1);
}

// Starting with KeepHeldKeys after stopHook leaves A recorded, so its next press passes as an
// auto-repeat and is not reported.
void TestWindowsHookInterface::requesterFourKeepsHeldKeys()
{
    QSignalSpy keys(m_hook.get(), &WindowsHookInterface::sigKeyboardRecviveStreamEX);
    m_capture->key(kVkA, kScanA, 0);
    // The table outlives stopHook and a start by requester 4.
    QCOMPARE(m_hook->stopHook(), 1);
    QVERIFY(!m_capture->isInstalled(InputCapture::Keyboard));
    QCOMPARE(m_hook->startHook(WindowsHookInterface::KeepHeldKeys), 1);
    QCOMPARE(m_capture->key(kVkA, kScanA, 0), KeyFate::Passed);
    QCOMPARE(keys.count(), 1);
    // Any other requester forgets the held keys: the next press is reported again.
    QCOMPARE(m_hook->startHook(2), 1);
    QCOMPARE(m_capture->key(kVkA, kScanA, 0), KeyFate::Withheld);
    QCOMPARE(keys.count(), 2);
}

// A second start while already installed leaves one installation of each part.
void TestWindowsHookInterface::secondStartInstallsNothingNew()
{
    QCOMPARE(m_hook->startHook(1), 1);
    QCOMPARE(m_capture->installCount(InputCapture::Keyboard), 1);
    QCOMPARE(m_capture->installCount(InputCapture::Mouse), 1);
}

// Presses 129 different keys with no release. All are reported, but only the first HeldKeyCapacity
// (128) enter the table.
void TestWindowsHookInterface::heldTableHolds128Keys()
{
    QSignalSpy keys(m_hook.get(), &WindowsHookInterface::sigKeyboardRecviveStreamEX);
    const int first = 1;
    const int overflow = first + WindowsHookInterface::HeldKeyCapacity; // the 129th key
    for (int vk = first; vk <= overflow; ++vk)
        m_capture->key(vk, 0, 0);
    QCOMPARE(keys.count(), WindowsHookInterface::HeldKeyCapacity + 1);

    QCOMPARE(m_capture->key(first, 0, 0), KeyFate::Passed); // recorded: an auto-repeat
    QCOMPARE(m_capture->key(overflow, 0, 0), KeyFate::Withheld); // not recorded: reported again
    QCOMPARE(keys.count(), WindowsHookInterface::HeldKeyCapacity + 2);

    // A release frees a place for the overflowing key.
    m_capture->key(first, 0, kUp);
    // The release freed a place, so this fresh press of the overflowing key is reported and
    // recorded, and its repeat passes.
    m_capture->key(overflow, 0, 0);
    QCOMPARE(m_capture->key(overflow, 0, 0), KeyFate::Passed);
}

// Either part failing gives a warning that names the part and the fake's error code 99.
void TestWindowsHookInterface::failedInstallLeavesNothingInstalled_data()
{
    QTest::addColumn<int>("failingPart");
    QTest::addColumn<QString>("message");
    QTest::newRow("keyboard") << int(InputCapture::Keyboard)
                              << "Set keyboard Hook error, error code=99 - simulated failure";
    QTest::newRow("mouse") << int(InputCapture::Mouse) << "Set mouse Hook error, error code=99 - simulated failure";
}

// Both attempts must fail the same way: startHook returns 0, neither part is left installed, and
// keys are not delivered at all. Clearing the failure then lets a normal start install both.
void TestWindowsHookInterface::failedInstallLeavesNothingInstalled()
{
    QFETCH(int, failingPart);
    QFETCH(QString, message);
    // Removes what init() installed, so the failing start begins from nothing.
    m_hook->stopHook();
    const auto part = InputCapture::Part(failingPart);
    m_capture->setFailing(part, true);

    for (int attempt = 0; attempt < 2; ++attempt) {
        QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
        QCOMPARE(m_hook->startHook(1), 0);
        QVERIFY(!m_capture->isInstalled(InputCapture::Keyboard));
        QVERIFY(!m_capture->isInstalled(InputCapture::Mouse));
        QCOMPARE(m_capture->key(kVkA, kScanA, 0), KeyFate::NotDelivered);
    }

    m_capture->setFailing(part, false);
    QCOMPARE(m_hook->startHook(1), 1);
    QVERIFY(m_capture->isInstalled(InputCapture::Keyboard));
    QVERIFY(m_capture->isInstalled(InputCapture::Mouse));
}

void TestWindowsHookInterface::mouseEventsCarryTheirRecord()
{
    // seen is filled before mouse() returns, so the record behind lParam is read while it still
    // exists.
    QList<QPair<int, QPoint>> seen;
    connect(m_hook.get(), &WindowsHookInterface::sigMouseRecviveStream, this,
        [&seen](int nCode, WPARAM wParam, LPARAM lParam) {
            QCOMPARE(nCode, 0);
            const auto *record = reinterpret_cast<const vuq::MouseEventRecord *>(lParam);
            seen.append({ int(wParam), QPoint(record->x, record->y) });
        });
    vuq::MouseEventRecord record;
    record.x = 10;
    record.y = 20;
    QVERIFY(m_capture->mouse(vuq::MouseLeftDown, record));
    record.x = 11;
    QVERIFY(m_capture->mouse(vuq::MouseLeftUp, record));
    // 513 and 514 are the left press and release messages; each record's point arrives unchanged.
    QCOMPARE(seen, (QList<QPair<int, QPoint>> { { 513, QPoint(10, 20) }, { 514, QPoint(11, 20) } }));

    m_hook->stopHook();
    // After stopHook the fake reports the event as not delivered.
    QVERIFY(!m_capture->mouse(vuq::MouseLeftDown, record));
}

void TestWindowsHookInterface::withoutDisplayStartFails()
{
    m_hook->stopHook();
    m_capture.reset(); // the platform's own capture, with no X display in this test
    // With DISPLAY unset, the platform capture cannot connect to X.
    QVERIFY(qEnvironmentVariableIsEmpty("DISPLAY"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Set keyboard Hook error, error code=1 - no X display"));
    QCOMPARE(m_hook->startHook(1), 0);
    // stopHook still returns 1 after a failed start.
    QCOMPARE(m_hook->stopHook(), 1);
}

QTEST_GUILESS_MAIN(TestWindowsHookInterface)
#include "tst_windowshookinterface.moc"
