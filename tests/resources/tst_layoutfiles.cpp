// Every built-in layout file and device picture, checked against the layout format and the device facts.
#include "data/builtinfile.h"
#include "data/hidlistinfo.h"
#include "data/xmlinterface.h"
#include "light/lightcolortables.h"
#include "testsupport.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardlayoutreader.h"

#include <QDir>
#include <QImage>
#include <QSet>
#include <QtTest>
#include <cjson/cJSON.h>

#include <memory>

namespace {

const QString kLayoutFolder = QStringLiteral(":/images/configDir/");

using Json = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

// An unreadable resource gives empty text and malformed text gives no tree, so every caller's
// QVERIFY(root) fails in both cases; the unique_ptr frees the cJSON tree with cJSON_Delete.
Json parseResource(const QString &name)
{
    QFile file(kLayoutFolder + name);
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return Json(cJSON_Parse(text.constData()), &cJSON_Delete);
}

// An absent or non-numeric field gives INT_MIN rather than 0, so a missing "Dec" or "PosX" fails
// the range and equality checks instead of passing as an empty cell.
int intOf(const cJSON *object, const char *name)
{
    const cJSON *item = cJSON_GetObjectItemCaseSensitive(object, name);
    return cJSON_IsNumber(item) ? item->valueint : INT_MIN;
}

// An absent or non-string field gives a null QString, which never equals "-" or any expected name.
QString textOf(const cJSON *object, const char *name)
{
    const cJSON *item = cJSON_GetObjectItemCaseSensitive(object, name);
    return cJSON_IsString(item) ? QString::fromUtf8(item->valuestring) : QString();
}

// The name is cut between the 8-character "KeyInfo_" and the 7-character ".config":
// "KeyInfo_Kbx029Q.config" gives "Kbx029Q". Several tests iterate this list, so adding a layout
// file changes the expected count in everyNamedModelHasAFile.
QStringList keyboardModels()
{
    QStringList models;
    for (const QString &name : QDir(kLayoutFolder).entryList({ QStringLiteral("KeyInfo_*.config") }, QDir::Files))
        models << name.mid(8, name.size() - 8 - 7);
    return models;
}

// The usage IDs a keyboard layout may hold.
bool isKnownUsage(int dec)
{
    // The check tests only membership in these fixed ranges, so a layout that uses any other usage
    // value fails keyboardFile until the value is added here.
    return dec == -10 || (dec >= 4 && dec <= 101) || (dec >= 127 && dec <= 129) || (dec >= 135 && dec <= 139)
        || (dec >= 153 && dec <= 155) || dec == 215 || (dec >= 224 && dec <= 230) || dec == 251;
}

// A cell the table does not hold counts as not black, and the alpha channel is ignored, so only an
// opaque or transparent pure black cell counts.
bool isBlack(const lightColorTables::Table *table, int row, int column)
{
    const std::optional<QColor> colour = table->cell(row, column);
    return colour && colour->red() == 0 && colour->green() == 0 && colour->blue() == 0;
}

// The keyboards of the display list the program reads: the size it shows each picture at, and the key count.
QList<HidListInfo> displayedKeyboards()
{
    // The HidListInfo entries are filtered by hidType, so the mouse and any other devices of the
    // same list are left out.
    const vuq::BuiltInFile file(QStringLiteral("hidList.xml"), false, vuqtest::binDir());
    xmlInterface xml;
    QList<HidListInfo> list;
    xml.readHidList(file.path(), list);
    QList<HidListInfo> keyboards;
    for (const HidListInfo &entry : qAsConst(list))
        if (qstrcmp(entry.hidType, "keyboard") == 0)
            keyboards << entry;
    return keyboards;
}

} // namespace

class TestLayoutFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyNamedModelHasAFile();
    void keyboardFile_data();
    void keyboardFile();
    void modelFacts_data();
    void modelFacts();
    void flagsAcrossTheFiles();
    void picturesBesideTheProgram();
    void macroKeyTableFile();
    void softKeyboardFile();
    void mouseFile();
};

void TestLayoutFiles::everyNamedModelHasAFile()
{
    const QStringList models = keyboardModels();
    // The exact count of 61 catches a layout file that is added or lost without the tests being
    // updated.
    QCOMPARE(models.size(), 61);
    for (const HidListInfo &entry : displayedKeyboards())
        QVERIFY2(models.contains(QString::fromUtf8(entry.hidName)), entry.hidName);
    // Kbx029Q is named separately because macroKeyTableFile loads it even when the display list
    // does not name it.
    QVERIFY(models.contains(QStringLiteral("Kbx029Q")));
}

void TestLayoutFiles::keyboardFile_data()
{
    QTest::addColumn<QString>("model");
    for (const QString &model : keyboardModels())
        QTest::newRow(qPrintable(model)) << model;
}

// The invariants of the format that every reader depends on.
void TestLayoutFiles::keyboardFile()
{
    QFETCH(QString, model);
    // The file is read both raw through cJSON, for the format rules, and through
    // keyboardLayoutReader at the end, so the two views of the same file must agree.
    const Json root = parseResource(keyboardLayoutReader::layoutFileName(model));
    QVERIFY(root);
    const cJSON *keyboard = cJSON_GetObjectItemCaseSensitive(root.get(), "Keyboard");
    QVERIFY(keyboard);
    const QString introduction = textOf(keyboard, "KeyboardIntroduction");
    QVERIFY2(introduction.endsWith(QLatin1String("Key")), qPrintable(introduction));
    // The key count comes from the introduction text: "104Key" loses its last three characters and
    // gives 104, which both picks the colour-table group and must equal the number of real keys
    // counted below.
    const int keyCount = introduction.chopped(3).toInt();
    const lightColorTables::LayoutGroup group = lightColorTables::layoutGroup(keyCount);

    QSet<int> usages;
    int realKeys = 0;
    int letterHeight = 0;
    const cJSON *enter = nullptr;
    // Grid rows are numbered from 1 in the JSON names ("EveryKeyInfo_Row01"), while the colour
    // tables are indexed from 0, hence row - 1 in the black-cell check.
    for (int row = 1; row <= keyboardLayoutReader::kGridRows; ++row) {
        const QByteArray name = "EveryKeyInfo_Row0" + QByteArray::number(row);
        const cJSON *items = cJSON_GetObjectItemCaseSensitive(root.get(), name.constData());
        QCOMPARE(cJSON_GetArraySize(items), keyboardLayoutReader::kGridColumns);
        for (int column = 0; column < keyboardLayoutReader::kGridColumns; ++column) {
            const cJSON *item = cJSON_GetArrayItem(items, column);
            const QByteArray where = name + " column " + QByteArray::number(column);
            const int dec = intOf(item, "Dec");
            // A usage of 0 marks an empty grid cell, which must carry exactly the placeholder
            // values: position -1, size 0, qtDec 0 and the character "-".
            if (dec == 0) {
                QVERIFY2(intOf(item, "PosX") == -1 && intOf(item, "PosY") == -1 && intOf(item, "Width") == 0
                        && intOf(item, "Height") == 0 && intOf(item, "qtDec") == 0
                        && textOf(item, "Character") == QLatin1String("-"),
                    where);
                continue;
            }
            // A black cell of the group's pictures never falls on a key.
            for (const lightColorTables::Table *picture : { group.wave, group.waveRings, group.radar })
                QVERIFY2(!isBlack(picture, row - 1, column),
                    where + " black in table " + QByteArray::number(picture->number()));
            QVERIFY2(isKnownUsage(dec), where);
            // Usages must be unique within a file, and the same set also bounds the key count
            // through realKeys.
            QVERIFY2(!usages.contains(dec), where + " repeats " + QByteArray::number(dec));
            usages.insert(dec);
            ++realKeys;
            const int x = intOf(item, "PosX"), y = intOf(item, "PosY");
            const int w = intOf(item, "Width"), h = intOf(item, "Height");
            // These bounds hold only for grid keys; the international row below sits at y 238,
            // outside them.
            QVERIFY2(x >= 2 && x <= 671 && y >= 5 && y <= 211, where);
            QVERIFY2(w >= 17 && w <= 254 && h >= 20 && h <= 72, where);
            QVERIFY2(cJSON_IsString(cJSON_GetObjectItemCaseSensitive(item, "Character")), where);
            // The key with usage 4 supplies the height that the Enter key is compared with, and
            // usage 40 marks the Enter key itself.
            if (dec == 4)
                letterHeight = h;
            if (dec == 40)
                enter = item;
        }
    }
    QCOMPARE(realKeys, keyCount);

    const bool specialEnter = intOf(keyboard, "specialEnterKey") == 1;
    // A notched Enter must be the cell at index 14 of row 4 and stand more than one and a half
    // letters tall: with a letter height of 36 it needs more than 54. Without the flag, an Enter
    // key that is present must be exactly as tall as the letter key.
    if (specialEnter) {
        const cJSON *home = cJSON_GetObjectItemCaseSensitive(root.get(), "EveryKeyInfo_Row04");
        QCOMPARE(cJSON_GetArrayItem(home, 14), enter);
        QVERIFY(letterHeight > 0);
        QVERIFY(intOf(enter, "Height") > letterHeight * 3 / 2);
    } else if (enter) {
        QCOMPARE(intOf(enter, "Height"), letterHeight);
    }

    const cJSON *side = cJSON_GetObjectItemCaseSensitive(root.get(), "EveryKeyInfo_Row00");
    const int sideLightNum = intOf(keyboard, "sideLightNum");
    // Row 0, when present, holds the side LEDs: its length must be one of the five known sizes,
    // Index runs from 1, and only entries whose validStatus is 1 need a position and a size and
    // count towards sideLightNum.
    if (side) {
        QCOMPARE(intOf(keyboard, "sideLightHave"), 1);
        const int size = cJSON_GetArraySize(side);
        QVERIFY2(QList<int>({ 33, 41, 45, 49, 50 }).contains(size), qPrintable(QString::number(size)));
        int valid = 0;
        for (int i = 0; i < size; ++i) {
            const cJSON *led = cJSON_GetArrayItem(side, i);
            QCOMPARE(intOf(led, "Index"), i + 1);
            QVERIFY(QRegularExpression(QStringLiteral("^0x[0-9A-F]{2}$")).match(textOf(led, "Mark")).hasMatch());
            if (intOf(led, "validStatus") != 1)
                continue;
            ++valid;
            QVERIFY(intOf(led, "PosX") >= -20 && intOf(led, "PosY") >= -20);
            QVERIFY(intOf(led, "Width") > 0 && intOf(led, "Height") > 0);
        }
        QCOMPARE(valid, sideLightNum);
    } else {
        // Without a side row, sideLightNum must be 0; a file lacking the field gives INT_MIN and
        // fails here.
        QCOMPARE(sideLightNum, 0);
    }

    // The extra international keys stand below the picture and are read by nobody.
    const cJSON *international = cJSON_GetObjectItemCaseSensitive(root.get(), "EveryKeyInfo_Row07");
    QCOMPARE(cJSON_GetArraySize(international), 9);
    for (int i = 0; i < 9; ++i) {
        const cJSON *item = cJSON_GetArrayItem(international, i);
        QCOMPARE(intOf(item, "PosX"), 0);
        QCOMPARE(intOf(item, "PosY"), 238);
    }

    // The reader takes the file as it is: the full grid, the side LEDs when flagged.
    keyboardLayoutReader reader;
    // The reader keeps empty cells, so its key list always has kGridRows * kGridColumns entries,
    // and it keeps the invalid side LEDs too, so the count matches the raw length of row 0.
    QVERIFY(reader.loadKeyboardInfo(model));
    QCOMPARE(reader.layoutInfo().keys.size(), keyboardLayoutReader::kGridRows * keyboardLayoutReader::kGridColumns);
    QCOMPARE(reader.layoutInfo().specialEnterKey, specialEnter);
    QCOMPARE(reader.layoutInfo().sideLights.size(), side ? cJSON_GetArraySize(side) : 0);
}

void TestLayoutFiles::modelFacts_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("sideLeds");
    // Valid side LEDs of the models that take side-strip colours, with each table's length.
    const std::pair<const char *, int> sideStrips[] = {
        { "Kbx048QQQ", 3 },
        { "Kbx053QQQQQ", 3 },
        { "Kbx052QQQQQ", 3 },
        { "Kbx050QQQQQ", 3 },
        { "Kbx051QQQQQQQ", 3 },
        { "Kbx049QQQQQQQ", 3 },
        { "Kbx063Q", 14 },
        { "Kbx065Q", 14 },
        { "Kbx025QQQ", 14 },
        { "Kbx039QQQ", 14 },
        { "Kbx022QQ", 16 },
        { "Kbx023QQQQ", 16 },
        { "Kbx004QQQQQ", 41 },
        { "Kbx060", 23 },
        { "Kbx064QQQQQQQQ", 33 },
        { "Kbx074QQQQ", 0 },
        { "Kbx083QQQQQ", 33 },
        { "Kbx076Q", 49 },
        { "Kb82", 6 },
        { "Kbx094QQQ", 45 },
        { "Kbx093QQQQQQ", 45 },
    };
    // Each model must load with sideLightHave set, its count of valid side LEDs must equal the
    // number given, and its side-strip colour table must hold at least that many colours;
    // Kbx074QQQQ with 0 still needs a table.
    for (const auto &strip : sideStrips)
        QTest::newRow(strip.first) << QString::fromLatin1(strip.first) << strip.second;
}

void TestLayoutFiles::modelFacts()
{
    QFETCH(QString, model);
    QFETCH(int, sideLeds);
    keyboardLayoutReader reader;
    QVERIFY(reader.loadKeyboardInfo(model));
    QVERIFY(reader.layoutInfo().sideLightHave);
    int valid = 0;
    for (const sideLightItem &led : reader.layoutInfo().sideLights)
        valid += led.validStatus == 1;
    QCOMPARE(valid, sideLeds);
    const lightColorTables::Table *colours = lightColorTables::sideStripTable(model);
    QVERIFY(colours);
    QVERIFY(colours->length() >= valid);
}

void TestLayoutFiles::flagsAcrossTheFiles()
{
    const QSet<QString> onboard = { "Kbx004QQQQQ", "Kbx005QQQQ", "Kbx010QQQ", "Kbx012QQQQQ", "Kbx014QQQ", "Kbx015QQQQQ",
        "Kbx017QQQQQ", "Kbx019QQQ", "Kbx020QQQQQ", "Kbx024QQQ", "Kbx040Q", "Kbx046Q", "Kbx049QQQQQQQ", "Kbx050QQQQQ",
        "Kbx051QQQQQQQ", "Kbx054Q", "Kbx055Q", "Kbx056QQQ", "Kbx057QQQQQ", "Kbx058QQQQQ", "Kbx059Q", "Kbx060",
        "Kbx064QQQQQQQQ", "Kbx068QQQQ", "Kbx072Q", "Kbx074QQQQ", "Kbx075QQQQ", "Kbx077", "Kbx078QQ", "Kbx079QQQ",
        "Kbx080QQQQQQ", "Kbx081Q", "Kb82", "Kbx083QQQQQ", "Kbx092QQQQQ", "Kbx096QQQQ", "Kbx098QQ", "Kbx101QQQ" };
    // The models whose Enter key the keyboard view draws with a notch.
    const QSet<QString> specialEnter = { "Kbx022QQ", "Kbx023QQQQ", "Kbx025QQQ", "Kbx086QQQQQQQQ", "Kbx105QQQQQQQQQ",
        "Kbx052QQQQQ", "Kbx053QQQQQ", "Kbx051QQQQQQQ", "Kbx049QQQQQQQ", "Kbx058QQQQQ", "Kbx057QQQQQ", "Kbx039QQQ",
        "Kbx034QQQ", "Kbx032QQQQQQ", "Kbx101QQQ" };
    // A model counts as rounded if any valid side LED has isDrawRounded set to 1.
    const QSet<QString> rounded
        = { "Kbx048QQQ", "Kbx049QQQQQQQ", "Kbx050QQQQQ", "Kbx051QQQQQQQ", "Kbx052QQQQQ", "Kbx053QQQQQ" };
    // QSet drops duplicate entries, so pinning the sizes catches a model that was listed twice in
    // place of another.
    QCOMPARE(onboard.size(), 38);
    QCOMPARE(specialEnter.size(), 15);

    int withSideRow = 0, flaggedWithoutRow = 0;
    for (const QString &model : keyboardModels()) {
        keyboardLayoutReader reader;
        QVERIFY(reader.loadKeyboardInfo(model));
        const keyboardLayoutInfo &info = reader.layoutInfo();
        // Each flag must match set membership in both directions, so a model that gains the flag
        // without being listed fails just as one that loses it.
        QVERIFY2(info.supportOnboard == onboard.contains(model), qPrintable(model));
        QVERIFY2(info.specialEnterKey == specialEnter.contains(model), qPrintable(model));
        bool anyRounded = false;
        for (const sideLightItem &led : info.sideLights)
            anyRounded = anyRounded || (led.validStatus == 1 && led.isDrawRounded == 1);
        QVERIFY2(anyRounded == rounded.contains(model), qPrintable(model));
        withSideRow += !info.sideLights.isEmpty();
        flaggedWithoutRow += info.sideLightHave && info.sideLights.isEmpty();
    }
    // 22 models have a side row, one more than the side-strip models in modelFacts_data, and
    // exactly one sets sideLightHave with no side row.
    QCOMPARE(withSideRow, 22);
    QCOMPARE(flaggedWithoutRow, 1);
}

void TestLayoutFiles::picturesBesideTheProgram()
{
    const QDir pictures(vuqtest::binDir() + QStringLiteral("/images/hidImages"));
    // A keyboard of the display list is shown at the list's size under keys placed for its picture.
    const QList<HidListInfo> displayed = displayedKeyboards();
    QVERIFY(displayed.size() >= 9);
    QHash<QString, QSize> displaySizes;
    for (const HidListInfo &entry : displayed)
        displaySizes.insert(QString::fromUtf8(entry.hidName), QSize(entry.SizeWidth, entry.SizeHeight));

    // Kq9 has a picture but no keyboard layout file, so only its picture and its displayed size
    // are checked.
    const QStringList models = keyboardModels() << QStringLiteral("Kq9");
    for (const QString &model : models) {
        const QImage picture(pictures.filePath(QStringLiteral("Keyboard_%1.png").arg(model)));
        QVERIFY2(!picture.isNull(), qPrintable(model));
        // For a keyboard that the display list names, the picture's own pixel size must equal the
        // size the list shows it at, since the key positions are given for that size.
        if (displaySizes.contains(model))
            QCOMPARE(picture.size(), displaySizes.value(model));
        if (model == QLatin1String("Kq9"))
            continue;
        // Every key lies on the picture, over a drawn keycap.
        keyboardLayoutReader reader;
        QVERIFY(reader.loadKeyboardInfo(model));
        for (const keyboardKeyItem &key : reader.layoutInfo().keys) {
            if (key.dec == 0)
                continue;
            const QRect rect(key.posX, key.posY, key.width, key.height);
            // The whole key rectangle must lie inside the picture, and its centre pixel must be
            // fully opaque, so that no key floats over a transparent area.
            QVERIFY2(picture.rect().contains(rect), qPrintable(model + QLatin1Char(' ') + key.character));
            QVERIFY(qAlpha(picture.pixel(rect.center())) == 255);
        }
    }
    // The key count the display list gives must equal the non-empty cells of the model's layout,
    // counted through the reader.
    for (const HidListInfo &entry : displayed) {
        keyboardLayoutReader reader;
        QVERIFY(reader.loadKeyboardInfo(QString::fromUtf8(entry.hidName)));
        int keys = 0;
        for (const keyboardKeyItem &key : reader.layoutInfo().keys)
            keys += key.dec != 0;
        QCOMPARE(keys, entry.keyNum);
    }
}

// The macro editor's key table comes from this file: every key needs its own virtual-key code.
void TestLayoutFiles::macroKeyTableFile()
{
    keyboardLayoutReader reader;
    QVERIFY(reader.loadKeyboardInfo(QStringLiteral("Kbx029Q")));
    QHash<int, int> usageByCode;
    for (const keyboardKeyItem &key : reader.layoutInfo().keys) {
        // Empty cells (0) and entries with usage -10 are skipped, so they need no virtual-key
        // code.
        if (key.dec == 0 || key.dec == -10)
            continue;
        // Each remaining key needs a positive qtDec that no other key in this file uses, because
        // the map keyed on qtDec would otherwise hide one of the two keys.
        QVERIFY2(key.qtDec > 0, qPrintable(key.character));
        QVERIFY2(!usageByCode.contains(key.qtDec), qPrintable(key.character));
        usageByCode.insert(key.qtDec, key.dec);
    }
    // Spot checks pin three entries of the table: qtDec 999 gives usage 40, 998 gives 88, and 144
    // gives 83.
    QCOMPARE(usageByCode.value(999), 40);
    QCOMPARE(usageByCode.value(998), 88);
    QCOMPARE(usageByCode.value(144), 83);
}

void TestLayoutFiles::softKeyboardFile()
{
    const Json root = parseResource(QStringLiteral("softKeyInfoNormalUS.config"));
    QVERIFY(root);
    const QList<int> rowSizes = { 16, 21, 21, 16, 17, 12 };
    keyboardLayoutReader reader;
    QFile file(kLayoutFolder + QStringLiteral("softKeyInfoNormalUS.config"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file is parsed a second time through parseKeyboardInfo, which reads the key list
    // straight from the bytes instead of by model name.
    QVERIFY(reader.parseKeyboardInfo(file.readAll()));
    const QList<keyboardKeyItem> &keys = reader.layoutInfo().keys;
    // 103 is the sum of the six row lengths below: 16 + 21 + 21 + 16 + 17 + 12.
    QCOMPARE(keys.size(), 103);

    QMap<int, QString> names;
    int ordinary = 0;
    for (const keyboardKeyItem &key : keys) {
        // Usages must be unique here too, since names is keyed on the usage and a repeat would
        // overwrite a character.
        QVERIFY2(!names.contains(key.dec), qPrintable(key.character));
        names.insert(key.dec, key.character);
        QVERIFY(key.posX >= 15 && key.posX + key.width <= 688);
        QVERIFY(key.posY >= 2 && key.posY + key.height <= 148);
        // A key counts as ordinary only at exactly 23 by 21 pixels, and more than 80 of the 103
        // keys must have that size.
        ordinary += key.width == 23 && key.height == 21;
    }
    for (int row = 0; row < rowSizes.size(); ++row) {
        const QByteArray name = "EveryKeyInfo_Row0" + QByteArray::number(row + 1);
        QCOMPARE(cJSON_GetArraySize(cJSON_GetObjectItemCaseSensitive(root.get(), name.constData())), rowSizes.at(row));
    }
    QVERIFY(ordinary > 80);
    QCOMPARE(names.value(49), QStringLiteral("\\|"));
    QCOMPARE(names.value(36), QStringLiteral("7&"));
    QCOMPARE(names.value(226), QStringLiteral("Alt/Option"));
    QCOMPARE(names.value(227), QStringLiteral("Win/Command"));
    // The names the on-screen keyboard adds have no key of their own: 115 in all.
    for (int extra : { -10, -20, 231, 215, 251, 100, 50, 137, 135, 139, 138, 136 })
        QVERIFY(!names.contains(extra));
}

void TestLayoutFiles::mouseFile()
{
    const Json root = parseResource(QStringLiteral("mouseInfo_Kq9.config"));
    QVERIFY(root);
    const cJSON *mouse = cJSON_GetObjectItemCaseSensitive(root.get(), "Mouse");
    // The mouse's values are pinned one by one, and intOf's INT_MIN makes any field that is absent
    // fail.
    QCOMPARE(textOf(mouse, "MouseIntroduction"), QStringLiteral("8Key"));
    QCOMPARE(intOf(mouse, "sideLightHave"), 0);
    QCOMPARE(intOf(mouse, "showInfoTextWidth"), 125);
    QCOMPARE(intOf(mouse, "showInfoTextHeight"), 20);
    QCOMPARE(intOf(mouse, "supportEnableXY"), 1);
    QCOMPARE(textOf(mouse, "flag"), QStringLiteral("true"));

    struct Button
    {
        int dec;
        const char *name;
        int points[6];
    };
    // Dec values repeat between the two sides (16 for both Forward buttons and 8 for both Backward
    // buttons), unlike keyboard usages; each entry's six numbers are three x,y points in the order
    // of pointNames.
    const Button buttons[] = {
        { 1, "Left Click", { 325, 45, 260, 25, 170, 25 } },
        { 32, "Dpi Loop", { 350, 95, 260, 70, 170, 70 } },
        { 16, "Forward_L", { 307, 93, 260, 125, 170, 125 } },
        { 8, "Backward_L", { 305, 113, 260, 170, 170, 170 } },
        { 2, "Right Click", { 375, 45, 440, 25, 530, 25 } },
        { 4, "Center Click", { 350, 55, 440, 75, 530, 75 } },
        { 16, "Forward_R", { 390, 90, 440, 125, 530, 125 } },
        { 8, "Backward_R", { 392, 110, 440, 170, 530, 170 } },
    };
    const char *pointNames[] = { "PosX01", "PosY01", "PosX02", "PosY02", "PosX03", "PosY03" };
    const cJSON *entries = cJSON_GetObjectItemCaseSensitive(root.get(), "EveryKeyInfo_Row00");
    QCOMPARE(cJSON_GetArraySize(entries), 8);
    for (int i = 0; i < 8; ++i) {
        const cJSON *entry = cJSON_GetArrayItem(entries, i);
        // In this row both Index and qtDec count from 0, while the LED slots below count Index
        // from 1.
        QCOMPARE(intOf(entry, "Index"), i);
        QCOMPARE(intOf(entry, "qtDec"), i);
        QCOMPARE(intOf(entry, "Dec"), buttons[i].dec);
        QCOMPARE(textOf(entry, "Character"), QLatin1String(buttons[i].name));
        for (int p = 0; p < 6; ++p)
            QCOMPARE(intOf(entry, pointNames[p]), buttons[i].points[p]);
    }

    // Index, x, y, zone of the eight LEDs; ledSlots 9 to 18 are empty.
    const int leds[8][3] = { { 294, 149, 0 }, { 302, 182, 0 }, { 329, 205, 0 }, { 364, 205, 0 }, { 387, 182, 0 },
        { 347, 156, 2 }, { 396, 149, 0 }, { 346, 47, 1 } };
    const cJSON *ledSlots = cJSON_GetObjectItemCaseSensitive(root.get(), "EveryKeyInfo_MouseLight0");
    QCOMPARE(cJSON_GetArraySize(ledSlots), 18);
    // The first eight slots are valid and take their position and zone from leds; slots 9 to 18
    // must hold the placeholder values -1, -1, size 0 and SidePosition 3.
    for (int i = 0; i < 18; ++i) {
        const cJSON *led = cJSON_GetArrayItem(ledSlots, i);
        const bool valid = i < 8;
        QCOMPARE(intOf(led, "Index"), i + 1);
        QCOMPARE(intOf(led, "validStatus"), valid ? 1 : 0);
        QCOMPARE(intOf(led, "PosX"), valid ? leds[i][0] : -1);
        QCOMPARE(intOf(led, "PosY"), valid ? leds[i][1] : -1);
        QCOMPARE(intOf(led, "Width"), valid ? 10 : 0);
        QCOMPARE(intOf(led, "Height"), valid ? 10 : 0);
        QCOMPARE(intOf(led, "SidePosition"), valid ? leds[i][2] : 3);
        // Mark pads the slot number in decimal after "0x": slot 12 expects "0x12", not "0x0C".
        QCOMPARE(textOf(led, "Mark"), QStringLiteral("0x%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    }
}

QTEST_GUILESS_MAIN(TestLayoutFiles)
#include "tst_layoutfiles.moc"
