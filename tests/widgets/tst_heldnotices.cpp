// The held notices: a long text stays readable for as long as it takes to read, a notice waits while a modal
// window covers its window, also one that was already on screen when the modal window came, notices of one text are
// one with a count, the queue is bounded, and a click brings the next notice at once.
#include "data/logcollectclass.h"
#include "filesizelimit.h"
#include "testsupport.h"
#include "textfit.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/heldnotices.h"

#include <QDialog>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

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

// A notice of a text posted count times.
QString counted(const QString &text, int count)
{
    return QStringLiteral("%1 (%2%3)").arg(text, QChar(0x00d7), QString::number(count));
}

// Ends the notice on screen on the toast's own clock, as if its whole run had passed.
void endRun(CbNotice *toast)
{
    QPropertyAnimation *animation = animationOf(toast);
    animation->setCurrentTime(animation->duration());
}

// The counting notice as a right-to-left language words it, the log's path after a word of the language.
class RightToLeftTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        if (QLatin1String(sourceText) == QLatin1String("Notices not shown: %1. They are in the daily log %2"))
            return QString::fromUtf8(
                "\u0625\u0634\u0639\u0627\u0631\u0627\u062a: %1. \u0627\u0644\u0633\u062c\u0644 %2");
        return QString();
    }
};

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
    void noticesOfOneTextAreOneWithACount();
    void pastThreeWaitingOneNoticeCountsTheRest();
    void clickBringsTheNextAtOnce();
    void countingNoticeSaysWhereTheNoticesAre_data();
    void countingNoticeSaysWhereTheNoticesAre();
    void logPathReadsLeftToRightInARightToLeftSentence();
    void oneNoticeNotShownIsShown();
    void noticeCoversNoButton();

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

// A profile folder without rights: every change to the profile fails to save the same way.
void TestHeldNotices::noticesOfOneTextAreOneWithACount()
{
    const QString denied = QStringLiteral("dulvexProFile.xml could not be saved: Permission denied");
    const QString other = QStringLiteral("dulvexMacro.xml could not be saved: Permission denied");
    CbNotice *toast = m_notices->toast();
    QSignalSpy finished(toast, &CbNotice::sigFinished);
    m_notices->post(denied);
    QTRY_VERIFY(toast->isVisible());
    QCOMPARE(toast->text(), denied);
    animationOf(toast)->setCurrentTime(2000);
    // One slider drag and 25 swatch clicks: the notice on screen counts them and reads again from its start, and a
    // notice that waits counts its own.
    for (int i = 0; i < 25; ++i) {
        m_notices->post(denied);
        if (i % 5 == 0)
            m_notices->post(other);
    }
    QCOMPARE(toast->text(), counted(denied, 26));
    QVERIFY(animationOf(toast)->currentTime() < 2000);
    QCOMPARE(m_notices->waiting(), QStringList { counted(other, 5) });
    QCOMPARE(finished.size(), 0);

    endRun(toast);
    QTRY_COMPARE(toast->text(), counted(other, 5));
    endRun(toast);
    QCOMPARE(finished.size(), 2);
    QVERIFY(m_notices->waiting().isEmpty());
    // Gone from the screen, the text starts a count of its own again.
    m_notices->post(denied);
    QTRY_COMPARE(toast->text(), denied);
}

// Ten files set aside at once: three wait their turn and one last notice counts the rest and names the log that
// holds them.
void TestHeldNotices::pastThreeWaitingOneNoticeCountsTheRest()
{
    constexpr int kFiles = 10;
    CbNotice *toast = m_notices->toast();
    QSignalSpy finished(toast, &CbNotice::sigFinished);
    const auto notice = [](int file) {
        return QStringLiteral("dulvexProFile.xml could not be read; it was kept as dulvexProFile.xml.broken-%1")
            .arg(file);
    };
    for (int file = 0; file < kFiles; ++file) {
        if (file > HeldNotices::kMostWaiting)
            QTest::ignoreMessage(
                QtWarningMsg, qPrintable(QStringLiteral("notice not shown on its own: ") + notice(file)));
        m_notices->post(notice(file));
    }
    // A notice of a text that waits still joins it.
    m_notices->post(notice(2));
    // No log was opened in this test.
    const QString rest
        = QStringLiteral("Notices not shown: 6. The daily log could not be opened, so they are not kept");
    QCOMPARE(m_notices->waiting(), QStringList({ notice(1), counted(notice(2), 2), notice(3), rest }));

    QStringList seen;
    for (int run = 0; run < 5; ++run) {
        QTRY_VERIFY(toast->isVisible());
        seen << toast->text();
        endRun(toast);
        QTRY_COMPARE(finished.size(), run + 1);
    }
    QCOMPARE(seen.first(), notice(0));
    QCOMPARE(seen.last(), rest);
    QVERIFY(m_notices->waiting().isEmpty());
    QCoreApplication::processEvents();
    QVERIFY(!toast->isVisible());
}

void TestHeldNotices::clickBringsTheNextAtOnce()
{
    const QString first = QStringLiteral("dulvexProFile.xml could not be saved: Permission denied");
    const QString second = QStringLiteral("dulvexMacro.xml could not be saved: Permission denied");
    CbNotice *toast = m_notices->toast();
    QSignalSpy finished(toast, &CbNotice::sigFinished);
    m_notices->post(first);
    m_notices->post(second);
    QTRY_VERIFY(toast->isVisible());
    QCOMPARE(toast->text(), first);

    // The click hides the first; the second takes its place from the event loop, without waiting out the first's
    // time.
    QTest::mouseClick(toast, Qt::LeftButton, Qt::NoModifier, QPoint(20, toast->height() / 2));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(toast->isVisible());
    QCOMPARE(toast->text(), second);
    QVERIFY(animationOf(toast)->currentTime() < 1000);
    QVERIFY(m_notices->waiting().isEmpty());
    QCOMPARE(finished.size(), 0);

    // The last one clicked away leaves the spot free.
    QTest::mouseClick(toast, Qt::LeftButton, Qt::NoModifier, QPoint(20, toast->height() / 2));
    QCoreApplication::processEvents();
    QVERIFY(!toast->isVisible());
}

void TestHeldNotices::countingNoticeSaysWhereTheNoticesAre_data()
{
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("counting");
    // A program that runs past midnight still writes to the log named after the day it was opened: the notice
    // names that file by its full path.
    QTest::newRow("in use") << "in use"
                            << "Notices not shown: 2. They are in the daily log %1/2022-1-5_Log.txt";
    QTest::newRow("full before") << "full before"
                                 << "Notices not shown: 2. The daily log %1/2022-1-5_Log.txt is full and does not "
                                    "hold them all";
    QTest::newRow("full after") << "full after"
                                << "Notices not shown: 2. They are in the daily log %1/2022-1-5_Log.txt";
    QTest::newRow("not opened") << "not opened"
                                << "Notices not shown: 2. The daily log could not be opened, so they are not kept";
    // Opened on a full disk: the file is there, but no line reaches it.
    QTest::newRow("not written") << "not written"
                                 << "Notices not shown: 2. The daily log %1/2022-1-5_Log.txt could not be written "
                                    "and does not hold them all";
}

void TestHeldNotices::countingNoticeSaysWhereTheNoticesAre()
{
    QFETCH(QString, log);
    QFETCH(QString, counting);
    QTemporaryDir dir;
    // The folder is a file where the log cannot be opened.
    const QString folder = log == QLatin1String("not opened") ? dir.filePath(QStringLiteral("file")) : dir.path();
    QVERIFY(log != QLatin1String("not opened") || vuqtest::writeFile(folder, QByteArray()));
    LogCollectClass logFile;
    logFile.setClock([] { return QDateTime(QDate(2022, 1, 5), QTime(23, 59, 0)); });
    logFile.setMostBytes(1024);
    const bool opens = log != QLatin1String("not opened");
    QCOMPARE(logFile.openLogFile(QFile::encodeName(folder).constData(), 1), opens ? 0 : LogCollectClass::OpenFailed);
    const auto fill = [&logFile] {
        for (int i = 0; i < 100; ++i)
            logFile.writeLogLine("a device that never answers");
    };
    if (log == QLatin1String("full before"))
        fill();
    // The disk has no room left for the file's first line.
    std::unique_ptr<vuqtest::FileSizeLimit> noRoom;
    if (log == QLatin1String("not written")) {
        noRoom = std::make_unique<vuqtest::FileSizeLimit>(0);
        QVERIFY(noRoom->isSet());
        QTest::ignoreMessage(QtWarningMsg, "the daily log could not be written: File too large");
        logFile.writeLogLine("Start collect log:");
    }
    for (int file = 0; file <= HeldNotices::kMostWaiting + 2; ++file) {
        const QString text = QStringLiteral("notice %1").arg(file);
        if (file > HeldNotices::kMostWaiting)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("notice not shown on its own: ") + text));
        m_notices->post(text);
    }
    if (log == QLatin1String("full after"))
        fill();
    noRoom.reset();
    QCOMPARE(m_notices->waiting().constLast(), counting.replace(QLatin1String("%1"), dir.path()));
}

// In a right-to-left sentence the log's path is one left-to-right run: read from its left end it is the path, its
// leading "/" first, wherever the sentence puts it.
void TestHeldNotices::logPathReadsLeftToRightInARightToLeftSentence()
{
    RightToLeftTranslator arabic;
    QCoreApplication::installTranslator(&arabic);
    QTemporaryDir dir;
    LogCollectClass logFile;
    logFile.setClock([] { return QDateTime(QDate(2022, 1, 5), QTime(23, 59, 0)); });
    QCOMPARE(logFile.openLogFile(QFile::encodeName(dir.path()).constData(), 1), 0);
    for (int file = 0; file <= HeldNotices::kMostWaiting + 2; ++file) {
        const QString text = QStringLiteral("notice %1").arg(file);
        if (file > HeldNotices::kMostWaiting)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("notice not shown on its own: ") + text));
        m_notices->post(text);
    }
    const QString counting = m_notices->waiting().constLast();
    QCoreApplication::removeTranslator(&arabic);
    const QString path = LogCollectClass::openedFilePath();
    QVERIFY(path.startsWith(QLatin1Char('/')));
    const int start = counting.indexOf(path);
    QVERIFY2(start > 0, qPrintable(counting));

    // Each character of the path stands to the right of the one before it.
    const QString broken = vuqtest::leftToRightBreak(counting, start, path.size());
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
}

// One notice past the three that wait is shown itself, with its count: there is nothing to count it with.
void TestHeldNotices::oneNoticeNotShownIsShown()
{
    CbNotice *toast = m_notices->toast();
    QStringList texts;
    for (int file = 0; file <= HeldNotices::kMostWaiting + 1; ++file)
        texts << QStringLiteral("dulvexProFile.xml of keyboard %1 could not be saved: Permission denied").arg(file);
    const QString last = texts.constLast();
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("notice not shown on its own: ") + last));
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("notice not shown on its own: ") + last));
    for (const QString &text : qAsConst(texts))
        m_notices->post(text);
    m_notices->post(last);
    QCOMPARE(m_notices->waiting(), QStringList({ texts[1], texts[2], texts[3], counted(last, 2) }));
    for (int run = 0; run < HeldNotices::kMostWaiting + 1; ++run) {
        QTRY_VERIFY(toast->isVisible());
        endRun(toast);
    }
    QTRY_COMPARE(toast->text(), counted(last, 2));
}

// A button where the notice would stand (the lighting editor's Cancel, say) stays free to press.
void TestHeldNotices::noticeCoversNoButton()
{
    CbNotice *toast = m_notices->toast();
    const QString text = QStringLiteral("dulvexProFile.xml could not be saved: Permission denied");
    const QSize box = toast->sizeFor(text);
    auto *button = new QPushButton(QStringLiteral("Cancel"), m_window);
    button->setGeometry(QRect(toast->anchorPoint() - QPoint(box.width() / 2, 10), QSize(90, 30)));
    button->show();
    m_notices->post(text);
    QTRY_VERIFY(toast->isVisible());
    QVERIFY(!toast->geometry().intersects(button->geometry()));
    QVERIFY(m_window->rect().contains(toast->geometry()));
}

QTEST_MAIN(TestHeldNotices)
#include "tst_heldnotices.moc"
