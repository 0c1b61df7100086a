/*
 * Builds each kind of largest data file through the store's own write calls, then grows it to its
 * bound by cloning its first entry and saving once. writeLargestFile picks the route. The profile
 * kinds run writeProfileBase, then assignEveryKey, then appendCopies. The macro library adds one
 * largest macro and clones it. The onboard kinds go through OnboardFiles. Each chain stops at the
 * first failed step, so an empty path means no complete file was written. countXmlItems walks a
 * parsed tree recursively to measure a file in the units the limits use.
 */
#include "largestfiles.h"

#include "data/colorinfodata.h"
#include "data/customcolorinfo.h"
#include "data/customlightkeyinfo.h"
#include "data/onboardfiles.h"
#include "data/xmldocument.h"
#include "data/xmlfilelimits.h"
#include "data/xmlinterface.h"
#include "ui/mainwidget/devicePage/keyPages/dkeywithtextpage.h"

#include <QDir>
#include <QFile>

#include <cstring>

namespace vuqtest {

QByteArray longestText(int bytes)
{
    // The length in bytes is exact, because the quote is a single byte.
    return QByteArray(bytes, '"');
}

namespace {

template <std::size_t N>
void fill(char (&field)[N], const QByteArray &text)
{
    // Copies at most N - 1 bytes and leaves the array's last byte as it was; strncpy zero-pads
    // shorter text.
    std::strncpy(field, text.constData(), N - 1);
}

// A macro of the largest size: pairs of events with the longest delay and caption.
QList<MacroEventInfo> largestMacroEvents()
{
    QList<MacroEventInfo> events;
    for (int i = 0; i < vuq::kLargestMacroEvents; ++i) {
        MacroEventInfo event;
        // Marks are 16 hex digits starting at 1000000000000000, shared by each down/up pair. i = 0
        // and 1 give ...0000, and i = 2 and 3 give ...0001.
        fill(event.mark, QByteArray::number(0x1000000000000000LL + i / 2, 16));
        fill(event.delay, "65535");
        fill(event.type, "mouse");
        fill(event.keyCode, "65535");
        // sizeof - 1 quotes is the most that fill copies into this field.
        fill(event.codeName, longestText(int(sizeof(event.codeName)) - 1));
        fill(event.operateExplain, i % 2 ? "up" : "down");
        events << event;
    }
    return events;
}

// Copies of the first entry of the file at path, numbered 2 to count, appended to it and saved by the store's
// own saver (which refuses what its reader would).
bool appendCopies(const QByteArray &path, int count)
{
    vuq::XmlDocument doc(path.constData());
    // The root's first child element is the template. A file with no root, or with an empty root,
    // returns false and is not saved.
    TiXmlElement *first = doc.root() ? doc.root()->FirstChildElement() : nullptr;
    if (!first)
        return false;
    // Numbering starts at 2 because the template is the first entry. With count 10, nine clones
    // indexed 2 to 10 follow it.
    for (int index = 2; index <= count; ++index) {
        TiXmlNode *copy = doc.root()->LinkEndChild(first->Clone());
        copy->ToElement()->SetAttribute("index", QByteArray::number(index).constData());
        // Only config elements that carry a name are renamed; for example, the clone with index 3
        // becomes Profile3. Macro clones keep the first macro's name.
        if (copy->ToElement()->Attribute("name") && std::strcmp(copy->Value(), "config") == 0)
            copy->ToElement()->SetAttribute("name", ("Profile" + QByteArray::number(index)).constData());
    }
    // One save covers all the clones, instead of one write per entry.
    return doc.save();
}

// The first profile of a keyboard at its largest: every light item, swatch and custom-light key.
bool writeProfileBase(xmlInterface &xml, const char *path)
{
    // Profile 1 is a keyboard with a 63-byte name and two 255-byte texts.
    if (!xml.createXmlFile(path)
        || !xml.addProfileConfig(path, "1", longestText(63).constData(), longestText(255).constData(),
            longestText(255).constData(), vuq::kDeviceTypeKeyboard))
        return false;
    for (int area = 0; area < vuq::kLightAreas; ++area) {
        for (int effect = 0; effect < vuq::kLightItemsPerArea; ++effect) {
            // After area and effect, all twelve remaining fields are 255.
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
        if (!xml.addCustomLight(path, "1", index.constData(), longestText(63).constData(), "UnUsing", -1))
            return false;
        for (int key = 0; key < vuq::kLargestKeyCount; ++key) {
            CustomLightKeyInfo item;
            fill(item.keyCode, QByteArray::number(4 + key));
            fill(item.codeName, longestText(int(sizeof(item.codeName)) - 1));
            // Keys fill the grid row by row, with indexX as the row and indexY as the column. With
            // C columns, key C + 1 lands at (1, 1).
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
    const QByteArray text = longestText(DKeyWithTextPage::MaxTextLength);
    const QList<MacroEventInfo> events = largestMacroEvents();
    for (int key = 0; key < vuq::kLargestKeyCount; ++key) {
        const QByteArray code = QByteArray::number(4 + key);
        // Macro indexes count down from the library bound, so key 0 uses kMaxMacroLibraryMacros
        // and key 1 uses one less.
        const QByteArray macro = QByteArray::number(vuq::kMaxMacroLibraryMacros - key);
        // Key codes start at 4. With macros, the operate type is "1" and the value is the macro
        // index; otherwise the type is "6" and the value is the longest stored text.
        if (!xml.addCustomKey(path, "1", code.constData(), longestText(63).constData(), macros ? "1" : "6", "65535", "1",
                macros ? macro.constData() : text.constData()))
            return false;
        // Each key also gets a bound copy of the largest macro under its own index, named with 47
        // bytes.
        if (macros && !xml.addBindMacro(path, "1", events, macro.constData(), longestText(47).constData()))
            return false;
    }
    return true;
}

} // namespace

qint64 countXmlItems(const TiXmlNode *node)
{
    // An element with two attributes and one text child counts kElementItems + 2 for itself, plus
    // kElementItems for the text, making 2 × kElementItems + 2.
    qint64 items = node->ToDocument() ? 0 : vuq::kElementItems;
    if (const TiXmlElement *element = node->ToElement()) {
        for (const TiXmlAttribute *a = element->FirstAttribute(); a; a = a->Next())
            ++items;
    }
    // Recurses into every child, whatever its node type, so comments and declarations count too.
    for (const TiXmlNode *child = node->FirstChild(); child; child = child->NextSibling())
        items += countXmlItems(child);
    return items;
}

QByteArray writeLargestFile(LargestFile kind, const QString &folder, xmlInterface &xml)
{
    const QDir dir(folder);
    switch (kind) {
    case LargestFile::ProfileTexts:
    case LargestFile::ProfileMacros: {
        const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("dulvexProFile.xml")));
        // The other profiles are copies of the first, saved at once by the store's saver (the device page's copy
        // of one profile parses and prints the whole file for each of them, too slow here).
        const bool written = writeProfileBase(xml, path.constData())
            && assignEveryKey(xml, path.constData(), kind == LargestFile::ProfileMacros)
            && appendCopies(path, vuq::kMaxProfiles);
        return written ? path : QByteArray();
    }
    case LargestFile::MacroLibrary: {
        const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("dulvexMacro.xml")));
        const bool written = xml.createXmlFile(path.constData())
            && xml.addMacroNode(path.constData(), "1", longestText(47).constData())
            && xml.addMacroItems(path.constData(), largestMacroEvents(), "1")
            && appendCopies(path, vuq::kMaxMacroLibraryMacros);
        return written ? path : QByteArray();
    }
    case LargestFile::OnboardList: {
        const vuq::OnboardFiles files(folder);
        if (!files.createFiles(&xml))
            return {};
        for (int index = 1; index <= vuq::kMaxOnboardConfigs; ++index) {
            // Names are padded with quotes to the byte bound less three, then end in a three-digit
            // index; config 7 ends in "007". Each name is at full length and still unique.
            const QString name = QString(vuq::kOnboardConfigNameMaxBytes - 3, QLatin1Char('"'))
                + QString::number(index).rightJustified(3, QLatin1Char('0'));
            if (!files.addListEntry(&xml, index, name))
                return {};
        }
        return files.listPath();
    }
    case LargestFile::OnboardLayer: {
        const vuq::OnboardFiles files(folder);
        // The layer path is taken before the files exist. That layer gets config 1 with the
        // model's defaults, then one item per key.
        const QByteArray path = files.layerPath(vuq::OnboardDefaultLayer);
        if (!files.createFiles(&xml) || !files.addConfigWithModelDefaults(&xml, 1, QStringLiteral("Kbx027QQQQ")))
            return {};
        for (int key = 0; key < vuq::kLargestKeyCount; ++key) {
            const QByteArray code = QByteArray::number(4 + key);
            // Every key gets operate type "2", "-1" for the next two fields, and value 65535.
            if (!xml.addCustomKey(
                    path.constData(), "1", code.constData(), longestText(63).constData(), "2", "-1", "-1", "65535"))
                return {};
        }
        // The layer is cloned up to the onboard config bound, in the same way as the profiles.
        return appendCopies(path, vuq::kMaxOnboardConfigs) ? path : QByteArray();
    }
    }
    // Reached only for a value outside the enum.
    return {};
}

} // namespace vuqtest
