// The toast: its box for a text, where it goes, the fade, sigFinished and a click.
#include "ui/widgets/cbnotice.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QScreen>
#include <QtTest>

namespace {

// The owner of a toast; it remembers the presses that travel on to it.
class Owner : public QWidget
{
public:
    // Counts the presses the toast lets through to its owner.
    int presses = 0;

protected:
    // Accepting the press keeps it from travelling further up past the owner.
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        event->accept();
    }
};

// A toast in a 400 x 300 owner, as the pages and dialogs hold theirs.
struct OwnedNotice
{
    Owner owner;
    // The owner is declared first, so it is built first and destroyed last. The notice is
    // therefore destroyed first and leaves the owner's children, so the owner does not delete it a
    // second time.
    CbNotice notice { &owner };
    // At 400 x 300, the fallback anchor is (200, 200): half the width and two thirds of the
    // height.
    OwnedNotice() { owner.resize(400, 300); }
};

QPropertyAnimation *animationOf(CbNotice &notice)
{
    // Returns the first animation owned by the notice, or nullptr if it owns none; the tests rely
    // on it owning just one.
    return notice.findChild<QPropertyAnimation *>();
}

qreal opacityOf(CbNotice &notice)
{
    // Casts without checking, so the notice's graphics effect must be an opacity effect.
    return static_cast<QGraphicsOpacityEffect *>(notice.graphicsEffect())->opacity();
}

int boxWidth(const QFont &font, const QString &text)
{
    // Box width is the text's advance plus 36 px, so an empty text still gives a 36 px box.
    return QFontMetrics(font).horizontalAdvance(text) + 36;
}

} // namespace

class TestCbNotice : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void boxFitsTextAroundPosition_data();
    void boxFitsTextAroundPosition();
    void nullPositionFallsBackToAnchor();
    void parentlessToastSitsOnTheScreen();
    void newFontShowsFromNextMessage();
    void opaqueThenFadesThenFinishes_data();
    void opaqueThenFadesThenFinishes();
    void newMessageRestartsTheRun();
    void clickHidesAtOnce_data();
    void clickHidesAtOnce();
    void runsOnItsOwnClock();
};

// The box is centred on the given point with integer halving. The row of 80 'W's is wider than the
// 400 px owner and still keeps its full measured width.
void TestCbNotice::boxFitsTextAroundPosition_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("centre");

    QTest::newRow("message") << "Set config success" << QPoint(200, 125);
    QTest::newRow("empty") << "" << QPoint(100, 50);
    QTest::newRow("odd centre") << "Please open hid first!" << QPoint(201, 81);
    QTest::newRow("wider than the owner") << QString(80, QLatin1Char('W')) << QPoint(200, 150);
}

void TestCbNotice::boxFitsTextAroundPosition()
{
    QFETCH(QString, text);
    QFETCH(QPoint, centre);

    OwnedNotice owned;
    CbNotice &notice = owned.notice;
    QVERIFY(notice.isHidden());
    notice.setTextPixelSize(14);
    QCOMPARE(notice.font().pixelSize(), 14);
    QCOMPARE(notice.font().family(), QStringLiteral("Microsoft YaHei"));

    // Expected: width x 40 at (centre.x - width / 2, centre.y - 20), shown as a child rather than
    // its own window.
    notice.showNotice(text, centre);
    const int width = boxWidth(notice.font(), text);
    QCOMPARE(notice.size(), QSize(width, 40));
    QCOMPARE(notice.pos(), QPoint(centre.x() - width / 2, centre.y() - 20));
    QVERIFY(!notice.isHidden());
    QVERIFY(!notice.isWindow());
}

void TestCbNotice::nullPositionFallsBackToAnchor()
{
    OwnedNotice owned;
    CbNotice &notice = owned.notice;
    const QString text = QStringLiteral("Operate successful");
    const int width = boxWidth(notice.font(), text);
    const QPoint expected(200 - width / 2, 200 - 20);

    // A point of (0, 0) counts as no position, the same as leaving it out. showNotice() with no
    // arguments shows the stored text again at the anchor.
    notice.showNotice(text, QPoint(0, 0));
    QCOMPARE(notice.pos(), expected);
    notice.hide();
    notice.showNotice(text);
    QCOMPARE(notice.pos(), expected);
    notice.hide();
    notice.showNotice();
    QCOMPARE(notice.pos(), expected);
    QCOMPARE(notice.width(), width);
}

void TestCbNotice::parentlessToastSitsOnTheScreen()
{
    CbNotice notice;
    QVERIFY(notice.isWindow());
    QVERIFY(notice.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(notice.testAttribute(Qt::WA_TranslucentBackground));

    const QScreen *screen = QGuiApplication::primaryScreen();
    // For example, a 1920 x 1080 primary screen at the origin gives an anchor of (960, 720), so
    // the toast's top is at 700.
    const QPoint anchor = screen->virtualGeometry().topLeft()
        + QPoint(screen->geometry().width() / 2, screen->geometry().height() * 2 / 3);
    notice.showNotice(QStringLiteral("Set light effect successfully"));
    QCOMPARE(notice.y(), anchor.y() - 20);
    QCOMPARE(notice.x(), anchor.x() - notice.width() / 2);
}

void TestCbNotice::newFontShowsFromNextMessage()
{
    OwnedNotice owned;
    CbNotice &notice = owned.notice;
    const QString text = QStringLiteral("Set config success");
    notice.showNotice(text, QPoint(200, 100));
    const int before = notice.width();

    // Changing the font does not resize a toast already shown; only the next showNotice measures
    // the text again.
    notice.setTextPixelSize(40);
    QCOMPARE(notice.width(), before);
    notice.showNotice(text, QPoint(200, 100));
    QCOMPARE(notice.width(), boxWidth(notice.font(), text));
    QVERIFY(notice.width() > before);

    // Showing the stored text again measures it too.
    notice.setTextPixelSize(10);
    notice.showNotice();
    QCOMPARE(notice.width(), boxWidth(notice.font(), text));
    QCOMPARE(notice.height(), 40);
}

void TestCbNotice::opaqueThenFadesThenFinishes_data()
{
    QTest::addColumn<int>("showTime"); // 0: the toast's own
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("opaqueMs");

    const QString shortText = QStringLiteral("Set config success");
    // Read at about 17 characters a second after a second to see it: 1000 ms and 60 ms a character.
    const QString refusal = QStringLiteral(
        "The macro \"Long\" was not imported: it has 1,000 events, a macro holds at most 41"); // 80 characters
    // Text of up to 40 characters stays opaque for 1300 ms. From 41 characters it gets 1000 + 60
    // per character, for example 1000 + 60 * 41 = 3460. A showTime set by the owner (8000) wins
    // here even over the refusal's 5800.
    QTest::newRow("usual") << 0 << shortText << 1300;
    QTest::newRow("set by the owner") << 8000 << shortText << 8000;
    QTest::newRow("40 characters") << 0 << QString(40, QLatin1Char('x')) << 1300;
    QTest::newRow("41 characters") << 0 << QString(41, QLatin1Char('x')) << 1000 + 60 * 41;
    QTest::newRow("a refusal") << 0 << refusal << 1000 + 60 * 80;
    QTest::newRow("owner's longer time") << 8000 << refusal << 8000;
}

void TestCbNotice::opaqueThenFadesThenFinishes()
{
    QFETCH(int, showTime);
    QFETCH(QString, text);
    QFETCH(int, opaqueMs);

    OwnedNotice owned;
    CbNotice &notice = owned.notice;
    QVector<bool> visibleAtFinish;
    // Records whether the toast is still shown when sigFinished fires, so the test can tell that
    // the signal comes before the hide.
    connect(&notice, &CbNotice::sigFinished, [&] { visibleAtFinish.append(!notice.isHidden()); });

    if (showTime)
        notice.setShowTime(showTime);
    notice.showNotice(text, QPoint(200, 100));
    QPropertyAnimation *animation = animationOf(notice);
    QVERIFY(animation);
    // The run is the opaque time plus a 1000 ms fade, and opacity is about 0.5 halfway through the
    // fade. At its end sigFinished fires while the toast is still visible, then it hides at
    // opacity 0.
    QCOMPARE(animation->duration(), opaqueMs + 1000);
    QCOMPARE(animation->state(), QAbstractAnimation::Running);

    animation->setCurrentTime(0);
    QCOMPARE(opacityOf(notice), 1.0);
    animation->setCurrentTime(opaqueMs);
    QCOMPARE(opacityOf(notice), 1.0);
    animation->setCurrentTime(opaqueMs + 500);
    QVERIFY(qAbs(opacityOf(notice) - 0.5) < 0.01);
    QVERIFY(!notice.isHidden());
    QVERIFY(visibleAtFinish.isEmpty());

    animation->setCurrentTime(opaqueMs + 1000);
    QCOMPARE(visibleAtFinish, QVector<bool> { true });
    QVERIFY(notice.isHidden());
    QCOMPARE(opacityOf(notice), 0.0);

    // The next message starts opaque again.
    notice.showNotice(QStringLiteral("again"), QPoint(200, 100));
    QCOMPARE(opacityOf(notice), 1.0);
}

void TestCbNotice::newMessageRestartsTheRun()
{
    OwnedNotice owned;
    CbNotice &notice = owned.notice;
    QSignalSpy finished(&notice, &CbNotice::sigFinished);

    notice.showNotice(QStringLiteral("first"), QPoint(200, 100));
    QPropertyAnimation *animation = animationOf(notice);
    // With the default run of 1300 + 1000 ms, 1900 is 600 ms into the fade. A new message must
    // rewind to 0 without emitting sigFinished, so the single signal comes at 2300.
    animation->setCurrentTime(1900);
    notice.showNotice(QStringLiteral("second message"), QPoint(200, 100));
    QCOMPARE(finished.count(), 0);
    QCOMPARE(animation->currentTime(), 0);
    QCOMPARE(opacityOf(notice), 1.0);
    QCOMPARE(notice.width(), boxWidth(notice.font(), QStringLiteral("second message")));

    animation->setCurrentTime(2300);
    QCOMPARE(finished.count(), 1);
}

void TestCbNotice::clickHidesAtOnce_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("ownerPresses");

    // A press at x 3 is used up by the toast, while one at x 20 is passed to the owner; either way
    // the toast hides at once.
    QTest::newRow("left strip is consumed") << 3 << 0;
    QTest::newRow("elsewhere reaches the owner") << 20 << 1;
}

void TestCbNotice::clickHidesAtOnce()
{
    QFETCH(int, x);
    QFETCH(int, ownerPresses);

    OwnedNotice owned;
    CbNotice &notice = owned.notice;
    QSignalSpy finished(&notice, &CbNotice::sigFinished);
    notice.showNotice(QStringLiteral("Set config success"), QPoint(200, 100));

    QTest::mousePress(&notice, Qt::LeftButton, {}, QPoint(x, 20));
    QVERIFY(notice.isHidden());
    QCOMPARE(owned.owner.presses, ownerPresses);

    // The run goes on unseen and still ends with its signal.
    QPropertyAnimation *animation = animationOf(notice);
    // Hiding on a click leaves the animation running, so sigFinished still fires once, at the
    // normal end.
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    animation->setCurrentTime(2300);
    QCOMPARE(finished.count(), 1);
    QVERIFY(notice.isHidden());
}

void TestCbNotice::runsOnItsOwnClock()
{
    OwnedNotice owned;
    CbNotice &notice = owned.notice;
    QSignalSpy finished(&notice, &CbNotice::sigFinished);
    notice.showNotice(QStringLiteral("Set config success"), QPoint(200, 100));
    // Runs on real time: the default 2300 ms run must end within the 15 s wait.
    QVERIFY(finished.wait(15000));
    QVERIFY(notice.isHidden());
    QCOMPARE(finished.count(), 1);
}

QTEST_MAIN(TestCbNotice)
#include "tst_cbnotice.moc"
