// The onboard files of a keyboard with one of them fuzzed: the first byte chooses the list, the Default or the FN1
// layer, the rest is that file. A broken file is set aside and the editor's reads and writes go on with the others;
// what is left in the folder always parses.
#include "data/onboardfiles.h"
#include "data/xmldocument.h"
#include "data/xmlinterface.h"
#include "fuzzsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    vuqfuzz::ensureApplication();
    if (size == 0)
        return 0;
    static QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Kbx072Q/0123"));
    QDir(folder).removeRecursively();
    const vuq::OnboardFiles files(folder);
    const QString model = (data[0] & 4) ? QStringLiteral("Kbx005QQQQ") : QStringLiteral("Kbx072Q");
    xmlInterface xml;
    if (!files.createFiles(&xml) || !files.addListEntry(&xml, 1, QStringLiteral("NewConfig1"))
        || !files.addConfigWithModelDefaults(&xml, 1, model))
        return 0;
    const QByteArray target = (data[0] % 3) == 0 ? files.listPath() : files.layerPath((data[0] % 3) - 1);
    {
        QFile file(QFile::decodeName(target));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(vuqfuzz::bytes(data + 1, size - 1));
    }

    files.setAsideBroken();
    for (const QByteArray &path : { files.listPath(), files.layerPath(0), files.layerPath(1) }) {
        TiXmlDocument doc;
        if (QFile::exists(QFile::decodeName(path)) && !vuq::loadXmlFile(QFile::decodeName(path), doc))
            std::abort(); // a broken file stayed in the editor's way
    }
    if (!files.listExists()) {
        if (!files.createFiles(&xml))
            return 0;
    } else {
        static_cast<void>(files.restoreMissingLayers(&xml, model));
    }

    const xmlInterface::IndexNameList configs = files.configs(&xml);
    static_cast<void>(files.selectedIndex(&xml));
    for (const auto &config : configs) {
        const int index = config.first.toInt();
        for (int layer : { 0, 1 }) {
            static_cast<void>(files.layerKeys(&xml, layer, index));
            static_cast<void>(files.keyItem(&xml, layer, index, 4));
        }
        static_cast<void>(vuq::checkOnboardConfigName(config.second, configs, index));
    }
    const int created = vuq::onboardFreeIndex(configs);
    static_cast<void>(files.addListEntry(&xml, created, vuq::onboardNewConfigName(created)));
    static_cast<void>(files.addConfigWithModelDefaults(&xml, created, model));
    static_cast<void>(files.applyLayoutDefaults(&xml, data[0] & 1, created, model, vuq::OnboardMac));
    static_cast<void>(files.setSelectedIndex(&xml, created));
    static_cast<void>(files.removeConfigFromLayers(&xml, 1));
    return 0;
}
