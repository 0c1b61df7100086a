#include "ui/widgets/filechooser.h"

#include <QFileDialog>

namespace vuq {

namespace {

class DialogFileChooser final : public FileChooser
{
public:
    QString existingDirectory(QWidget *parent, const QString &caption, const QString &dir) override
    {
        return QFileDialog::getExistingDirectory(
            parent, caption, dir, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    }

    QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter) override
    {
        return QFileDialog::getOpenFileName(parent, caption, dir, filter);
    }
};

FileChooser *g_replacement = nullptr;

} // namespace

FileChooser &fileChooser()
{
    if (g_replacement)
        return *g_replacement;
    static DialogFileChooser chooser;
    return chooser;
}

void setFileChooser(FileChooser *chooser)
{
    g_replacement = chooser;
}

} // namespace vuq
