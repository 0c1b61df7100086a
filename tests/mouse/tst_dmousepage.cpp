// The mouse button page: its caption boxes from the layout file, the captions of the assignments, the key codes
// of its slots and the order of a click's report and selection.
#include "data/customkeyinfo.h"
#include "data/recordtext.h"
#include "data/xmlinterface.h"
#include "ui/mainwidget/devicePage/mouse/dmousepage.h"

#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// The key code that setKeyNameMap names "A" in captions(). The remap row with value 4 and each
// combination row ending in ",4" get their "A" from this entry. A code with no entry, such as 250,
// has no name.
constexpr int kUsageA = 4;
// The code that selects button 1, the "Dpi Loop" box. Each caption check below passes it to
// setMouseKeyInfo and then reads button(1).
constexpr int kDpiLoopCode = 32;

// Builds an assignment from text fields, with repeatNum fixed at "1" and keyCode fixed at "32".
// The slot it lands on comes from the code passed to setMouseKeyInfo, not from this keyCode, as
// keyCodesChooseTheirSlot shows with codes 16 and 8.
CustomKeyInfo assignment(const QByteArray &kind, const QByteArray &value, const QByteArray &mode = "1")
{
    CustomKeyInfo info;
    vuq::setRecordText(info.keyCode, "32");
    vuq::setRecordText(info.operateType, kind);
    vuq::setRecordText(info.mode, mode);
    vuq::setRecordText(info.repeatNum, "1");
    vuq::setRecordText(info.Value, value);
    return info;
}

// Marks the texts of the device page's translation context, where the key and button captions live.
class MarkingTranslator : public QTranslator
{
public:
    // Answers only for the DDevicePage context and wraps the source text in angle brackets, so a
    // translated caption can be told from a raw one. The null string it returns for any other
    // context leaves those texts untranslated.
    QString translate(const char *context, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        return qstrcmp(context, "DDevicePage") == 0
            ? QLatin1Char('<') + QString::fromUtf8(sourceText) + QLatin1Char('>')
            : QString();
    }
    // Reports the translator as holding translations, although no file is loaded into it.
    bool isEmpty() const override { return false; }
};

} // namespace

// Every test function builds its own page, but all of them share m_xml and the two XML files that
// initTestCase writes once.
class TestDMousePage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void boxesFollowTheLayout();
    void unknownModelStaysUnloaded();
    void captions_data();
    void captions();
    void captionsAreTranslatedWithTheKeyCaptions();
    void longCaptionIsShortenedWithTheWholeAsToolTip();
    void profileFileOnALongPath();
    void keyCodesChooseTheirSlot();
    void clickReportsBeforeTheSelectionIsStored();

private:
    // Holds both XML files and the long-path folder of profileFileOnALongPath. QTemporaryDir
    // deletes it together with the test object.
    QTemporaryDir m_dir;
    xmlInterface m_xml;
    // Kept as members because the pages receive constData() pointers into these arrays, and those
    // pointers must stay valid for as long as a page can read the files.
    QByteArray m_profilePath;
    QByteArray m_libraryPath;
};

void TestDMousePage::initTestCase()
{
    // The macro names come from the library the page is given, the profile names from its profile file.
    m_libraryPath = QFile::encodeName(m_dir.filePath(QStringLiteral("dulvexMacro.xml")));
    // Macro 3, named "Macro3", is the only macro in the library. So the captions rows with value 3
    // show "Macro3", and the row with value 8 shows nothing before the colon.
    QVERIFY(m_xml.createXmlFile(m_libraryPath.constData()));
    QVERIFY(m_xml.addMacroNode(m_libraryPath.constData(), "3", "Macro3"));
    m_profilePath = QFile::encodeName(m_dir.filePath(QStringLiteral("dulvexProFile.xml")));
    QVERIFY(m_xml.createXmlFile(m_profilePath.constData()));
    // Profile 2, named "Shooter", is the only profile in this file, so a switch to profile 9
    // yields an empty caption.
    QVERIFY(m_xml.addProfileConfig(m_profilePath.constData(), "2", "Shooter", "", "", 1));
}

void TestDMousePage::boxesFollowTheLayout()
{
    DMousePage page(QStringLiteral("Kq9"));
    QSignalSpy loaded(&page, &DMousePage::sigMouseInfoAlreadyLoad);
    // Button 1 is hidden until a layout is loaded. unknownModelStaysUnloaded shows that it stays
    // hidden when no layout loads.
    QVERIFY(page.button(1)->isHidden());
    page.loadMouseInfo(QStringLiteral("Kq9"));
    QCOMPARE(loaded.count(), 1);
    // The page takes a fixed 700 x 210 size once the layout is read.
    QCOMPARE(page.size(), QSize(700, 210));
    QCOMPARE(page.getSupportEnableXY(), 1);

    // 125 x 20 boxes: the left ones end 4 pixels before the callout, the right ones start 6 after it.
    QCOMPARE(page.button(0)->geometry(), QRect(41, 15, 125, 20));
    QCOMPARE(page.button(3)->geometry(), QRect(41, 160, 125, 20));
    // The built-in layout ends button 4's callout at x 530, and 530 + 6 gives 536. On the left, 41
    // + 125 = 166, which puts that callout end at 170.
    QCOMPARE(page.button(4)->geometry(), QRect(536, 15, 125, 20));
    QCOMPARE(page.button(7)->geometry(), QRect(536, 160, 125, 20));
    for (int slot = 0; slot < DMousePage::kSlotCount; ++slot)
        QVERIFY2(!page.button(slot)->isHidden(), qPrintable(QString::number(slot)));

    // The left button and the right-hand side pair cannot be chosen; the left button has no tool tip.
    QCOMPARE(page.button(0)->objectName(), QStringLiteral("Pushbutton_leftMouse"));
    QList<bool> enabled;
    for (int slot = 0; slot < DMousePage::kSlotCount; ++slot)
        enabled << page.button(slot)->isEnabled();
    // Slots 0, 6 and 7 are disabled: the left click and the pair on the right-hand side. Slots 1
    // to 5 can be chosen.
    QCOMPARE(enabled, QList<bool>({ false, true, true, true, true, true, false, false }));
    QVERIFY(page.button(0)->toolTip().isEmpty());
    // An enabled box's tool tip is its caption, here the layout's default "Center Click".
    QCOMPARE(page.button(5)->toolTip(), QStringLiteral("Center Click"));

    // The ones that cannot be chosen look so: drawn in the left button's colour, not the others'.
    for (int slot = 0; slot < DMousePage::kSlotCount; ++slot)
        page.button(slot)->ensurePolished();
    const QColor leftColour = page.button(0)->palette().color(QPalette::ButtonText);
    QCOMPARE(page.button(6)->palette().color(QPalette::ButtonText), leftColour);
    QCOMPARE(page.button(7)->palette().color(QPalette::ButtonText), leftColour);
    // Center Click is enabled, so its colour must differ from the left button's. This keeps the
    // check from passing when every box shares one colour.
    QVERIFY(page.button(5)->palette().color(QPalette::ButtonText) != leftColour);
}

// A model without a layout file emits no load signal and leaves the boxes as they were
// constructed: the left button visible, the others hidden.
void TestDMousePage::unknownModelStaysUnloaded()
{
    DMousePage page(QStringLiteral("NoSuchMouse"));
    QSignalSpy loaded(&page, &DMousePage::sigMouseInfoAlreadyLoad);
    page.loadMouseInfo(QStringLiteral("NoSuchMouse"));
    QCOMPARE(loaded.count(), 0);
    QVERIFY(!page.isMouseInfoLoaded());
    QVERIFY(!page.button(0)->isHidden());
    QVERIFY(page.button(4)->isHidden());
}

// The kinds are operateType codes 0 to 9; -1 and 10 fall outside and show "Unknow". For kind 2 the
// value is "mask,key": "3,4" sets mask bits 0 and 1, read as L_CTRL and L_SHIFT, and key 4 gives
// "A". In "384,4" the 256 bit is dropped, and the remaining 128 reads as R_WIN. Without a comma,
// "1" is taken as the mask alone. An unnamed key empties the whole combination caption, while a
// remap to that key shows "Unknow".
void TestDMousePage::captions_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QString>("caption");

    QTest::newRow("remap") << QByteArray("0") << QByteArray("4") << QByteArray("1") << "A";
    QTest::newRow("remap to a key without a name")
        << QByteArray("0") << QByteArray("250") << QByteArray("1") << "Unknow";
    // A macro caption is "name:mode". Mode "1" reads "Play once", "2" reads "Play multiple times"
    // and "4" reads "Play while assigned key is pressed".
    QTest::newRow("macro played once") << QByteArray("1") << QByteArray("3") << QByteArray("1") << "Macro3:Play once";
    QTest::newRow("macro held") << QByteArray("1") << QByteArray("3") << QByteArray("4")
                                << "Macro3:Play while assigned key is pressed";
    QTest::newRow("macro the library lacks")
        << QByteArray("1") << QByteArray("8") << QByteArray("2") << ":Play multiple times";
    QTest::newRow("combination") << QByteArray("2") << QByteArray("3,4") << QByteArray("1") << "L_CTRL+L_SHIFT+A";
    QTest::newRow("combination without modifiers") << QByteArray("2") << QByteArray("0,4") << QByteArray("1") << "A";
    QTest::newRow("combination with an unnamed key") << QByteArray("2") << QByteArray("0,250") << QByteArray("1") << "";
    QTest::newRow("mask bits above 7") << QByteArray("2") << QByteArray("384,4") << QByteArray("1") << "R_WIN+A";
    QTest::newRow("combination without a comma") << QByteArray("2") << QByteArray("1") << QByteArray("1") << "L_CTRL";
    QTest::newRow("multimedia 7") << QByteArray("3") << QByteArray("7") << QByteArray("1") << "Unknow";
    QTest::newRow("multimedia 12") << QByteArray("3") << QByteArray("12") << QByteArray("1") << "Email";
    QTest::newRow("mouse function 7") << QByteArray("4") << QByteArray("7") << QByteArray("1") << "Sniper Key";
    QTest::newRow("mouse function 8") << QByteArray("4") << QByteArray("8") << QByteArray("1") << "Unknow";
    QTest::newRow("disable") << QByteArray("5") << QByteArray("-1") << QByteArray("1") << "Disable";
    QTest::newRow("text") << QByteArray("6") << QByteArray("gr\xc3\xbc\xc3\x9f") << QByteArray("1")
                          << QString::fromUtf8("gr\xc3\xbc\xc3\x9f");
    QTest::newRow("profile switch") << QByteArray("7") << QByteArray("2") << QByteArray("1") << "Shooter";
    QTest::newRow("switch to a missing profile") << QByteArray("7") << QByteArray("9") << QByteArray("1") << "";
    // Only the part after the last '/' is shown. Backslashes are not treated as separators, so the
    // Windows-style path stays whole.
    QTest::newRow("launch path") << QByteArray("8") << QByteArray("/usr/bin/gimp") << QByteArray("1") << "gimp";
    QTest::newRow("launch path with backslashes")
        << QByteArray("8") << QByteArray("C:\\Tools\\app.exe") << QByteArray("1") << "C:\\Tools\\app.exe";
    // Shortcut 1 has an empty caption, shortcut 2 has a name, and shortcut 12 falls back to
    // "Unknow".
    QTest::newRow("shortcut 1") << QByteArray("9") << QByteArray("1") << QByteArray("1") << "";
    QTest::newRow("shortcut 2") << QByteArray("9") << QByteArray("2") << QByteArray("1") << "Show desktop";
    QTest::newRow("shortcut 12") << QByteArray("9") << QByteArray("12") << QByteArray("1") << "Unknow";
    QTest::newRow("no kind") << QByteArray("-1") << QByteArray("-1") << QByteArray("1") << "Unknow";
    QTest::newRow("kind 10") << QByteArray("10") << QByteArray("1") << QByteArray("1") << "Unknow";
}

void TestDMousePage::captions()
{
    QFETCH(QByteArray, kind);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, mode);
    QFETCH(QString, caption);

    // Each row gets a fresh page, so no caption carries over from the row before.
    DMousePage page(QStringLiteral("Kq9"));
    page.setKeyNameMap({ { kUsageA, QStringLiteral("A") } });
    page.setXmlInterface(&m_xml);
    page.setMacroFilePath(m_libraryPath.constData());
    page.setProfilePath(m_profilePath.constData());
    page.setMouseKeyInfo(kDpiLoopCode, assignment(kind, value, mode));
    // The button shows the caption, shortened when it is wider than the box; the tool tip holds it whole.
    const QString shown = page.button(1)->text();
    // An elided caption passes when it ends in the ellipsis U+2026 and the text before the
    // ellipsis begins the expected caption. For example, "Macro3:Play wh…" matches "Macro3:Play
    // while assigned key is pressed".
    QVERIFY2(
        shown == caption || (shown.endsWith(QChar(0x2026)) && caption.startsWith(shown.chopped(1))), qPrintable(shown));
    // The tool tip holds the whole caption whether or not the button text is elided, so it is
    // compared exactly.
    QCOMPARE(page.button(1)->toolTip(), caption);
}

void TestDMousePage::captionsAreTranslatedWithTheKeyCaptions()
{
    MarkingTranslator translator;
    // The translator is installed application-wide, so it is removed at the end to keep the later
    // tests in this process from seeing marked captions.
    QCoreApplication::installTranslator(&translator);
    DMousePage page(QStringLiteral("Kq9"));
    // Every expected tip is bracketed. So "Disable", "Show desktop" and the "Unknow" fallback,
    // both of a shortcut and of an unnamed remap key, are all looked up in the DDevicePage
    // context.
    const QList<QPair<CustomKeyInfo, QString>> cases = {
        { assignment("5", "-1"), QStringLiteral("<Disable>") },
        { assignment("9", "2"), QStringLiteral("<Show desktop>") },
        { assignment("9", "12"), QStringLiteral("<Unknow>") },
        { assignment("0", "250"), QStringLiteral("<Unknow>") },
    };
    for (const auto &c : cases) {
        page.setMouseKeyInfo(kDpiLoopCode, c.first);
        QCOMPARE(page.button(1)->toolTip(), c.second);
    }
    QCoreApplication::removeTranslator(&translator);
}

void TestDMousePage::profileFileOnALongPath()
{
    // A profile file deeper than 255 bytes is read where it lies.
    const QString folder
        = m_dir.filePath(QString(120, QLatin1Char('a')) + QLatin1Char('/') + QString(120, QLatin1Char('b')));
    QVERIFY(QDir().mkpath(folder));
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/dulvexProFile.xml"));
    // This check guards the premise of the test. The two 120-byte folder names alone push the path
    // past 255 bytes, so the read below really goes through a long path.
    QVERIFY(path.size() > 255);
    QVERIFY(m_xml.createXmlFile(path.constData()));
    QVERIFY(m_xml.addProfileConfig(path.constData(), "2", "Far away", "", "", 1));

    DMousePage page(QStringLiteral("Kq9"));
    page.setXmlInterface(&m_xml);
    page.setProfilePath(path.constData());
    // Kind 7 with value 2 is a profile switch, so the caption comes from this file's profile 2 and
    // not from the "Shooter" file of initTestCase.
    page.setMouseKeyInfo(kDpiLoopCode, assignment("7", "2"));
    QCOMPARE(page.button(1)->toolTip(), QStringLiteral("Far away"));
}

void TestDMousePage::longCaptionIsShortenedWithTheWholeAsToolTip()
{
    DMousePage page(QStringLiteral("Kq9"));
    const QString text = QStringLiteral("a text far too long for the caption box of a button");
    page.setMouseKeyInfo(kDpiLoopCode, assignment("6", text.toUtf8()));
    // The kind-6 text is wider than the 125-pixel box. The button therefore shows it cut off with
    // an ellipsis, while the tool tip keeps it whole.
    QVERIFY(page.button(1)->text().endsWith(QChar(0x2026)));
    QCOMPARE(page.button(1)->toolTip(), text);

    // The left button shows the shortened text alone; an ampersand is shown, not taken as a shortcut mark.
    page.setMouseKeyInfo(1, assignment("6", text.toUtf8()));
    QVERIFY(page.button(0)->toolTip().isEmpty());
    page.setMouseKeyInfo(kDpiLoopCode, assignment("6", "R&D"));
    // QPushButton takes a single '&' as a shortcut marker, so the page doubles it: "R&D" becomes
    // "R&&D" and is drawn as R&D.
    QCOMPARE(page.button(1)->text(), QStringLiteral("R&&D"));
}

void TestDMousePage::keyCodesChooseTheirSlot()
{
    DMousePage page(QStringLiteral("Kq9"));
    // The side buttons' codes name the left-hand pair; the right-hand pair keeps its captions.
    page.setMouseKeyInfo(16, assignment("5", "-1"));
    page.setMouseKeyInfo(8, assignment("5", "-1"));
    QStringList texts;
    for (int slot = 0; slot < DMousePage::kSlotCount; ++slot)
        texts << page.button(slot)->text();
    QCOMPARE(texts,
        QStringList({ "Left Click", "Dpi Loop", "Disable", "Disable", "Right Click", "Center Click", "Forward_R",
            "Backward_R" }));

    // A code no slot has changes nothing but is kept as the last assignment.
    page.setMouseKeyInfo(99, assignment("5", "7"));
    // The assignment for code 99 is still stored as lastKeyInfo, although no box shows it.
    QCOMPARE(vuq::fieldText(page.lastKeyInfo().Value), std::string("7"));
    // resetButtonText returns the slot that holds the code, or -1 when no slot has it.
    QCOMPARE(page.resetButtonText(99), -1);
    QCOMPARE(page.resetButtonText(16), 2);
    QCOMPARE(page.button(2)->text(), QStringLiteral("Forward_L"));
    // Resetting one slot restores its caption to the layout's "Forward_L". Its tool tip stays at
    // the last assignment's "Disable".
    QCOMPARE(page.button(2)->toolTip(), QStringLiteral("Disable"));
    page.setButtonText(4, QStringLiteral("Middle"));
    // Passing 4 to setButtonText changed button 5, so setButtonText does not take the slot number
    // that button() uses.
    QCOMPARE(page.button(5)->text(), QStringLiteral("Middle"));
    // Unlike resetButtonText, resetAllButtonText restores the tool tip as well. It also undoes
    // setButtonText on slot 5.
    page.resetAllButtonText();
    QCOMPARE(page.button(3)->text(), QStringLiteral("Backward_L"));
    QCOMPARE(page.button(3)->toolTip(), QStringLiteral("Backward_L"));
    QCOMPARE(page.button(5)->text(), QStringLiteral("Center Click"));
}

void TestDMousePage::clickReportsBeforeTheSelectionIsStored()
{
    DMousePage page(QStringLiteral("Kq9"));
    page.loadMouseInfo(QStringLiteral("Kq9"));
    page.show();
    QList<QPair<int, int>> reports; // the slot reported, the selection at that moment
    // Records the selection at the moment each report arrives. The pairs show whether the page
    // stores a click before or after reporting it.
    connect(&page, &DMousePage::sigMouseButtonClicked, this, [&](int slot) {
        reports.append({ slot, page.selectedSlot() });
    });

    QTest::mouseClick(page.button(4), Qt::LeftButton);
    QTest::mouseClick(page.button(5), Qt::LeftButton);
    QTest::mouseClick(page.button(5), Qt::LeftButton);
    QTest::mouseClick(page.button(6), Qt::LeftButton); // disabled: nothing
    // {4, -1}: the first click reports before anything is selected. {5, 4}: the report of 5 still
    // sees 4 selected. {5, 5}: clicking the selected box again still reports. The disabled box 6
    // adds nothing.
    const QList<QPair<int, int>> expected = { { 4, -1 }, { 5, 4 }, { 5, 5 } };
    QCOMPARE(reports, expected);
    QCOMPARE(page.selectedSlot(), 5);
    // Choosing box 5 unchecks box 4, so one box at a time is checked.
    QVERIFY(!page.button(4)->isChecked());
    QVERIFY(page.button(5)->isChecked());
}

QTEST_MAIN(TestDMousePage)
#include "tst_dmousepage.moc"
