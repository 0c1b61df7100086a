// Reads a mouse layout file ("mouseInfo_<model>.config", always from the built-in resources): the button
// callouts of the button page, its caption size, the X/Y support flag and the LED markers of the lighting page.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One entry of "EveryKeyInfo_MouseLight0": an LED marker's rectangle on the lighting page's picture.
struct MouseLedInfo
{
    int PosX = 0;
    int PosY = 0;
    int Width = 0;
    int Height = 0;
    int Index = 0; // the LED's number, 1 to 18
    int validStatus = 0; // 1 when the mouse has the LED
    int SidePosition = 0; // 0 around, 1 scroll wheel, 2 logo, 3 none; kept, not used
};

// One entry of "EveryKeyInfo_Row00": a button and its callout on the button page.
struct MouseButtonInfo
{
    int posX01 = 0;
    int posY01 = 0;
    int posX02 = 0;
    int posY02 = 0;
    int posX03 = 0;
    int posY03 = 0;
    int index = 0; // the page slot, 0 to 7
    int dec = 0; // the button bit
    int qtDec = 0;
    QByteArray character; // at most 63 bytes
};

struct MouseLayoutInfo
{
    static constexpr int kDefaultTextWidth = 110;
    static constexpr int kDefaultTextHeight = 20;
    static constexpr int kDefaultSupportEnableXY = 1;

    bool loaded = false; // the text was JSON
    int showInfoTextWidth = kDefaultTextWidth;
    int showInfoTextHeight = kDefaultTextHeight;
    int supportEnableXY = kDefaultSupportEnableXY;
    QList<MouseButtonInfo> buttons; // file order
    QList<MouseLedInfo> leds; // file order
};

class mouseLayoutReader
{
public:
    static constexpr int kMaxCharacterBytes = 63;

    static QString layoutFileName(const QString &model);
    // Reads and parses the model's built-in file; an unknown model or text that is not JSON gives an
    // unloaded layout with the defaults. An entry with a point or rectangle beyond vuq::kMaxLayoutCoordinate is
    // refused, a caption size beyond it keeps its default.
    static MouseLayoutInfo readMouseLayout(const QString &model);
    static MouseLayoutInfo parseMouseLayout(const QByteArray &text);
};
