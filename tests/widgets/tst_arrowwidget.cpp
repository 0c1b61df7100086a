// The arrow bubble: its outline, colour, content margins, dismissal, and one bubble per opener.
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/bubbleslot.h"

#include "data/ddatamanager.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QtTest>

namespace {

// Delivers every pending DeferredDelete event at once, so any object handed to deleteLater is
// destroyed here; a QPointer checked afterwards then tells a deleted bubble from one that was only
// hidden.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

Q_DECLARE_METATYPE(QMargins)

class TestArrowWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void outline_data();
    void outline();
    void pathFillsBodyAndArrow();
    void builtAsFloatingBubble();
    void paintsThemeColour();
    void contentMargins_data();
    void contentMargins();
    void hidesWhenDeactivated();
    void slotFreesThePreviousBubble();
    void slotOpensMenuBelowButton();
    void slotTakesItsLastBubbleAlong();
};

// Worked numbers for the up arrow at 200 x 120: the body keeps 15 px at the sides and bottom and
// 25 px on top, so it is 170 x 80 at (15, 25). The arrow's base starts at arrowPos on the body's
// top edge, its tip is 7 px right and 10 px up at (57, 15), and the base ends 15 px on at 65. A
// down arrow's tip is 15 px below the body, on the widget's last line (200). Any other direction,
// 7 or -1 here, gives an empty arrow and a 15 px margin all round.
void TestArrowWidget::outline_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("arrowPos");
    QTest::addColumn<QRect>("body");
    QTest::addColumn<QPolygon>("arrow");

    QTest::newRow("upper arrow at the default place") << 0 << QSize(200, 120) << 50 << QRect(15, 25, 170, 80)
                                                      << QPolygon({ QPoint(50, 25), QPoint(57, 15), QPoint(65, 25) });
    QTest::newRow("lower arrow reaches the bottom line")
        << 1 << QSize(200, 200) << 93 << QRect(15, 15, 170, 170)
        << QPolygon({ QPoint(93, 185), QPoint(100, 200), QPoint(108, 185) });
    QTest::newRow("key tip bubble") << 1 << QSize(230, 120) << 108 << QRect(15, 15, 200, 90)
                                    << QPolygon({ QPoint(108, 105), QPoint(115, 120), QPoint(123, 105) });
    QTest::newRow("no arrow") << 7 << QSize(60, 60) << 23 << QRect(15, 15, 30, 30) << QPolygon();
    QTest::newRow("negative direction") << -1 << QSize(100, 80) << 50 << QRect(15, 15, 70, 50) << QPolygon();
}

// Checks the two geometry helpers on their own, without building a widget.
void TestArrowWidget::outline()
{
    QFETCH(int, direction);
    QFETCH(QSize, size);
    QFETCH(int, arrowPos);
    QFETCH(QRect, body);
    QFETCH(QPolygon, arrow);

    QCOMPARE(vuq::arrowBubbleBody(direction, size), body);
    QCOMPARE(vuq::arrowBubbleArrow(direction, size, arrowPos), arrow);
}

// The path is the union of body and arrow. (57, 18) lies in the upper triangle and (57, 12) lies
// above its tip. (100, 18) lies in the top margin beside the arrow. So the bounding box runs from
// the tip at y 15 down to the body's bottom at 25 + 80 = 105. With direction 9 only the body
// remains.
void TestArrowWidget::pathFillsBodyAndArrow()
{
    const QPainterPath up = vuq::arrowBubblePath(0, QSize(200, 120), 50);
    QVERIFY(up.contains(QPointF(100, 60)));
    QVERIFY(up.contains(QPointF(57, 18)));
    QVERIFY(!up.contains(QPointF(57, 12)));
    QVERIFY(!up.contains(QPointF(100, 18)));
    QCOMPARE(up.boundingRect(), QRectF(15, 15, 170, 90));

    const QPainterPath down = vuq::arrowBubblePath(1, QSize(200, 200), 93);
    QVERIFY(down.contains(QPointF(100, 195)));
    QVERIFY(!down.contains(QPointF(150, 195)));
    QCOMPARE(down.boundingRect(), QRectF(15, 15, 170, 185));

    QCOMPARE(vuq::arrowBubblePath(9, QSize(60, 60), 23).boundingRect(), QRectF(15, 15, 30, 30));
}

// A new bubble starts hidden and is a frameless, always-on-top, translucent Tool window.
// setWidgetSize pins both its minimum and maximum size.
void TestArrowWidget::builtAsFloatingBubble()
{
    QWidget page;
    ArrowWidget bubble(0, &page);
    QVERIFY(bubble.isHidden());
    QVERIFY(bubble.testAttribute(Qt::WA_TranslucentBackground));
    const Qt::WindowFlags flags = bubble.windowFlags();
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(qAbs(bubble.windowOpacity() - 0.9) < 0.01); // kept in 8 bits

    bubble.setWidgetSize(200, 150);
    QCOMPARE(bubble.minimumSize(), QSize(200, 150));
    QCOMPARE(bubble.maximumSize(), QSize(200, 150));
    // A grey shadow fades out through the margin around the body (the body starts at 15, 25).
    const QImage painted = bubble.grab().toImage();
    // x 12 is 3 px left of the body's edge at 15, and x 1 is near the window's edge, so the shadow
    // must be stronger close to the body.
    const int nearBody = qAlpha(painted.pixel(12, 80));
    const int farOut = qAlpha(painted.pixel(1, 80));
    QVERIFY(nearBody > farOut);
    QVERIFY(nearBody > 0);
    QVERIFY(!bubble.graphicsEffect()); // an effect on the window would shift its painting
}

// The colour is read from theme 2's AllBgColor, an "r,g,b" string. Theme 0 is loaded again before
// the bubble is painted. The expected colour stays theme 2's, so the bubble must keep the colour
// that was current when it was built.
void TestArrowWidget::paintsThemeColour()
{
    DDataManager::getInstance()->loadThemeConfig(2);
    const QStringList rgb = DDataManager::getInstance()->getThemeColors().AllBgColor.split(QLatin1Char(','));
    const QColor expected(rgb.value(0).toInt(), rgb.value(1).toInt(), rgb.value(2).toInt());
    ArrowWidget bubble(1);
    DDataManager::getInstance()->loadThemeConfig(0);

    bubble.setWidgetSize(200, 200);
    bubble.setArrowPos(93);
    bubble.show();
    const QImage image = bubble.grab().toImage();
    QCOMPARE(image.pixelColor(100, 100), expected);
    QCOMPARE(image.pixelColor(100, 193), expected); // inside the arrow
    QVERIFY(image.pixelColor(100, 5).alpha() < 64); // only shadow above the body: no arrow on top
}

// Only the up arrow widens a margin: 15 + 10 = 25 on top. The down arrow and direction 3 keep 15
// px on every side.
void TestArrowWidget::contentMargins_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QMargins>("margins");
    QTest::newRow("upper arrow") << 0 << QMargins(15, 25, 15, 15);
    QTest::newRow("lower arrow") << 1 << QMargins(15, 15, 15, 15);
    QTest::newRow("no arrow") << 3 << QMargins(15, 15, 15, 15);
}

// The centre widget is put into a zero-spacing QHBoxLayout as its only item and reparented to the
// bubble. The bubble is destroyed at the end of the inner block, and the content goes with it,
// which the QPointer shows.
void TestArrowWidget::contentMargins()
{
    QFETCH(int, direction);
    QFETCH(QMargins, margins);

    QPointer<QWidget> content = new QWidget;
    {
        ArrowWidget bubble(direction);
        bubble.setCenterWidget(content);
        auto *layout = qobject_cast<QHBoxLayout *>(bubble.layout());
        QVERIFY(layout);
        QCOMPARE(layout->contentsMargins(), margins);
        QCOMPARE(layout->spacing(), 0);
        QCOMPARE(layout->count(), 1);
        QCOMPARE(content->parentWidget(), &bubble);
    }
    QVERIFY(!content);
}

// WindowActivate leaves the bubble shown and WindowDeactivate hides it. Because it is still alive
// after deferred deletes are flushed, it is only hidden and can be shown again.
void TestArrowWidget::hidesWhenDeactivated()
{
    QWidget page;
    QPointer<ArrowWidget> bubble = new ArrowWidget(0, &page);
    bubble->setWidgetSize(200, 120);
    bubble->show();
    QVERIFY(bubble->isVisible());

    QEvent other(QEvent::WindowActivate);
    QApplication::sendEvent(bubble, &other);
    QVERIFY(bubble->isVisible());

    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(bubble, &deactivate);
    QVERIFY(!bubble->isVisible());
    flushDeletes();
    QVERIFY(bubble);

    // Its opener may show it again.
    bubble->show();
    QVERIFY(bubble->isVisible());
}

void TestArrowWidget::slotFreesThePreviousBubble()
{
    QWidget page;
    vuq::BubbleSlot slot;
    QPointer<ArrowWidget> first = slot.open(0, &page);
    QPointer<QWidget> firstContent = new QWidget;
    first->setCenterWidget(firstContent);
    first->show();

    QPointer<ArrowWidget> second = slot.open(1, &page);
    // Opening a second bubble hides the first at once. Its deletion is deferred, so the first is
    // still alive until flushDeletes, and its centre widget is destroyed with it.
    QVERIFY(first && first->isHidden());
    flushDeletes();
    QVERIFY(!first);
    QVERIFY(!firstContent);
    QCOMPARE(slot.bubble(), second.data());

    // hide() on the slot only hides the current bubble; it stays alive and is the page's only
    // ArrowWidget child.
    slot.hide();
    QVERIFY(second->isHidden());
    flushDeletes();
    QVERIFY(second);
    QCOMPARE(page.findChildren<ArrowWidget *>().size(), 1);
}

void TestArrowWidget::slotOpensMenuBelowButton()
{
    QWidget page;
    page.resize(400, 300);
    auto *button = new QPushButton(&page);
    button->setGeometry(40, 60, 30, 30);
    page.show();
    // Waits until the page is on screen, so that mapToGlobal returns the positions the bubble is
    // placed at.
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    vuq::BubbleSlot slot;
    auto *menu = new QWidget(&page);
    ArrowWidget *bubble = slot.openMenu(&page, menu, button, vuq::MacroRowMenuBubble);
    QVERIFY(bubble->isVisible());
    QCOMPARE(bubble->size(), QSize(200, 150));
    QCOMPARE(menu->parentWidget(), bubble);
    // Button at (40, 60), 30 x 30: the anchor is its centre column, 6 px above its bottom, in
    // global coordinates. Subtracting 100, half the bubble's 200 width, centres the bubble on it
    // horizontally; the top goes 20 px higher. The profile variant anchors at the button's centre
    // and rises only 10 px.
    QCOMPARE(bubble->pos(), button->mapToGlobal(QPoint(15, 30 - 6)) - QPoint(100, 20));
    QCOMPARE(vuq::menuBubblePosition(button, vuq::ProfileRowMenuBubble),
        button->mapToGlobal(QPoint(15, 15)) - QPoint(100, 10));
}

void TestArrowWidget::slotTakesItsLastBubbleAlong()
{
    QPointer<ArrowWidget> bubble;
    {
        vuq::BubbleSlot slot;
        bubble = slot.open(1, nullptr);
        QVERIFY(bubble);
    }
    // No flushDeletes is run first, so the slot must delete its parentless bubble directly when it
    // is destroyed, not through deleteLater.
    QVERIFY(!bubble);
}

QTEST_MAIN(TestArrowWidget)
#include "tst_arrowwidget.moc"
