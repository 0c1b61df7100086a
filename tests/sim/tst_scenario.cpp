// Scenario files and control lines of the simulated devices.
#include "hidsim.h"
#include "testsupport.h"

#include <hidapi.h>

#include <QElapsedTimer>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// "vid:pid interface path product" of every enumerated interface.
QStringList enumeration()
{
    // hid_enumerate(0, 0) matches any vendor and product. Ids are printed as four lowercase hex
    // digits padded with zeros, so vendor 1046 shows as 0416.
    QStringList out;
    hid_device_info *list = hid_enumerate(0, 0);
    for (hid_device_info *i = list; i; i = i->next)
        out << QStringLiteral("%1:%2 %3 %4 %5")
                   .arg(i->vendor_id, 4, 16, QLatin1Char('0'))
                   .arg(i->product_id, 4, 16, QLatin1Char('0'))
                   .arg(i->interface_number)
                   .arg(QString::fromLatin1(i->path), QString::fromWCharArray(i->product_string));
    // The list is freed only after its strings have been copied into QStrings.
    hid_free_enumeration(list);
    return out;
}

// Writes one report to `path` and returns the first reply's payload text.
QString ask(const std::string &path, uint8_t command)
{
    // Each question opens a fresh handle. "<no device>" marks an open failure, while a device that
    // stays silent for a second yields an empty string.
    hid_device *dev = hid_open_path(path.c_str());
    if (!dev)
        return QStringLiteral("<no device>");
    const hidsim::Bytes r = hidsim::report(command);
    hid_write(dev, r.data(), r.size());
    unsigned char buf[64] = {};
    const int n = hid_read_timeout(dev, buf, sizeof buf, 1000);
    hid_close(dev);
    // The payload text starts at byte 6. buf starts zeroed, so the text ends at the reply's first
    // zero byte.
    return n > 0 ? QString::fromLatin1(reinterpret_cast<const char *>(buf) + 6) : QString();
}

} // namespace

class TestScenario : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test function and every data row. Each case therefore starts with no
    // devices, and the default ids such as kb1 are free again.
    void init() { hidsim::reset(); }

    void loadsKeyboardAndMouse();
    void defaults_data();
    void defaults();
    void errorsAddNothing_data();
    void errorsAddNothing();
    void explicitPathsAreKeptFree();
    void unpluggedAtStartComesOnCommand();
    void controlLines_data();
    void bootLoaderFaultLines();
    void controlLines();
    void controlFifo();
    void controlRefusesOtherFiles();
    void faultLines_data();
    void faultLines();
    void stateFileKeepsWhatDevicesStore();
};

void TestScenario::loadsKeyboardAndMouse()
{
    hidsim::loadScenarioFile(vuqtest::fixturePath(QStringLiteral("sim/keyboard-and-mouse.json")).toStdString());
    QCOMPARE(enumeration(),
        QStringList({ "0416:c345 0 /dev/hidraw0 Gaming Keyboard", "0416:c345 1 /dev/hidraw1 Gaming Keyboard",
            "0416:c345 2 /dev/hidraw3 Gaming Keyboard", "0c45:a21c 0 /dev/hidraw2 Gaming Mouse",
            "0c45:a21c 1 /dev/hidraw4 Gaming Mouse", "0c45:a21c 2 /dev/hidraw6 Gaming Mouse" }));
    // The mouse answers the info request on its third interface. The keyboard's empty answer to
    // 0x15 matches kb1 having no serial number.
    QCOMPARE(ask("/dev/hidraw6", 0x0D), QStringLiteral("SN,A1,B2,C3,Kq9,V1.00.01"));
    QCOMPARE(ask("/dev/hidraw3", 0x15), QString());
    QCOMPARE(hidsim::device("kb1").serial(), std::string());
}

void TestScenario::defaults_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("firstInfo");
    // A scenario without a devices field still gets one default keyboard, while an explicitly
    // empty list gets none and leaves firstInfo unused.
    QTest::newRow("no devices field: one keyboard")
        << "{}" << QStringList { "kb1" } << "M252,A1,B2,C3,Kbx027QQQQ,V1.00.01";
    QTest::newRow("empty list: none") << R"({"devices":[]})" << QStringList() << QString();
    QTest::newRow("empty device: keyboard")
        << R"({"devices":[{}]})" << QStringList { "kb1" } << "M252,A1,B2,C3,Kbx027QQQQ,V1.00.01";
    // Default ids are numbered per kind, so two mice become m1 and m2.
    QTest::newRow("mouse defaults") << R"({"devices":[{"kind":"mouse"},{"kind":"mouse"}]})"
                                    << QStringList { "m1", "m2" } << "SN,A1,B2,C3,Kq9,V1.00.01";
    // vid and pid accept a decimal number or "0x" hex text; 1046 is 0x0416. A custom info string
    // replaces the default answer.
    QTest::newRow("numeric ids, 0x prefix")
        << R"({"devices":[{"id":"x","vid":1046,"pid":"0xc345","info":"a,b"}]})" << QStringList { "x" } << "a,b";
}

void TestScenario::defaults()
{
    QFETCH(QString, json);
    QFETCH(QStringList, ids);
    QFETCH(QString, firstInfo);
    hidsim::loadScenario(json.toStdString());
    QStringList got;
    for (const std::string &id : hidsim::deviceIds())
        got << QString::fromStdString(id);
    QCOMPARE(got, ids);
    if (!ids.isEmpty())
        QCOMPARE(ask(hidsim::device(ids.first().toStdString()).path(), 0x0D), firstInfo);
}

void TestScenario::errorsAddNothing_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("message");
    // Each message need only be a substring of the thrown error text. The field paths, such as
    // devices[0].serail, show where parsing stopped.
    QTest::newRow("not JSON") << "{\"devices\":["
                              << "not valid JSON";
    QTest::newRow("not an object") << "[]"
                                   << "expected an object";
    QTest::newRow("unknown top field") << R"({"device":[]})"
                                       << "device: unknown field";
    QTest::newRow("devices not a list") << R"({"devices":{}})"
                                        << "devices: expected a list";
    QTest::newRow("misspelt field") << R"({"devices":[{"serail":"x"}]})"
                                    << "devices[0].serail: unknown field";
    // The first device here is valid. errorsAddNothing still expects an empty result, so a
    // rejected scenario adds none of its earlier entries.
    QTest::newRow("unknown kind") << R"({"devices":[{},{"kind":"keybaord"}]})"
                                  << "unknown kind \"keybaord\"";
    QTest::newRow("vid not hex") << R"({"devices":[{"vid":"04G6"}]})"
                                 << "devices[0].vid: expected four hexadecimal";
    // 1 passes and 256 is refused with the same "expected a whole" message used for fractions and
    // text.
    QTest::newRow("effect out of range") << R"({"devices":[{"keyEffects":[1,256]}]})"
                                         << "keyEffects: expected a whole";
    QTest::newRow("fraction") << R"({"devices":[{"speedMax":1.5}]})"
                              << "speedMax: expected a whole";
    // Unlike vid and pid, interface takes no text, even when the text holds a number.
    QTest::newRow("text for a number") << R"({"devices":[{"interface":"2"}]})"
                                       << "interface: expected a whole";
    QTest::newRow("plugged not bool") << R"({"devices":[{"plugged":1}]})"
                                      << "expected true or false";
    QTest::newRow("port not a text") << R"({"devices":[{"port":1}]})"
                                     << "devices[0].port: expected a text";
    QTest::newRow("same id twice") << R"({"devices":[{"id":"a"},{"id":"a"}]})"
                                   << "the id \"a\" is taken";
    QTest::newRow("same path twice") << R"({"devices":[{"path":"/dev/hidraw3"},{"path":"/dev/hidraw3"}]})"
                                     << "the path /dev/hidraw3 is taken";
}

void TestScenario::errorsAddNothing()
{
    QFETCH(QString, json);
    QFETCH(QString, message);
    // Any exception other than std::runtime_error escapes and fails the test. A scenario that is
    // accepted reaches QFAIL.
    try {
        hidsim::loadScenario(json.toStdString());
        QFAIL("the scenario was accepted");
    } catch (const std::runtime_error &e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains(message), e.what());
    }
    // Both the simulator's id list and a real enumeration through hidapi must be empty.
    QVERIFY(hidsim::deviceIds().empty());
    QVERIFY(enumeration().isEmpty());
}

void TestScenario::explicitPathsAreKeptFree()
{
    // The first keyboard's interfaces take free numbers around the path the second one names.
    hidsim::loadScenario(R"({"devices":[{"id":"a"},{"id":"b","path":"/dev/hidraw1"}]})");
    // a takes hidraw0 and then skips hidraw1, which b names. Only one enumerated interface sits on
    // hidraw1.
    QCOMPARE(hidsim::device("a").path(), std::string("/dev/hidraw0"));
    QCOMPARE(hidsim::device("b").path(), std::string("/dev/hidraw1"));
    QCOMPARE(enumeration().filter(QStringLiteral(" /dev/hidraw1 ")).size(), 1);
}

void TestScenario::unpluggedAtStartComesOnCommand()
{
    // A boot loader waits unplugged on the keyboard's node until the keyboard leaves.
    hidsim::loadScenario(R"({"devices":[{"id":"kb1","path":"/dev/hidraw3"},
        {"id":"bl1","kind":"bootloader","path":"/dev/hidraw3","plugged":false}]})");
    // 3f02 is the boot loader's product id, as the enumeration below shows. It is absent while the
    // boot loader is unplugged.
    QCOMPARE(enumeration().filter(QStringLiteral("3f02")).size(), 0);
    // Plugging is refused, with the exact message, while another device holds the same node.
    QCOMPARE(hidsim::applyControlLine("plug bl1"), std::string("hidsim: /dev/hidraw3 is taken by \"kb1\""));
    QCOMPARE(hidsim::applyControlLine("unplug kb1"), std::string());
    QCOMPARE(hidsim::applyControlLine("plug bl1"), std::string());
    QCOMPARE(enumeration(), QStringList { "0416:3f02 0 /dev/hidraw3 Boot Loader" });
    QCOMPARE(ask("/dev/hidraw3", 0x0D), QString()); // the boot loader does not speak the application protocol
    QCOMPARE(hidsim::applyControlLine("unplug bl1"), std::string());
    QCOMPARE(hidsim::applyControlLine("plug kb1"), std::string());
    QCOMPARE(ask("/dev/hidraw3", 0x0D), QStringLiteral("M252,A1,B2,C3,Kbx027QQQQ,V1.00.01"));
}

void TestScenario::controlLines_data()
{
    // A full-size report to inject. Appending one more 00 byte turns it into the 65-byte row that
    // is refused.
    const std::string key = hidsim::toHex(hidsim::report(0x04, { 0x02, 0, 0x04 }, 9));
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("plugged");
    QTest::addColumn<int>("queued");
    QTest::newRow("unplug") << "unplug kb1"
                            << "" << false << 0;
    // Extra blanks and a trailing carriage return are tolerated. Plugging a device that is already
    // plugged is no error.
    QTest::newRow("plug, blanks around") << "  plug   kb1 \r"
                                         << "" << true << 0;
    QTest::newRow("input") << QString::fromStdString("input kb1 " + key) << "" << true << 1;
    // Two bytes, 01 04, are enough for an input report. Three hex digits, non-hex digits or more
    // than 64 bytes are refused.
    QTest::newRow("short input") << "input kb1 0104"
                                 << "" << true << 1;
    // An empty line is no error and changes nothing.
    QTest::newRow("empty line") << ""
                                << "" << true << 0;
    QTest::newRow("unknown verb") << "press kb1"
                                  << "unknown command \"press\"" << true << 0;
    QTest::newRow("no id") << "unplug"
                           << "usage:" << true << 0;
    QTest::newRow("extra word") << "unplug kb1 now"
                                << "usage:" << true << 0;
    QTest::newRow("unknown id") << "unplug kb9"
                                << "no device \"kb9\"" << true << 0;
    QTest::newRow("odd hex") << "input kb1 010"
                             << "1 to 64 bytes" << true << 0;
    QTest::newRow("not hex") << "input kb1 01zz"
                             << "1 to 64 bytes" << true << 0;
    QTest::newRow("65 bytes") << QString::fromStdString("input kb1 " + key + "00") << "1 to 64 bytes" << true << 0;
    QTest::newRow("no report") << "input kb1"
                               << "usage:" << true << 0;
    // The optional count after an id must be a number. clearfaults takes no count at all.
    QTest::newRow("count not a number") << "mute kb1 all"
                                        << "a count is" << true << 0;
    QTest::newRow("clearfaults with a count") << "clearfaults kb1 1"
                                              << "usage:" << true << 0;
    QTest::newRow("stall") << "stall kb1 20"
                           << "" << true << 0;
    QTest::newRow("stall, counted") << "stall kb1 20 3"
                                    << "" << true << 0;
    QTest::newRow("stall without a time") << "stall kb1"
                                          << "usage:" << true << 0;
    QTest::newRow("stall time not a number") << "stall kb1 soon"
                                             << "whole number of milliseconds" << true << 0;
    QTest::newRow("stall count not a number") << "stall kb1 20 all"
                                              << "a count is" << true << 0;
    QTest::newRow("stall with a word more") << "stall kb1 20 1 more"
                                            << "usage:" << true << 0;
}

void TestScenario::controlLines()
{
    QFETCH(QString, line);
    QFETCH(QString, error);
    QFETCH(bool, plugged);
    QFETCH(int, queued);
    hidsim::addDevice(hidsim::DeviceConfig::keyboard());
    // The handle is opened before the line is applied, so an injected input report is queued on
    // it.
    hid_device *dev = hid_open_path(hidsim::device("kb1").path().c_str());
    const QString got = QString::fromStdString(hidsim::applyControlLine(line.toStdString()));
    if (error.isEmpty())
        QCOMPARE(got, QString());
    else
        QVERIFY2(got.contains(error), qPrintable(got));
    QCOMPARE(hidsim::device("kb1").isPlugged(), plugged);
    unsigned char buf[64];
    int n = 0;
    // A zero timeout drains only what is already queued and never waits. After an unplug the read
    // fails, so the count stays 0.
    while (hid_read_timeout(dev, buf, sizeof buf, 0) > 0)
        ++n;
    QCOMPARE(n, queued);
    hid_close(dev);
}

void TestScenario::controlFifo()
{
    QTemporaryDir dir;
    const std::string fifo = dir.filePath(QStringLiteral("control")).toStdString();
    hidsim::addDevice(hidsim::DeviceConfig::keyboard());
    hid_device *dev = hid_open_path(hidsim::device("kb1").path().c_str());
    std::string error;
    // The second start on the same path is refused while the first channel is active.
    QVERIFY2(hidsim::startControl(fifo, &error), error.c_str());
    QVERIFY(!hidsim::startControl(fifo, &error));

    // A non-blocking write-only open of a FIFO fails when no reader has it open, so success shows
    // the simulator is already reading.
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    QVERIFY(fd >= 0);
    // Two lines in one write, the second split across writes; a bad line in between changes nothing.
    const std::string first = "input kb1 01060000000301\nbogus\ninput kb1 0104";
    const std::string second = "000000090200040000\n";
    QCOMPARE(::write(fd, first.data(), first.size()), ssize_t(first.size()));
    QCOMPARE(::write(fd, second.data(), second.size()), ssize_t(second.size()));
    unsigned char buf[64];
    // Each short input comes back as a full 64-byte report. The reads wait up to five seconds
    // because the lines are handled only after the writes return.
    QCOMPARE(hid_read_timeout(dev, buf, sizeof buf, 5000), 64);
    QCOMPARE(buf[1], uint8_t(0x06));
    QCOMPARE(hid_read_timeout(dev, buf, sizeof buf, 5000), 64);
    QCOMPARE(buf[1], uint8_t(0x04));
    QCOMPARE(buf[8], uint8_t(0x04));

    const std::string unplug = "unplug kb1\n";
    QCOMPARE(::write(fd, unplug.data(), unplug.size()), ssize_t(unplug.size()));
    // The unplug makes the read on the still-open handle fail with -1.
    QCOMPARE(hid_read_timeout(dev, buf, sizeof buf, 5000), -1);
    ::close(fd);
    hid_close(dev);

    hidsim::stopControl();
    QVERIFY(!QFile::exists(QString::fromStdString(fifo))); // the FIFO it made is gone
}

void TestScenario::controlRefusesOtherFiles()
{
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("notes.txt"));
    QFile f(plain);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("keep me");
    f.close();
    std::string error;
    // A regular file is refused without being replaced or written to. A path whose directory is
    // missing is refused too.
    QVERIFY(!hidsim::startControl(plain.toStdString(), &error));
    QVERIFY(QString::fromStdString(error).contains(QLatin1String("not a FIFO")));
    QCOMPARE(vuqtest::readFile(plain), QByteArray("keep me"));
    QVERIFY(!hidsim::startControl(dir.filePath(QStringLiteral("missing/control")).toStdString(), &error));
}

// The fault lines reach a boot loader as they reach a keyboard: a muted one takes the blocks but does not answer
// them, a stalled write returns only after its time.
void TestScenario::bootLoaderFaultLines()
{
    hidsim::Device loader = hidsim::addDevice(hidsim::DeviceConfig::bootLoader());
    hid_device *dev = hid_open_path(loader.path().c_str());
    QVERIFY(dev);
    // Builds a 64-byte block report: 01 0C, the block number high byte first in bytes 3 and 4, and
    // 50 in byte 5. It returns true only when the whole report is written and a 0x0C answer is
    // already queued.
    auto block = [&](int number) -> bool {
        hidsim::Bytes report(64, 0);
        report[0] = 0x01;
        report[1] = 0x0C;
        report[3] = uint8_t(number >> 8);
        report[4] = uint8_t(number);
        report[5] = 50;
        if (hid_write(dev, report.data(), report.size()) != 64)
            return false;
        unsigned char buf[64];
        return hid_read_timeout(dev, buf, sizeof buf, 0) > 0 && buf[1] == 0x0C;
    };
    QCOMPARE(hidsim::applyControlLine("mute bl1 2"), std::string());
    QVERIFY(!block(0));
    QVERIFY(!block(1));
    QVERIFY(block(2));
    // Muted blocks are still taken: blocks 0 and 1 got no answer, yet all three count.
    QCOMPARE(loader.blocksTaken(), 3);

    QCOMPARE(hidsim::applyControlLine("stall bl1 300 1"), std::string());
    QElapsedTimer clock;
    clock.start();
    // The clock covers the whole write and read, so the stall must delay that block by at least
    // 300 ms.
    QVERIFY(block(3));
    QVERIFY(clock.elapsed() >= 300);
    QVERIFY(block(4)); // the count is used up
    hid_close(dev);
}

void TestScenario::faultLines_data()
{
    // Each line, then what the keyboard does with three handshakes written to it (one handle, no other fault).
    QTest::addColumn<QString>("line");
    // Each row's outcome holds one letter per handshake written.
    QTest::addColumn<QString>("outcome"); // per handshake: a answered, s silent, f write failed
    QTest::newRow("mute") << "mute kb1"
                          << "sss";
    QTest::newRow("mute, counted") << "mute kb1 2"
                                   << "ssa";
    QTest::newRow("failwrites") << "failwrites kb1"
                                << "fff";
    QTest::newRow("failwrites, counted") << "failwrites kb1 1"
                                         << "faa";
    // Only two handshakes are written for this row.
    QTest::newRow("failreads, counted") << "failreads kb1 1"
                                        << "sa"; // the failed read takes the first answer's turn
    // The two lines are split on the newline and applied one after another.
    QTest::newRow("clearfaults") << "mute kb1\nclearfaults kb1"
                                 << "aaa";
}

void TestScenario::faultLines()
{
    QFETCH(QString, line);
    QFETCH(QString, outcome);
    hidsim::addDevice(hidsim::DeviceConfig::keyboard());
    // Every fault line is applied before the handle opens and must return no error.
    for (const QString &one : line.split(QLatin1Char('\n')))
        QCOMPARE(hidsim::applyControlLine(one.toStdString()), std::string());
    hid_device *dev = hid_open_path(hidsim::device("kb1").path().c_str());
    QVERIFY(dev);
    QString got;
    const hidsim::Bytes handshake = hidsim::report(0x01, { 0 });
    for (int i = 0; i < outcome.size(); ++i) {
        // A failed write counts as 'f' and skips the read for that handshake.
        if (hid_write(dev, handshake.data(), handshake.size()) < 0) {
            got += QLatin1Char('f');
            continue;
        }
        unsigned char buf[64];
        // A zero timeout means an answer counts only if it is already queued when the write
        // returns. It counts as 'a' only if it echoes 0x01.
        const int n = hid_read_timeout(dev, buf, sizeof buf, 0);
        got += n > 0 && buf[1] == 0x01 ? QLatin1Char('a') : QLatin1Char('s');
    }
    hid_close(dev);
    QCOMPARE(got, outcome);
}

void TestScenario::stateFileKeepsWhatDevicesStore()
{
    QTemporaryDir dir;
    const std::string state = dir.filePath(QStringLiteral("state.json")).toStdString();
    const std::string serial(32, 'Q');
    hidsim::DeviceConfig mouse = hidsim::DeviceConfig::mouse();
    mouse.serial = "from the scenario";
    // Simulates a power cycle: the same two devices are rebuilt from their configurations, and
    // then the state file is attached. Only the file carries values across cycles. A failed check
    // inside the lambda returns from the lambda only.
    auto power = [&] {
        hidsim::reset();
        hidsim::addDevice(hidsim::DeviceConfig::keyboard());
        hidsim::addDevice(mouse);
        std::string error;
        QVERIFY2(hidsim::useStateFile(state, &error), error.c_str());
    };
    // The first run finds no file and writes what the devices hold; the keyboard is given a serial number.
    power();
    // The first run finds no file, so the mouse still answers with its configured serial.
    QCOMPARE(ask(hidsim::device("m1").path(), 0x15), QStringLiteral("from the scenario"));
    hid_device *dev = hid_open_path(hidsim::device("kb1").path().c_str());
    hidsim::Bytes write = hidsim::report(0x16, hidsim::Bytes(serial.begin(), serial.end()));
    // The serial write must take the whole 64-byte report. The file then has to hold it by the
    // next cycle.
    QCOMPARE(hid_write(dev, write.data(), write.size()), 64);
    hid_close(dev);
    // Power cycled: the keyboard still has it, the mouse keeps what it had.
    power();
    QCOMPARE(ask(hidsim::device("kb1").path(), 0x15), QString::fromStdString(serial));
    QCOMPARE(hidsim::device("m1").serial(), mouse.serial);
    // A change made through the test API is kept as well.
    hidsim::device("m1").setSerial("changed");
    power();
    QCOMPARE(hidsim::device("m1").serial(), std::string("changed"));
    QCOMPARE(hidsim::device("kb1").serial(), serial);

    // A damaged file is set aside, not overwritten, and the devices keep their configured values.
    QFile damaged(QString::fromStdString(state));
    // The file is cut mid-object, so it cannot be parsed.
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("{\"devices\":");
    damaged.close();
    hidsim::reset();
    hidsim::addDevice(hidsim::DeviceConfig::keyboard());
    std::string error;
    QVERIFY(!hidsim::useStateFile(state, &error));
    QVERIFY2(QString::fromStdString(error).contains(QLatin1String("set aside")), error.c_str());
    // The damaged content is copied unchanged to the path with ".broken" appended. The original
    // path still exists, and kb1 keeps its configured empty serial.
    QCOMPARE(vuqtest::readFile(QString::fromStdString(state + ".broken")), QByteArray("{\"devices\":"));
    QCOMPARE(hidsim::device("kb1").serial(), std::string());
    QVERIFY(QFile::exists(QString::fromStdString(state)));
    hidsim::useStateFile({});
}

QTEST_GUILESS_MAIN(TestScenario)
#include "tst_scenario.moc"
