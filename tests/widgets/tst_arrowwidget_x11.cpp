// The bubble on an X server without a compositing manager (as Xvfb is): the window is cut to the bubble's
// shape, so its transparent margin never shows black.
#include "platform/compositing.h"
#include "ui/widgets/arrowwidget.h"

#include <QLabel>
#include <QtTest>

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
};

QTEST_MAIN(TestArrowWidgetX11)
#include "tst_arrowwidget_x11.moc"
