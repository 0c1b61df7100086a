// The onboard download against the simulated keyboard: key tables, macro slots, confirmations, resends, failures.
#include "data/recordtext.h"
#include "hid/hidreport.h"
#include "hid/onboarddownload.h"
#include "hid/onboardreports.h"
#include "simulatedlink.h"

#include <QMutex>
#include <QSignalSpy>
#include <QtTest>

// Registers the type so QList<MacroEventInfo> can be a QTest data column.
Q_DECLARE_METATYPE(MacroEventInfo)

namespace {

const QString kFixture = QStringLiteral("assign/keyboardProFile.xml");
// The number of positions in each of the two layers.
constexpr int kPositions = 132;
// Long enough that a slow machine never misses a confirmation the keyboard sends.
constexpr int kPatientMs = 5000;
// The short pause that setTimings receives alongside the confirmation timeout.
constexpr int kShortPauseMs = 10;
// For tests that count resends: long enough that only a lost confirmation times out, even on a busy machine.
constexpr int kResendTimeoutMs = 1000;
// An upper bound for one whole download, resends included.
constexpr int kFinishMs = 20000;

// The device threads log too: the list is only touched under its lock.
QMutex g_messagesLock;
QStringList g_messages;
// Kept so each logged message still reaches the handler that was in place, and so it can be
// restored at the end.
QtMessageHandler g_previousHandler = nullptr;

// Stores the text under the lock before forwarding it, so output still appears while the tests can
// count messages.
void keepMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    {
        QMutexLocker locker(&g_messagesLock);
        g_messages << text;
    }
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

// Counts messages that contain part, not occurrences: a message that contains it twice counts
// once.
int messagesWith(const QString &part)
{
    int count = 0;
    QMutexLocker locker(&g_messagesLock);
    for (const QString &text : qAsConst(g_messages))
        count += text.contains(part) ? 1 : 0;
    return count;
}

// A kind of -1 stands for a position with no item, which encodes as four zero bytes.
OnboardKeyItem key(int usage, int kind = -1, const QByteArray &value = QByteArray())
{
    OnboardKeyItem item;
    item.usage = usage;
    item.kind = kind;
    item.value = value;
    return item;
}

MacroEventInfo macroEvent(const char *type, int code, const char *direction, int delay)
{
    MacroEventInfo info;
    vuq::setRecordText(info.type, QString::fromLatin1(type));
    vuq::setRecordText(info.keyCode, QString::number(code));
    vuq::setRecordText(info.operateExplain, QString::fromLatin1(direction));
    vuq::setRecordText(info.delay, QString::number(delay));
    return info;
}

// A macro item has kind 1. Its slot is not set here; the download assigns slots in key order.
OnboardKeyItem macroKey(int usage, int mode, int repeat, const QList<MacroEventInfo> &events)
{
    OnboardKeyItem item = key(usage, 1, "3");
    item.mode = mode;
    item.repeat = repeat;
    item.macroEvents = events;
    return item;
}

// Key presses of usage 4, as many as asked.
QList<MacroEventInfo> keyEvents(int count)
{
    QList<MacroEventInfo> events;
    for (int i = 0; i < count; ++i)
        events << macroEvent("key", 4, i % 2 ? "up" : "down", 10);
    return events;
}

// Both layers of 132 positions, every position holding a key without an item.
OnboardDownloadPlan plainPlan()
{
    // Fills each of the plan's layers with usages 0x3A onward, cycling every 20 positions. Without
    // an item every entry encodes as zeros.
    OnboardDownloadPlan plan;
    for (QList<OnboardKeyItem> &layer : plan.layers) {
        for (int position = 0; position < kPositions; ++position)
            layer << key(0x3A + position % 20);
    }
    return plan;
}

QByteArray bytes(const char *hex)
{
    return QByteArray::fromHex(hex);
}

// Bytes 0 to 5 of a report: report ID, command, area, 0, packet index, length.
QByteArray head(int command, int area, int index, int length)
{
    // Bytes 2 to 5 carry the area, a zero byte, the packet index and the length. The area is the
    // layer for key tables and the slot for macros.
    QByteArray bytes(6, '\0');
    bytes[0] = 0x01;
    bytes[1] = char(command);
    bytes[2] = char(area);
    bytes[4] = char(index);
    bytes[5] = char(length);
    return bytes;
}

// Pads with zeros to a full report; start must not be longer than one.
QByteArray report(const QByteArray &start)
{
    return start + QByteArray(vuq::kReportSize - start.size(), '\0');
}

} // namespace

class TestOnboardDownload : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<vuqtest::SimulatedLink> m_sim;
    std::unique_ptr<OnboardDownload> m_download;

    // The 0x18 and 0x19 reports the keyboard received, in order.
    QList<QByteArray> onboardWrites()
    {
        // Keeps whole reports of the two onboard commands only, in the order they were written, so
        // other traffic does not shift indices.
        QList<QByteArray> written;
        for (const hidsim::WriteRecord &record : hidsim::writesTo(m_sim->device().path())) {
            if (record.command() == vuq::cmd::OnboardKeyTable || record.command() == vuq::cmd::OnboardMacro)
                written << QByteArray(reinterpret_cast<const char *>(record.data.data()), int(record.data.size()));
        }
        return written;
    }

    static QList<QByteArray> ofCommand(const QList<QByteArray> &written, unsigned char command)
    {
        QList<QByteArray> picked;
        for (const QByteArray &r : written) {
            if (static_cast<unsigned char>(r.at(1)) == command)
                picked << r;
        }
        return picked;
    }

    // Runs the plan to its end; the result of downloadFinished.
    bool download(const OnboardDownloadPlan &plan)
    {
        // Checks whether the signal has already fired before waiting, since the download may
        // finish within start(). Success needs exactly one finished signal carrying true.
        QSignalSpy finished(m_download.get(), &OnboardDownload::downloadFinished);
        if (m_download->start(plan, m_sim->link()) != OnboardDownload::Started)
            return false;
        if (finished.isEmpty() && !finished.wait(kFinishMs))
            return false;
        return finished.size() == 1 && finished.at(0).at(0).toBool();
    }

private Q_SLOTS:
    // Captures messages from every thread for the whole run.
    void initTestCase() { g_previousHandler = qInstallMessageHandler(keepMessage); }
    void cleanupTestCase() { qInstallMessageHandler(g_previousHandler); }

    // Each test starts with an empty message list, a fresh simulated keyboard and a fresh
    // download.
    void init()
    {
        {
            QMutexLocker locker(&g_messagesLock);
            g_messages.clear();
        }
        m_sim = std::make_unique<vuqtest::SimulatedLink>();
        QVERIFY(m_sim->open(hidsim::DeviceConfig::keyboard(), kFixture));
        m_download = std::make_unique<OnboardDownload>();
        m_download->setTimings(kPatientMs, kShortPauseMs);
    }

    // The download is destroyed before the link it writes through.
    void cleanup()
    {
        m_download.reset();
        m_sim.reset();
    }

    // In the modifier rows the first number is a bit mask and each set bit n becomes 0xE0 + n. So
    // 2 gives e1 and 3 gives e0 e1, while 7 keeps only e0 and e2, the lowest and highest. The
    // second number follows them as the key.
    void keyActions_data()
    {
        QTest::addColumn<int>("usage");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("action");
        QTest::newRow("no key at the position") << 0 << 0 << QByteArray("4") << bytes("00000000");
        QTest::newRow("no item") << 0x1E << -1 << QByteArray() << bytes("00000000");
        QTest::newRow("remap") << 0x1E << 0 << QByteArray("4") << bytes("00040000");
        QTest::newRow("remap, not a number") << 0x1E << 0 << QByteArray("x") << bytes("00000000");
        // Shortcut keys pass their value as a positive byte: -20 gives 0x14 and -10 gives 0x01.
        QTest::newRow("FN1 key") << 0x1E << 0 << QByteArray("-20") << bytes("14000000");
        QTest::newRow("Fn key") << 0x1E << 0 << QByteArray("-10") << bytes("01000000");
        // The slot comes from the 3 passed to onboardKeyAction, not from the item's value: action
        // 0x10, then the usage, then the slot.
        QTest::newRow("macro") << 0x1E << 1 << QByteArray("7") << bytes("101e0300");
        QTest::newRow("one modifier") << 0x1E << 2 << QByteArray("2,38") << bytes("13e12600");
        QTest::newRow("two modifiers") << 0x1E << 2 << QByteArray("3,4") << bytes("13e0e104");
        QTest::newRow("three modifiers: lowest and highest") << 0x1E << 2 << QByteArray("7,4") << bytes("13e0e204");
        QTest::newRow("multimedia calculator") << 0x1E << 3 << QByteArray("9") << bytes("07320000");
        QTest::newRow("multimedia out of range") << 0x1E << 3 << QByteArray("13") << bytes("07000000");
        QTest::newRow("mouse scroll down") << 0x1E << 4 << QByteArray("4") << bytes("1201ff00");
        QTest::newRow("mouse left") << 0x1E << 4 << QByteArray("0") << bytes("12000100");
        QTest::newRow("mouse sniper") << 0x1E << 4 << QByteArray("7") << bytes("12000000");
        QTest::newRow("disable") << 0x1E << 5 << QByteArray("0") << bytes("00000000");
        QTest::newRow("text") << 0x1E << 6 << QByteArray("hello") << bytes("00000000");
        QTest::newRow("shortcut") << 0x1E << 9 << QByteArray("1") << bytes("00000000");
    }

    void keyActions()
    {
        QFETCH(int, usage);
        QFETCH(int, kind);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, action);
        // Compared as spaced hex so a mismatch shows the bytes.
        QCOMPARE(vuq::onboardKeyAction(key(usage, kind, value), 3).toHex(' '), action.toHex(' '));
    }

    void macroEvents_data()
    {
        QTest::addColumn<QList<MacroEventInfo>>("events");
        QTest::addColumn<QByteArray>("data");
        // Each event takes four bytes: a code, a direction byte and the delay as a big-endian
        // 16-bit value. A key goes down with 0x10 and up with 0x00; a mouse button uses 0x11 and
        // 0x01.
        QTest::newRow("key press and release") << QList<MacroEventInfo> { macroEvent("key", 4, "down", 0),
            macroEvent("key", 4, "up", 20) } << bytes("0410000004000014");
        QTest::newRow("mouse buttons") << QList<MacroEventInfo> { macroEvent("mouse", 513, "down", 0),
            macroEvent("mouse", 514, "up", 20), macroEvent("mouse", 516, "down", 1), macroEvent("mouse", 520, "up", 2) }
                                       << bytes("01110000"
                                                "01010014"
                                                "02110001"
                                                "04010002");
        QTest::newRow("delays") << QList<MacroEventInfo> { macroEvent("key", 5, "up", 255),
            macroEvent("key", 5, "up", 256), macroEvent("key", 5, "up", 4095), macroEvent("key", 5, "up", 4096),
            macroEvent("key", 5, "up", 65535) }
                                << bytes("050000ff"
                                         "05000100"
                                         "05000fff"
                                         "05001000"
                                         "0500ffff");
        // Delays outside 0 to 65535 are clamped: 70000 gives ffff and -3 gives 0000.
        QTest::newRow("delays clamped") << QList<MacroEventInfo> { macroEvent("key", 5, "up", 70000),
            macroEvent("key", 5, "up", -3) }
                                        << bytes("0500ffff"
                                                 "05000000");
        // Events without a code leave no gap: the count byte then matches the data.
        QTest::newRow("events without a code left out") << QList<MacroEventInfo> { macroEvent("wheel", 4, "down", 0),
            macroEvent("mouse", 522, "down", 0), macroEvent("key", 6, "down", 1) }
                                                        << bytes("06100001");
    }

    void macroEvents()
    {
        QFETCH(QList<MacroEventInfo>, events);
        QFETCH(QByteArray, data);
        QCOMPARE(vuq::onboardMacroEventData(events).toHex(' '), data.toHex(' '));
    }

    // Where a macro's data goes: packet 0 after the header, then packets 1 and 2; packet 4 is always empty.
    void slotPlacement_data()
    {
        QTest::addColumn<int>("events");
        QTest::addColumn<QList<int>>("dataInPacket"); // data bytes carried by packets 0 to 4
        QTest::newRow("12 events") << 12 << QList<int> { 48, 0, 0, 0, 0 };
        QTest::newRow("13 events") << 13 << QList<int> { 50, 2, 0, 0, 0 };
        QTest::newRow("41 events") << 41 << QList<int> { 50, 58, 56, 0, 0 };
    }

    void slotPlacement()
    {
        QFETCH(int, events);
        QFETCH(QList<int>, dataInPacket);
        // Data bytes are numbered 1 to 200 and then repeat, so a misplaced byte shows as a wrong
        // value.
        QByteArray data;
        for (int i = 0; i < events * vuq::kOnboardEventSize; ++i)
            data.append(static_cast<char>(i % 200 + 1));
        const vuq::OnboardSlotReports reports = vuq::onboardMacroSlotReports(7, 2, 5, data);
        int taken = 0;
        for (int packet = 0; packet < vuq::kOnboardMacroReports; ++packet) {
            const vuq::Report &r = reports[size_t(packet)];
            const QByteArray raw(reinterpret_cast<const char *>(r.data()), vuq::kReportSize);
            QCOMPARE(raw.left(6).toHex(' '), head(0x19, 7, packet, packet == 4 ? 0x18 : 0x3A).toHex(' '));
            // Packet 0 keeps bytes 6 to 13 for the slot header, so its data starts at 14; the
            // other packets carry data from byte 6. Packets 0 to 2 hold 50 + 58 + 58 = 166 bytes,
            // which fits 41 events (164) but not 42 (168).
            const int from = packet == 0 ? 14 : 6;
            const QByteArray expected = data.mid(taken, dataInPacket.at(packet));
            QCOMPARE(raw.mid(from, expected.size()), expected);
            QCOMPARE(raw.mid(from + expected.size()), QByteArray(vuq::kReportSize - from - expected.size(), '\0'));
            taken += dataInPacket.at(packet);
        }
        // Header byte 9 is the low byte of the data length, for example 41 events give 164, which
        // is 0xA4.
        QCOMPARE(int(reports[0][9]), (events * 4) & 0xFF);
    }

    // Both layers go out in layout order, 14 positions a report, then ten cleared slots and the success.
    void keyTables()
    {
        // 132 positions at 14 per report need 10 reports per layer. The first nine have length
        // 0x38 (56 bytes); the last carries the remaining 6 positions, 0x18 (24 bytes).
        OnboardDownloadPlan plan = plainPlan();
        QList<OnboardKeyItem> &keys = plan.layers[0];
        keys[0] = key(0x29, 0, "4");
        keys[1] = key(0x2B, 0, "-20");
        keys[2] = key(0x39, 0, "-10");
        keys[3] = key(0x3A, 2, "2,38");
        keys[4] = key(0x3B, 2, "3,4");
        keys[5] = key(0x3C, 3, "9");
        keys[6] = key(0x3D, 4, "4");
        keys[7] = key(0x3E, 4, "0");
        keys[20] = key(0x3F, 5, "0");
        keys[21] = key(0x40, 0, "79");
        QVERIFY(download(plan));

        const QList<QByteArray> written = onboardWrites();
        const QList<QByteArray> tables = ofCommand(written, vuq::cmd::OnboardKeyTable);
        QCOMPARE(tables.size(), 20);
        for (int i = 0; i < tables.size(); ++i) {
            const int packet = i % 10;
            QCOMPARE(tables.at(i).left(6).toHex(' '), head(0x18, i / 10, packet, packet == 9 ? 0x18 : 0x38).toHex(' '));
        }
        QCOMPARE(tables.at(0).mid(6, 32).toHex(' '),
            bytes("00040000"
                  "14000000"
                  "01000000"
                  "13e12600"
                  "13e0e104"
                  "07320000"
                  "1201ff00"
                  "12000100")
                .toHex(' '));
        // Position 20 is packet 1's seventh: disabled, with position 21's own key behind it.
        QCOMPARE(tables.at(1).mid(6 + 24, 8).toHex(' '),
            bytes("00000000"
                  "004f0000")
                .toHex(' '));

        // The key tables first, then slots 0 to 9 cleared, five empty reports each.
        QCOMPARE(written.size(), 20 + 50);
        // No macro keys are in the plan, so all ten slots are cleared, five reports each: 20 + 50
        // writes.
        const QList<QByteArray> clears = written.mid(20);
        for (int i = 0; i < clears.size(); ++i) {
            const int slot = i / 5, packet = i % 5;
            QCOMPARE(clears.at(i).toHex(' '), report(head(0x19, slot, packet, packet == 4 ? 0x18 : 0x3A)).toHex(' '));
        }
        // A download with every confirmation arriving logs no retries.
        QCOMPARE(messagesWith(QStringLiteral("[Retry]")), 0);
    }

    // A macro key's slot is written before the key table that names it; the unused slots are cleared after.
    void macroKeySlotBeforeItsTable()
    {
        OnboardDownloadPlan plan = plainPlan();
        // Position 30 lies in layer 0's packet 2, which covers positions 28 to 41, at its third
        // entry.
        plan.layers[0][30] = macroKey(0x1E, 2, 5,
            { macroEvent("key", 4, "down", 0), macroEvent("key", 4, "up", 20), macroEvent("mouse", 514, "up", 20) });
        QVERIFY(download(plan));

        const QList<QByteArray> written = onboardWrites();
        // 20 key tables, slot 0's five reports, then slots 1 to 9 cleared.
        QCOMPARE(written.size(), 20 + 5 + 45);
        // Packets 0 and 1 of layer 0 hold positions 0 to 27; the slot comes before packet 2.
        QCOMPARE(written.at(2).toHex(' '),
            report(bytes("01190000003a"
                         "0001000c00050000"
                         "04100000"
                         "04000014"
                         "01010014"))
                .toHex(' '));
        for (int packet = 1; packet < 4; ++packet)
            QCOMPARE(written.at(2 + packet).toHex(' '), report(head(0x19, 0, packet, 0x3A)).toHex(' '));
        // Packet 4 has length 0x18 and carries no data, even when the macro has some.
        QCOMPARE(written.at(6).toHex(' '), report(bytes("011900000418")).toHex(' '));
        QCOMPARE(written.at(7).left(6).toHex(' '), bytes("011800000238").toHex(' '));
        // The key table names the macro as action 0x10 with usage 0x1E in slot 0.
        QCOMPARE(written.at(7).mid(6 + 8, 4).toHex(' '), bytes("101e0000").toHex(' '));
        // Slots 1 to 9 are cleared.
        const QList<QByteArray> clears = written.mid(25);
        QCOMPARE(clears.size(), 45);
        QCOMPARE(int(clears.first().at(2)), 1);
        QCOMPARE(int(clears.last().at(2)), 9);
    }

    // Three macro keys take slots 0, 1 and 2 in key order, the Default layer first.
    void slotsInKeyOrder()
    {
        OnboardDownloadPlan plan = plainPlan();
        plan.layers[1][0] = macroKey(0x04, 1, 1, keyEvents(2));
        plan.layers[0][50] = macroKey(0x05, 1, 1, keyEvents(2));
        plan.layers[0][100] = macroKey(0x06, 1, 1, keyEvents(2));
        QVERIFY(download(plan));

        QList<int> slotOrder;
        QByteArray actionSlots;
        for (const QByteArray &r : onboardWrites()) {
            // Packet 0 of each 0x19 write gives the slot order. The key-table loop reads the 14
            // entries at bytes 6 to 58 and keeps usage and slot of each macro action.
            if (r.at(1) == vuq::cmd::OnboardMacro && r.at(4) == 0)
                slotOrder << r.at(2);
            for (int at = 6; r.at(1) == vuq::cmd::OnboardKeyTable && at < 62; at += 4) {
                if (r.at(at) == 0x10)
                    actionSlots.append(r.at(at + 1)).append(r.at(at + 2));
            }
        }
        QCOMPARE(slotOrder, (QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
        // Layer 0's positions 50 and 100 get slots 0 and 1, and layer 1's position 0 gets slot 2.
        QCOMPARE(actionSlots.toHex(' '), bytes("050006010402").toHex(' '));
    }

    void refusedPlans_data()
    {
        QTest::addColumn<int>("macroKeys");
        QTest::addColumn<int>("events");
        QTest::addColumn<int>("result");
        // The limits are ten macro keys and 41 events in one macro; the next step up over either
        // is refused.
        QTest::newRow("ten macro keys") << 10 << 2 << int(OnboardDownload::Started);
        QTest::newRow("eleven macro keys") << 11 << 2 << int(OnboardDownload::TooManyMacroKeys);
        QTest::newRow("41 events") << 1 << 41 << int(OnboardDownload::Started);
        QTest::newRow("42 events") << 1 << 42 << int(OnboardDownload::MacroTooLong);
    }

    // A plan the keyboard cannot hold is refused before anything is sent.
    void refusedPlans()
    {
        QFETCH(int, macroKeys);
        QFETCH(int, events);
        QFETCH(int, result);
        OnboardDownloadPlan plan = plainPlan();
        // Spreads the keys over both layers, alternating, each at its own position.
        for (int i = 0; i < macroKeys; ++i)
            plan.layers[i % 2][i] = macroKey(0x04 + i, 1, 1, keyEvents(events));
        // check() is static and gives the same verdict start() would.
        QCOMPARE(int(OnboardDownload::check(plan)), result);
        if (result != OnboardDownload::Started) {
            QCOMPARE(int(m_download->start(plan, m_sim->link())), result);
            QVERIFY(!m_download->isRunning());
            QVERIFY(onboardWrites().isEmpty());
        }
    }

    // A second start while one runs is refused and changes nothing on the wire.
    void busy()
    {
        QSignalSpy finished(m_download.get(), &OnboardDownload::downloadFinished);
        // The second start is refused while the first runs. The wire still shows exactly one plain
        // download: 70 reports and one finished signal.
        QCOMPARE(int(m_download->start(plainPlan(), m_sim->link())), int(OnboardDownload::Started));
        QCOMPARE(int(m_download->start(plainPlan(), m_sim->link())), int(OnboardDownload::Busy));
        QVERIFY(finished.wait(kFinishMs));
        QCOMPARE(finished.size(), 1);
        QVERIFY(finished.at(0).at(0).toBool());
        QCOMPARE(onboardWrites().size(), 70);
    }

    // Unconfirmed: the kept report goes out four times in all, and nothing after it.
    void neverConfirmed()
    {
        // With a 20 ms timeout and every 0x19 confirmation dropped, the first slot clear is sent
        // once and resent three times. That gives three retry messages and one failure.
        m_download->setTimings(20, kShortPauseMs);
        m_sim->device().dropReplies(vuq::cmd::OnboardMacro);
        QVERIFY(!download(plainPlan()));
        const QList<QByteArray> macros = ofCommand(onboardWrites(), vuq::cmd::OnboardMacro);
        QCOMPARE(macros.size(), 4);
        for (const QByteArray &r : macros)
            QCOMPARE(r.toHex(' '), report(bytes("01190000003a")).toHex(' '));
        // The unconfirmed report is the last thing written; the download stops there.
        QCOMPARE(onboardWrites().last(), macros.last());
        QCOMPARE(messagesWith(QStringLiteral("[Retry]")), 3);
        QCOMPARE(messagesWith(QStringLiteral("[Failed]")), 1);
    }

    // A confirmation lost once: one resend and the download goes on.
    void confirmedAfterOneResend()
    {
        m_download->setTimings(kResendTimeoutMs, kShortPauseMs);
        // One confirmation is lost. The test expects the fourth 0x19 report, index 3, to be
        // repeated at index 4, which makes 51 in all.
        m_sim->device().dropReplies(vuq::cmd::OnboardMacro, 1, 3);
        QVERIFY(download(plainPlan()));
        const QList<QByteArray> macros = ofCommand(onboardWrites(), vuq::cmd::OnboardMacro);
        QCOMPARE(macros.size(), 51);
        QCOMPARE(macros.at(3), macros.at(4));
        QCOMPARE(messagesWith(QStringLiteral("[Retry]")), 1);
        QCOMPARE(messagesWith(QStringLiteral("[Failed]")), 0);
    }

    // Success needs the confirmation of the very last report too.
    void lastReportUnconfirmed()
    {
        m_download->setTimings(kResendTimeoutMs, kShortPauseMs);
        // Replies are dropped from the fiftieth 0x19 report on. That report is slot 9's packet 4,
        // sent four times after 49 confirmed reports.
        m_sim->device().dropReplies(vuq::cmd::OnboardMacro, -1, 49);
        QVERIFY(!download(plainPlan()));
        const QList<QByteArray> macros = ofCommand(onboardWrites(), vuq::cmd::OnboardMacro);
        QCOMPARE(macros.size(), 49 + 4);
        QCOMPARE(macros.last().toHex(' '), report(head(0x19, 9, 4, 0x18)).toHex(' '));
        QCOMPARE(messagesWith(QStringLiteral("[Failed]")), 1);
    }

    // The keyboard leaves in the middle: the download ends as failed, and nothing more is written.
    void unplugged()
    {
        // The keyboard disappears after three writes. The download must fail without writing all
        // 70 reports and must no longer be running.
        m_download->setTimings(50, kShortPauseMs);
        m_sim->device().unplugAfterWrites(3);
        QVERIFY(!download(plainPlan()));
        QVERIFY(onboardWrites().size() < 20 + 50);
        QVERIFY(!m_download->isRunning());
    }
};

// These tests create no widgets, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestOnboardDownload)
#include "tst_onboarddownload.moc"
