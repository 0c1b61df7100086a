// Start at login: the desktop's autostart entry of the program.
#pragma once

#include <QString>

namespace vuq {

// "$XDG_CONFIG_HOME/autostart/<name>.desktop".
QString autoStartEntryPath(const QString &name);

// Writes the entry that starts programPath with the one argument at login, replacing an older
// one. False when the file could not be written.
[[nodiscard]] bool writeAutoStartEntry(const QString &name, const QString &programPath, const QString &argument);

// Removes the entry; true when there is none afterwards.
[[nodiscard]] bool removeAutoStartEntry(const QString &name);

} // namespace vuq
