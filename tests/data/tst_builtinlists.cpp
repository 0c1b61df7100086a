// The built-in device lists and custom-light defaults, read through the XML store.
#include "data/builtinfile.h"
#include "data/xmlinterface.h"
#include "testsupport.h"
#include "xmlrecordformat.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString format(const HidListInfo &r)
{
    // Joins the fields of a model record with '|' in a fixed order: type, name, width x height,
    // key count, transparency flag, product name, likeName. The char fields are read as UTF-8.
    // displayList keeps only the first five sections, so the last two are checked there by other
    // means.
    return QStringLiteral("%1|%2|%3x%4|%5|%6|%7|%8")
        .arg(QString::fromUtf8(r.hidType), QString::fromUtf8(r.hidName))
        .arg(r.SizeWidth)
        .arg(r.SizeHeight)
        .arg(r.keyNum)
        .arg(r.transparentImg)
        .arg(QString::fromUtf8(r.productName), QString::fromUtf8(r.likeName));
}

// Five '|'-separated fields of a supported-ID record: type, Vid and Pid text as the file holds it,
// the numeric type, then nucName.
QString format(const SupportHidInfo &r)
{
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(QString::fromUtf8(r.hidType), QString::fromUtf8(r.Vid), QString::fromUtf8(r.Pid))
        .arg(r.type)
        .arg(QString::fromUtf8(r.nucName));
}

// Only the codeName of each key, in list order. An empty list gives an empty list, which join
// turns into an empty string.
QStringList captions(const QList<CustomLightKeyInfo> &keys)
{
    QStringList list;
    for (const CustomLightKeyInfo &k : keys)
        list << QString::fromUtf8(k.codeName);
    return list;
}

} // namespace

class TestBuiltInLists : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void displayList_data();
    void displayList();
    void supportList();
    void unfamiliarNamesAndAttributeOrderReadTheSame();
    void missingFilesGiveEmptyLists();
    void aFullTemporaryFolderTakesNothingAway();
    void defaultFileByKeyCount_data();
    void defaultFileByKeyCount();
    void letterRowsOfTheBaseFile();

private:
    // One reader serves every test function. Each read is handed the list it fills, so results are
    // compared per call rather than kept in the reader.
    xmlInterface m_xml;
};

// Runs displayList twice. One row takes the file from the compiled-in resources, the other the
// copy in the config folder beside the test binary. Both must give the same rows.
void TestBuiltInLists::displayList_data()
{
    QTest::addColumn<bool>("fromConfigDir");
    QTest::newRow("resources") << false;
    QTest::newRow("configDir beside the executable") << true;
}

void TestBuiltInLists::displayList()
{
    QFETCH(bool, fromConfigDir);
    // The second and third arguments pick the config folder under vuqtest::binDir() over the
    // resource. The QVERIFY after it catches a missing copy, which the reader would otherwise turn
    // into an empty list (as missingFilesGiveEmptyLists shows).
    const vuq::BuiltInFile file(QStringLiteral("hidList.xml"), fromConfigDir, vuqtest::binDir());
    QVERIFY(QFile::exists(QFile::decodeName(file.path())));
    QList<HidListInfo> list;
    m_xml.readHidList(file.path(), list);
    QStringList rows;
    for (const HidListInfo &r : list) {
        // Sections 0 to 4 drop productName and likeName, which are checked on their own below:
        // productName must be empty in every shipped model, and likeName must not be.
        rows << format(r).section(QLatin1Char('|'), 0, 4);
        // This bound holds for every row, including the 696x230 one: width at most 700, height
        // from 210 to 250.
        QVERIFY(r.SizeWidth <= 700 && r.SizeHeight >= 210 && r.SizeHeight <= 250);
        QCOMPARE(QByteArray(r.productName), QByteArray());
        QVERIFY(qstrlen(r.likeName) > 0);
    }
    // Nine keyboards, and the mouse, whose pages are 700 x 210.
    QCOMPARE(rows,
        QStringList({ "keyboard|Kbx027QQQQ|700x210|104|0", "keyboard|Kbx028QQQQ|700x210|104|0",
            "keyboard|Kbx062QQQQ|700x210|104|0", "keyboard|Kbx063Q|700x210|104|0", "keyboard|Kbx041QQQQ|535x210|87|0",
            "keyboard|Kbx033QQQQ|590x210|87|0", "keyboard|Kbx042QQ|696x230|68|0", "keyboard|Kbx054Q|700x210|104|0",
            "keyboard|Kbx074QQQQ|700x210|104|0", "mouse|Kq9|700x210|8|0" }));
}

void TestBuiltInLists::supportList()
{
    const vuq::BuiltInFile file(QStringLiteral("hidListSupport.xml"));
    QList<SupportHidInfo> list;
    m_xml.readSupportHidList(file.path(), list);
    QStringList rows;
    for (const SupportHidInfo &r : list)
        rows << format(r);
    // The list is compared whole, so order, count and each ID's exact text must match. The mouse
    // row alone has type 1.
    QCOMPARE(rows,
        QStringList({ "keyboard|0416|B23C|0|NUC121", "keyboard|0416|C345|0|M252", "mouse|0C45|A21C|1|Kq9",
            "keyboard|2E88|B30A|0|M252 HUADA" }));
}

// The readers go by attribute names, not by element names or attribute order. Unknown elements
// (model, entry) and extra attributes (extra, addTime) do not stop a record. readHidList counts
// both child elements as models, so the size is 2, though the second holds only ID attributes.
// readSupportHidList's last record is the entry.
void TestBuiltInLists::unfamiliarNamesAndAttributeOrderReadTheSame()
{
    QTemporaryDir dir;
    // The readers take the path as encoded bytes, and decodeName turns it back into the QString
    // that QFile wants.
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("list.xml")));
    QFile f(QFile::decodeName(path));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(
        "<devices>"
        "<model likeName=\"Nano\" keyNum=\"68\" hidName=\"Kbx042QQ\" extra=\"x\" SizeHeight=\"230\" SizeWidth=\"696\""
        " transparentImg=\"1\" addTime=\"now\" hidType=\"keyboard\" productName=\"Vuq\"/>"
        "<entry nucName=\"M252\" type=\"0\" Pid=\"C345\" Vid=\"0416\" hidType=\"keyboard\"/>"
        "</devices>");
    f.close();
    QList<HidListInfo> models;
    m_xml.readHidList(path, models);
    QCOMPARE(models.size(), 2);
    QCOMPARE(format(models.first()), QStringLiteral("keyboard|Kbx042QQ|696x230|68|1|Vuq|Nano"));
    QList<SupportHidInfo> ids;
    m_xml.readSupportHidList(path, ids);
    QCOMPARE(format(ids.last()), QStringLiteral("keyboard|0416|C345|0|M252"));
}

void TestBuiltInLists::missingFilesGiveEmptyLists()
{
    // A name that is not among the built-in files gives an invalid handle. Its path still goes to
    // the reader, which must then yield no records. An absolute path that does not exist must do
    // the same for the ID list.
    const vuq::BuiltInFile missing(QStringLiteral("noSuchList.xml"));
    QVERIFY(!missing.isValid());
    QList<HidListInfo> models;
    m_xml.readHidList(missing.path(), models);
    QList<SupportHidInfo> ids;
    m_xml.readSupportHidList("/nonexistent/hidListSupport.xml", ids);
    QVERIFY(models.isEmpty() && ids.isEmpty());

    // A default file without the entry asked for adds nothing.
    const vuq::BuiltInFile defaults(vuq::customLightDefaultFileName(104));
    // customLightDefaultFileName(104) maps to the base file (see defaultFileByKeyCount_data).
    // Neither preset "7" nor "2" is in it, so both calls leave keys empty, even though the same
    // list is passed twice.
    QList<CustomLightKeyInfo> keys;
    m_xml.getDefaultCustomLightItems(defaults.path(), "7", keys);
    m_xml.getDefaultCustomLightItems(defaults.path(), "2", keys);
    QVERIFY(keys.isEmpty());
}

// The built-in files are read where they are: a temporary folder that is full or cannot be made takes no model,
// supported ID or preset key away (every device would show as not connected).
void TestBuiltInLists::aFullTemporaryFolderTakesNothingAway()
{
    // Flattens the model list, the ID list and preset 1 of the 84-key defaults into one string
    // list. It is run once as usual and once with the temporary folder made unusable, and the two
    // results must be equal.
    const auto readAll = [this] {
        QStringList read;
        const vuq::BuiltInFile models(QStringLiteral("hidList.xml"));
        const vuq::BuiltInFile ids(QStringLiteral("hidListSupport.xml"));
        const vuq::BuiltInFile defaults(vuq::customLightDefaultFileName(84));
        QList<HidListInfo> modelList;
        m_xml.readHidList(models.path(), modelList);
        QList<SupportHidInfo> idList;
        m_xml.readSupportHidList(ids.path(), idList);
        QList<CustomLightKeyInfo> keys;
        // The defaults are read only when the file is found; otherwise their key names are missing
        // from both runs alike.
        if (defaults.isValid())
            m_xml.getDefaultCustomLightItems(defaults.path(), "1", keys);
        for (const HidListInfo &r : qAsConst(modelList))
            read << format(r);
        for (const SupportHidInfo &r : qAsConst(idList))
            read << format(r);
        read << captions(keys);
        return read;
    };
    const QStringList usable = readAll();
    // More than ten entries shows the lists were really read: the model list alone has ten rows
    // and the ID list four.
    QVERIFY(usable.size() > 10);

    const vuqtest::UnusableTemporaryFolder full;
    // While full is alive the temporary folder cannot be used. isSet confirms that took effect, or
    // the second read would prove nothing.
    QVERIFY(full.isSet());
    QCOMPARE(readAll(), usable);
}

void TestBuiltInLists::defaultFileByKeyCount_data()
{
    // Each row gives a key count, the file it must map to, the number of keys in preset 0, and
    // preset 1's key names in order. 104, 87 and 0 (a count no model lists) all fall back to the
    // base file.
    QTest::addColumn<int>("keyNum");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("letterKeys");
    QTest::addColumn<QString>("preset1");
    const QString wasdArrows = QStringLiteral("W,A,S,D,Up,Left,Down,Right");
    QTest::newRow("104") << 104 << "customLightDefaultConfig.xml" << 34 << wasdArrows;
    QTest::newRow("87") << 87 << "customLightDefaultConfig.xml" << 34 << wasdArrows;
    QTest::newRow("model not listed") << 0 << "customLightDefaultConfig.xml" << 34 << wasdArrows;
    QTest::newRow("84") << 84 << "customLightDefaultConfig_84.xml" << 34 << wasdArrows;
    QTest::newRow("98") << 98 << "customLightDefaultConfig_98.xml" << 34 << wasdArrows;
    QTest::newRow("68") << 68 << "customLightDefaultConfig_68.xml" << 34 << wasdArrows;
    // The 61-key file keeps only the four letters in preset 1. The 34-key number pad has no letter
    // block, so its preset 0 holds 11 keys and its preset 1 only the arrows.
    QTest::newRow("61 has no arrow keys") << 61 << "customLightDefaultConfig_61.xml" << 34 << "W,A,S,D";
    QTest::newRow("34 is the number pad") << 34 << "customLightDefaultConfig_34.xml" << 11 << "Up,Left,Down,Right";
}

void TestBuiltInLists::defaultFileByKeyCount()
{
    QFETCH(int, keyNum);
    QFETCH(QString, file);
    QFETCH(int, letterKeys);
    QFETCH(QString, preset1);
    QCOMPARE(vuq::customLightDefaultFileName(keyNum), file);
    const vuq::BuiltInFile defaults(file);
    QList<CustomLightKeyInfo> letters;
    m_xml.getDefaultCustomLightItems(defaults.path(), "0", letters);
    QList<CustomLightKeyInfo> wasd;
    m_xml.getDefaultCustomLightItems(defaults.path(), "1", wasd);
    QCOMPARE(letters.size(), letterKeys);
    QCOMPARE(captions(wasd).join(QLatin1Char(',')), preset1);
    // Every key of preset 0 must be 0,0,255 and every key of preset 1 must be 255,0,0, each with
    // transparency 128.
    for (const CustomLightKeyInfo &k : letters)
        QCOMPARE(QStringLiteral("%1,%2,%3,%4").arg(k.colorR).arg(k.colorG).arg(k.colorB).arg(k.transparentNum),
            QStringLiteral("0,0,255,128"));
    for (const CustomLightKeyInfo &k : wasd)
        QCOMPARE(QStringLiteral("%1,%2,%3,%4").arg(k.colorR).arg(k.colorG).arg(k.colorB).arg(k.transparentNum),
            QStringLiteral("255,0,0,128"));
}

void TestBuiltInLists::letterRowsOfTheBaseFile()
{
    // Where each preset key sits decides which on-screen key it lights.
    const vuq::BuiltInFile defaults(QStringLiteral("customLightDefaultConfig.xml"));
    QList<CustomLightKeyInfo> letters;
    m_xml.getDefaultCustomLightItems(defaults.path(), "0", letters);
    QStringList cells;
    for (const CustomLightKeyInfo &k : letters)
        cells << QStringLiteral("%1@%2,%3").arg(QString::fromUtf8(k.keyCode)).arg(k.indexX).arg(k.indexY);
    QCOMPARE(cells.join(QLatin1Char(' ')),
        QStringLiteral("20@2,1 26@2,2 8@2,3 21@2,4 23@2,5 28@2,6 24@2,7 12@2,8 18@2,9 19@2,10 47@2,11 48@2,12 "
                       "49@2,14 4@3,2 22@3,3 7@3,4 9@3,5 10@3,6 11@3,7 13@3,8 14@3,9 15@3,10 51@3,11 52@3,12 "
                       "29@4,2 27@4,3 6@4,4 25@4,5 5@4,6 17@4,7 16@4,8 54@4,9 55@4,10 56@4,11"));
    QList<CustomLightKeyInfo> wasd;
    m_xml.getDefaultCustomLightItems(defaults.path(), "1", wasd);
    QStringList arrows;
    // mid(4) skips the four letter keys W, A, S, D to leave the four arrows. They sit in rows 4
    // and 5, columns 15 to 17.
    for (const CustomLightKeyInfo &k : wasd.mid(4))
        arrows << QStringLiteral("%1@%2,%3").arg(QString::fromUtf8(k.keyCode)).arg(k.indexX).arg(k.indexY);
    QCOMPARE(arrows.join(QLatin1Char(' ')), QStringLiteral("82@4,16 80@5,15 81@5,16 79@5,17"));
}

QTEST_GUILESS_MAIN(TestBuiltInLists)
#include "tst_builtinlists.moc"
