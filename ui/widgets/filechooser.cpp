// The file chooser behind one small interface, so that tests answer it instead of a modal dialog.
#include "ui/widgets/filechooser.h"

#include <QFileDialog>

namespace vuq {

namespace {

class DialogFileChooser final : public FileChooser
{
public:
    QString openFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter) override
    {
        return QFileDialog::getOpenFileName(parent, caption, folder, filter);
    }
};

FileChooser *replacement = nullptr;

} // namespace

FileChooser &fileChooser()
{
    static DialogFileChooser dialog;
    return replacement ? *replacement : dialog;
}

void setFileChooser(FileChooser *chooser)
{
    replacement = chooser;
}

} // namespace vuq
