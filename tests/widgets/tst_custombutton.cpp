// The side-menu entry: its selected picture and what each look paints.
#include "ui/widgets/custombutton.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Solid colours for the two test icons, so a single pixel shows which picture was drawn.
const QColor kDefColour(200, 0, 0);
const QColor kSelColour(0, 0, 200);

// Draws the button off screen onto a transparent image of its own size, without showing it.
QImage renderOf(CustomButton &button)
{
    QImage image(button.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    button.render(&image);
    return image;
}

// Looks for an exact match anywhere in the area, with both edges included. Caption glyphs are
// anti-aliased, so only some pixels carry the pure text colour.
bool holdsColour(const QImage &image, const QRect &area, const QColor &colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// A failed save marks the test as failed but only returns from this helper.
void saveSolid(const QString &path, const QColor &colour)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(colour);
    QVERIFY(image.save(path));
}

} // namespace

class TestCustomButton : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void selectedIconPath_data();
    void selectedIconPath();
    void paintsEachLook();
    void missingIconStillPaintsEntry();
    void themeColoursShowOnNextPaint();
    void chosenCaptionToldByMoreThanColour();

private:
    QTemporaryDir m_dir;
    QString m_defPath;
};

// Writes both a Def and a Sel file side by side, so the selected picture derived from m_defPath
// exists on disk.
void TestCustomButton::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_defPath = m_dir.filePath(QStringLiteral("macroDef.png"));
    saveSolid(m_defPath, kDefColour);
    saveSolid(m_dir.filePath(QStringLiteral("macroSel.png")), kSelColour);
}

void TestCustomButton::selectedIconPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    // The rows expect "Def" to become "Sel" just before the first dot of the file name; dots in
    // folder names don't count. A path with no dot, or a name part shorter than three characters,
    // comes back unchanged.
    QTest::newRow("resource") << ":/images/device/macroDef.png"
                              << ":/images/device/macroSel.png";
    QTest::newRow("other folder") << ":/images/deviceLed/StaticDef.png"
                                  << ":/images/deviceLed/StaticSel.png";
    QTest::newRow("dotted folder") << "/tmp/vuqtest.ab12/keyDef.png"
                                   << "/tmp/vuqtest.ab12/keySel.png";
    QTest::newRow("first dot of the name") << "/a/iconDef.v2.png"
                                           << "/a/iconSel.v2.png";
    QTest::newRow("no dot") << ":/images/device/plain"
                            << ":/images/device/plain";
    QTest::newRow("name too short") << ":/images/ab.png"
                                    << ":/images/ab.png";
    QTest::newRow("bare short name") << "ab.png"
                                     << "ab.png";
    QTest::newRow("three characters") << "Def.png"
                                      << "Sel.png";
}

void TestCustomButton::selectedIconPath()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(vuq::selectedIconPath(path), expected);
}

void TestCustomButton::paintsEachLook()
{
    CustomButton button;
    button.resize(200, 40);
    QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    button.setIconAndText(m_defPath, QStringLiteral("Macro"));
    // The caption area spans x 48 to 177 and y 10 to 39.
    const QRect caption(48, 10, 130, 30);

    QImage image = renderOf(button);
    // Normal look: ground 35 and grey 185 caption. Hover turns the ground to 40. Selected: ground
    // 25, red caption, and an icon wide enough to cover x 30.
    QCOMPARE(image.pixelColor(2, 2), QColor(35, 35, 35));
    QCOMPARE(image.pixelColor(22, 18), kDefColour);
    QCOMPARE(image.pixelColor(30, 18), QColor(35, 35, 35)); // the normal icon is 15 pixels wide
    QVERIFY(holdsColour(image, caption, QColor(185, 185, 185)));

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&button, &enter);
    QCOMPARE(renderOf(button).pixelColor(2, 2), QColor(40, 40, 40));

    button.setSelectStatus(true);
    image = renderOf(button);
    QCOMPARE(image.pixelColor(2, 2), QColor(25, 25, 25));
    QCOMPARE(image.pixelColor(22, 18), kSelColour);
    QCOMPARE(image.pixelColor(30, 18), kSelColour);
    QVERIFY(holdsColour(image, caption, QColor(255, 49, 53)));
    QVERIFY(!holdsColour(image, caption, QColor(185, 185, 185)));

    // Leaving while selected changes nothing; deselecting shows the normal look
    // even with the mouse still on the entry.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    QCOMPARE(renderOf(button).pixelColor(2, 2), QColor(25, 25, 25));
    QApplication::sendEvent(&button, &enter);
    // The mouse has entered again, yet deselecting must show the normal ground 35, not the hover
    // ground 40.
    button.setSelectStatus(false);
    image = renderOf(button);
    QCOMPARE(image.pixelColor(2, 2), QColor(35, 35, 35));
    QCOMPARE(image.pixelColor(22, 18), kDefColour);
}

void TestCustomButton::missingIconStillPaintsEntry()
{
    CustomButton button;
    button.resize(200, 40);
    // No file exists for either picture; the icon area shows only ground, and the caption is still
    // drawn in the selected colour.
    button.setIconAndText(m_dir.filePath(QStringLiteral("goneDef.png")), QStringLiteral("Gone"));
    button.setSelectStatus(true);
    const QImage image = renderOf(button);
    QCOMPARE(image.pixelColor(22, 18), QColor(25, 25, 25));
    QVERIFY(holdsColour(image, QRect(48, 10, 130, 30), QColor(255, 49, 53)));
}

void TestCustomButton::themeColoursShowOnNextPaint()
{
    CustomButton button;
    button.resize(200, 40);
    button.setIconAndText(m_defPath, QStringLiteral("Static"));
    // The checks read the first colour as the selected ground and the third as the normal ground.
    // They read the fourth and fifth as the normal and selected captions; the second is not
    // checked here.
    button.setThemeColors({ QColor(1, 2, 3), QColor(4, 5, 6), QColor(7, 8, 9), QColor(10, 200, 10),
        QColor(200, 10, 200), QStringLiteral("Microsoft YaHei") });
    QImage image = renderOf(button);
    QCOMPARE(image.pixelColor(2, 2), QColor(7, 8, 9));
    QVERIFY(holdsColour(image, QRect(48, 10, 130, 30), QColor(10, 200, 10)));
    button.setSelectStatus(true);
    image = renderOf(button);
    QCOMPARE(image.pixelColor(2, 2), QColor(1, 2, 3));
    QVERIFY(holdsColour(image, QRect(48, 10, 130, 30), QColor(200, 10, 200)));
}

// A theme may give the chosen caption a colour of the others' lightness: with every colour of the chosen look the
// same as the other look's, and without an icon, the chosen caption still draws differently.
void TestCustomButton::chosenCaptionToldByMoreThanColour()
{
    CustomButton button;
    button.resize(200, 40);
    button.setIconAndText(QString(), QStringLiteral("Static"));
    const QColor ground(255, 172, 255);
    const QColor caption(90, 0, 90);
    // Both grounds and both caption colours are identical and there is no icon, so the whole-image
    // comparison below can only differ by how the chosen caption is drawn.
    button.setThemeColors({ ground, ground, ground, caption, caption, QStringLiteral("Microsoft YaHei") });
    const QImage other = renderOf(button);
    button.setSelectStatus(true);
    const QImage chosen = renderOf(button);
    QVERIFY(holdsColour(chosen, QRect(48, 10, 130, 30), caption));
    QVERIFY(chosen != other);
}

QTEST_MAIN(TestCustomButton)
#include "tst_custombutton.moc"
