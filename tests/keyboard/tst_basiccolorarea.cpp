// The swatch area: rows of both types, picking, adding, the delete bubble, clearing and bad slots.
#include "ui/mainwidget/devicePage/keyboard/basiccolorarea.h"
#include "ui/mainwidget/devicePage/keyboard/basiccoloritem.h"
#include "ui/mainwidget/devicePage/keyboard/deletebasiccoloritemtool.h"
#include "ui/widgets/arrowwidget.h"

#include <QLayout>
#include <QPushButton>
#include <QtTest>

namespace {

// Tests for the swatch area. setAreaType builds rows of swatches in nested layouts: three rows of
// five for type 0, two rows of nine for type 1, and none for other types. Every row but the last
// holds a fixed palette. The last row starts with add buttons, and addCustomColor puts a swatch
// into a slot, hiding that slot's button. A right press on a user swatch opens a top-level
// ArrowWidget bubble whose delete button emits sigDeleteColor and brings the button back. init
// places the area under a PressRecorder, and cleanup deletes that parent and flushes deferred
// deletes so that no widget outlives its test.
QList<QWidget *> rowWidgets(QLayout *row)
{
    QList<QWidget *> widgets;
    for (int i = 0; i < row->count(); ++i)
        widgets.append(row->itemAt(i)->widget());
    return widgets;
}

// Each item of the area's layout is read as a row layout; itemAt(i)->layout() gives null for a
// widget item.
QList<QLayout *> rowsOf(BasicColorArea &area)
{
    QList<QLayout *> rows;
    for (int i = 0; i < area.layout()->count(); ++i)
        rows.append(area.layout()->itemAt(i)->layout());
    return rows;
}

// One letter per place of the user row: '+' an add button, 's' a swatch.
QString userRow(BasicColorArea &area)
{
    QString text;
    for (QWidget *w : rowWidgets(rowsOf(area).last()))
        text += qobject_cast<BasicColorItem *>(w) ? QLatin1Char('s') : QLatin1Char('+');
    return text;
}

// value() gives null for a place past the end, and qobject_cast gives null for an add button, so
// the result is null whenever the place holds no swatch.
BasicColorItem *userSwatch(BasicColorArea &area, int place)
{
    return qobject_cast<BasicColorItem *>(rowWidgets(rowsOf(area).last()).value(place));
}

// The bubble is a top-level window, so it is found among the top-level widgets; hidden ones are
// skipped.
ArrowWidget *visibleBubble()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *bubble = qobject_cast<ArrowWidget *>(w); bubble && bubble->isVisible())
            return bubble;
    }
    return nullptr;
}

// Records presses that reach it, to show which ones the area keeps.
class PressRecorder : public QWidget
{
public:
    // Presses that the area does not accept propagate to its parent and are counted here.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

} // namespace

class TestBasicColorArea : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rowsOfEachType_data();
    void rowsOfEachType();
    void addButtonOnlyAsks();
    void addPickAndDeleteThroughTheBubble();
    void clearingBringsBackEveryButton();
    void badSlotsAndFilledSlots();
    void fixedSwatchesAndOtherPresses();

private:
    void build(int type);
    PressRecorder *m_parent = nullptr;
    BasicColorArea *m_area = nullptr;
};

void TestBasicColorArea::init()
{
    m_parent = new PressRecorder;
    m_area = new BasicColorArea(m_parent);
}

void TestBasicColorArea::cleanup()
{
    delete m_parent;
    // Widgets removed with deleteLater would otherwise outlive the test and still be found by
    // later lookups.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestBasicColorArea::build(int type)
{
    // The window is shown and exposed so that geometry, mapToGlobal and childAt give real values.
    m_area->setAreaType(type);
    m_parent->resize(200, 100);
    m_parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_parent));
}

void TestBasicColorArea::rowsOfEachType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("rowLengths");
    QTest::addColumn<QSize>("size");
    // Type 0 is 5 + 5 + 5 swatches with a size hint of 68x40, and type 1 is 9 + 9 with 124x26. An
    // unknown type builds no rows, so that row stops after the length check.
    QTest::newRow("type 0") << 0 << QList<int> { 5, 5, 5 } << QSize(68, 40);
    QTest::newRow("type 1") << 1 << QList<int> { 9, 9 } << QSize(124, 26);
    QTest::newRow("unknown type") << 2 << QList<int> {} << QSize(0, 0);
}

void TestBasicColorArea::rowsOfEachType()
{
    QFETCH(int, type);
    QFETCH(QList<int>, rowLengths);
    QFETCH(QSize, size);
    build(type);
    const QList<QLayout *> rows = rowsOf(*m_area);
    QList<int> lengths;
    for (QLayout *row : rows)
        lengths.append(row->count());
    QCOMPARE(lengths, rowLengths);
    if (rows.isEmpty())
        return;
    QCOMPARE(m_area->layout()->sizeHint(), size);

    QList<QColor> fixed;
    // Every row but the last holds the fixed palette, read in layout order: ten colours with
    // magenta for type 0, and nine without it, in a different order, for type 1.
    for (QLayout *row : rows.mid(0, rows.size() - 1)) {
        for (QWidget *w : rowWidgets(row))
            fixed.append(qobject_cast<BasicColorItem *>(w)->color());
    }
    const QColor red(255, 0, 0), orange(255, 128, 0), yellow(255, 255, 0), green(0, 255, 0), cyan(0, 255, 255),
        magenta(255, 0, 255), purple(128, 0, 255), blue(0, 0, 255), black(0, 0, 0), white(255, 255, 255);
    if (type == 0)
        QCOMPARE(fixed, (QList<QColor> { red, orange, yellow, green, cyan, magenta, purple, blue, black, white }));
    else
        QCOMPARE(fixed, (QList<QColor> { red, orange, yellow, green, cyan, blue, purple, black, white }));
    // The user row starts with only add buttons, one per place.
    QCOMPARE(userRow(*m_area), QString(rowLengths.last(), QLatin1Char('+')));
}

void TestBasicColorArea::addButtonOnlyAsks()
{
    build(1);
    QSignalSpy added(m_area, &BasicColorArea::sigAddColor);
    // Clicking the add button at place 2 only emits that slot; no swatch appears until
    // addCustomColor is called.
    auto *button = qobject_cast<QPushButton *>(rowWidgets(rowsOf(*m_area).last()).at(2));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.first().at(0).toInt(), 2);
    QCOMPARE(userRow(*m_area), QStringLiteral("+++++++++"));
}

void TestBasicColorArea::addPickAndDeleteThroughTheBubble()
{
    build(0);
    QSignalSpy picked(m_area, &BasicColorArea::colorItemSelcSignal);
    QSignalSpy deleted(m_area, &BasicColorArea::sigDeleteColor);
    QWidget *button = rowWidgets(rowsOf(*m_area).last()).at(2);

    // The swatch takes the slot's place and the button is hidden but kept, so the same widget
    // returns after a delete.
    m_area->addCustomColor(2, 10, 20, 30);
    QCOMPARE(userRow(*m_area), QStringLiteral("++s++"));
    QVERIFY(button->isHidden());
    BasicColorItem *swatch = userSwatch(*m_area, 2);
    QCOMPARE(swatch->slotIndex(), 2);
    QCOMPARE(swatch->pixmap(Qt::ReturnByValue).toImage().pixelColor(6, 6), QColor(10, 20, 30));
    QTest::mouseClick(swatch, Qt::LeftButton);
    QCOMPARE(picked.count(), 1);
    // The picked colour is reported opaque, with alpha 255.
    QCOMPARE(picked.first().at(0).value<QColor>(), QColor(10, 20, 30, 255));

    QTest::mousePress(swatch, Qt::RightButton);
    ArrowWidget *bubble = visibleBubble();
    QVERIFY(bubble);
    QCOMPARE(bubble->size(), QSize(60, 60));
    // The bubble opens above the swatch: 60 up and 24 left of its top-left corner.
    QCOMPARE(bubble->pos(), swatch->mapToGlobal(QPoint(0, 0)) + QPoint(-24, -60));
    auto *tool = bubble->findChild<deleteBasicColorItemTool *>();
    QVERIFY(tool);
    auto *deleteButton = tool->findChild<QPushButton *>();
    QCOMPARE(deleteButton->size(), QSize(18, 18));

    QTest::mouseClick(deleteButton, Qt::LeftButton);
    QVERIFY(!visibleBubble());
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.first().at(0).toInt(), 2);
    QCOMPARE(userRow(*m_area), QStringLiteral("+++++"));
    // Deleting puts back the very button that was hidden, and no pick is emitted on the way.
    QCOMPARE(rowWidgets(rowsOf(*m_area).last()).at(2), button);
    QVERIFY(button->isVisible());
    QCOMPARE(picked.count(), 1);
}

void TestBasicColorArea::clearingBringsBackEveryButton()
{
    build(1);
    const QList<QWidget *> buttons = rowWidgets(rowsOf(*m_area).last());
    QSignalSpy added(m_area, &BasicColorArea::sigAddColor);
    QSignalSpy deleted(m_area, &BasicColorArea::sigDeleteColor);
    // Clearing a row with no swatches leaves the same button widgets in place.
    m_area->clearCustomColors(); // nothing to clear
    QCOMPARE(rowWidgets(rowsOf(*m_area).last()), buttons);

    m_area->addCustomColor(4, 1, 2, 3);
    m_area->addCustomColor(1, 4, 5, 6);
    // Swatches land at their slot indices whatever the order in which they were added.
    QCOMPARE(userRow(*m_area), QStringLiteral("+s++s++++"));
    // A bubble left open over a swatch that a reload removes deletes nothing afterwards.
    QTest::mousePress(userSwatch(*m_area, 4), Qt::RightButton);
    auto *deleteButton = visibleBubble()->findChild<deleteBasicColorItemTool *>()->findChild<QPushButton *>();
    // The reload removes the swatch under the open bubble; the deferred deletes are flushed before
    // the checks.
    m_area->clearCustomColors();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(rowWidgets(rowsOf(*m_area).last()), buttons);
    for (QWidget *button : buttons)
        QVERIFY(button->isVisible());
    QVERIFY(!visibleBubble());
    // The stale delete button emits nothing and deletes no swatch: the nine swatches left are type
    // 1's fixed palette.
    emit deleteButton->clicked();
    QCOMPARE(added.count(), 0);
    QCOMPARE(deleted.count(), 0);
    QCOMPARE(m_area->findChildren<BasicColorItem *>().size(), 9);
}

void TestBasicColorArea::badSlotsAndFilledSlots()
{
    build(0);
    // Slots outside the user row's range are ignored.
    m_area->addCustomColor(-1, 1, 1, 1);
    m_area->addCustomColor(5, 1, 1, 1); // type 0 has slots 0 to 4 only
    m_area->addCustomColor(100, 1, 1, 1);
    QCOMPARE(userRow(*m_area), QStringLiteral("+++++"));

    m_area->addCustomColor(3, 1, 1, 1);
    // A second colour for a filled slot replaces the first; 11 swatches are the 10 fixed ones plus
    // one.
    m_area->addCustomColor(3, 200, 100, 50);
    QCOMPARE(userRow(*m_area), QStringLiteral("+++s+"));
    QCOMPARE(userSwatch(*m_area, 3)->color(), QColor(200, 100, 50));
    QCOMPARE(m_area->findChildren<BasicColorItem *>().size(), 11);

    BasicColorArea unknown;
    // Type 5 builds no rows, so there is no slot to fill.
    unknown.setAreaType(5);
    unknown.addCustomColor(0, 1, 1, 1);
    QVERIFY(unknown.findChildren<BasicColorItem *>().isEmpty());

    // A second build starts over with the other type's rows.
    m_area->setAreaType(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(userRow(*m_area), QStringLiteral("+++++++++"));
    // Nine swatches are type 1's fixed palette only; type 0's swatches are gone after the flush.
    QCOMPARE(m_area->findChildren<BasicColorItem *>().size(), 9);
}

void TestBasicColorArea::fixedSwatchesAndOtherPresses()
{
    build(1);
    m_area->addCustomColor(0, 9, 9, 9);
    QSignalSpy picked(m_area, &BasicColorArea::colorItemSelcSignal);
    // Place 1 of type 1's first row holds orange, and a left click picks it.
    auto *fixed = qobject_cast<BasicColorItem *>(rowWidgets(rowsOf(*m_area).first()).at(1));
    QTest::mouseClick(fixed, Qt::LeftButton);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.first().at(0).value<QColor>(), QColor(255, 128, 0));

    // Fixed swatches open no bubble, and middle presses do nothing on either kind of swatch.
    QTest::mousePress(fixed, Qt::RightButton);
    QVERIFY(!visibleBubble());
    QTest::mousePress(fixed, Qt::MiddleButton);
    QTest::mousePress(userSwatch(*m_area, 0), Qt::MiddleButton);
    QVERIFY(!visibleBubble());
    QCOMPARE(picked.count(), 1);

    // Between two swatches of the fixed row.
    const QPoint gap = fixed->geometry().topRight() + QPoint(1, 5);
    // No child lies one pixel right of the swatch; a zero count on the parent shows the area
    // accepted the press rather than passing it up.
    QVERIFY(!m_area->childAt(gap));
    QTest::mousePress(m_area, Qt::LeftButton, {}, gap);
    QCOMPARE(m_parent->presses, 0);
}

QTEST_MAIN(TestBasicColorArea)
#include "tst_basiccolorarea.moc"
