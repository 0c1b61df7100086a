// The shared device facts: which model has which fact, the model table's rows, and the effect table against the
// key-press predicate.
#include "data/devicefacts.h"
#include "data/keyboardmodels.h"
#include "hid/lightframe.h"
#include "light/lightcolortables.h"
#include "light/lighteffecttable.h"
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
    void effectTableTriggersMatchThePredicate();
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

// The engine forwards key presses only to the effects the predicate names: each row of the effect table must have
// a trigger exactly when the predicate says it reacts, and no number outside the table reacts.
void TestDeviceFacts::effectTableTriggersMatchThePredicate()
{
    QSet<int> inTable;
    for (const vuq::KeyEffect &row : vuq::keyEffects()) {
        QVERIFY2(!inTable.contains(row.ledType), row.caption);
        inTable.insert(row.ledType);
        QVERIFY2(bool(row.trigger) == vuq::reactsToKeyPresses(row.ledType), row.caption);
        QCOMPARE(vuq::findKeyEffect(row.ledType), &row);
    }
    QVERIFY(!inTable.isEmpty());
    for (int id = -1; id <= vuq::effect::Music + 1; ++id)
        if (!inTable.contains(id))
            QVERIFY2(!vuq::reactsToKeyPresses(id), qPrintable(QString::number(id)));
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
