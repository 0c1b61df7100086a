// The macro editor's key tables: virtual-key code to HID usage and caption, and the translation of
// ambiguous hook events into the table's own codes.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace vuq {

// A hook key event after translation: the table code and 1 press / 0 release.
struct MacroHookKey
{
    int code = 0;
    int flag = 0;
};

class MacroKeyTable
{
public:
    // Codes the table gives to keys whose virtual-key code alone is ambiguous.
    enum SpecialCode {
        EnterCode = 999,
        KeypadEnterCode = 998,
        YenCode = 981,
        RoCode = 984,
        MuhenkanCode = 986,
        HenkanCode = 987,
        KanaCode = 988,
    };

    // The layout file every macro page reads, whatever device is connected.
    static const char *const LayoutResource;

    // Rewrites the hook's code and press flag: Enter and keypad Enter by the extended bit, the Japanese
    // keys by their scan code. Any other key keeps both.
    static MacroHookKey translate(int keyCode, int scCode, int flag, int hookFlag);

    bool isEmpty() const { return m_usage.isEmpty(); }
    // Reads the built-in layout file; false (tables left empty) when it cannot be read or parsed.
    [[nodiscard]] bool loadBuiltIn();
    // Fills the tables from a layout file's text and adds the fixed Japanese entries.
    [[nodiscard]] bool parse(const QByteArray &json);

    // -1 and an empty caption for a code the tables do not hold.
    int usage(int code) const { return m_usage.value(code, -1); }
    QString caption(int code) const { return m_caption.value(code); }

private:
    QMap<int, QString> m_caption;
    QMap<int, int> m_usage;
};

} // namespace vuq
