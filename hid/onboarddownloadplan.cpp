// The onboard download's plan from the layer files.
#include "hid/onboarddownloadplan.h"

#include "data/onboardfiles.h"
#include "data/xmlinterface.h"
#include "hid/keyassignment.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace vuq {

namespace {

// The items of one layer of a config by key code: a usage, or the Fn marker; the first item of a code counts, as
// when a key is looked up.
QHash<int, CustomKeyInfo> layerItems(xmlInterface *xml, const OnboardFiles &files, int layer, int configIndex)
{
    QHash<int, CustomKeyInfo> items;
    // Without the store or valid files the map stays empty, so every position of the plan becomes
    // an empty item that sends nothing.
    if (!xml || !files.isValid())
        return items;
    for (const CustomKeyInfo &info : files.layerKeys(xml, layer, configIndex)) {
        const int code = fieldNumber(info.keyCode);
        // Codes of 0 or below, other than the Fn marker, never enter the map, so no position can
        // pick them up.
        if ((code > 0 || code == kKeyCodeFn) && !items.contains(code))
            items.insert(code, info);
    }
    return items;
}

bool isFile(const QByteArray &path)
{
    // An empty path is refused before it reaches QFileInfo. decodeName turns the 8-bit path into a
    // QString with the local file-name encoding.
    return !path.isEmpty() && QFileInfo(QFile::decodeName(path)).isFile();
}

bool layerHasConfig(xmlInterface *xml, const QByteArray &path, int index)
{
    xmlInterface::IndexNameList configs;
    // The config must appear in the layer file's profile list; each entry's first element is its
    // index as text, compared as an integer.
    xml->getProfileList(path.constData(), configs);
    for (const auto &config : qAsConst(configs)) {
        if (config.first.toInt() == index)
            return true;
    }
    return false;
}

} // namespace

OnboardDownloadPlan readOnboardDownloadPlan(xmlInterface *xml, const OnboardFiles &files, int configIndex,
    const QList<int> &usages, const QByteArray &macroFilePath)
{
    OnboardDownloadPlan plan;
    for (int layer : { OnboardDefaultLayer, OnboardFn1Layer }) {
        const QHash<int, CustomKeyInfo> items = layerItems(xml, files, layer, configIndex);
        for (int usage : usages) {
            const auto found = items.constFind(usage);
            // Usage 0 and a usage the layer leaves unassigned both give an item of kind -1, which
            // onboardKeyAction writes as an empty key action; each layer keeps exactly one item
            // per entry of usages.
            if (usage == 0 || found == items.constEnd()) {
                OnboardKeyItem empty;
                empty.usage = usage;
                plan.layers[layer] << empty;
                continue;
            }
            OnboardKeyItem item = onboardDownloadItem(usage, *found);
            // Events are looked up only for macro items, by the item's value, and only when a
            // library path is given; otherwise macroEvents stays empty.
            if (item.kind == KindMacro && xml && !macroFilePath.isEmpty())
                xml->getMacroItems(macroFilePath.constData(), item.value.constData(), item.macroEvents);
            plan.layers[layer] << item;
        }
    }
    return plan;
}

bool onboardDownloadSourceReady(xmlInterface *xml, const OnboardFiles &files, int configIndex)
{
    // Every check must pass for both layers; a single missing file or config returns false.
    if (!xml || !files.isValid() || !files.listExists())
        return false;
    for (int layer : { OnboardDefaultLayer, OnboardFn1Layer }) {
        if (!isFile(files.layerPath(layer)) || !layerHasConfig(xml, files.layerPath(layer), configIndex))
            return false;
    }
    return true;
}

} // namespace vuq
