// The labelled slider: placement, painted ticks, value relay and theme.
#include "ui/mainwidget/devicePage/keyboard/slidertoolarea.h"

#include "data/ddatamanager.h"
#include "data/themecolors.h"

#include <QSlider>
#include <QtTest>

namespace {

// The row of pixels, three from the bottom of the 55-pixel area, that paintedTicks scans for tick
// marks.
const int TickRow = 52;

// Renders the widget into an image and returns the x of every pixel on TickRow whose RGB equals
// colour; rgb() makes both sides opaque, so alpha is ignored, and a tick wider than one pixel
// would give neighbouring entries.
QList<int> paintedTicks(SliderToolArea &area, const QColor &colour)
{
    const QImage image = area.grab().toImage();
    QList<int> xs;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, TickRow).rgb() == colour.rgb())
            xs.append(x);
    }
    return xs;
}

} // namespace

class TestSliderToolArea : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void placesSliderAndPaintsTicks_data();
    void placesSliderAndPaintsTicks();
    void relaysValueChanges();
    void clickBesideHandleStepsByOne();
    void followsTheTheme();

private:
    SliderToolArea *m_area = nullptr;
    QSlider *m_slider = nullptr;
};

void TestSliderToolArea::init()
{
    // A fresh area is built before each test and deleted in cleanup, so no value or theme carries
    // over between tests.
    m_area = new SliderToolArea;
    m_area->setFixedSize(165, 55);
    m_area->setTexts(QStringLiteral("Brightness"), QStringLiteral("Dark"), QStringLiteral("Bright"));
    m_slider = m_area->findChild<QSlider *>();
    QVERIFY(m_slider);
    m_area->show();
    // Waiting until the window is exposed lets grab render real painting.
    QVERIFY(QTest::qWaitForWindowExposed(m_area));
}

void TestSliderToolArea::cleanup()
{
    delete m_area;
}

void TestSliderToolArea::placesSliderAndPaintsTicks_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QList<int>>("ticks");
    // With maximum 4 the five ticks stand 36 pixels apart from x 10 to 154; with maximum 0 only
    // the two end ticks remain.
    QTest::newRow("maximum 4") << 4 << QList<int> { 10, 46, 82, 118, 154 };
    QTest::newRow("maximum 0") << 0 << QList<int> { 10, 154 };
}

void TestSliderToolArea::placesSliderAndPaintsTicks()
{
    QFETCH(int, maximum);
    QFETCH(QList<int>, ticks);
    m_area->setMaximum(maximum);
    QCOMPARE(m_slider->maximum(), maximum);
    QCOMPARE(m_slider->minimum(), 0);
    // The slider spans the full width in rows 20 to 49, below the labels.
    QCOMPARE(m_slider->geometry(), QRect(0, 20, 165, 30));
    // The dark theme's slider text colour.
    QCOMPARE(paintedTicks(*m_area, QColor(140, 140, 140)), ticks);
}

void TestSliderToolArea::relaysValueChanges()
{
    QSignalSpy spy(m_area, &SliderToolArea::sigValueChanged);
    m_area->setMaximum(4);
    m_area->setValue(3);
    // Setting the same value again emits nothing, so the signal fires only on a real change.
    m_area->setValue(3);
    m_area->setValue(9); // clamped to the maximum
    // Each lowered maximum drags the value down with it, and each drop emits once: 4 to 2, then 2
    // to 0.
    m_area->setMaximum(2); // the slider pulls its value in
    m_area->setMaximum(0);
    QList<int> values;
    for (const QList<QVariant> &args : spy)
        values.append(args.at(0).toInt());
    QCOMPARE(values, (QList<int> { 3, 4, 2, 0 }));
}

void TestSliderToolArea::clickBesideHandleStepsByOne()
{
    m_area->setMaximum(4);
    m_area->setValue(1);
    // x 150 lies right of the handle at value 1; a click there moves one step, to 2, and
    // QTRY_COMPARE waits in case the step lands later.
    QTest::mouseClick(m_slider, Qt::LeftButton, {}, QPoint(150, 15));
    QTRY_COMPARE(m_slider->value(), 2);
}

void TestSliderToolArea::followsTheTheme()
{
    // The theme comes from the data manager's shared instance, and the slider's style sheet must
    // embed its colours.
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    const QString sheet = m_slider->styleSheet();
    QVERIFY2(
        sheet.contains("add-page:Horizontal{\tbackground-color: rgb(" + theme.DeviceColorToolSliderTopColor + ");"),
        qPrintable(sheet));
    // The filled part also outlines the rest of the track, in the theme's colour made to stand out from the panel.
    const QString filled = SliderToolArea::filledColorOnPanel(theme);
    QVERIFY(sheet.contains("sub-page:Horizontal{\tbackground-color: rgb(" + filled + ");"));
    QVERIFY(sheet.contains("border: 1px solid rgb(" + filled + ");"));
    QVERIFY(sheet.contains(QLatin1String("border-image: url(:/images/deviceLed/sliderDef.png);")));
    QVERIFY(!QPixmap(QStringLiteral(":/images/deviceLed/sliderDef.png")).isNull());

    m_area->setMaximum(1);
    // The three numbers become the tick colour, as the grab at the end shows, and both strings
    // appear in the style sheet as rgb(...).
    m_area->setThemeColors(10, 20, 30, QStringLiteral("1,2,3"), QStringLiteral("4,5,6,7"), QStringLiteral("Arial"));
    QVERIFY(m_slider->styleSheet().contains(QLatin1String("rgb(1,2,3);")));
    QVERIFY(m_slider->styleSheet().contains(QLatin1String("rgb(4,5,6,7);")));
    QCOMPARE(paintedTicks(*m_area, QColor(10, 20, 30)), (QList<int> { 10, 154 }));
}

QTEST_MAIN(TestSliderToolArea)
#include "tst_slidertoolarea.moc"
