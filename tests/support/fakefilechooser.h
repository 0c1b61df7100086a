// A file chooser for tests: answers with what the test put in, and remembers what it was asked.
#pragma once

#include "ui/widgets/filechooser.h"

#include <QStringList>

namespace vuqtest {

// Replaces the process-wide chooser for its lifetime.
class FakeFileChooser final : public vuq::FileChooser
{
public:
    FakeFileChooser();
    ~FakeFileChooser() override;

    QString existingDirectory(QWidget *parent, const QString &caption, const QString &dir) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter) override;

    // The next answer of either kind; empty means cancelled.
    QString answer;
    // "caption|dir" or "caption|dir|filter" per question.
    QStringList asked;
};

} // namespace vuqtest
