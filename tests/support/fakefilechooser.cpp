/*
 * Stands in as the process-wide file chooser while the object lives, logging each request as its
 * caption, folder and filter joined by '|' and replying with the preset answer.
 */
#include "fakefilechooser.h"

namespace vuqtest {

FakeFileChooser::FakeFileChooser()
{
    vuq::setFileChooser(this);
}

FakeFileChooser::~FakeFileChooser()
{
    vuq::setFileChooser(nullptr);
}

QString FakeFileChooser::existingDirectory(QWidget *, const QString &caption, const QString &dir)
{
    asked << caption + QLatin1Char('|') + dir;
    return answer;
}

QString FakeFileChooser::openFileName(QWidget *, const QString &caption, const QString &dir, const QString &filter)
{
    asked << caption + QLatin1Char('|') + dir + QLatin1Char('|') + filter;
    return answer;
}

} // namespace vuqtest
