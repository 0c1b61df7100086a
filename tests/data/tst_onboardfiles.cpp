// The onboard files: the list rules, the built-in layout defaults, the layers kept in step and broken files.
#include "data/brokenfile.h"
#include "data/onboardfiles.h"
#include "data/xmlfilelimits.h"
#include "data/xmlinterface.h"
#include "data/xmlsavenotice.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using vuq::OnboardFiles;
using IndexNameList = xmlInterface::IndexNameList;

namespace {

// Builds a config list whose index text is the number and whose name is NewConfig plus the number:
// {1, 2} gives ("1", "NewConfig1") and ("2", "NewConfig2"). configNames relies on these names to
// test clashes with another entry.
IndexNameList listOf(const QList<int> &indexes)
{
    IndexNameList list;
    for (int i : indexes)
        list.append({ QString::number(i), QStringLiteral("NewConfig%1").arg(i) });
    return list;
}

// Turns a char field of CustomKeyInfo into a QString, so that QCOMPARE compares the fields as text
// and prints both texts when they differ.
QString field(const char *text)
{
    return QString::fromUtf8(text);
}

// Every item of config `profile` of a layer file, placeholders included.
QList<CustomKeyInfo> allItems(xmlInterface &xml, const QByteArray &path, const char *profile)
{
    QList<CustomKeyInfo> items;
    // Reads the file at `path` directly rather than through OnboardFiles. The layout checks below
    // therefore count all 132 positions of a layout, while layerKeys counts fewer.
    xml.getCustomKeys(path.constData(), profile, vuq::onboardKeyItem(-1, "-1", -1, -1), items);
    return items;
}

} // namespace

// Each test starts from an empty folder of its own, which init sets m_files to. Most tests first
// call createFiles and then add configs before checking the list and layer files.
class tst_OnboardFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void freeIndex_data();
    void freeIndex();
    void configNames_data();
    void configNames();
    void itemConventions();
    void newConfigsGetTheModelsLayerKeys_data();
    void newConfigsGetTheModelsLayerKeys();
    void layoutDefaultsOfEveryModel();
    void qwertyLayoutFillsTheLayer_data();
    void qwertyLayoutFillsTheLayer();
    void aLayoutTakesTheOtherLayersFn1KeysAway();
    void aMissingLayoutKeepsTheConfig();
    void aBrokenListTakesItsLayersAside();
    void aBrokenLayerIsSetAsideAndMadeAnew();
    void aLayerThatIsNoFileIsSetAsideAndMadeAnew();
    void aBrokenDefaultLayerComesBackWithTheLayout();
    void aMissingLayerOfManyConfigsIsSavedOnce_data();
    void aMissingLayerOfManyConfigsIsSavedOnce();
    void importAfterTheLargestNumberImportsNothing();

private:
    // Lives as long as the test object, so every per-test folder made under it is removed only
    // when the whole run ends.
    QTemporaryDir m_dir;
    // Replaced in init before every test function and data row, so no test sees files another one
    // wrote.
    OnboardFiles m_files;
    // Shared by all tests and passed to each OnboardFiles call that reads or writes XML.
    xmlInterface m_xml;
};

// Runs before each test function and again before each data row. Each row gets the folder
// "function-tag", for example "freeIndex-gap_at_3".
void tst_OnboardFiles::init()
{
    const QString folder = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('-')
        + QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("\\W")), "_"));
    // Any leftover of an earlier run under the same name is removed, so createFiles always starts
    // from nothing.
    QDir(folder).removeRecursively();
    m_files = OnboardFiles(folder);
}

void tst_OnboardFiles::freeIndex_data()
{
    QTest::addColumn<QList<int>>("indexes");
    QTest::addColumn<int>("free");
    QTest::addColumn<int>("highest");

    // An empty list has no highest index, so 0 is returned, and the first free index is 1.
    QTest::newRow("empty") << QList<int>() << 1 << 0;
    // The free index is the lowest positive number missing from the list, even when a higher one
    // exists: 3 for {1, 2, 4}, while the highest is 4.
    QTest::newRow("gap at 3") << QList<int> { 1, 2, 4 } << 3 << 4;
    QTest::newRow("no 1") << QList<int> { 2, 3 } << 1 << 3;
    QTest::newRow("1 to 9") << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9 } << 10 << 9;
    // Nothing caps the free index at ten here: a full run 1 to 10 gives 11.
    QTest::newRow("1 to 10") << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 } << 11 << 10;
}

void tst_OnboardFiles::freeIndex()
{
    QFETCH(QList<int>, indexes);
    QFETCH(int, free);
    QFETCH(int, highest);
    QCOMPARE(vuq::onboardFreeIndex(listOf(indexes)), free);
    QCOMPARE(vuq::onboardHighestIndex(listOf(indexes)), highest);
}

// Every row is checked against the list {1, 2}, that is NewConfig1 and NewConfig2. ownIndex is the
// entry whose own name the check may ignore.
void tst_OnboardFiles::configNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("ownIndex");
    QTest::addColumn<int>("problem");

    using P = vuq::OnboardNameProblem;
    QTest::newRow("plain") << "Work" << 1 << int(P::None);
    // NewConfig2 checked for entry 2 is that entry's own name, so it is no duplicate.
    QTest::newRow("own name kept") << "NewConfig2" << 2 << int(P::None);
    QTest::newRow("empty") << "" << 1 << int(P::Empty);
    // The same name checked for entry 1 clashes with entry 2.
    QTest::newRow("another config's name") << "NewConfig2" << 1 << int(P::Duplicate);
    QTest::newRow("all digits") << "2" << 1 << int(P::AllDigits);
    // Only a name made wholly of digits is refused; one letter is enough to make it valid.
    QTest::newRow("digits and a letter") << "2a" << 1 << int(P::None);
    // 63 bytes is the longest name accepted, and 64 is refused. The limit counts UTF-8 bytes, as
    // the umlaut row shows.
    QTest::newRow("63 bytes") << QString(63, QLatin1Char('x')) << 1 << int(P::None);
    QTest::newRow("64 bytes") << QString(64, QLatin1Char('x')) << 1 << int(P::TooLong);
    // 32 two-byte characters are 64 bytes in UTF-8.
    QTest::newRow("64 bytes of umlauts") << QString(32, QChar(0xE4)) << 1 << int(P::TooLong);
}

void tst_OnboardFiles::configNames()
{
    QFETCH(QString, name);
    QFETCH(int, ownIndex);
    QFETCH(int, problem);
    // The problem is compared as an int because the data column stores the enum as int.
    QCOMPARE(int(vuq::checkOnboardConfigName(name, listOf({ 1, 2 }), ownIndex)), problem);
}

void tst_OnboardFiles::itemConventions()
{
    // A keyCode of -10 with caption "Fn", operateType 0 and Value -10 counts as the Fn marker.
    QVERIFY(vuq::isOnboardFnMarker(vuq::onboardKeyItem(-10, "Fn", 0, -10)));
    QVERIFY(vuq::isOnboardFn1Key(vuq::onboardKeyItem(30, "1", 0, -20)));
    // The two items differ only in operateType: with 0 the item is an FN1 key, with 1 it is not,
    // although both have Value -20.
    QVERIFY(!vuq::isOnboardFn1Key(vuq::onboardKeyItem(30, "1", 1, -20))); // a macro with index -20 is no FN1 key
    // A keyCode of -1 and an empty CustomKeyInfo are both refused as items.
    QVERIFY(!vuq::isOnboardItem(vuq::onboardKeyItem(-1, "-", -1, 0)));
    QVERIFY(!vuq::isOnboardItem(CustomKeyInfo()));
    QVERIFY(vuq::isOnboardItem(vuq::onboardKeyItem(4, "A", 0, 4)));

    // A caption longer than its 64-byte field is cut before a character, never inside one.
    const QByteArray caption = QByteArray(62, 'a') + QStringLiteral("\u00e9").toUtf8();
    // 62 'a' bytes plus the two bytes of é make 64. The é no longer fits whole, so it is dropped
    // entirely rather than its first byte being kept.
    QCOMPARE(QByteArray(vuq::onboardKeyItem(4, caption, 0, 4).keyChar), QByteArray(62, 'a'));
}

void tst_OnboardFiles::newConfigsGetTheModelsLayerKeys_data()
{
    QTest::addColumn<QString>("model");
    // Each expected item is written as the six fields joined by '/', in the same order as the loop
    // below joins them.
    QTest::addColumn<QStringList>("items"); // keyCode/keyChar/operateType/repeatNum/mode/Value

    // A model without fixed keys gets only the Fn marker in both layers.
    QTest::newRow("Fn marker") << "Kbx027QQQQ" << QStringList { "-10/Fn/0/1/1/-10" };
    // Kbx005QQQQ gets an FN1 key on keyCode 251 and Esc on 41 in both layers.
    QTest::newRow("fixed keys") << "Kbx005QQQQ" << QStringList { "251/FN1/0/1/1/-20", "41/Esc/0/1/1/41" };
}

void tst_OnboardFiles::newConfigsGetTheModelsLayerKeys()
{
    QFETCH(QString, model);
    QFETCH(QStringList, items);
    QVERIFY(m_files.createFiles(&m_xml));
    // Config 3 is not in the list. Each layer nonetheless gets the config under the name Profile3.
    QVERIFY(m_files.addConfigWithModelDefaults(&m_xml, 3, model));
    // Both layers must hold the same items for a new config.
    for (int layer : { vuq::OnboardDefaultLayer, vuq::OnboardFn1Layer }) {
        IndexNameList configs;
        m_xml.getProfileList(m_files.layerPath(layer).constData(), configs);
        QCOMPARE(configs, (IndexNameList { { "3", "Profile3" } }));
        QStringList found;
        for (const CustomKeyInfo &k : m_files.layerKeys(&m_xml, layer, 3))
            found << QStringList { field(k.keyCode), field(k.keyChar), field(k.operateType), field(k.repeatNum),
                field(k.mode), field(k.Value) }
                         .join('/');
        QCOMPARE(found, items);
    }
}

// The three defaults of every model differ only in the Values of the Mac and Dvorak keys; 132 positions each.
void tst_OnboardFiles::layoutDefaultsOfEveryModel()
{
    // Maps a keyCode to the Value expected in layout 2 (Mac). Any code missing from the table
    // keeps its QWERTY Value.
    const QMap<int, int> mac { { 227, 226 }, { 226, 227 }, { 230, 231 }, { 101, 230 } };
    // The same kind of table for layout 3 (Dvorak). For example, code 20 must have Value 52 there,
    // while under Mac it keeps the QWERTY Value 20.
    const QMap<int, int> dvorak { { 20, 52 }, { 26, 54 }, { 8, 55 }, { 21, 19 }, { 23, 28 }, { 28, 9 }, { 24, 10 },
        { 12, 6 }, { 18, 21 }, { 19, 15 }, { 47, 56 }, { 48, 46 }, { 22, 18 }, { 7, 8 }, { 9, 24 }, { 10, 12 },
        { 11, 7 }, { 13, 11 }, { 14, 23 }, { 15, 17 }, { 51, 22 }, { 52, 45 }, { 29, 51 }, { 27, 20 }, { 6, 13 },
        { 25, 14 }, { 5, 27 }, { 17, 5 }, { 54, 26 }, { 55, 25 }, { 56, 29 } };
    const QStringList files = QDir(QString::fromLatin1(vuq::OnboardResourceDir))
                                  .entryList({ QStringLiteral("*_DefQWERTY.xml") }, QDir::Files, QDir::Name);
    // The count fixes the set of models, so a resource layout that is added or lost fails here.
    QCOMPARE(files.size(), 38);
    for (const QString &qwertyName : files) {
        // The model is the name before "_Def": "Kbx072Q_DefQWERTY.xml" gives "Kbx072Q".
        const QString model = qwertyName.left(qwertyName.indexOf(QLatin1String("_Def")));
        QList<CustomKeyInfo> layouts[3];
        // Layout 1 is QWERTY, 2 is Mac and 3 is Dvorak; they are stored in layouts[0] to
        // layouts[2].
        for (int layout : { 1, 2, 3 }) {
            QTemporaryDir dir;
            const QString copy = dir.filePath(QStringLiteral("d.xml"));
            QVERIFY(QFile::copy(
                QString::fromLatin1(vuq::OnboardResourceDir) + vuq::onboardLayoutResourceName(model, layout), copy));
            layouts[layout - 1] = allItems(m_xml, QFile::encodeName(copy), "1");
            // Every layout of every model holds exactly 132 positions, so index i names the same
            // key in all three.
            QCOMPARE(layouts[layout - 1].size(), 132);
        }
        // Only this model's defaults carry the fixed FN1 key, as in the data of
        // newConfigsGetTheModelsLayerKeys.
        const bool fixed = model == QLatin1String("Kbx005QQQQ");
        int fnMarkers = 0, fn1Keys = 0;
        for (int i = 0; i < 132; ++i) {
            const CustomKeyInfo &q = layouts[0][i];
            const int code = QByteArray(q.keyCode).toInt();
            fnMarkers += vuq::isOnboardFnMarker(q);
            fn1Keys += vuq::isOnboardFn1Key(q);
            // In QWERTY each ordinary item sends its own keyCode. Markers and FN1 keys are skipped
            // because their Values are -10 and -20.
            if (vuq::isOnboardItem(q) && !vuq::isOnboardFnMarker(q) && !vuq::isOnboardFn1Key(q))
                QCOMPARE(QByteArray(q.Value).toInt(), code);
            for (int other : { 1, 2 }) {
                const CustomKeyInfo &o = layouts[other][i];
                // Mac and Dvorak keep the QWERTY keyCode and caption at each position; only Value
                // may change.
                QCOMPARE(field(o.keyCode), field(q.keyCode));
                QCOMPARE(field(o.keyChar), field(q.keyChar));
                const QMap<int, int> &table = other == 1 ? mac : dvorak;
                const int expected = table.contains(code) ? table.value(code) : QByteArray(q.Value).toInt();
                QCOMPARE(QByteArray(o.Value).toInt(), expected);
            }
        }
        // The fixed model has no Fn marker and exactly one FN1 key. Every other model has no FN1
        // key, with any number of Fn markers.
        QVERIFY2(fixed ? fnMarkers == 0 && fn1Keys == 1 : fn1Keys == 0, qPrintable(model));
    }
}

void tst_OnboardFiles::qwertyLayoutFillsTheLayer_data()
{
    QTest::addColumn<bool>("temporaryFolderFull");
    // In the first row the temporary folder works normally.
    QTest::newRow("temporary folder usable") << false;
    // The built-in layout is read where it is.
    QTest::newRow("temporary folder full") << true;
}

void tst_OnboardFiles::qwertyLayoutFillsTheLayer()
{
    QFETCH(bool, temporaryFolderFull);
    QVERIFY(m_files.createFiles(&m_xml));
    QVERIFY(m_files.addConfigWithModelDefaults(&m_xml, 1, QStringLiteral("Kbx072Q")));
    // The folder is made unusable only after the config exists, so only applyLayoutDefaults runs
    // under it. The optional makes nothing in the other row.
    std::optional<vuqtest::UnusableTemporaryFolder> full;
    if (temporaryFolderFull) {
        full.emplace();
        QVERIFY(full->isSet());
    }
    // Layout 1 (QWERTY) is written into config 1 of the Default layer.
    QVERIFY(m_files.applyLayoutDefaults(&m_xml, vuq::OnboardDefaultLayer, 1, QStringLiteral("Kbx072Q"), 1));
    IndexNameList configs;
    m_xml.getProfileList(m_files.layerPath(vuq::OnboardDefaultLayer).constData(), configs);
    // Applying the layout also renames the config in that layer to Profile_QWERTY.
    QCOMPARE(configs, (IndexNameList { { "1", "Profile_QWERTY" } }));
    QCOMPARE(allItems(m_xml, m_files.layerPath(vuq::OnboardDefaultLayer), "1").size(), 132);
    // keyItem looks an item up by keyCode. In QWERTY, keyCode 4 sends Value 4.
    const CustomKeyInfo a = m_files.keyItem(&m_xml, vuq::OnboardDefaultLayer, 1, 4);
    QCOMPARE(field(a.Value), QStringLiteral("4"));
    // The Fn marker, keyCode -10, remains among the 132 positions.
    QVERIFY(vuq::isOnboardFnMarker(m_files.keyItem(&m_xml, vuq::OnboardDefaultLayer, 1, -10)));
    // The FN1 layer is untouched: its Fn marker only.
    QCOMPARE(m_files.layerKeys(&m_xml, vuq::OnboardFn1Layer, 1).size(), 1);
}

void tst_OnboardFiles::aLayoutTakesTheOtherLayersFn1KeysAway()
{
    const QString model = QStringLiteral("Kbx072Q");
    QVERIFY(m_files.createFiles(&m_xml));
    QVERIFY(m_files.addConfigWithModelDefaults(&m_xml, 1, model));
    const QByteArray defaultLayer = m_files.layerPath(vuq::OnboardDefaultLayer);
    // An FN1 key (Value -20) on keyCode 57 and a remap of 4 to 5 are placed in the Default layer
    // before the Mac layout goes into the FN1 layer.
    QVERIFY(m_xml.addCustomKey(defaultLayer.constData(), "1", "57", "Caps", "0", "1", "1", "-20"));
    QVERIFY(m_xml.addCustomKey(defaultLayer.constData(), "1", "4", "A", "0", "1", "1", "5"));
    QVERIFY(m_files.applyLayoutDefaults(&m_xml, vuq::OnboardFn1Layer, 1, model, vuq::OnboardMac));
    IndexNameList configs;
    m_xml.getProfileList(m_files.layerPath(vuq::OnboardFn1Layer).constData(), configs);
    QCOMPARE(configs, (IndexNameList { { "1", "Profile_Mac" } }));
    // The Mac table turns 227 into 226 in the FN1 layer.
    QCOMPARE(field(m_files.keyItem(&m_xml, vuq::OnboardFn1Layer, 1, 227).Value), QStringLiteral("226"));
    // A keyCode of -1 means keyCode 57 is gone from the Default layer: applying a layout to the
    // FN1 layer removes the FN1 keys from the other layer.
    QCOMPARE(field(m_files.keyItem(&m_xml, vuq::OnboardDefaultLayer, 1, 57).keyCode), QStringLiteral("-1"));
    // The other remap in the Default layer is kept.
    QCOMPARE(field(m_files.keyItem(&m_xml, vuq::OnboardDefaultLayer, 1, 4).Value), QStringLiteral("5"));
}

void tst_OnboardFiles::aMissingLayoutKeepsTheConfig()
{
    QVERIFY(m_files.createFiles(&m_xml));
    QVERIFY(m_files.addConfigWithModelDefaults(&m_xml, 1, QStringLiteral("Kbx027QQQQ")));
    const QByteArray before = vuqtest::readFile(QFile::decodeName(m_files.layerPath(vuq::OnboardDefaultLayer)));
    // "../NoSuchModel" names no layout, so applying it fails.
    QVERIFY(!m_files.applyLayoutDefaults(&m_xml, vuq::OnboardDefaultLayer, 1, QStringLiteral("../NoSuchModel"), 1));
    // The layer's bytes must be unchanged after the failure, not left half rewritten.
    QCOMPARE(vuqtest::readFile(QFile::decodeName(m_files.layerPath(vuq::OnboardDefaultLayer))), before);
}

void tst_OnboardFiles::aBrokenListTakesItsLayersAside()
{
    QVERIFY(m_files.createFiles(&m_xml));
    QVERIFY(m_files.addConfigWithModelDefaults(&m_xml, 1, QStringLiteral("Kbx027QQQQ")));
    QFile list(QFile::decodeName(m_files.listPath()));
    QVERIFY(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Cut-off XML, so the list can no longer be parsed.
    list.write("<Parameters profileIndex=\"1\"><macro index=\"1\"");
    list.close();
    // The spy is set up before setAsideBroken so its signal is counted.
    QSignalSpy announced(vuq::BrokenFileNotifier::instance(), &vuq::BrokenFileNotifier::fileSetAside);

    const QStringList aside = m_files.setAsideBroken();
    // The list and both layers, three files, are set aside together, yet announced by one signal.
    QCOMPARE(aside.size(), 3);
    QCOMPARE(announced.count(), 1);
    QVERIFY(!m_files.listExists());
    QVERIFY(!QFile::exists(QFile::decodeName(m_files.layerPath(vuq::OnboardDefaultLayer))));
    // The layers' configs are kept beside the list.
    QVERIFY(vuqtest::readFile(aside.at(1)).contains("Profile1"));
    // After everything is set aside, a second call finds nothing more to move.
    QVERIFY(m_files.setAsideBroken().isEmpty());
}

void tst_OnboardFiles::aBrokenLayerIsSetAsideAndMadeAnew()
{
    const QString model = QStringLiteral("Kbx005QQQQ");
    QVERIFY(m_files.createFiles(&m_xml));
    QVERIFY(m_files.addListEntry(&m_xml, 1, QStringLiteral("NewConfig1")));
    QVERIFY(m_files.addListEntry(&m_xml, 2, QStringLiteral("Work")));
    // Both configs take the fixed keys of Kbx005QQQQ, FN1 and Esc, into each layer.
    QVERIFY(m_files.addConfigWithModelDefaults(&m_xml, 1, model));
    QVERIFY(m_files.addConfigWithModelDefaults(&m_xml, 2, model));
    QFile layer(QFile::decodeName(m_files.layerPath(vuq::OnboardFn1Layer)));
    QVERIFY(layer.open(QIODevice::WriteOnly | QIODevice::Truncate));
    layer.write("not xml at all");
    layer.close();

    // Only the FN1 layer is broken, so only that file is set aside and the list remains.
    QCOMPARE(m_files.setAsideBroken().size(), 1);
    QVERIFY(m_files.listExists());
    // Remaking the layer restores both configs with their two fixed keys each.
    QVERIFY(m_files.restoreMissingLayers(&m_xml, model));
    for (int index : { 1, 2 })
        QCOMPARE(m_files.layerKeys(&m_xml, vuq::OnboardFn1Layer, index).size(), 2);
    QCOMPARE(m_files.configs(&m_xml).size(), 2);
}

// A link to a FIFO in place of a layer file is moved out of the way (the FIFO is never opened) and the layer made
// anew, as for a broken one.
void tst_OnboardFiles::aLayerThatIsNoFileIsSetAsideAndMadeAnew()
{
    const QString model = QStringLiteral("Kbx005QQQQ");
    QVERIFY(m_files.createFiles(&m_xml));
    QVERIFY(m_files.addListEntry(&m_xml, 1, QStringLiteral("NewConfig1")));
    QVERIFY(m_files.addConfigWithModelDefaults(&m_xml, 1, model));
    const QString layer = QFile::decodeName(m_files.layerPath(vuq::OnboardFn1Layer));
    // The layer file is removed so that a link to a FIFO can take its place.
    QVERIFY(QFile::remove(layer));
    QString fifo;
    QVERIFY(vuqtest::makeNonRegular(layer, QStringLiteral("link to fifo"), &fifo));

    QCOMPARE(m_files.setAsideBroken().size(), 1);
    QVERIFY(m_files.restoreMissingLayers(&m_xml, model));
    QCOMPARE(m_files.layerKeys(&m_xml, vuq::OnboardFn1Layer, 1).size(), 2);
    // The remade layer is a regular file, no longer the link.
    QVERIFY(QFileInfo(layer).isFile() && !QFileInfo(layer).isSymLink());
    // The FIFO itself still exists as a FIFO: only the link was moved.
    QVERIFY(vuqtest::isFifo(fifo));
}

// A Default layer set aside as broken comes back as at a first start: the QWERTY layout with the Fn key.
void tst_OnboardFiles::aBrokenDefaultLayerComesBackWithTheLayout()
{
    const QString model = QStringLiteral("Kbx054Q");
    QVERIFY(m_files.createFiles(&m_xml));
    QVERIFY(m_files.addListEntry(&m_xml, 1, QStringLiteral("NewConfig1")));
    QVERIFY(m_files.addConfigWithModelDefaults(&m_xml, 1, model));
    QFile layer(QFile::decodeName(m_files.layerPath(vuq::OnboardDefaultLayer)));
    QVERIFY(layer.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // An unclosed tag makes this Default layer fail to parse.
    layer.write("<Parameters profileIndex=\"1\"><config index=\"1\"");
    layer.close();

    QCOMPARE(m_files.setAsideBroken().size(), 1);
    QVERIFY(m_files.restoreMissingLayers(&m_xml, model));
    constexpr int kUsageA = 4;
    const CustomKeyInfo a = m_files.keyItem(&m_xml, vuq::OnboardDefaultLayer, 1, kUsageA);
    // The restored item on keyCode 4 is plain (operateType 0) and sends 4, as in QWERTY.
    QCOMPARE(QByteArray(a.operateType), QByteArray("0"));
    QCOMPARE(QByteArray(a.Value), QByteArray("4"));
    QVERIFY(vuq::isOnboardFnMarker(m_files.keyItem(&m_xml, vuq::OnboardDefaultLayer, 1, vuq::kKeyCodeFn)));
    // The Default layer holds the whole layout, far more than its Fn marker.
    QVERIFY(m_files.layerKeys(&m_xml, vuq::OnboardDefaultLayer, 1).size() > 80);
    // The FN1 layer, which was not broken, keeps only its Fn marker.
    QCOMPARE(m_files.layerKeys(&m_xml, vuq::OnboardFn1Layer, 1).size(), 1);
}

// A layer set aside under a list at its bound of configs is made anew and saved once, whatever the number of
// configs; the other layer, which already holds what the layout asks of it, is not saved.
void tst_OnboardFiles::aMissingLayerOfManyConfigsIsSavedOnce_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("missing");
    QTest::addColumn<int>("fn1Keys"); // real items of each config's FN1 layer afterwards
    // The last column is the count of real items in the FN1 layer. It is 1 (Fn marker) for Kbx054Q
    // and 2 (FN1 and Esc) for Kbx005QQQQ.
    QTest::newRow("Default layer, the Fn marker") << QStringLiteral("Kbx054Q") << int(vuq::OnboardDefaultLayer) << 1;
    QTest::newRow("Default layer, fixed keys") << QStringLiteral("Kbx005QQQQ") << int(vuq::OnboardDefaultLayer) << 2;
    QTest::newRow("FN1 layer") << QStringLiteral("Kbx054Q") << int(vuq::OnboardFn1Layer) << 1;
}

void tst_OnboardFiles::aMissingLayerOfManyConfigsIsSavedOnce()
{
    QFETCH(QString, model);
    QFETCH(int, missing);
    QFETCH(int, fn1Keys);
    QVERIFY(m_files.createFiles(&m_xml));
    // The list is filled to kMaxOnboardConfigs, the bound the test is named for.
    for (int index = 1; index <= vuq::kMaxOnboardConfigs; ++index)
        QVERIFY(m_files.addListEntry(&m_xml, index, vuq::onboardNewConfigName(index)));
    // Both layers made from the list, as after a first start; then one goes.
    for (int layer : { vuq::OnboardDefaultLayer, vuq::OnboardFn1Layer })
        QVERIFY(QFile::remove(QFile::decodeName(m_files.layerPath(layer))));
    // The first restore remakes both layers from the full list.
    QVERIFY(m_files.restoreMissingLayers(&m_xml, model));
    const QByteArray other = m_files.otherLayerPath(missing);
    const QByteArray otherBefore = vuqtest::readFile(QFile::decodeName(other));
    // Only the layer under test is then removed. The other one, already complete, is kept as a
    // byte snapshot.
    QVERIFY(QFile::remove(QFile::decodeName(m_files.layerPath(missing))));

    // generation counts saves per path. It is read before the second restore so the saves it makes
    // can be counted.
    vuq::XmlSaveNotice *notice = vuq::XmlSaveNotice::instance();
    const quint64 missingSaves = notice->generation(QFile::decodeName(m_files.layerPath(missing)));
    const quint64 otherSaves = notice->generation(QFile::decodeName(other));
    QVERIFY(m_files.restoreMissingLayers(&m_xml, model));
    // Exactly one save for the missing layer, however many configs it holds.
    QCOMPARE(notice->generation(QFile::decodeName(m_files.layerPath(missing))), missingSaves + 1);
    // The complete layer must see no save and no byte change.
    QCOMPARE(notice->generation(QFile::decodeName(other)), otherSaves);
    QCOMPARE(vuqtest::readFile(QFile::decodeName(other)), otherBefore);
    // Every config holds the model's layout in the Default layer (more than its layer keys).
    const int layoutKeys = m_files.layerKeys(&m_xml, vuq::OnboardDefaultLayer, 1).size();
    QVERIFY(layoutKeys > fn1Keys);
    // The first and the last config stand for all of them.
    for (int index : { 1, vuq::kMaxOnboardConfigs }) {
        QCOMPARE(m_files.layerKeys(&m_xml, vuq::OnboardDefaultLayer, index).size(), layoutKeys);
        QCOMPARE(m_files.layerKeys(&m_xml, vuq::OnboardFn1Layer, index).size(), fn1Keys);
    }
    // Restoring layers leaves every entry in the list.
    QCOMPARE(m_files.configs(&m_xml).size(), vuq::kMaxOnboardConfigs);
}

// A hand-edited layer may hold the largest number; an import has no number after it and changes no file.
void tst_OnboardFiles::importAfterTheLargestNumberImportsNothing()
{
    const QString model = QStringLiteral("Kbx027QQQQ");
    QVERIFY(m_files.createFiles(&m_xml));
    QVERIFY(m_files.addConfigWithModelDefaults(&m_xml, 1, model));
    // 2147483647 is the largest value of a 32-bit int, so no higher number remains for an import.
    QVERIFY(m_xml.addProfileConfig(
        m_files.layerPath(vuq::OnboardDefaultLayer).constData(), "2147483647", "Top", "", "", 0));
    // The source file lies outside the OnboardFiles folder and offers one config, "Offered".
    const QByteArray source = QFile::encodeName(m_dir.filePath(QStringLiteral("offered.xml")));
    QVERIFY(m_xml.createXmlFile(source.constData()));
    QVERIFY(m_xml.addProfileConfig(source.constData(), "1", "Offered", "", "", 0));
    // Snapshots of the list and both layers, so the test can check that a failed import writes
    // nothing.
    const QList<QByteArray> paths
        = { m_files.listPath(), m_files.layerPath(vuq::OnboardDefaultLayer), m_files.layerPath(vuq::OnboardFn1Layer) };
    QList<QByteArray> before;
    for (const QByteArray &path : paths)
        before << vuqtest::readFile(QFile::decodeName(path));

    // The warning must be emitted and is kept out of the test output.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no config number left")));
    QCOMPARE(m_files.importConfigs(&m_xml, source, model, nullptr, nullptr), OnboardFiles::ImportResult::Failed);
    for (int i = 0; i < paths.size(); ++i)
        QCOMPARE(vuqtest::readFile(QFile::decodeName(paths.at(i))), before.at(i));
}

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(tst_OnboardFiles)
#include "tst_onboardfiles.moc"
