// A macro recorded from keys and clicks faked through XTest on a real X server, then played back by a key of
// the simulated keyboard.
#include "data/xmlinterface.h"
#include "simulatedlink.h"
#include "ui/mainwidget/macro/dcatchkeyandmouseitem.h"
#include "ui/mainwidget/macro/dmacropage.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

// Both QTRY waits allow up to 20 s, because the events pass through a real X server and the
// simulated device before they can be seen.
constexpr int kWaitMs = 20000;
constexpr int kMacroOnceKey = 15; // the fixture profile's key that plays macro 3 once

// The report with nothing held, as the simulator writes it; macroReports drops it so that only
// reports carrying input are left.
const QString kNoKeys = QStringLiteral("04:0000000000000000");

// The reports that hold something, a run of equal ones counted once.
QStringList macroReports(const QStringList &sent)
{
    QStringList out;
    for (const QString &s : sent) {
        // Empty reports are skipped before the run check, so for {A, kNoKeys, A, B, B} the result
        // is {A, B}: the second A still equals out.last().
        if (s != kNoKeys && (out.isEmpty() || out.last() != s))
            out << s;
    }
    return out;
}

// Holds one connection to the X server named by DISPLAY and closes it when destroyed; tap and
// click use it without checking, so the test calls isOpen first.
class Injector
{
public:
    Injector()
        : m_display(XOpenDisplay(nullptr))
    {
    }
    ~Injector()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    bool isOpen() const { return m_display != nullptr; }
    void tap(KeySym keysym)
    {
        // Maps the keysym through the server's current keymap, so the key the page sees is
        // whatever code that keymap gives.
        const KeyCode code = XKeysymToKeycode(m_display, keysym);
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
        // XSync flushes the faked events and waits for the server to handle them before the test
        // starts waiting on the page.
        XSync(m_display, False);
    }
    void click(unsigned button)
    {
        // Screen -1 means the pointer's current screen; the pointer is moved to a fixed spot, so
        // the press and the release happen at the same place.
        XTestFakeMotionEvent(m_display, -1, 5, 5, CurrentTime);
        XTestFakeButtonEvent(m_display, button, True, CurrentTime);
        XTestFakeButtonEvent(m_display, button, False, CurrentTime);
        XSync(m_display, False);
    }

private:
    Display *m_display;
};

} // namespace

class TestMacroRecordingX11 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void recordedMacroPlaysOnTheKeyboard();
};

void TestMacroRecordingX11::recordedMacroPlaysOnTheKeyboard()
{
    Injector injector;
    // Without an X server there is nothing to fake events on, so the test stops here.
    QVERIFY(injector.isOpen());
    QTemporaryDir dir;
    const QByteArray library = QFile::encodeName(dir.filePath(QStringLiteral("dulvexMacro.xml")));
    xmlInterface xml;
    QVERIFY(xml.createXmlFile(library.constData()));
    // The library holds only macro 3, so loadMacroList makes it the current macro, as checked
    // below.
    QVERIFY(xml.addMacroNode(library.constData(), "3", "Click"));

    DMacroPage page;
    page.setXmlInterface(library.constData(), &xml);
    page.setPageActive(true);
    page.loadKeyboardInfo();
    page.loadMacroList();
    QCOMPARE(page.currentMacroIndex(), QStringLiteral("3"));
    // With no delay recorded, the macro holds only the four input events that are compared further
    // down.
    page.findChild<QWidget *>(QStringLiteral("radioButton_NoDelay"))->setProperty("checked", true);

    page.switchRecordStatus();
    QVERIFY(page.isRecording());
    injector.tap(XK_a);
    injector.click(3);
    // One tap and one click give four caught items (key down, key up, button down, button up);
    // recording is stopped only once all four are shown.
    QTRY_COMPARE_WITH_TIMEOUT(page.findChildren<DCatchKeyAndMouseItem *>().size(), 4, kWaitMs);
    page.switchRecordStatus();
    QVERIFY(!page.isRecording());

    QList<MacroEventInfo> events;
    xml.getMacroItems(library.constData(), "3", events);
    QStringList recorded;
    for (const MacroEventInfo &e : events)
        recorded << QStringLiteral("%1 %2 %3")
                        .arg(QString::fromUtf8(e.type), QString::fromUtf8(e.keyCode),
                            QString::fromUtf8(e.operateExplain));
    // Each stored event is written as "type keyCode operateExplain".
    QCOMPARE(recorded, (QStringList { "key 4 down", "key 4 up", "mouse 516 down", "mouse 517 up" }));

    // The profile's copy of macro 3 becomes the recorded one, as the device page renews it.
    vuqtest::SimulatedLink sim;
    QVERIFY(sim.open(hidsim::DeviceConfig::keyboard(), QStringLiteral("assign/keyboardProFile.xml")));
    // Profile 1's old macro 3 is removed, so the recorded events are the only ones bound under
    // index 3 and the name "Click".
    QVERIFY(xml.deleteBindMacro(sim.profilePath().constData(), "1", "3"));
    QVERIFY(xml.addBindMacro(sim.profilePath().constData(), "1", events, "3", "Click"));
    // Marks where playback starts, so sentSince sees only the reports that the key press causes.
    const int before = sim.sentCount();
    QVERIFY(sim.pressKeys({ kMacroOnceKey }));
    // An empty set releases every key, which ends the single play of the macro.
    QVERIFY(sim.pressKeys({}));
    // One play is expected to give the key report followed by the click's press and release.
    const QStringList expected { "04:0000040000000000", "13:020000000000", "13:000000000000" };
    QTRY_COMPARE_WITH_TIMEOUT(macroReports(sim.sentSince(before)), expected, kWaitMs);
}

QTEST_MAIN(TestMacroRecordingX11)
#include "tst_macrorecording_x11.moc"
