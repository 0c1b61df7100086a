// The mouse DPI view and its stage rows on a real profile file: loading, the DPI key's cycle, the sliders,
// "Enable X/Y", the colour editors, and what each of them stores and announces.
#include "contrastreading.h"
#include "data/ddatamanager.h"
#include "data/xmlinterface.h"
#include "screentexts.h"
#include "ui/mainwidget/devicePage/keyboard/basiccolorarea.h"
#include "ui/mainwidget/devicePage/mouse/ddpiconfiglistitem.h"
#include "ui/mainwidget/devicePage/mouse/dmouseconfigview.h"
#include "ui/mainwidget/devicePage/profiledefaults.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A mouse profile "1" with the defaults of a new profile, and the view loaded from it.
struct LoadedView
{
    // Each view gets its own temporary directory, so stages written by one test never reach
    // another. ok records whether the file, profile "1" and its defaults were all written, and the
    // && chain stops at the first failure.
    LoadedView()
    {
        path = dir.filePath(QStringLiteral("mouseProFile.xml")).toLocal8Bit();
        ok = xml.createXmlFile(path.constData()) && xml.addProfileConfig(path.constData(), "1", "P1", "", "", 1)
            && vuq::writeMouseProfileDefaults(&xml, path, 1);
        // The view is bound to the file and profile here, but nothing is loaded yet, so a test can
        // rewrite stages with store() first.
        view = std::make_unique<DmouseConfigView>();
        view->setProfileXml(path.constData(), &xml);
        view->setProfileIndex(1);
    }
    // Loads, with the announcements counted from here on.
    void load()
    {
        // The spy is made just before the load, so the load's own announcement is the first one
        // counted.
        changes = std::make_unique<QSignalSpy>(view.get(), &DmouseConfigView::sigDpiConfigChanged);
        view->loadCustomColors();
    }
    DpiInfo stored(int stage)
    {
        QList<DpiInfo> list;
        xml.getDpiList(path.constData(), "1", list);
        // Stages are 1-based; QList::value returns a default DpiInfo for a stage the file does not
        // hold instead of failing.
        return list.value(stage - 1);
    }
    void store(int stage, void (*change)(DpiInfo &))
    {
        // This is a read-modify-write, so only the fields the lambda touches change. A failing
        // QVERIFY returns from this helper only, but the test is still marked failed.
        DpiInfo info = stored(stage);
        change(info);
        QVERIFY(xml.setDpiItem(path.constData(), "1", stage, info));
    }
    DDpiConfigListItem *row(int stage) const { return view->rows().value(stage - 1); }
    template <typename T> T *child(const char *name) const { return view->findChild<T *>(QLatin1String(name)); }
    int usingIndex() { return xml.getDpiUsingIndex(path.constData(), "1"); }

    // Members are destroyed in reverse order: the spy before the view it watches, the view before
    // the xml interface it points at, and the directory with its file last.
    QTemporaryDir dir;
    QByteArray path;
    xmlInterface xml;
    bool ok = false;
    std::unique_ptr<DmouseConfigView> view;
    std::unique_ptr<QSignalSpy> changes;
};

template <typename T> T *rowChild(DDpiConfigListItem *row, const char *name)
{
    return row->findChild<T *>(QLatin1String(name));
}

// A drag of the handle: the values follow, the release stores.
void drag(QSlider *slider, int position)
{
    slider->setSliderDown(true);
    slider->setValue(position);
    slider->setSliderDown(false);
}

} // namespace

class TestDmouseConfigView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void freshProfile();
    void noProfileFile();
    void dpiKey_data();
    void dpiKey();
    void storedValueOffTheGrid();
    void sliderDrag_data();
    void sliderDrag();
    void enableXY();
    void selectBoxOfARow();
    void radioButtonMakesTheStageCurrent();
    void rgbBoxes();
    void ringDarkensThePickedColour();
    void wheelHeldStoresOnlyItsOwnReports();
    void userSwatches();
    void addButtonsReadOnTheirFrame_data();
    void addButtonsReadOnTheirFrame();
};

void TestDmouseConfigView::freshProfile()
{
    LoadedView v;
    QVERIFY(v.ok);
    QCOMPARE(v.view->size(), QSize(700, 205));
    QCOMPARE(v.child<QLabel>("label_XYminNUM")->text(), QStringLiteral("200"));
    QCOMPARE(v.child<QLabel>("label_XYmaxNUM")->text(), QStringLiteral("5000"));
    v.load();

    QCOMPARE(v.view->rows().size(), 6);
    // These are the default DPI values per stage; stage 6 is the sniper stage and has its own page
    // instead of a select box.
    const int dpi[] = { 800, 1500, 2200, 2900, 3600, 600 };
    for (int stage = 1; stage <= 6; ++stage) {
        DDpiConfigListItem *row = v.row(stage);
        QCOMPARE(row->dpiX(), dpi[stage - 1]);
        QCOMPARE(rowChild<QLabel>(row, "label_XandY")->text(), QString::number(dpi[stage - 1]));
        QCOMPARE(rowChild<QStackedWidget>(row, "stackedWidget")->currentWidget()->objectName(),
            QStringLiteral("page_ConfigType1"));
        QCOMPARE(rowChild<QStackedWidget>(row, "stackedWidget_2")->currentWidget()->objectName(),
            stage == 6 ? QStringLiteral("page_Sniper") : QStringLiteral("page_Select"));
        // In a new profile stage 3 is current, so only its radio button is checked and only its
        // select box is hidden.
        QCOMPARE(rowChild<QAbstractButton>(row, "radioButton_hasSet")->isChecked(), stage == 3);
        QCOMPARE(rowChild<QAbstractButton>(row, "checkBox_Select")->isHidden(), stage == 3);
    }
    QCOMPARE(v.view->currentStage(), 3);
    QCOMPARE(v.view->editedRow(), v.row(3));
    // The handles count in steps of 100 DPI, so stage 3's 2200 puts both of them at 22.
    QCOMPARE(v.child<QSlider>("horizontalSlider_X")->value(), 22);
    QCOMPARE(v.child<QSlider>("horizontalSlider_Y")->value(), 22);
    QVERIFY(v.child<QFrame>("frame_Y")->isHidden());
    QCOMPARE(v.child<QLineEdit>("lineEdit_G")->text(), QStringLiteral("255"));
    QCOMPARE(v.changes->count(), 1);
    QCOMPARE(v.usingIndex(), 3);

    // A reload replaces the rows instead of adding to them.
    v.view->loadCustomColors();
    QCOMPARE(v.view->rows().size(), 6);
    // Counting the children as well as the list shows that the old rows leave the widget tree, not
    // just rows().
    QCOMPARE(v.view->findChildren<DDpiConfigListItem *>().size(), 6);
    QCOMPARE(v.changes->count(), 2);
}

void TestDmouseConfigView::noProfileFile()
{
    DmouseConfigView view;
    QSignalSpy changes(&view, &DmouseConfigView::sigDpiConfigChanged);
    // With no file bound, loading makes no rows and the DPI key has no stage to move to, so the
    // stage stays 1 and nothing is announced.
    view.loadCustomColors();
    view.selectNextDpiStage();
    QVERIFY(view.rows().isEmpty());
    QVERIFY(!view.editedRow());
    QCOMPARE(view.currentStage(), 1);
    QCOMPARE(changes.count(), 0);
    // Without an edited row the editors change nothing but themselves.
    view.findChild<QSlider *>(QStringLiteral("horizontalSlider_X"))->setValue(30);
    view.onGetRGB(1, 2, 3);
    QCOMPARE(changes.count(), 0);
}

void TestDmouseConfigView::dpiKey_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("unselected");
    QTest::addColumn<QList<int>>("stagesAfterEachPress");
    QTest::addColumn<bool>("announces");
    // Each press moves to the next selected stage among 1 to 5 and wraps after 5: from 5, with 1
    // off, it lands on 2.
    QTest::newRow("stage 5, stage 1 off") << 5 << QList<int> { 1 } << QList<int> { 2 } << true;
    QTest::newRow("stages 2 and 4 off") << 5 << QList<int> { 2, 4 } << QList<int> { 1, 3, 5, 1 } << true;
    // Stage 6 is outside the cycle and the search from it starts at 1, so with 1 off the presses
    // give 2 and then 3.
    QTest::newRow("from the sniper stage") << 6 << QList<int> { 1 } << QList<int> { 2, 3 } << true;
    // With only stage 3 on, the search wraps back to 3, and the press still stores and announces
    // it.
    QTest::newRow("only the current stage on") << 3 << QList<int> { 1, 2, 4, 5 } << QList<int> { 3 } << true;
    // The search ends after the five stages of the cycle; nothing becomes current.
    QTest::newRow("none of 1 to 5 on") << 2 << QList<int> { 1, 2, 3, 4, 5 } << QList<int> { 2, 2 } << false;
}

void TestDmouseConfigView::dpiKey()
{
    QFETCH(int, current);
    QFETCH(QList<int>, unselected);
    QFETCH(QList<int>, stagesAfterEachPress);
    QFETCH(bool, announces);
    LoadedView v;
    QVERIFY(v.ok);
    for (int stage : unselected)
        v.store(stage, [](DpiInfo &info) { info.selectStatus = 0; });
    QVERIFY(v.xml.updateDpiUsingIndex(v.path.constData(), "1", current));
    v.load();
    for (int expected : stagesAfterEachPress) {
        const int before = v.changes->count();
        v.view->selectNextDpiStage();
        QCOMPARE(v.usingIndex(), expected);
        QCOMPARE(v.view->currentStage(), expected);
        // A press that finds a stage announces exactly once and moves the edited row to that
        // stage; a press that finds none announces nothing.
        QCOMPARE(v.changes->count() - before, announces ? 1 : 0);
        if (announces)
            QCOMPARE(v.view->editedRow(), v.row(expected));
    }
}

void TestDmouseConfigView::storedValueOffTheGrid()
{
    LoadedView v;
    QVERIFY(v.ok);
    // 850 is not a multiple of 100, so it has no handle position of its own.
    v.store(2, [](DpiInfo &info) { info.dpiX = info.dpiY = 850; });
    v.load();
    QCOMPARE(rowChild<QLabel>(v.row(2), "label_XandY")->text(), QStringLiteral("850"));

    QTest::mouseClick(v.row(2), Qt::LeftButton);
    QCOMPARE(v.view->editedRow(), v.row(2));
    // Selecting the row puts the handle at 8 and snaps the row to 800 for X and Y, though its
    // label had shown the stored 850.
    QCOMPARE(v.child<QSlider>("horizontalSlider_X")->value(), 8);
    QCOMPARE(v.row(2)->dpiX(), 800);
    QCOMPARE(v.row(2)->dpiY(), 800);
    QCOMPARE(rowChild<QLabel>(v.row(2), "label_XandY")->text(), QStringLiteral("800"));
    // A click stores nothing and announces nothing.
    QCOMPARE(v.stored(2).dpiX, 850);
    QCOMPARE(v.changes->count(), 1);
}

void TestDmouseConfigView::sliderDrag_data()
{
    // The column is an int, as the profile stores isXY: 0 means one value for X and Y, 1 means
    // separate values.
    QTest::addColumn<int>("isXY");
    QTest::addColumn<int>("expectedY");
    QTest::newRow("single value: X and Y") << 0 << 3000;
    QTest::newRow("separate X and Y: X only") << 1 << 2200;
}

void TestDmouseConfigView::sliderDrag()
{
    QFETCH(int, isXY);
    QFETCH(int, expectedY);
    LoadedView v;
    QVERIFY(v.ok);
    if (isXY)
        v.store(3, [](DpiInfo &info) { info.isXY = 1; });
    v.load();
    QCOMPARE(v.child<QFrame>("frame_Y")->isHidden(), isXY == 0);
    QSlider *slider = v.child<QSlider>("horizontalSlider_X");

    slider->setSliderDown(true);
    // While the handle is held the row follows at once (30 gives 3000), but the file keeps 2200
    // and nothing is announced.
    slider->setValue(30);
    QCOMPARE(v.row(3)->dpiX(), 3000);
    QCOMPARE(v.stored(3).dpiX, 2200);
    QCOMPARE(v.changes->count(), 1);
    // The release stores X; Y moves with it to 3000 only in single-value mode and keeps stage 3's
    // 2200 when the axes are separate.
    slider->setSliderDown(false);

    QCOMPARE(v.stored(3).dpiX, 3000);
    QCOMPARE(v.stored(3).dpiY, expectedY);
    QCOMPARE(v.changes->count(), 2);
    // Keys do not move a handle.
    QTest::keyClick(slider, Qt::Key_Right);
    QTest::keyClick(slider, Qt::Key_PageUp);
    QCOMPARE(slider->value(), 30);
}

void TestDmouseConfigView::enableXY()
{
    LoadedView v;
    QVERIFY(v.ok);
    v.load();
    auto *box = v.child<QAbstractButton>("checkBox_EnableXY");
    // X is stored as 2500 first, so the checks below can show that Y starts from the X value.
    drag(v.child<QSlider>("horizontalSlider_X"), 25);

    box->click();
    QVERIFY(!v.child<QFrame>("frame_Y")->isHidden());
    QCOMPARE(v.stored(3).isXY, 1);
    QCOMPARE(v.stored(3).dpiY, 2500);
    drag(v.child<QSlider>("horizontalSlider_Y"), 40);
    // With separate axes each handle stores only its own axis: 40 gives 4000 for Y and 10 gives
    // 1000 for X.
    drag(v.child<QSlider>("horizontalSlider_X"), 10);
    QCOMPARE(v.stored(3).dpiX, 1000);
    QCOMPARE(v.stored(3).dpiY, 4000);

    const int before = v.changes->count();
    // Turning the option off copies X (1000) into Y, stores it and announces once.
    box->click();
    QVERIFY(v.child<QFrame>("frame_Y")->isHidden());
    QCOMPARE(v.stored(3).isXY, 0);
    QCOMPARE(v.stored(3).dpiY, 1000);
    QCOMPARE(v.changes->count() - before, 1);
}

void TestDmouseConfigView::selectBoxOfARow()
{
    LoadedView v;
    QVERIFY(v.ok);
    v.load();
    auto *select = rowChild<QAbstractButton>(v.row(1), "checkBox_Select");
    auto *radio = rowChild<QAbstractButton>(v.row(1), "radioButton_hasSet");
    QVERIFY(radio->isEnabled());

    // Unticking stores selectStatus 0 and announces once, on top of the load's announcement.
    select->click();
    QVERIFY(!radio->isEnabled());
    QVERIFY(!radio->isChecked());
    QCOMPARE(v.stored(1).selectStatus, 0);
    QCOMPARE(v.changes->count(), 2);

    select->click();
    QVERIFY(radio->isEnabled());
    QVERIFY(!radio->isChecked());
    QCOMPARE(v.stored(1).selectStatus, 1);
}

void TestDmouseConfigView::radioButtonMakesTheStageCurrent()
{
    LoadedView v;
    QVERIFY(v.ok);
    v.load();
    // The radio button makes stage 5 the stage in use: it is stored as the using index and
    // announced once, and among stages 1 to 5 only its radio is checked and only its select box
    // hidden.
    rowChild<QAbstractButton>(v.row(5), "radioButton_hasSet")->click();
    QCOMPARE(v.usingIndex(), 5);
    QCOMPARE(v.changes->count(), 2);
    for (int stage = 1; stage <= 5; ++stage) {
        QCOMPARE(rowChild<QAbstractButton>(v.row(stage), "radioButton_hasSet")->isChecked(), stage == 5);
        QCOMPARE(rowChild<QAbstractButton>(v.row(stage), "checkBox_Select")->isHidden(), stage == 5);
    }
    // The radio button does not move the editors: stage 3 is still the edited row.
    QCOMPARE(v.view->editedRow(), v.row(3));
}

void TestDmouseConfigView::rgbBoxes()
{
    LoadedView v;
    QVERIFY(v.ok);
    v.load();
    auto *green = v.child<QLineEdit>("lineEdit_G");
    green->clear();
    // Each keystroke is one change; the third would make 300 and sets the box back.
    QTest::keyClicks(green, QStringLiteral("300"));
    // The box keeps 30 and the row and the file take it; red and blue stay 0 from the default
    // green.
    QCOMPARE(green->text(), QStringLiteral("30"));
    QCOMPARE(v.row(3)->color(), QColor(0, 30, 0));
    QCOMPARE(v.stored(3).dpiColorG, 30);

    // The value put back is the last one any box accepted.
    auto *red = v.child<QLineEdit>("lineEdit_R");
    red->setText(QStringLiteral("20"));
    green->setText(QStringLiteral("300"));
    QCOMPARE(green->text(), QStringLiteral("20"));
    QCOMPARE(v.stored(3).dpiColorR, 20);
    red->setText(QStringLiteral("-5"));
    QCOMPARE(red->text(), QStringLiteral("20"));
}

void TestDmouseConfigView::ringDarkensThePickedColour()
{
    LoadedView v;
    QVERIFY(v.ok);
    v.load();
    const int before = v.changes->count();
    // Ring position 0 leaves the colour alone and announces nothing.
    v.view->onMoveingStatus(0, 0);
    QCOMPARE(v.changes->count(), before);
    v.view->onMoveingStatus(1, 0);
    // The ring sets the HSV value to 255 × (100 − position) / 100, rounded down: position 1 gives
    // 252 and position 50 gives 127.
    QCOMPARE(v.row(3)->color().rgb(), QColor(0, 252, 0).rgb());
    v.view->onMoveingStatus(50, 0);
    // Every ring position darkens the colour picked, not the last darkened one.
    QCOMPARE(v.row(3)->color().rgb(), QColor(0, 127, 0).rgb());
    // With the wheel not held, each new ring position is both stored and announced.
    QCOMPARE(v.stored(3).dpiColorG, 127);
    QCOMPARE(v.changes->count(), before + 2);
    // The wheel reports its ring on every repaint: a ring that did not move stores and announces nothing.
    v.view->onMoveingStatus(50, 0);
    v.view->onMoveingStatus(50, 0);
    QCOMPARE(v.changes->count(), before + 2);
    // A ring back at its start forgets the last position, so the same position darkens again.
    v.view->onMoveingStatus(0, 0);
    v.view->onMoveingStatus(50, 0);
    QCOMPARE(v.changes->count(), before + 3);
}

void TestDmouseConfigView::wheelHeldStoresOnlyItsOwnReports()
{
    LoadedView v;
    QVERIFY(v.ok);
    v.load();
    int before = v.changes->count();
    v.view->onSVColorAreaMouseIsPress(true);
    // While the wheel is held, the ring's darkening shows on the row only and the file keeps green
    // 255.
    v.view->onMoveingStatus(50, 0);
    QCOMPARE(v.row(3)->color().rgb(), QColor(0, 127, 0).rgb());
    QCOMPARE(v.stored(3).dpiColorG, 255);
    // A colour the wheel reports while held is stored at once, and it is the only announcement
    // over the held span.
    v.view->onGetRGB(10, 20, 30);
    QCOMPARE(v.stored(3).dpiColorB, 30);
    QCOMPARE(v.changes->count() - before, 1);
    // The ring turned while held darkens the new colour on the row only.
    v.view->onMoveingStatus(40, 0);
    const QColor picked(10, 20, 30);
    // Position 40 gives a value of 255 × 60 / 100 = 153, keeping the picked hue and saturation.
    const QColor darker = QColor::fromHsv(picked.hsvHue(), picked.hsvSaturation(), 153);
    QCOMPARE(v.row(3)->color().rgb(), darker.rgb());
    QCOMPARE(v.stored(3).dpiColorB, 30);

    // The release stores the colour the row shows, once; later repaints of the same ring leave it.
    before = v.changes->count();
    v.view->onSVColorAreaMouseIsPress(false);
    QCOMPARE(v.changes->count() - before, 1);
    const DpiInfo released = v.stored(3);
    QCOMPARE(QColor(released.dpiColorR, released.dpiColorG, released.dpiColorB).rgb(), darker.rgb());
    // The same ring position after the release is the repaint case, so nothing more is stored or
    // announced.
    v.view->onMoveingStatus(40, 0);
    QCOMPARE(v.changes->count() - before, 1);
    // A pick after the release is stored and adds two announcements.
    v.view->onGetRGB(40, 50, 60);
    QCOMPARE(v.stored(3).dpiColorR, 40);
    QCOMPARE(v.changes->count() - before, 3);
}

void TestDmouseConfigView::userSwatches()
{
    LoadedView v;
    QVERIFY(v.ok);
    // Slot 7 belongs to the lighting editor: this view neither shows nor drops it.
    CustomColorInfo foreign;
    foreign.index = 7;
    QVERIFY(v.xml.addCustomColor(v.path.constData(), "1", foreign));
    v.load();
    v.child<QLineEdit>("lineEdit_R")->setText(QStringLiteral("12"));
    const int before = v.changes->count();
    // A swatch is added from the editor's current colour, so slot 4 takes red 12; slot 2 is added
    // and then removed.
    v.view->onAddColor(2);
    v.view->onAddColor(4);
    v.view->onDeleteColor(2);
    v.view->loadCustomColors();
    QList<CustomColorInfo> list;
    v.xml.getCustomColorList(v.path.constData(), "1", list);
    // After the reload the file still lists the foreign slot 7 first, then slot 4.
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).index, 7);
    QCOMPARE(list.at(1).index, 4);
    QCOMPARE(list.at(1).colorR, 12);
    // actionStatus 1 and transparentNum 128 are what an added swatch stores alongside its colour.
    QCOMPARE(list.at(1).actionStatus, 1);
    QCOMPARE(list.at(1).transparentNum, 128);
    // Swatch changes announce nothing; only the reload did.
    QCOMPARE(v.changes->count() - before, 1);
}

void TestDmouseConfigView::addButtonsReadOnTheirFrame_data()
{
    vuqtest::addAllThemeRows();
}

// The "+" of an empty swatch slot is a picture drawn in light or dark strokes, whichever reads on the frame around
// the swatches; it reads there at 3:1 in every theme.
void TestDmouseConfigView::addButtonsReadOnTheirFrame()
{
    QFETCH(int, theme);
    // The theme lives in the shared data manager, so it is loaded before the view is built and
    // reset to 0 at the end for the tests that follow.
    DDataManager::getInstance()->loadThemeConfig(theme);
    LoadedView v;
    QVERIFY(v.ok);
    v.load();
    v.view->changAppTheme();
    v.view->resize(1000, 400);
    v.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(v.view.get()));
    // The grab is converted to 32-bit RGB, so the ink reader always sees one pixel format.
    const QImage shot = v.view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int read = 0;
    // Only the add buttons inside the swatch area are read; hidden ones are skipped because they
    // leave no ink in the shot.
    for (QPushButton *add : v.view->findChild<BasicColorArea *>()->findChildren<QPushButton *>()) {
        if (!add->isVisible())
            continue;
        const QRect area(add->mapTo(v.view.get(), QPoint(0, 0)), add->size());
        // The area grows by 2 px on each side, so the reading takes in the frame around the
        // button.
        vuqtest::ScreenText reading = vuqtest::readInk(shot, area.adjusted(-2, -2, 2, 2));
        reading.floor = 3;
        QVERIFY2(reading.contrast >= reading.floor, qPrintable(reading.describe()));
        ++read;
    }
    // At least one button must be read, so a layout with every add button hidden fails instead of
    // passing with nothing checked.
    QVERIFY(read > 0);
    DDataManager::getInstance()->loadThemeConfig(0);
}

QTEST_MAIN(TestDmouseConfigView)
#include "tst_dmouseconfigview.moc"
