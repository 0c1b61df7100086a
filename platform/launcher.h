// Starts the program, or opens the file, that a key assignment names.
#pragma once

#include <QString>
#include <QStringList>

namespace vuq {

class Launcher
{
public:
    virtual ~Launcher() = default;

    // The path names one file; nothing in it is read as arguments or handed to a shell. An executable file
    // is started detached, any other existing file is opened with the desktop's handler for it. False when
    // the start could not be handed over (no such file, the program would not start).
    virtual bool launch(const QString &path) = 0;

    // Starts a program, found on the search path when not given as a path, with these arguments, detached and
    // without a shell; never waits for it. False when it could not be started.
    virtual bool startProgram(const QString &program, const QStringList &arguments) = 0;
};

// The process-wide launcher: the one set by setLauncher, otherwise the platform's own.
Launcher &launcher();

// Replaces the process-wide launcher (tests); nullptr returns to the platform's own. Not owned.
void setLauncher(Launcher *replacement);

} // namespace vuq
