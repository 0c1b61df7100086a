// What a user reads on the device page's key-function pages and on the mouse's button page, measured on the drawn
// pixels in the dark and the light theme: every text that can be used reads at 4.5:1 at least, and the mouse
// buttons that cannot be chosen stay readable while standing back from those that can (in every theme); the device
// names on the red bar read as large text, also under the pointer; and no text of the page is drawn in a face
// lighter than regular. In every theme the DPI panel's captions and marks and the chosen lighting effect read too.
#include "contrastreading.h"
#include "data/ddatamanager.h"
#include "devicepagefixture.h"
#include "ui/mainwidget/devicePage/ddevicelistitem.h"
#include "ui/mainwidget/devicePage/keyPages/softkeyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"
#include "ui/mainwidget/devicePage/keyboard/slidertoolarea.h"
#include "ui/mainwidget/devicePage/mouse/dmouseconfigview.h"
#include "ui/mainwidget/devicePage/mouse/dmouselightpage.h"
#include "ui/mainwidget/devicePage/mouse/dmousepage.h"
#include "ui/mainwidget/devicePage/onboard/donboardpage.h"
#include "ui/widgets/custombutton.h"
#include "ui/widgets/themetemplate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QtTest>

#include <algorithm>
#include <memory>

using vuqtest::readArea;
using vuqtest::Reading;
using vuqtest::readTexts;
using vuqtest::textArea;

namespace {

constexpr int kUsageA = 4;

// Captions that cannot be chosen are exempt from the 4.5:1 of readable text; they still read at the 3:1 asked of
// large text and of the parts of a control, and stand back from the captions that can be chosen by this factor of
// contrast at least.
constexpr double kUnavailableContrast = 3.0;
constexpr double kStandsBack = 1.5;

// A mark is read in the band of this many pixels at its edge, against this many pixels round it.
constexpr int kMarkEdge = 2;
constexpr int kMarkMargin = 3;

// A keyboard model whose keyboard has an onboard memory.
constexpr const char *kOnboardModel = "Kbx072Q";

} // namespace

class TestDevicePageContrast : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void keyFunctionPagesRead_data();
    void keyFunctionPagesRead();
    void mouseCaptionsReadAndUnavailableOnesStandBack_data();
    void mouseCaptionsReadAndUnavailableOnesStandBack();
    void deviceTabsReadUnderThePointer_data();
    void deviceTabsReadUnderThePointer();
    void lightingSliderTitlesRead_data();
    void lightingSliderTitlesRead();
    void noTextIsDrawnThin_data();
    void noTextIsDrawnThin();
    void keyPageListArrowsRead_data();
    void keyPageListArrowsRead();
    void mousePicturesReadOnTheirGround_data();
    void mousePicturesReadOnTheirGround();
    void onboardKeyCaptionsRead_data();
    void onboardKeyCaptionsRead();
    void mouseDpiPanelReads_data();
    void mouseDpiPanelReads();
    void chosenLightingEffectReads_data();
    void chosenLightingEffectReads();

private:
    void useTheme(int theme);
    QImage picture() const;
    // The reading of a widget's whole area on the page's picture.
    Reading readWidget(const QImage &drawn, QWidget *widget, const QString &name) const;
    // The mark of a check box or radio button against what lies round it.
    Reading readMark(const QImage &drawn, QAbstractButton *button) const;

    std::unique_ptr<vuqtest::DevicePageFixture> f;
};

void TestDevicePageContrast::init()
{
    f = std::make_unique<vuqtest::DevicePageFixture>();
}

void TestDevicePageContrast::cleanup()
{
    f.reset();
    DDataManager::getInstance()->loadThemeConfig(0);
}

void TestDevicePageContrast::useTheme(int theme)
{
    DDataManager *data = DDataManager::getInstance();
    data->setBgImageIsUsing(false);
    data->loadThemeConfig(theme);
    f->page()->changAppTheme();
    vuqtest::standOnMainWindow(f->page());
    f->page()->show();
    QVERIFY(QTest::qWaitForWindowExposed(f->page()));
}

QImage TestDevicePageContrast::picture() const
{
    // Views built while the page was shown are laid out first, as the next paint would do.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return f->page()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

Reading TestDevicePageContrast::readWidget(const QImage &drawn, QWidget *widget, const QString &name) const
{
    return readArea(drawn, widget->rect().translated(widget->mapTo(f->page(), QPoint())), name);
}

Reading TestDevicePageContrast::readMark(const QImage &drawn, QAbstractButton *button) const
{
    QStyleOptionButton option;
    option.initFrom(button);
    const bool radio = qobject_cast<QRadioButton *>(button);
    const QRect mark
        = button->style()
              ->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button)
              .translated(button->mapTo(f->page(), QPoint()));
    Reading reading;
    reading.name = QStringLiteral("%1 %2 of %3")
                       .arg(button->isChecked() ? QStringLiteral("on") : QStringLiteral("off"),
                           radio ? QStringLiteral("radio button") : QStringLiteral("check box"),
                           button->parentWidget()->objectName());
    // The ground is what lies round the mark; the mark is read at its edge, its outline or its fill, where a tick
    // or a dot on the fill does not reach.
    const QRect round = mark.adjusted(-kMarkMargin, -kMarkMargin, kMarkMargin, kMarkMargin) & drawn.rect();
    QHash<QRgb, int> around;
    QHash<QRgb, int> edge;
    const QRect inner = mark.adjusted(kMarkEdge, kMarkEdge, -kMarkEdge, -kMarkEdge);
    for (int y = round.top(); y <= round.bottom(); ++y)
        for (int x = round.left(); x <= round.right(); ++x) {
            const QPoint at(x, y);
            if (!mark.contains(at))
                ++around[drawn.pixel(at)];
            else if (!inner.contains(at))
                ++edge[drawn.pixel(at)];
        }
    int most = 0;
    for (auto it = around.cbegin(); it != around.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            reading.ground = QColor(it.key());
        }
    for (auto it = edge.cbegin(); it != edge.cend(); ++it) {
        const double contrast = vuq::contrastRatio(QColor(it.key()), reading.ground);
        if (contrast > reading.contrast) {
            reading.contrast = contrast;
            reading.strongest = QColor(it.key());
        }
    }
    return reading;
}

void TestDevicePageContrast::keyFunctionPagesRead_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("function");
    const char *const functions[] = { "toolButton_Default", "toolButton_Macro", "toolButton_RemapKey",
        "toolButton_Mouse", "toolButton_Text", "toolButton_Disable", "toolButton_Multimedia",
        "toolButton_CombinationKey", "toolButton_OpenApp", "toolButton_Shortcuts", "toolButton_SwitchProfile" };
    for (const int theme : { 0, 1 })
        for (const char *function : functions)
            QTest::addRow("%s, %s", theme == 0 ? "dark" : "light", function) << theme << QString::fromLatin1(function);
}

// The page of each key function and the tool beside it (the on-screen keyboard or the list of assigned keys), with
// the first choice of a radio page taken so that a chosen text is read too.
void TestDevicePageContrast::keyFunctionPagesRead()
{
    QFETCH(int, theme);
    QFETCH(QString, function);
    QVERIFY(f->openKeyboard());
    useTheme(theme);
    keyboardButCustom *key = f->page()->getKeyboardView()->getKeyButtonMap().value(kUsageA);
    QVERIFY(key);
    QTest::mouseClick(key, Qt::LeftButton);
    QTest::mouseClick(f->widget<CustomButton>(function.toLatin1().constData()), Qt::LeftButton);
    QWidget *shown = f->widget<QStackedWidget>("stackedWidget_Customize")->currentWidget();
    QVERIFY(shown);
    const QList<QRadioButton *> radios = shown->findChildren<QRadioButton *>();
    const auto firstShown = std::find_if(
        radios.cbegin(), radios.cend(), [this](QRadioButton *radio) { return radio->isVisibleTo(f->page()); });
    if (firstShown != radios.cend())
        (*firstShown)->setChecked(true);

    const QImage drawn = picture();
    const QList<Reading> readings = readTexts(f->page(), drawn, shown)
        + readTexts(f->page(), drawn, f->widget<QStackedWidget>("stackedWidget_Tool"));
    QVERIFY(!readings.isEmpty());
    const QString weak = vuqtest::weakReadings(readings);
    QVERIFY2(weak.isEmpty(), qPrintable(weak));
}

void TestDevicePageContrast::mouseCaptionsReadAndUnavailableOnesStandBack_data()
{
    vuqtest::addAllThemeRows();
}

void TestDevicePageContrast::mouseCaptionsReadAndUnavailableOnesStandBack()
{
    QFETCH(int, theme);
    QVERIFY(f->openKeyboard());
    QVERIFY(f->openMouseBeside());
    useTheme(theme);
    DMousePage *mouse = f->page()->findChild<DMousePage *>();
    QVERIFY(mouse);
    // A chosen caption is read too (chosen without the pointer, which would leave it under the hover's colours).
    mouse->button(1)->click();
    QVERIFY(mouse->button(1)->isChecked());

    const QImage shown = picture();
    double weakestAvailable = 21;
    double strongestUnavailable = 1;
    for (int slot = 0; slot < DMousePage::kSlotCount; ++slot) {
        QPushButton *caption = mouse->button(slot);
        QVERIFY(caption->isVisibleTo(f->page()));
        const Reading reading = readArea(shown, caption->rect().translated(caption->mapTo(f->page(), QPoint())),
            QStringLiteral("slot %1 \"%2\"").arg(slot).arg(caption->text()));
        if (caption->isEnabled()) {
            QVERIFY2(reading.contrast >= vuq::kBodyTextContrast, qPrintable(reading.describe()));
            weakestAvailable = std::min(weakestAvailable, reading.contrast);
        } else {
            QVERIFY2(reading.contrast >= kUnavailableContrast, qPrintable(reading.describe()));
            strongestUnavailable = std::max(strongestUnavailable, reading.contrast);
        }
    }
    QVERIFY2(strongestUnavailable * kStandsBack <= weakestAvailable,
        qPrintable(QStringLiteral("unavailable %1, available %2").arg(strongestUnavailable).arg(weakestAvailable)));
}

void TestDevicePageContrast::deviceTabsReadUnderThePointer_data()
{
    vuqtest::addThemeRows();
}

// The device names on the red bar are large text (3:1), read plain and in the hover look a tab takes under the
// pointer (the style's hover state follows the widget's under-mouse flag).
void TestDevicePageContrast::deviceTabsReadUnderThePointer()
{
    QFETCH(int, theme);
    QVERIFY(f->openKeyboard());
    QVERIFY(f->openMouseBeside());
    useTheme(theme);
    for (DDeviceListItem *item : f->page()->getDeviceItems()) {
        auto *tab = item->findChild<QFrame *>(QStringLiteral("frame_Device"));
        auto *name = item->findChild<QLabel *>(QStringLiteral("label_DeviceName"));
        QVERIFY(tab && name);
        for (const bool hovered : { false, true }) {
            tab->setAttribute(Qt::WA_UnderMouse, hovered);
            tab->update();
            const Reading reading = readArea(picture(), textArea(name).translated(name->mapTo(f->page(), QPoint())),
                QStringLiteral("%1%2").arg(name->text(), hovered ? QStringLiteral(", hovered") : QString()));
            QVERIFY2(reading.contrast >= vuq::kLargeTextContrast, qPrintable(reading.describe()));
        }
    }
}

void TestDevicePageContrast::noTextIsDrawnThin_data()
{
    QTest::addColumn<bool>("mouse");
    QTest::newRow("keyboard") << false;
    QTest::newRow("mouse") << true;
}

// A style sheet's numeric font weight is on the CSS scale (400 regular, 700 bold): a bold caption written with the
// widget scale's 75 there asks for the family's extra-light face, and gets it wherever the family has one.
void TestDevicePageContrast::noTextIsDrawnThin()
{
    QFETCH(bool, mouse);
    QVERIFY(f->openKeyboard());
    if (mouse)
        QVERIFY(f->openMouseBeside());
    useTheme(0);
    QStringList thin;
    for (QWidget *widget : f->page()->findChildren<QWidget *>()) {
        widget->ensurePolished();
        if (widget->font().weight() < QFont::Normal)
            thin << widget->objectName();
    }
    QVERIFY2(thin.isEmpty(), qPrintable(thin.join(QStringLiteral(", "))));
}

void TestDevicePageContrast::lightingSliderTitlesRead_data()
{
    vuqtest::addThemeRows();
}

// The lighting editor's Brightness and Speed, painted above their sliders.
void TestDevicePageContrast::lightingSliderTitlesRead()
{
    QFETCH(int, theme);
    QVERIFY(f->openKeyboard());
    useTheme(theme);
    f->widget<QAbstractButton>("pushButton_Led")->click();
    QList<Reading> readings;
    const QImage drawn = picture();
    for (SliderToolArea *slider : f->page()->findChildren<SliderToolArea *>()) {
        // The title stands in the strip above the slider.
        if (slider->isVisibleTo(f->page()))
            readings << readArea(drawn, QRect(slider->mapTo(f->page(), QPoint()), QSize(slider->width(), 20)),
                QStringLiteral("slider %1").arg(readings.size() + 1));
    }
    QCOMPARE(readings.size(), 2);
    const QString weak = vuqtest::weakReadings(readings);
    QVERIFY2(weak.isEmpty(), qPrintable(weak));
}

void TestDevicePageContrast::keyPageListArrowsRead_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("function");
    for (int theme = 0; theme < vuqtest::kBuiltInThemeCount; ++theme)
        for (const char *function : { "toolButton_Macro", "toolButton_SwitchProfile" })
            QTest::addRow("%s, %s", vuqtest::themeName(theme), function) << theme << QString::fromLatin1(function);
}

// The drop-down arrows of the Macro and Switch-profile key pages are pictures on the list's own face: they read at
// 3:1 whatever the page around them stands on.
void TestDevicePageContrast::keyPageListArrowsRead()
{
    QFETCH(int, theme);
    QFETCH(QString, function);
    QVERIFY(f->openKeyboard());
    useTheme(theme);
    QTest::mouseClick(f->page()->getKeyboardView()->getKeyButtonMap().value(kUsageA), Qt::LeftButton);
    QTest::mouseClick(f->widget<CustomButton>(function.toLatin1().constData()), Qt::LeftButton);
    QWidget *shown = f->widget<QStackedWidget>("stackedWidget_Customize")->currentWidget();
    const QList<QComboBox *> lists = shown->findChildren<QComboBox *>();
    QCOMPARE(lists.size(), 1);
    QComboBox *list = lists.first();
    QVERIFY(list->isVisibleTo(f->page()));
    QStyleOptionComboBox option;
    option.initFrom(list);
    const QRect arrow = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list);
    QVERIFY(!arrow.isEmpty());
    const Reading reading = readArea(picture(), arrow.translated(list->mapTo(f->page(), QPoint())), list->objectName());
    QVERIFY2(reading.contrast >= vuq::kLargeTextContrast, qPrintable(reading.describe()));
}

void TestDevicePageContrast::mousePicturesReadOnTheirGround_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("themeFirst");
    for (int theme = 0; theme < vuqtest::kBuiltInThemeCount; ++theme)
        for (const bool themeFirst : { false, true })
            QTest::addRow("%s, %s", vuqtest::themeName(theme), themeFirst ? "theme first" : "mouse first")
                << theme << themeFirst;
}

// The mouse's zone links (at rest and linked) and its swatches' add buttons read at 3:1 on their own grounds,
// whether the theme came before the mouse was opened (its views are built then) or was switched while it was open
// (the page then takes the pictures for its own ground).
void TestDevicePageContrast::mousePicturesReadOnTheirGround()
{
    QFETCH(int, theme);
    QFETCH(bool, themeFirst);
    QVERIFY(f->openKeyboard());
    if (themeFirst)
        useTheme(theme);
    QVERIFY(f->openMouseBeside());
    if (!themeFirst)
        useTheme(theme);
    QList<Reading> readings;
    auto *dpi = f->page()->findChild<DmouseConfigView *>();
    QVERIFY(dpi);
    f->widget<QAbstractButton>("pushButton_MouseDpiConfig")->click();
    QImage drawn = picture();
    auto *swatches = dpi->findChild<QWidget *>(QStringLiteral("widget_BasicColor"));
    QVERIFY(swatches);
    for (QPushButton *add : swatches->findChildren<QPushButton *>())
        if (add->isVisibleTo(f->page()))
            readings << readWidget(drawn, add, QStringLiteral("swatch add button"));
    QVERIFY(!readings.isEmpty());

    f->widget<QAbstractButton>("pushButton_Led")->click();
    auto *lights = f->page()->findChild<DMouseLightPage *>();
    QVERIFY(lights);
    const QList<QPushButton *> links { lights->findChild<QPushButton *>(QStringLiteral("pushButton_LinkScroll")),
        lights->findChild<QPushButton *>(QStringLiteral("pushButton_LinkLogo")) };
    for (const bool linked : { false, true }) {
        for (QPushButton *link : links)
            link->setChecked(linked);
        drawn = picture();
        for (QPushButton *link : links) {
            QVERIFY2(link->isVisibleTo(f->page()), qPrintable(link->objectName()));
            readings << readWidget(drawn, link, link->objectName() + (linked ? " linked" : ""));
        }
    }
    const QString weak = vuqtest::weakReadings(readings, vuq::kLargeTextContrast);
    QVERIFY2(weak.isEmpty(), qPrintable(weak));
}

void TestDevicePageContrast::onboardKeyCaptionsRead_data()
{
    vuqtest::addThemeRows();
}

// The captions of the onboard editor's keys are small text on the keys' face.
void TestDevicePageContrast::onboardKeyCaptionsRead()
{
    QFETCH(int, theme);
    f.reset();
    f = std::make_unique<vuqtest::DevicePageFixture>(kOnboardModel);
    QVERIFY(f->openKeyboard());
    useTheme(theme);
    f->widget<QAbstractButton>("pushButton_OnboardMode")->click();
    auto *onboard = f->page()->findChild<DOnboardPage *>();
    QVERIFY(onboard && onboard->isVisibleTo(f->page()));
    const QImage drawn = picture();
    QList<Reading> readings;
    for (SoftKeyboardButCustom *key : onboard->getKeyButtonMap())
        // Keys the layout gives no room are not drawn.
        if (key->isVisibleTo(f->page()) && !key->size().isEmpty() && !key->getKeyCharacter().trimmed().isEmpty())
            readings << readWidget(drawn, key, key->getKeyCharacter());
    QVERIFY(readings.size() > 50);
    const QString weak = vuqtest::weakReadings(readings);
    QVERIFY2(weak.isEmpty(), qPrintable(weak));
}

void TestDevicePageContrast::mouseDpiPanelReads_data()
{
    vuqtest::addAllThemeRows();
}

// The DPI panel: "Sniper" and "Enable X/Y" read as text; the stage rows' tick boxes and radio buttons (on and off,
// in the rows at rest and in the chosen one) and the "Enable X/Y" box read as the parts of a control.
void TestDevicePageContrast::mouseDpiPanelReads()
{
    QFETCH(int, theme);
    QVERIFY(f->openKeyboard());
    QVERIFY(f->openMouseBeside());
    useTheme(theme);
    auto *dpi = f->page()->findChild<DmouseConfigView *>();
    QVERIFY(dpi);
    f->widget<QAbstractButton>("pushButton_MouseDpiConfig")->click();
    dpi->setEnableXYVisible(true);
    const QImage drawn = picture();

    QList<QLabel *> labels { dpi->findChild<QWidget *>(QStringLiteral("frame_BottomLeft"))->findChild<QLabel *>() };
    for (QLabel *label : dpi->findChildren<QLabel *>(QStringLiteral("label_Sniper")))
        if (label->isVisibleTo(f->page()))
            labels << label;
    QCOMPARE(labels.size(), 2);
    QList<Reading> texts;
    for (QLabel *label : labels) {
        QVERIFY(label->isVisibleTo(f->page()));
        texts << readArea(drawn, textArea(label).translated(label->mapTo(f->page(), QPoint())), label->text());
    }
    QString weak = vuqtest::weakReadings(texts);
    QVERIFY2(weak.isEmpty(), qPrintable(weak));

    QList<Reading> marks;
    bool on = false;
    bool off = false;
    for (QAbstractButton *button : dpi->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(f->page())
            || !(qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button)))
            continue;
        marks << readMark(drawn, button);
        (button->isChecked() ? on : off) = true;
    }
    QVERIFY(on && off);
    weak = vuqtest::weakReadings(marks, vuq::kLargeTextContrast);
    QVERIFY2(weak.isEmpty(), qPrintable(weak));
}

void TestDevicePageContrast::chosenLightingEffectReads_data()
{
    vuqtest::addAllThemeRows();
}

// The name of the chosen effect in the lighting list reads on the chosen entry's background.
void TestDevicePageContrast::chosenLightingEffectReads()
{
    QFETCH(int, theme);
    QVERIFY(f->openKeyboard());
    useTheme(theme);
    f->widget<QAbstractButton>("pushButton_Led")->click();
    auto *effect = f->widget<CustomButton>("toolButton_Wave");
    QVERIFY(effect->isVisibleTo(f->page()));
    QTest::mouseClick(effect, Qt::LeftButton);
    QVERIFY(effect->getSelectStatus());
    const Reading reading
        = readArea(picture(), effect->captionRect().translated(effect->mapTo(f->page(), QPoint())), effect->caption());
    QVERIFY2(reading.contrast >= vuq::kBodyTextContrast, qPrintable(reading.describe()));
}

QTEST_MAIN(TestDevicePageContrast)
#include "tst_devicepagecontrast.moc"
