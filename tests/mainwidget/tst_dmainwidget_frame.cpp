// The main window's own frame and its ends: border resize with cursors, dragging by the title, maximise and
// restore, close to the tray or quit, and what closing does when the desktop has no tray.
#include "ui/mainwidget/dmainwidget.h"

#include "data/ddatamanager.h"
#include "platform/devicenotifier_fake.h"

#include "hidsim.h"

#include <QAction>
#include <QPushButton>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QtTest>

#include <memory>

namespace {

// Bounds each run of the event loop in runUntilExit; after it the loop is ended with 99, so a
// program that never quits fails the comparison instead of hanging the test.
constexpr int kWaitMs = 20000;

// The user settings file in the store's user config path; the close and minimise tests change the
// window's behaviour by writing to it before they click.
QString userIniPath()
{
    return DDataManager::getInstance()->getUserConfigPath() + QStringLiteral("/DulvexConfig.ini");
}

void setUserValue(const char *key, const QVariant &value)
{
    // QSettings writes the value out when this object is destroyed at the end of the function, so
    // it is on disk before the next click reads it.
    QSettings ini(userIniPath(), QSettings::IniFormat);
    ini.setValue(QLatin1String(key), value);
}

// Runs the event loop until the program ends it; 99 when it did not end in time.
int runUntilExit(const std::function<void()> &action)
{
    // Both timers are queued before exec starts: the action runs first, once the loop is running,
    // and the 99 exit fires only if nothing ended the loop within kWaitMs.
    QTimer::singleShot(0, action);
    QTimer::singleShot(kWaitMs, [] { QCoreApplication::exit(99); });
    return QCoreApplication::exec();
}

} // namespace

class TestDMainWidgetFrame : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each test gets fresh simulated devices, a fresh fake notifier source made before the window,
    // and a window placed at (100, 50).
    void init()
    {
        hidsim::reset();
        m_source = std::make_unique<vuq::FakeDeviceNotifierSource>();
        m_window = std::make_unique<DMainWidget>();
        m_window->move(100, 50);
        m_window->show();
        // Geometry and mapToGlobal are only meaningful once the window is exposed, and every mouse
        // test depends on them.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        // The window goes first, before the notifier source it was built with.
        m_window.reset();
        m_source.reset();
    }

    void hoverShowsTheBorderCursor_data()
    {
        QTest::addColumn<QPoint>("local");
        QTest::addColumn<Qt::CursorShape>("shape");
        QTest::newRow("top-left corner") << QPoint(4, 4) << Qt::SizeFDiagCursor;
        QTest::newRow("inside") << QPoint(5, 10) << Qt::ArrowCursor;
        QTest::newRow("left band") << QPoint(0, 300) << Qt::SizeHorCursor;
        // The -1 is turned into a real y in hoverShowsTheBorderCursor.
        QTest::newRow("bottom band") << QPoint(300, -1) << Qt::SizeVerCursor; // -1: from the bottom
    }

    void hoverShowsTheBorderCursor()
    {
        QFETCH(QPoint, local);
        QFETCH(Qt::CursorShape, shape);
        // A negative y counts up from the bottom edge: with a height of 715, -1 becomes 714.
        if (local.y() < 0)
            local.setY(m_window->height() + local.y());
        // A move with no button held is a hover, which only sets the cursor shape.
        move(local, Qt::NoButton);
        QCOMPARE(m_window->cursor().shape(), shape);
    }

    void leftBorderResizesAndStopsAtTheMinimum()
    {
        const QRect start = m_window->geometry();
        move(QPoint(1, 300), Qt::NoButton);
        press(QPoint(1, 300));
        // The window's left edge goes to the cursor's global x: with the window at x 100, local
        // -49 is global 51. The right and bottom edges stay put.
        move(QPoint(-49, 300), Qt::LeftButton);
        // The left side follows the cursor.
        QCOMPARE(m_window->geometry(), QRect(QPoint(start.left() - 49, start.top()), start.bottomRight()));

        // Past the minimum width the left side stays where it is.
        const QRect wide = m_window->geometry();
        // Dragging to width - 10 would leave a window about 10 pixels wide, below its minimum, so
        // the geometry must not change at all.
        move(QPoint(wide.width() - 10, 300), Qt::LeftButton);
        QCOMPARE(m_window->geometry(), wide);
        release(QPoint(wide.width() - 10, 300));
        QCOMPARE(m_window->cursor().shape(), Qt::ArrowCursor);
    }

    void titleDragsAndTheRestDoesNot()
    {
        QWidget *title = m_window->findChild<QWidget *>(QStringLiteral("frame_4"));
        // The title's centre in window coordinates, because every event is sent to the window
        // itself and not to the title frame.
        const QPoint grip = title->mapTo(m_window.get(), title->rect().center());
        const QPoint start = m_window->pos();
        press(grip);
        move(grip + QPoint(30, 20), Qt::LeftButton);
        release(grip + QPoint(30, 20));
        QCOMPARE(m_window->pos(), start + QPoint(30, 20));

        const QRect before = m_window->geometry();
        // The middle of the window is neither title nor border, so pressing and dragging there
        // must neither move nor resize it.
        const QPoint inside(m_window->width() / 2, m_window->height() / 2);
        move(inside, Qt::NoButton);
        press(inside);
        move(inside + QPoint(40, 40), Qt::LeftButton);
        release(inside + QPoint(40, 40));
        QCOMPARE(m_window->geometry(), before);
    }

    void maximiseButtonToggles()
    {
        auto *button = m_window->findChild<QPushButton *>(QStringLiteral("pushButton_Max"));
        button->click();
        QTRY_VERIFY(m_window->isMaximized());
        // While maximised, the button carries the images for leaving the maximised state, in both
        // their default and selected forms.
        QVERIFY(button->styleSheet().contains(QLatin1String(":/images/mainpage/intoMaxWindowDef.png")));
        QVERIFY(button->styleSheet().contains(QLatin1String(":/images/mainpage/intoMaxWindowSel.png")));

        button->click();
        QTRY_VERIFY(!m_window->isMaximized());
        QVERIFY(button->styleSheet().contains(QLatin1String(":/images/mainpage/maxWindowDef.png")));
        QCOMPARE(m_window->cursor().shape(), Qt::ArrowCursor);
    }

    void trayBringsTheWindowBack_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("shown");
        QTest::newRow("click") << int(QSystemTrayIcon::Trigger) << true;
        QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << true;
        QTest::newRow("context menu") << int(QSystemTrayIcon::Context) << false;
        QTest::newRow("middle click") << int(QSystemTrayIcon::MiddleClick) << false;
    }

    void trayBringsTheWindowBack()
    {
        QFETCH(int, reason);
        QFETCH(bool, shown);
        m_window->hide();
        // Called directly with the reason, so no real tray icon is needed.
        m_window->iconActivated(QSystemTrayIcon::ActivationReason(reason));
        QCOMPARE(m_window->isVisible(), shown);
        if (shown)
            QVERIFY(!m_window->isMaximized() && !m_window->isMinimized());
    }

    // The tray's maximise leaves the button's images alone; the button then restores.
    void trayMaximiseThenButtonRestores()
    {
        auto *button = m_window->findChild<QPushButton *>(QStringLiteral("pushButton_Max"));
        const QString images = button->styleSheet();
        trayAction("Maximize(&X)")->trigger();
        QTRY_VERIFY(m_window->isMaximized());
        QCOMPARE(button->styleSheet(), images);
        button->click();
        QTRY_VERIFY(!m_window->isMaximized());
    }

    // Without a tray (offscreen, most bare X servers) a hidden window could not come back.
    void closeToTrayWithoutTrayMinimises()
    {
        // The test depends on running without a system tray, for example on the offscreen
        // platform.
        QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
        setUserValue(vuq::UserIni::IsCloseToTray, true);
        // Counting aboutToQuit shows that the close button minimised the window rather than
        // quitting.
        QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
        m_window->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
        QTRY_VERIFY(m_window->isMinimized());
        QVERIFY(m_window->isVisible());
        QCOMPARE(quitting.count(), 0);

        setUserValue(vuq::UserIni::IsMinimizeToTray, true);
        m_window->showNormal();
        m_window->findChild<QPushButton *>(QStringLiteral("pushButton_Min"))->click();
        QTRY_VERIFY(m_window->isMinimized());
        QVERIFY(m_window->isVisible());
    }

    void closeWithoutTrayQuitsWithZero()
    {
        setUserValue(vuq::UserIni::IsCloseToTray, false);
        auto *close = m_window->findChild<QPushButton *>(QStringLiteral("pushButton_Close"));
        // Zero is the program's own exit code; 99 would mean the close never ended the loop.
        QCOMPARE(runUntilExit([close] { close->click(); }), 0);
        QVERIFY(!m_window->isVisible());
    }

    void trayQuitQuitsWithZero()
    {
        QAction *quit = trayAction("Quit(&Q)");
        QVERIFY(quit);
        QCOMPARE(runUntilExit([quit] { quit->trigger(); }), 0);
        QVERIFY(!m_window->isVisible());
    }

private:
    // Returns the first QAction under the window whose text matches exactly, or null when none
    // does.
    QAction *trayAction(const char *text) const
    {
        for (QAction *action : m_window->findChildren<QAction *>()) {
            if (action->text() == QLatin1String(text))
                return action;
        }
        return nullptr;
    }

    void send(QEvent::Type type, const QPoint &local, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        // The global position is derived from the local one, so the window's code sees a
        // consistent pair; sendEvent delivers it at once without the window system.
        QMouseEvent event(type, local, m_window->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(m_window.get(), &event);
    }
    // In a move event the button is NoButton and buttons holds the buttons still down, so a drag
    // passes LeftButton here.
    void move(const QPoint &local, Qt::MouseButtons buttons) { send(QEvent::MouseMove, local, Qt::NoButton, buttons); }
    void press(const QPoint &local) { send(QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton); }
    void release(const QPoint &local) { send(QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton); }

    std::unique_ptr<vuq::FakeDeviceNotifierSource> m_source;
    std::unique_ptr<DMainWidget> m_window;
};

QTEST_MAIN(TestDMainWidgetFrame)
#include "tst_dmainwidget_frame.moc"
