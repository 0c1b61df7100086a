// The macro page: its form, the macro library (list, add, delete, rename, export, import) and key capture
// for the device page and the key fields.
#include "contrastreading.h"
#include "macropagefixture.h"
#include "testsupport.h"

#include "data/ddatamanager.h"
#include "data/xmlfilelimits.h"
#include "ui/widgets/arrowwidget.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QDir>
#include <QValidator>

using namespace macrotest;

namespace {

// Four events with delays 0, 15, 30 and 40, which add up to the "85 MS" total shown for a macro
// holding them.
const QString kTwoKeys = keyPair(QStringLiteral("aaaaaaaaaaaaaaaa"), 4, QStringLiteral("A"), 0, 15)
    + keyPair(QStringLiteral("bbbbbbbbbbbbbbbb"), 5, QStringLiteral("B"), 30, 40);

} // namespace

class TestDMacroPage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Every test function, and every data row of one, gets a new fixture, so no page, library file
    // or fake carries state over to the next.
    void init() { m_f = std::make_unique<Fixture>(); }
    void cleanup()
    {
        // The fixture goes first and the shared DDataManager theme is then set back to 0, because
        // some tests load other themes into that singleton.
        m_f.reset();
        DDataManager::getInstance()->loadThemeConfig(0);
    }

    void formCensus_data();
    void formCensus();
    void initialState();

    void forwardsKeysWhileTabHidden_data();
    void forwardsKeysWhileTabHidden();
    void keyFieldShowsPressedKey();

    void listsMacrosByIndex();
    void listFollowsTheFileAndKeepsItsRows();
    void addTakesSmallestFreeIndex_data();
    void addTakesSmallestFreeIndex();
    void fullLibraryTakesNoMacro_data();
    void fullLibraryTakesNoMacro();
    void importTakesEventsAndFileName_data();
    void importTakesEventsAndFileName();
    void importRefusesFileWithoutMacro();
    void importRefusesADeeplyNestedFile();
    void importKeepsToTheEventLimit_data();
    void importKeepsToTheEventLimit();
    void importAfterTheLargestNumberAddsNothing();
    void exportWritesOneMacroFile();
    void exportNamesStayInsideFolder();
    void exportFailureIsReported();
    void libraryWriteFailureIsReported();
    void emptyListShowsThePanelColour();
    void macroNamesRead_data();
    void macroNamesRead();
    void deleteSelectedSelectsFirst();
    void deleteLastMacroClearsEverything();
    void deleteOfVanishedMacroSaysSo_data();
    void deleteOfVanishedMacroSaysSo();
    void renameKeepsNewNameThroughClear();
    void menuBubbleIsReused();

private:
    std::unique_ptr<Fixture> m_f;
};

void TestDMacroPage::formCensus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    // Each entry pairs an object name with the exact class the form must give it.
    const char *const widgets[][2] = {
        { "frame_Left", "QFrame" },
        { "frame_29", "QFrame" },
        { "frame", "QFrame" },
        { "label_MacroGroup", "QLabel" },
        { "pushButton_Import", "QPushButton" },
        { "pushButton_Add", "QPushButton" },
        { "frame_2", "QFrame" },
        { "widget_4", "QWidget" },
        { "scrollArea_2", "QScrollArea" },
        { "scrollAreaWidgetContents_2", "QWidget" },
        { "frame_24", "QFrame" },
        { "frame_26", "QFrame" },
        { "label_10", "QLabel" },
        { "frame_27", "QFrame" },
        { "radioButton_RecordDelay", "QRadioButton" },
        { "radioButton_NoDelay", "QRadioButton" },
        { "frame_28", "QFrame" },
        { "radioButton_DefaultDelay", "QRadioButton" },
        { "lineEdit_DefaultDelayNum", "QLineEdit" },
        { "label_11", "QLabel" },
        { "frame_25", "QFrame" },
        { "frame_Record", "QFrame" },
        { "frame_RecordIco", "QFrame" },
        { "label", "QLabel" },
        { "frame_Center", "QFrame" },
        { "frame_3", "QFrame" },
        { "label_12", "QLabel" },
        { "pushButton_ClearMacroLst", "QPushButton" },
        { "pushButton_MoveUp", "QPushButton" },
        { "pushButton_MoveDown", "QPushButton" },
        { "frame_4", "QFrame" },
        { "frame_11", "QFrame" },
        { "stackedWidget_2", "QStackedWidget" },
        { "page_catchList", "QWidget" },
        { "widget_5", "QWidget" },
        { "scrollArea_3", "QScrollArea" },
        { "scrollAreaWidgetContents_3", "QWidget" },
        { "page_isEmpty", "QWidget" },
        { "label_14", "QLabel" },
        { "frame_12", "QFrame" },
        { "pushButton_2", "QPushButton" },
        { "label_TotalTime", "QLabel" },
        { "frame_Right", "QFrame" },
        { "frame_6", "QFrame" },
        { "frame_7", "QFrame" },
        { "label_InsertMacro", "QLabel" },
        { "frame_8", "QFrame" },
        { "frame_16", "QFrame" },
        { "label_5", "QLabel" },
        { "frame_20", "QFrame" },
        { "radioButton_InsertAfter", "QRadioButton" },
        { "radioButton_InsertBefore", "QRadioButton" },
        { "frame_17", "QFrame" },
        { "label_6", "QLabel" },
        { "frame_21", "QFrame" },
        { "radioButton_Key", "QRadioButton" },
        { "radioButton_Mouse", "QRadioButton" },
        { "radioButton_Delay", "QRadioButton" },
        { "frame_18", "QFrame" },
        { "label_7", "QLabel" },
        { "stackedWidget", "QStackedWidget" },
        { "page_Key", "QWidget" },
        { "lineEdit_EnterKey", "QLineEdit" },
        { "page_Mouse", "QWidget" },
        { "radioButton_MouseLeft", "QRadioButton" },
        { "radioButton_MouseCenter", "QRadioButton" },
        { "radioButton_MouseRight", "QRadioButton" },
        { "page_Delay", "QWidget" },
        { "lineEdit_EnterDelayNum", "QLineEdit" },
        { "label_8", "QLabel" },
        { "frame_19", "QFrame" },
        { "pushButton_InsertMacro", "QPushButton" },
        { "frame_5", "QFrame" },
        { "frame_9", "QFrame" },
        { "label_Property", "QLabel" },
        { "frame_10", "QFrame" },
        { "frame_13", "QFrame" },
        { "label_2", "QLabel" },
        { "frame_22", "QFrame" },
        { "lineEdit_DelayNum", "QLineEdit" },
        { "label_9", "QLabel" },
        { "frame_14", "QFrame" },
        { "label_4", "QLabel" },
        { "frame_30", "QFrame" },
        { "radioButton_KeyboardEvent", "QRadioButton" },
        { "radioButton_MouseEvent", "QRadioButton" },
        { "stackedWidget_Property", "QStackedWidget" },
        { "page_1", "QWidget" },
        { "frame_15", "QFrame" },
        { "label_3", "QLabel" },
        { "lineEdit_PressKey", "QLineEdit" },
        { "page_2", "QWidget" },
        { "frame_31", "QFrame" },
        { "label_13", "QLabel" },
        { "frame_32", "QFrame" },
        { "radioButton_1left", "QRadioButton" },
        { "radioButton_2center", "QRadioButton" },
        { "radioButton_3right", "QRadioButton" },
        { "frame_23", "QFrame" },
        { "pushButton_ModifyMacro", "QPushButton" },
    };
    // Each row is named after the widget's object name, so a failure names the widget.
    for (const auto &w : widgets)
        QTest::newRow(w[0]) << QString::fromLatin1(w[0]) << QString::fromLatin1(w[1]);
}

void TestDMacroPage::formCensus()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QVERIFY(m_f->open(library(QString())));
    // findChildren is used rather than findChild, so a name used twice fails just as a missing one
    // does.
    const QList<QWidget *> found = m_f->page->findChildren<QWidget *>(name);
    QCOMPARE(found.size(), 1);
    // metaObject reports the most derived class, so a subclass in place of the named class fails
    // the check.
    QCOMPARE(QString::fromLatin1(found.first()->metaObject()->className()), className);
}

void TestDMacroPage::initialState()
{
    // The page is opened inactive, so the form is checked before any list or keyboard data is
    // loaded.
    QVERIFY(m_f->open(library(QString()), false));
    Fixture &f = *m_f;
    QCOMPARE(f.page->objectName(), QStringLiteral("DMacroPage"));
    QCOMPARE(f.page->windowTitle(), QStringLiteral("Form"));
    // These options must start checked.
    for (const char *name : { "radioButton_RecordDelay", "radioButton_InsertAfter", "radioButton_Key",
             "radioButton_MouseLeft", "radioButton_KeyboardEvent" })
        QVERIFY2(f.child<QRadioButton>(name)->isChecked(), name);
    // The three mouse buttons on the property panel start unchecked.
    for (const char *name : { "radioButton_1left", "radioButton_2center", "radioButton_3right" })
        QVERIFY2(!f.child<QRadioButton>(name)->isChecked(), name);
    QCOMPARE(
        f.child<QStackedWidget>("stackedWidget_2")->currentWidget()->objectName(), QStringLiteral("page_catchList"));
    QCOMPARE(f.child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(), QStringLiteral("page_Key"));
    QCOMPARE(
        f.child<QStackedWidget>("stackedWidget_Property")->currentWidget()->objectName(), QStringLiteral("page_1"));
    QVERIFY(f.child<QRadioButton>("radioButton_Delay")->isHidden());
    QVERIFY(!f.child<QPushButton>("pushButton_2")->isEnabled());
    QCOMPARE(f.child<QFrame>("frame_Record")->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(f.child<QPushButton>("pushButton_Add")->toolTip(), QStringLiteral("Add"));
    QCOMPARE(f.child<QPushButton>("pushButton_MoveDown")->toolTip(), QStringLiteral("Down"));
    QCOMPARE(f.child<QLabel>("label_TotalTime")->text(), QStringLiteral("0 MS"));
    QCOMPARE(f.child<QLabel>("label")->text(), QStringLiteral("Record"));
    QCOMPARE(f.child<QLineEdit>("lineEdit_EnterKey")->maxLength(), 128);
    QCOMPARE(f.child<QLineEdit>("lineEdit_EnterKey")->placeholderText(), QStringLiteral("Please enter a key"));
    QCOMPARE(f.child<QLineEdit>("lineEdit_DefaultDelayNum")->text(), QStringLiteral("100"));
    QCOMPARE(f.child<QFrame>("frame")->maximumHeight(), 35);
    QCOMPARE(f.child<QFrame>("frame_24")->minimumHeight(), 240);

    // The three delay options exclude each other across their two frames.
    f.child<QRadioButton>("radioButton_DefaultDelay")->click();
    // radioButton_DefaultDelay sits in a different frame from the other two delay options, yet
    // clicking it still clears radioButton_RecordDelay.
    QVERIFY(!f.child<QRadioButton>("radioButton_RecordDelay")->isChecked());

    // Delay fields take whole numbers from 0 to 65535.
    for (const char *name : { "lineEdit_DelayNum", "lineEdit_DefaultDelayNum", "lineEdit_EnterDelayNum" }) {
        // pos is reused for every call. "65536" only has to be refused as Acceptable, since a
        // validator may call it Intermediate, but "-1" must be Invalid outright.
        const QValidator *validator = f.child<QLineEdit>(name)->validator();
        QVERIFY2(validator, name);
        int pos = 0;
        QString ok = QStringLiteral("65535"), tooBig = QStringLiteral("65536"), negative = QStringLiteral("-1");
        QCOMPARE(validator->validate(ok, pos), QValidator::Acceptable);
        QVERIFY(validator->validate(tooBig, pos) != QValidator::Acceptable);
        QCOMPARE(validator->validate(negative, pos), QValidator::Invalid);
    }

    // A language change puts the default delay and the insert panel's choices back.
    f.child<QLineEdit>("lineEdit_DefaultDelayNum")->setText(QStringLiteral("7"));
    // Both the default delay and the insert type are changed away from their defaults before
    // updataAllUI runs.
    f.child<QRadioButton>("radioButton_Mouse")->click();
    f.page->updataAllUI();
    QCOMPARE(f.child<QLineEdit>("lineEdit_DefaultDelayNum")->text(), QStringLiteral("100"));
    QVERIFY(f.child<QRadioButton>("radioButton_Key")->isChecked());
    // After updataAllUI the Key option is checked again, but the stacked widget stays on the Mouse
    // page that the click chose.
    QCOMPARE(f.child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(), QStringLiteral("page_Mouse"));

    // The theme keeps the toast readable and gives the widgets their colours.
    f.page->changAppTheme();
    // After changAppTheme, frame_Center's style sheet must address it by an object-name selector.
    QVERIFY(f.child<QFrame>("frame_Center")->styleSheet().contains(QLatin1String("QFrame#frame_Center")));
}

void TestDMacroPage::forwardsKeysWhileTabHidden_data()
{
    // vk, scan and extended are fed to the capture; usage is the value the page is expected to
    // forward.
    QTest::addColumn<int>("vk");
    QTest::addColumn<int>("scan");
    QTest::addColumn<int>("extended");
    QTest::addColumn<int>("usage");
    QTest::newRow("A") << 0x41 << 0x1E << 0 << 4;
    QTest::newRow("Enter") << 13 << 0x1C << 0 << 40;
    // The same vk and scan with the extended flag set must forward 88 instead of 40.
    QTest::newRow("keypad Enter") << 13 << 0x1C << 1 << 88;
    QTest::newRow("Muhenkan") << 235 << 0x7B << 0 << 139;
    // A key the tables do not know is still forwarded, with -1 as its usage.
    QTest::newRow("unknown key") << 0x87 << 0x76 << 0 << -1;
}

void TestDMacroPage::forwardsKeysWhileTabHidden()
{
    // The page is opened inactive, as a hidden tab. The spy records every forwarded event.
    QFETCH(int, vk);
    QFETCH(int, scan);
    QFETCH(int, extended);
    QFETCH(int, usage);
    QVERIFY(m_f->open(library(macro(1, QStringLiteral("Macro1"))), false));
    QSignalSpy forwarded(m_f->page.get(), &DMacroPage::sigHookKeyboardRecviveStream);
    // The remap page's key field installs the capture; the macro page's object hears every event.
    QCOMPARE(m_f->deviceHook->startHook(2), 1);
    // startHook(2) has just been checked to return 1, so the capture is installed before the tap.
    m_f->tap(vk, scan, extended);
    // One tap gives two emissions: {0, usage, 1} for the press and {0, usage, 0} for the release.
    QCOMPARE(forwarded.size(), 2);
    QCOMPARE(forwarded.at(0), (QList<QVariant> { 0, usage, 1 }));
    QCOMPARE(forwarded.at(1), (QList<QVariant> { 0, usage, 0 }));

    // Once the tab is shown nothing goes to the device page.
    m_f->page->setPageActive(true);
    // Once setPageActive(true) has run, the same tap adds nothing, so the count stays at 2.
    m_f->tap(vk, scan, extended);
    QCOMPARE(forwarded.size(), 2);
}

void TestDMacroPage::keyFieldShowsPressedKey()
{
    QVERIFY(m_f->open(library(macro(1, QStringLiteral("Macro1")))));
    Fixture &f = *m_f;
    // The page has to be shown and active before focus can move into a field.
    f.page->show();
    QVERIFY(QTest::qWaitForWindowActive(f.page.get()));
    auto *field = f.child<QLineEdit>("lineEdit_EnterKey");
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    // Putting focus in the key field is what installs the keyboard capture.
    QVERIFY(f.capture.isInstalled(vuq::InputCapture::Keyboard));

    f.capture.key(144, 0x45, 0); // Num Lock
    // Each captured key replaces the field's text with that key's name.
    QCOMPARE(field->text(), QStringLiteral("Num Lock"));
    f.capture.key(0x87, 0x76, 0); // a key the tables do not know empties the field
    QCOMPARE(field->text(), QString());
    f.capture.key(0x41, 0x1E, vuq::KeyFlagUp); // a release sets it as well
    QCOMPARE(field->text(), QStringLiteral("A"));
    // After a key has been shown the field's maxLength is 1, whereas the form starts with 128.
    QCOMPARE(field->maxLength(), 1);

    f.child<QLineEdit>("lineEdit_DefaultDelayNum")->setFocus();
    // Moving focus to another field removes the capture. QTRY_VERIFY waits because the focus
    // change need not take effect at once.
    QTRY_VERIFY(!f.capture.isInstalled(vuq::InputCapture::Keyboard));
}

void TestDMacroPage::listsMacrosByIndex()
{
    // The file lists indexes 10, 1, 2 in that order.
    const QString text = library(
        macro(10, QStringLiteral("Ten")) + macro(1, QStringLiteral("One"), kTwoKeys) + macro(2, QStringLiteral("Two")));
    QVERIFY(m_f->open(text));
    QStringList names;
    for (DMacroListItem *row : m_f->macroRows())
        names << row->macroIndex() + QLatin1Char(' ') + row->macroName();
    // Rows are ordered by numeric index, so 10 comes after 2; ordering by text would have put it
    // before 2.
    QCOMPARE(names, (QStringList { "1 One", "2 Two", "10 Ten" }));
    // The first macro is selected and its events shown with the total of their delays.
    QCOMPARE(m_f->page->currentMacroIndex(), QStringLiteral("1"));
    // Each row reads "caption explain delay", and the total is 0 + 15 + 30 + 40 = 85.
    QCOMPARE(m_f->shownEvents(), (QStringList { "A down 0", "A up 15", "B down 30", "B up 40" }));
    QCOMPARE(m_f->child<QLabel>("label_TotalTime")->text(), QStringLiteral("85 MS"));

    // A click on another macro shows its (empty) event list.
    m_f->clickRow(m_f->macroRows().at(1));
    // The second row holds macro 2, which has no items, so no event rows are left and the stack
    // switches to page_isEmpty.
    QCOMPARE(m_f->page->currentMacroIndex(), QStringLiteral("2"));
    QVERIFY(m_f->eventRows().isEmpty());
    QCOMPARE(
        m_f->child<QStackedWidget>("stackedWidget_2")->currentWidget()->objectName(), QStringLiteral("page_isEmpty"));
}

// The page lists its library at every showing: rows that show the file's list as it is stay (a library of a
// thousand macros takes seconds to build as rows), a changed file or theme makes them anew, and one row at a time is
// drawn as chosen.
void TestDMacroPage::listFollowsTheFileAndKeepsItsRows()
{
    const auto chosenRows = [this] {
        QStringList chosen;
        for (DMacroListItem *row : m_f->macroRows()) {
            // A row counts as chosen when its frame_5 style sheet has no ":hover" rule.
            if (!row->findChild<QFrame *>(QStringLiteral("frame_5"))->styleSheet().contains(QLatin1String(":hover")))
                chosen << row->macroIndex();
        }
        return chosen;
    };
    QVERIFY(m_f->open(library(macro(1, QStringLiteral("One"), kTwoKeys) + macro(2, QStringLiteral("Two"))
        + macro(3, QStringLiteral("Three")))));
    const QList<DMacroListItem *> rows = m_f->macroRows();
    // Choosing the third row marks only macro 3 as chosen.
    m_f->clickRow(rows.at(2));
    QCOMPARE(chosenRows(), QStringList { "3" });

    m_f->page->loadMacroList();
    // Reloading from an unchanged file keeps the very same row objects, compared by pointer, while
    // the selection goes back to the first macro and its four events.
    QCOMPARE(m_f->macroRows(), rows);
    QCOMPARE(m_f->page->currentMacroIndex(), QStringLiteral("1"));
    QCOMPARE(chosenRows(), QStringList { "1" });
    QCOMPARE(m_f->shownEvents().size(), 4);

    // Written by another hand meanwhile: a name changed.
    QVERIFY(writeText(QFile::decodeName(m_f->path), library(macro(1, QStringLiteral("One"), kTwoKeys)
        + macro(2, QStringLiteral("Second")) + macro(3, QStringLiteral("Three")))));
    // After the file is rewritten with a new name for macro 2, the reload must show the names the
    // file now holds, and macro 1 stays chosen.
    m_f->page->loadMacroList();
    QCOMPARE(m_f->macroList(), (QStringList { "1 One", "2 Second", "3 Three" }));
    QStringList shown;
    for (DMacroListItem *row : m_f->macroRows())
        shown << row->macroIndex() + QLatin1Char(' ') + row->macroName();
    QCOMPARE(shown, m_f->macroList());
    QCOMPARE(chosenRows(), QStringList { "1" });

    const QList<DMacroListItem *> renamed = m_f->macroRows();
    // A theme change replaces every row: none of the new rows is one of the old ones, and macro 1
    // is still the only one chosen.
    m_f->page->changAppTheme();
    QCOMPARE(m_f->macroRows().size(), 3);
    for (DMacroListItem *row : m_f->macroRows())
        QVERIFY(!renamed.contains(row));
    QCOMPARE(chosenRows(), QStringList { "1" });
}

void TestDMacroPage::addTakesSmallestFreeIndex_data()
{
    QTest::addColumn<QList<int>>("indexes");
    QTest::addColumn<QString>("added");
    // Add takes the smallest unused index: 1 for an empty library, 2 for {1, 3}, 11 for 1 to 10,
    // and 1 when only 2 exists. The new macro is named Macro plus that index.
    QTest::newRow("empty library") << QList<int> {} << "1 Macro1";
    QTest::newRow("1 and 3") << QList<int> { 1, 3 } << "2 Macro2";
    QTest::newRow("1 to 10") << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 } << "11 Macro11";
    QTest::newRow("2 only") << QList<int> { 2 } << "1 Macro1";
}

void TestDMacroPage::addTakesSmallestFreeIndex()
{
    QFETCH(QList<int>, indexes);
    QFETCH(QString, added);
    QString macros;
    for (int index : indexes)
        macros += macro(index, QStringLiteral("Macro%1").arg(index));
    QVERIFY(m_f->open(library(macros)));
    const QStringList before = m_f->macroList();
    // The library file is read before and after the click; it must gain exactly one macro, and the
    // list must show as many rows as the file holds.
    m_f->child<QPushButton>("pushButton_Add")->click();
    const QStringList after = m_f->macroList();
    QCOMPARE(after.size(), before.size() + 1);
    QVERIFY(after.contains(added));
    QCOMPARE(m_f->macroRows().size(), after.size());
    QCOMPARE(m_f->toast(), QStringLiteral("Add macro successful"));
}

void TestDMacroPage::fullLibraryTakesNoMacro_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("add") << "pushButton_Add";
    QTest::newRow("import") << "pushButton_Import";
}

void TestDMacroPage::fullLibraryTakesNoMacro()
{
    QFETCH(QString, button);
    QString macros;
    // Indexes 1 to kMaxMacroLibraryMacros fill the library to its limit.
    for (int index = 1; index <= vuq::kMaxMacroLibraryMacros; ++index)
        macros += macro(index, QStringLiteral("Macro%1").arg(index));
    QVERIFY(m_f->open(library(macros)));
    // The file's bytes are kept so the check after the click can prove that nothing was written.
    const QByteArray before = vuqtest::readFile(QFile::decodeName(m_f->path));
    const QString source = m_f->dir.filePath(QStringLiteral("Sample.xml"));
    QVERIFY(writeText(source, library(macro(1, QStringLiteral("Sample"), kTwoKeys))));
    // The chooser is given a valid source file so that an import gets as far as the limit check
    // instead of stopping at the dialog.
    m_f->chooser.answer = source;
    m_f->child<QPushButton>(button.toLatin1().constData())->click();
    QCOMPARE(m_f->toast(), QStringLiteral("The macro library is full: 1,000 macros"));
    // Neither button changes the file by a single byte, and the row count stays at the limit.
    QCOMPARE(vuqtest::readFile(QFile::decodeName(m_f->path)), before);
    QCOMPARE(m_f->macroRows().size(), vuq::kMaxMacroLibraryMacros);
}

void TestDMacroPage::importTakesEventsAndFileName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("added");
    // The new macro is named after the file name's text before its first dot, so "Tools.old.xml"
    // gives "Tools". ".x.xml" has nothing before its dot, so the name falls back to Macro plus the
    // new index.
    QTest::newRow("Sample.xml") << "Sample.xml"
                                << "6 Sample";
    QTest::newRow("Tools.old.xml") << "Tools.old.xml"
                                   << "6 Tools";
    QTest::newRow(".x.xml") << ".x.xml"
                            << "6 Macro6";
}

void TestDMacroPage::importTakesEventsAndFileName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, added);
    // With macros 1 and 5 present, the import lands at 6, one past the largest index, even though
    // 2 is free; Add would have taken 2.
    QVERIFY(m_f->open(library(macro(1, QStringLiteral("Macro1")) + macro(5, QStringLiteral("Macro5")))));
    const QString source = m_f->dir.filePath(fileName);
    // Of several macros the one with the greatest index is taken.
    QVERIFY(writeText(source,
        library(macro(3, QStringLiteral("Other"), kTwoKeys)
            + macro(7, QStringLiteral("Whatever"),
                keyPair(QStringLiteral("cccccccccccccccc"), 6, QStringLiteral("C"), 5, 9)))));
    m_f->chooser.answer = source;
    m_f->child<QPushButton>("pushButton_Import")->click();
    QCOMPARE(m_f->macroList(), (QStringList { "1 Macro1", "5 Macro5", added }));
    // The events of new macro 6 must match those of macro 7 in the source, the one with the
    // greater index, with marks left out of the comparison.
    QCOMPARE(describe(m_f->events("6")), describe(m_f->events("7", QFile::encodeName(source))));
    QCOMPARE(m_f->toast(), QStringLiteral("Import macro successful"));
    // The chooser records the caption, starting folder and filter it was called with.
    QCOMPARE(m_f->chooser.lastCaption, QStringLiteral("Open macro file"));
    // The test's home has no desktop folder: the dialog starts at home.
    QCOMPARE(m_f->chooser.lastFolder, QDir::homePath());
    QCOMPARE(m_f->chooser.lastFilter, QStringLiteral("Macro files(*.xml)"));
}

void TestDMacroPage::importRefusesFileWithoutMacro()
{
    QVERIFY(m_f->open(library(macro(1, QStringLiteral("Macro1")))));
    const QString source = m_f->dir.filePath(QStringLiteral("Empty.xml"));
    // The source is a valid library holding no macro at all.
    QVERIFY(writeText(source, library(QString())));
    m_f->chooser.answer = source;
    m_f->child<QPushButton>("pushButton_Import")->click();
    QCOMPARE(m_f->macroList(), QStringList { "1 Macro1" });
    QCOMPARE(m_f->toast(), QStringLiteral("The file holds no macro"));

    // Cancelling the dialog does nothing.
    m_f->chooser.answer.clear();
    // An empty answer stands for a cancelled dialog, and the list stays as it was.
    m_f->child<QPushButton>("pushButton_Import")->click();
    QCOMPARE(m_f->macroList(), QStringList { "1 Macro1" });
}

void TestDMacroPage::importRefusesADeeplyNestedFile()
{
    QVERIFY(m_f->open(library(macro(1, QStringLiteral("Macro1")))));
    // A macro whose events nest 20,000 levels deep: refused before it is parsed.
    const QString source = m_f->dir.filePath(QStringLiteral("Deep.xml"));
    // The macro itself is valid, but 20,000 nested a elements follow it inside Parameters.
    QVERIFY(writeText(source, library(macro(2, QStringLiteral("Deep")) + QStringLiteral("<a>").repeated(20000))));
    m_f->chooser.answer = source;
    m_f->child<QPushButton>("pushButton_Import")->click();
    // Nothing is added, and the toast gives the size-or-depth refusal.
    QCOMPARE(m_f->macroList(), QStringList { "1 Macro1" });
    QCOMPARE(m_f->toast(), QStringLiteral("The file is too large or too deeply nested to be imported"));
}

void TestDMacroPage::importKeepsToTheEventLimit_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refusal");
    // An empty refusal means the import is expected to succeed.
    QTest::newRow("40 events") << 40 << "Long" << QString();
    // As long as the editor lets a macro grow: a recording ends on a lone press when the row limit comes.
    QTest::newRow("41 events") << vuq::kLargestMacroEvents << "Long" << QString();
    // 42 events is one past the limit and is refused.
    QTest::newRow("42 events") << 42 << "Long"
                               << "The macro \"Long\" was not imported: it has 42 events, a macro holds at most 41";
    // With an empty name attribute, the toast names the macro after its file, "Long.xml".
    QTest::newRow("1,000 events, unnamed")
        << 1000 << ""
        << "The macro \"Long.xml\" was not imported: it has 1,000 events, a macro holds at most 41";
    // The name is the file's own text: its place markers stay as they are.
    QTest::newRow("a name with %1")
        << 1000 << "50%1 off"
        << "The macro \"50%1 off\" was not imported: it has 1,000 events, a macro holds at most 41";
    // Markers in the name, of any form, must reach the toast exactly as written.
    QTest::newRow("a name with %L3 and %2")
        << 42 << "%L3 %2 %99"
        << "The macro \"%L3 %2 %99\" was not imported: it has 42 events, a macro holds at most 41";
    // The list keeps 63 bytes of a name; a name cut to them says so.
    QTest::newRow("a name longer than the list keeps")
        << 42 << QString(70, QLatin1Char('n'))
        << QStringLiteral("The macro \"%1\" was not imported: it has 42 events, a macro holds at most 41")
               .arg(QString(63, QLatin1Char('n')) + QChar(0x2026));
    // A name of exactly 63 characters is shown whole, with no ellipsis; the row above cuts a
    // 70-character name to 63 and adds U+2026.
    QTest::newRow("a name as long as the list keeps")
        << 42 << QString(63, QLatin1Char('n'))
        << QStringLiteral("The macro \"%1\" was not imported: it has 42 events, a macro holds at most 41")
               .arg(QString(63, QLatin1Char('n')));
}

// A hand-made macro longer than the editor lets one grow is not taken into the library, which is sized for those;
// the toast names the macro, its events and the limit.
void TestDMacroPage::importKeepsToTheEventLimit()
{
    // count is the number of events to write, name the macro's name attribute, and refusal the
    // expected toast.
    QFETCH(int, count);
    QFETCH(QString, name);
    QFETCH(QString, refusal);
    QVERIFY(m_f->open(library(macro(1, QStringLiteral("Macro1")))));
    // The library's bytes are kept so a refused import can be shown to have written nothing.
    const QByteArray before = vuqtest::readFile(QFile::decodeName(m_f->path));
    QString events;
    // Each pair gets a distinct 16-character mark: i is padded on the left with 'm', so i = 3
    // gives fifteen 'm' followed by 3.
    for (int i = 0; i < count / 2; ++i)
        events += keyPair(QStringLiteral("%1").arg(i, 16, 10, QLatin1Char('m')), 4, QStringLiteral("A"));
    // An odd count ends with a lone press; for 41 that is 20 pairs plus one, making 41.
    if (count % 2)
        events += item(QStringLiteral("zzzzzzzzzzzzzzzz"), 0, QStringLiteral("key"), 5, QStringLiteral("B"),
            QStringLiteral("down"));
    const QString source = m_f->dir.filePath(QStringLiteral("Long.xml"));
    QVERIFY(writeText(source, library(macro(2, name, events))));
    m_f->chooser.answer = source;
    // When a refusal is expected, the "macro import refused" warning must appear; QtTest fails the
    // test if an expected message never arrives.
    if (!refusal.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("macro import refused")));
    m_f->child<QPushButton>("pushButton_Import")->click();
    if (refusal.isEmpty()) {
        QCOMPARE(m_f->toast(), QStringLiteral("Import macro successful"));
        QCOMPARE(m_f->events("2").size(), count);
    } else {
        QCOMPARE(m_f->toast(), refusal);
        // Inside the page and clear of its buttons and fields: Insert stays free to press while it reads.
        const CbNotice *notice = m_f->page->findChild<CbNotice *>();
        // The notice has to lie inside the page.
        QVERIFY(m_f->page->rect().contains(notice->geometry()));
        for (const QWidget *control : m_f->page->findChildren<QWidget *>()) {
            // Only visible buttons and line edits are checked for overlap, using their rectangles
            // mapped into page coordinates.
            if ((qobject_cast<const QAbstractButton *>(control) || qobject_cast<const QLineEdit *>(control))
                && control->isVisibleTo(m_f->page.get()))
                QVERIFY2(!notice->geometry().intersects(
                             QRect(control->mapTo(m_f->page.get(), QPoint()), control->size())),
                    qPrintable(control->objectName()));
        }
        // Long enough to need more than the usual moment: it stays until it can be read.
        const QPropertyAnimation *run = notice->findChild<QPropertyAnimation *>();
        // The notice's animation must last the refusal's reading time plus 1000.
        QCOMPARE(run->duration(), CbNotice::readingTime(refusal) + 1000);
        QCOMPARE(m_f->macroList(), QStringList { "1 Macro1" });
        // The library file is unchanged byte for byte.
        QCOMPARE(vuqtest::readFile(QFile::decodeName(m_f->path)), before);
    }
}

// A hand-edited library may hold the largest number; there is none after it, and an import says so and writes
// nothing, the second time as the first.
void TestDMacroPage::importAfterTheLargestNumberAddsNothing()
{
    // 2147483647 is the largest int, so no index can follow it.
    QVERIFY(m_f->open(library(macro(1, QStringLiteral("Macro1")) + macro(2147483647, QStringLiteral("Top")))));
    const QByteArray before = vuqtest::readFile(QFile::decodeName(m_f->path));
    const QString source = m_f->dir.filePath(QStringLiteral("Sample.xml"));
    QVERIFY(writeText(source, library(macro(1, QStringLiteral("Sample"), kTwoKeys))));
    m_f->chooser.answer = source;
    // Two attempts are made so the second import is seen to fail in the same way as the first,
    // with the same warning, the same toast and an unchanged file.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no macro number left after 2147483647")));
        m_f->child<QPushButton>("pushButton_Import")->click();
        QCOMPARE(m_f->toast(), QStringLiteral("Import macro failed"));
        QCOMPARE(vuqtest::readFile(QFile::decodeName(m_f->path)), before);
    }
    // Both original rows remain.
    QCOMPARE(m_f->macroRows().size(), 2);
}

void TestDMacroPage::exportWritesOneMacroFile()
{
    QVERIFY(m_f->open(library(macro(1, QStringLiteral("Macro1")) + macro(2, QStringLiteral("Macro2"), kTwoKeys))));
    QTemporaryDir target;
    // For export the chooser answers with a folder, not a file.
    m_f->chooser.answer = target.path();
    // Emitting the row's export signal directly bypasses the row's menu.
    emit m_f->macroRows().at(1)->sigExportMacroChildList(QStringLiteral("2"), QStringLiteral("Macro2"));
    QCOMPARE(m_f->toast(), QStringLiteral("Export macro successful"));

    // The exported file is named after the macro, with .xml added, inside the chosen folder.
    const QByteArray file = QFile::encodeName(target.filePath(QStringLiteral("Macro2.xml")));
    QVERIFY(QFile::exists(QFile::decodeName(file)));
    QCOMPARE(m_f->xml.getProfileIndex(file.constData()), 1);
    // The exported file holds only macro 2, under its own index.
    QCOMPARE(m_f->macroList(file), QStringList { "2 Macro2" });
    const QList<MacroEventInfo> exported = m_f->events("2", file);
    const QList<MacroEventInfo> original = m_f->events("2");
    QCOMPARE(describe(exported), describe(original));
    // Marks are compared as well for one event, the third, to show that they are copied into the
    // export.
    QCOMPARE(QByteArray(exported.at(2).mark), QByteArray(original.at(2).mark));

    // Imported into another library it keeps the name.
    Fixture other;
    // This second fixture owns its own temporary folder and library, separate from m_f.
    QVERIFY(other.open(library(macro(4, QStringLiteral("Macro4")))));
    other.chooser.answer = QFile::decodeName(file);
    other.child<QPushButton>("pushButton_Import")->click();
    // With macro 4 present the import takes 5, and the name Macro2 comes from the exported file's
    // name.
    QCOMPARE(other.macroList(), (QStringList { "4 Macro4", "5 Macro2" }));
    QCOMPARE(describe(other.events("5")), describe(original));
}

void TestDMacroPage::exportNamesStayInsideFolder()
{
    // The macro's name is "../escape".
    QVERIFY(m_f->open(library(macro(1, QStringLiteral("../escape")))));
    QTemporaryDir target;
    QVERIFY(QDir(target.path()).mkdir(QStringLiteral("inner")));
    const QString inner = target.filePath(QStringLiteral("inner"));
    m_f->chooser.answer = inner;
    emit m_f->macroRows().at(0)->sigExportMacroChildList(QStringLiteral("1"), QStringLiteral("../escape"));
    QCOMPARE(m_f->toast(), QStringLiteral("Export macro successful"));
    // Nothing may be written into the parent folder.
    QCOMPARE(QDir(target.path()).entryList(QDir::Files), QStringList());
    // QDir::Hidden is included so that a file whose name starts with a dot would still be listed
    // and counted.
    const QStringList written = QDir(inner).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(written.size(), 1);
    // Exactly one file is written into the chosen folder, and its name does not start with a dot.
    QVERIFY(!written.first().startsWith(QLatin1Char('.')));
}

void TestDMacroPage::exportFailureIsReported()
{
    QVERIFY(m_f->open(library(macro(1, QStringLiteral("Macro1"), kTwoKeys))));
    // The answer is a folder path that does not exist.
    m_f->chooser.answer = m_f->dir.filePath(QStringLiteral("no/such/folder"));
    emit m_f->macroRows().at(0)->sigExportMacroChildList(QStringLiteral("1"), QStringLiteral("Macro1"));
    QCOMPARE(m_f->toast(), QStringLiteral("Export macro failed"));

    // An empty answer means no folder was chosen, so the page asks for one instead.
    m_f->chooser.answer.clear();
    emit m_f->macroRows().at(0)->sigExportMacroChildList(QStringLiteral("1"), QStringLiteral("Macro1"));
    QCOMPARE(m_f->toast(), QStringLiteral("Please select save directory first"));
    QCOMPARE(m_f->chooser.lastCaption, QStringLiteral("Save directory"));
}

void TestDMacroPage::libraryWriteFailureIsReported()
{
    // The library is removed after the page has loaded it.
    QVERIFY(m_f->open(library(macro(1, QStringLiteral("Macro1"), kTwoKeys))));
    // The library is gone under the page: no change can be written.
    QVERIFY(QFile::remove(QFile::decodeName(m_f->path)));
    // Deleting fails and the row stays.
    emit m_f->macroRows().at(0)->sigDeleteMacro(QStringLiteral("1"), QStringLiteral("Macro1"));
    QCOMPARE(m_f->toast(), QStringLiteral("Delete macro failed"));
    QCOMPARE(m_f->macroRows().size(), 1);
    // Adding fails too.
    m_f->child<QPushButton>("pushButton_Add")->click();
    QCOMPARE(m_f->toast(), QStringLiteral("Add macro failed"));
}

void TestDMacroPage::emptyListShowsThePanelColour()
{
    QVERIFY(m_f->open(library(QString())));
    // Theme 0 is loaded and applied before the page is shown.
    DDataManager::getInstance()->loadThemeConfig(0);
    m_f->page->changAppTheme();
    m_f->page->show();
    auto *list = m_f->child<QScrollArea>("scrollArea_2");
    // A single pixel at (10, 10) inside the macro list is grabbed from the window.
    const QColor shown = list->window()
                             ->grab(QRect(list->mapTo(list->window(), QPoint(10, 10)), QSize(1, 1)))
                             .toImage()
                             .pixelColor(0, 0);
    // The list's own background is next to transparent: the panel behind it shows, never black.
    const QStringList rgb = DDataManager::getInstance()->getThemeColors().MacroLeftBgColor.split(
        QRegularExpression(QStringLiteral("[.,]")));
    // MacroLeftBgColor must split on dots or commas into exactly three numbers, which give the
    // red, green and blue expected in that pixel.
    QCOMPARE(rgb.size(), 3);
    QCOMPARE(shown, QColor(rgb.at(0).toInt(), rgb.at(1).toInt(), rgb.at(2).toInt()));
}

void TestDMacroPage::deleteSelectedSelectsFirst()
{
    // Macros 1 and 3 hold events; macro 2 holds none.
    QVERIFY(m_f->open(library(macro(1, QStringLiteral("Macro1"), kTwoKeys) + macro(2, QStringLiteral("Macro2"))
        + macro(3, QStringLiteral("Macro3"), keyPair(QStringLiteral("cccccccccccccccc"), 6, QStringLiteral("C"))))));
    m_f->clickRow(m_f->macroRows().at(2));
    QCOMPARE(m_f->page->currentMacroIndex(), QStringLiteral("3"));
    // Deleting another macro keeps the selection.
    emit m_f->macroRows().at(1)->sigDeleteMacro(QStringLiteral("2"), QStringLiteral("Macro2"));
    // Deleting macro 2 while macro 3 is selected leaves macro 3 selected.
    QCOMPARE(m_f->page->currentMacroIndex(), QStringLiteral("3"));
    QCOMPARE(m_f->toast(), QStringLiteral("Delete macro successful"));
    // Deleting the selected one selects the first and shows its events.
    emit m_f->macroRows().at(1)->sigDeleteMacro(QStringLiteral("3"), QStringLiteral("Macro3"));
    // Once macro 2 is gone, row 1 holds macro 3. Deleting that selected macro leaves only macro 1,
    // which becomes selected with its four events.
    QCOMPARE(m_f->macroList(), QStringList { "1 Macro1" });
    QCOMPARE(m_f->page->currentMacroIndex(), QStringLiteral("1"));
    QCOMPARE(m_f->shownEvents().size(), 4);
}

void TestDMacroPage::deleteLastMacroClearsEverything()
{
    QVERIFY(m_f->open(library(macro(1, QStringLiteral("Macro1"), kTwoKeys))));
    // The spy counts sigMacroListHaveChanged from the moment the only macro is deleted.
    QSignalSpy changed(m_f->page.get(), &DMacroPage::sigMacroListHaveChanged);
    emit m_f->macroRows().at(0)->sigDeleteMacro(QStringLiteral("1"), QStringLiteral("Macro1"));
    // QTRY_VERIFY waits until the event rows have gone.
    QTRY_VERIFY(m_f->eventRows().isEmpty());
    QVERIFY(m_f->page->currentMacroIndex().isEmpty());
    QCOMPARE(m_f->child<QLabel>("label_TotalTime")->text(), QStringLiteral("0 MS"));
    QCOMPARE(
        m_f->child<QStackedWidget>("stackedWidget_2")->currentWidget()->objectName(), QStringLiteral("page_isEmpty"));
    // Nothing brings the deleted macro back.
    m_f->child<QPushButton>("pushButton_ClearMacroLst")->click();
    // With nothing selected, Clear is refused with a toast.
    QCOMPARE(m_f->toast(), QStringLiteral("Please select a macro first"));
    // Insert is refused with a toast as well.
    m_f->child<QPushButton>("pushButton_InsertMacro")->click();
    QCOMPARE(m_f->toast(), QStringLiteral("Please select a specific location first"));
    QCOMPARE(m_f->macroList(), QStringList());
    // The file stays empty, and sigMacroListHaveChanged is never emitted.
    QCOMPARE(changed.size(), 0);
}

void TestDMacroPage::deleteOfVanishedMacroSaysSo_data()
{
    QTest::addColumn<int>("row");
    // Row 0 holds macro 1, which is selected on opening; row 1 holds macro 2.
    QTest::newRow("the selected macro") << 0;
    QTest::newRow("another macro") << 1;
}

// Another program took the macro out of the file before the user deleted it: there was nothing to delete, nothing
// failed to be written, and the list is read again.
void TestDMacroPage::deleteOfVanishedMacroSaysSo()
{
    QFETCH(int, row);
    QVERIFY(m_f->open(library(macro(1, QStringLiteral("Macro1"), kTwoKeys) + macro(2, QStringLiteral("Macro2"))
        + macro(3, QStringLiteral("Macro3")))));
    const QString index = QString::number(row + 1);
    // The macro is removed straight from the file through xml, behind the page's back.
    QVERIFY(m_f->xml.deleteNodeByValue(m_f->path.constData(), index.toLatin1().constData()));
    const QByteArray before = vuqtest::readFile(QFile::decodeName(m_f->path));
    // The log collects the warnings raised from here until the end of the test.
    const WarningLog log;
    emit m_f->macroRows().at(row)->sigDeleteMacro(index, QStringLiteral("Macro%1").arg(index));
    QCOMPARE(m_f->toast(), QStringLiteral("The macro is no longer in the macro file; the list was read again"));
    // There must be no "could not be written" warning and exactly one "is no longer in the macro
    // library" warning.
    QCOMPARE(log.count(QStringLiteral("could not be written")), 0);
    QCOMPARE(log.count(QStringLiteral("is no longer in the macro library")), 1);
    // The file is left exactly as the outside deletion left it.
    QCOMPARE(vuqtest::readFile(QFile::decodeName(m_f->path)), before);
    QStringList shown;
    for (DMacroListItem *macroRow : m_f->macroRows())
        shown << macroRow->macroIndex();
    QCOMPARE(shown, row == 0 ? QStringList({ "2", "3" }) : QStringList({ "1", "3" }));
    // After the list is read again, the first remaining macro is selected, whichever row was
    // deleted.
    QCOMPARE(m_f->page->currentMacroIndex(), shown.first());
}

void TestDMacroPage::renameKeepsNewNameThroughClear()
{
    QVERIFY(m_f->open(library(macro(1, QStringLiteral("Macro1"), kTwoKeys))));
    DMacroListItem *row = m_f->macroRows().at(0);
    // A double-click must also emit the row's click signal.
    QSignalSpy clicked(row, &DMacroListItem::sigMacroItemMouseClicked);
    QTest::mouseDClick(row, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!clicked.isEmpty());
    auto *field = row->findChild<QLineEdit *>(QStringLiteral("lineEdit_MacroName"));
    // Either the name field is visible or the row's stack shows page_ModifyName.
    QVERIFY(field->isVisible()
        || row->findChild<QStackedWidget *>()->currentWidget()->objectName() == QLatin1String("page_ModifyName"));
    QCOMPARE(field->text(), QStringLiteral("Macro1"));

    field->clear();
    row->findChild<QPushButton *>(QStringLiteral("pushButton_Save"))->click();
    // An empty name is refused, and the name is not changed.
    QCOMPARE(m_f->toast(), QStringLiteral("Macro name can't be empty"));
    field->setText(QString::fromUtf8("宏 一"));
    row->findChild<QPushButton *>(QStringLiteral("pushButton_Save"))->click();
    QCOMPARE(m_f->toast(), QStringLiteral("Modify macro name successful"));
    // A name with non-ASCII characters and a space is saved as typed.
    QCOMPARE(m_f->macroList(), QStringList { QString::fromUtf8("1 宏 一") });

    // Clearing writes the macro's entry again under its new name.
    m_f->child<QPushButton>("pushButton_ClearMacroLst")->click();
    // After Clear the macro keeps its new name and holds no events.
    QCOMPARE(m_f->macroList(), QStringList { QString::fromUtf8("1 宏 一") });
    QVERIFY(m_f->events("1").isEmpty());
}

void TestDMacroPage::menuBubbleIsReused()
{
    QVERIFY(m_f->open(library(macro(1, QStringLiteral("Macro1")))));
    DMacroListItem *row = m_f->macroRows().at(0);
    auto *menuButton = row->findChild<QPushButton *>(QStringLiteral("pushButton_MacroOperate"));
    QSignalSpy exported(row, &DMacroListItem::sigExportMacroChildList);
    // The menu button is clicked twice.
    menuButton->click();
    menuButton->click();
    // The second click does not add a second bubble; the row still holds one ArrowWidget.
    QCOMPARE(row->findChildren<ArrowWidget *>().size(), 1);
    // onMacroExport is called directly; it emits the export signal once, carrying the macro's
    // index and name.
    row->onMacroExport();
    QCOMPARE(exported.size(), 1);
    QCOMPARE(exported.at(0), (QList<QVariant> { QStringLiteral("1"), QStringLiteral("Macro1") }));
}

// QTEST_MAIN defines main for this test class. The two functions after it are still slots declared
// in the class, so QtTest runs them like the others.
QTEST_MAIN(TestDMacroPage)
void TestDMacroPage::macroNamesRead_data()
{
    // addThemeRows supplies the int theme column that macroNamesRead fetches.
    vuqtest::addThemeRows();
}

// The names in the macro list, chosen and not, read at 4.5:1 on the page as it stands on the main window.
void TestDMacroPage::macroNamesRead()
{
    QFETCH(int, theme);
    QVERIFY(m_f->open(library(macro(1, QStringLiteral("Macro one"), kTwoKeys) + macro(2, QStringLiteral("Macro two")))));
    DDataManager *data = DDataManager::getInstance();
    // The background image is switched off before the theme is loaded.
    data->setBgImageIsUsing(false);
    data->loadThemeConfig(theme);
    m_f->page->changAppTheme();
    // The page is placed as it stands on the main window.
    vuqtest::standOnMainWindow(m_f->page.get());
    m_f->page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_f->page.get()));
    QCOMPARE(m_f->macroRows().size(), 2);

    // The whole page is grabbed once as RGB32, and each row's text is read from that one image.
    const QImage drawn = m_f->page->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QList<vuqtest::Reading> readings;
    for (DMacroListItem *row : m_f->macroRows())
        readings += vuqtest::readTexts(m_f->page.get(), drawn, row);
    // At least one reading is expected per row.
    QVERIFY(readings.size() >= 2);
    // weakReadings lists every reading that falls short; an empty result means every name passes,
    // and otherwise the list becomes the failure message.
    const QString weak = vuqtest::weakReadings(readings);
    QVERIFY2(weak.isEmpty(), qPrintable(weak));
}

#include "tst_dmacropage.moc"
