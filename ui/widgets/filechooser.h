// The file chooser behind one small interface, so that tests answer it instead of a modal dialog.
#pragma once

#include <QString>

class QWidget;

namespace vuq {

class FileChooser
{
public:
    virtual ~FileChooser() = default;

    // The file the user picked in an open-file dialog starting in folder; empty when cancelled.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
        = 0;
    // The folder the user picked in a folder dialog (folders only, symbolic links left unresolved) starting
    // in folder; empty when cancelled.
    virtual QString existingDirectory(QWidget *parent, const QString &caption, const QString &folder) = 0;
};

// The process-wide chooser: the one set by setFileChooser, otherwise the system's dialog.
FileChooser &fileChooser();

// Replaces the process-wide chooser (tests); nullptr returns to the system's dialog. Not owned.
void setFileChooser(FileChooser *chooser);

// Where a dialog for the user's own files starts: the desktop folder when it exists (many systems have none),
// else the home folder.
QString desktopOrHomeFolder();

} // namespace vuq
