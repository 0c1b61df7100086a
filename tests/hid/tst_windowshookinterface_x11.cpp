// The capture against a real X server: XTest-injected keys and clicks, and the keyboard grab as other
// clients see it.
#include "hid/windowshookinterface.h"
#include "platform/inputcapture.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSocketNotifier>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <memory>
#include <tuple>

#include <unistd.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

// How long to wait for events to travel through the X server.
constexpr int kWaitMs = 20000;
// Set in the environment of the child that grabEndsWithTheProcess starts; main() checks it first.
constexpr char kChildMode[] = "VUQ_HOOK_CHILD";
// The line the child prints once the capture is installed; the parent waits for it before probing
// the grab.
constexpr char kInstalledLine[] = "installed";

using KeyEvent = std::tuple<int, int, int, int>; // keyCode, scCode, flag, hookFlag

// A second X client with a focused window; it collects the key presses the server sends it.
class Witness
{
public:
    // Opens its own connection, so the server treats it as a client separate from the injector and
    // the capture.
    Witness()
        : m_display(XOpenDisplay(nullptr))
    {
        const Window root = DefaultRootWindow(m_display);
        m_window = XCreateSimpleWindow(m_display, root, 0, 0, 200, 100, 0, 0, 0);
        XSelectInput(m_display, m_window, KeyPressMask | ButtonPressMask | StructureNotifyMask);
        XMapWindow(m_display, m_window);
        XEvent event;
        // Waits for MapNotify because input focus can only be set on a viewable window. XSync then
        // makes the focus take effect before any key is injected.
        do
            XWindowEvent(m_display, m_window, StructureNotifyMask, &event);
        while (event.type != MapNotify);
        XSetInputFocus(m_display, m_window, RevertToParent, CurrentTime);
        XSync(m_display, False);
    }
    ~Witness() { XCloseDisplay(m_display); }

    // Every key press the server has sent so far.
    QList<int> presses()
    {
        // Drains the events queued so far and returns every press collected over the witness's
        // life, as X keycodes.
        readEvents();
        return m_presses;
    }

    QList<int> buttonPresses()
    {
        readEvents();
        return m_buttonPresses;
    }

    // Asks XKB for the core keyboard's locked modifiers; Caps Lock shows as LockMask.
    bool capsLocked()
    {
        XkbStateRec state;
        XkbGetState(m_display, XkbUseCoreKbd, &state);
        return (state.locked_mods & LockMask) != 0;
    }

    // Grabs on the root window and returns the X status, such as GrabSuccess or AlreadyGrabbed;
    // XSync makes sure the request has been handled.
    int grabKeyboard()
    {
        const int status
            = XGrabKeyboard(m_display, DefaultRootWindow(m_display), False, GrabModeAsync, GrabModeAsync, CurrentTime);
        XSync(m_display, False);
        return status;
    }

    void ungrabKeyboard()
    {
        XUngrabKeyboard(m_display, CurrentTime);
        XSync(m_display, False);
    }

    // Whether somebody else holds a keyboard grab, found by trying to take one.
    bool keyboardGrabbedElsewhere()
    {
        // When the grab is free, takes it and releases it at once, so the probe leaves no grab of
        // its own.
        const int status = grabKeyboard();
        if (status == GrabSuccess)
            ungrabKeyboard();
        return status == AlreadyGrabbed;
    }

private:
    void readEvents()
    {
        // XSync first, so events the server has already generated for this client are queued;
        // XPending then drains them without blocking.
        XSync(m_display, False);
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type == KeyPress)
                m_presses.append(int(event.xkey.keycode));
            else if (event.type == ButtonPress)
                m_buttonPresses.append(int(event.xbutton.button));
        }
    }

    Display *m_display;
    Window m_window = 0;
    QList<int> m_presses;
    QList<int> m_buttonPresses;
};

// Fakes input through XTest, as a user's keyboard and mouse would produce it.
class Injector
{
public:
    // The connection may fail to open; isOpen reports this, and the destructor closes only an open
    // connection.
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
    int keycode(KeySym keysym) const { return XKeysymToKeycode(m_display, keysym); }
    // Press and release with no delay between them; XSync flushes both to the server before
    // returning.
    void tap(KeySym keysym)
    {
        XTestFakeKeyEvent(m_display, keycode(keysym), True, CurrentTime);
        XTestFakeKeyEvent(m_display, keycode(keysym), False, CurrentTime);
        XSync(m_display, False);
    }
    void moveTo(int x, int y)
    {
        // Screen -1 means the screen the pointer is on; the coordinates are absolute.
        XTestFakeMotionEvent(m_display, -1, x, y, CurrentTime);
        XSync(m_display, False);
    }
    void click(unsigned button)
    {
        XTestFakeButtonEvent(m_display, button, True, CurrentTime);
        XTestFakeButtonEvent(m_display, button, False, CurrentTime);
        XSync(m_display, False);
    }

private:
    Display *m_display;
};

// The child process of grabEndsWithTheProcess: installs the capture, says so, then waits for a line on
// stdin and ends as its mode says.
int runChild(const QByteArray &mode, int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    WindowsHookInterface hook;
    // Exit code 2 marks a failed install; the parent then never sees the installed line.
    if (hook.startHook(1) != 1)
        return 2;
    // Flushed at once because stdout is a pipe to the parent and would otherwise stay buffered.
    std::printf("%s\n", kInstalledLine);
    std::fflush(stdout);
    // Any input on stdin ends the child. In crash mode it ends by SIGKILL, so nothing is cleaned
    // up and only the server closing the connection can drop the grab; otherwise it quits the
    // event loop normally.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        if (mode == "crash")
            ::kill(::getpid(), SIGKILL);
        app.quit();
    });
    return app.exec();
}

} // namespace

class TestWindowsHookInterfaceX11 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void keyArrivesAsWindowsKey_data();
    void keyArrivesAsWindowsKey();
    void clickArrivesAsMessages();
    void keysWithheldUntilStop();
    void lockKeysStillChangeTheKeyboardState();
    void observesWhenAnotherClientHoldsTheKeyboard();
    void grabEndsWithTheProcess_data();
    void grabEndsWithTheProcess();

private:
    std::unique_ptr<WindowsHookInterface> m_hook;
    std::unique_ptr<Injector> m_injector;
    QList<KeyEvent> m_keys;
    QList<QPair<int, QPoint>> m_clicks; // mouse messages but movement, with the record's point
};

void TestWindowsHookInterfaceX11::initTestCase()
{
    // Kept open for the whole run: an X server resets when its last client leaves and refuses
    // connections meanwhile.
    m_injector = std::make_unique<Injector>();
    QVERIFY(m_injector->isOpen());
}

void TestWindowsHookInterfaceX11::init()
{
    m_keys.clear();
    m_clicks.clear();
    // A fresh hook for each test; the key lambda stores each signal as a KeyEvent tuple.
    m_hook = std::make_unique<WindowsHookInterface>();
    connect(m_hook.get(), &WindowsHookInterface::sigKeyboardRecviveStreamEX, this,
        [this](int keyCode, int scCode, int flag, int hookFlag) {
            m_keys.append({ keyCode, scCode, flag, hookFlag });
        });
    connect(
        m_hook.get(), &WindowsHookInterface::sigMouseRecviveStream, this, [this](int, WPARAM wParam, LPARAM lParam) {
            const auto *record = reinterpret_cast<const vuq::MouseEventRecord *>(lParam);
            // Pointer moves are skipped, since moveTo produces them.
            if (wParam != vuq::MouseMove)
                m_clicks.append({ int(wParam), QPoint(record->x, record->y) });
        });
}

void TestWindowsHookInterfaceX11::cleanup()
{
    m_hook->stopHook();
    m_hook.reset();
}

// X keysyms map to Windows virtual-key and scan codes. Both Enters give 0x0D and 0x1C, and only
// the keypad one carries the extended flag 0x01.
void TestWindowsHookInterfaceX11::keyArrivesAsWindowsKey_data()
{
    QTest::addColumn<quint32>("keysym");
    QTest::addColumn<int>("vkCode");
    QTest::addColumn<int>("scanCode");
    QTest::addColumn<int>("pressFlags");
    QTest::newRow("a") << quint32(XK_a) << 0x41 << 0x1E << 0x00;
    QTest::newRow("keypad Enter") << quint32(XK_KP_Enter) << 0x0D << 0x1C << 0x01;
    QTest::newRow("Enter") << quint32(XK_Return) << 0x0D << 0x1C << 0x00;
}

void TestWindowsHookInterfaceX11::keyArrivesAsWindowsKey()
{
    QFETCH(quint32, keysym);
    QFETCH(int, vkCode);
    QFETCH(int, scanCode);
    QFETCH(int, pressFlags);
    QCOMPARE(m_hook->startHook(1), 1);
    m_injector->tap(keysym);
    QTRY_COMPARE_WITH_TIMEOUT(m_keys.size(), 2, kWaitMs);
    QCOMPARE(m_keys.at(0), KeyEvent(vkCode, scanCode, 1, pressFlags));
    // The release carries the press's flags plus KeyFlagUp.
    QCOMPARE(m_keys.at(1), KeyEvent(vkCode, scanCode, 0, pressFlags | vuq::KeyFlagUp));
}

void TestWindowsHookInterfaceX11::clickArrivesAsMessages()
{
    Witness witness; // its window covers the point clicked
    QCOMPARE(m_hook->startHook(1), 1);
    m_injector->moveTo(120, 45);
    m_injector->click(1);
    m_injector->click(3);
    // Two clicks give four messages, all at the point moved to: 513 and 514 for button 1, then 516
    // and 517 for button 3.
    QTRY_COMPARE_WITH_TIMEOUT(m_clicks.size(), 4, kWaitMs);
    const QPoint at(120, 45);
    QCOMPARE(m_clicks, (QList<QPair<int, QPoint>> { { 513, at }, { 514, at }, { 516, at }, { 517, at } }));
    // Mouse events are never withheld.
    QCOMPARE(witness.buttonPresses(), (QList<int> { 1, 3 }));
}

void TestWindowsHookInterfaceX11::keysWithheldUntilStop()
{
    Witness witness;
    QCOMPARE(m_hook->startHook(1), 1);
    // Both events of the tap reach the capture.
    m_injector->tap(XK_a);
    QTRY_COMPARE_WITH_TIMEOUT(m_keys.size(), 2, kWaitMs);
    // The capture has seen the release, so the server has routed both events by now.
    QCOMPARE(witness.presses(), QList<int>());

    // After stopHook the next key reaches the witness and not the capture, whose count stays at
    // two.
    QCOMPARE(m_hook->stopHook(), 1);
    m_injector->tap(XK_b);
    QTRY_COMPARE_WITH_TIMEOUT(witness.presses(), QList<int> { m_injector->keycode(XK_b) }, kWaitMs);
    QCOMPARE(m_keys.size(), 2);
}

// Caps Lock passes the capture, so the server's lock state still toggles; the second tap restores
// the state the test found.
void TestWindowsHookInterfaceX11::lockKeysStillChangeTheKeyboardState()
{
    Witness witness;
    const bool lockedBefore = witness.capsLocked();
    QCOMPARE(m_hook->startHook(1), 1);
    m_injector->tap(XK_Caps_Lock);
    QTRY_COMPARE_WITH_TIMEOUT(m_keys.size(), 2, kWaitMs);
    QCOMPARE(std::get<0>(m_keys.at(0)), 0x14);
    QCOMPARE(witness.capsLocked(), !lockedBefore);
    m_injector->tap(XK_Caps_Lock);
    QTRY_COMPARE_WITH_TIMEOUT(witness.capsLocked(), lockedBefore, kWaitMs);
}

void TestWindowsHookInterfaceX11::observesWhenAnotherClientHoldsTheKeyboard()
{
    Witness witness;
    // The witness grabs first, so the capture cannot take the keyboard.
    QCOMPARE(witness.grabKeyboard(), GrabSuccess);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^cannot grab the keyboard"));
    // startHook still succeeds after the warning. The capture then observes keys without
    // withholding them, so the witness receives the A too.
    QCOMPARE(m_hook->startHook(1), 1);
    m_injector->tap(XK_a);
    QTRY_COMPARE_WITH_TIMEOUT(m_keys.size(), 2, kWaitMs);
    QCOMPARE(witness.presses(), QList<int> { m_injector->keycode(XK_a) });
    // Releases the witness's grab so later tests can grab.
    witness.ungrabKeyboard();
}

void TestWindowsHookInterfaceX11::grabEndsWithTheProcess_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::newRow("exit") << QByteArray("exit");
    QTest::newRow("crash") << QByteArray("crash");
}

// Runs this same executable as a child with kChildMode set and stderr passed through, then checks
// from the witness's side that the child's grab ends with it.
void TestWindowsHookInterfaceX11::grabEndsWithTheProcess()
{
    QFETCH(QByteArray, mode);
    Witness witness;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildMode), QString::fromLatin1(mode));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForStarted(kWaitMs));
    // Also stops waiting if the child exits, so a child that fails to install fails the comparison
    // below instead of timing out.
    QTRY_VERIFY_WITH_TIMEOUT(child.canReadLine() || child.state() == QProcess::NotRunning, kWaitMs);
    QCOMPARE(child.readLine().trimmed(), QByteArray(kInstalledLine));
    QVERIFY(witness.keyboardGrabbedElsewhere());

    // Any line ends the child. In both modes the grab must disappear once the process is gone, and
    // the server drops it only after closing the connection, hence the repeated check.
    child.write("end\n");
    QVERIFY(child.waitForFinished(kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(!witness.keyboardGrabbedElsewhere(), kWaitMs);
}

int main(int argc, char **argv)
{
    // The child check runs before any application object exists, so the child never runs the
    // tests.
    const QByteArray mode = qgetenv(kChildMode);
    if (!mode.isEmpty())
        return runChild(mode, argc, argv);
    QCoreApplication app(argc, argv);
    TestWindowsHookInterfaceX11 test;
    // A custom main replaces QTEST_GUILESS_MAIN so the same executable can act as the child; this
    // macro sets the source path that the standard test macros would set.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowshookinterface_x11.moc"
