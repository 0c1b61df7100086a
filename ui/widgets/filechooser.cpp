// The file chooser behind one small interface, so that tests answer it instead of a modal dialog.
#include "ui/widgets/filechooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace vuq {

namespace {

// The chooser used when none is set: each call opens a modal system dialog and returns its answer,
// an empty string when the user cancels.
class DialogFileChooser final : public FileChooser
{
public:
    QString openFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter) override
    {
        return QFileDialog::getOpenFileName(parent, caption, folder, filter);
    }

    QString existingDirectory(QWidget *parent, const QString &caption, const QString &folder) override
    {
        return QFileDialog::getExistingDirectory(
            parent, caption, folder, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    }
};

// Written by setFileChooser and read on every fileChooser() call; null selects the dialog chooser.
// The object it points to is not owned here.
FileChooser *replacement = nullptr;

} // namespace

FileChooser &fileChooser()
{
    // Built at the first call and kept until the process ends, so the returned reference stays
    // valid.
    static DialogFileChooser dialog;
    return replacement ? *replacement : dialog;
}

void setFileChooser(FileChooser *chooser)
{
    replacement = chooser;
}

QString desktopOrHomeFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // A desktop path that is empty or not an existing folder falls back to the home folder.
    return !desktop.isEmpty() && QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}

} // namespace vuq
