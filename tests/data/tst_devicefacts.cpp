// The shared device facts: which model has which fact. The effect predicates are checked against the effect
// tables in tests/light/tst_effecttriggers.cpp.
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

QTEST_GUILESS_MAIN(TestDeviceFacts)
#include "tst_devicefacts.moc"
