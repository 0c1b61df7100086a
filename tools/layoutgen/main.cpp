// Writes the built-in layout files ("KeyInfo_<model>.config", the onboard page's of the models with onboard
// profiles with their QWERTY, Mac and Dvorak layout defaults, the on-screen keyboard's and the mouse's) and draws the
// device pictures from one model table.
//
// Usage: vuq-layoutgen <layout folder> <picture folder> <qrc file> <display list>
// The qrc names every layout file as ":/images/configDir/<file>". A keyboard of the display list ("hidList.xml")
// is drawn at the size the list gives it, since the program shows its picture at that size under its keys.
#include "data/devicefacts.h"
#include "data/keyboardmodels.h"
#include "data/onboardfiles.h"
#include "keytable.h"
#include "layoutbuilder.h"
#include "modeltable.h"
#include "picture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QTextStream>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace {

// The margin and the maximum pitch feed fit. The width cap, the height and the preferred pitch
// apply only when pictureSize computes a size.
constexpr int kPictureMargin = 6;
constexpr int kMaxPictureWidth = 700;
constexpr int kPictureHeight = 210;
constexpr double kPreferredPitch = 30;
constexpr double kMaxPitch = 40;
// The row no reader uses stands below every picture.
constexpr int kInternationalRowY = 238;

// The on-screen keyboard: a 700 x 150 panel, ordinary keys 23 x 21, keys
// from x 15 to 688 and y 2 to 148.
constexpr int kSoftLeft = 15, kSoftRight = 688, kSoftTop = 2;
// A 25-pixel row pitch with 21-pixel keys leaves 4 pixels between rows.
constexpr int kSoftKeyWidth = 23, kSoftKeyHeight = 21, kSoftRowPitch = 25;

// Escapes only the quote, the backslash and control bytes. Bytes from 0x80 up pass unchanged, so
// UTF-8 captions survive; the value "| is written as "\"|".
QByteArray jsonString(const char *utf8)
{
    QByteArray out = "\"";
    for (const char *c = utf8; *c; ++c) {
        const unsigned char ch = static_cast<unsigned char>(*c);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += char(ch);
        } else if (ch < 0x20) {
            out += QByteArray("\\u00") + QByteArray::number(ch, 16).rightJustified(2, '0');
        } else {
            out += char(ch);
        }
    }
    return out + '"';
}

// Position and size are in pixels; the usages and text come from the key definition.
QByteArray keyItem(int x, int y, int w, int h, const KeyDef &key)
{
    return QByteArray("{\"PosX\": ") + QByteArray::number(x) + ", \"PosY\": " + QByteArray::number(y) + ", \"Width\": "
        + QByteArray::number(w) + ", \"Height\": " + QByteArray::number(h) + ", \"Dec\": " + QByteArray::number(key.dec)
        + ", \"qtDec\": " + QByteArray::number(key.qtDec) + ", \"Character\": " + jsonString(key.value) + "}";
}

// Empty grid cells: the numbers are written "00" as the format has always had them.
const QByteArray kPlaceholder = "{\"PosX\": -1, \"PosY\": -1, \"Width\": 00, \"Height\": 00, \"Dec\": 00, "
                                "\"qtDec\": 00, \"Character\": \"-\"}";

// last must be true exactly for the final member of the object, or the output carries a trailing
// comma or lacks a separator. An empty list gives an empty array.
QByteArray arrayMember(const QByteArray &name, const QList<QByteArray> &items, bool last)
{
    QByteArray out = "\t\"" + name + "\": [\n";
    for (int i = 0; i < items.size(); ++i)
        out += "\t\t" + items.at(i) + (i + 1 < items.size() ? ",\n" : "\n");
    return out + "\t]" + (last ? "\n" : ",\n");
}

// A short write counts as failure. The message is printed here, so callers only return 1.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

struct SideLed
{
    // side is 1 for the left edge, 4 for the bottom, 2 for the right edge and 3 for the dots above
    // the corner.
    int x, y, w, h, side;
};

// Real side LEDs stand just outside the picture: down the left edge, along the
// bottom and up the right edge; dots sit above the top right corner.
QList<SideLed> sideLeds(const ModelRow &model, const QSize &picture)
{
    QList<SideLed> leds;
    const int n = model.sideLeds;
    // n dots, 7 x 7, at y -9 on a 12-pixel step. Width 700 and n 3 gives x 656, 668 and 680.
    if (vuq::modelHasRoundedSideLights(QLatin1String(model.model))) {
        for (int i = 0; i < n; ++i)
            leds.append({ picture.width() - 12 * (n - i) - 8, -9, 7, 7, 3 });
        return leds;
    }
    // Each side edge gets a quarter and the bottom the rest: 18 LEDs give 4, 10 and 4. Fewer than
    // 4 LEDs all go to the bottom.
    const int perSide = n / 4;
    const int bottom = n - 2 * perSide;
    // Splits length into count equal steps; pos is step i's start plus 1, and extent is the step
    // minus 2 but at least 3. Height 210 with 4 LEDs gives a 52.5 step: i 1 gives y 54, h 51.
    const auto spread = [](int from, int length, int count, int i, int *pos, int *extent) {
        const double step = double(length) / count;
        *pos = from + int(std::lround(i * step)) + 1;
        *extent = std::max(3, int(std::lround(step)) - 2);
    };
    for (int i = 0; i < perSide; ++i) {
        int y, h;
        spread(0, picture.height(), perSide, i, &y, &h);
        leds.append({ -8, y, 5, h, 1 });
    }
    for (int i = 0; i < bottom; ++i) {
        int x, w;
        spread(0, picture.width(), bottom, i, &x, &w);
        leds.append({ x, picture.height() + 3, w, 5, 4 });
    }
    // The right edge is walked bottom-up, so the LEDs run continuously down, across and up.
    for (int i = perSide - 1; i >= 0; --i) {
        int y, h;
        spread(0, picture.height(), perSide, i, &y, &h);
        leds.append({ picture.width() + 3, y, 5, h, 2 });
    }
    return leds;
}

QByteArray sideRow(const ModelRow &model, const QSize &picture)
{
    const QList<SideLed> leds = sideLeds(model, picture);
    QList<QByteArray> items;
    // Writes exactly sideSlots entries. Slots past the LEDs get position -1, size 0 and
    // validStatus 0, and LEDs past the slots are dropped. Mark is the slot number in two
    // upper-case hex digits, so slot 10 is "0x0A".
    for (int i = 0; i < model.sideSlots; ++i) {
        const bool valid = i < leds.size();
        const SideLed led = valid ? leds.at(i) : SideLed { -1, -1, 0, 0, 0 };
        QByteArray item = "{\"PosX\": " + QByteArray::number(led.x) + ", \"PosY\": " + QByteArray::number(led.y)
            + ", \"Width\": " + QByteArray::number(led.w) + ", \"Height\": " + QByteArray::number(led.h)
            + ", \"Index\": " + QByteArray::number(i + 1) + ", \"validStatus\": " + (valid ? "1" : "0")
            + ", \"SidePosition\": " + QByteArray::number(led.side) + ", \"Mark\": \"0x"
            + QByteArray::number(i + 1, 16).toUpper().rightJustified(2, '0') + "\"";
        if (vuq::modelHasRoundedSideLights(QLatin1String(model.model)))
            item += ", \"isDrawRounded\": " + QByteArray(valid ? "1" : "0");
        items.append(item + "}");
    }
    return arrayMember("EveryKeyInfo_Row00", items, false);
}

QByteArray keyboardFile(const ModelRow &model, const Family &family, const LayoutBuilder &layout, const QSize &picture)
{
    // sideFlagOnly sets the flag without writing a side row.
    const bool sideLightHave = model.sideSlots > 0 || model.sideFlagOnly;
    auto flag = [](bool on) { return on ? QByteArray("1") : QByteArray("0"); };
    QByteArray out = "{\n\t\"Keyboard\": {\n";
    out += "\t\t\"KeyboardIntroduction\": \"" + QByteArray::number(family.keyCount) + "Key\",\n";
    out += "\t\t\"sideLightHave\": " + flag(sideLightHave) + ",\n";
    out += "\t\t\"supportOnboard\": " + flag(model.onboard) + ",\n";
    out += "\t\t\"specialEnterKey\": " + flag(family.isoEnter) + ",\n";
    out += "\t\t\"showOnboardSelect\": " + flag(model.onboard) + ",\n";
    out += "\t\t\"specialEnterKeyShape\": " + flag(model.enterShape) + ",\n";
    out += "\t\t\"sideLightNum\": " + QByteArray::number(model.sideLeds) + ",\n";
    out += "\t\t\"flag\": \"true\"\n\t},\n";
    if (model.sideSlots > 0)
        out += sideRow(model, picture);

    // Every row starts as 22 placeholders, so each written row has kColumns entries. Cells skipped
    // by @n keep the placeholder.
    QList<QByteArray> grid[LayoutBuilder::kRows];
    for (QList<QByteArray> &row : grid) {
        for (int column = 0; column < LayoutBuilder::kColumns; ++column)
            row.append(kPlaceholder);
    }
    // Reads the rects, so place must have run before this call.
    for (const PlacedKey &k : layout.keys())
        grid[k.row][k.column] = keyItem(k.rect.x(), k.rect.y(), k.rect.width(), k.rect.height(), *k.key);
    for (int row = 0; row < LayoutBuilder::kRows; ++row)
        out += arrayMember("EveryKeyInfo_Row0" + QByteArray::number(row + 1), grid[row], false);

    QList<QByteArray> international;
    for (const QString &name : internationalKeys()) {
        const KeyDef *key = findKey(name);
        // Every file carries the same nine keys at x 0 and y 238, 40 wide except the usage-136 key
        // at 30.
        international.append(keyItem(0, kInternationalRowY, key->dec == 136 ? 30 : 40, 33, *key));
    }
    out += arrayMember("EveryKeyInfo_Row07", international, true);
    return out + "}\n";
}

// The onboard page's keys: 29-pixel keys on a 31-pixel pitch from (5, 9), narrowed where the page is narrower, so
// that the last column ends as far from the right edge as the first begins from the left; 22 entries a row, as the
// keyboard's onboard key table takes them.
constexpr int kOnboardOriginX = 5, kOnboardOriginY = 9;
constexpr double kOnboardPitch = 31;
constexpr int kOnboardGap = 2;

// A key edge on the onboard page, in whole pixels from the left; an edge a quarter unit past a whole one stands
// 2 px further left, so clusters a quarter unit apart (the navigation keys) are 5 px apart there.
int onboardEdge(double units, double pitch)
{
    // Units 15.25 at pitch 31 gives floor(472.75) - 2 = 470, and units 2 gives 62. The 1e-9
    // tolerance absorbs rounding in summed positions.
    const double fraction = units - std::floor(units);
    return int(std::floor(units * pitch)) - (std::abs(fraction - 0.25) < 1e-9 ? 2 : 0);
}

// The short captions the onboard page's 29-pixel keys carry where the keyboard view writes longer ones.
const char *onboardCaption(int dec)
{
    // Usages 70, 71 and 72 are PrtSc, ScrLk and Pause in the key table; nullptr keeps the key's
    // own value.
    switch (dec) {
    case 70:
        return "PS";
    case 71:
        return "SL";
    case 72:
        return "PB";
    default:
        return nullptr;
    }
}

// The keyboard's onboard key table leaves slot 6 of the top row empty: F5 to F12 stand one slot further right
// than in the view's grid.
int onboardSlot(const PlacedKey &key)
{
    constexpr int kF5 = 62, kF12 = 69;
    // F_ROW puts F5 in column 6, written to slot 7, and F12 in column 13, written to slot 14.
    return key.row == 0 && key.key->dec >= kF5 && key.key->dec <= kF12 ? key.column + 1 : key.column;
}

QByteArray onboardFile(const ModelRow &model, const Family &family, LayoutBuilder &layout)
{
    const QString name = QLatin1String(model.model);
    Geometry geometry;
    const double units = layout.widthUnits();
    // The right limit mirrors the left origin, which gives equal margins.
    const int rightLimit = vuq::onboardPageWidth(name) - kOnboardOriginX;
    const auto rightEdge = [units](double pitch) { return kOnboardOriginX + onboardEdge(units, pitch) - kOnboardGap; };
    geometry.pitchX = kOnboardPitch;
    constexpr double kPitchStep = 1.0 / 64;
    // For a 700-pixel page and a 22.5-unit layout, pitch 31 gives an edge of 700 past the limit of
    // 695. Thirteen 1/64 steps down to 30.796875 give 695.
    while (rightEdge(geometry.pitchX) > rightLimit)
        geometry.pitchX -= kPitchStep;
    // Only the horizontal pitch shrinks; rows keep 31 pixels.
    geometry.pitchY = kOnboardPitch;
    geometry.gapX = geometry.gapY = kOnboardGap;
    geometry.originX = kOnboardOriginX;
    geometry.originY = kOnboardOriginY;
    geometry.floorEdges = true;
    // place overwrites the rects the picture and the view file used, so main writes those first.
    // Only y and height are taken from the rects here; x and width come from onboardEdge.
    layout.place(geometry);

    QByteArray out = "{\n\t\"Keyboard\": {\n";
    out += "\t\t\"KeyboardIntroduction\": \"" + QByteArray::number(family.keyCount) + "Key\",\n";
    // The special-Enter flag comes from the model's facts, not from the family's isoEnter.
    out += "\t\t\"specialEnterKey\": " + QByteArray(vuq::onboardHasSpecialEnter(name) ? "1" : "0") + ",\n";
    out += "\t\t\"specialEnterKeyShape\": 0,\n";
    out += "\t\t\"flag\": \"true\"\n\t},\n";
    QList<QByteArray> grid[LayoutBuilder::kRows];
    for (QList<QByteArray> &row : grid) {
        for (int column = 0; column < LayoutBuilder::kColumns; ++column)
            row.append(kPlaceholder);
    }
    for (const PlacedKey &k : layout.keys()) {
        const int left = kOnboardOriginX + onboardEdge(k.x, geometry.pitchX);
        const int right = kOnboardOriginX + onboardEdge(k.x + k.w, geometry.pitchX) - kOnboardGap;
        KeyDef key = *k.key;
        if (const char *caption = onboardCaption(key.dec))
            key.value = caption;
        // A key at x 0, one unit wide, at pitch 31 runs from 5 to 34, 29 pixels wide.
        grid[k.row][onboardSlot(k)] = keyItem(left, k.rect.y(), right - left, k.rect.height(), key);
    }
    // Without Row07, Row06 must close the object.
    const bool row07 = model.onboardRow07;
    for (int row = 0; row < LayoutBuilder::kRows; ++row)
        out += arrayMember(
            "EveryKeyInfo_Row0" + QByteArray::number(row + 1), grid[row], !row07 && row + 1 == LayoutBuilder::kRows);
    if (row07) {
        QList<QByteArray> international;
        for (const QString &key : internationalKeys())
            international.append(keyItem(0, kInternationalRowY, 29, 29, *findKey(key)));
        out += arrayMember("EveryKeyInfo_Row07", international, true);
    }
    return out + "}\n";
}

// ---- the onboard layout defaults: "<model>_DefQWERTY.xml", "_DefMac.xml" and "_DefDvorak.xml" ----

enum class DefaultLayout { Qwerty, Mac, Dvorak };

// The usage a key sends in the layout; its own usage when the layout leaves it alone.
int layoutValue(int dec, DefaultLayout layout)
{
    // A linear search of pairs, each giving a usage and the usage that key sends. Qwerty always
    // returns dec; for example, Dvorak turns 20 into 52.
    struct Send
    {
        int key, sends;
    };
    // In the key table's terms, Mac swaps LWin (227) and LAlt (226), and maps RAlt and Menu to new
    // usages.
    static const Send mac[] = { { 227, 226 }, { 226, 227 }, { 230, 231 }, { 101, 230 } };
    static const Send dvorak[] = { { 20, 52 }, { 26, 54 }, { 8, 55 }, { 21, 19 }, { 23, 28 }, { 28, 9 }, { 24, 10 },
        { 12, 6 }, { 18, 21 }, { 19, 15 }, { 47, 56 }, { 48, 46 }, { 22, 18 }, { 7, 8 }, { 9, 24 }, { 10, 12 },
        { 11, 7 }, { 13, 11 }, { 14, 23 }, { 15, 17 }, { 51, 22 }, { 52, 45 }, { 29, 51 }, { 27, 20 }, { 6, 13 },
        { 25, 14 }, { 5, 27 }, { 17, 5 }, { 54, 26 }, { 55, 25 }, { 56, 29 } };
    if (layout == DefaultLayout::Mac) {
        for (const Send &s : mac)
            if (s.key == dec)
                return s.sends;
    } else if (layout == DefaultLayout::Dvorak) {
        for (const Send &s : dvorak)
            if (s.key == dec)
                return s.sends;
    }
    return dec;
}

QByteArray xmlAttribute(const char *utf8)
{
    QByteArray out;
    // Works byte by byte, so UTF-8 passes through; the value "| becomes &quot;|.
    for (const char *c = utf8; *c; ++c) {
        switch (*c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += *c;
        }
    }
    return out;
}

QByteArray defaultsItem(int keyCode, const char *keyChar, int operateType, int value)
{
    return "            <item keyCode=\"" + QByteArray::number(keyCode) + "\" keyChar=\"" + xmlAttribute(keyChar)
        + "\" operateType=\"" + QByteArray::number(operateType) + "\" repeatNum=\"1\" mode=\"1\" Value=\""
        + QByteArray::number(value) + "\" />\n";
}

// A layer-file config with the children every new config has, holding these key items.
QByteArray defaultsConfig(int index, const char *name, const QByteArray &items)
{
    // Every new layer config has these same children, whatever the items.
    return "    <config index=\"" + QByteArray::number(index) + "\" name=\"" + name
        + "\" proFileAppName=\"\" proFileAppIco=\"\">\n"
          "        <light0 usingIndex=\"2\" ledOpenOrClose=\"0\" SynchronizeStatus=\"0\" />\n"
          "        <light1 usingIndex=\"2\" />\n"
          "        <light2 usingIndex=\"2\" />\n"
          "        <customColor />\n"
          "        <customLight />\n"
          "        <ribbon />\n"
          "        <onboardBinding />\n"
          "        <macro>\n"
        + items
        + "        </macro>\n"
          "        <dpi />\n"
          "        <function>\n"
          "            <Setting feature1=\"0\" feature2=\"0\" feature3=\"0\" feature4=\"1\" />\n"
          "        </function>\n"
          "        <bindMacro />\n"
          "    </config>\n";
}

// Config 1 is the layout, one item per position of the onboard grid in row order: a key remapped as the layout
// says, the Fn marker at the Fn key, the FN1 key on the model with fixed keys, a placeholder where no key is.
// Config 2 holds the Fn marker only.
QByteArray onboardDefaultsFile(const ModelRow &model, const LayoutBuilder &layout, DefaultLayout kind)
{
    using vuq::kOnboardFixedFn1Key, vuq::kOnboardFn1Value, vuq::kKeyCodeFn;
    const bool fixedKeys = vuq::modelHas(QLatin1String(model.model), vuq::ModelFact::FixedKeys);
    // 6 x 22 cells, each starting as a placeholder with key code -1, so config 1 always holds 132
    // items in row order.
    QByteArray grid[LayoutBuilder::kRows][LayoutBuilder::kColumns];
    for (QByteArray(&row)[LayoutBuilder::kColumns] : grid)
        for (QByteArray &cell : row)
            cell = defaultsItem(-1, "-", -1, 0);
    for (const PlacedKey &k : layout.keys()) {
        const int dec = k.key->dec;
        QByteArray item;
        // On fixed-key models the Fn position is left a placeholder; elsewhere it carries the Fn
        // marker.
        if (dec == kKeyCodeFn)
            item = fixedKeys ? defaultsItem(-1, "-", -1, 0) : defaultsItem(kKeyCodeFn, "Fn", 0, kKeyCodeFn);
        else if (dec == kOnboardFixedFn1Key && fixedKeys)
            item = defaultsItem(kOnboardFixedFn1Key, "FN1", 0, kOnboardFn1Value);
        else
            item = defaultsItem(dec, k.key->value, 0, layoutValue(dec, kind));
        // Uses onboardSlot so these items line up with the onboard layout file's entries.
        grid[k.row][onboardSlot(k)] = item;
    }
    QByteArray items;
    for (const QByteArray(&row)[LayoutBuilder::kColumns] : grid)
        for (const QByteArray &cell : row)
            items += cell;
    const char *name = kind == DefaultLayout::Mac ? "Profile_Mac"
        : kind == DefaultLayout::Dvorak           ? "Profile_Dvorak"
                                                  : "Profile_QWERTY";
    // Config 2 holds one item: the Fn marker.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n"
        + defaultsConfig(1, name, items) + defaultsConfig(2, "Profile2", defaultsItem(kKeyCodeFn, "Fn", 0, kKeyCodeFn))
        + "</Parameters>\n";
}

QByteArray softKeyboardFile(const LayoutBuilder &layout)
{
    QByteArray out = "{\n\t\"Keyboard\": {\n\t\t\"KeyboardIntroduction\": \"103Key\",\n\t\t\"flag\": \"true\"\n\t},\n";
    // Rows hold only their keys, in build order: no placeholders and no Row07. Row06 closes the
    // object.
    for (int row = 0; row < LayoutBuilder::kRows; ++row) {
        QList<QByteArray> items;
        for (const PlacedKey &k : layout.keys()) {
            if (k.row == row)
                items.append(keyItem(k.rect.x(), k.rect.y(), k.rect.width(), k.rect.height(), *k.key));
        }
        out += arrayMember("EveryKeyInfo_Row0" + QByteArray::number(row + 1), items, row + 1 == LayoutBuilder::kRows);
    }
    return out + "}\n";
}

// The mouse's file: its button callouts and LED slots.
QByteArray mouseFile()
{
    struct Button
    {
        int p1x, p1y, p2x, p2y, p3x, p3y, index, dec;
        const char *name;
    };
    const Button buttons[] = {
        { 325, 45, 260, 25, 170, 25, 0, 1, "Left Click" },
        { 350, 95, 260, 70, 170, 70, 1, 32, "Dpi Loop" },
        { 307, 93, 260, 125, 170, 125, 2, 16, "Forward_L" },
        { 305, 113, 260, 170, 170, 170, 3, 8, "Backward_L" },
        { 375, 45, 440, 25, 530, 25, 4, 2, "Right Click" },
        { 350, 55, 440, 75, 530, 75, 5, 4, "Center Click" },
        { 390, 90, 440, 125, 530, 125, 6, 16, "Forward_R" },
        { 392, 110, 440, 170, 530, 170, 7, 8, "Backward_R" },
    };
    struct Led
    {
        int x, y, zone;
    };
    const Led leds[] = { { 294, 149, 0 }, { 302, 182, 0 }, { 329, 205, 0 }, { 364, 205, 0 }, { 387, 182, 0 },
        { 347, 156, 2 }, { 396, 149, 0 }, { 346, 47, 1 } };
    // Eighteen slots: the eight LEDs, then invalid slots with position -1, size 0 and zone 3.
    constexpr int kLedSlots = 18;

    QByteArray out = "{\n\t\"Mouse\": {\n\t\t\"MouseIntroduction\": \"8Key\",\n\t\t\"sideLightHave\": 0,\n"
                     "\t\t\"showInfoTextWidth\": 125,\n\t\t\"showInfoTextHeight\": 20,\n"
                     "\t\t\"supportEnableXY\": 1,\n\t\t\"flag\": \"true\"\n\t},\n";
    QList<QByteArray> items;
    for (const Button &b : buttons) {
        items.append("{\"PosX01\": " + QByteArray::number(b.p1x) + ", \"PosY01\": " + QByteArray::number(b.p1y)
            + ", \"PosX02\": " + QByteArray::number(b.p2x) + ", \"PosY02\": " + QByteArray::number(b.p2y)
            + ", \"PosX03\": " + QByteArray::number(b.p3x) + ", \"PosY03\": " + QByteArray::number(b.p3y)
            + ", \"Index\": " + QByteArray::number(b.index) + ", \"Dec\": " + QByteArray::number(b.dec)
            + ", \"qtDec\": " + QByteArray::number(b.index) + ", \"Character\": " + jsonString(b.name) + "}");
    }
    out += arrayMember("EveryKeyInfo_Row00", items, false);
    items.clear();
    for (int i = 0; i < kLedSlots; ++i) {
        const bool valid = i < int(std::size(leds));
        const Led led = valid ? leds[i] : Led { -1, -1, 3 };
        const int extent = valid ? 10 : 0;
        // Mark puts the slot number in decimal after 0x, so slot 12 is "0x12".
        items.append("{\"PosX\": " + QByteArray::number(led.x) + ", \"PosY\": " + QByteArray::number(led.y)
            + ", \"Width\": " + QByteArray::number(extent) + ", \"Height\": " + QByteArray::number(extent)
            + ", \"Index\": " + QByteArray::number(i + 1) + ", \"validStatus\": " + (valid ? "1" : "0")
            + ", \"SidePosition\": " + QByteArray::number(led.zone) + ", \"Mark\": \"0x"
            + QByteArray::number(i + 1).rightJustified(2, '0') + "\"}");
    }
    out += arrayMember("EveryKeyInfo_MouseLight0", items, true);
    return out + "}\n";
}

// The picture sizes of the display list's keyboards, by model.
bool readDisplayList(const QString &path, QHash<QString, QSize> *sizes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    // The root hidList is entered with continue; each child is read and then skipped, with nested
    // elements included.
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("hidList"))
            continue;
        const QXmlStreamAttributes item = xml.attributes();
        // Only keyboard entries are kept. A model absent from the list later gives the invalid
        // default size.
        if (item.value(QLatin1String("hidType")) == QLatin1String("keyboard"))
            sizes->insert(item.value(QLatin1String("hidName")).toString(),
                QSize(item.value(QLatin1String("SizeWidth")).toInt(), item.value(QLatin1String("SizeHeight")).toInt()));
        xml.skipCurrentElement();
    }
    // Sizes read before an XML error stay in the hash, but the whole read reports failure.
    return !xml.hasError();
}

// The display list wins, then the model table's size. Otherwise the width is computed: 22.5 units
// gives ceil(675) + 12 = 687, capped at 700, with a height of 210.
QSize pictureSize(const ModelRow &model, const LayoutBuilder &layout, const QHash<QString, QSize> &listed)
{
    const QSize shown = listed.value(QLatin1String(model.model));
    if (shown.isValid())
        return shown;
    if (model.picture.isValid())
        return model.picture;
    const int width = int(std::ceil(layout.widthUnits() * kPreferredPitch)) + 2 * kPictureMargin;
    return QSize(std::min(width, kMaxPictureWidth), kPictureHeight);
}

} // namespace

int main(int argc, char **argv)
{
    // Must be set before the application is built, so pictures render without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // QGuiApplication has already removed its own options from argc by this point.
    if (argc != 5) {
        std::fprintf(stderr, "usage: vuq-layoutgen <layout folder> <picture folder> <qrc file> <display list>\n");
        return 2;
    }
    QHash<QString, QSize> listed;
    if (!readDisplayList(QString::fromLocal8Bit(argv[4]), &listed)) {
        std::fprintf(stderr, "cannot read the display list %s\n", argv[4]);
        return 1;
    }
    const QDir layouts(QString::fromLocal8Bit(argv[1]));
    const QDir pictures(QString::fromLocal8Bit(argv[2]));
    // Making the subfolder also makes the layout folder.
    if (!QDir().mkpath(layouts.filePath(QStringLiteral("onboardDeviceConfig"))) || !QDir().mkpath(pictures.path())) {
        std::fprintf(stderr, "cannot create the output folders\n");
        return 1;
    }
    // Names relative to the layout folder, collected for the qrc.
    QStringList written;
    QString error;

    for (const ModelRow &model : keyboardModels()) {
        const Family *family = findFamily(QString::fromLatin1(model.family));
        LayoutBuilder layout;
        // The first unknown family or malformed row stops the whole run.
        if (!family || !layout.build(*family, &error)) {
            std::fprintf(stderr, "%s: %s\n", model.model, family ? qPrintable(error) : "unknown family");
            return 1;
        }
        const QSize picture = pictureSize(model, layout, listed);
        // The rects set here serve keyboardFile and renderKeyboard. onboardFile later replaces
        // them.
        layout.place(layout.fit(picture, kPictureMargin, kMaxPitch));
        const QString name = QStringLiteral("KeyInfo_%1.config").arg(QLatin1String(model.model));
        if (!writeFile(layouts.filePath(name), keyboardFile(model, *family, layout, picture)))
            return 1;
        written << name;
        // The picture's Enter notch is the one the keyboard view draws.
        const vuq::EnterNotch viewNotch = vuq::enterNotchForModel(QLatin1String(model.model));
        // Only ISO-Enter families get a notch; other families get the default EnterNotch.
        const EnterNotch notch = family->isoEnter ? EnterNotch { viewNotch.x, viewNotch.y } : EnterNotch {};
        const QString png = pictures.filePath(QStringLiteral("Keyboard_%1.png").arg(QLatin1String(model.model)));
        if (!renderKeyboard(picture, layout.keys(), notch).save(png, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(png));
            return 1;
        }
        // Comes after the picture is saved because onboardFile re-places the keys.
        if (model.onboard) {
            const QString onboardName
                = QStringLiteral("onboardDeviceConfig/KeyInfo_%1.config").arg(QLatin1String(model.model));
            if (!writeFile(layouts.filePath(onboardName), onboardFile(model, *family, layout)))
                return 1;
            written << onboardName;
            const struct
            {
                DefaultLayout kind;
                const char *suffix;
            } defaults[] = { { DefaultLayout::Qwerty, "_DefQWERTY.xml" }, { DefaultLayout::Mac, "_DefMac.xml" },
                { DefaultLayout::Dvorak, "_DefDvorak.xml" } };
            // Uses only each key's row and column, so the onboard rects do not matter here.
            for (const auto &d : defaults) {
                const QString defaultsName = QStringLiteral("onboardDeviceConfig/%1%2")
                                                 .arg(QLatin1String(model.model), QLatin1String(d.suffix));
                if (!writeFile(layouts.filePath(defaultsName), onboardDefaultsFile(model, layout, d.kind)))
                    return 1;
                written << defaultsName;
            }
        }
    }

    LayoutBuilder soft;
    if (!soft.build(kSoftKeyboardUS, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // With no gap, the rows sit evenly on the 25-pixel pitch.
    soft.setRowGap(0);
    Geometry softGeometry;
    // The last key ends at the right edge; every ordinary key keeps its width.
    softGeometry.pitchX = (kSoftRight - kSoftLeft - kSoftKeyWidth) / (soft.widthUnits() - 1);
    softGeometry.gapX = int(std::lround(softGeometry.pitchX)) - kSoftKeyWidth;
    softGeometry.pitchY = kSoftRowPitch;
    softGeometry.gapY = kSoftRowPitch - kSoftKeyHeight;
    softGeometry.originX = kSoftLeft;
    softGeometry.originY = kSoftTop;
    soft.place(softGeometry);
    if (!writeFile(layouts.filePath(QStringLiteral("softKeyInfoNormalUS.config")), softKeyboardFile(soft)))
        return 1;
    written << QStringLiteral("softKeyInfoNormalUS.config");

    const QString mouseName = QStringLiteral("mouseInfo_%1.config").arg(QLatin1String(kMouseModel));
    if (!writeFile(layouts.filePath(mouseName), mouseFile()))
        return 1;
    written << mouseName;
    const QString mousePng = pictures.filePath(QStringLiteral("Keyboard_%1.png").arg(QLatin1String(kMouseModel)));
    if (!renderMouse(kMousePicture).save(mousePng, "PNG"))
        return 1;

    // Only the layout files in written are listed; the pictures are not.
    QByteArray qrc = "<RCC>\n    <qresource prefix=\"/\">\n";
    for (const QString &name : written)
        qrc += "        <file alias=\"images/configDir/" + name.toUtf8() + "\">" + layouts.filePath(name).toUtf8()
            + "</file>\n";
    qrc += "    </qresource>\n</RCC>\n";
    // Exit code 0 only if the qrc file was written.
    return writeFile(QString::fromLocal8Bit(argv[3]), qrc) ? 0 : 1;
}
