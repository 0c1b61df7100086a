// The custom event list's form: name, first size, title and no children of its own.
#include "ui/mainwidget/devicePage/keyPages/dcustomeventwidget.h"

#include <QtTest>

class TestDCustomEventWidget : public QObject
{
    Q_OBJECT
private slots:
    void formGivesOnlyNameSizeAndTitle();
};

void TestDCustomEventWidget::formGivesOnlyNameSizeAndTitle()
{
    DCustomEventWidget widget;
    QCOMPARE(widget.objectName(), QStringLiteral("DCustomEventWidget"));
    QCOMPARE(widget.size(), QSize(448, 343));
    QCOMPARE(widget.windowTitle(), QStringLiteral("DCustomEventWidget"));
    QCOMPARE(widget.styleSheet(), QStringLiteral("QWidget{\n\t/*border-radius: 8px;*/\n}"));
    QVERIFY(widget.children().isEmpty());
    QVERIFY(!widget.layout());
}

QTEST_MAIN(TestDCustomEventWidget)
#include "tst_dcustomeventwidget.moc"
