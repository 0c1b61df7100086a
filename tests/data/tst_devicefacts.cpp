// The shared device facts: which model has which fact and the model table's rows. The effect predicates are checked
// against the effect tables in tests/light/tst_effecttriggers.cpp.
#include "data/devicefacts.h"
#include "data/keyboardmodels.h"
#include "hid/lightframe.h"
#include "light/lightcolortables.h"
#include "light/sidewavetable.h"

#include <QSet>
#include <QtTest>

using vuq::ModelFact;

Q_DECLARE_METATYPE(ModelFact)

class TestDeviceFacts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void modelFacts_data();
    void modelFacts();
    void everyModelRowHoldsTogether();
};

void TestDeviceFacts::modelFacts_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<ModelFact>("fact");
    QTest::addColumn<bool>("has");
    const QString fixed = QStringLiteral("Kbx005QQQQ");
    QTest::newRow("fixed keys") << fixed << ModelFact::FixedKeys << true;
    QTest::newRow("factory reset") << fixed << ModelFact::FactoryReset << true;
    QTest::newRow("seven bands") << fixed << ModelFact::SevenBandMusic << true;
    QTest::newRow("not twenty-two bands") << fixed << ModelFact::TwentyTwoBandMusic << false;
    QTest::newRow("twenty-two bands") << QStringLiteral("Kbx060") << ModelFact::TwentyTwoBandMusic << true;
    QTest::newRow("short layout menu") << QStringLiteral("Kbx060") << ModelFact::ShortLayoutMenu << true;
    QTest::newRow("case matters") << QStringLiteral("kbx005qqqq") << ModelFact::FixedKeys << false;
    QTest::newRow("prefix is another model") << QStringLiteral("Kbx005QQQ") << ModelFact::FactoryReset << false;
    QTest::newRow("ordinary model") << QStringLiteral("Kbx027QQQQ") << ModelFact::FixedKeys << false;
}

void TestDeviceFacts::modelFacts()
{
    QFETCH(QString, model);
    QFETCH(ModelFact, fact);
    QFETCH(bool, has);
    QCOMPARE(vuq::modelHas(model, fact), has);
}

// Each model row is read by the frame encoder and the side Wave: the Wave has both its colours and its shape, and it
// never lights more side LEDs than the model's frame carries.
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
    }
    QVERIFY(!vuq::keyboardModelRow(QStringLiteral("kbx060")));
}

QTEST_GUILESS_MAIN(TestDeviceFacts)
#include "tst_devicefacts.moc"
