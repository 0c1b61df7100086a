// The bubble on an X server without a compositing manager (as Xvfb is): the window is cut to the bubble's
// shape, so its transparent margin never shows black.
#include "platform/compositing.h"
#include "ui/widgets/arrowwidget.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QtTest>

namespace {

// Counts the paint events of the widgets it watches: once both have painted, their pixels are on the X server.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

class TestArrowWidgetX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowIsCutToTheBubble()
    {
        QVERIFY(!vuq::desktopComposites());
        ArrowWidget bubble(vuq::ArrowUp);
        bubble.setWidgetSize(240, 220);
        bubble.setArrowPos(113);
        bubble.setCenterWidget(new QLabel(QStringLiteral("tip")));
        bubble.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bubble));
        const QRegion mask = bubble.mask();
        QVERIFY(!mask.isEmpty());
        QVERIFY(!mask.contains(QPoint(2, 2))); // shadow margin
        QVERIFY(!mask.contains(QPoint(15, 25))); // rounded corner
        QVERIFY(mask.contains(QPoint(120, 110))); // body
        QVERIFY(mask.contains(QPoint(113 + 7, 20))); // arrow
    }

    void bodyIsPaintedToItsEdges()
    {
        PaintCounter underPainted;
        QWidget under;
        under.installEventFilter(&underPainted);
        under.setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
        under.setGeometry(0, 0, 400, 400);
        under.show();
        QVERIFY(QTest::qWaitForWindowExposed(&under));
        PaintCounter bubblePainted;
        ArrowWidget bubble(vuq::ArrowUp);
        bubble.installEventFilter(&bubblePainted);
        bubble.setWidgetSize(240, 220);
        bubble.setArrowPos(113);
        bubble.move(50, 50);
        bubble.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bubble));
        QTRY_VERIFY(underPainted.paints > 0 && bubblePainted.paints > 0);
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0, 50, 50, 240, 220).toImage();
        const QColor centre = screen.pixelColor(120, 110);
        // The corners of the body, just inside its rounding, show the body's colour like its centre.
        for (const QPoint &inside : { QPoint(25, 35), QPoint(215, 35), QPoint(25, 195), QPoint(215, 195) })
            QVERIFY2(screen.pixelColor(inside) == centre,
                qPrintable(QStringLiteral("%1,%2: %3 vs %4")
                               .arg(inside.x())
                               .arg(inside.y())
                               .arg(screen.pixelColor(inside).name(), centre.name())));
    }
};

QTEST_MAIN(TestArrowWidgetX11)
#include "tst_arrowwidget_x11.moc"
