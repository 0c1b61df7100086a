// The scrolling text: each move style's tick, restarts, the pause under the mouse, and what it costs: a timer only
// while its window is on the screen, and a repaint of the line alone.
#include "ui/widgets/textmovewidget.h"

#include <QLabel>
#include <QTimer>
#include <QtTest>

using vuq::TextMovePos;

namespace {

// updatePos is called by name through the meta-object and runs at once in this thread, so the
// label has moved when tick returns. The widget's own timer is kept from firing by the huge
// intervals the tests set.
void tick(TextMoveWidget &widget)
{
    QVERIFY(QMetaObject::invokeMethod(&widget, "updatePos"));
}

// The tests take the widget's first QLabel child as the moving text.
QLabel *labelOf(TextMoveWidget &widget)
{
    return widget.findChild<QLabel *>();
}

// Every area painted in a window and its children, in the window's coordinates.
class PaintRecorder : public QObject
{
public:
    // Installed on the application, the filter sees the paint events of every widget, and only the
    // window and its descendants are kept. The destructor removes it, so a recorder's scope bounds
    // what it records.
    explicit PaintRecorder(QWidget *window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    ~PaintRecorder() override { qApp->removeEventFilter(this); }

    QRegion region;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        // mapTo shifts each child's paint region into window coordinates, so regions from
        // different widgets can be united and compared with label rectangles translated the same
        // way.
        if (event->type() == QEvent::Paint && widget && (widget == m_window || m_window->isAncestorOf(widget)))
            region += static_cast<QPaintEvent *>(event)->region().translated(widget->mapTo(m_window, QPoint()));
        // The base filter returns false, so every event goes on unchanged.
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_window;
};

} // namespace

class TestTextMoveWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nextPos_data();
    void nextPos();
    void wideTextTurnsAtTheInset();
    void tickMovesTheLabel();
    void timerRunsOnlyWhileExposed();
    void stepRepaintsOnlyTheLine();
    void fontChangeRemeasuresTheText();
    void setTextRestartsPerStyle_data();
    void setTextRestartsPerStyle();
    void unknownStyleFreezes();
    void hoverStopPausesAndHighlights();
    void hoverWithoutStopKeepsMoving();
};

// Traced rows, with the widget 100 wide. Narrow text of 50 moving right goes on at x 50, to 52,
// and turns at 52, to 50; at 0 moving left it turns to 2. Wide text of 200 turns at 10 and at
// −110. Left to right still moves at 100, but at 101 it re-enters at −50 + 2 = −48. Right to left
// moves at −50, but at −51 it re-enters at 100 − 2 = 98. Style 7 keeps the position and direction
// as given.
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

    // nextTextMovePos takes the style, position, text width, widget width and step, so these rows
    // run without a widget.
    const TextMovePos next = vuq::nextTextMovePos(style, TextMovePos { x, right }, textWidth, 100, step);
    QCOMPARE(next.x, expectedX);
    QCOMPARE(next.movingRight, expectedRight);
}

void TestTextMoveWidget::wideTextTurnsAtTheInset()
{
    // A default TextMovePos starts at x 0 moving right, so steps of 3 give 3, 6, 9 and 12. Since
    // 12 lies past the inset at 10, the text turns back to 9 and 6.
    TextMovePos pos;
    QVector<int> xs;
    for (int i = 0; i < 6; ++i) {
        pos = vuq::nextTextMovePos(TextMoveWidget::MoveBounce, pos, 200, 100, 3);
        xs.append(pos.x);
    }
    QCOMPARE(xs, (QVector<int> { 3, 6, 9, 12, 9, 6 }));
}

// Two ticks at the default step 2 move the label from 0 to 4, and it stands centred in height: a
// font 16 high in 40 gives y 12. After setStep(5), one more tick gives 9.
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

void TestTextMoveWidget::timerRunsOnlyWhileExposed()
{
    QWidget window;
    auto *widget = new TextMoveWidget(&window);
    // The timer is the widget's QTimer child; it stays idle until the window is exposed.
    QTimer *timer = widget->findChild<QTimer *>();
    QVERIFY(timer);
    QVERIFY(!timer->isActive());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(timer->isActive());

    // Unmapped or minimised, the window hears of it through an expose event of nothing; widgets are not hidden.
    QExposeEvent unmapped{ QRegion() };
    QCoreApplication::sendEvent(window.windowHandle(), &unmapped);
    QVERIFY(widget->isVisible());
    QVERIFY(!timer->isActive());
    QExposeEvent mapped{ QRegion(window.rect()) };
    QCoreApplication::sendEvent(window.windowHandle(), &mapped);
    QVERIFY(timer->isActive());

    // Hiding the widget stops the timer, and showing it again restarts it. Hiding the window also
    // stops it.
    widget->hide();
    QVERIFY(!timer->isActive());
    QCoreApplication::sendEvent(window.windowHandle(), &mapped);
    QVERIFY(!timer->isActive()); // an exposed window does not start a hidden widget
    widget->show();
    QVERIFY(timer->isActive());
    window.hide();
    QVERIFY(!timer->isActive());
}

// What a step repaints: the line where the text was and where it is now, nothing else of the window.
void TestTextMoveWidget::stepRepaintsOnlyTheLine()
{
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    window.setStyleSheet(QStringLiteral("QWidget#window{background-color: rgb(40, 40, 60);}"));
    window.resize(600, 120);
    auto *widget = new TextMoveWidget(&window);
    widget->setGeometry(20, 40, 500, 40);
    widget->setInterval(1000000);
    widget->setTextFont(QStringLiteral("Microsoft Yahei"), 14);
    widget->setBackground(QColor(0, 0, 0, 1));
    widget->setText(QStringLiteral("If the firmware is being upgraded"));
    {
        // This first recorder waits until the whole window has been painted once, so the paints of
        // the first show do not count against the step.
        PaintRecorder first(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(first.region.contains(window.rect()));
    }
    // One tick and processEvents() flush the repaint of an earlier step before recording starts.
    tick(*widget);
    QCoreApplication::processEvents();

    PaintRecorder painted(&window);
    const QRect before = labelOf(*widget)->geometry().translated(widget->pos());
    tick(*widget);
    const QRect after = labelOf(*widget)->geometry().translated(widget->pos());
    // One tick at the default step 2 moves the label 2 pixels to the right.
    QCOMPARE(after.x(), before.x() + 2);
    QTRY_VERIFY(!painted.region.isEmpty());
    QCoreApplication::processEvents();
    // Only the union of the label's old and new rectangles may be painted. Any paint outside it,
    // such as of the whole widget or the window, fails.
    const QRegion line = QRegion(before) | QRegion(after);
    QVERIFY2((painted.region - line).isEmpty(), qPrintable(QStringLiteral("repainted %1x%2 beyond the line")
        .arg((painted.region - line).boundingRect().width()).arg((painted.region - line).boundingRect().height())));
}

// A measured text width follows a later font: the wider text turns where a wider text must.
void TestTextMoveWidget::fontChangeRemeasuresTheText()
{
    // The first tick measures "warning" in the default font, narrower than 200; at 60 points it is
    // wider. With that narrow width kept, bounce would run on toward 200 less that width.
    // Remeasured, it turns at the inset 10, giving 2 to 10, then 8 and 6. setText also restarts
    // the movement from 0.
    TextMoveWidget widget;
    widget.setInterval(1000000);
    widget.resize(200, 40);
    widget.setText(QStringLiteral("warning"));
    tick(widget); // measured in the small default font: narrower than the widget
    widget.setTextFont(QStringLiteral("Microsoft Yahei"), 60);
    widget.setText(QStringLiteral("warning"));
    QVERIFY(widget.fontMetrics().horizontalAdvance(QStringLiteral("warning")) > 200);
    QVector<int> xs;
    for (int i = 0; i < 7; ++i) {
        tick(widget);
        xs.append(labelOf(widget)->x());
    }
    QCOMPARE(xs, (QVector<int> { 2, 4, 6, 8, 10, 8, 6 }));
}

void TestTextMoveWidget::setTextRestartsPerStyle_data()
{
    // After 20 ticks, setText restarts the movement by style. Bounce goes from 0 to 2. Left to
    // right goes from minus the label's width to two past it. Right to left goes from the widget's
    // width of 300 to 298.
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
    // Style 5 gets no handling: the label keeps its place through setText and ticks. Back on
    // MoveBounce, it steps on by 2 from that place.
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
    // With hover stop on, Enter holds the label at 2, underlines it and sets a pointing hand.
    // Leave lets it step on to 4 and brings back the arrow and the plain font.
    widget.setMouseHoverStop(true);
    widget.setTextFont(QStringLiteral("Microsoft Yahei"), 14);
    widget.setText(QStringLiteral("warning"));
    tick(widget);
    QCOMPARE(labelOf(widget)->x(), 2);

    // Enter and Leave are sent straight to the widget, so no real pointer is needed.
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
    // Without setMouseHoverStop, Enter neither pauses the text nor underlines it.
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
