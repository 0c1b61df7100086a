// A file chooser for tests: answers with the path it was given and records how it was asked.
#pragma once

#include "ui/widgets/filechooser.h"

#include <QString>

#include <functional>

namespace vuqtest {

// Replaces the process-wide chooser for its lifetime.
class FakeFileChooser final : public vuq::FileChooser
{
public:
    FakeFileChooser() { vuq::setFileChooser(this); }
    ~FakeFileChooser() override { vuq::setFileChooser(nullptr); }

    QString openFileName(QWidget *, const QString &caption, const QString &folder, const QString &filter) override
    {
        ++asked;
        lastCaption = caption;
        lastFolder = folder;
        lastFilter = filter;
        if (whileOpen)
            whileOpen();
        return answer;
    }

    QString existingDirectory(QWidget *, const QString &caption, const QString &folder) override
    {
        ++asked;
        lastCaption = caption;
        lastFolder = folder;
        lastFilter.clear();
        if (whileOpen)
            whileOpen();
        return answer;
    }

    QString answer; // empty: the user cancels
    std::function<void()> whileOpen; // runs while the dialog would be open (a device leaving, say)
    int asked = 0;
    QString lastCaption;
    QString lastFolder;
    QString lastFilter;
};

} // namespace vuqtest
