// The remap page's key field against a real X server: while it has the focus, typed keys reach the capture
// and never the field itself; once the focus leaves, keys reach the program's fields again.
#include "ui/mainwidget/devicePage/keyPages/dchangekeypage.h"

#include "hid/windowshookinterface.h"
#include "platform/inputcapture.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QtTest>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

// Types through XTest, as a user's keyboard would.
class Typist
{
public:
    Typist()
        : m_display(XOpenDisplay(nullptr))
    {
    }
    ~Typist()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    bool ok() const { return m_display != nullptr; }
    void tap(KeySym keysym)
    {
        const KeyCode code = XKeysymToKeycode(m_display, keysym);
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
        XSync(m_display, False);
    }

private:
    Display *m_display;
};

} // namespace

class TestKeyCaptureX11 : public QObject
{
    Q_OBJECT
private slots:
    void keysWithheldFromTheKeyField();
    void captureStartsOnceWhileTheFieldKeepsTheFocus();
};

void TestKeyCaptureX11::keysWithheldFromTheKeyField()
{
    Typist typist;
    QVERIFY(typist.ok());
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *page = new DChangeKeyPage;
    auto *other = new QLineEdit;
    layout->addWidget(page);
    layout->addWidget(other);
    // The macro editor's capture object is the one the device page hears; here a listener of our own.
    WindowsHookInterface listener;
    QList<int> captured;
    connect(&listener, &WindowsHookInterface::sigKeyboardRecviveStreamEX, this,
        [&captured](int keyCode, int, int flag, int) {
            if (flag == 1)
                captured << keyCode;
        });
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());

    auto *field = page->findChild<QLineEdit *>(QStringLiteral("lineEdit_changForKey"));
    page->setInterface(nullptr, nullptr);
    QTRY_VERIFY(vuq::inputCapture().isInstalled(vuq::InputCapture::Keyboard));
    typist.tap(XK_x);
    QTRY_COMPARE(captured, (QList<int> { 'X' }));

    other->setFocus();
    QTRY_VERIFY(!vuq::inputCapture().isInstalled(vuq::InputCapture::Keyboard));
    typist.tap(XK_y);
    // The server keeps the order of events: had the first key reached the field, it would be there by now.
    QTRY_COMPARE(other->text(), QStringLiteral("y"));
    QVERIFY(field->text().isEmpty());
}

void TestKeyCaptureX11::captureStartsOnceWhileTheFieldKeepsTheFocus()
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *page = new DChangeKeyPage;
    auto *other = new QLineEdit;
    layout->addWidget(page);
    layout->addWidget(other);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());

    QSignalSpy focus(page, &DChangeKeyPage::sigChangKeyOrCombinationKeyFocusIn);
    page->setInterface(nullptr, nullptr);
    QTRY_VERIFY(vuq::inputCapture().isInstalled(vuq::InputCapture::Keyboard));
    QCOMPARE(focus.size(), 1);
    // The keyboard grab must not take the window's focus: a focus-out would end the capture and its end give
    // the focus back, over and over (Qt deactivates a window 100 ms after the server moved the focus away).
    QVERIFY(!focus.wait(1000));
    QVERIFY(window.isActiveWindow());
    QVERIFY(vuq::inputCapture().isInstalled(vuq::InputCapture::Keyboard));

    other->setFocus();
    QTRY_VERIFY(!vuq::inputCapture().isInstalled(vuq::InputCapture::Keyboard));
    QCOMPARE(focus.size(), 2);
    QCOMPARE(focus.last().at(0).toBool(), false);
}

QTEST_MAIN(TestKeyCaptureX11)
#include "tst_keycapture_x11.moc"
