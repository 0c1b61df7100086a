// The onboard download's plan read from the layer files for the onboard keyboard's positions: each assignment
// kind, the Fn key, the FN1 key, a macro with its events, positions without a key or an item, and the source check.
#include "data/onboardfiles.h"
#include "hid/onboarddownloadplan.h"
#include "keypagefixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Config 1 is the only one added to the list; the source check uses kConfig + 1 as a config that
// is absent.
constexpr int kConfig = 1;
constexpr int kCapsLock = 57;
// Usage 99 gets no item in either layer, unlike the empty usage 0.
constexpr int kNoItemKey = 99;
// Passed to addConfigWithModelDefaults so the new config starts from that model's layers.
constexpr const char *kModel = "Kbx054Q";
// The positions in layout order: an empty position, keys with items, the Fn key, a key without an item.
const QList<int> kUsages = { 0, 4, 30, 31, 33, 34, 35, vuq::kKeyCodeFn, kCapsLock, kNoItemKey };

} // namespace

// Builds one set of layer files in a temporary directory, reads the plan once in initTestCase, and
// lets every later test inspect that shared plan.
class tst_OnboardDownloadPlan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void positions_data();
    void positions();
    void aMacroKeyCarriesItsEvents();
    void theSourceMustHoldTheConfig();

private:
    vuqtest::KeyPageFixture m_library;
    // Holds the layer files for the whole run; the directory is removed together with the test
    // object.
    QTemporaryDir m_dir;
    vuq::OnboardFiles m_files;
    OnboardDownloadPlan m_plan;
};

void tst_OnboardDownloadPlan::initTestCase()
{
    // Library macro "2" has four events, which the macro key at usage 30 pulls into its item.
    m_library.addLibraryMacro("2", "Burst", 4);
    m_files = vuq::OnboardFiles(m_dir.filePath(QStringLiteral("keyboard")));
    xmlInterface *xml = &m_library.xml;
    QVERIFY(m_files.createFiles(xml));
    QVERIFY(m_files.addListEntry(xml, kConfig, QStringLiteral("NewConfig1")));
    // Both layers hold the Fn marker, as a new config of a model with its own Fn key.
    QVERIFY(m_files.addConfigWithModelDefaults(xml, kConfig, QLatin1String(kModel)));
    // Caps Lock becomes the FN1 key. The plan shows it with value -20 in both layers, although no
    // custom key is assigned to it.
    QVERIFY(m_files.setFn1Key(xml, kConfig, kCapsLock, QStringLiteral("Caps")));
    struct Assigned
    {
        int layer;
        const char *key;
        const char *kind;
        const char *value;
    };
    // Each row becomes a custom key item with its kind and value. The fixed "3" and "2" reappear
    // as the macro's repeat 3 and mode 2.
    const Assigned assigned[] = {
        { vuq::OnboardDefaultLayer, "4", "0", "5" },
        { vuq::OnboardDefaultLayer, "4", "0", "6" }, // shadowed by the first item of the key
        { vuq::OnboardDefaultLayer, "30", "1", "2" },
        { vuq::OnboardDefaultLayer, "31", "2", "2,38" },
        { vuq::OnboardDefaultLayer, "33", "3", "9" },
        { vuq::OnboardDefaultLayer, "34", "4", "4" },
        { vuq::OnboardDefaultLayer, "35", "5", "0" },
        { vuq::OnboardFn1Layer, "4", "0", "7" },
    };
    for (const Assigned &a : assigned)
        QVERIFY(xml->addCustomKey(m_files.layerPath(a.layer).constData(), "1", a.key, "k", a.kind, "3", "2", a.value));
    // Only the usages in kUsages are read, in that order, so plan positions index kUsages rather
    // than key codes.
    m_plan = vuq::readOnboardDownloadPlan(xml, m_files, kConfig, kUsages, m_library.macroPath);
}

void tst_OnboardDownloadPlan::positions_data()
{
    QTest::addColumn<int>("layer");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("value");

    const int def = vuq::OnboardDefaultLayer;
    const int fn1 = vuq::OnboardFn1Layer;
    // Both usage 0 and usage 99 read kind -1 with an empty value.
    QTest::newRow("no key") << def << 0 << -1 << QByteArray();
    QTest::newRow("remap, first item") << def << 1 << 0 << QByteArray("5");
    QTest::newRow("macro") << def << 2 << 1 << QByteArray("2");
    QTest::newRow("combination") << def << 3 << 2 << QByteArray("2,38");
    QTest::newRow("multimedia") << def << 4 << 3 << QByteArray("9");
    QTest::newRow("mouse function") << def << 5 << 4 << QByteArray("4");
    QTest::newRow("disable is kept as its kind") << def << 6 << 5 << QByteArray("0");
    // The Fn position reads kind 0 with value -10 in both layers.
    QTest::newRow("Fn marker") << def << 7 << 0 << QByteArray("-10");
    QTest::newRow("FN1 key, Default") << def << 8 << 0 << QByteArray("-20");
    QTest::newRow("no item") << def << 9 << -1 << QByteArray();
    QTest::newRow("FN1 layer remap") << fn1 << 1 << 0 << QByteArray("7");
    // Usage 30's macro on the default layer does not carry into the FN1 layer, which stays
    // unassigned.
    QTest::newRow("FN1 layer, unassigned") << fn1 << 2 << -1 << QByteArray();
    QTest::newRow("FN1 layer Fn marker") << fn1 << 7 << 0 << QByteArray("-10");
    QTest::newRow("FN1 key, FN1 layer") << fn1 << 8 << 0 << QByteArray("-20");
}

void tst_OnboardDownloadPlan::positions()
{
    QFETCH(int, layer);
    QFETCH(int, position);
    QFETCH(int, kind);
    QFETCH(QByteArray, value);
    QCOMPARE(m_plan.layers[layer].size(), kUsages.size());
    const OnboardKeyItem &item = m_plan.layers[layer].at(position);
    QCOMPARE(item.usage, kUsages.at(position));
    QCOMPARE(item.kind, kind);
    QCOMPARE(item.value, value);
}

void tst_OnboardDownloadPlan::aMacroKeyCarriesItsEvents()
{
    const OnboardKeyItem &macro = m_plan.layers[vuq::OnboardDefaultLayer].at(2);
    QCOMPARE(macro.mode, 2);
    QCOMPARE(macro.repeat, 3);
    QCOMPARE(macro.macroEvents.size(), 4);
    // No other position reads the library.
    QVERIFY(m_plan.layers[vuq::OnboardDefaultLayer].at(3).macroEvents.isEmpty());
}

void tst_OnboardDownloadPlan::theSourceMustHoldTheConfig()
{
    xmlInterface *xml = &m_library.xml;
    // The source counts as ready only for a listed config. A default-constructed OnboardFiles is
    // not ready, and neither is a set whose FN1 layer file is missing.
    QVERIFY(vuq::onboardDownloadSourceReady(xml, m_files, kConfig));
    QVERIFY(!vuq::onboardDownloadSourceReady(xml, m_files, kConfig + 1));
    QVERIFY(!vuq::onboardDownloadSourceReady(xml, vuq::OnboardFiles(), kConfig));
    const QString fn1 = QFile::decodeName(m_files.layerPath(vuq::OnboardFn1Layer));
    // Moving the FN1 layer file away makes the check fail. Renaming it back restores the directory
    // the plan was read from.
    QVERIFY(QFile::rename(fn1, fn1 + QStringLiteral(".away")));
    QVERIFY(!vuq::onboardDownloadSourceReady(xml, m_files, kConfig));
    QVERIFY(QFile::rename(fn1 + QStringLiteral(".away"), fn1));
}

QTEST_GUILESS_MAIN(tst_OnboardDownloadPlan)
#include "tst_onboarddownloadplan.moc"
