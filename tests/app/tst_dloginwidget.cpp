// The hidden start-up widget: its login completes at once, and its fade ends hidden.
#include "app/dloginwidget.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestDLoginWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void loginCompletesAndFadesOut();
};

void TestDLoginWidget::loginCompletesAndFadesOut()
{
    DLoginWidget login;
    QCOMPARE(login.size(), QSize(300, 400));
    // The widget is checked at a fixed 300 by 400 size and fully transparent before it has been
    // shown.
    QCOMPARE(login.windowOpacity(), 0.0);

    QSignalSpy finished(&login, &DLoginWidget::sigLoginFinished);
    // The button is found by its object name; if that name changes, findChild returns null and the
    // click crashes the test.
    login.findChild<QPushButton *>(QStringLiteral("pushButton_Login"))->click();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toBool(), true);

    login.show();
    login.fadeOut();
    // QTRY_VERIFY keeps processing events until the widget is hidden or the default timeout
    // passes.
    QTRY_VERIFY(login.isHidden());
}

QTEST_MAIN(TestDLoginWidget)
#include "tst_dloginwidget.moc"
