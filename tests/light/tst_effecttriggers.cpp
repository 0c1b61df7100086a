// The effect tables against the shared facts: an effect reacts to key presses or mouse buttons, or shows the DPI
// stage, exactly when the predicates the device link and the page use say so.
#include "data/devicefacts.h"
#include "light/lighteffecttable.h"
#include "light/mouseanimatedeffects.h"
#include "light/mouseeffects.h"
#include "light/mouseeffecttable.h"

#include <QtTest>

namespace {

// Past every id the tables use, and a few numbers that no effect has.
constexpr int kFirstId = -2;
constexpr int kLastId = 120;

} // namespace

class tst_EffectTriggers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keyEffectsTriggerExactlyWhenTheyReactToKeys()
    {
        int rows = 0;
        for (int id = kFirstId; id <= kLastId; ++id) {
            const vuq::KeyEffect *effect = vuq::findKeyEffect(id);
            rows += effect ? 1 : 0;
            const bool triggers = effect && effect->trigger;
            QVERIFY2(triggers == vuq::reactsToKeyPresses(id), qPrintable(QStringLiteral("key effect %1").arg(id)));
        }
        QVERIFY(rows > 0);
    }

    void mouseEffectsFollowTheZonePredicates_data()
    {
        QTest::addColumn<int>("zone");
        QTest::newRow("around") << int(vuq::MouseZoneAround);
        QTest::newRow("scroll") << int(vuq::MouseZoneScroll);
        QTest::newRow("logo") << int(vuq::MouseZoneLogo);
    }

    void mouseEffectsFollowTheZonePredicates()
    {
        QFETCH(int, zone);
        int rows = 0;
        for (int id = kFirstId; id <= kLastId; ++id) {
            const vuq::MouseEffect *effect
                = zone == vuq::MouseZoneAround ? vuq::findAroundEffect(id) : vuq::findSmallZoneEffect(id);
            rows += effect ? 1 : 0;
            const QByteArray where = QStringLiteral("zone %1 effect %2").arg(zone).arg(id).toLatin1();
            QVERIFY2(bool(effect && effect->hit) == vuq::zoneRespondsToButtons(zone, id), where.constData());
            QVERIFY2(
                bool(effect && effect->start == vuq::startMouseDpi) == vuq::zoneShowsDpi(zone, id), where.constData());
        }
        QCOMPARE(rows, zone == vuq::MouseZoneAround ? vuq::mouseEffect::SpeedRespond + 1 : vuq::smallZoneEffect::Count);
    }
};

QTEST_GUILESS_MAIN(tst_EffectTriggers)
#include "tst_effecttriggers.moc"
