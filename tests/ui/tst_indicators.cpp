// Check boxes and radio buttons as drawn in the dark and the light theme: one that is off is an empty outline that
// can be seen, one that is on is filled, so a user can tell them apart.
#include "data/ddatamanager.h"
#include "data/themecolors.h"
#include "ui/mainwidget/devicePage/keyPages/keyassignmentpage.h"
#include "ui/widgets/themetemplate.h"

#include <QCheckBox>
#include <QImage>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>

namespace {

// The pictures the program's check boxes and the DPI rows' radio buttons show.
const char kPictureCheckBox[] = "QCheckBox::indicator{width: 13px; height: 13px;}"
                                "QCheckBox::indicator:unchecked{image: url(:/images/publicIco/checkBoxDef.png);}"
                                "QCheckBox::indicator:checked{image: url(:/images/publicIco/checkBoxSel.png);}";
const char kPictureRadio[] = "QRadioButton::indicator{width: 12px; height: 11px;}"
                             "QRadioButton::indicator:unchecked{image: url(:/images/publicIco/radioDef.png);}"
                             "QRadioButton::indicator:checked{image: url(:/images/publicIco/radioSel.png);}";

// The key pages' style, as the pages with radio buttons apply it.
struct KeyPageStyles : KeyAssignmentPage
{
    using KeyAssignmentPage::radioPageStyle;
};

// An outline a user sees beside the background: the key pages draw it in the theme's text colour, which in the
// light theme reads at about 2.3:1 on its panels, as the captions beside it do.
constexpr double kVisibleOutline = 2.0;
// A part of the indicator that is drawn at all, the tick on its fill included.
constexpr double kDrawn = 1.3;

} // namespace

class TestIndicators : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void offIsAnEmptyOutlineOnIsFilled_data();
    void offIsAnEmptyOutlineOnIsFilled();
};

void TestIndicators::offIsAnEmptyOutlineOnIsFilled_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("kind");
    for (const int theme : { 0, 1 }) {
        const char *name = theme == 0 ? "dark" : "light";
        for (const char *kind : { "check box picture", "radio picture", "key page radio" })
            QTest::addRow("%s, %s", name, kind) << theme << QString::fromLatin1(kind);
    }
}

void TestIndicators::offIsAnEmptyOutlineOnIsFilled()
{
    QFETCH(int, theme);
    QFETCH(QString, kind);
    DDataManager *store = DDataManager::getInstance();
    store->setBgImageIsUsing(false);
    store->loadThemeConfig(theme);
    const ThemeColors colours = store->getThemeColors();
    const QColor panelColour = vuq::themeColor(colours.DeviceRightBgColor, 255);

    QWidget panel;
    panel.setObjectName(QStringLiteral("panel"));
    panel.setStyleSheet(QStringLiteral("QWidget#panel{background-color: %1;}").arg(panelColour.name()));
    auto *layout = new QVBoxLayout(&panel);
    QAbstractButton *button = nullptr;
    QStyle::SubElement indicatorElement = QStyle::SE_RadioButtonIndicator;
    if (kind == QLatin1String("key page radio")) {
        button = new QRadioButton(QStringLiteral("Mouse Left"), &panel);
        button->setStyleSheet(KeyPageStyles::radioPageStyle(colours));
    } else if (kind == QLatin1String("check box picture")) {
        button = new QCheckBox(QStringLiteral("Disable ALT+F4"), &panel);
        button->setStyleSheet(QLatin1String(kPictureCheckBox));
        indicatorElement = QStyle::SE_CheckBoxIndicator;
    } else {
        button = new QRadioButton(QStringLiteral("Keyboard Event"), &panel);
        button->setStyleSheet(QLatin1String(kPictureRadio));
    }
    QVERIFY(button);
    if (button->parentWidget() == &panel)
        layout->addWidget(button);
    // Ticked and unticked alone, whatever its group says.
    button->setAutoExclusive(false);
    panel.resize(700, 400);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    QStyleOptionButton option;
    option.initFrom(button);
    const QRect indicator = button->style()->subElementRect(indicatorElement, &option, button);
    QVERIFY(!indicator.isEmpty());
    const auto drawn = [&](bool on) {
        button->setChecked(on);
        return panel.grab(QRect(button->mapTo(&panel, QPoint()), button->size())).toImage();
    };
    const QImage offButton = drawn(false);
    const QImage off = offButton.copy(indicator);
    const QImage on = drawn(true).copy(indicator);
    // What lies under the button: its far end, clear of the text.
    const QColor background = offButton.pixelColor(offButton.width() - 2, offButton.height() / 2);
    // The middle third of the indicator: inside the outline.
    const QRect middle(off.width() / 3, off.height() / 3, off.width() / 3, off.height() / 3);

    double outline = 1;
    for (int y = 0; y < off.height(); ++y)
        for (int x = 0; x < off.width(); ++x)
            outline = std::max(outline, vuq::contrastRatio(off.pixelColor(x, y), background));
    QVERIFY2(outline >= kVisibleOutline, qPrintable(QString::number(outline)));
    int filled = 0;
    double strongest = 1;
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
        for (int x = middle.left(); x <= middle.right(); ++x) {
            QCOMPARE(off.pixelColor(x, y).rgb(), background.rgb());
            const double contrast = vuq::contrastRatio(on.pixelColor(x, y), background);
            strongest = std::max(strongest, contrast);
            if (contrast >= kDrawn)
                ++filled;
        }
    }
    QVERIFY2(filled * 2 > middle.width() * middle.height(), qPrintable(QString::number(filled)));
    QVERIFY2(strongest >= kVisibleOutline, qPrintable(QString::number(strongest)));
}

QTEST_MAIN(TestIndicators)
#include "tst_indicators.moc"
