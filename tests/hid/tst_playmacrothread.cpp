// Macro playback: step decoding, the four modes and their step order, prompt stops, re-reading the bound copy.
#include "data/macroeventinfo.h"
#include "data/recordtext.h"
#include "data/xmlinterface.h"
#include "hid/macrostep.h"
#include "hid/playmacrothread.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// kProfile and kMacro are the numeric forms of the "1" and "3" that bind() writes, so every thread
// played here finds the bound macro.
constexpr int kProfile = 1;
constexpr int kMacro = 3;

// Builds one stored event from text fields, as a saved macro holds them. The direction goes in
// operateExplain, and the delay defaults to "0", which playback replaces with 10 ms (see
// stepDelay).
MacroEventInfo macroEvent(const char *type, const char *code, const char *direction, const char *delay = "0")
{
    MacroEventInfo e;
    vuq::setRecordText(e.mark, "0123456789abcdef");
    vuq::setRecordText(e.delay, delay);
    vuq::setRecordText(e.type, type);
    vuq::setRecordText(e.keyCode, code);
    vuq::setRecordText(e.operateExplain, direction);
    return e;
}

// A click of A and of the right button; the last two steps send nothing.
QList<MacroEventInfo> clickMacro()
{
    // The first four events decode to kClickSteps. The delays "5" and "6" fall on either side of
    // the point where stepDelay shows delays start being used as given.
    return { macroEvent("key", "4", "down"), macroEvent("key", "4", "up", "5"), macroEvent("mouse", "516", "down", "6"),
        macroEvent("mouse", "517", "up"), macroEvent("mouse", "522", "down"), macroEvent("Key", "5", "down") };
}
// One whole pass of clickMacro in StepRecorder's text form: K or M for key or mouse, + or - for
// press or release, then the code.
const QStringList kClickSteps = { "K+4", "K-4", "M+2", "M-2" };

// Receives the steps on the test's thread, as the device link does.
class StepRecorder : public QObject
{
    Q_OBJECT
public:
    // The recorder lives on the test's thread while the steps are sent from the playing thread.
    // Its lists and counts therefore change only while the test spins the event loop, which is why
    // the checks use QTRY or processEvents.
    explicit StepRecorder(playMacroThread *thread)
    {
        connect(thread, &playMacroThread::sigPlayMacroKeyDecSend, this, &StepRecorder::onStep);
        connect(thread, &QThread::finished, this, [this] { ++finished; });
    }
    QStringList steps;
    int finished = 0;

public Q_SLOTS:
    void onStep(int sendType, int keyDec, int keyFlags)
    {
        // For example, sendType 0, keyDec 4 and keyFlags 1 give "K+4". Any sendType other than 0
        // prints M, and any nonzero keyFlags prints +.
        steps << QStringLiteral("%1%2%3").arg(sendType == 0 ? 'K' : 'M').arg(keyFlags ? '+' : '-').arg(keyDec);
    }
};

} // namespace

class TestPlayMacroThread : public QObject
{
    Q_OBJECT
private:
    // Holds the profile file for the whole test case; the folder and its contents go when the test
    // object is destroyed.
    QTemporaryDir m_dir;
    QByteArray m_profilePath;
    // One interface serves both the test's rebinding and the threads' reads, so a rebind during
    // playback reaches the next pass.
    xmlInterface m_xml;

    // Replaces whatever macro 3 of profile 1 holds with events, so tests can rebind before or
    // during playback.
    void bind(const QList<MacroEventInfo> &events)
    {
        static_cast<void>(m_xml.deleteBindMacro(m_profilePath.constData(), "1", "3")); // there may be none yet
        QVERIFY(m_xml.addBindMacro(m_profilePath.constData(), "1", events, "3", "Macro3"));
    }

    // Each thread reads the macros of profile kProfile through m_xml from the temporary file, and
    // its source is set before any setPlay call starts playback. The unique_ptr deletes the thread
    // at the end of each test even though the thread also has this object as parent.
    std::unique_ptr<playMacroThread> makeThread()
    {
        auto thread = std::make_unique<playMacroThread>(this);
        thread->setMacroSource(&m_xml, m_profilePath.constData(), kProfile);
        return thread;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // encodeName turns the path into the local file-name encoding that the char-pointer API of
        // xmlInterface takes.
        m_profilePath = QFile::encodeName(m_dir.filePath(QStringLiteral("dulvexProFile.xml")));
        QVERIFY(m_xml.createXmlFile(m_profilePath.constData()));
        // Profile 1 is created once; init() rebinds its macro before every test function and data
        // row.
        QVERIFY(m_xml.addProfileConfig(m_profilePath.constData(), "1", "Profile1", "", "", 0));
    }

    // Restores the click macro before each test, so tests that bind other macros do not affect
    // later ones.
    void init() { bind(clickMacro()); }

    // The rows show the decoding rules. Only the exact direction "down" is a press, and a code
    // that is not a number becomes 0. A type containing lower-case "key" is a key, so "hotkey"
    // counts and "Key" does not. Mouse codes 513/514, 516/517 and 519/520 give buttons 1, 2 and 4.
    // A release message marked down, a wheel message and any other type send nothing.
    void stepDecoding_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<QByteArray>("direction");
        QTest::addColumn<QString>("step"); // empty: nothing sent
        QTest::newRow("key down") << QByteArray("key") << QByteArray("4") << QByteArray("down") << "K+4";
        QTest::newRow("key up") << QByteArray("key") << QByteArray("4") << QByteArray("up") << "K-4";
        QTest::newRow("anything but down is up") << QByteArray("key") << QByteArray("4") << QByteArray("Down") << "K-4";
        QTest::newRow("key code not a number") << QByteArray("key") << QByteArray("A") << QByteArray("down") << "K+0";
        QTest::newRow("type containing key") << QByteArray("hotkey") << QByteArray("7") << QByteArray("down") << "K+7";
        QTest::newRow("capital Key") << QByteArray("Key") << QByteArray("4") << QByteArray("down") << QString();
        QTest::newRow("left down") << QByteArray("mouse") << QByteArray("513") << QByteArray("down") << "M+1";
        QTest::newRow("left up") << QByteArray("mouse") << QByteArray("514") << QByteArray("up") << "M-1";
        QTest::newRow("right down") << QByteArray("mouse") << QByteArray("516") << QByteArray("down") << "M+2";
        QTest::newRow("right up") << QByteArray("mouse") << QByteArray("517") << QByteArray("up") << "M-2";
        QTest::newRow("middle down") << QByteArray("mouse") << QByteArray("519") << QByteArray("down") << "M+4";
        QTest::newRow("middle up") << QByteArray("mouse") << QByteArray("520") << QByteArray("up") << "M-4";
        QTest::newRow("up message marked down")
            << QByteArray("mouse") << QByteArray("514") << QByteArray("down") << QString();
        QTest::newRow("wheel message") << QByteArray("mouse") << QByteArray("522") << QByteArray("down") << QString();
        QTest::newRow("other type") << QByteArray("delay") << QByteArray("4") << QByteArray("down") << QString();
    }

    void stepDecoding()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, code);
        QFETCH(QByteArray, direction);
        QFETCH(QString, step);
        // macroStep returns an optional that is empty exactly for the rows whose step is empty.
        const auto decoded = vuq::macroStep(macroEvent(type.constData(), code.constData(), direction.constData()));
        QCOMPARE(decoded.has_value(), !step.isEmpty());
        if (decoded) {
            // Uses the same text form as StepRecorder, so each row can be written like
            // kClickSteps.
            const QString text = QStringLiteral("%1%2%3")
                                     .arg(decoded->sendType == 0 ? 'K' : 'M')
                                     .arg(decoded->pressed ? '+' : '-')
                                     .arg(decoded->code);
            QCOMPARE(text, step);
        }
    }

    // The rows expect delays of 6 ms or more to be used as given. Delays of 5 or 0, and missing,
    // non-numeric or negative delays, all give 10 ms.
    void stepDelay_data()
    {
        QTest::addColumn<QByteArray>("delay");
        QTest::addColumn<int>("ms");
        QTest::newRow("0") << QByteArray("0") << 10;
        QTest::newRow("5") << QByteArray("5") << 10;
        QTest::newRow("6") << QByteArray("6") << 6;
        QTest::newRow("1500") << QByteArray("1500") << 1500;
        QTest::newRow("none") << QByteArray() << 10;
        QTest::newRow("not a number") << QByteArray("soon") << 10;
        QTest::newRow("negative") << QByteArray("-40") << 10;
    }

    void stepDelay()
    {
        QFETCH(QByteArray, delay);
        QFETCH(int, ms);
        QCOMPARE(vuq::macroStepDelayMs(macroEvent("key", "4", "down", delay.constData())), ms);
    }

    // Mode 1 plays one pass whatever the count, so 7 gives 1. Mode 2 plays count passes. A count
    // of 0 or below plays none, but the thread still ends with finished().
    void passesByCount_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("passes");
        QTest::newRow("once") << 1 << 7 << 1;
        QTest::newRow("three times") << 2 << 3 << 3;
        QTest::newRow("count 0") << 2 << 0 << 0;
        QTest::newRow("negative count") << 2 << -2 << 0;
    }

    void passesByCount()
    {
        QFETCH(int, mode);
        QFETCH(int, count);
        QFETCH(int, passes);
        auto thread = makeThread();
        StepRecorder recorder(thread.get());
        // The last argument is the key state: 1 for a press here, 0 for a release in later tests.
        thread->setPlay(mode, count, kMacro, 1);
        // Waiting for finished() spins the event loop. For count 3, the expected list below is
        // kClickSteps three times, 12 steps.
        QTRY_COMPARE(recorder.finished, 1);
        QStringList expected;
        for (int i = 0; i < passes; ++i)
            expected << kClickSteps;
        QCOMPARE(recorder.steps, expected);
    }

    void releaseDoesNotStop_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("once") << 1;
        QTest::newRow("count") << 2;
    }

    // Modes 1 and 2 play to the end although their key is released at once.
    void releaseDoesNotStop()
    {
        QFETCH(int, mode);
        auto thread = makeThread();
        StepRecorder recorder(thread.get());
        // A press, then an immediate release. With count 2, mode 1 still sends one pass (4 steps)
        // and mode 2 sends both passes (8 steps).
        thread->setPlay(mode, 2, kMacro, 1);
        thread->setPlay(mode, 2, kMacro, 0);
        QTRY_COMPARE(recorder.finished, 1);
        QCOMPARE(recorder.steps.size(), mode == 1 ? 4 : 8);
    }

    void nothingToPlay_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("macro");
        // Nothing plays for a macro number with no binding, or for mode 0 or 5.
        QTest::newRow("macro not bound") << 1 << 9;
        QTest::newRow("mode 0") << 0 << kMacro;
        QTest::newRow("mode 5") << 5 << kMacro;
    }

    void nothingToPlay()
    {
        QFETCH(int, mode);
        QFETCH(int, macro);
        auto thread = makeThread();
        StepRecorder recorder(thread.get());
        thread->setPlay(mode, 1, macro, 1);
        // QThread::wait also returns true for a thread that was never started, so this passes
        // whether setPlay started a thread that sent nothing or started none.
        QVERIFY(thread->wait(5000));
        // Delivers any queued step before checking that none was sent.
        QCoreApplication::processEvents();
        QVERIFY(recorder.steps.isEmpty());
    }

    void repeatsUntilStopped_data()
    {
        QTest::addColumn<int>("mode");
        // Mode 3 toggles, so a second press stops it; mode 4 plays while held and stops on
        // release.
        QTest::newRow("toggle: second press") << 3;
        QTest::newRow("while held: release") << 4;
    }

    void repeatsUntilStopped()
    {
        QFETCH(int, mode);
        auto thread = makeThread();
        StepRecorder recorder(thread.get());
        thread->setPlay(mode, 1, kMacro, 1);
        // More than two passes shows the macro repeats instead of ending after one.
        QTRY_VERIFY(recorder.steps.size() > 2 * kClickSteps.size());
        QVERIFY(thread->isRunning());

        // Stops playback: a second press in mode 3, a release in mode 4.
        thread->setPlay(mode, 1, kMacro, mode == 3 ? 1 : 0);
        // setPlay returns only after the thread has ended, so the stop is complete here without
        // any waiting.
        QVERIFY(thread->isFinished());
        // finished() arrives after every step the thread sent.
        QTRY_COMPARE(recorder.finished, 1);
        // Steps follow kClickSteps in order, pass after pass. The last pass may be cut off, so
        // only each step's place in the cycle is checked: step i must equal kClickSteps at i mod
        // 4.
        for (int i = 0; i < recorder.steps.size(); ++i)
            QCOMPARE(recorder.steps.at(i), kClickSteps.at(i % kClickSteps.size()));
    }

    void stopInsideLongDelay_data() { repeatsUntilStopped_data(); }

    // The stop does not wait out the current delay (ten minutes here), and the step after it never plays.
    void stopInsideLongDelay()
    {
        QFETCH(int, mode);
        // The first event plays at once. After K+4 the thread sits in the 600000 ms wait of the
        // second event, so the stop arrives mid-delay.
        bind({ macroEvent("key", "4", "down"), macroEvent("key", "4", "up", "600000") });
        auto thread = makeThread();
        StepRecorder recorder(thread.get());
        thread->setPlay(mode, 1, kMacro, 1);
        // K+4 alone shows the thread has reached the long wait.
        QTRY_COMPARE(recorder.steps, QStringList { "K+4" });
        thread->setPlay(mode, 1, kMacro, mode == 3 ? 1 : 0);
        // The thread is finished right after the stop call, long before the delay would end.
        QVERIFY(thread->isFinished());
        QTRY_COMPARE(recorder.finished, 1);
        QCOMPARE(recorder.steps, QStringList { "K+4" });
    }

    void destroyingStopsPlayback()
    {
        // A single step whose delay is ten minutes, played in mode 3 so it repeats until stopped.
        bind({ macroEvent("key", "4", "down", "600000") });
        auto thread = makeThread();
        thread->setPlay(3, 1, kMacro, 1);
        // The thread is in its wait when the unique_ptr destroys it; the test relies on the
        // destructor ending playback.
        QVERIFY(thread->isRunning());
        thread.reset(); // returns without waiting out the delay
    }

    void everyPassReadsTheBoundCopy()
    {
        auto thread = makeThread();
        StepRecorder recorder(thread.get());
        // Mode 3 keeps repeating the click macro until a second press.
        thread->setPlay(3, 1, kMacro, 1);
        QTRY_VERIFY(!recorder.steps.isEmpty());
        // Rebinds macro 3 during playback; later passes must pick up these key 5 steps.
        bind({ macroEvent("key", "5", "down"), macroEvent("key", "5", "up") });
        QTRY_VERIFY(recorder.steps.contains(QStringLiteral("K+5")));
        // A second press in mode 3 stops playback.
        thread->setPlay(3, 1, kMacro, 1);
        // Every step lies in the event queue before the end does.
        QTRY_COMPARE(recorder.finished, 1);

        // The old steps end with a whole pass or a stop; the new ones follow in their own order, up to the stop,
        // which may come between a press and its release.
        const int first = recorder.steps.indexOf(QStringLiteral("K+5"));
        // At least one old step came before the first new one.
        QVERIFY(first > 0);
        const QStringList fresh = recorder.steps.mid(first);
        // From the first K+5 on, steps alternate K+5 and K-5, so no old step follows a new one.
        for (int i = 0; i < fresh.size(); ++i)
            QCOMPARE(fresh.at(i), i % 2 ? QStringLiteral("K-5") : QStringLiteral("K+5"));
    }
};

QTEST_GUILESS_MAIN(TestPlayMacroThread)
#include "tst_playmacrothread.moc"
