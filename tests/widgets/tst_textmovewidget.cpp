// The scrolling text: each move style's tick, restarts and the pause under the mouse.
#include "ui/widgets/textmovewidget.h"

#include <QLabel>
#include <QTimer>
#include <QtTest>

using vuq::TextMovePos;

namespace {

void tick(TextMoveWidget &widget)
{
    QVERIFY(QMetaObject::invokeMethod(&widget, "updatePos"));
}

QLabel *labelOf(TextMoveWidget &widget)
{
    return widget.findChild<QLabel *>();
}

} // namespace

class TestTextMoveWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nextPos_data();
    void nextPos();
    void wideTextTurnsAtTheInset();
    void tickMovesTheLabel();
    void timerRunsOnlyWhileShown();
    void setTextRestartsPerStyle_data();
    void setTextRestartsPerStyle();
    void unknownStyleFreezes();
    void hoverStopPausesAndHighlights();
    void hoverWithoutStopKeepsMoving();
};

void TestTextMoveWidget::nextPos_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("textWidth");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("expectedX");
    QTest::addColumn<bool>("expectedRight");

    // The widget is 100 pixels wide in every row.
    const int bounce = TextMoveWidget::MoveBounce;
    QTest::newRow("narrow moves right") << bounce << 0 << true << 50 << 2 << 2 << true;
    QTest::newRow("narrow touching the border keeps going") << bounce << 50 << true << 50 << 2 << 52 << true;
    QTest::newRow("narrow past the border turns") << bounce << 52 << true << 50 << 2 << 50 << false;
    QTest::newRow("narrow at the left turns") << bounce << 0 << false << 50 << 2 << 2 << true;
    QTest::newRow("narrow in the middle keeps direction") << bounce << 20 << false << 50 << 2 << 18 << false;
    QTest::newRow("wide at the inset turns left") << bounce << 10 << true << 200 << 2 << 8 << false;
    QTest::newRow("wide at the far inset turns right") << bounce << -110 << false << 200 << 2 << -108 << true;
    QTest::newRow("wide between keeps direction") << bounce << -50 << false << 200 << 2 << -52 << false;
    QTest::newRow("left to right moves") << int(TextMoveWidget::MoveLeftToRight) << 100 << true << 50 << 2 << 102
                                         << true;
    QTest::newRow("left to right re-enters one step in")
        << int(TextMoveWidget::MoveLeftToRight) << 101 << true << 50 << 2 << -48 << true;
    QTest::newRow("right to left moves") << int(TextMoveWidget::MoveRightToLeft) << -50 << true << 50 << 2 << -52
                                         << true;
    QTest::newRow("right to left re-enters one step in")
        << int(TextMoveWidget::MoveRightToLeft) << -51 << true << 50 << 2 << 98 << true;
    QTest::newRow("unknown style stays") << 7 << 33 << false << 50 << 2 << 33 << false;
}

void TestTextMoveWidget::nextPos()
{
    QFETCH(int, style);
    QFETCH(int, x);
    QFETCH(bool, right);
    QFETCH(int, textWidth);
    QFETCH(int, step);
    QFETCH(int, expectedX);
    QFETCH(bool, expectedRight);

    const TextMovePos next = vuq::nextTextMovePos(style, TextMovePos { x, right }, textWidth, 100, step);
    QCOMPARE(next.x, expectedX);
    QCOMPARE(next.movingRight, expectedRight);
}

void TestTextMoveWidget::wideTextTurnsAtTheInset()
{
    TextMovePos pos;
    QVector<int> xs;
    for (int i = 0; i < 6; ++i) {
        pos = vuq::nextTextMovePos(TextMoveWidget::MoveBounce, pos, 200, 100, 3);
        xs.append(pos.x);
    }
    QCOMPARE(xs, (QVector<int> { 3, 6, 9, 12, 9, 6 }));
}

void TestTextMoveWidget::tickMovesTheLabel()
{
    TextMoveWidget widget;
    widget.setInterval(1000000);
    widget.resize(400, 40);
    widget.show();
    widget.setText(QStringLiteral("short"));
    tick(widget);
    tick(widget);
    const int y = (40 - widget.fontMetrics().height()) / 2;
    QCOMPARE(labelOf(widget)->pos(), QPoint(4, y));
    QCOMPARE(labelOf(widget)->text(), QStringLiteral("short"));

    widget.setStep(5);
    tick(widget);
    QCOMPARE(labelOf(widget)->x(), 9);
}

void TestTextMoveWidget::timerRunsOnlyWhileShown()
{
    TextMoveWidget widget;
    QTimer *timer = widget.findChild<QTimer *>();
    QVERIFY(timer);
    QVERIFY(!timer->isActive());
    widget.show();
    QVERIFY(timer->isActive());
    widget.hide();
    QVERIFY(!timer->isActive());
}

void TestTextMoveWidget::setTextRestartsPerStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("fromLabelWidth");
    QTest::addColumn<int>("expected");

    QTest::newRow("bounce") << int(TextMoveWidget::MoveBounce) << false << 2;
    QTest::newRow("left to right") << int(TextMoveWidget::MoveLeftToRight) << true << 2;
    QTest::newRow("right to left") << int(TextMoveWidget::MoveRightToLeft) << false << 298;
}

void TestTextMoveWidget::setTextRestartsPerStyle()
{
    QFETCH(int, style);
    QFETCH(bool, fromLabelWidth);
    QFETCH(int, expected);

    TextMoveWidget widget;
    widget.setInterval(1000000);
    widget.resize(300, 30);
    for (int i = 0; i < 20; ++i)
        tick(widget);
    widget.setMoveStyle(TextMoveWidget::MoveStyle(style));
    widget.setText(QStringLiteral("If the firmware is being upgraded"));
    tick(widget);
    const int base = fromLabelWidth ? -labelOf(widget)->width() : 0;
    QCOMPARE(labelOf(widget)->x(), base + expected);
}

void TestTextMoveWidget::unknownStyleFreezes()
{
    TextMoveWidget widget;
    widget.setInterval(1000000);
    widget.resize(300, 30);
    tick(widget);
    const QPoint before = labelOf(widget)->pos();
    widget.setMoveStyle(TextMoveWidget::MoveStyle(5));
    widget.setText(QStringLiteral("frozen"));
    tick(widget);
    tick(widget);
    QCOMPARE(labelOf(widget)->pos(), before);

    // Back on a known style, the movement goes on from the same place.
    widget.setMoveStyle(TextMoveWidget::MoveBounce);
    tick(widget);
    QCOMPARE(labelOf(widget)->x(), before.x() + 2);
}

void TestTextMoveWidget::hoverStopPausesAndHighlights()
{
    TextMoveWidget widget;
    widget.setInterval(1000000);
    widget.resize(300, 30);
    widget.setMouseHoverStop(true);
    widget.setTextFont(QStringLiteral("Microsoft Yahei"), 14);
    widget.setText(QStringLiteral("warning"));
    tick(widget);
    QCOMPARE(labelOf(widget)->x(), 2);

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&widget, &enter);
    tick(widget);
    tick(widget);
    QCOMPARE(labelOf(widget)->x(), 2);
    QVERIFY(labelOf(widget)->font().underline());
    QCOMPARE(widget.cursor().shape(), Qt::PointingHandCursor);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget, &leave);
    tick(widget);
    QCOMPARE(labelOf(widget)->x(), 4);
    QVERIFY(!labelOf(widget)->font().underline());
    QCOMPARE(widget.cursor().shape(), Qt::ArrowCursor);
}

void TestTextMoveWidget::hoverWithoutStopKeepsMoving()
{
    TextMoveWidget widget;
    widget.setInterval(1000000);
    widget.resize(300, 30);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&widget, &enter);
    tick(widget);
    QCOMPARE(labelOf(widget)->x(), 2);
    QVERIFY(!labelOf(widget)->font().underline());
}

QTEST_MAIN(TestTextMoveWidget)
#include "tst_textmovewidget.moc"
