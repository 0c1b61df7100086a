// The XML store: every profile, macro, onboard and device-list file is read and written here.
#pragma once

#include "data/colorinfodata.h"
#include "data/customcolorinfo.h"
#include "data/customkeyinfo.h"
#include "data/customlightinfo.h"
#include "data/customlightkeyinfo.h"
#include "data/dpiinfo.h"
#include "data/functionsettinginfo.h"
#include "data/hidlistinfo.h"
#include "data/macroeventinfo.h"
#include "data/macronameinfo.h"
#include "data/profileinfo.h"
#include "data/supporthidinfo.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

// The store keeps no state: every operation loads the named file whole, finds
// its target, reads or changes it, saves when it changed something, and frees
// the document. Calls from several threads need no lock.
//
// Paths and selectors are 8-bit texts (paths in the local 8-bit encoding, names
// and captions in UTF-8). An entry "by value" is the root child whose `index`
// equals the selector, or, when none has that index, the first one with any
// attribute equal to it.
//
// Reading operations on a missing file, root or entry return their default and
// leave output records untouched; list outputs are appended to. Changing
// operations return true only when their change was made and the file
// written; when the file, root, entry or element they work on is missing they
// write nothing and return false, so a missing file is never created (only
// createXmlFile does that). A save replaces the file atomically, so a failed
// save leaves the old file whole.
class xmlInterface : public QObject
{
    Q_OBJECT
public:
    // (index text, name text) pairs of the root's entries, ordered by the
    // index's number; each text at most 63 bytes.
    using IndexNameList = QList<QPair<QString, QString>>;
    // The most bytes of an index or a name that the lists keep.
    static constexpr std::size_t ListTextBytes = 63;

    explicit xmlInterface(QObject *parent = nullptr);
    ~xmlInterface() override;

    // ---- file creation and root ----
    // A new document: declaration and an empty root `Parameters` with
    // profileIndex="1", replacing any file at the path.
    [[nodiscard]] bool createXmlFile(const char *path);
    int getProfileIndex(const char *path);
    [[nodiscard]] bool setProfileIndex(const char *path, int index);

    // ---- root entries by value (any file whose entries hang under the root) ----
    [[nodiscard]] bool deleteNodeByValue(const char *path, const char *value);
    [[nodiscard]] bool setNodeName(const char *path, const char *value, const char *name);
    void getNodeIndexAndName(const char *path, const char *value, MacroNameInfo &info);
    void getProfileList(const char *path, IndexNameList &list);
    void getMacroList(const char *path, IndexNameList &list);
    [[nodiscard]] bool addMacroNode(const char *path, const char *index, const char *name);
    bool findNodeByValue(const char *path, const char *value);

    // ---- profile entries ----
    // deviceType 1 is a mouse, anything else a keyboard.
    [[nodiscard]] bool addProfileConfig(
        const char *path, const char *index, const char *name, const char *appName, const char *appIco, int deviceType);
    void getProfileInfo(const char *path, const char *profile, ProfileInfo &info);
    [[nodiscard]] bool setProfileInfo(
        const char *path, const char *profile, const char *name, const char *appName, const char *appIco);
    // Appends a copy of this file's profile to destPath's root; with renumber
    // the copy's index is the profile's number plus one. True when copied and saved.
    [[nodiscard]] bool exportProfileConfig(const char *path, const char *destPath, const char *profile, bool renumber);
    // Appends a copy of sourcePath's profile to this file, numbered one above
    // this file's highest index (0 into a file without profiles).
    [[nodiscard]] bool importProfileConfig(const char *path, const char *sourcePath, const char *profile);
    [[nodiscard]] bool copyProfileConfig(const char *path, int newIndex, const char *sourcePath, const char *profile);

    // ---- key assignments ----
    [[nodiscard]] bool addCustomKey(const char *path, const char *profile, const char *keyCode, const char *keyChar,
        const char *operateType, const char *repeatNum, const char *mode, const char *value);
    [[nodiscard]] bool deleteCustomKey(const char *path, const char *profile, const char *keyCode);
    void getCustomKey(const char *path, const char *profile, const char *keyCode, CustomKeyInfo &info);
    // Every key item of the profile that carries a keyCode, in file order, each read over a copy of preset
    // (one load of the file for all of them). Appends to list.
    void getCustomKeys(const char *path, const char *profile, const CustomKeyInfo &preset, QList<CustomKeyInfo> &list);
    bool isCustomKeyExist(const char *path, const char *profile, const char *keyCode);
    void getCustomKeyCodeList(const char *path, const char *profile, QStringList &list);
    // Key items of that kind whose Value equals value; -1 when the file, root
    // or profile is missing, 0 when the profile has no key assignments element.
    int countCustomKeysByValue(const char *path, const char *profile, const char *operateType, const char *value);

    // ---- bound macro copies ----
    [[nodiscard]] bool addBindMacro(const char *path, const char *profile, const QList<MacroEventInfo> &events,
        const char *macroIndex, const char *macroName);
    [[nodiscard]] bool deleteBindMacro(const char *path, const char *profile, const char *macroIndex);
    void getBindMacroItems(
        const char *path, const char *profile, const char *macroIndex, QList<MacroEventInfo> &events);

    // ---- game-mode switches ----
    [[nodiscard]] bool setFunctionSetting(const char *path, const char *profile, const char *feature1,
        const char *feature2, const char *feature3, const char *feature4);
    void getFunctionSetting(const char *path, const char *profile, FunctionSettingInfo &info);
    int getFunctionFeature(const char *path, const char *profile, int n);
    [[nodiscard]] bool setFunctionFeature(const char *path, const char *profile, int n, int value);

    // ---- lighting (area 0, 1, 2 is light0, light1, light2) ----
    [[nodiscard]] bool addLightItem(const char *path, const char *profile, const colorInfoData &data);
    bool getLightItem(const char *path, const char *profile, int area, int ledType, colorInfoData &data);
    [[nodiscard]] bool setLightItem(
        const char *path, const char *profile, int area, int ledType, const colorInfoData &data);
    bool isLightItemExist(const char *path, const char *profile, int area, int ledType);
    [[nodiscard]] bool setLightItemOpenOrClose(const char *path, const char *profile, int area, int ledType, int value);
    int getLightOpenOrClose(const char *path, const char *profile);
    [[nodiscard]] bool setLightOpenOrClose(const char *path, const char *profile, int value);
    int getSynchronizeStatus(const char *path, const char *profile);
    [[nodiscard]] bool setSynchronizeStatus(const char *path, const char *profile, int value);
    int getLightUsingIndex(const char *path, const char *profile, int area);
    [[nodiscard]] bool setLightUsingIndex(const char *path, const char *profile, int area, int value);
    int getLightLinkStatus(const char *path, const char *profile, int area);
    [[nodiscard]] bool setLightLinkStatus(const char *path, const char *profile, int area, int value);

    // ---- colour swatches ----
    [[nodiscard]] bool addCustomColor(const char *path, const char *profile, const CustomColorInfo &info);
    void getCustomColorList(const char *path, const char *profile, QList<CustomColorInfo> &list);
    [[nodiscard]] bool deleteCustomColor(const char *path, const char *profile, const char *index);

    // ---- custom lightings (profile and entry found by their `index` only) ----
    [[nodiscard]] bool addCustomLight(const char *path, const char *profile, const char *index, const char *name,
        const char *isUsing, int usingFlagIndex);
    [[nodiscard]] bool addCustomLightItem(
        const char *path, const char *profile, const char *lightIndex, const CustomLightKeyInfo &info);
    void getCustomLightList(const char *path, const char *profile, QList<CustomLightInfo> &list);
    void getCustomLightItems(
        const char *path, const char *profile, const char *lightIndex, QList<CustomLightKeyInfo> &list);
    [[nodiscard]] bool setCustomLightName(
        const char *path, const char *profile, const char *lightIndex, const char *name);
    [[nodiscard]] bool setCustomLightUsing(
        const char *path, const char *profile, const char *lightIndex, const char *isUsing, int usingFlagIndex);
    // Index of the first entry whose usingFlagIndex is 0 or 1; -1 when none.
    int getFirstFlaggedCustomLight(const char *path, const char *profile);
    [[nodiscard]] bool clearCustomLightItems(const char *path, const char *profile, const char *lightIndex);
    // The entry's keys replaced by items, in one save: the file holds either the old keys or the new ones.
    [[nodiscard]] bool replaceCustomLightItems(
        const char *path, const char *profile, const char *lightIndex, const QList<CustomLightKeyInfo> &items);

    // ---- DPI stages ----
    [[nodiscard]] bool addDpiItem(const char *path, const char *profile, const DpiInfo &info);
    void getDpiList(const char *path, const char *profile, QList<DpiInfo> &list);
    [[nodiscard]] bool setDpiItem(const char *path, const char *profile, int index, const DpiInfo &info);
    int getDpiUsingIndex(const char *path, const char *profile);
    [[nodiscard]] bool setDpiUsingIndex(const char *path, const char *profile, int value);
    [[nodiscard]] bool updateDpiUsingIndex(const char *path, const char *profile, int value);

    // ---- macro events (the events of a root entry `macro`, found by value) ----
    // An event is selected by its mark: with second 0 the first event carrying
    // it (the press), otherwise the second (the release).
    [[nodiscard]] bool addMacroItems(const char *path, const QList<MacroEventInfo> &events, const char *macro);
    void getMacroItems(const char *path, const char *macro, QList<MacroEventInfo> &events);
    // Replaces the macro `macro` by an entry of the same index with `name` and `events`, in one save: the new
    // entry is written in the old one's place before the old one is removed, so a failure leaves the old macro
    // whole. False (nothing written) when the macro is missing or the file cannot be written.
    [[nodiscard]] bool replaceMacro(
        const char *path, const char *macro, const char *name, const QList<MacroEventInfo> &events);
    // Rewrites delay, type, keyCode and codeName; mark and operateExplain stay.
    [[nodiscard]] bool modifyMacroItem(
        const char *path, const char *macro, const char *mark, int second, const MacroEventInfo &event);
    // Moves the event one place (up 1, down 0), past whichever event is its
    // neighbour; keeping a release after its press is the macro editor's rule.
    [[nodiscard]] bool moveMacroItem(const char *path, const char *macro, const char *mark, int up, int second);
    // Removes every event with an attribute containing pattern; an empty pattern removes nothing.
    [[nodiscard]] bool deleteMacroItems(const char *path, const char *macro, const char *pattern);

    // ---- device lists and custom-light defaults (read only) ----
    // One record per child element of the root, whatever its name, in document order.
    void readHidList(const char *path, QList<HidListInfo> &list);
    void readSupportHidList(const char *path, QList<SupportHidInfo> &list);
    // The key items of the default file's `customLed` whose `index` equals entry.
    void getDefaultCustomLightItems(const char *path, const char *entry, QList<CustomLightKeyInfo> &list);

    // ---- the same operations as some pages call them: the extra text
    // argument (a name or caption) is not used ----
    [[nodiscard]] bool deleteNodeByValue(const char *path, const char *value, const char *unusedName);
    [[nodiscard]] bool setNodeName(const char *path, const char *value, const char *unusedName, const char *name);
    [[nodiscard]] bool setProfileInfo(const char *path, const char *profile, const char *unusedOldName,
        const char *name, const char *appName, const char *appIco);
    [[nodiscard]] bool exportProfileConfig(
        const char *path, const char *destPath, const char *profile, const char *unusedName, bool renumber);
    // Guards the bool form against a text passed where renumber belongs.
    [[nodiscard]] bool exportProfileConfig(const char *, const char *, const char *, const char *) = delete;
    [[nodiscard]] bool importProfileConfig(
        const char *path, const char *sourcePath, const char *profile, const char *unusedName);
    [[nodiscard]] bool copyProfileConfig(
        const char *path, int newIndex, const char *sourcePath, const char *profile, const char *unusedName);
    [[nodiscard]] bool deleteCustomKey(
        const char *path, const char *profile, const char *keyCode, const char *unusedCaption);
    [[nodiscard]] bool addBindMacro(const char *path, const char *profile, const char *macroIndex,
        const char *macroName, const QList<MacroEventInfo> &events);
    [[nodiscard]] bool deleteBindMacro(
        const char *path, const char *profile, const char *macroIndex, const char *unusedName);
    [[nodiscard]] bool addMacroItems(
        const char *path, const QList<MacroEventInfo> &events, const char *macro, const char *unusedName);
    void getMacroItems(const char *path, const char *macro, const char *unusedName, QList<MacroEventInfo> &events);
    [[nodiscard]] bool modifyMacroItem(const char *path, const char *macro, const char *unusedName, const char *mark,
        int second, const MacroEventInfo &event);
    [[nodiscard]] bool deleteMacroItems(
        const char *path, const char *macro, const char *unusedName, const char *pattern);
};
