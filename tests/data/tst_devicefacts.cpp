// The shared device facts: which model has which fact, and the keyboard model table's rows against each other and
// against the built-in layout files. The effect predicates are checked against the effect tables in
// tests/light/tst_effecttriggers.cpp, the band counts in tests/light/tst_musicalrhythm.cpp.
#include "data/devicefacts.h"
#include "data/keyboardmodels.h"
#include "hid/lightframe.h"
#include "light/lightcolortables.h"
#include "light/sidewavetable.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardlayoutreader.h"
#include "ui/mainwidget/devicePage/onboard/onboardlayoutrules.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QtTest>

using vuq::ModelFact;

Q_DECLARE_METATYPE(ModelFact)

namespace {

const keyboardKeyItem *findKey(const keyboardLayoutInfo &info, int dec)
{
    for (const keyboardKeyItem &key : info.keys)
        if (key.dec == dec)
            return &key;
    return nullptr;
}

// The model's onboard layout, read as the keyboard view reads its own; not loaded when the model has none.
keyboardLayoutInfo onboardLayout(const QString &model)
{
    QFile file(vuq::onboardLayoutPath(model));
    keyboardLayoutReader reader;
    if (file.open(QIODevice::ReadOnly))
        reader.parseKeyboardInfo(file.readAll());
    return reader.layoutInfo();
}

} // namespace

class TestDeviceFacts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void modelFacts_data();
    void modelFacts();
    void everyModelRowHoldsTogether();
    void everyModelRowFitsItsLayoutFiles();
    void everySideLedOfALayoutIsInTheFrame();
};

void TestDeviceFacts::modelFacts_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<ModelFact>("fact");
    QTest::addColumn<bool>("has");
    const QString fixed = QStringLiteral("Kbx005QQQQ");
    QTest::newRow("fixed keys") << fixed << ModelFact::FixedKeys << true;
    QTest::newRow("factory reset") << fixed << ModelFact::FactoryReset << true;
    QTest::newRow("short layout menu") << QStringLiteral("Kbx060") << ModelFact::ShortLayoutMenu << true;
    QTest::newRow("one fact is not another") << QStringLiteral("Kbx060") << ModelFact::FixedKeys << false;
    QTest::newRow("case matters") << QStringLiteral("kbx005qqqq") << ModelFact::FixedKeys << false;
    QTest::newRow("prefix is another model") << QStringLiteral("Kbx005QQQ") << ModelFact::FactoryReset << false;
    QTest::newRow("ordinary model") << QStringLiteral("Kbx027QQQQ") << ModelFact::FixedKeys << false;
    QTest::newRow("model with a row but no fact") << QStringLiteral("Kbx083QQQQQ") << ModelFact::FixedKeys << false;
}

void TestDeviceFacts::modelFacts()
{
    QFETCH(QString, model);
    QFETCH(ModelFact, fact);
    QFETCH(bool, has);
    QCOMPARE(vuq::modelHas(model, fact), has);
}

// Each model row is read by the frame encoder and the side Wave: the Wave has both its colours and its shape, and it
// never lights more side LEDs than the model's frame carries. A row that differs from a plain model in no column is
// not kept.
void TestDeviceFacts::everyModelRowHoldsTogether()
{
    QSet<QString> models;
    for (const vuq::KeyboardModelRow &row : vuq::kKeyboardModels) {
        const QString model = QLatin1String(row.model);
        QVERIFY2(!models.contains(model), row.model);
        models.insert(model);
        QCOMPARE(vuq::keyboardModelRow(model), &row);
        const bool hasWave = row.sideWaveTable != 0;
        QVERIFY2(hasWave == (row.sideWave != vuq::SideWaveShape::None), row.model);
        QVERIFY2(bool(lightColorTables::sideStripTable(model)) == hasWave, row.model);
        const vuq::SideWaveProfile *wave = vuq::sideWaveProfile(model);
        QVERIFY2(bool(wave) == hasWave, row.model);
        if (wave)
            QVERIFY2(int(wave->intensities.size()) <= vuq::sideFrameLedCount(model), row.model);
        QVERIFY2(vuq::hasElevenPacketFrame(model) == (row.sideFrameLeds > vuq::kDefaultSideFrameLeds), row.model);
        QVERIFY2(row.musicBands >= 0 && row.musicBands <= vuq::kKeyGridColumns, row.model);
        const bool plain = row.sideFrameLeds == 0 && !hasWave && !row.sideStartsWithBreath && row.pictureWidth == 0
            && row.enterNotch.x == 0 && row.enterNotch.y == 0 && !row.roundedSideLights && row.onboardWidth == 0
            && !row.onboardSpecialEnter && row.musicBands == 0 && row.facts == ModelFact::None;
        QVERIFY2(!plain, row.model);
    }
    QVERIFY(!vuq::keyboardModelRow(QStringLiteral("kbx060")));
}

// The columns that shape the keyboard view and the onboard page name models with layout files, and fit them: the
// Enter notch lies inside the model's L-shaped Enter key, rounded side LEDs are marked so in the file, the onboard
// page is wide enough for every key, and the onboard Enter is L-shaped only where the keyboard view's is too.
void TestDeviceFacts::everyModelRowFitsItsLayoutFiles()
{
    for (const vuq::KeyboardModelRow &row : vuq::kKeyboardModels) {
        const QString model = QLatin1String(row.model);
        keyboardLayoutReader reader;
        QVERIFY2(reader.loadKeyboardInfo(model), row.model);
        const keyboardLayoutInfo &view = reader.layoutInfo();

        if (row.enterNotch.x != 0 || row.enterNotch.y != 0) {
            QVERIFY2(view.specialEnterKey, row.model);
            const keyboardKeyItem *enter = findKey(view, 40);
            QVERIFY2(enter, row.model);
            QVERIFY2(row.enterNotch.x > 0 && row.enterNotch.x < enter->width, row.model);
            QVERIFY2(row.enterNotch.y > 0 && row.enterNotch.y < enter->height, row.model);
        }
        if (row.roundedSideLights) {
            bool marked = false;
            for (const sideLightItem &led : view.sideLights)
                marked = marked || (led.validStatus == 1 && led.isDrawRounded == 1);
            QVERIFY2(marked, row.model);
        }

        const bool onboardFacts = row.onboardWidth != 0 || row.onboardSpecialEnter
            || vuq::modelHas(model, ModelFact::FixedKeys) || vuq::modelHas(model, ModelFact::FactoryReset)
            || vuq::modelHas(model, ModelFact::ShortLayoutMenu);
        if (!onboardFacts)
            continue;
        QVERIFY2(view.supportOnboard, row.model);
        const keyboardLayoutInfo onboard = onboardLayout(model);
        QVERIFY2(onboard.loaded, row.model);
        QCOMPARE(onboard.specialEnterKey, row.onboardSpecialEnter);
        if (row.onboardSpecialEnter)
            QVERIFY2(view.specialEnterKey, row.model);
        const int width = vuq::onboardPageWidth(model);
        QVERIFY2(width > 0 && width <= vuq::kOnboardPageWidth, row.model);
        for (const keyboardKeyItem &key : onboard.keys)
            QVERIFY2(
                key.dec == 0 || key.posX + key.width <= width, qPrintable(model + QLatin1Char(' ') + key.character));
    }
}

// A frame carries every side LED a model's layout file has, valid or not.
void TestDeviceFacts::everySideLedOfALayoutIsInTheFrame()
{
    const QStringList files
        = QDir(QStringLiteral(":/images/configDir/")).entryList({ QStringLiteral("KeyInfo_*.config") }, QDir::Files);
    QVERIFY(!files.isEmpty());
    for (const QString &file : files) {
        const QString model = file.mid(8, file.size() - 8 - 7);
        keyboardLayoutReader reader;
        QVERIFY2(reader.loadKeyboardInfo(model), qPrintable(model));
        QVERIFY2(reader.layoutInfo().sideLights.size() <= vuq::sideFrameLedCount(model), qPrintable(model));
    }
}

QTEST_GUILESS_MAIN(TestDeviceFacts)
#include "tst_devicefacts.moc"
