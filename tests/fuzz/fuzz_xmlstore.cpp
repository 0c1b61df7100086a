// The XML store over a fuzzed file: every reader, then the editing operations on the same file.
#include "data/xmlinterface.h"
#include "fuzzsupport.h"

#include <QFile>
#include <QTemporaryDir>

// Writes the input bytes to one file and runs every reader of the store on it by path, then a
// series of edits, then reads again; all results are discarded, so only a crash or a sanitizer
// report fails an input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    vuqfuzz::ensureApplication();
    // Static, so one folder serves every input of the run; each input overwrites the same file.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fuzz.xml"));
    {
        QFile file(path);
        // Truncate keeps no tail of a longer previous input after the new bytes.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        // The block ends here so the file is closed before the store opens the same path.
        file.write(vuqfuzz::bytes(data, size));
    }
    // The store takes the path as a local 8-bit char pointer; `local` must stay alive for as long
    // as p is used.
    const QByteArray local = QFile::encodeName(path);
    const char *p = local.constData();
    xmlInterface xml;

    xmlInterface::IndexNameList names;
    // Both readers are handed the same list, and the macro loop below looks up whatever it holds
    // after both.
    xml.getProfileList(p, names);
    xml.getMacroList(p, names);
    QList<HidListInfo> hidList;
    xml.readHidList(p, hidList);
    QList<SupportHidInfo> supported;
    xml.readSupportHidList(p, supported);
    static_cast<void>(xml.getProfileIndex(p));
    // Besides two ordinary ids, "0" and "-1" send out-of-range and negative profile ids into every
    // per-profile reader.
    for (const char *profile : { "1", "2", "0", "-1" }) {
        ProfileInfo info;
        xml.getProfileInfo(p, profile, info);
        QStringList codes;
        xml.getCustomKeyCodeList(p, profile, codes);
        // Codes read from the file are fed back to getCustomKey, so lookups follow what the fuzzed
        // file really holds.
        for (const QString &code : qAsConst(codes)) {
            CustomKeyInfo key;
            xml.getCustomKey(p, profile, code.toLatin1().constData(), key);
        }
        FunctionSettingInfo setting;
        xml.getFunctionSetting(p, profile, setting);
        QList<CustomColorInfo> colours;
        xml.getCustomColorList(p, profile, colours);
        QList<CustomLightInfo> lights;
        xml.getCustomLightList(p, profile, lights);
        // Each light index found is looked up again, as the codes are above.
        for (const CustomLightInfo &light : qAsConst(lights)) {
            QList<CustomLightKeyInfo> items;
            xml.getCustomLightItems(p, profile, light.index, items);
        }
        QList<DpiInfo> dpis;
        xml.getDpiList(p, profile, dpis);
        colorInfoData colour;
        static_cast<void>(xml.getLightItem(p, profile, 0, 1, colour));
        QList<MacroEventInfo> events;
        xml.getBindMacroItems(p, profile, "1", events);
    }
    for (const auto &macro : qAsConst(names)) {
        QList<MacroEventInfo> events;
        xml.getMacroItems(p, macro.first.toLatin1().constData(), events);
    }

    // Edits on the fuzzed file: each either works or is refused, and the file stays readable.
    static_cast<void>(xml.setProfileIndex(p, 2));
    // The fixed ids name nodes the fuzzed file may or may not have, so each edit meets both cases.
    static_cast<void>(xml.addCustomKey(p, "1", "41", "Esc", "5", "-1", "-1", "-1"));
    static_cast<void>(xml.deleteCustomKey(p, "1", "128"));
    static_cast<void>(xml.setFunctionFeature(p, "1", 1, 0));
    static_cast<void>(xml.addMacroNode(p, "9", "fuzz"));
    static_cast<void>(xml.setNodeName(p, "1", "renamed"));
    static_cast<void>(xml.deleteMacroItems(p, "1", "a"));
    static_cast<void>(xml.moveMacroItem(p, "1", "1", 1, 0));
    static_cast<void>(xml.setCustomLightName(p, "1", "1", "name"));
    static_cast<void>(xml.clearCustomLightItems(p, "1", "1"));
    static_cast<void>(xml.setDpiUsingIndex(p, "1", 2));
    static_cast<void>(xml.deleteNodeByValue(p, "2"));
    // The file as the edits left it is parsed once more.
    xml.getProfileList(p, names);
    return 0;
}
