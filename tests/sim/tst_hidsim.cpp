// The simulated devices as the program sees them: through the plain hidapi calls.
#include "hidsim.h"
#include "platform/readinterrupt.h"
#include "testsupport.h"

#include <hidapi.h>

#include <QtTest>

#include <atomic>
#include <cerrno>
#include <future>
#include <thread>

using hidsim::Bytes;
using namespace std::chrono_literals;

namespace {

// The keyboard's vendor interface. With this path and the mouse's below, the other interfaces of
// both devices take the free hidraw numbers 0, 1, 2 and 4, as enumerationShowsEveryInterface
// expects.
const char *const kKeyboardPath = "/dev/hidraw3";
const char *const kMousePath = "/dev/hidraw6";

// An open handle that closes itself.
struct Handle
{
    // dev stays null when hid_open_path fails, so tests that need an open device check h.dev, and
    // tests about failed opens call hid_open_path directly.
    explicit Handle(const char *path)
        : dev(hid_open_path(path))
    {
    }
    ~Handle()
    {
        // Only a handle that opened is closed, so a failed open needs no cleanup.
        if (dev)
            hid_close(dev);
    }
    // Copying is deleted so that two Handle objects can never both close the same hid_device.
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    hid_device *dev;
};

// Returns hid_write's result unchanged: the byte count, 64 for the full reports used here, or -1
// on failure.
int write(hid_device *dev, const Bytes &report)
{
    return hid_write(dev, report.data(), report.size());
}

// One report, waiting up to a second; empty when none came.
Bytes read(hid_device *dev, int timeoutMs = 1000)
{
    // 64 bytes is the size of every report these devices send.
    Bytes buf(64, 0);
    const int n = hid_read_timeout(dev, buf.data(), buf.size(), timeoutMs);
    // A negative result (error) and zero (timeout) both shrink the buffer to empty, so callers
    // cannot tell them apart. For example, n = 64 keeps the whole report and n = -1 gives size 0.
    buf.resize(size_t(std::max(n, 0)));
    return buf;
}

QString text(const Bytes &report)
{
    // The payload starts at byte 6, after the header whose byte 5 holds the length. Reading stops
    // at the first zero or after 58 bytes (6 + 58 = 64), so a payload that fills the report
    // without a terminator still yields 58 characters. The report must be a full 64 bytes.
    return QString::fromLatin1(reinterpret_cast<const char *>(report.data()) + 6,
        int(qstrnlen(reinterpret_cast<const char *>(report.data()) + 6, 58)));
}

QString fromWide(const wchar_t *w)
{
    // Reads up to the terminating null, so the buffers passed in must be terminated.
    return QString::fromWCharArray(w);
}

QByteArray hex(const Bytes &bytes)
{
    // Bytes are compared as hex text, so a mismatch shows as readable digits.
    return QByteArray::fromStdString(hidsim::toHex(bytes));
}

Bytes payloadOf(const Bytes &report, size_t count)
{
    // Copies count bytes from offset 6, the same payload start that text() uses. 6 + count must
    // stay within the report.
    return Bytes(report.begin() + 6, report.begin() + 6 + long(count));
}

} // namespace

// Each private slot is one test. Qt Test runs init() before every one of them, so each test starts
// from a fresh simulator.
class TestHidSim : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Resets the simulator and registers one keyboard and one mouse. The tests then address them
    // as "kb1" and "m1".
    void init();

    void enumerationShowsEveryInterface();
    void enumerationFiltersByIds();
    void stringGetters();
    void informationComesAsTwoReports();
    void informationWithoutBuildDate();
    void garbledInformation();
    void serialIsReadWrittenAndReadAgain();
    void serialOfAnotherLength_data();
    void serialOfAnotherLength();
    void effectLists_data();
    void effectLists();
    void handshakeCarriesTheStateFlag();
    void confirmationsComeInOrder();
    void otherReportsAreOnlyRecorded();
    void otherInterfacesNeverAnswer();
    void injectedInputReachesRead();
    void blockingReadWakesForInput();
    void everyHandleReceivesInput();
    void fullQueueDropsNewerReports();
    void unplugFailsOpenHandles();
    void unpluggedDeviceComesBackOnItsPath();
    void unplugWakesBlockedReader();
    void signalEndsBlockedRead();
    void unplugInTheMiddleOfATransfer();
    void openFailures();
    void writeFailure();
    void readFailure();
    void replyDelay();
    void droppedConfirmation();
    void writeLogRecordsEveryWrite();
    void writeLogFile();
    void concurrentReadersAndWriters();
};

void TestHidSim::init()
{
    // Resetting first keeps faults, logged writes and extra devices from a previous test from
    // leaking into the next.
    hidsim::reset();
    hidsim::DeviceConfig kb = hidsim::DeviceConfig::keyboard();
    kb.path = kKeyboardPath;
    hidsim::addDevice(kb);
    hidsim::DeviceConfig mouse = hidsim::DeviceConfig::mouse();
    mouse.path = kMousePath;
    hidsim::addDevice(mouse);
}

void TestHidSim::enumerationShowsEveryInterface()
{
    // Initialisation must succeed even though the devices are simulated.
    QCOMPARE(hid_init(), 0);
    hid_device_info *list = hid_enumerate(0, 0);
    QStringList seen;
    QStringList vendorPaths;
    for (hid_device_info *i = list; i; i = i->next) {
        seen << QStringLiteral("%1:%2 if%3 %4")
                    .arg(i->vendor_id, 4, 16, QLatin1Char('0'))
                    .arg(i->product_id, 4, 16, QLatin1Char('0'))
                    .arg(i->interface_number)
                    .arg(QString::fromLatin1(i->path));
        // Interface 2 is the vendor interface.
        if (i->interface_number == 2)
            vendorPaths << QString::fromLatin1(i->path);
        QVERIFY(!QByteArray(i->path).contains("mi_02"));
        // The check runs both ways: interface 2 always has usage page 0xFF00, and no other
        // interface has it.
        QCOMPARE(i->usage_page == 0xFF00, i->interface_number == 2);
    }
    hid_free_enumeration(list);
    // Only the vendor interfaces (number 2) are the program's; the others
    // enumerate beside them on lower free hidraw numbers.
    QCOMPARE(seen,
        QStringList({ "0416:c345 if0 /dev/hidraw0", "0416:c345 if1 /dev/hidraw1", "0416:c345 if2 /dev/hidraw3",
            "0c45:a21c if0 /dev/hidraw2", "0c45:a21c if1 /dev/hidraw4", "0c45:a21c if2 /dev/hidraw6" }));
    // The vendor paths are the two configured in init, in enumeration order.
    QCOMPARE(vendorPaths, QStringList({ kKeyboardPath, kMousePath }));
}

void TestHidSim::enumerationFiltersByIds()
{
    auto count = [](unsigned short vid, unsigned short pid) {
        hid_device_info *list = hid_enumerate(vid, pid);
        int n = 0;
        for (hid_device_info *i = list; i; i = i->next)
            ++n;
        hid_free_enumeration(list);
        return n;
    };
    // A product id of 0 matches any product, so the keyboard's vendor id alone finds all three of
    // its interfaces.
    QCOMPARE(count(0x0416, 0), 3);
    QCOMPARE(count(0x0C45, 0xA21C), 3);
    // A matching vendor with a wrong product finds nothing.
    QCOMPARE(count(0x0C45, 0x1234), 0);
    // An empty result is nullptr, not an empty list.
    QVERIFY(hid_enumerate(0x1234, 0) == nullptr);
}

void TestHidSim::stringGetters()
{
    hid_device_info *list = hid_enumerate(0x0416, 0xC345);
    QVERIFY(list);
    QCOMPARE(fromWide(list->manufacturer_string), QStringLiteral("Dulvex"));
    QCOMPARE(fromWide(list->product_string), QStringLiteral("Gaming Keyboard"));
    hid_free_enumeration(list);

    Handle h(kMousePath);
    QVERIFY(h.dev);
    wchar_t buf[64];
    QCOMPARE(hid_get_product_string(h.dev, buf, 64), 0);
    QCOMPARE(fromWide(buf), QStringLiteral("Gaming Mouse"));
    // A buffer of 4 wide characters cuts "Dulvex" to 3 characters plus the terminator, and the
    // call still returns 0.
    QCOMPARE(hid_get_manufacturer_string(h.dev, buf, 4), 0);
    QCOMPARE(fromWide(buf), QStringLiteral("Dul"));
    QCOMPARE(hid_get_device_info(h.dev)->interface_number, 2);
    // After no failure, the device's error reads "Success".
    QCOMPARE(fromWide(hid_error(h.dev)), QStringLiteral("Success"));
}

void TestHidSim::informationComesAsTwoReports()
{
    Handle h(kKeyboardPath);
    QVERIFY(h.dev);
    // The write is 64 bytes. The third argument of report() lands in byte 5, the length field.
    QCOMPARE(write(h.dev, hidsim::report(0x0D, {}, 0)), 64);
    QCOMPARE(hid_set_nonblocking(h.dev, 1), 0);
    // Both replies are already queued when the write returns, so reads with a zero timeout find
    // them.
    const Bytes info = read(h.dev, 0);
    const Bytes date = read(h.dev, 0);
    QCOMPARE(info.size(), size_t(64));
    QCOMPARE(info[0], uint8_t(0x01));
    QCOMPARE(info[1], uint8_t(0x0D));
    QCOMPARE(text(info), QStringLiteral("M252,A1,B2,C3,Kbx027QQQQ,V1.00.01"));
    // Byte 5 holds the text length: "M252,A1,B2,C3,Kbx027QQQQ,V1.00.01" has 33 characters.
    QCOMPARE(info[5], uint8_t(text(info).size()));
    QCOMPARE(text(date), QStringLiteral("Jan 15 2022,08:00:00"));
    // Exactly two reports answer one 0x0D request.
    QVERIFY(read(h.dev, 0).empty());
}

void TestHidSim::informationWithoutBuildDate()
{
    // A device named "probe" or "old" gets a path of its own, which the test then reads back
    // through device().
    hidsim::DeviceConfig c = hidsim::DeviceConfig::keyboard("old");
    c.buildDate.clear();
    c.info = std::string(70, 'x'); // longer than the payload: cut, no terminator
    hidsim::addDevice(c);
    Handle h(hidsim::device("old").path().c_str());
    write(h.dev, hidsim::report(0x0D));
    const Bytes info = read(h.dev);
    // 70 characters are cut to the 58 that fit, and the length byte says 58.
    QCOMPARE(info[5], uint8_t(58));
    QCOMPARE(info[63], uint8_t('x'));
    // With no build date, only one report answers.
    QVERIFY(read(h.dev, 0).empty());
}

void TestHidSim::garbledInformation()
{
    Handle h(kKeyboardPath);
    hidsim::device("kb1").garbleInformation(3, 1);
    // Only the later setting remains in effect. Its count of 1 covers just the next information
    // request.
    hidsim::device("kb1").garbleInformation(0, 1); // replaces the fault above
    write(h.dev, hidsim::report(0x0D));
    const Bytes letters = read(h.dev);
    QCOMPARE(letters.size(), size_t(64));
    QCOMPARE(letters[1], uint8_t(0x0D));
    QCOMPARE(letters[5], uint8_t(58));
    // The replacement text cycles through the alphabet for 58 bytes: 26 + 26 + 6, so it ends in
    // 'F' at byte 63.
    QCOMPARE(text(letters), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF"));
    QCOMPARE(letters[63], uint8_t('F'));
    // The build date report that follows is untouched.
    QCOMPARE(text(read(h.dev)), QStringLiteral("Jan 15 2022,08:00:00"));

    // The second argument counts requests: two garbled answers, then the third request gets the
    // real text back.
    hidsim::device("kb1").garbleInformation(3, 2);
    for (int i = 0; i < 2; ++i) {
        write(h.dev, hidsim::report(0x0D));
        // The garbled information reply is cut to three bytes, and its date report still follows.
        QCOMPARE(read(h.dev), Bytes({ 0x01, 0x0D, 0x00 }));
        QCOMPARE(text(read(h.dev)), QStringLiteral("Jan 15 2022,08:00:00"));
    }
    write(h.dev, hidsim::report(0x0D));
    QCOMPARE(text(read(h.dev)), QStringLiteral("M252,A1,B2,C3,Kbx027QQQQ,V1.00.01"));
}

void TestHidSim::serialIsReadWrittenAndReadAgain()
{
    Handle h(kKeyboardPath);
    write(h.dev, hidsim::report(0x15, {}, 0));
    Bytes reply = read(h.dev);
    QCOMPARE(reply[1], uint8_t(0x15));
    // The serial field is 32 bytes long (0x20) even when no serial is set.
    QCOMPARE(reply[5], uint8_t(0x20));
    QCOMPARE(text(reply), QString()); // no serial number yet

    const std::string serial = "0123456789abcdef0123456789abcdef";
    // The serial write carries 32 bytes with the matching length 0x20.
    write(h.dev, hidsim::report(0x16, Bytes(serial.begin(), serial.end()), 0x20));
    // The confirmation is a bare 0x16 report with length 0.
    QCOMPARE(hex(read(h.dev)), hex(hidsim::report(0x16, {}, 0)));
    QCOMPARE(hidsim::device("kb1").serial(), serial);

    write(h.dev, hidsim::report(0x15, {}, 0));
    reply = read(h.dev);
    QCOMPARE(text(reply), QString::fromStdString(serial));
    // Byte 38 = 6 + 32, the first byte after the field, stays zero.
    QCOMPARE(reply[38], uint8_t(0));
}

void TestHidSim::serialOfAnotherLength_data()
{
    QTest::addColumn<QString>("serial");
    // For example, "ABC" fills bytes 6, 7 and 8, so the last non-zero byte is 8.
    QTest::addColumn<int>("lastNonZero"); // offset of the last serial byte, 5 for none
    QTest::newRow("empty") << QString() << 5;
    QTest::newRow("short") << QStringLiteral("ABC") << 8;
    QTest::newRow("31 characters") << QString(31, 'a') << 36;
    // 40 characters fill bytes 6 to 45, so the reply is not cut at the 32-byte field.
    QTest::newRow("40 characters run past the field") << QString(40, 'b') << 45;
}

void TestHidSim::serialOfAnotherLength()
{
    QFETCH(QString, serial);
    QFETCH(int, lastNonZero);
    hidsim::device("kb1").setSerial(serial.toStdString());
    Handle h(kKeyboardPath);
    write(h.dev, hidsim::report(0x15));
    const Bytes reply = read(h.dev);
    // Starting at 5 lets an all-zero payload report 5.
    int last = 5;
    for (int i = 6; i < 64; ++i)
        if (reply[size_t(i)])
            last = i;
    QCOMPARE(last, lastNonZero);
}

void TestHidSim::effectLists_data()
{
    QTest::addColumn<bool>("mouse");
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("markers");
    QTest::addColumn<QByteArray>("payload");
    // The expected payload is given in hex, without the zero that ends it.
    QTest::newRow("key area") << false << 0x0A << QByteArray("a5")
                              << QByteArray("000102030405060708090a0b0c0e0f10a50404");
    QTest::newRow("side strip") << false << 0x02 << QByteArray("a5") << QByteArray("0001020304a50404");
    QTest::newRow("marker run") << false << 0x02 << QByteArray("a55a") << QByteArray("0001020304a55a0404");
    QTest::newRow("no marker") << false << 0x02 << QByteArray("") << QByteArray("00010203040404");
    QTest::newRow("mouse zones") << true << 0x43 << QByteArray("5a")
                                 << QByteArray("0001020304050607085a0404"
                                               "000102035a0404"
                                               "000102035a0404");
}

void TestHidSim::effectLists()
{
    QFETCH(bool, mouse);
    QFETCH(int, command);
    QFETCH(QByteArray, markers);
    QFETCH(QByteArray, payload);
    hidsim::DeviceConfig c = mouse ? hidsim::DeviceConfig::mouse("probe") : hidsim::DeviceConfig::keyboard("probe");
    // fromHex fails on malformed hex, and the empty string gives no markers.
    QVERIFY(hidsim::fromHex(markers.toStdString(), &c.markers));
    hidsim::addDevice(c);
    Handle h(hidsim::device("probe").path().c_str());
    write(h.dev, hidsim::report(uint8_t(command)));
    const Bytes reply = read(h.dev);
    QCOMPARE(int(reply[1]), command);
    // payload.size() / 2 turns hex digits into bytes. For example, "side strip" has 16 digits, so
    // byte 5 must be 8.
    QCOMPARE(int(reply[5]), payload.size() / 2);
    // One byte past the payload is compared so the zero after the list is checked too. For "side
    // strip" that is 9 bytes, "0001020304a5040400".
    QCOMPARE(hex(payloadOf(reply, size_t(payload.size() / 2 + 1))), payload + "00");
}

void TestHidSim::handshakeCarriesTheStateFlag()
{
    Handle kb(kKeyboardPath);
    write(kb.dev, hidsim::report(0x01, { 0 }));
    QCOMPARE(hex(read(kb.dev)), hex(hidsim::report(0x01, { 0 })));
    // From here the reply carries 1, whatever state byte is sent.
    hidsim::device("kb1").setHandshakeState(1);
    write(kb.dev, hidsim::report(0x01, { 0 }));
    QCOMPARE(hex(read(kb.dev)), hex(hidsim::report(0x01, { 1 })));

    Handle mouse(kMousePath); // the mouse does not take part in the handshake
    write(mouse.dev, hidsim::report(0x01, { 0 }));
    // The mouse sends no reply at all.
    QVERIFY(read(mouse.dev, 0).empty());
}

void TestHidSim::confirmationsComeInOrder()
{
    Handle kb(kKeyboardPath);
    // Each length byte matches its payload: 0x38 = 56, 0x3A = 58 and 0x18 = 24.
    const Bytes sends[] = { hidsim::report(0x18, Bytes(56, 0x11), 0x38), hidsim::report(0x19, Bytes(58, 0x22), 0x3A),
        hidsim::report(0x18, Bytes(24, 0x33), 0x18) };
    for (const Bytes &r : sends)
        write(kb.dev, r);
    // Each write is confirmed by an empty report echoing its command, in the order written.
    for (uint8_t command : { 0x18, 0x19, 0x18 })
        QCOMPARE(hex(read(kb.dev)), hex(hidsim::report(command, {}, 0)));

    Handle mouse(kMousePath);
    write(mouse.dev, hidsim::report(0x47, { 0x03, 0x02 }, 0x3A));
    write(mouse.dev, hidsim::report(0x47, { 0x05 }, 0x3A));
    QCOMPARE(read(mouse.dev)[1], uint8_t(0x47));
    QCOMPARE(read(mouse.dev)[1], uint8_t(0x47));
    // Exactly one confirmation comes per 0x47 write.
    QVERIFY(read(mouse.dev, 0).empty());
}

void TestHidSim::otherReportsAreOnlyRecorded()
{
    Handle kb(kKeyboardPath);
    Handle mouse(kMousePath);
    // Twelve keyboard commands and nine mouse commands. None of them is answered, and all are
    // logged.
    for (uint8_t command : { 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0F, 0x13, 0x14, 0x17, 0x43, 0x47 })
        write(kb.dev, hidsim::report(command));
    for (uint8_t command : { 0x0A, 0x02, 0x18, 0x19, 0x40, 0x41, 0x42, 0x46, 0x48 })
        write(mouse.dev, hidsim::report(command));
    QVERIFY(read(kb.dev, 0).empty());
    QVERIFY(read(mouse.dev, 0).empty());
    QCOMPARE(hidsim::writesTo(kKeyboardPath).size(), size_t(12));
    QCOMPARE(hidsim::writesTo(kMousePath).size(), size_t(9));
}

void TestHidSim::otherInterfacesNeverAnswer()
{
    // hidraw0 is the keyboard's interface 0. It accepts writes but neither answers them nor
    // receives the keyboard's injected input.
    Handle boot("/dev/hidraw0");
    QVERIFY(boot.dev);
    QCOMPARE(write(boot.dev, hidsim::report(0x0D)), 64);
    QVERIFY(read(boot.dev, 0).empty());
    hidsim::device("kb1").inject(hidsim::report(0x04, { 0, 0, 4 }, 9));
    QVERIFY(read(boot.dev, 0).empty());
    QCOMPARE(hidsim::writesTo("/dev/hidraw0").size(), size_t(1));
}

void TestHidSim::injectedInputReachesRead()
{
    Handle h(kKeyboardPath);
    hid_set_nonblocking(h.dev, 1);
    Bytes buf(64);
    QCOMPARE(hid_read(h.dev, buf.data(), buf.size()), 0);

    // Nine bytes are given, and the read below sees them padded with zeros to 64.
    hidsim::device("kb1").inject({ 0x01, 0x04, 0, 0, 0, 9, 0x02, 0, 0x04 }); // short: padded to 64
    hidsim::device("kb1").inject(hidsim::report(0x06, { 0x01, 0, 0 }, 3));
    QCOMPARE(hid_read(h.dev, buf.data(), buf.size()), 64);
    QCOMPARE(hex(buf), hex(hidsim::report(0x04, { 0x02, 0, 0x04 }, 9)));
    // The rest of that report is gone, as the empty read after it shows.
    QCOMPARE(hid_read(h.dev, buf.data(), 8), 8); // a short buffer takes the start of the report
    QCOMPARE(buf[1], uint8_t(0x06));
    QCOMPARE(hid_read(h.dev, buf.data(), buf.size()), 0);
    // A timed read of an empty queue returns 0 after the timeout.
    QCOMPARE(hid_read_timeout(h.dev, buf.data(), buf.size(), 10), 0);
}

void TestHidSim::blockingReadWakesForInput()
{
    Handle h(kMousePath);
    Bytes got(64);
    // -2 marks that the reader never stored a result.
    int n = -2;
    std::thread reader([&] { n = hid_read(h.dev, got.data(), got.size()); }); // blocking by default
    // The inject may come before or after the reader starts to wait. Either way the read must
    // return this report.
    hidsim::device("m1").inject(hidsim::report(0x40, { 0x01, 0, 0, 0, 0, 0xFF }, 6));
    reader.join();
    QCOMPARE(n, 64);
    QCOMPARE(got[1], uint8_t(0x40));
    // Byte 11 is payload byte 5 (6 + 5), the 0xFF.
    QCOMPARE(got[11], uint8_t(0xFF));
}

void TestHidSim::everyHandleReceivesInput()
{
    // Like hidraw, each open handle has its own copy of every input report.
    Handle a(kKeyboardPath);
    Handle b(kKeyboardPath);
    QCOMPARE(hidsim::device("kb1").openHandles(), 2);
    write(a.dev, hidsim::report(0x0D));
    // Reading from b first shows that the reply to a's write also reached b's queue.
    QCOMPARE(read(b.dev)[1], uint8_t(0x0D));
    QCOMPARE(read(a.dev)[1], uint8_t(0x0D));
}

void TestHidSim::fullQueueDropsNewerReports()
{
    Handle h(kKeyboardPath);
    for (uint8_t i = 0; i < 70; ++i)
        hidsim::device("kb1").inject(hidsim::report(0x04, { 0, 0, i }, 9));
    Bytes last;
    int n = 0;
    for (Bytes r; !(r = read(h.dev, 0)).empty(); ++n)
        last = r;
    QCOMPARE(n, 64);
    // Byte 8 is payload byte 2, the index i, so the last report kept is number 63, the 64th.
    QCOMPARE(last[8], uint8_t(63));
}

void TestHidSim::unplugFailsOpenHandles()
{
    Handle h(kKeyboardPath);
    // This queued report is lost with the unplug: the read below fails instead of returning it.
    hidsim::device("kb1").inject(hidsim::report(0x04));
    hidsim::device("kb1").unplug();

    Bytes buf(64);
    // As on a hidraw node: a read of a gone device fails with EIO, a write finds no device.
    QCOMPARE(hid_read_timeout(h.dev, buf.data(), buf.size(), 0), -1);
    QCOMPARE(fromWide(hid_error(h.dev)), QStringLiteral("Input/output error"));
    QCOMPARE(write(h.dev, hidsim::report(0x01, { 0 })), -1);
    QCOMPARE(errno, ENODEV);
    QCOMPARE(fromWide(hid_error(h.dev)), QStringLiteral("No such device"));
    // Setting non-blocking mode still succeeds on a dead handle.
    QCOMPARE(hid_set_nonblocking(h.dev, 1), 0);
    QCOMPARE(hid_read(h.dev, buf.data(), buf.size()), -1);
    // Writes to a gone device are not logged.
    QVERIFY(hidsim::writesTo(kKeyboardPath).empty());

    hid_device_info *list = hid_enumerate(0x0416, 0);
    // With the keyboard gone, nothing matches the keyboard's vendor id, so the list is null.
    QVERIFY(!list);
    QCOMPARE(hid_open_path(kKeyboardPath), nullptr);
    QVERIFY(fromWide(hid_error(nullptr)).contains(QLatin1String("No such file or directory")));
}

void TestHidSim::unpluggedDeviceComesBackOnItsPath()
{
    Handle old(kKeyboardPath);
    // The Device value acts on the registered keyboard, so unplugging through it kills the handle
    // opened above.
    hidsim::Device kb = hidsim::device("kb1");
    kb.unplug();
    QVERIFY(!kb.isPlugged());
    // Handles left open still stop counting once the device is unplugged.
    QCOMPARE(kb.openHandles(), 0);
    kb.plug();
    Handle fresh(kKeyboardPath);
    QVERIFY(fresh.dev);
    QCOMPARE(write(old.dev, hidsim::report(0x0D)), -1); // a handle from before stays dead
    QCOMPARE(write(fresh.dev, hidsim::report(0x0D)), 64);
    QCOMPARE(read(fresh.dev)[1], uint8_t(0x0D));
}

void TestHidSim::unplugWakesBlockedReader()
{
    Handle h(kKeyboardPath);
    int n = 0;
    std::thread reader([&] {
        Bytes buf(64);
        n = hid_read(h.dev, buf.data(), buf.size());
    });
    // Whichever comes first, the wait or the unplug, the read must end with -1.
    hidsim::device("kb1").unplug();
    reader.join();
    QCOMPARE(n, -1);
}

void TestHidSim::signalEndsBlockedRead()
{
    // As the poll or read of a blocking hidraw read, the wait fails with EINTR when a signal reaches the thread;
    // the handle keeps working.
    Handle h(kKeyboardPath);
    vuq::ReadInterrupt interrupt;
    // Set before any interrupt is sent, so the reader leaves its loop after the first read that
    // returns.
    std::atomic<bool> stop { false };
    auto reader = std::async(std::launch::async, [&] {
        interrupt.attachCurrentThread();
        Bytes buf(64);
        int n;
        do
            n = hid_read(h.dev, buf.data(), buf.size());
        while (!stop);
        interrupt.detach();
        return std::make_pair(n, fromWide(hid_error(h.dev)));
    });
    stop = true;
    do
        interrupt.interrupt();
    while (reader.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready);
    const auto outcome = reader.get();
    QCOMPARE(outcome.first, -1);
    QCOMPARE(outcome.second, QStringLiteral("Interrupted system call"));
    // The handle still works after the interrupted read.
    write(h.dev, hidsim::report(0x0D));
    QCOMPARE(read(h.dev)[1], uint8_t(0x0D));
}

void TestHidSim::unplugInTheMiddleOfATransfer()
{
    Handle h(kKeyboardPath);
    // The device leaves after taking exactly two writes.
    hidsim::device("kb1").unplugAfterWrites(2);
    QCOMPARE(write(h.dev, hidsim::report(0x19)), 64);
    QCOMPARE(write(h.dev, hidsim::report(0x19)), 64); // reached the device, which then left
    // The third write fails because the device left after the second.
    QCOMPARE(write(h.dev, hidsim::report(0x19)), -1);
    QCOMPARE(read(h.dev, 0), Bytes()); // the first confirmation went with the device
    QVERIFY(!hidsim::device("kb1").isPlugged());
    QCOMPARE(hidsim::writesTo(kKeyboardPath).size(), size_t(2));
}

void TestHidSim::openFailures()
{
    // errno as open() of the node leaves it.
    hidsim::device("kb1").failOpens(2);
    QCOMPARE(hid_open_path(kKeyboardPath), nullptr);
    QCOMPARE(errno, EACCES);
    QVERIFY(fromWide(hid_error(nullptr)).endsWith(QLatin1String("Permission denied")));
    QCOMPARE(hid_open_path(kKeyboardPath), nullptr);
    Handle third(kKeyboardPath);
    QVERIFY(third.dev);

    // With no count, every later open fails.
    hidsim::device("kb1").failOpens();
    for (int i = 0; i < 5; ++i)
        QCOMPARE(hid_open_path(kKeyboardPath), nullptr);
    QCOMPARE(hid_open_path("/dev/hidraw99"), nullptr);
    QCOMPARE(errno, ENOENT);
    // A null path also fails.
    QCOMPARE(hid_open_path(nullptr), nullptr);

    // The error of calls without a device is one for the whole process, as the library keeps it.
    std::thread([] { hid_open_path("/dev/hidraw98"); }).join();
    QVERIFY(fromWide(hid_error(nullptr)).endsWith(QLatin1String("'/dev/hidraw98': No such file or directory")));
}

void TestHidSim::writeFailure()
{
    Handle h(kKeyboardPath);
    // Only the next write fails, and it fails with this message.
    hidsim::device("kb1").failWrites(1, "Connection timed out");
    QCOMPARE(write(h.dev, hidsim::report(0x0D)), -1);
    QCOMPARE(fromWide(hid_error(h.dev)), QStringLiteral("Connection timed out"));
    QVERIFY(read(h.dev, 0).empty()); // a report that failed was not answered
    QVERIFY(hidsim::writes().empty()); // ... and never reached the device
    QCOMPARE(write(h.dev, hidsim::report(0x0D)), 64);
    // A successful write sets the error back to "Success".
    QCOMPARE(fromWide(hid_error(h.dev)), QStringLiteral("Success"));
}

void TestHidSim::readFailure()
{
    Handle h(kKeyboardPath);
    hidsim::device("kb1").inject(hidsim::report(0x04));
    // The failed read leaves the queued report in place.
    hidsim::device("kb1").failReads(1);
    Bytes buf(64);
    QCOMPARE(hid_read_timeout(h.dev, buf.data(), buf.size(), 0), -1);
    QCOMPARE(fromWide(hid_error(h.dev)), QStringLiteral("Input/output error"));
    QCOMPARE(hid_read_timeout(h.dev, buf.data(), buf.size(), 0), 64); // the report is still there
}

void TestHidSim::replyDelay()
{
    Handle h(kKeyboardPath);
    // The reply arrives 250 ms after the write instead of at once.
    hidsim::device("kb1").setReplyDelay(std::chrono::milliseconds(250));
    write(h.dev, hidsim::report(0x0D));
    QVERIFY(read(h.dev, 0).empty());
    // Input that the device sends meanwhile is not held up behind the reply.
    hidsim::device("kb1").inject(hidsim::report(0x04));
    QCOMPARE(read(h.dev, 0)[1], uint8_t(0x04));
    // The long timeout covers the 250 ms delay.
    QCOMPARE(read(h.dev, 5000)[1], uint8_t(0x0D));
    // The second 0x0D report is the build date that follows the information report.
    QCOMPARE(read(h.dev, 0)[1], uint8_t(0x0D));
}

void TestHidSim::droppedConfirmation()
{
    Handle h(kKeyboardPath);
    hidsim::Device kb = hidsim::device("kb1");
    kb.dropReplies(0x19, 1, 1); // the second 0x19 goes unconfirmed
    for (uint8_t packet = 0; packet < 3; ++packet) {
        Bytes r = hidsim::report(0x19, {}, 0x3A);
        // Byte 4 carries the packet index, so the three writes differ.
        r[4] = packet;
        write(h.dev, r);
    }
    QCOMPARE(read(h.dev)[1], uint8_t(0x19));
    QCOMPARE(read(h.dev)[1], uint8_t(0x19));
    QVERIFY(read(h.dev, 0).empty());

    // Without a count, every 0x0D reply is dropped until the count is set to 0 below.
    kb.dropReplies(0x0D); // a device that never tells its information
    write(h.dev, hidsim::report(0x0D));
    write(h.dev, hidsim::report(0x15));
    // Only the 0x15 reply arrives. The 0x0D request before it stays unanswered.
    QCOMPARE(read(h.dev)[1], uint8_t(0x15));
    QVERIFY(read(h.dev, 0).empty());
    kb.dropReplies(0x0D, 0);
    write(h.dev, hidsim::report(0x0D));
    QCOMPARE(read(h.dev)[1], uint8_t(0x0D));
}

void TestHidSim::writeLogRecordsEveryWrite()
{
    Handle kb(kKeyboardPath);
    Handle mouse(kMousePath);
    write(kb.dev, hidsim::report(0x15));
    write(mouse.dev, hidsim::report(0x43));
    const Bytes odd { 0x01, 0x0D };
    // A two-byte report is logged as written, not padded.
    write(kb.dev, odd);
    const std::vector<hidsim::WriteRecord> log = hidsim::writes();
    QCOMPARE(log.size(), size_t(3));
    QCOMPARE(log[0].path, std::string(kKeyboardPath));
    QCOMPARE(log[0].command(), uint8_t(0x15));
    QCOMPARE(log[1].path, std::string(kMousePath));
    QCOMPARE(log[1].data, hidsim::report(0x43));
    QCOMPARE(log[2].data, odd); // recorded as written
    // Timestamps in the log never decrease.
    QVERIFY(log[0].timeUs <= log[1].timeUs && log[1].timeUs <= log[2].timeUs);
    // Only one logged write carries command 0x0D, the two-byte one, so a count of 2 is not
    // reached.
    QVERIFY(hidsim::waitForCommand(kKeyboardPath, 0x0D, 1, 0ms));
    QVERIFY(!hidsim::waitForCommand(kKeyboardPath, 0x0D, 2, 0ms));
    hidsim::clearWrites();
    QVERIFY(hidsim::writes().empty());
}

void TestHidSim::writeLogFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("writes.log"));
    qputenv("HIDSIM_LOG", path.toLocal8Bit());
    // Runs reset() again so the variable takes effect. The variable is then unset so that the next
    // test's init does not log.
    init(); // reset() reads HIDSIM_LOG again
    qunsetenv("HIDSIM_LOG");
    {
        Handle kb(kKeyboardPath);
        write(kb.dev, hidsim::report(0x16, { 'a', 'b' }, 0x20));
        write(kb.dev, hidsim::report(0x01, { 0 }, 1));
    }
    // Closing the file lets its lines be read back complete.
    hidsim::setLogFile(std::string()); // closes it
    const QList<QByteArray> lines = vuqtest::readFile(path).trimmed().split('\n');
    QCOMPARE(lines.size(), 2);
    const QList<QByteArray> fields = lines[0].split(' ');
    QCOMPARE(fields.size(), 3);
    bool ok = false;
    // Each line holds the time, the path and the hex of the report. The time equals the log's
    // timeUs.
    QCOMPARE(fields[0].toLongLong(&ok), qlonglong(hidsim::writes()[0].timeUs));
    QVERIFY(ok);
    QCOMPARE(fields[1], QByteArray(kKeyboardPath));
    // 6 header bytes with length 0x20, then "ab", then 56 zero bytes (112 hex digits): the full
    // 64-byte report, as padded by report().
    QCOMPARE(fields[2],
        QByteArray("011600000020"
                   "6162")
            + QByteArray(112, '0'));
    QCOMPARE(lines[1].split(' ')[2].left(14), QByteArray("01010000000100"));
}

void TestHidSim::concurrentReadersAndWriters()
{
    // A device thread writes and reads while the test thread injects and
    // inspects; the rounds stay within what one handle queues.
    Handle h(kKeyboardPath);
    // In non-blocking mode a read inside the loop may return 0. The loop that follows collects
    // what is still missing.
    hid_set_nonblocking(h.dev, 1);
    constexpr int kRounds = 30;
    int handshakeReplies = 0, keyReports = 0;
    std::thread device([&] {
        Bytes buf(64);
        for (int i = 0; i < kRounds; ++i) {
            // Each handshake write queues one 0x01 reply beside the injected 0x04 reports. 30 + 30
            // = 60 reports stay under the 64 one handle queues.
            write(h.dev, hidsim::report(0x01, { 0 }, 1));
            if (hid_read(h.dev, buf.data(), buf.size()) > 0)
                (buf[1] == 0x01 ? handshakeReplies : keyReports)++;
        }
        while (handshakeReplies + keyReports < 2 * kRounds) {
            const int n = hid_read_timeout(h.dev, buf.data(), buf.size(), 1000);
            // A timeout or an error ends the wait, so a lost report shows as a wrong count instead
            // of a hang.
            if (n <= 0)
                break;
            (buf[1] == 0x01 ? handshakeReplies : keyReports)++;
        }
    });
    for (int i = 0; i < kRounds; ++i) {
        hidsim::device("kb1").inject(hidsim::report(0x04));
        // Reads the write log while the device thread is writing.
        hidsim::writes();
    }
    device.join();
    QCOMPARE(handshakeReplies, kRounds);
    QCOMPARE(keyReports, kRounds);
}

QTEST_GUILESS_MAIN(TestHidSim)
#include "tst_hidsim.moc"
