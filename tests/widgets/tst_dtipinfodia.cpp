// The save-or-discard prompt: its three answers, the close signal first, Escape and the theme.
#include "ui/widgets/dtipinfodia.h"

#include "data/ddatamanager.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// What a receiver of the close signal sees while the signal is delivered.
struct CloseWatch
{
    // One entry per emission of the close signal, holding the result read inside the handler; the
    // tests expect exactly { 0 }, so a second emission or an answer stored before the signal would
    // show here.
    QVector<int> resultsSeen;
    QVector<bool> visibleAtSignal;

    void attach(DTipInfoDia &dialog)
    {
        // The lambda is connected with no context object, so it stays connected for the dialog's
        // whole life.
        QObject::connect(&dialog, &DTipInfoDia::sigTipInfoDiaClose, [this, &dialog] {
            resultsSeen.append(dialog.getResult());
            visibleAtSignal.append(dialog.isVisible());
        });
    }
};

QPushButton *button(DTipInfoDia &dialog, const char *name)
{
    // Looks the button up by its object name from the form; callers use the pointer directly, so
    // each name passed here must exist in the dialog.
    return dialog.findChild<QPushButton *>(QLatin1String(name));
}

} // namespace

class TestDTipInfoDia : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void builtAsPrompt();
    void answers_data();
    void answers();
    void modalRunEndsWithTheAnswer();
    void escapeAndCloseMeanStay_data();
    void escapeAndCloseMeanStay();
    void themeAppliesAtEachShowing();
};

void TestDTipInfoDia::builtAsPrompt()
{
    DTipInfoDia dialog;
    QCOMPARE(dialog.getResult(), 0);
    QCOMPARE(dialog.size(), QSize(450, 180));
    // Equal minimum and maximum sizes mean the prompt cannot be resized.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    // Masking with WindowType_Mask compares only the window type, so the frameless hint tested
    // above does not disturb the compare.
    QCOMPARE(dialog.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QCOMPARE(button(dialog, "pushButton_SaveChanged")->text(), QStringLiteral("Save"));
    QCOMPARE(button(dialog, "pushButton_Discard")->text(), QStringLiteral("Discard"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label_TipMessage"))->text(),
        QStringLiteral("Do you want to save the current light mode to the device?"));
}

// Result codes: 0 for the close button, which means stay, 1 for save and 2 for discard.
void TestDTipInfoDia::answers_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<int>("expected");

    QTest::newRow("close button stays") << "pushButton_Close" << 0;
    QTest::newRow("save") << "pushButton_SaveChanged" << 1;
    QTest::newRow("discard") << "pushButton_Discard" << 2;
}

void TestDTipInfoDia::answers()
{
    QFETCH(QString, buttonName);
    QFETCH(int, expected);

    QWidget owner;
    DTipInfoDia dialog(&owner);
    CloseWatch watch;
    watch.attach(dialog);
    // Clears the result before showing, as an owner does before each prompt.
    dialog.clearResult();
    dialog.show();

    // qPrintable's temporary buffer lives to the end of this full expression, which covers the
    // findChild call.
    QTest::mouseClick(button(dialog, qPrintable(buttonName)), Qt::LeftButton);
    // The signal comes while the prompt is up and before the answer is stored.
    QCOMPARE(watch.resultsSeen, QVector<int> { 0 });
    // The handler saw the dialog still visible, so the signal is emitted before the dialog hides.
    QCOMPARE(watch.visibleAtSignal, QVector<bool> { true });
    QCOMPARE(dialog.getResult(), expected);
    QVERIFY(!dialog.isVisible());

    // The next prompt starts from "stay" again.
    dialog.clearResult();
    QCOMPARE(dialog.getResult(), 0);
}

// The zero timer fires only once exec() runs its event loop, so the click lands inside the modal
// run.
void TestDTipInfoDia::modalRunEndsWithTheAnswer()
{
    QWidget owner;
    DTipInfoDia dialog(&owner);
    dialog.setWindowModality(Qt::WindowModal);
    QTimer::singleShot(0, &dialog, [&dialog] { button(dialog, "pushButton_SaveChanged")->click(); });
    // A prompt that is never answered must not hold the test.
    QTimer::singleShot(10000, &dialog, &QDialog::reject);
    dialog.clearResult();
    dialog.exec();
    QCOMPARE(dialog.getResult(), 1);
}

void TestDTipInfoDia::escapeAndCloseMeanStay_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("escape") << true;
    QTest::newRow("window closed") << false;
}

void TestDTipInfoDia::escapeAndCloseMeanStay()
{
    QFETCH(bool, escape);

    QWidget owner;
    DTipInfoDia dialog(&owner);
    // Discard is clicked without showing, so the result is 2; the later checks then show that
    // clearResult resets it and that Escape or close() adds no answer.
    button(dialog, "pushButton_Discard")->click();
    QCOMPARE(dialog.getResult(), 2);

    CloseWatch watch;
    watch.attach(dialog);
    dialog.clearResult();
    dialog.show();
    // Escape reaches QDialog's key handling and close() goes through the close event; both paths
    // must emit the signal once and leave 0.
    if (escape)
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        dialog.close();

    // The owner learns of the close and can lift its dimming.
    QCOMPARE(watch.resultsSeen, QVector<int> { 0 });
    QCOMPARE(dialog.getResult(), 0);
    QVERIFY(!dialog.isVisible());
}

// DDataManager is a shared singleton, so the theme loaded here outlives this function; theme 0 is
// restored at the end.
void TestDTipInfoDia::themeAppliesAtEachShowing()
{
    DDataManager *store = DDataManager::getInstance();
    DTipInfoDia dialog;
    auto *buttons = dialog.findChild<QFrame *>(QStringLiteral("frame_3"));
    auto *title = dialog.findChild<QFrame *>(QStringLiteral("frame_Title"));

    store->loadThemeConfig(0);
    dialog.updateTheme();
    const ThemeColors dark = store->getThemeColors();
    // Each check looks for the theme's color string substituted into a fixed piece of the style
    // sheet.
    QVERIFY(buttons->styleSheet().contains(
        QStringLiteral("background-color: rgb(%1);").arg(dark.DeviceControlDefaultColor)));
    QVERIFY(buttons->styleSheet().contains(QStringLiteral("rgba(%1, 130)").arg(dark.DeviceControlHoverColor)));
    QVERIFY(
        title->styleSheet().contains(QStringLiteral("border-bottom: 3px solid rgb(%1);").arg(dark.DeviceBorderColor)));
    QVERIFY(title->styleSheet().contains(QStringLiteral("font: bold 13pt \"%1\"").arg(dark.TextFont)));
    QVERIFY(dialog.styleSheet().contains(
        QStringLiteral("QDialog#DTipInfoDia{background-color: rgb(%1);}").arg(dark.MainWidgetBgColor)));

    store->loadThemeConfig(1);
    dialog.updateTheme();
    const ThemeColors light = store->getThemeColors();
    // The two themes must differ in this color, or the next check would also pass with the old
    // sheet still applied.
    QVERIFY(light.DeviceControlDefaultColor != dark.DeviceControlDefaultColor);
    QVERIFY(buttons->styleSheet().contains(
        QStringLiteral("background-color: rgb(%1);").arg(light.DeviceControlDefaultColor)));
    // The close button keeps the pictures of its form.
    QVERIFY(button(dialog, "pushButton_Close")->styleSheet().contains(QStringLiteral("closeWindowDef.png")));
    store->loadThemeConfig(0);
}

QTEST_MAIN(TestDTipInfoDia)
#include "tst_dtipinfodia.moc"
