// Starts one of the desktop's own settings windows (keyboard, mouse) for the device page's settings buttons.
#pragma once

#include <QString>

namespace vuq {

// What a start came to: started, or why not.
struct DesktopSettingsStart
{
    enum Outcome { Started, NoCommand, NotStarted };
    Outcome outcome = NoCommand;
    // The program that did not start (NotStarted); empty otherwise.
    QString program;

    bool started() const { return outcome == Started; }
};

// The command line is the user INI's value under `key`, written with `defaultCommand` the first time it is needed;
// it is split like a shell would split it (quotes and backslashes; nothing is expanded), but no shell runs it, and a
// quote left open or a NUL starts nothing. The program starts detached: nothing waits for it.
DesktopSettingsStart startDesktopSettings(const char *key, const char *defaultCommand);

} // namespace vuq
