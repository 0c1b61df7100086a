// Every English text of the pages fits its widget in the font that stands in for the forms' font: the device
// page with each key function (its on-screen keyboard and function list among them), the on-screen keyboard
// alone, the macro editor and the device page's menus. A text that cannot fit is shortened with "…" and shows
// itself whole in its tool tip.
#include "data/ddatamanager.h"
#include "devicepagefixture.h"
#include "platform/fontstandin.h"
#include "textfit.h"
#include "ui/mainwidget/devicePage/keyPages/dsoftkeyboardpage.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"
#include "ui/mainwidget/macro/dmacropage.h"
#include "ui/widgets/custombutton.h"
#include "ui/widgets/macromenutoolwidget.h"
#include "ui/widgets/onboardprofilemenutoolwidget.h"
#include "ui/widgets/profileoperatemenutoolwidget.h"

#include <QApplication>
#include <QFontInfo>
#include <QtTest>

#include <memory>

namespace {

constexpr int kUsageA = 4;
constexpr int kApplicationFontPixels = 12;

// Shows a widget and lets its layouts place everything.
void showLaidOut(QWidget *widget)
{
    widget->show();
    QCoreApplication::processEvents();
}

} // namespace

class TestTextsFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void devicePageFunctions_data();
    void devicePageFunctions();
    void onScreenKeyboard();
    void macroEditor();
    void menus_data();
    void menus();
};

void TestTextsFit::initTestCase()
{
    // As the program starts: the stand-in is in place before the application font is set.
    const QString standIn = vuq::provideFontFamily(QString::fromLatin1(vuq::DefaultFontFamily));
    QFont font = QApplication::font();
    font.setFamily(QString::fromLatin1(vuq::DefaultFontFamily));
    font.setPixelSize(kApplicationFontPixels);
    QApplication::setFont(font);
    QCOMPARE(QFontInfo(QApplication::font()).family().toLower(), standIn.toLower());
    DDataManager::getInstance()->setUseLocalFont(true);
}

void TestTextsFit::devicePageFunctions_data()
{
    QTest::addColumn<QString>("function");
    // No key chosen: the lighting and game-mode panels.
    QTest::newRow("no key") << QString();
    for (const char *button : { "toolButton_Default", "toolButton_Macro", "toolButton_RemapKey", "toolButton_Mouse",
             "toolButton_Text", "toolButton_Disable", "toolButton_Multimedia", "toolButton_CombinationKey",
             "toolButton_OpenApp", "toolButton_Shortcuts", "toolButton_SwitchProfile" })
        QTest::newRow(button) << QString::fromLatin1(button);
}

void TestTextsFit::devicePageFunctions()
{
    QFETCH(QString, function);
    vuqtest::DevicePageFixture fixture;
    QVERIFY(fixture.openKeyboard());
    showLaidOut(fixture.page());
    if (!function.isEmpty()) {
        keyboardButCustom *key = fixture.page()->getKeyboardView()->getKeyButtonMap().value(kUsageA);
        QVERIFY(key);
        QTest::mouseClick(key, Qt::LeftButton);
        QTest::mouseClick(fixture.widget<CustomButton>(function.toLatin1().constData()), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    const QList<vuqtest::TextMisfit> misfits = vuqtest::textMisfits(fixture.page());
    QVERIFY2(misfits.isEmpty(), qPrintable(vuqtest::describe(misfits)));
}

void TestTextsFit::onScreenKeyboard()
{
    DSoftKeyboardPage page;
    page.loadKeyboardInfo();
    showLaidOut(&page);
    const QList<vuqtest::TextMisfit> misfits = vuqtest::textMisfits(&page);
    QVERIFY2(misfits.isEmpty(), qPrintable(vuqtest::describe(misfits)));
}

void TestTextsFit::macroEditor()
{
    DMacroPage page;
    page.resize(1200, 791);
    showLaidOut(&page);
    const QList<vuqtest::TextMisfit> misfits = vuqtest::textMisfits(&page);
    QVERIFY2(misfits.isEmpty(), qPrintable(vuqtest::describe(misfits)));
}

void TestTextsFit::menus_data()
{
    QTest::addColumn<QString>("menu");
    QTest::newRow("profile") << QStringLiteral("profile");
    QTest::newRow("macro") << QStringLiteral("macro");
    QTest::newRow("onboard") << QStringLiteral("onboard");
}

void TestTextsFit::menus()
{
    QFETCH(QString, menu);
    std::unique_ptr<QWidget> widget;
    if (menu == QLatin1String("profile"))
        widget = std::make_unique<proFileOperateMenuToolWidget>();
    else if (menu == QLatin1String("macro"))
        widget = std::make_unique<macroMenuToolWidget>();
    else
        widget = std::make_unique<onboardProfileMenuToolWidget>(1);
    showLaidOut(widget.get());
    const QList<vuqtest::TextMisfit> misfits = vuqtest::textMisfits(widget.get());
    QVERIFY2(misfits.isEmpty(), qPrintable(vuqtest::describe(misfits)));
}

QTEST_MAIN(TestTextsFit)
#include "tst_textsfit.moc"
