// The held notices: a long text stays readable for as long as it takes to read, and a notice waits while a modal
// window covers its window, also one that was already on screen when the modal window came.
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/heldnotices.h"

#include <QDialog>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QtTest>

namespace {

// The pace of subtitles for adults: about 17 characters a second is what most readers keep up with.
constexpr int kCharactersReadPerSecond = 17;

QPropertyAnimation *animationOf(CbNotice *toast)
{
    return toast->findChild<QPropertyAnimation *>();
}

qreal opacityOf(CbNotice *toast)
{
    return static_cast<QGraphicsOpacityEffect *>(toast->graphicsEffect())->opacity();
}

// A text of the length of the longest notice that a file was set aside.
QString textOf(int characters)
{
    const QString sentence = QStringLiteral("The profile of Vuq Strike 104 could not be read; it was kept aside. ");
    return sentence.repeated(characters / sentence.size() + 1).left(characters);
}

} // namespace

class TestHeldNotices : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void longTextStaysReadableUntilRead();
    void noticeWaitsWhileAModalWindowCovers();
    void noticeOnScreenPlaysAgainAfterAModalWindow();

private:
    QWidget *m_window = nullptr;
    HeldNotices *m_notices = nullptr;
};

void TestHeldNotices::init()
{
    m_window = new QWidget;
    m_window->resize(1800, 700);
    m_notices = new HeldNotices(m_window);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestHeldNotices::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

void TestHeldNotices::longTextStaysReadableUntilRead()
{
    constexpr int kCharacters = 170;
    const QString text = textOf(kCharacters);
    CbNotice *toast = m_notices->toast();
    QSignalSpy finished(toast, &CbNotice::sigFinished);
    m_notices->post(text);
    QTRY_VERIFY(toast->isVisible());
    QCOMPARE(toast->text(), text);

    // Fully opaque until the text could be read at that pace, then a fade that is not counted in that time.
    QPropertyAnimation *animation = animationOf(toast);
    const int readMs = kCharacters * 1000 / kCharactersReadPerSecond;
    animation->setCurrentTime(readMs);
    QCOMPARE(opacityOf(toast), 1.0);
    QVERIFY(toast->isVisible());
    animation->setCurrentTime(toast->showTime());
    QCOMPARE(opacityOf(toast), 1.0);
    animation->setCurrentTime(toast->showTime() + toast->fadeTime() / 2);
    QVERIFY(qAbs(opacityOf(toast) - 0.5) < 0.01);
    QCOMPARE(finished.size(), 0);
    animation->setCurrentTime(animation->duration());
    QCOMPARE(finished.size(), 1);
    QVERIFY(!toast->isVisible());
}

void TestHeldNotices::noticeWaitsWhileAModalWindowCovers()
{
    CbNotice *toast = m_notices->toast();
    QDialog modal(m_window);
    modal.setModal(true);
    modal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&modal));

    m_notices->post(QStringLiteral("dulvexMacro.xml could not be saved: No space left on device"));
    QCoreApplication::processEvents();
    QVERIFY(!toast->isVisible());
    QCOMPARE(m_notices->waiting().size(), 1);

    modal.hide();
    QTRY_VERIFY(toast->isVisible());
    QVERIFY(m_notices->waiting().isEmpty());
}

void TestHeldNotices::noticeOnScreenPlaysAgainAfterAModalWindow()
{
    const QString first = QStringLiteral("dulvexMacro.xml could not be read; it was kept aside");
    const QString second = QStringLiteral("dulvexProFile.xml could not be read; it was kept aside");
    CbNotice *toast = m_notices->toast();
    QSignalSpy finished(toast, &CbNotice::sigFinished);
    m_notices->post(first);
    m_notices->post(second);
    QTRY_VERIFY(toast->isVisible());
    QCOMPARE(toast->text(), first);
    animationOf(toast)->setCurrentTime(1000);

    // The upgrade window opens over it: the notice goes and waits, first in line.
    QDialog modal(m_window);
    modal.setModal(true);
    modal.show();
    QTRY_VERIFY(!toast->isVisible());
    QCOMPARE(m_notices->waiting(), QStringList({ first, second }));
    QCOMPARE(finished.size(), 0);

    // Closed: the same notice again, from its start.
    modal.hide();
    QTRY_VERIFY(toast->isVisible());
    QCOMPARE(toast->text(), first);
    QVERIFY(animationOf(toast)->currentTime() < 1000);
    QCOMPARE(m_notices->waiting(), QStringList({ second }));
}

QTEST_MAIN(TestHeldNotices)
#include "tst_heldnotices.moc"
