// Recording into a macro through the capture, with its delays and limits, and editing the recorded events.
#include "data/xmlfilelimits.h"
#include "macropagefixture.h"
#include "ui/mainwidget/macro/macrolibraryrules.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>

using namespace macrotest;

namespace {

// Virtual key and scan code pairs fed to the capture. The describe strings below show them stored
// with usages 4, 5 and 6.
constexpr int kA = 0x41, kScanA = 0x1E;
constexpr int kB = 0x42, kScanB = 0x30;
constexpr int kC = 0x43, kScanC = 0x2E;

// Builds count key items with delay 0, usage 6 and caption C. Each mark is the stem plus the index
// zero-padded to 14 digits, so stem "d" with i = 3 gives "d00000000000003". The marks are all
// distinct, so no two items pair up, and the explain word makes every item count as a press or as
// a release.
QString marks(const QString &stem, int count, const QString &explain)
{
    QString items;
    for (int i = 0; i < count; ++i)
        items += item(QStringLiteral("%1%2").arg(stem).arg(i, 14, 10, QLatin1Char('0')), 0, QStringLiteral("key"), 6,
            QStringLiteral("C"), explain);
    return items;
}

// Picks which edit failedEventWriteShowsTheFile runs against a macro that was rewritten behind the
// page.
enum class EventEdit { Modify, Delete, MoveDown };

// Wraps the mark in a QByteArray, so QCOMPARE compares its text and prints it when the marks
// differ.
QByteArray markOf(const MacroEventInfo &event)
{
    return QByteArray(event.mark);
}

} // namespace

// Declaring EventEdit as a metatype lets QTest carry it in a data column.
Q_DECLARE_METATYPE(EventEdit)

class TestMacroRecording : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A fresh Fixture is built before each test function and each data row, so no page, capture,
    // clock or library state carries over from one to the next.
    void init() { m_f = std::make_unique<Fixture>(); }
    void cleanup() { m_f.reset(); }

    void noDelayRecordsKeyPair();
    void enterKeysRecordTheirUsages();
    void delayOptions();
    void keyPressLimit();
    void rowLimitKeepsReleases_data();
    void rowLimitKeepsReleases();
    void mouseReleaseTakesItsPressMark();
    void keysWithoutUsageOrPressAreLeftOut();
    void recordingKeepsCaptureWhenKeyFieldHadFocus();
    void exportDuringRecordingKeepsEvents();
    void nothingWithoutMacro();

    void insertStopsAtLimit_data();
    void insertStopsAtLimit();
    void insertBeforeAndMoves();
    void vanishedMacroReadsTheListAgain_data();
    void vanishedMacroReadsTheListAgain();
    void recordingIntoVanishedMacroIsKept();
    void modifyLeftClickToRight();
    void modifyDelayKeepsPartner();
    void deleteRemovesPair();
    void deleteWithoutMarkDeletesNothing();
    void clearKeepsIndexAndName();
    void failedEventWriteShowsTheFile_data();
    void failedEventWriteShowsTheFile();

private:
    // Toggles recording on, runs the given events and toggles it off again. Recorded events reach
    // the file only on the second toggle, as noDelayRecordsKeyPair checks.
    void record(const std::function<void()> &events)
    {
        m_f->page->switchRecordStatus();
        QVERIFY(m_f->page->isRecording());
        events();
        m_f->page->switchRecordStatus();
        QVERIFY(!m_f->page->isRecording());
    }

    std::unique_ptr<Fixture> m_f;
};

void TestMacroRecording::noDelayRecordsKeyPair()
{
    QVERIFY(m_f->open(library(macro(1, QStringLiteral("Macro1")))));
    QSignalSpy changed(m_f->page.get(), &DMacroPage::sigMacroListHaveChanged);
    // With NoDelay chosen, the 300 ms and 80 ms clock advances below do not appear in the stored
    // delays; both events keep 0.
    m_f->child<QRadioButton>("radioButton_NoDelay")->click();
    m_f->page->switchRecordStatus();
    QCOMPARE(m_f->toast(), QStringLiteral("Start record macro"));
    QCOMPARE(m_f->child<QLabel>("label")->text(), QStringLiteral("Stop"));
    QVERIFY(!m_f->child<QWidget>("frame_Center")->isEnabled());
    QVERIFY(m_f->capture.isInstalled(vuq::InputCapture::Keyboard));
    m_f->clock.advance(300);
    m_f->capture.key(kA, kScanA, 0);
    m_f->clock.advance(80);
    m_f->capture.key(kA, kScanA, vuq::KeyFlagUp);
    // While recording, the rows are shown from the capture before anything is written to the file.
    QCOMPARE(m_f->shownEvents(), (QStringList { "A down 0", "A up 0" }));
    // Nothing is written before the recording stops.
    QVERIFY(m_f->events("1").isEmpty());
    m_f->page->switchRecordStatus();

    QCOMPARE(m_f->toast(), QStringLiteral("Stop record macro"));
    QVERIFY(!m_f->capture.isInstalled(vuq::InputCapture::Keyboard));
    QVERIFY(m_f->child<QWidget>("frame_Center")->isEnabled());
    const QList<MacroEventInfo> events = m_f->events("1");
    QCOMPARE(describe(events), (QStringList { "key 4 A down 0", "key 4 A up 0" }));
    // A recorded mark is 16 lowercase hex digits. The release carries its press's mark, which is
    // how a pair is found again for later edits.
    QVERIFY(
        QRegularExpression(QStringLiteral("^[0-9a-f]{16}$")).match(QString::fromLatin1(events.at(0).mark)).hasMatch());
    QCOMPARE(markOf(events.at(1)), markOf(events.at(0)));
    // Stopping emits sigMacroListHaveChanged once, carrying the macro's index and name as strings.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0), (QList<QVariant> { QStringLiteral("1"), QStringLiteral("Macro1") }));
    QCOMPARE(m_f->shownEvents(), (QStringList { "A down 0", "A up 0" }));
}

void TestMacroRecording::enterKeysRecordTheirUsages()
{
    QVERIFY(m_f->open(library(macro(1, QStringLiteral("Macro1")))));
    record([this] {
        m_f->tap(13, 0x1C);
        // The extended flag turns the same key and scan code into keypad Enter, which is stored
        // with usage 88 and the caption Num Enter instead of 40 and Enter.
        m_f->tap(13, 0x1C, vuq::KeyFlagExtended);
    });
    QCOMPARE(describe(m_f->events("1")),
        (QStringList {
            "key 40 Enter down 0", "key 40 Enter up 0", "key 88 Num Enter down 0", "key 88 Num Enter up 0" }));
}

void TestMacroRecording::delayOptions()
{
    QVERIFY(m_f->open(library(macro(1, QStringLiteral("Macro1")))));
    // Recording delay: the first press has none, each later event the time since the one before, capped.
    record([this] {
        m_f->clock.advance(500);
        m_f->capture.key(kA, kScanA, 0);
        m_f->clock.advance(120);
        m_f->capture.key(kA, kScanA, vuq::KeyFlagUp);
        // 70000 ms is over the cap, so B's press is stored as 65535. The 500 ms before the first
        // press is not counted, so the total is 0 + 120 + 65535 + 5 = 65660.
        m_f->clock.advance(70000);
        m_f->capture.key(kB, kScanB, 0);
        m_f->clock.advance(5);
        m_f->capture.key(kB, kScanB, vuq::KeyFlagUp);
    });
    QCOMPARE(describe(m_f->events("1")),
        (QStringList { "key 4 A down 0", "key 4 A up 120", "key 5 B down 65535", "key 5 B up 5" }));
    QCOMPARE(m_f->child<QLabel>("label_TotalTime")->text(), QStringLiteral("65660 MS"));

    // Default delay: the field's value for every event, 0 when it is empty.
    m_f->child<QPushButton>("pushButton_ClearMacroLst")->click();
    // After the clear, only the taps recorded below are in the macro. The field value 250 becomes
    // the delay of both of A's events.
    m_f->child<QRadioButton>("radioButton_DefaultDelay")->click();
    m_f->child<QLineEdit>("lineEdit_DefaultDelayNum")->setText(QStringLiteral("250"));
    record([this] { m_f->tap(kA, kScanA); });
    // With the field emptied, B's press and release are both stored with delay 0.
    m_f->child<QLineEdit>("lineEdit_DefaultDelayNum")->clear();
    record([this] { m_f->tap(kB, kScanB); });
    QCOMPARE(describe(m_f->events("1")),
        (QStringList { "key 4 A down 250", "key 4 A up 250", "key 5 B down 0", "key 5 B up 0" }));
}

void TestMacroRecording::keyPressLimit()
{
    // 19 presses in the macro: one more is recorded, the next is dropped with its release.
    QVERIFY(
        m_f->open(library(macro(1, QStringLiteral("Macro1"), marks(QStringLiteral("d"), 19, QStringLiteral("down"))))));
    // With 19 presses already stored, A's press is the twentieth and is kept. B's press is
    // refused, and its release is dropped with it, since it has no stored press; A's release still
    // pairs with its press.
    record([this] {
        m_f->capture.key(kA, kScanA, 0);
        m_f->capture.key(kB, kScanB, 0);
        m_f->capture.key(kB, kScanB, vuq::KeyFlagUp);
        m_f->capture.key(kA, kScanA, vuq::KeyFlagUp);
    });
    const QStringList events = describe(m_f->events("1"));
    // The 19 stored items plus A's pair make 21 events.
    QCOMPARE(events.size(), 21);
    QCOMPARE(events.mid(19), (QStringList { "key 4 A down 0", "key 4 A up 0" }));
}

void TestMacroRecording::rowLimitKeepsReleases_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("recorded");
    // A press fits only with room for its release, and that release is always stored; a macro holds at most
    // kLargestMacroEvents events.
    QTest::newRow("from 38") << 38 << 40;
    // From 39 stored events, A's pair fills the macro to exactly kLargestMacroEvents. From 38 it
    // ends at 40.
    QTest::newRow("from 39") << 39 << vuq::kLargestMacroEvents;
}

void TestMacroRecording::rowLimitKeepsReleases()
{
    QFETCH(int, stored);
    QFETCH(int, recorded);
    QVERIFY(m_f->open(
        library(macro(1, QStringLiteral("Macro1"), marks(QStringLiteral("u"), stored, QStringLiteral("up"))))));
    record([&] {
        m_f->capture.key(kA, kScanA, 0);
        m_f->capture.mouse(vuq::MouseLeftDown);
        m_f->capture.mouse(vuq::MouseLeftUp);
        m_f->capture.key(kA, kScanA, vuq::KeyFlagUp);
        // The count is checked during the recording, before any write: the mouse click and the
        // later B tap add no rows once no room is left for a whole pair.
        QCOMPARE(m_f->eventRows().size(), recorded);
        m_f->tap(kB, kScanB);
        QCOMPARE(m_f->eventRows().size(), recorded);
    });
    const QStringList events = describe(m_f->events("1"));
    QCOMPARE(events.size(), recorded);
    // Only A's pair follows the stored items, so in both rows the mouse click is dropped whole,
    // press and release.
    QCOMPARE(events.mid(stored), (QStringList { "key 4 A down 0", "key 4 A up 0" }));
}

void TestMacroRecording::mouseReleaseTakesItsPressMark()
{
    QVERIFY(m_f->open(library(macro(1, QStringLiteral("Macro1")))));
    record([this] {
        m_f->capture.mouse(vuq::MouseMiddleUp); // its press came before the recording
        m_f->capture.mouse(vuq::MouseLeftDown);
        // The move and the wheel event are not recorded; only button presses and releases appear
        // in the stored list.
        m_f->capture.mouse(vuq::MouseMove);
        m_f->capture.mouse(vuq::MouseRightDown);
        m_f->capture.mouse(vuq::MouseWheel);
        m_f->capture.mouse(vuq::MouseLeftUp);
        m_f->capture.mouse(vuq::MouseRightUp);
        // Presses still held when the recording stops are left out.
        m_f->capture.mouse(vuq::MouseLeftDown);
        // A's press is still held when the recording stops, so it is left out like the second left
        // press.
        m_f->capture.key(kA, kScanA, 0);
    });
    const QList<MacroEventInfo> events = m_f->events("1");
    QCOMPARE(describe(events),
        (QStringList { "mouse 513 Left Click Down down 0", "mouse 516 Right Click Down down 0",
            "mouse 514 Left Click Up up 0", "mouse 517 Right Click Up up 0" }));
    // Each release takes the mark of the open press of the same button. The interleaved left and
    // right clicks therefore keep two distinct pairs.
    QCOMPARE(markOf(events.at(2)), markOf(events.at(0)));
    QCOMPARE(markOf(events.at(3)), markOf(events.at(1)));
    QVERIFY(markOf(events.at(0)) != markOf(events.at(1)));
    // The shown rows drop the Down or Up from the stored caption and show the explain word
    // instead.
    QCOMPARE(m_f->shownEvents(),
        (QStringList { "Left Click down 0", "Right Click down 0", "Left Click up 0", "Right Click up 0" }));
}

void TestMacroRecording::keysWithoutUsageOrPressAreLeftOut()
{
    QVERIFY(m_f->open(library(macro(1, QStringLiteral("Macro1")))));
    record([this] {
        m_f->capture.key(kC, kScanC, vuq::KeyFlagUp); // held when the recording started
        // 0x87 with scan code 0x76 has no usage in the tables, so both its press and its release
        // are dropped.
        m_f->tap(0x87, 0x76); // F24: not in the tables
        m_f->tap(kA, kScanA);
    });
    QCOMPARE(describe(m_f->events("1")), (QStringList { "key 4 A down 0", "key 4 A up 0" }));
}

void TestMacroRecording::recordingKeepsCaptureWhenKeyFieldHadFocus()
{
    QVERIFY(m_f->open(library(macro(1, QStringLiteral("Macro1")))));
    m_f->page->show();
    // The window has to be active for setFocus to take effect; QTRY_VERIFY then waits until the
    // focus actually arrives.
    QVERIFY(QTest::qWaitForWindowActive(m_f->page.get()));
    auto *field = m_f->child<QLineEdit>("lineEdit_EnterKey");
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    m_f->page->switchRecordStatus();
    // The panels are disabled, so the field loses the focus; the recording keeps its capture.
    QVERIFY(!field->hasFocus());
    // The keyboard capture stays installed even after the key field has lost the focus to the
    // disabled panels.
    QVERIFY(m_f->capture.isInstalled(vuq::InputCapture::Keyboard));
    m_f->tap(kA, kScanA);
    m_f->page->switchRecordStatus();
    QCOMPARE(describe(m_f->events("1")), (QStringList { "key 4 A down 0", "key 4 A up 0" }));
}

void TestMacroRecording::exportDuringRecordingKeepsEvents()
{
    QVERIFY(m_f->open(library(macro(1, QStringLiteral("Macro1"))
        + macro(2, QStringLiteral("Macro2"), keyPair(QStringLiteral("bbbbbbbbbbbbbbbb"), 5, QStringLiteral("B"))))));
    // The chooser's answer is first the folder to export into, then the file to import.
    // QTemporaryDir removes both when the test ends.
    QTemporaryDir target;
    m_f->chooser.answer = target.path();
    record([&] {
        m_f->capture.key(kA, kScanA, 0);
        // The export and import run while A's press is held. The imported file becomes a new macro
        // 3, as the last compare shows.
        emit m_f->macroRows().at(1)->sigExportMacroChildList(QStringLiteral("2"), QStringLiteral("Macro2"));
        m_f->chooser.answer = target.filePath(QStringLiteral("Macro2.xml"));
        m_f->child<QPushButton>("pushButton_Import")->click();
        // The rebuilt list keeps the macro being recorded.
        QCOMPARE(m_f->page->currentMacroIndex(), QStringLiteral("1"));
        m_f->capture.key(kA, kScanA, vuq::KeyFlagUp);
    });
    // A's press and release still pair up, even across the export, the import and the rebuilt
    // list.
    QCOMPARE(describe(m_f->events("1")), (QStringList { "key 4 A down 0", "key 4 A up 0" }));
    // The imported macro 3 holds exactly the events that macro 2 held.
    QCOMPARE(describe(m_f->events("3")), describe(m_f->events("2")));
}

// With no macro to record into, Record starts nothing and says what to do first.
void TestMacroRecording::nothingWithoutMacro()
{
    QVERIFY(m_f->open(library(QString())));
    m_f->page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_f->page.get()));
    // The release is sent straight to frame_Record. With an empty library, the page must show the
    // notice instead of starting a recording.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_f->child<QWidget>("frame_Record"), &release);
    QVERIFY(!m_f->page->isRecording());
    QVERIFY(!m_f->capture.isInstalled(vuq::InputCapture::Keyboard));
    CbNotice *notice = m_f->page->findChild<CbNotice *>();
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->text(), QStringLiteral("Please add a macro first"));
}

void TestMacroRecording::insertStopsAtLimit_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<int>("after");
    // The pair is inserted whole while it fits: a macro grows to kLargestMacroEvents events, never past.
    QTest::newRow("full") << vuq::kLargestMacroEvents << "The record of events has reached the limit"
                          << vuq::kLargestMacroEvents;
    // From 40 stored events, a pair would pass kLargestMacroEvents, so nothing is inserted; no
    // single event is added on its own.
    QTest::newRow("one below the pair") << 40 << "The record of events has reached the limit" << 40;
    // From 39 stored events, the pair brings the macro to the limit exactly.
    QTest::newRow("room for the pair") << 39 << "Insert successful" << vuq::kLargestMacroEvents;
}

void TestMacroRecording::insertStopsAtLimit()
{
    QFETCH(int, stored);
    QFETCH(QString, toast);
    QFETCH(int, after);
    QVERIFY(m_f->open(
        library(macro(1, QStringLiteral("Macro1"), marks(QStringLiteral("u"), stored, QStringLiteral("up"))))));
    // A row must be selected before Insert will place anything; without a selection the page asks
    // for a location, as insertBeforeAndMoves shows.
    m_f->clickRow(m_f->eventRows().at(0));
    m_f->child<QRadioButton>("radioButton_Mouse")->click();
    m_f->child<QPushButton>("pushButton_InsertMacro")->click();
    QCOMPARE(m_f->toast(), toast);
    // The file and the shown rows must agree, both when the insert was stored and when it was
    // refused.
    QCOMPARE(m_f->events("1").size(), after);
    QCOMPARE(m_f->eventRows().size(), after);
}

void TestMacroRecording::vanishedMacroReadsTheListAgain_data()
{
    QTest::addColumn<QString>("edit");
    // One row per kind of edit. Each must find that the macro has left the file before it writes
    // anything.
    for (const char *edit : { "insert", "modify", "delete", "move", "clear" })
        QTest::newRow(edit) << QString::fromLatin1(edit);
}

void TestMacroRecording::vanishedMacroReadsTheListAgain()
{
    QFETCH(QString, edit);
    // The arguments are the mark, usage, caption, press delay and release delay, as the shown row
    // "C down 5" and "C up 7" confirm for the other macro.
    const QString pairs = keyPair(QStringLiteral("aaaaaaaaaaaaaaaa"), 4, QStringLiteral("A"), 10, 20)
        + keyPair(QStringLiteral("bbbbbbbbbbbbbbbb"), 5, QStringLiteral("B"), 30, 40);
    QVERIFY(m_f->open(library(macro(1, QStringLiteral("Macro1"), pairs)
        + macro(
            2, QStringLiteral("Other"), keyPair(QStringLiteral("cccccccccccccccc"), 6, QStringLiteral("C"), 5, 7)))));
    // Selecting row 1, A's release, loads its delay of 20 into the delay field.
    m_f->clickRow(m_f->eventRows().at(1));
    QCOMPARE(m_f->child<QLineEdit>("lineEdit_DelayNum")->text(), QStringLiteral("20"));
    // Another program took the shown macro out of the file: no edit of it can be stored.
    QVERIFY(m_f->xml.deleteNodeByValue(m_f->path.constData(), "1"));
    QSignalSpy changed(m_f->page.get(), &DMacroPage::sigMacroListHaveChanged);
    const WarningLog log;

    if (edit == QLatin1String("insert")) {
        m_f->child<QRadioButton>("radioButton_Mouse")->click();
        m_f->child<QPushButton>("pushButton_InsertMacro")->click();
    } else if (edit == QLatin1String("modify")) {
        m_f->child<QLineEdit>("lineEdit_DelayNum")->setText(QStringLiteral("250"));
        m_f->child<QPushButton>("pushButton_ModifyMacro")->click();
    } else if (edit == QLatin1String("delete")) {
        m_f->eventRows().at(1)->findChild<QPushButton *>(QStringLiteral("pushButton_Delete"))->click();
    } else if (edit == QLatin1String("move")) {
        m_f->child<QPushButton>("pushButton_MoveDown")->click();
    } else {
        m_f->child<QPushButton>("pushButton_ClearMacroLst")->click();
    }
    QCOMPARE(m_f->toast(), QStringLiteral("The macro is no longer in the macro file; the list was read again"));
    // Nothing was stored, so no change signal is emitted.
    QCOMPARE(changed.size(), 0);
    // Nothing failed to be written: the log says once what happened.
    QCOMPARE(log.count(QStringLiteral("could not be written")), 0);
    QCOMPARE(log.count(QStringLiteral("is no longer in the macro library")), 1);
    // The list is the file's: the macro that is gone has left it and the panel, and was not written back.
    QCOMPARE(m_f->macroRows().size(), 1);
    QCOMPARE(m_f->macroRows().at(0)->macroIndex(), QStringLiteral("2"));
    QCOMPARE(m_f->page->currentMacroIndex(), QStringLiteral("2"));
    QCOMPARE(m_f->shownEvents(), (QStringList { "C down 5", "C up 7" }));
    QVERIFY(m_f->child<QLineEdit>("lineEdit_DelayNum")->text().isEmpty());
    QCOMPARE(m_f->macroList(), QStringList { "2 Other" });
}

void TestMacroRecording::recordingIntoVanishedMacroIsKept()
{
    QVERIFY(m_f->open(library(
        macro(1, QStringLiteral("Macro1")) + macro(2, QStringLiteral("Fast")) + macro(3, QStringLiteral("Other")))));
    // Row 1 is the macro named Fast, with index 2; this is the macro the recording goes into.
    m_f->clickRow(m_f->macroRows().at(1));
    QCOMPARE(m_f->page->currentMacroIndex(), QStringLiteral("2"));
    m_f->child<QRadioButton>("radioButton_NoDelay")->click();
    QSignalSpy changed(m_f->page.get(), &DMacroPage::sigMacroListHaveChanged);
    record([this] {
        m_f->tap(kA, kScanA);
        // Another program takes the macro out of the file while it is recorded into.
        QVERIFY(m_f->xml.deleteNodeByValue(m_f->path.constData(), "2"));
        // B is still captured after the removal. The loss is found only when the recording stops
        // and tries to write.
        m_f->tap(kB, kScanB);
    });

    // The recorded keys are a macro of their own, numbered and named as an added one, and shown.
    QCOMPARE(
        m_f->toast(), QStringLiteral("The macro is no longer in the macro file; the recording was kept as Macro2"));
    // The recording comes back as index 2 with the name Macro2, between the untouched 1 and 3; the
    // old name Fast is not reused.
    QCOMPARE(m_f->macroList(), (QStringList { "1 Macro1", "2 Macro2", "3 Other" }));
    QCOMPARE(describe(m_f->events("2")),
        (QStringList { "key 4 A down 0", "key 4 A up 0", "key 5 B down 0", "key 5 B up 0" }));
    QCOMPARE(m_f->page->currentMacroIndex(), QStringLiteral("2"));
    QCOMPARE(m_f->page->currentMacroName(), QStringLiteral("Macro2"));
    QCOMPARE(m_f->macroRows().size(), 3);
    QCOMPARE(m_f->shownEvents(), (QStringList { "A down 0", "A up 0", "B down 0", "B up 0" }));
    // One change signal is emitted, carrying the new macro's index and name.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0), (QList<QVariant> { QStringLiteral("2"), QStringLiteral("Macro2") }));

    // With the library gone as well, the recording cannot be kept, and the toast says so.
    record([this] {
        m_f->tap(kC, kScanC);
        // This time the whole library file is removed while C is recorded, so there is nowhere to
        // keep the recording.
        QVERIFY(QFile::remove(QFile::decodeName(m_f->path)));
    });
    QCOMPARE(
        m_f->toast(), QStringLiteral("The macro is no longer in the macro file; the recording could not be saved"));
    // The reread finds no file, so the panel ends with no macro rows.
    QVERIFY(m_f->macroRows().isEmpty());
}

void TestMacroRecording::insertBeforeAndMoves()
{
    const QString pairs = keyPair(QStringLiteral("aaaaaaaaaaaaaaaa"), 4, QStringLiteral("A"))
        + keyPair(QStringLiteral("bbbbbbbbbbbbbbbb"), 5, QStringLiteral("B"));
    QVERIFY(m_f->open(library(macro(1, QStringLiteral("Macro1"), pairs))));
    QSignalSpy changed(m_f->page.get(), &DMacroPage::sigMacroListHaveChanged);
    // With no row selected, Insert refuses with a toast and changes neither the file nor the rows.
    m_f->child<QPushButton>("pushButton_InsertMacro")->click();
    QCOMPARE(m_f->toast(), QStringLiteral("Please select a specific location first"));

    // The key to insert is the one last captured for the page.
    QCOMPARE(m_f->deviceHook->startHook(2), 1);
    m_f->tap(kC, kScanC);
    m_f->clickRow(m_f->eventRows().at(2));
    // Insert Before places the pair above the selected row 2, B's press, so C lands between A and
    // B.
    m_f->child<QRadioButton>("radioButton_InsertBefore")->click();
    m_f->child<QPushButton>("pushButton_InsertMacro")->click();
    QCOMPARE(m_f->toast(), QStringLiteral("Insert successful"));
    const QStringList inserted { "A down 0", "A up 0", "C down 0", "C up 0", "B down 0", "B up 0" };
    QCOMPARE(m_f->shownEvents(), inserted);
    QCOMPARE(describe(m_f->events("1")),
        (QStringList {
            "key 4 A down 0", "key 4 A up 0", "key 6 C down 0", "key 6 C up 0", "key 5 B down 0", "key 5 B up 0" }));
    QCOMPARE(changed.size(), 1);

    // Refused moves: a release never passes its press, the first row does not go up, the last not down.
    m_f->clickRow(m_f->eventRows().at(3));
    m_f->child<QPushButton>("pushButton_MoveUp")->click();
    m_f->clickRow(m_f->eventRows().at(0));
    m_f->child<QPushButton>("pushButton_MoveUp")->click();
    m_f->clickRow(m_f->eventRows().at(5));
    m_f->child<QPushButton>("pushButton_MoveDown")->click();
    QCOMPARE(m_f->shownEvents(), inserted);
    QCOMPARE(changed.size(), 1);

    // Row 4, B's press, may move up past C's release because it passes no event of its own pair.
    // The stored order follows, and a second change signal is emitted.
    m_f->clickRow(m_f->eventRows().at(4));
    m_f->child<QPushButton>("pushButton_MoveUp")->click();
    QCOMPARE(m_f->shownEvents(), (QStringList { "A down 0", "A up 0", "C down 0", "B down 0", "C up 0", "B up 0" }));
    QCOMPARE(describe(m_f->events("1")).at(3), QStringLiteral("key 5 B down 0"));
    QCOMPARE(changed.size(), 2);
}

void TestMacroRecording::modifyLeftClickToRight()
{
    const QString items = keyPair(QStringLiteral("aaaaaaaaaaaaaaaa"), 4, QStringLiteral("A"))
        + item(QStringLiteral("cccccccccccccccc"), 10, QStringLiteral("mouse"), 513, QStringLiteral("Left Click Down"),
            QStringLiteral("down"))
        + item(QStringLiteral("cccccccccccccccc"), 20, QStringLiteral("mouse"), 514, QStringLiteral("Left Click Up"),
            QStringLiteral("up"));
    QVERIFY(m_f->open(library(macro(1, QStringLiteral("Macro1"), items))));
    QSignalSpy changed(m_f->page.get(), &DMacroPage::sigMacroListHaveChanged);
    // Row 2 is the left-click press. Selecting it checks the mouse event and left button options,
    // shows page_2 and loads its delay of 10.
    m_f->clickRow(m_f->eventRows().at(2));
    QVERIFY(m_f->child<QRadioButton>("radioButton_MouseEvent")->isChecked());
    QVERIFY(m_f->child<QRadioButton>("radioButton_1left")->isChecked());
    QCOMPARE(
        m_f->child<QStackedWidget>("stackedWidget_Property")->currentWidget()->objectName(), QStringLiteral("page_2"));
    QCOMPARE(m_f->child<QLineEdit>("lineEdit_DelayNum")->text(), QStringLiteral("10"));

    // Switching to the right button rewrites both events of the pair, as codes 516 and 517. Each
    // event keeps its own delay, 10 and 20.
    m_f->child<QRadioButton>("radioButton_3right")->click();
    m_f->child<QPushButton>("pushButton_ModifyMacro")->click();
    QCOMPARE(m_f->toast(), QStringLiteral("Modify successful"));
    QCOMPARE(describe(m_f->events("1")).mid(2),
        (QStringList { "mouse 516 Right Click Down down 10", "mouse 517 Right Click Up up 20" }));
    QCOMPARE(m_f->shownEvents().mid(2), (QStringList { "Right Click down 10", "Right Click up 20" }));
    QCOMPARE(changed.size(), 1);

    // A key row shows its caption in the property panel.
    m_f->clickRow(m_f->eventRows().at(1));
    QVERIFY(m_f->child<QRadioButton>("radioButton_KeyboardEvent")->isChecked());
    QCOMPARE(m_f->child<QLineEdit>("lineEdit_PressKey")->text(), QStringLiteral("A"));
}

void TestMacroRecording::modifyDelayKeepsPartner()
{
    QVERIFY(m_f->open(library(macro(
        1, QStringLiteral("Macro1"), keyPair(QStringLiteral("aaaaaaaaaaaaaaaa"), 4, QStringLiteral("A"), 5, 7)))));
    // Only the selected press takes the new delay; its release keeps 7, so the total is 250 + 7 =
    // 257.
    m_f->clickRow(m_f->eventRows().at(0));
    m_f->child<QLineEdit>("lineEdit_DelayNum")->setText(QStringLiteral("250"));
    m_f->child<QPushButton>("pushButton_ModifyMacro")->click();
    QCOMPARE(describe(m_f->events("1")), (QStringList { "key 4 A down 250", "key 4 A up 7" }));
    QCOMPARE(m_f->child<QLabel>("label_TotalTime")->text(), QStringLiteral("257 MS"));
}

void TestMacroRecording::deleteRemovesPair()
{
    const QString items = keyPair(QStringLiteral("aaaaaaaaaaaaaaaa"), 4, QStringLiteral("A"), 10, 20)
        + keyPair(QStringLiteral("bbbbbbbbbbbbbbbb"), 5, QStringLiteral("B"), 30, 40);
    QVERIFY(m_f->open(library(macro(1, QStringLiteral("Macro1"), items))));
    // The total is the sum of all delays: 10 + 20 + 30 + 40 = 100.
    QCOMPARE(m_f->child<QLabel>("label_TotalTime")->text(), QStringLiteral("100 MS"));
    QSignalSpy changed(m_f->page.get(), &DMacroPage::sigMacroListHaveChanged);
    // Deleting row 1, A's release, also removes A's press, which shares its mark. The total drops
    // to 30 + 40 = 70.
    m_f->eventRows().at(1)->findChild<QPushButton *>(QStringLiteral("pushButton_Delete"))->click();
    QCOMPARE(m_f->shownEvents(), (QStringList { "B down 30", "B up 40" }));
    QCOMPARE(describe(m_f->events("1")), (QStringList { "key 5 B down 30", "key 5 B up 40" }));
    QCOMPARE(m_f->child<QLabel>("label_TotalTime")->text(), QStringLiteral("70 MS"));
    QCOMPARE(changed.size(), 1);
}

void TestMacroRecording::deleteWithoutMarkDeletesNothing()
{
    const QString items = item(QString(), 0, QStringLiteral("key"), 4, QStringLiteral("A"), QStringLiteral("down"))
        + keyPair(QStringLiteral("bbbbbbbbbbbbbbbb"), 5, QStringLiteral("B"));
    QVERIFY(m_f->open(library(macro(1, QStringLiteral("Macro1"), items))));
    // The first item has an empty mark. Deleting it removes nothing, and all three events stay in
    // the file and on the panel.
    m_f->eventRows().at(0)->findChild<QPushButton *>(QStringLiteral("pushButton_Delete"))->click();
    QCOMPARE(m_f->events("1").size(), 3);
    QCOMPARE(m_f->eventRows().size(), 3);
}

void TestMacroRecording::clearKeepsIndexAndName()
{
    QVERIFY(m_f->open(library(macro(
        3, QStringLiteral("Keep"), keyPair(QStringLiteral("aaaaaaaaaaaaaaaa"), 4, QStringLiteral("A"), 10, 20)))));
    QSignalSpy changed(m_f->page.get(), &DMacroPage::sigMacroListHaveChanged);
    // Clearing empties the events but keeps the macro entry with its index 3 and name Keep. The
    // page shows page_isEmpty, and the change signal carries that same index and name.
    m_f->child<QPushButton>("pushButton_ClearMacroLst")->click();
    QCOMPARE(m_f->toast(), QStringLiteral("Clear record macro successful"));
    QCOMPARE(m_f->macroList(), QStringList { "3 Keep" });
    QVERIFY(m_f->events("3").isEmpty());
    QCOMPARE(m_f->child<QLabel>("label_TotalTime")->text(), QStringLiteral("0 MS"));
    QCOMPARE(
        m_f->child<QStackedWidget>("stackedWidget_2")->currentWidget()->objectName(), QStringLiteral("page_isEmpty"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0), (QList<QVariant> { QStringLiteral("3"), QStringLiteral("Keep") }));
}

void TestMacroRecording::failedEventWriteShowsTheFile_data()
{
    QTest::addColumn<EventEdit>("edit");
    QTest::addColumn<QString>("toast");
    QTest::newRow("modify") << EventEdit::Modify << QStringLiteral("Modify failed");
    QTest::newRow("delete") << EventEdit::Delete << QStringLiteral("Delete failed");
    QTest::newRow("move") << EventEdit::MoveDown << QStringLiteral("Move failed");
}

void TestMacroRecording::failedEventWriteShowsTheFile()
{
    QFETCH(EventEdit, edit);
    QFETCH(QString, toast);
    const QString pairs = keyPair(QStringLiteral("aaaaaaaaaaaaaaaa"), 4, QStringLiteral("A"), 10, 20)
        + keyPair(QStringLiteral("bbbbbbbbbbbbbbbb"), 5, QStringLiteral("B"), 30, 40);
    QVERIFY(m_f->open(library(macro(1, QStringLiteral("Macro1"), pairs))));
    m_f->clickRow(m_f->eventRows().at(1));
    // Another window rewrote the macro: the events the page shows are no longer in the file.
    const QList<MacroEventInfo> others { vuq::makeMacroEvent(QStringLiteral("cccccccccccccccc"), QStringLiteral("5"),
                                             QStringLiteral("key"), QStringLiteral("6"), QStringLiteral("C"),
                                             QStringLiteral("down")),
        vuq::makeMacroEvent(QStringLiteral("cccccccccccccccc"), QStringLiteral("7"), QStringLiteral("key"),
            QStringLiteral("6"), QStringLiteral("C"), QStringLiteral("up")) };
    QVERIFY(m_f->xml.replaceMacro(m_f->path.constData(), "1", "Macro1", others));
    QSignalSpy changed(m_f->page.get(), &DMacroPage::sigMacroListHaveChanged);

    switch (edit) {
    case EventEdit::Modify:
        m_f->child<QLineEdit>("lineEdit_DelayNum")->setText(QStringLiteral("250"));
        m_f->child<QPushButton>("pushButton_ModifyMacro")->click();
        break;
    case EventEdit::Delete:
        m_f->eventRows().at(1)->findChild<QPushButton *>(QStringLiteral("pushButton_Delete"))->click();
        break;
    case EventEdit::MoveDown:
        m_f->child<QPushButton>("pushButton_MoveDown")->click();
        break;
    }
    // Each edit fails to find its event in the file and says so. The page then shows the file's C
    // pair, and the total becomes 5 + 7 = 12.
    QCOMPARE(m_f->toast(), toast);
    QCOMPARE(changed.size(), 0);
    // The rows and the total are the file's, never the edit that was not stored.
    QCOMPARE(m_f->shownEvents(), (QStringList { "C down 5", "C up 7" }));
    QCOMPARE(m_f->child<QLabel>("label_TotalTime")->text(), QStringLiteral("12 MS"));
}

// A full QApplication is created here, because the page under test is built from widgets.
QTEST_MAIN(TestMacroRecording)
#include "tst_macrorecording.moc"
