// The key and side-LED widgets, the drag overlay and the keyboard picture: painting, clicks and signals.
#include "ui/mainwidget/devicePage/keyboard/dragshowarea.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardimagepage.h"
#include "ui/mainwidget/devicePage/keyboard/sidelightbuttoncustom.h"

#include "mouseevents.h"

#include <QFrame>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The widget painted over white, so translucent looks can be compared.
QImage paintedOnWhite(QWidget *widget)
{
    // The image is filled white first and no window-background flag is passed, so translucent
    // fills blend against a known white rather than the widget's own background.
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Gives the colour c would show over white, channel by channel: v + (255 - v) * (255 - alpha) /
// 255 with integer division. For example, (255, 128, 0, 50) gives red 255, green 128 + 127 * 205 /
// 255 = 230 and blue 0 + 255 * 205 / 255 = 205.
QColor overWhite(const QColor &c)
{
    const auto mix = [&](int v) { return v + (255 - v) * (255 - c.alpha()) / 255; };
    return QColor(mix(c.red()), mix(c.green()), mix(c.blue()));
}

// Alpha is ignored, and the default tolerance of 3 absorbs rounding in blending and antialiasing.
bool near(const QColor &a, const QColor &b, int tolerance = 3)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

// Counts paint events of the watched object and returns false, so every event still reaches the
// widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

class TestKeyboardKeyWidgets : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keyPaintsItsMarks();
    void keyShowsItsLightColour();
    void fillsKeepAlphaFifty();
    void lightColourRepaintsOnlyWithRefresh();
    void enterKeyIsLShaped();
    void enterNotchRejectsClicks();
    void specialEnterOfOtherShapeDrawsNothing();
    void sideLightBars_data();
    void sideLightBars();
    void dragReportsPressAndRelease();
    void dragBandStaysInsideAndUsesTheNewColour();
    void otherButtonsAreIgnored();
    void pictureFromTheProgramFolder();
    void unsafeModelShowsNoPicture();
};

void TestKeyboardKeyWidgets::keyPaintsItsMarks()
{
    keyboardButCustom key;
    key.setButtonSize(40, 30);
    QVERIFY(near(paintedOnWhite(&key).pixelColor(20, 15), Qt::white));

    // Picking fills the middle with orange at alpha 50, while the left edge pixel is close to full
    // orange; a tolerance of 20 allows for the antialiased outline.
    key.setSelectStatus(true, false);
    QImage image = paintedOnWhite(&key);
    QVERIFY(near(image.pixelColor(20, 15), overWhite(QColor(255, 128, 0, 50))));
    QVERIFY(near(image.pixelColor(0, 15), QColor(255, 128, 0), 20));

    // The second colour is the one a custom key is filled with, again at alpha 50.
    key.setKeyColors(QColor(0, 0, 255), QColor(0, 160, 0));
    key.setSelectStatus(false, false);
    key.setCustomKeyStatus(true);
    image = paintedOnWhite(&key);
    QVERIFY(near(image.pixelColor(20, 15), overWhite(QColor(0, 160, 0, 50))));
}

void TestKeyboardKeyWidgets::keyShowsItsLightColour()
{
    keyboardButCustom key;
    key.setButtonSize(40, 30);
    key.setLightColor(QColor(200, 0, 0, 255));
    // With drawing off, the light colour shows opaque in the middle of the key.
    key.setDrawStatus(false);
    QVERIFY(near(paintedOnWhite(&key).pixelColor(20, 15), QColor(200, 0, 0)));

    // In the custom-light mode a black key shows no fill even when picked.
    key.setCustomLightStatus(true);
    key.setLightColor(QColor(0, 0, 0, 255));
    key.setLightSelectStatus(true);
    QVERIFY(near(paintedOnWhite(&key).pixelColor(20, 15), Qt::white));
}

void TestKeyboardKeyWidgets::fillsKeepAlphaFifty()
{
    keyboardButCustom key;
    key.setButtonSize(40, 30);
    // An opaque pick colour is still painted at alpha 50.
    key.setSelectBgColor(QColor(0, 0, 255, 255));
    key.setSelectStatus(true, false);
    QVERIFY(near(paintedOnWhite(&key).pixelColor(20, 15), overWhite(QColor(0, 0, 255, 50))));
}

void TestKeyboardKeyWidgets::lightColourRepaintsOnlyWithRefresh()
{
    QWidget window;
    window.resize(100, 100);
    auto *key = new keyboardButCustom(&window);
    key->setButtonSize(40, 30);
    key->setDrawStatus(false);
    // The window is shown, exposed and left to finish pending events before the counter is
    // installed, so the first paint is not counted.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    PaintCounter counter;
    key->installEventFilter(&counter);

    // Without the refresh status, the colour is stored but no paint follows.
    key->setLightColor(Qt::red);
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);
    QCOMPARE(key->getLightColor(), QColor(Qt::red));

    key->setLightRefreshStatus(true);
    key->setLightColor(Qt::blue);
    // QTRY_VERIFY polls because the repaint is queued rather than done inside setLightColor.
    QTRY_VERIFY(counter.paints > 0);
}

void TestKeyboardKeyWidgets::enterKeyIsLShaped()
{
    keyboardButCustom key;
    key.setButtonSize(42, 57);
    key.setSpecialEnterKey(true);
    // Shape 1 with a 9 x 23 notch cuts away the lower-left corner of the 42 x 57 key: x below 9
    // and y from 57 - 23 = 34 down. So (3, 45) lies in the notch and (25, 45) in the lower part.
    key.setEnterKeyShape(1);
    key.setEnterNotch(9, 23);
    key.setSelectStatus(true, false);
    const QImage image = paintedOnWhite(&key);
    const QColor fill = overWhite(QColor(255, 128, 0, 50));
    QVERIFY(near(image.pixelColor(20, 10), fill)); // upper part
    QVERIFY(near(image.pixelColor(25, 45), fill)); // lower part
    QVERIFY(near(image.pixelColor(3, 45), Qt::white)); // the notch
    QVERIFY(key.mask().contains(QPoint(25, 45)));
    QVERIFY(!key.mask().contains(QPoint(3, 45)));

    // The mask follows later size and notch changes.
    key.setButtonSize(42, 60);
    key.setEnterNotch(10, 30);
    // The new notch on the 42 x 60 key covers x below 10 and y from 30 down, so (6, 40) falls
    // outside the mask.
    QVERIFY(!key.mask().contains(QPoint(6, 40)));
    key.setSpecialEnterKey(false);
    // Turning the special key off clears the mask entirely.
    QVERIFY(key.mask().isEmpty());
}

void TestKeyboardKeyWidgets::enterNotchRejectsClicks()
{
    QWidget window;
    window.resize(100, 100);
    auto *key = new keyboardButCustom(&window);
    key->setButtonSize(42, 57);
    key->setSpecialEnterKey(true);
    key->setEnterKeyShape(1);
    key->setEnterNotch(9, 23);
    key->move(10, 10);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(key, &QAbstractButton::clicked);

    // The key sits at (10, 10), so window point (13, 55) is key point (3, 45) in the notch. The
    // mask sends that click past the key, and (35, 55), which is key point (25, 45), reaches it.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(13, 55)); // notch
    QCOMPARE(clicked.count(), 0);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(35, 55)); // lower part
    QCOMPARE(clicked.count(), 1);
}

void TestKeyboardKeyWidgets::specialEnterOfOtherShapeDrawsNothing()
{
    keyboardButCustom key;
    key.setButtonSize(42, 57);
    // The shape is never set to 1 here, so a picked special Enter key paints no fill.
    key.setSpecialEnterKey(true);
    key.setSelectStatus(true, false);
    QVERIFY(near(paintedOnWhite(&key).pixelColor(20, 10), Qt::white));
}

void TestKeyboardKeyWidgets::sideLightBars_data()
{
    // Each row gives the bar size, the rounding flag, a point in the middle of the bar and one at
    // the start of its long side.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("rounded");
    QTest::addColumn<QPoint>("middle");
    QTest::addColumn<QPoint>("end");
    QTest::newRow("horizontal") << QSize(60, 10) << false << QPoint(30, 5) << QPoint(0, 5);
    QTest::newRow("vertical") << QSize(10, 60) << false << QPoint(5, 30) << QPoint(5, 0);
    QTest::newRow("rounded horizontal") << QSize(60, 10) << true << QPoint(30, 5) << QPoint(0, 5);
    QTest::newRow("rounded has no effect upright") << QSize(10, 60) << true << QPoint(5, 30) << QPoint(5, 0);
    QTest::newRow("square draws nothing") << QSize(10, 10) << false << QPoint(5, 5) << QPoint(0, 5);
}

void TestKeyboardKeyWidgets::sideLightBars()
{
    QFETCH(QSize, size);
    QFETCH(bool, rounded);
    QFETCH(QPoint, middle);
    QFETCH(QPoint, end);
    sideLightButtonCustom led;
    led.setButtonSize(size.width(), size.height());
    led.setDrawRounded(rounded);

    // A square button is not drawn at all, so its expected pixels stay white.
    const bool drawn = size.width() != size.height();
    // A new LED is a faint half-transparent black bar.
    const QColor faint = drawn ? overWhite(QColor(0, 0, 0, 128)) : QColor(Qt::white);
    QVERIFY(near(paintedOnWhite(&led).pixelColor(middle), faint, 6));

    led.setLightColor(QColor(0, 200, 0));
    const QImage image = paintedOnWhite(&led);
    QVERIFY(near(image.pixelColor(middle), drawn ? QColor(0, 200, 0) : QColor(Qt::white), 8));
    // The first pixel of the long side stays near white whether or not the ends are rounded; the
    // tolerance of 12 allows for edge blending.
    QVERIFY(near(image.pixelColor(end), Qt::white, 12));

    // Only horizontal bars get rounded ends.
    led.setDrawRounded(!rounded);
    // Flipping the rounding changes the picture only when width exceeds height. Vertical and
    // square buttons render the same either way.
    QCOMPARE(paintedOnWhite(&led) != image, size.width() > size.height());
}

void TestKeyboardKeyWidgets::dragReportsPressAndRelease()
{
    dragShowArea area;
    area.resize(200, 100);
    QSignalSpy spy(&area, &dragShowArea::sigDragArea);

    // A click with no movement reports the same point as both press and release, and no band is
    // left painted afterwards.
    QTest::mouseClick(&area, Qt::LeftButton, {}, QPoint(30, 40));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0), QVariantList({ 30, 40, 30, 40 }));
    QVERIFY(near(paintedOnWhite(&area).pixelColor(30, 40), Qt::white));

    // Up and to the left, ending outside: unsorted, and the release point raw.
    QTest::mousePress(&area, Qt::LeftButton, {}, QPoint(150, 80));
    // The move goes through the shared test helper, so the overlay sees a drag under way before
    // the release arrives.
    vuqtest::sendMouseMove(&area, QPoint(-20, -30));
    QTest::mouseRelease(&area, Qt::LeftButton, {}, QPoint(-20, -30));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1), QVariantList({ 150, 80, -20, -30 }));
}

void TestKeyboardKeyWidgets::dragBandStaysInsideAndUsesTheNewColour()
{
    dragShowArea area;
    area.resize(200, 100);
    // The band is filled with the given colour at alpha 100 between the press point and the latest
    // move point.
    area.setDragColor(0, 0, 255);
    QTest::mousePress(&area, Qt::LeftButton, {}, QPoint(20, 20));
    vuqtest::sendMouseMove(&area, QPoint(500, 500));
    const QImage image = paintedOnWhite(&area);
    QVERIFY(near(image.pixelColor(100, 60), overWhite(QColor(0, 0, 255, 100))));
    // The band's right side is clamped to the overlay: its outline shows at the edge.
    QVERIFY(image.pixelColor(199, 60).red() < 130);
    QTest::mouseRelease(&area, Qt::LeftButton, {}, QPoint(500, 500));
    // Releasing ends the drag, so the band is no longer drawn.
    QVERIFY(near(paintedOnWhite(&area).pixelColor(100, 60), Qt::white));
}

void TestKeyboardKeyWidgets::otherButtonsAreIgnored()
{
    dragShowArea area;
    area.resize(200, 100);
    QSignalSpy spy(&area, &dragShowArea::sigDragArea);
    // Neither a right click nor a middle click emits sigDragArea.
    QTest::mouseClick(&area, Qt::RightButton, {}, QPoint(30, 40));
    QTest::mouseClick(&area, Qt::MiddleButton, {}, QPoint(30, 40));
    QCOMPARE(spy.count(), 0);
    // A right press sets no point: the next left release reports the last left press.
    QTest::mousePress(&area, Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mousePress(&area, Qt::RightButton, {}, QPoint(50, 60));
    QTest::mouseRelease(&area, Qt::LeftButton, {}, QPoint(7, 8));
    QCOMPARE(spy.last(), QVariantList({ 5, 6, 7, 8 }));
}

void TestKeyboardKeyWidgets::pictureFromTheProgramFolder()
{
    // The frame is looked up by its object name. Both the style sheet and the geometry below
    // depend on that name.
    keyboardImagePage page;
    page.resize(500, 250);
    auto *frame = page.findChild<QFrame *>(QStringLiteral("frame"));
    QVERIFY(frame);
    const QImage before = paintedOnWhite(&page);

    // The picture is expected next to the test binary under images/hidImages, named after the
    // model.
    page.setKeyboardImage(QStringLiteral("Kbx029Q"), 104);
    const QString path
        = QCoreApplication::applicationDirPath() + QStringLiteral("/images/hidImages/Keyboard_Kbx029Q.png");
    QVERIFY(QFile::exists(path));
    QCOMPARE(frame->styleSheet(), QStringLiteral("QFrame#frame{border-image: url(\"%1\");}").arg(path));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The frame keeps a 10-pixel margin on every side: 500 x 250 becomes 480 x 230 once the page
    // is shown and laid out.
    QCOMPARE(frame->geometry(), QRect(10, 10, 480, 230));
    QVERIFY(paintedOnWhite(&page) != before);
}

void TestKeyboardKeyWidgets::unsafeModelShowsNoPicture()
{
    keyboardImagePage page;
    // A valid model is loaded first so the test can check that a later name containing path steps
    // clears the picture rather than leaving the earlier one.
    page.setKeyboardImage(QStringLiteral("Kbx029Q"));
    page.setKeyboardImage(QStringLiteral("../../x"));
    QCOMPARE(page.findChild<QFrame *>(QStringLiteral("frame"))->styleSheet(), QString());
}

QTEST_MAIN(TestKeyboardKeyWidgets)
#include "tst_keyboardkeywidgets.moc"
