// Reads a keyboard layout file ("KeyInfo_<model>.config") into a plain structure the keyboard view builds from.
#pragma once

#include "data/devicefacts.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct cJSON;

// One item of the key rows EveryKeyInfo_Row01 to EveryKeyInfo_Row06.
struct keyboardKeyItem
{
    int row = 0; // grid row: the layout row number minus 1
    int column = 0; // the item's index in its row, 0 to 21
    int posX = 0;
    int posY = 0;
    int width = 0;
    int height = 0;
    int dec = 0; // HID usage ID; -10 the Fn key, 0 a placeholder
    int qtDec = 0; // Windows virtual-key code, -1 where the key has none
    QString character; // the caption as displayed (see keyboardLayoutReader::captionText)
};

// One item of EveryKeyInfo_Row00, the side LEDs.
struct sideLightItem
{
    int posX = 0;
    int posY = 0;
    int width = 0;
    int height = 0;
    int index = 0;
    int validStatus = 0;
    int isDrawRounded = 0; // the file's value; the view honours it only for some models
};

struct keyboardLayoutInfo
{
    bool loaded = false; // the text was parsed; the view builds and announces the layout
    bool sideLightHave = false;
    bool supportOnboard = false;
    bool specialEnterKey = false;
    QList<sideLightItem> sideLights; // file order
    QList<keyboardKeyItem> keys; // row by row, each row in array order
};

class keyboardLayoutReader
{
public:
    static constexpr int kGridRows = vuq::kKeyGridRows;
    static constexpr int kGridColumns = vuq::kKeyGridColumns;
    // An item with a position or size beyond it is refused, its cell left empty.
    static constexpr int kMaxCoordinate = vuq::kMaxLayoutCoordinate;

    // MyselfConfig/userConfig: when on, files come from `folder` (by default
    // the folder "configDir" beside the executable) instead of the resources.
    void setUserConfig(bool on, const QString &folder = QString());

    // Remembers the model and reads its layout file.
    void setKeyboardName(const QString &model);
    QString keyboardName() const { return m_model; }

    // Locates, reads and parses the model's file; true when a layout was read.
    bool loadKeyboardInfo(const QString &model);
    // Parses a layout text; true when it is JSON. The result replaces the last one.
    bool parseKeyboardInfo(const QByteArray &text);

    const keyboardLayoutInfo &layoutInfo() const { return m_info; }

    static QString layoutFileName(const QString &model);
    // A caption as the layout format defines it: the string printed as a JSON
    // literal, decoded from the local 8-bit code page, every double quote removed.
    // A value of a double quote and a bar thus shows as a backslash and a bar.
    static QString captionText(const cJSON *value);

private:
    QString layoutPath(const QString &fileName) const;

    bool m_userConfig = false;
    QString m_userConfigFolder;
    QString m_model;
    keyboardLayoutInfo m_info;
};
