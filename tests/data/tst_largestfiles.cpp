// The largest file of each kind that the program's own operations write is read back whole: a device's ten
// profiles with every key holding the longest text or a macro with its bound copy, the macro library at its bound of
// macros of the largest size, and the onboard list and layer at their bound of configs.
#include "data/colorinfodata.h"
#include "data/customcolorinfo.h"
#include "data/customlightkeyinfo.h"
#include "data/onboardfiles.h"
#include "data/xmldocument.h"
#include "data/xmlfilelimits.h"
#include "data/xmlinterface.h"
#include "ui/mainwidget/devicePage/keyPages/dkeywithtextpage.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace {

enum class Kind { ProfileTexts, ProfileMacros, MacroLibrary, OnboardList, OnboardLayer };

// Every field at its longest, of the characters the printer escapes to the most bytes.
QByteArray longest(int bytes)
{
    return QByteArray(bytes, '"');
}

template <std::size_t N>
void fill(char (&field)[N], const QByteArray &text)
{
    std::strncpy(field, text.constData(), N - 1);
}

// A macro of the largest size: pairs of events with the longest delay and caption.
QList<MacroEventInfo> largestMacroEvents()
{
    QList<MacroEventInfo> events;
    for (int i = 0; i < vuq::kLargestMacroEvents; ++i) {
        MacroEventInfo event;
        fill(event.mark, QByteArray::number(0x1000000000000000LL + i / 2, 16));
        fill(event.delay, "65535");
        fill(event.type, "mouse");
        fill(event.keyCode, "65535");
        fill(event.codeName, longest(int(sizeof(event.codeName)) - 1));
        fill(event.operateExplain, i % 2 ? "up" : "down");
        events << event;
    }
    return events;
}

// Items as the limits count them: an element kElementItems, an attribute one.
qint64 countItems(const TiXmlElement *element)
{
    qint64 items = vuq::kElementItems;
    for (const TiXmlAttribute *a = element->FirstAttribute(); a; a = a->Next())
        ++items;
    for (const TiXmlElement *child = element->FirstChildElement(); child; child = child->NextSiblingElement())
        items += countItems(child);
    return items;
}

// Copies of the first entry of the file at path, numbered 2 to count, appended to it and saved by the store's
// own saver (which refuses what its reader would).
bool appendCopies(const QByteArray &path, int count)
{
    vuq::XmlDocument doc(path.constData());
    TiXmlElement *first = doc.root() ? doc.root()->FirstChildElement() : nullptr;
    if (!first)
        return false;
    for (int index = 2; index <= count; ++index) {
        TiXmlNode *copy = doc.root()->LinkEndChild(first->Clone());
        copy->ToElement()->SetAttribute("index", QByteArray::number(index).constData());
        if (copy->ToElement()->Attribute("name") && std::strcmp(copy->Value(), "config") == 0)
            copy->ToElement()->SetAttribute("name", ("Profile" + QByteArray::number(index)).constData());
    }
    return doc.save();
}

// The first profile of a keyboard at its largest: every light item, swatch and custom-light key.
bool writeProfileBase(xmlInterface &xml, const char *path)
{
    if (!xml.createXmlFile(path)
        || !xml.addProfileConfig(path, "1", longest(63).constData(), longest(255).constData(),
            longest(255).constData(), vuq::kDeviceTypeKeyboard))
        return false;
    for (int area = 0; area < vuq::kLightAreas; ++area) {
        for (int effect = 0; effect < vuq::kLightItemsPerArea; ++effect) {
            colorInfoData light { area, effect, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255 };
            if (!xml.addLightItem(path, "1", light))
                return false;
        }
    }
    for (int swatch = 0; swatch < vuq::kSwatchesPerProfile; ++swatch) {
        if (!xml.addCustomColor(path, "1", CustomColorInfo { swatch, 1, 255, 255, 255, 255 }))
            return false;
    }
    for (int lighting = 0; lighting < vuq::kCustomLightings; ++lighting) {
        const QByteArray index = QByteArray::number(lighting);
        if (!xml.addCustomLight(path, "1", index.constData(), longest(63).constData(), "UnUsing", -1))
            return false;
        for (int key = 0; key < vuq::kLargestKeyCount; ++key) {
            CustomLightKeyInfo item;
            fill(item.keyCode, QByteArray::number(4 + key));
            fill(item.codeName, longest(int(sizeof(item.codeName)) - 1));
            item.indexX = key / vuq::kKeyGridColumns;
            item.indexY = key % vuq::kKeyGridColumns;
            item.colorR = item.colorG = item.colorB = 255;
            item.transparentNum = 128;
            if (!xml.addCustomLightItem(path, "1", index.constData(), item))
                return false;
        }
    }
    return true;
}

// Every key of profile 1 holding the longest text the text page stores, or a macro of its own with its copy.
bool assignEveryKey(xmlInterface &xml, const char *path, bool macros)
{
    const QByteArray text = longest(DKeyWithTextPage::MaxTextLength);
    const QList<MacroEventInfo> events = largestMacroEvents();
    for (int key = 0; key < vuq::kLargestKeyCount; ++key) {
        const QByteArray code = QByteArray::number(4 + key);
        const QByteArray macro = QByteArray::number(vuq::kMaxMacroLibraryMacros - key);
        if (!xml.addCustomKey(path, "1", code.constData(), longest(63).constData(), macros ? "1" : "6", "65535", "1",
                macros ? macro.constData() : text.constData()))
            return false;
        if (macros && !xml.addBindMacro(path, "1", events, macro.constData(), longest(47).constData()))
            return false;
    }
    return true;
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestLargestFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void largestFileIsReadBack_data();
    void largestFileIsReadBack();
};

void TestLargestFiles::largestFileIsReadBack_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("profiles, every key a text") << Kind::ProfileTexts;
    QTest::newRow("profiles, every key a macro") << Kind::ProfileMacros;
    QTest::newRow("macro library") << Kind::MacroLibrary;
    QTest::newRow("onboard config list") << Kind::OnboardList;
    QTest::newRow("onboard layer") << Kind::OnboardLayer;
}

void TestLargestFiles::largestFileIsReadBack()
{
    QFETCH(Kind, kind);
    QTemporaryDir dir;
    xmlInterface xml;
    QByteArray path;
    switch (kind) {
    case Kind::ProfileTexts:
    case Kind::ProfileMacros: {
        path = QFile::encodeName(dir.filePath(QStringLiteral("dulvexProFile.xml")));
        QVERIFY(writeProfileBase(xml, path.constData()));
        QVERIFY(assignEveryKey(xml, path.constData(), kind == Kind::ProfileMacros));
        // The other profiles are copies of the first, saved at once by the store's saver (the device page's copy
        // of one profile parses and prints the whole file for each of them, too slow here).
        QVERIFY(appendCopies(path, vuq::kMaxProfiles));
        break;
    }
    case Kind::MacroLibrary:
        path = QFile::encodeName(dir.filePath(QStringLiteral("dulvexMacro.xml")));
        QVERIFY(xml.createXmlFile(path.constData()));
        QVERIFY(xml.addMacroNode(path.constData(), "1", longest(47).constData()));
        QVERIFY(xml.addMacroItems(path.constData(), largestMacroEvents(), "1"));
        QVERIFY(appendCopies(path, vuq::kMaxMacroLibraryMacros));
        break;
    case Kind::OnboardList:
    case Kind::OnboardLayer: {
        const vuq::OnboardFiles files(dir.path());
        QVERIFY(files.createFiles(&xml));
        if (kind == Kind::OnboardList) {
            for (int index = 1; index <= vuq::kMaxOnboardConfigs; ++index) {
                const QString name = QString(vuq::kOnboardConfigNameMaxBytes - 3, QLatin1Char('"'))
                    + QString::number(index).rightJustified(3, QLatin1Char('0'));
                QVERIFY(files.addListEntry(&xml, index, name));
            }
            path = files.listPath();
            break;
        }
        path = files.layerPath(vuq::OnboardDefaultLayer);
        QVERIFY(files.addConfigWithModelDefaults(&xml, 1, QStringLiteral("Kbx027QQQQ")));
        for (int key = 0; key < vuq::kLargestKeyCount; ++key) {
            const QByteArray code = QByteArray::number(4 + key);
            QVERIFY(xml.addCustomKey(
                path.constData(), "1", code.constData(), longest(63).constData(), "2", "-1", "-1", "65535"));
        }
        QVERIFY(appendCopies(path, vuq::kMaxOnboardConfigs));
        break;
    }
    }

    const QString file = QFile::decodeName(path);
    const vuq::XmlFileLimits limits = vuq::xmlFileLimits(file);
    TiXmlDocument doc;
    QVERIFY(vuq::loadXmlFile(file, doc));
    const qint64 bytes = QFileInfo(file).size();
    const qint64 items = countItems(doc.RootElement());
    qInfo("%s: %lld bytes (limit %lld), %lld items (limit %lld)", QTest::currentDataTag(), bytes, limits.bytes,
        items, limits.items);
    QVERIFY(bytes <= limits.bytes);
    QVERIFY(items <= limits.items);

    // What the pages read of it is all there.
    xmlInterface::IndexNameList entries;
    switch (kind) {
    case Kind::ProfileTexts:
    case Kind::ProfileMacros: {
        xml.getProfileList(path.constData(), entries);
        QCOMPARE(entries.size(), vuq::kMaxProfiles);
        const QByteArray last = QByteArray::number(vuq::kMaxProfiles);
        const QByteArray lastKey = QByteArray::number(4 + vuq::kLargestKeyCount - 1);
        CustomKeyInfo key;
        xml.getCustomKey(path.constData(), last.constData(), lastKey.constData(), key);
        if (kind == Kind::ProfileTexts) {
            QCOMPARE(QByteArray(key.Value), longest(DKeyWithTextPage::MaxTextLength));
        } else {
            QList<MacroEventInfo> events;
            xml.getBindMacroItems(path.constData(), last.constData(), key.Value, events);
            QCOMPARE(events.size(), vuq::kLargestMacroEvents);
        }
        break;
    }
    case Kind::MacroLibrary: {
        xml.getMacroList(path.constData(), entries);
        QCOMPARE(entries.size(), vuq::kMaxMacroLibraryMacros);
        QList<MacroEventInfo> events;
        xml.getMacroItems(path.constData(), QByteArray::number(vuq::kMaxMacroLibraryMacros).constData(), events);
        QCOMPARE(events.size(), vuq::kLargestMacroEvents);
        break;
    }
    case Kind::OnboardList:
        QCOMPARE(vuq::OnboardFiles(dir.path()).configs(&xml).size(), vuq::kMaxOnboardConfigs);
        break;
    case Kind::OnboardLayer:
        QVERIFY(vuq::OnboardFiles(dir.path())
                    .layerKeys(&xml, vuq::OnboardDefaultLayer, vuq::kMaxOnboardConfigs)
                    .size()
            >= vuq::kLargestKeyCount);
        break;
    }
}

QTEST_GUILESS_MAIN(TestLargestFiles)
#include "tst_largestfiles.moc"
