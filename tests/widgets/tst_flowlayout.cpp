// The flow layout: where items land, when lines wrap and what height it asks for.
#include "ui/widgets/flowlayout.h"

#include <QProxyStyle>
#include <QtTest>

namespace {

// A style that leaves layout spacing to the widgets' own pairs, as some platform styles do.
class PairSpacingStyle : public QProxyStyle
{
public:
    // Fusion is the base, so every metric not overridden comes from a known style.
    PairSpacingStyle()
        : QProxyStyle(QStringLiteral("fusion"))
    {
    }
    // Returning -1 for both layout spacing metrics tells layouts there is no fixed spacing, so
    // they must ask layoutSpacing for each pair.
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_LayoutHorizontalSpacing || metric == PM_LayoutVerticalSpacing)
            return -1;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    int layoutSpacing(QSizePolicy::ControlType, QSizePolicy::ControlType, Qt::Orientation orientation,
        const QStyleOption *, const QWidget *) const override
    {
        // Different values for the two orientations show which one a layout used.
        return orientation == Qt::Horizontal ? 7 : 9;
    }
};

// A fixed size keeps the layout from resizing the box, so positions can be compared exactly.
QWidget *addBox(QWidget *parent, QLayout *layout, QSize size)
{
    auto *box = new QWidget(parent);
    box->setFixedSize(size);
    layout->addWidget(box);
    return box;
}

} // namespace

// Needed so QMargins can be a QTest data column.
Q_DECLARE_METATYPE(QMargins)

class TestFlowLayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void placesAndWraps_data();
    void placesAndWraps();
    void emptyLayoutIsJustMargins();
    void gapsFromItemStyleWhenParentHasNone();
    void indexOutOfRangeChangesNothing();
};

void TestFlowLayout::placesAndWraps_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<int>("gap");
    QTest::addColumn<QVector<QSize>>("sizes");
    QTest::addColumn<QVector<QPoint>>("expected");
    QTest::addColumn<int>("height");

    // Width 100: the second box would span x 50 to 100, ending on the border, so it wraps to y 10
    // and the height is 20; at width 101 it fits.
    QTest::newRow("ending on the border wraps") << 100 << QMargins() << 0 << QVector<QSize> { { 50, 10 }, { 50, 10 } }
                                                << QVector<QPoint> { { 0, 0 }, { 0, 10 } } << 20;
    QTest::newRow("one pixel to spare fits") << 101 << QMargins() << 0 << QVector<QSize> { { 50, 10 }, { 50, 10 } }
                                             << QVector<QPoint> { { 0, 0 }, { 50, 0 } } << 10;
    // Left margin 5: the first box spans 5 to 35, then a gap of 4 puts the second at 39 to 69; the
    // third would end at 103, past 85, so it wraps to y 25 + 4 = 29, giving height 29 + 20 = 49.
    QTest::newRow("gaps and tile margins")
        << 85 << QMargins(5, 0, 0, 0) << 4 << QVector<QSize> { { 30, 20 }, { 30, 25 }, { 30, 20 } }
        << QVector<QPoint> { { 5, 0 }, { 39, 0 }, { 5, 29 } } << 49;
    // Content spans x 30 to 90: the second box would span 70 to 90, ending on the right border, so
    // it wraps to y 12; the third follows at x 50, and the height is 2 + 10 + 10 + 6 = 28.
    QTest::newRow("all margins count") << 100 << QMargins(30, 2, 10, 6) << 0
                                       << QVector<QSize> { { 40, 10 }, { 20, 10 }, { 1, 5 } }
                                       << QVector<QPoint> { { 30, 2 }, { 30, 12 }, { 50, 12 } } << 28;
    // The first item of a line is placed at its start even when wider than the layout; it is not
    // pushed to a new line.
    QTest::newRow("oversized item stays on its line")
        << 100 << QMargins() << 0 << QVector<QSize> { { 150, 30 } } << QVector<QPoint> { { 0, 0 } } << 30;
    QTest::newRow("item after an oversized one wraps")
        << 100 << QMargins() << 0 << QVector<QSize> { { 150, 30 }, { 10, 10 } }
        << QVector<QPoint> { { 0, 0 }, { 0, 30 } } << 40;
    // While the line holds only zero-height items nothing wraps, so the 5 px box lands at x 120
    // and the height is 5.
    QTest::newRow("flat items never wrap")
        << 100 << QMargins() << 0 << QVector<QSize> { { 60, 0 }, { 60, 0 }, { 10, 5 } }
        << QVector<QPoint> { { 0, 0 }, { 60, 0 }, { 120, 0 } } << 5;
}

void TestFlowLayout::placesAndWraps()
{
    QFETCH(int, width);
    QFETCH(QMargins, margins);
    QFETCH(int, gap);
    QFETCH(QVector<QSize>, sizes);
    QFETCH(QVector<QPoint>, expected);
    QFETCH(int, height);

    QWidget parent;
    // The same gap serves as both horizontal and vertical spacing.
    auto *layout = new FlowLayout(&parent, -1, gap, gap);
    layout->setContentsMargins(margins);
    QVector<QWidget *> boxes;
    for (const QSize &size : sizes)
        boxes.append(addBox(&parent, layout, size));

    QVERIFY(layout->hasHeightForWidth());
    // heightForWidth is checked before setGeometry, so it must compute the height on its own.
    QCOMPARE(layout->heightForWidth(width), height);
    layout->setGeometry(QRect(0, 0, width, height));
    for (int i = 0; i < boxes.size(); ++i) {
        QCOMPARE(boxes.at(i)->pos(), expected.at(i));
        QCOMPARE(boxes.at(i)->size(), sizes.at(i));
    }
}

void TestFlowLayout::emptyLayoutIsJustMargins()
{
    QWidget parent;
    // The margin of 4 is replaced by setContentsMargins: the height is 3 + 11 = 14 for any width,
    // and the minimum width is 5 + 7 = 12.
    FlowLayout layout(&parent, 4, -1, -1);
    layout.setContentsMargins(5, 3, 7, 11);
    QCOMPARE(layout.heightForWidth(10), 14);
    QCOMPARE(layout.heightForWidth(500), 14);
    QCOMPARE(layout.minimumSize(), QSize(12, 14));
    QCOMPARE(layout.sizeHint(), layout.minimumSize());
    QCOMPARE(layout.expandingDirections(), Qt::Orientations());
}

void TestFlowLayout::gapsFromItemStyleWhenParentHasNone()
{
    PairSpacingStyle style;
    QWidget parent;
    // With the layout's spacing at -1, the gaps come from the boxes' style: box 1 at 40 + 7 = 47;
    // box 2 would end at 134, so it wraps to y 10 + 9 = 19.
    parent.setStyle(&style);
    auto *layout = new FlowLayout(&parent, -1, -1, -1);
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout still reports -1, meaning it has no spacing of its own.
    QCOMPARE(layout->horizontalSpacing(), -1);

    QVector<QWidget *> boxes;
    for (int i = 0; i < 3; ++i) {
        boxes.append(addBox(&parent, layout, QSize(40, 10)));
        boxes.last()->setStyle(&style);
    }
    layout->setGeometry(QRect(0, 0, 100, 100));
    QCOMPARE(boxes.at(1)->pos(), QPoint(47, 0));
    QCOMPARE(boxes.at(2)->pos(), QPoint(0, 19));
}

void TestFlowLayout::indexOutOfRangeChangesNothing()
{
    QWidget parent;
    auto *layout = new FlowLayout(&parent, 0, 0, 0);
    // QPointer becomes null if the box is destroyed, which is what the final check reads.
    QPointer<QWidget> box = addBox(&parent, layout, QSize(10, 10));
    QCOMPARE(layout->itemAt(-1), nullptr);
    QCOMPARE(layout->itemAt(1), nullptr);
    QCOMPARE(layout->takeAt(-1), nullptr);
    QCOMPARE(layout->takeAt(1), nullptr);
    QCOMPARE(layout->count(), 1);
    QCOMPARE(layout->itemAt(0)->widget(), box.data());

    // The layout frees its items, never the widgets, which belong to the parent.
    delete layout;
    // The box survived deleting its layout.
    QVERIFY(box);
}

QTEST_MAIN(TestFlowLayout)
#include "tst_flowlayout.moc"
