// The custom event list's form: name, first size, title, and the flow layout that holds its lines.
#include "ui/mainwidget/devicePage/keyPages/dcustomeventwidget.h"

#include <QLayout>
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
    QVERIFY(widget.layout());
    QCOMPARE(widget.layout()->count(), 0);
}

QTEST_MAIN(TestDCustomEventWidget)
#include "tst_dcustomeventwidget.moc"
