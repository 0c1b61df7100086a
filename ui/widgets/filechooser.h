// The file and folder choosers of the pages, behind one seam so that tests answer them without a dialog.
#pragma once

#include <QString>

class QWidget;

namespace vuq {

class FileChooser
{
public:
    virtual ~FileChooser() = default;

    // A folder (folders only, symbolic links left unresolved); empty when the user cancels.
    virtual QString existingDirectory(QWidget *parent, const QString &caption, const QString &dir) = 0;
    // A file to open; empty when the user cancels.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
        = 0;
};

// The process-wide chooser: the one set by setFileChooser, otherwise the modal Qt dialogs.
FileChooser &fileChooser();

// Replaces the process-wide chooser (tests); nullptr returns to the dialogs. Not owned.
void setFileChooser(FileChooser *chooser);

} // namespace vuq
