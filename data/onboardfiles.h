// The onboard files of one keyboard: the config list and its two key layers, and the rules that keep them together.
//
// A keyboard's folder "<user folder>/<model>/<serial>" holds three XML files:
//   dulvexOnboardProFile.xml  the config list: root `Parameters` with `profileIndex` (the selected config) and one
//                             `macro` element per config with `index` and `name`;
//   OnboardDefaultProFile.xml the Default layer, and
//   OnboardFN1ProFile.xml     the FN1 layer: one `config` per config (same `index` as in the list, named
//                             "Profile<n>"), whose `macro` element holds one `item` (CustomKeyInfo) per key.
// Key items of a layer: a remap (`operateType` 0) to a usage, or to one of the two layer keys: the Fn marker
// (`keyCode` -10, `Value` -10, the keyboard's own Fn key) and the FN1 key (`Value` -20 on a real key, which
// switches the keyboard to the FN1 layer and stands in both layers at once); a macro (1), a key combination (2),
// a multimedia (3) or a mouse function (4). Placeholders (`keyCode` -1) count as no item.
//
// Reading a layer for the keyboard:
//   vuq::OnboardFiles files(vuq::OnboardFiles::deviceFolder(userFolder, model, serial));
//   for (const auto &config : files.configs(xml))                     // (index text, name), ascending
//       files.layerKeys(xml, vuq::OnboardDefaultLayer, config.first.toInt());  // real items, file order
//
// Every write goes through xmlInterface (one load-change-save per call) and reports false when the file was not
// written. Nothing here shows anything to the user.
#pragma once

#include "data/customkeyinfo.h"
#include "data/devicefacts.h"
#include "data/xmlinterface.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vuq {

enum OnboardLayer { OnboardDefaultLayer = 0, OnboardFn1Layer = 1 };

// The built-in layouts a layer can be filled with.
enum OnboardLayout { OnboardQwerty = 1, OnboardMac = 2, OnboardDvorak = 3 };

constexpr const char *OnboardListFileName = "dulvexOnboardProFile.xml";
constexpr const char *OnboardDefaultLayerFileName = "OnboardDefaultProFile.xml";
constexpr const char *OnboardFn1LayerFileName = "OnboardFN1ProFile.xml";
// The resource folder of the onboard layout files ("KeyInfo_<model>.config") and the per-model layout defaults.
constexpr const char *OnboardResourceDir = ":/images/configDir/onboardDeviceConfig/";

// Item conventions.
constexpr int kOnboardPlaceholderKeyCode = -1;
// The Fn marker is an item at the Fn key (kKeyCodeFn) that sends Fn; the FN1 key is a remap to -20.
constexpr int kOnboardFn1Value = -20;
// The key the model with fixed keys uses as its FN1 key (it always keeps Esc, kKeyCodeEscape, as Esc).
constexpr int kOnboardFixedFn1Key = 251;
// The list keeps an index and a name in fields of 64 bytes.
constexpr int kOnboardConfigNameMaxBytes = 63;

// A found key item: keyCode set and not the placeholder -1.
bool isOnboardItem(const CustomKeyInfo &info);
// The FN1 key: a remap to -20.
bool isOnboardFn1Key(const CustomKeyInfo &info);
// The Fn marker: keyCode -10.
bool isOnboardFnMarker(const CustomKeyInfo &info);
// A key item with the given fields ("-1" where a field is not given).
CustomKeyInfo onboardKeyItem(int keyCode, const QByteArray &keyChar, int operateType, int value);

// "NewConfig<n>".
QString onboardNewConfigName(int index);
// The smallest positive index no config of the (ascending) list uses.
int onboardFreeIndex(const xmlInterface::IndexNameList &list);
// The highest index of the list; 0 for an empty list.
int onboardHighestIndex(const xmlInterface::IndexNameList &list);

// Why a config may not be named so; None when it may. A name is refused when empty, when another config has it
// (the editor selects configs by name), when it is all digits (configs are found by any attribute equal to their
// index) and when it needs more than 63 bytes in UTF-8.
enum class OnboardNameProblem { None, Empty, Duplicate, AllDigits, TooLong };
OnboardNameProblem checkOnboardConfigName(const QString &name, const xmlInterface::IndexNameList &list, int ownIndex);

// The resource name of a model's layout defaults, "<model>_DefQWERTY.xml" (any unknown layout),
// "<model>_DefMac.xml" or "<model>_DefDvorak.xml".
QString onboardLayoutResourceName(const QString &model, int layout);

class OnboardFiles
{
public:
    OnboardFiles() = default;
    // The files of the folder (no trailing slash).
    explicit OnboardFiles(const QString &folder);

    // "<userFolder>/<model>/<serial>", each component made safe.
    static QString deviceFolder(const QString &userFolder, const QString &model, const QString &serial);

    QString folder() const { return m_folder; }
    bool isValid() const { return !m_folder.isEmpty(); }
    // Paths in the local 8-bit encoding, as the XML store takes them.
    QByteArray listPath() const { return m_list; }
    QByteArray layerPath(int layer) const { return layer == OnboardFn1Layer ? m_fn1 : m_default; }
    QByteArray otherLayerPath(int layer) const { return layerPath(layer == OnboardFn1Layer ? 0 : 1); }

    bool listExists() const;

    // The broken-file rule for the three files: a file that exists but does not parse is set aside and announced.
    // A list that is set aside takes the two layer files with it (they are kept beside it, not overwritten by
    // the fresh files that follow). Returns the set-aside paths.
    QStringList setAsideBroken() const;

    // Three fresh files (declaration and root `Parameters` with profileIndex "1"), replacing the layer files;
    // the folder is made when missing.
    [[nodiscard]] bool createFiles(xmlInterface *xml) const;

    // A layer file that is missing while the list exists (it was set aside) is made anew, with each config of
    // the list as at a first start: the model's QWERTY layout in the Default layer (where the model has one), the
    // model's layer keys only in the FN1 layer. True when nothing was missing or the file was made.
    [[nodiscard]] bool restoreMissingLayers(xmlInterface *xml, const QString &model) const;

    // ---- the list ----
    xmlInterface::IndexNameList configs(xmlInterface *xml) const;
    // profileIndex of the list; 1 when the file has none.
    int selectedIndex(xmlInterface *xml) const;
    [[nodiscard]] bool setSelectedIndex(xmlInterface *xml, int index) const;
    [[nodiscard]] bool addListEntry(xmlInterface *xml, int index, const QString &name) const;
    [[nodiscard]] bool renameListEntry(xmlInterface *xml, int index, const QString &name) const;

    // ---- the layers ----
    // A config "Profile<n>" with the model's layer keys in both layers: the FN1 key 251 and Esc 41 on the model
    // with fixed keys, the Fn marker on every other.
    [[nodiscard]] bool addConfigWithModelDefaults(xmlInterface *xml, int index, const QString &model) const;
    // The config removed from both layer files (the list is not touched); true when both were written.
    [[nodiscard]] bool removeConfigFromLayers(xmlInterface *xml, int index) const;
    // Key items of the config in the layer, in file order, placeholders left out.
    QList<CustomKeyInfo> layerKeys(xmlInterface *xml, int layer, int index) const;
    // The key's item (the first with that keyCode); keyCode "-1" when there is none.
    CustomKeyInfo keyItem(xmlInterface *xml, int layer, int index, int keyCode) const;

    // The model's built-in layout in place of the config in the layer: the config is replaced by the
    // defaults' layout config under the same index, and the FN1 keys of the other layer are taken away (the model
    // with fixed keys keeps its 251 there and gets 251 and 41 appended). The config is left as it was when the
    // built-in file is missing or cannot be read, and then false is returned.
    [[nodiscard]] bool applyLayoutDefaults(
        xmlInterface *xml, int layer, int index, const QString &model, int layout) const;

    // ---- the editor's operations on one config ----
    // The layer made empty under the same index ("Profile<n>") but for the model's layer key (the Fn marker; on
    // the model with fixed keys Esc 41 in both layers, and with keepFn1 its FN1 key 251 in both). The FN1 keys of
    // the other layer are then copied into it (keepFn1) or taken out of the other layer (not keepFn1; the Fn
    // marker stays).
    [[nodiscard]] bool cleanLayer(xmlInterface *xml, int layer, int index, const QString &model, bool keepFn1) const;
    // The key becomes the FN1 key in both layers (its earlier items go); the caption is stored in UTF-8.
    [[nodiscard]] bool setFn1Key(xmlInterface *xml, int index, int keyCode, const QString &caption) const;
    enum class EmptyResult { Emptied, NoItem, Failed };
    // The key's item goes from the layer; an FN1 key goes from both layers.
    EmptyResult emptyKey(xmlInterface *xml, int layer, int index, int keyCode) const;
    // The config anew in both layers with the model's layer keys only.
    [[nodiscard]] bool restoreConfig(xmlInterface *xml, int index, const QString &model) const;
    // The config's Default layer as `index` and its FN1 layer as `index` + 1 in a new file at destPath (a file
    // there is replaced). False, and no file made, when a layer lacks the config or a write fails.
    [[nodiscard]] bool exportConfig(xmlInterface *xml, int index, const QByteArray &destPath) const;
    enum class ImportResult { Imported, NoConfig, Failed };
    // A file's first config into the Default layer and its second (or, when it has one only, a config with the
    // model's layer keys) into the FN1 layer, both under one new index, the highest of the three files plus one,
    // which also names the new list entry "NewConfig<n>". Further configs of the file are left out. Nothing stays
    // written when a write fails.
    ImportResult importConfigs(
        xmlInterface *xml, const QByteArray &sourcePath, const QString &model, int *newIndex, QString *newName) const;
    // The factory settings of the config: the QWERTY layout on the Default layer, the FN1 layer cleaned without
    // keeping FN1 keys, and on the model with fixed keys its FN1 key 251 and Esc 41 in both layers.
    [[nodiscard]] bool factoryReset(xmlInterface *xml, int index, const QString &model) const;

private:
    QString m_folder;
    QByteArray m_list;
    QByteArray m_default;
    QByteArray m_fn1;
};

} // namespace vuq
