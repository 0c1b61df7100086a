// The shared device facts: which model has which fact, and which effects react to key presses.
#include "data/devicefacts.h"

#include <QtTest>

using vuq::ModelFact;

Q_DECLARE_METATYPE(ModelFact)

class TestDeviceFacts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void modelFacts_data();
    void modelFacts();
    void effectsThatReactToKeys_data();
    void effectsThatReactToKeys();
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

void TestDeviceFacts::effectsThatReactToKeys_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<bool>("reacts");
    namespace e = vuq::effect;
    for (int id : { e::Reactive, e::Aurora, e::Ripple, e::Cross, e::SpeedRespond, e::Fireworks })
        QTest::addRow("reacts %d", id) << id << true;
    for (int id : { e::Static, e::Breath, e::Wave, e::Neon, e::Radar, e::Snack, e::Twinkle, e::Custom, e::AutoRipple,
             e::Striation, e::Music, -1 })
        QTest::addRow("runs alone %d", id) << id << false;
}

void TestDeviceFacts::effectsThatReactToKeys()
{
    QFETCH(int, effect);
    QFETCH(bool, reacts);
    QCOMPARE(vuq::reactsToKeyPresses(effect), reacts);
}

QTEST_GUILESS_MAIN(TestDeviceFacts)
#include "tst_devicefacts.moc"
