// The onboard files of one keyboard.
#include "data/onboardfiles.h"

#include "base/logging.h"
#include "data/brokenfile.h"
#include "data/devicefacts.h"
#include "data/deviceprofilepath.h"
#include "data/recordtext.h"
#include "data/xmldocument.h"
#include "data/xmlrecordlayout.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <string>

namespace vuq {

namespace {

QByteArray number(int n)
{
    return QByteArray::number(n);
}

// Reads a record field as a whole number, ignoring spaces around it: " 12 " gives 12, while empty
// text, "abc" or a number beyond int all give 0. Callers that must tell 0 from an empty field
// check the text as well.
int fieldInt(const char *text)
{
    bool ok = false;
    const int value = QByteArray(text).trimmed().toInt(&ok);
    return ok ? value : 0;
}

// The items of the model's layer keys, in the order they are written.
QList<CustomKeyInfo> modelLayerKeys(const QString &model)
{
    // A model with fixed keys gets two items: its fixed FN1 key with the FN1 value, and Esc mapped
    // to itself. Any other model gets the single Fn item, which cleanLayer takes as first().
    if (modelHas(model, ModelFact::FixedKeys))
        return { onboardKeyItem(kOnboardFixedFn1Key, "FN1", 0, kOnboardFn1Value),
            onboardKeyItem(kKeyCodeEscape, "Esc", 0, kKeyCodeEscape) };
    return { onboardKeyItem(kKeyCodeFn, "Fn", 0, kKeyCodeFn) };
}

// Adds one more item for the key even when the key already has one; replaceItem is the way to keep
// a single item per key.
bool addItem(xmlInterface *xml, const QByteArray &path, const QByteArray &profile, const CustomKeyInfo &item)
{
    return xml->addCustomKey(path.constData(), profile.constData(), item.keyCode, item.keyChar, item.operateType,
        item.repeatNum, item.mode, item.Value);
}

// A config "Profile<n>" in the layer file holding the model's layer keys only.
bool addConfigWithLayerKeys(xmlInterface *xml, const QByteArray &path, int index, const QString &model)
{
    // The index goes in as decimal text, so index 3 makes config "3" named "Profile3". The first
    // failing write stops the rest and leaves what was written before it.
    const QByteArray profile = number(index);
    const QByteArray name = "Profile" + profile;
    if (!xml->addProfileConfig(path.constData(), profile.constData(), name.constData(), "", "", kDeviceTypeKeyboard))
        return false;
    for (const CustomKeyInfo &item : modelLayerKeys(model)) {
        if (!addItem(xml, path, profile, item))
            return false;
    }
    return true;
}

// Replaces every item of the key by this one, so that a key never has two items.
bool replaceItem(xmlInterface *xml, const QByteArray &path, const QByteArray &profile, const CustomKeyInfo &item)
{
    // A key may hold several items, so this loops until none is left. A failed delete returns at
    // once, which also keeps the loop from spinning on an item that stays.
    while (xml->isCustomKeyExist(path.constData(), profile.constData(), item.keyCode)) {
        if (!xml->deleteCustomKey(path.constData(), profile.constData(), item.keyCode))
            return false;
    }
    return addItem(xml, path, profile, item);
}

// Moves a file that is not broken aside under the broken-file name, beside the list it belonged to.
QString moveAside(const QString &path, const QDateTime &when)
{
    // A missing path or a folder is not moved; the empty result, as on a failed rename, means
    // nothing was set aside.
    if (!QFileInfo(path).isFile())
        return QString();
    const QString target = brokenFileName(path, when);
    if (!QFile::rename(path, target)) {
        qCWarning(lcXml) << "could not move" << path << "aside";
        return QString();
    }
    qCWarning(lcXml) << "onboard layer" << path << "moved aside with its broken list, to" << target;
    return target;
}

// A layer file made in memory, as createXmlFile writes one, with a config "Profile<n>" holding the model's layer
// keys for each config of the list.
void buildLayerWithLayerKeys(TiXmlDocument &doc, const xmlInterface::IndexNameList &list, const QString &model)
{
    // The root starts with profileIndex 1. Each entry's index passes through toInt, so "07"
    // becomes config "7" and a text that is no number becomes config "0".
    doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    auto *root = new TiXmlElement("Parameters");
    root->SetAttribute("profileIndex", "1");
    doc.LinkEndChild(root);
    const QList<CustomKeyInfo> keys = modelLayerKeys(model);
    for (const auto &entry : list) {
        const QByteArray profile = number(entry.first.toInt());
        TiXmlElement *config = appendProfileConfig(
            *root, profile.constData(), ("Profile" + profile).constData(), "", "", kDeviceTypeKeyboard);
        for (const CustomKeyInfo &item : keys)
            appendKeyItem(*childElement(config, "macro"), item);
    }
}

// The layout config (the lowest index) of the model's built-in QWERTY defaults, parsed into doc; nullptr when the
// model has none.
const TiXmlElement *qwertyLayoutConfig(TiXmlDocument &doc, const QString &model)
{
    // Opens "<model>_DefQWERTY.xml" from the built-in resources; a model without that file gets
    // nullptr before anything is parsed.
    QFile resource(QLatin1String(OnboardResourceDir) + onboardLayoutResourceName(model, OnboardQwerty));
    if (!resource.open(QIODevice::ReadOnly))
        return nullptr;
    doc.Parse(resource.readAll().constData(), nullptr, TIXML_ENCODING_UTF8);
    // Of the root's children with an index attribute, the one whose index reads lowest wins.
    // Children without one are passed over, and a tie keeps the first found.
    const TiXmlElement *lowest = nullptr;
    for (const TiXmlElement *e = doc.RootElement() ? doc.RootElement()->FirstChildElement() : nullptr; e;
         e = e->NextSiblingElement()) {
        if (e->Attribute("index") && (!lowest || readInt(e->Attribute("index")) < readInt(lowest->Attribute("index"))))
            lowest = e;
    }
    // The element lives inside doc, so the caller keeps doc alive while it uses the result; a
    // parse error gives nullptr even when a config was found.
    return doc.Error() ? nullptr : lowest;
}

// Each config of the list in the layer under root becomes a copy of the model's QWERTY layout under its own
// index, in the config's place. False (nothing changed) when the model has no layout.
bool applyQwertyLayout(TiXmlElement &root, const xmlInterface::IndexNameList &list, const QString &model)
{
    TiXmlDocument layout;
    const TiXmlElement *source = qwertyLayoutConfig(layout, model);
    if (!source) {
        qCWarning(lcXml) << "onboard configs made anew without the model's layout: no layout for" << model;
        return false;
    }
    for (const auto &entry : list) {
        const QByteArray profile = number(entry.first.toInt());
        TiXmlElement *old = findProfile(&root, profile.constData());
        // The copy goes in at the old config's place before the old one is removed, so the layer
        // keeps its order; an entry with no config in this layer is left out.
        TiXmlNode *copy = old ? root.InsertBeforeChild(old, *source) : nullptr;
        if (!copy)
            continue;
        copy->ToElement()->SetAttribute("index", profile.constData());
        root.RemoveChild(old);
    }
    // True as soon as the model has a layout, even when no entry had a config to replace.
    return true;
}

// The printed form of an element, to tell whether an edit changed it.
std::string printed(const TiXmlElement &element)
{
    TiXmlPrinter printer;
    element.Accept(&printer);
    return printer.Str();
}

// The FN1 keys stand in both layers or in neither, and a layout decides: the other layer (under root) loses the
// FN1 keys of each config of the list, but the fixed FN1 key of a model with fixed keys, and such a model's layer
// keys replace their earlier items. True when anything changed.
bool takeFn1KeysForLayout(TiXmlElement &root, const xmlInterface::IndexNameList &list, const QString &model)
{
    const bool fixedKeys = modelHas(model, ModelFact::FixedKeys);
    bool changed = false;
    for (const auto &entry : list) {
        // Only each config's "macro" element is searched; a config without one is passed over.
        TiXmlElement *keys = profileChild(&root, number(entry.first.toInt()).constData(), "macro");
        if (!keys)
            continue;
        const std::string before = printed(*keys);
        // Codes are gathered first and removed after, so the sibling walk never runs over an
        // element that was just taken out. A code met twice is gathered twice, so both its items
        // go.
        QList<QByteArray> fn1Codes;
        for (const TiXmlElement *e = keys->FirstChildElement(); e; e = e->NextSiblingElement()) {
            // The preset is -1 in every field, so a field that readRecord does not fill reads as
            // -1 rather than 0.
            CustomKeyInfo item = onboardKeyItem(-1, "-1", -1, -1);
            if (!e->Attribute("keyCode"))
                continue;
            readRecord(*e, item);
            if (isOnboardFn1Key(item) && !(fixedKeys && fieldInt(item.keyCode) == kOnboardFixedFn1Key))
                fn1Codes << QByteArray(item.keyCode);
        }
        for (const QByteArray &code : qAsConst(fn1Codes)) {
            if (TiXmlElement *item = findByAttribute(keys, "keyCode", code.constData()))
                keys->RemoveChild(item);
        }
        if (fixedKeys) {
            // Every earlier item of each layer key goes before the model's own is appended, so a
            // fixed-keys model ends each config with exactly one item per layer key.
            for (const CustomKeyInfo &item : modelLayerKeys(model)) {
                while (TiXmlElement *old = findByAttribute(keys, "keyCode", item.keyCode))
                    keys->RemoveChild(old);
                appendKeyItem(*keys, item);
            }
        }
        // Removing and appending the layer keys again leaves the text unchanged only when they
        // already stood last, in that order and form.
        changed = changed || printed(*keys) != before;
    }
    return changed;
}

} // namespace

bool isOnboardItem(const CustomKeyInfo &info)
{
    // An item is a key code that is set and is not the placeholder code; an empty keyCode field is
    // no item, whatever the other fields hold.
    return info.keyCode[0] != '\0' && fieldInt(info.keyCode) != kOnboardPlaceholderKeyCode;
}

bool isOnboardFn1Key(const CustomKeyInfo &info)
{
    // operateType must read 0 and also be set, since fieldInt reads an empty field as 0 too; the
    // Value must be the FN1 value.
    return isOnboardItem(info) && fieldInt(info.operateType) == 0 && info.operateType[0] != '\0'
        && fieldInt(info.Value) == kOnboardFn1Value;
}

bool isOnboardFnMarker(const CustomKeyInfo &info)
{
    // Only the key code decides, so an Fn item with any operate type or value is a marker; the
    // placeholder check of isOnboardItem does not apply here.
    return info.keyCode[0] != '\0' && fieldInt(info.keyCode) == kKeyCodeFn;
}

CustomKeyInfo onboardKeyItem(int keyCode, const QByteArray &keyChar, int operateType, int value)
{
    // repeatNum and mode are always "1"; callers pass -1 in every number to make the preset that
    // lookups fill in.
    CustomKeyInfo item;
    setRecordText(item.keyCode, number(keyCode));
    setRecordText(item.keyChar, keyChar);
    setRecordText(item.operateType, number(operateType));
    setRecordText(item.repeatNum, "1");
    setRecordText(item.mode, "1");
    setRecordText(item.Value, number(value));
    return item;
}

QString onboardNewConfigName(int index)
{
    return QStringLiteral("NewConfig%1").arg(index);
}

int onboardFreeIndex(const xmlInterface::IndexNameList &list)
{
    // Walks the list expecting 1, 2, 3 in turn: indices 1, 2, 4 return 3, a list with no gap
    // returns one past its last, and an empty list returns 1. Smaller numbers and duplicates are
    // passed over, so the lowest gap is found only when the list runs in ascending order.
    int expected = 1;
    for (const auto &entry : list) {
        const int index = entry.first.toInt();
        if (index > expected)
            return expected;
        if (index == expected)
            ++expected;
    }
    return expected;
}

int onboardHighestIndex(const xmlInterface::IndexNameList &list)
{
    // Starts from 0, so an empty list, or one whose indices are no numbers, gives 0 and the next
    // number after it is 1.
    int highest = 0;
    for (const auto &entry : list)
        highest = std::max(highest, entry.first.toInt());
    return highest;
}

OnboardNameProblem checkOnboardConfigName(const QString &name, const xmlInterface::IndexNameList &list, int ownIndex)
{
    // The checks run in this order and the first that fails is returned: empty, then digits only,
    // then length, then a name another config holds.
    if (name.isEmpty())
        return OnboardNameProblem::Empty;
    bool allDigits = true;
    // Only ASCII digits count, so "12" is refused while "12a" passes this check.
    for (const QChar c : name)
        allDigits = allDigits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (allDigits)
        return OnboardNameProblem::AllDigits;
    // The limit is in UTF-8 bytes, not characters: "é" counts 2.
    if (name.toUtf8().size() > kOnboardConfigNameMaxBytes)
        return OnboardNameProblem::TooLong;
    for (const auto &entry : list) {
        // The config's own entry is skipped, so renaming a config to the name it already has is no
        // duplicate; names compare exactly, case included.
        if (entry.second == name && entry.first.toInt() != ownIndex)
            return OnboardNameProblem::Duplicate;
    }
    return OnboardNameProblem::None;
}

QString onboardLayoutResourceName(const QString &model, int layout)
{
    // Any layout number other than Mac or Dvorak, an unknown one included, falls back to the
    // QWERTY file.
    switch (layout) {
    case OnboardMac:
        return model + QStringLiteral("_DefMac.xml");
    case OnboardDvorak:
        return model + QStringLiteral("_DefDvorak.xml");
    default:
        return model + QStringLiteral("_DefQWERTY.xml");
    }
}

OnboardFiles::OnboardFiles(const QString &folder)
    : m_folder(folder)
{
    if (folder.isEmpty())
        return;
    // Paths are kept as encoded bytes, since the XML interface takes char pointers; decodeName
    // turns them back wherever QFile or QFileInfo needs a QString.
    m_list = QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(OnboardListFileName));
    m_default = QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(OnboardDefaultLayerFileName));
    m_fn1 = QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(OnboardFn1LayerFileName));
}

QString OnboardFiles::deviceFolder(const QString &userFolder, const QString &model, const QString &serial)
{
    return deviceFolderPath(userFolder, model, serial);
}

bool OnboardFiles::listExists() const
{
    return isValid() && QFileInfo(QFile::decodeName(m_list)).isFile();
}

QStringList OnboardFiles::setAsideBroken() const
{
    QStringList aside;
    if (!isValid())
        return aside;
    const QDateTime when = QDateTime::currentDateTime();
    // The list is looked at first. Only when it was set aside do both layers leave with it;
    // otherwise each layer goes only if it is broken itself.
    const QString list = setAsideIfBroken(QFile::decodeName(m_list), when);
    if (!list.isEmpty()) {
        aside << list;
        // A fresh list replaces the layer files; the configs they hold belong to the list set aside.
        for (const QByteArray &layer : { m_default, m_fn1 }) {
            const QString path = QFile::decodeName(layer);
            // A broken layer gets the broken-file handling and a sound one is renamed by
            // moveAside; a missing one adds nothing to the result.
            QString moved = setAsideIfBroken(path, when);
            if (moved.isEmpty())
                moved = moveAside(path, when);
            if (!moved.isEmpty())
                aside << moved;
        }
        return aside;
    }
    for (const QByteArray &layer : { m_default, m_fn1 }) {
        const QString moved = setAsideIfBroken(QFile::decodeName(layer), when);
        if (!moved.isEmpty())
            aside << moved;
    }
    return aside;
}

bool OnboardFiles::createFiles(xmlInterface *xml) const
{
    // A null xml, an empty folder or a folder that cannot be made fails before any file is
    // written; the && chain stops at the first file that fails.
    if (!xml || !isValid() || !QDir().mkpath(m_folder))
        return false;
    // The list last: it is the file whose presence says the three were made.
    return xml->createXmlFile(m_default.constData()) && xml->createXmlFile(m_fn1.constData())
        && xml->createXmlFile(m_list.constData());
}

bool OnboardFiles::restoreMissingLayers(xmlInterface *xml, const QString &model) const
{
    // Without a list there are no configs to rebuild, which counts as success, as does the case
    // with both layers present.
    if (!xml || !listExists())
        return true;
    const xmlInterface::IndexNameList list = configs(xml);
    const bool defaultMissing = !QFileInfo(QFile::decodeName(m_default)).isFile();
    const bool fn1Missing = !QFileInfo(QFile::decodeName(m_fn1)).isFile();
    if (!defaultMissing && !fn1Missing)
        return true;
    // A missing layer is made whole in memory and written once, however many configs the list holds.
    TiXmlDocument fresh[2];
    // fresh is indexed by the layer number itself, one document per layer; only a missing layer's
    // document gets filled.
    for (int layer : { OnboardDefaultLayer, OnboardFn1Layer }) {
        if (layer == OnboardDefaultLayer ? defaultMissing : fn1Missing) {
            qCWarning(lcXml) << "onboard layer" << layerPath(layer)
                             << "missing: made anew with the configs of the list";
            buildLayerWithLayerKeys(fresh[layer], list, model);
        }
    }
    // A fresh Default layer holds the model's QWERTY layout, as at a first start (the layout also takes the FN1
    // keys the other layer kept, since they stand in both layers or in neither).
    bool fn1Changed = false;
    XmlDocument fn1File(fn1Missing ? nullptr : m_fn1.constData());
    if (defaultMissing && applyQwertyLayout(*fresh[OnboardDefaultLayer].RootElement(), list, model)) {
        TiXmlElement *fn1Root = fn1Missing ? fresh[OnboardFn1Layer].RootElement() : fn1File.root();
        // The FN1 root is the fresh document when that layer was also missing, and the file on
        // disk otherwise.
        fn1Changed = fn1Root && takeFn1KeysForLayout(*fn1Root, list, model);
    }
    // FN1 is written first, and an FN1 file on disk is saved only when it changed. Default is
    // written only after FN1 succeeded, so after a failure Default is still missing and the next
    // call builds it again.
    const bool fn1Written
        = fn1Missing ? XmlDocument::saveTo(fresh[OnboardFn1Layer], m_fn1.constData()) : (!fn1Changed || fn1File.save());
    if (!fn1Written)
        return false;
    return !defaultMissing || XmlDocument::saveTo(fresh[OnboardDefaultLayer], m_default.constData());
}

xmlInterface::IndexNameList OnboardFiles::configs(xmlInterface *xml) const
{
    xmlInterface::IndexNameList list;
    if (xml && isValid())
        xml->getMacroList(m_list.constData(), list);
    return list;
}

int OnboardFiles::selectedIndex(xmlInterface *xml) const
{
    if (!xml || !isValid())
        return 1;
    // The stored index counts from 1: a value of 0 or below, or no xml, selects config 1.
    const int index = xml->getProfileIndex(m_list.constData());
    return index > 0 ? index : 1;
}

bool OnboardFiles::setSelectedIndex(xmlInterface *xml, int index) const
{
    return xml && isValid() && xml->setProfileIndex(m_list.constData(), index);
}

bool OnboardFiles::addListEntry(xmlInterface *xml, int index, const QString &name) const
{
    return xml && isValid()
        && xml->addMacroNode(m_list.constData(), number(index).constData(), name.toUtf8().constData());
}

bool OnboardFiles::renameListEntry(xmlInterface *xml, int index, const QString &name) const
{
    return xml && isValid()
        && xml->setNodeName(m_list.constData(), number(index).constData(), name.toUtf8().constData());
}

bool OnboardFiles::addConfigWithModelDefaults(xmlInterface *xml, int index, const QString &model) const
{
    // Default is written first, then FN1; a failure in FN1 leaves the config already added to
    // Default.
    return xml && isValid() && addConfigWithLayerKeys(xml, m_default, index, model)
        && addConfigWithLayerKeys(xml, m_fn1, index, model);
}

bool OnboardFiles::removeConfigFromLayers(xmlInterface *xml, int index) const
{
    if (!xml || !isValid())
        return false;
    const QByteArray profile = number(index);
    // Both deletions run even when the first fails, so one layer's failure does not keep the
    // config in the other; the result is true only when both succeeded.
    const bool fromDefault = xml->deleteNodeByValue(m_default.constData(), profile.constData());
    const bool fromFn1 = xml->deleteNodeByValue(m_fn1.constData(), profile.constData());
    return fromDefault && fromFn1;
}

QList<CustomKeyInfo> OnboardFiles::layerKeys(xmlInterface *xml, int layer, int index) const
{
    QList<CustomKeyInfo> all;
    if (!xml || !isValid())
        return all;
    // Every field starts at -1 for getCustomKeys to fill; the result keeps only what isOnboardItem
    // accepts.
    const CustomKeyInfo preset = onboardKeyItem(-1, "-1", -1, -1);
    xml->getCustomKeys(layerPath(layer).constData(), number(index).constData(), preset, all);
    QList<CustomKeyInfo> items;
    for (const CustomKeyInfo &item : qAsConst(all)) {
        if (isOnboardItem(item))
            items.append(item);
    }
    return items;
}

CustomKeyInfo OnboardFiles::keyItem(xmlInterface *xml, int layer, int index, int keyCode) const
{
    // The -1 preset comes back unchanged when xml is null or the folder empty, as it does if the
    // lookup fills nothing.
    CustomKeyInfo item = onboardKeyItem(-1, "-1", -1, -1);
    if (xml && isValid())
        xml->getCustomKey(layerPath(layer).constData(), number(index).constData(), number(keyCode).constData(), item);
    return item;
}

bool OnboardFiles::applyLayoutDefaults(xmlInterface *xml, int layer, int index, const QString &model, int layout) const
{
    if (!xml || !isValid())
        return false;
    const QString resource = onboardLayoutResourceName(model, layout);
    // The built-in file is read where it lies (the model's text comes from the device: it can name nothing but a
    // built-in resource).
    const QByteArray builtInPath = QFile::encodeName(QLatin1String(OnboardResourceDir) + resource);
    xmlInterface::IndexNameList found;
    // Only the first config the built-in file lists is copied, whatever its index, and it takes
    // the target index.
    xml->getProfileList(builtInPath.constData(), found);
    for (const auto &entry : qAsConst(found))
        qCDebug(lcXml).nospace() << " key:" << entry.first << " Value:" << entry.second;
    if (found.isEmpty()) {
        qCWarning(lcXml) << "no onboard layout" << resource << "for" << model;
        return false;
    }
    // The copy goes in before the old config goes, so a failed write never leaves the layer without it; a
    // config is found by its first match, and the old one stands first until it is removed.
    const QByteArray path = layerPath(layer);
    const QByteArray profile = number(index);
    if (!xml->copyProfileConfig(
            path.constData(), index, builtInPath.constData(), found.first().first.toUtf8().constData())) {
        qCWarning(lcXml) << "onboard layout" << resource << "not copied into" << path;
        return false;
    }
    if (!xml->deleteNodeByValue(path.constData(), profile.constData()))
        return false;

    // The FN1 key stands in both layers or in neither: the new layout decides, so the other layer's go.
    const QByteArray other = otherLayerPath(layer);
    const bool fixedKeys = modelHas(model, ModelFact::FixedKeys);
    bool written = true;
    const QList<CustomKeyInfo> otherKeys = layerKeys(xml, layer == OnboardFn1Layer ? 0 : 1, index);
    for (const CustomKeyInfo &item : otherKeys) {
        if (!isOnboardFn1Key(item) || (fixedKeys && fieldInt(item.keyCode) == kOnboardFixedFn1Key))
            continue;
        // The call comes before && written, so every FN1 key is tried even after one failed; only
        // a fixed-keys model's own FN1 key stays.
        written = xml->deleteCustomKey(other.constData(), profile.constData(), item.keyCode) && written;
    }
    if (fixedKeys) {
        // A fixed-keys model gets its layer keys back in the other layer, each as its only item.
        for (const CustomKeyInfo &item : modelLayerKeys(model))
            written = replaceItem(xml, other, profile, item) && written;
    }
    return written;
}

bool OnboardFiles::cleanLayer(xmlInterface *xml, int layer, int index, const QString &model, bool keepFn1) const
{
    if (!xml || !isValid())
        return false;
    const QByteArray path = layerPath(layer);
    const QByteArray other = otherLayerPath(layer);
    const QByteArray profile = number(index);
    const QByteArray name = "Profile" + profile;
    // The other layer's FN1 keys are read before anything changes.
    const QList<CustomKeyInfo> otherKeys = layerKeys(xml, layer == OnboardFn1Layer ? 0 : 1, index);
    // The empty config goes in before the old one goes, so a failed write leaves the layer with its config.
    if (!xml->addProfileConfig(path.constData(), profile.constData(), name.constData(), "", "", kDeviceTypeKeyboard)
        || !xml->deleteNodeByValue(path.constData(), profile.constData()))
        return false;
    bool written = true;
    const bool fixedKeys = modelHas(model, ModelFact::FixedKeys);
    // A fixed-keys model's layer keys go into both layers, each replacing the key's earlier items;
    // its FN1 key among them is skipped unless keepFn1 is set.
    if (fixedKeys) {
        const QList<CustomKeyInfo> keys = modelLayerKeys(model);
        for (const CustomKeyInfo &item : keys) {
            if (isOnboardFn1Key(item) && !keepFn1)
                continue;
            written = replaceItem(xml, m_default, profile, item) && replaceItem(xml, m_fn1, profile, item) && written;
        }
    } else {
        // Any other model gets only its Fn item back, in this layer alone.
        written = addItem(xml, path, profile, modelLayerKeys(model).first()) && written;
    }
    for (const CustomKeyInfo &item : otherKeys) {
        if (!isOnboardFn1Key(item))
            continue;
        // Kept FN1 keys are copied from the other layer into this one with the same code and
        // caption, operate type 0 and the FN1 value, so they again stand in both.
        if (keepFn1) {
            written = replaceItem(
                          xml, path, profile, onboardKeyItem(fieldInt(item.keyCode), item.keyChar, 0, kOnboardFn1Value))
                && written;
        } else if (fixedKeys || fieldInt(item.keyCode) != kKeyCodeFn) {
            // Otherwise they leave the other layer as well. For a model without fixed keys, an FN1
            // item on the Fn key itself stays.
            written = xml->deleteCustomKey(other.constData(), profile.constData(), item.keyCode) && written;
        }
    }
    return written;
}

bool OnboardFiles::setFn1Key(xmlInterface *xml, int index, int keyCode, const QString &caption) const
{
    if (!xml || !isValid())
        return false;
    // The caption goes in as UTF-8; Default is written first, and a failure there leaves FN1
    // untouched.
    const CustomKeyInfo item = onboardKeyItem(keyCode, caption.toUtf8(), 0, kOnboardFn1Value);
    const QByteArray profile = number(index);
    return replaceItem(xml, m_default, profile, item) && replaceItem(xml, m_fn1, profile, item);
}

OnboardFiles::EmptyResult OnboardFiles::emptyKey(xmlInterface *xml, int layer, int index, int keyCode) const
{
    const CustomKeyInfo item = keyItem(xml, layer, index, keyCode);
    // A key with no item gives NoItem, which tells the caller there was nothing to remove, apart
    // from Failed.
    if (!isOnboardItem(item))
        return EmptyResult::NoItem;
    const QByteArray profile = number(index);
    const QByteArray code = number(keyCode);
    if (isOnboardFn1Key(item)) {
        // The FN1 key stands in both layers; it leaves both (a layer without it has nothing to remove).
        bool written = true;
        for (const QByteArray &path : { m_default, m_fn1 }) {
            if (xml->isCustomKeyExist(path.constData(), profile.constData(), code.constData()))
                written = xml->deleteCustomKey(path.constData(), profile.constData(), code.constData()) && written;
        }
        return written ? EmptyResult::Emptied : EmptyResult::Failed;
    }
    return xml->deleteCustomKey(layerPath(layer).constData(), profile.constData(), code.constData())
        ? EmptyResult::Emptied
        : EmptyResult::Failed;
}

bool OnboardFiles::restoreConfig(xmlInterface *xml, int index, const QString &model) const
{
    // A failed removal stops here, so no defaults are added over a config that partly remains.
    return removeConfigFromLayers(xml, index) && addConfigWithModelDefaults(xml, index, model);
}

namespace {

bool hasConfig(xmlInterface *xml, const QByteArray &path, int index)
{
    // Indices compare as numbers, so a config stored as "07" matches 7.
    xmlInterface::IndexNameList list;
    xml->getProfileList(path.constData(), list);
    for (const auto &entry : qAsConst(list))
        if (entry.first.toInt() == index)
            return true;
    return false;
}

int highestConfig(xmlInterface *xml, const QByteArray &path)
{
    xmlInterface::IndexNameList list;
    xml->getProfileList(path.constData(), list);
    return onboardHighestIndex(list);
}

} // namespace

bool OnboardFiles::exportConfig(xmlInterface *xml, int index, const QByteArray &destPath) const
{
    // The config must stand in both layers; otherwise nothing is created at the destination.
    if (!xml || !isValid() || !hasConfig(xml, m_default, index) || !hasConfig(xml, m_fn1, index))
        return false;
    const QByteArray profile = number(index);
    if (xml->createXmlFile(destPath.constData())
        && xml->exportProfileConfig(m_default.constData(), destPath.constData(), profile.constData(), false)
        && xml->exportProfileConfig(m_fn1.constData(), destPath.constData(), profile.constData(), true))
        return true;
    // Any failure after the destination was created deletes it, so no half-exported file is left
    // behind.
    QFile::remove(QFile::decodeName(destPath));
    return false;
}

OnboardFiles::ImportResult OnboardFiles::importConfigs(
    xmlInterface *xml, const QByteArray &sourcePath, const QString &model, int *newIndex, QString *newName) const
{
    if (!xml || !isValid())
        return ImportResult::Failed;
    xmlInterface::IndexNameList found;
    xml->getProfileList(sourcePath.constData(), found);
    for (const auto &entry : qAsConst(found))
        qCDebug(lcXml).nospace() << " key:" << entry.first << " Value:" << entry.second;
    if (found.isEmpty())
        return ImportResult::NoConfig;
    // The new number passes every index in the list and in both layers, so it also stays clear of
    // a config left in a layer without a list entry.
    const int highest
        = std::max({ onboardHighestIndex(configs(xml)), highestConfig(xml, m_default), highestConfig(xml, m_fn1) });
    // A hand-edited file may hold the largest number: there is none after it.
    if (highest == INT_MAX) {
        qCWarning(lcXml) << "the config is not imported: no config number left after" << highest;
        return ImportResult::Failed;
    }
    // Example: indices 1, 2 and 5 in a layer give index 6 and the name "NewConfig6".
    const int index = highest + 1;
    const QByteArray profile = number(index);
    const QString name = onboardNewConfigName(index);
    bool written = xml->copyProfileConfig(
        m_default.constData(), index, sourcePath.constData(), found.at(0).first.toUtf8().constData());
    // The source's first config goes to Default and its second to FN1. A source with one config
    // gets the model's layer keys in FN1, and configs past the second are not read.
    if (written && found.size() > 1) {
        written = xml->copyProfileConfig(
            m_fn1.constData(), index, sourcePath.constData(), found.at(1).first.toUtf8().constData());
    } else if (written) {
        written = addConfigWithLayerKeys(xml, m_fn1, index, model);
    }
    // The list entry is added last, so a config is listed only once both layers hold it.
    written = written && addListEntry(xml, index, name);
    if (!written) {
        // What went in goes again: a config is in all three files or in none.
        static_cast<void>(xml->deleteNodeByValue(m_default.constData(), profile.constData()));
        static_cast<void>(xml->deleteNodeByValue(m_fn1.constData(), profile.constData()));
        return ImportResult::Failed;
    }
    // The out-parameters are written only on success and may each be null.
    if (newIndex)
        *newIndex = index;
    if (newName)
        *newName = name;
    return ImportResult::Imported;
}

bool OnboardFiles::factoryReset(xmlInterface *xml, int index, const QString &model) const
{
    // Both steps run even when the first fails: Default takes the QWERTY layout, and FN1 is
    // emptied with its FN1 keys dropped.
    const bool layout = applyLayoutDefaults(xml, OnboardDefaultLayer, index, model, OnboardQwerty);
    const bool cleaned = cleanLayer(xml, OnboardFn1Layer, index, model, false);
    bool written = layout && cleaned;
    // A fixed-keys model then gets its layer keys back in both layers, FN1 key included, as the
    // only item of each key.
    if (modelHas(model, ModelFact::FixedKeys)) {
        const QByteArray profile = number(index);
        for (const CustomKeyInfo &item : modelLayerKeys(model))
            written = replaceItem(xml, m_default, profile, item) && replaceItem(xml, m_fn1, profile, item) && written;
    }
    return written;
}

} // namespace vuq
