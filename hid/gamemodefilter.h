// Game mode: removes system chords (Alt+Tab, Alt+F4, Shift+Tab, a lone Windows key) from the program's key report.
#pragma once

struct FunctionSettingInfo;

namespace vuq {

class KeySendBuffer;

struct GameModeFlags
{
    bool altTab = false;
    bool altF4 = false;
    bool shiftTab = false;
    bool windowsKeys = false;

    // A switch is on only when its text is exactly "1".
    static GameModeFlags fromSetting(const FunctionSettingInfo &setting);
};

// Works on the report the program is about to send, not on the keyboard's own report: a Windows key alone
// (modifier byte exactly Left GUI or Right GUI) loses its bit; with Alt held, Tab and F4 leave their slots; with
// Shift held, Tab leaves its slot.
void applyGameModeFilter(KeySendBuffer &buffer, const GameModeFlags &flags);

} // namespace vuq
