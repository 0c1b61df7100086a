// Key assignments carried out against the simulated keyboard: the reports each kind sends, the profile switch,
// launching, the clipboard, the close-window shortcut and macro playback in its four modes.
#include "hid/playmacrothread.h"
#include "platform/launcher_fake.h"
#include "simulatedlink.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

namespace {

const QString kNoKeys = QStringLiteral("04:0000000000000000");
const QString kFixture = QStringLiteral("assign/keyboardProFile.xml");

// Keys of the fixture's first profile.
enum FixtureKey {
    RemapToB = 4,
    CombinationCtrlAltA = 5,
    Calculator = 6,
    PlayPause = 7,
    WheelDown = 8,
    LeftButton = 9,
    Disabled = 10,
    Text = 11,
    SwitchToProfile2 = 12,
    Launch = 13,
    RemapToShift = 14,
    MacroOnce = 15,
    MacroThreeTimes = 16,
    MacroToggle = 17,
    MacroWhileHeld = 18,
    LeftButtonToo = 19,
    RemapToBToo = 20,
    SlowMacroToggle = 21,
    UnknownKind = 22,
    SlowClickToggle = 46,
    CloseWindow = 30,
};

// One pass of the fixture's macro 3 (A pressed and released, then the right button) as macroReports shows it.
const QStringList kClickPass = { "04:0000040000000000", "13:020000000000", "13:000000000000" };
const QString kZ = QStringLiteral("04:00001d0000000000");

// The reports that hold something, a run of equal ones counted once: the decoder answers every key report
// with the program's report, which holds the keys a playing macro holds.
QStringList macroReports(const QStringList &sent)
{
    QStringList out;
    for (const QString &s : sent) {
        if (s != kNoKeys && (out.isEmpty() || out.last() != s))
            out << s;
    }
    return out;
}

} // namespace

class TestLinkAssignments : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<vuqtest::SimulatedLink> m_sim;
    std::unique_ptr<vuq::FakeLauncher> m_launcher;

    DDeviceKeyboardLink *link() { return m_sim->link(); }

    // Presses the key alone and releases it again.
    bool tap(int key) { return m_sim->pressKeys({ key }) && m_sim->pressKeys({}); }

    // Waits until at least `passes` whole passes of the click macro went out since the index.
    bool waitForPasses(int since, int passes)
    {
        return QTest::qWaitFor(
            [&] { return macroReports(m_sim->sentSince(since)).count(kClickPass.at(2)) >= passes; }, 5000);
    }

private Q_SLOTS:
    void init()
    {
        m_launcher = std::make_unique<vuq::FakeLauncher>();
        m_sim = std::make_unique<vuqtest::SimulatedLink>();
        QVERIFY(m_sim->open(hidsim::DeviceConfig::keyboard(), kFixture));
    }

    void cleanup()
    {
        m_sim.reset();
        m_launcher.reset();
    }

    void reportsOfEachKind_data()
    {
        QTest::addColumn<QList<QList<int>>>("reports"); // key usages held, one key report each
        QTest::addColumn<QStringList>("sent");
        using Reports = QList<QList<int>>;
        QTest::newRow("no assignment") << Reports { { 0x1D }, {} } << QStringList { "04:00001d0000000000", kNoKeys };
        QTest::newRow("remap") << Reports { { RemapToB }, {} } << QStringList { "04:0000050000000000", kNoKeys };
        QTest::newRow("remap to a modifier")
            << Reports { { RemapToShift }, {} } << QStringList { "04:0200000000000000", kNoKeys };
        QTest::newRow("combination 5,4") << Reports { { CombinationCtrlAltA }, {} }
                                         << QStringList { "04:0500040000000000", kNoKeys };
        QTest::newRow("multimedia calculator")
            << Reports { { Calculator }, {} } << QStringList { "06:000004", kNoKeys, "06:000000", kNoKeys };
        QTest::newRow("multimedia play/pause")
            << Reports { { PlayPause }, {} } << QStringList { "06:080000", kNoKeys, "06:000000", kNoKeys };
        QTest::newRow("mouse wheel down")
            << Reports { { WheelDown }, {} } << QStringList { "13:0000000000ff", kNoKeys, "13:000000000000", kNoKeys };
        QTest::newRow("mouse left button")
            << Reports { { LeftButton }, {} } << QStringList { "13:010000000000", kNoKeys, "13:000000000000", kNoKeys };
        // Two keys on one button: the left button, not the right one, until both are up.
        QTest::newRow("two keys on the left button")
            << Reports { { LeftButton }, { LeftButton, LeftButtonToo }, { LeftButtonToo }, {} }
            << QStringList { "13:010000000000", kNoKeys, "13:010000000000", kNoKeys, "13:010000000000", kNoKeys,
                   "13:000000000000", kNoKeys };
        QTest::newRow("disable") << Reports { { Disabled }, {} } << QStringList { kNoKeys, kNoKeys };
        QTest::newRow("unknown kind") << Reports { { UnknownKind }, {} } << QStringList { kNoKeys, kNoKeys };
        QTest::newRow("text: Ctrl+V") << Reports { { Text }, {} } << QStringList { "04:0100190000000000", kNoKeys };
        QTest::newRow("profile switch") << Reports { { SwitchToProfile2 }, {} } << QStringList { kNoKeys, kNoKeys };
        QTest::newRow("launch") << Reports { { Launch }, {} } << QStringList { kNoKeys, kNoKeys };
        // Two keys on one usage take a slot each; a release frees one of them.
        QTest::newRow("two keys remapped alike") << Reports { { RemapToB }, { RemapToB, RemapToBToo }, { RemapToBToo },
            {} } << QStringList { "04:0000050000000000", "04:0000050500000000", "04:0000050000000000", kNoKeys };
        QTest::newRow("presses before releases")
            << Reports { { 0x1D }, { RemapToB } } << QStringList { "04:00001d0000000000", "04:0000050000000000" };

        const char *chords[] = { "04:04003d0000000000", "04:04002b0000000000", "04:0800070000000000",
            "04:0800080000000000", "04:08000f0000000000", "04:0100060000000000", "04:01001b0000000000",
            "04:0100190000000000", "04:0100090000000000", "04:0100110000000000", "04:0100130000000000",
            "04:0100160000000000", "04:0000000000000000" };
        for (int shortcut = 0; shortcut <= 12; ++shortcut) {
            QTest::addRow("shortcut %d", shortcut)
                << Reports { { CloseWindow + shortcut }, {} } << QStringList { chords[shortcut], kNoKeys };
        }
    }

    void reportsOfEachKind()
    {
        QFETCH(QList<QList<int>>, reports);
        QFETCH(QStringList, sent);
        const int before = m_sim->sentCount();
        for (const QList<int> &keys : reports)
            QVERIFY(m_sim->pressKeys(keys));
        QCOMPARE(m_sim->sentSince(before), sent);
    }

    // Six held keys fill the report; a media key remapped to Space cannot add a seventh.
    void seventhKeyIsDropped()
    {
        QVERIFY(m_sim->pressKeys({ 0x1D, 0x1C, 0x1B, 0x1A, 0x18, 0x17 }));
        const int before = m_sim->sentCount();
        QVERIFY(m_sim->injectAndWait(hidsim::report(0x06, { 0x01, 0, 0 }, 3), 0x06));
        QCOMPARE(m_sim->sentSince(before), QStringList({ "04:00001d1c1b1a1817", "06:000000" }));
        QVERIFY(m_sim->pressKeys({ 0x1D }));
        QCOMPARE(m_sim->sentSince(before).last(), QStringLiteral("04:00001d0000000000"));
    }

    // A release undoes what its press did, whatever the profile says by the release: the key switches
    // profile, or its assignment becomes the calculator key, while it is held.
    void releaseFollowsThePress_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("change"); // "", "switch" or "edit"
        QTest::addColumn<QStringList>("sent");
        const QStringList remapped { "04:0000050000000000", kNoKeys };
        QTest::newRow("remap, one profile") << int(RemapToB) << QString() << remapped;
        QTest::newRow("remap, profile switched") << int(RemapToB) << QStringLiteral("switch") << remapped;
        QTest::newRow("remap, assignment edited") << int(RemapToB) << QStringLiteral("edit") << remapped;
        QTest::newRow("combination, profile switched")
            << int(CombinationCtrlAltA) << QStringLiteral("switch") << QStringList { "04:0500040000000000", kNoKeys };
        QTest::newRow("multimedia, profile switched") << int(Calculator) << QStringLiteral("switch")
                                                      << QStringList { "06:000004", kNoKeys, "06:000000", kNoKeys };
        QTest::newRow("unassigned, assigned while held")
            << 0x1D << QStringLiteral("edit") << QStringList { "04:00001d0000000000", kNoKeys };
    }

    void releaseFollowsThePress()
    {
        QFETCH(int, key);
        QFETCH(QString, change);
        QFETCH(QStringList, sent);
        const int before = m_sim->sentCount();
        QVERIFY(m_sim->pressKeys({ key }));
        if (change == QLatin1String("switch")) {
            link()->setCurrentProfileIndex(2);
        } else if (change == QLatin1String("edit")) {
            xmlInterface xml;
            const QByteArray code = QByteArray::number(key);
            static_cast<void>(
                xml.deleteCustomKey(m_sim->profilePath().constData(), "1", code.constData())); // may be unset
            QVERIFY(xml.addCustomKey(m_sim->profilePath().constData(), "1", code.constData(), "X", "3", "1", "1", "9"));
        }
        QVERIFY(m_sim->pressKeys({}));
        QCOMPARE(m_sim->sentSince(before), sent);
    }

    // The link keeps the profile parsed; a change of the file, by the program or from outside, reaches the very
    // next press.
    void assignmentChangesReachTheNextPress_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("sent");
        QTest::newRow("saved by the program") << QStringLiteral("save") << QStringLiteral("04:0000060000000000");
        QTest::newRow("deleted by the program") << QStringLiteral("delete") << QStringLiteral("04:0000040000000000");
        QTest::newRow("edited outside, same size") << QStringLiteral("outside 6") << QStringLiteral("04:0000060000000000");
        QTest::newRow("edited outside, longer") << QStringLiteral("outside 29") << QStringLiteral("04:00001d0000000000");
    }

    void assignmentChangesReachTheNextPress()
    {
        QFETCH(QString, change);
        QFETCH(QString, sent);
        int before = m_sim->sentCount();
        QVERIFY(tap(RemapToB));
        QCOMPARE(m_sim->sentSince(before).value(0), QStringLiteral("04:0000050000000000"));

        const QByteArray path = m_sim->profilePath();
        const QByteArray code = QByteArray::number(int(RemapToB));
        xmlInterface xml;
        if (change == QLatin1String("save")) {
            QVERIFY(xml.deleteCustomKey(path.constData(), "1", code.constData()));
            QVERIFY(xml.addCustomKey(path.constData(), "1", code.constData(), "A", "0", "1", "1", "6"));
        } else if (change == QLatin1String("delete")) {
            QVERIFY(xml.deleteCustomKey(path.constData(), "1", code.constData()));
        } else {
            // Another program rewrites the file in place; its clock has moved on since the file was read.
            QFile file(QFile::decodeName(path));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QByteArray text = file.readAll();
            file.close();
            const QByteArray item
                = "<item keyCode=\"4\" keyChar=\"A\" operateType=\"0\" repeatNum=\"1\" mode=\"1\" Value=\"";
            const int at = text.indexOf(item + "5\"");
            QVERIFY(at >= 0);
            text.replace(at + item.size(), 1, change.section(QLatin1Char(' '), 1).toLatin1());
            QVERIFY(file.open(QIODevice::ReadWrite));
            QCOMPARE(file.write(text), qint64(text.size()));
            file.resize(text.size());
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(2), QFileDevice::FileModificationTime));
            file.close();
        }
        before = m_sim->sentCount();
        QVERIFY(tap(RemapToB));
        QCOMPARE(m_sim->sentSince(before).value(0), sent);
    }

    // A media key remapped to Space, released after a profile switch, takes Space out of the key report.
    void heldMediaKeyReleasedAsPressed()
    {
        const int before = m_sim->sentCount();
        QVERIFY(m_sim->injectAndWait(hidsim::report(0x06, { 0x01, 0, 0 }, 3), 0x06));
        link()->setCurrentProfileIndex(2);
        QVERIFY(m_sim->injectAndWait(hidsim::report(0x06, { 0, 0, 0 }, 3), 0x06));
        QCOMPARE(m_sim->sentSince(before), QStringList({ "04:00002c0000000000", "06:000000", kNoKeys, "06:000000" }));
    }

    // The release of a while-held macro's key stops it also when the profile changed while it played.
    void heldMacroStopsAfterProfileSwitch()
    {
        const int before = m_sim->sentCount();
        QVERIFY(m_sim->pressKeys({ MacroWhileHeld }));
        QVERIFY(waitForPasses(before, 1));
        link()->setCurrentProfileIndex(2);
        QVERIFY(m_sim->pressKeys({}));
        QTRY_VERIFY(link()->findChildren<playMacroThread *>().isEmpty());
    }

    void profileSwitchAndLaunchOnPressOnly()
    {
        QSignalSpy switched(link(), &DDeviceKeyboardLink::sigCustomEventChangProfile);
        QVERIFY(tap(SwitchToProfile2));
        QCOMPARE(switched.count(), 1);
        QCOMPARE(switched.first().first().toInt(), 2);

        QVERIFY(tap(Launch));
        QCOMPARE(m_launcher->launched, QStringList { QStringLiteral("/opt/tools/run me; now.sh") });
    }

    void textFillsTheClipboard()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QVERIFY(m_sim->pressKeys({ Text }));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Grüße, ✓"));
        QGuiApplication::clipboard()->setText(QStringLiteral("changed meanwhile"));
        QVERIFY(m_sim->pressKeys({}));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("changed meanwhile"));
    }

    // On the program's own window the close shortcut minimises the program: no Alt+F4 goes out.
    void closeShortcutOnOwnWindow()
    {
        QWidget window;
        window.show();
        QApplication::setActiveWindow(&window);
        QTRY_VERIFY(QApplication::activeWindow() == &window);
        QSignalSpy closing(link(), &DDeviceKeyboardLink::sigCloseWindowForThis);
        const int before = m_sim->sentCount();
        QVERIFY(tap(CloseWindow));
        QCOMPARE(closing.count(), 1);
        QCOMPARE(m_sim->sentSince(before), QStringList({ kNoKeys, kNoKeys }));
    }

    void macroPassesInOrder_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("passes");
        QTest::newRow("once") << int(MacroOnce) << 1;
        QTest::newRow("three times") << int(MacroThreeTimes) << 3;
    }

    void macroPassesInOrder()
    {
        QFETCH(int, key);
        QFETCH(int, passes);
        const int before = m_sim->sentCount();
        QVERIFY(tap(key));
        QStringList expected;
        for (int i = 0; i < passes; ++i)
            expected << kClickPass;
        QTRY_COMPARE(macroReports(m_sim->sentSince(before)), expected);
        // The end of the playback releases every key, and the finished thread goes away.
        QTRY_VERIFY(link()->findChildren<playMacroThread *>().isEmpty());
        QTRY_COMPARE(m_sim->sentSince(before).last(), kNoKeys);
    }

    void macroRepeatsUntilStopped_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("toggle: pressed again") << int(MacroToggle);
        QTest::newRow("while held: released") << int(MacroWhileHeld);
    }

    void macroRepeatsUntilStopped()
    {
        QFETCH(int, key);
        const bool toggle = key == MacroToggle;
        const int before = m_sim->sentCount();
        QVERIFY(toggle ? tap(key) : m_sim->pressKeys({ key }));
        QVERIFY(waitForPasses(before, 2));
        QVERIFY(toggle ? tap(key) : m_sim->pressKeys({}));
        QTRY_VERIFY(link()->findChildren<playMacroThread *>().isEmpty());

        // The end released every key: a key pressed now is alone in the report, and nothing of the macro
        // follows it.
        const int marker = m_sim->sentCount();
        m_sim->device().inject(hidsim::report(0x04, { 0, 0, 0x1D }, 9));
        QVERIFY(m_sim->waitForSent(kZ, marker));
        QVERIFY(m_sim->pressKeys({}));
        const QStringList played = macroReports(m_sim->sentSince(before));
        QCOMPARE(played.last(), kZ);
        for (int i = 0; i < played.size() - 1; ++i)
            QCOMPARE(played.at(i), kClickPass.at(i % kClickPass.size()));
    }

    void stopDuringLongDelay_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("played"); // as macroReports shows it
        QTest::addColumn<QString>("released"); // the report that ends it
        QTest::newRow("key held") << int(SlowMacroToggle) << QStringList { "04:0000070000000000" } << kNoKeys;
        QTest::newRow("mouse button held") << int(SlowClickToggle)
                                           << QStringList { "13:020000000000", "13:000000000000" }
                                           << QStringLiteral("13:000000000000");
    }

    // The stop does not wait out the ten-minute delay before the macro's second step, which never goes out; what
    // the macro pressed before it is released.
    void stopDuringLongDelay()
    {
        QFETCH(int, key);
        QFETCH(QStringList, played);
        QFETCH(QString, released);
        const int before = m_sim->sentCount();
        QVERIFY(tap(key));
        QVERIFY(m_sim->waitForSent(played.first(), before));
        QVERIFY(tap(key));
        QTRY_VERIFY(link()->findChildren<playMacroThread *>().isEmpty());
        // Released after the macro pressed it (a key report may follow a button's release).
        QTRY_VERIFY(m_sim->sentSince(before).lastIndexOf(released) > m_sim->sentSince(before).indexOf(played.first()));
        QCOMPARE(macroReports(m_sim->sentSince(before)), played);
    }

    void closingTheLinkStopsPlayback()
    {
        QVERIFY(tap(SlowMacroToggle));
        QVERIFY(m_sim->waitForSent(QStringLiteral("04:0000070000000000")));
        QPointer<playMacroThread> thread = link()->findChild<playMacroThread *>();
        QVERIFY(thread);
        m_sim.reset();
        QVERIFY(!thread);
    }
};

QTEST_MAIN(TestLinkAssignments)
#include "tst_linkassignments.moc"
