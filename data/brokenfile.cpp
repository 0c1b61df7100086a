// Setting aside XML files that do not parse.
#include "data/brokenfile.h"

#include "base/logging.h"

#include <QFile>
#include <QFileInfo>

#include <tinyxml.h>

namespace vuq {

BrokenFileNotifier *BrokenFileNotifier::instance()
{
    static BrokenFileNotifier notifier;
    return &notifier;
}

QString brokenFileName(const QString &path, const QDateTime &when)
{
    return path + QStringLiteral(".broken-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

QString setAsideIfBroken(const QString &path, const QDateTime &when)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return QString();
    TiXmlDocument doc;
    if (doc.LoadFile(QFile::encodeName(path).constData(), TIXML_ENCODING_UTF8) && doc.RootElement())
        return QString();
    const QString error = doc.Error() ? QString::fromUtf8(doc.ErrorDesc()) : QStringLiteral("no root element");
    qCWarning(lcXml).noquote() << "the file" << path << "does not parse:" << error << "at row" << doc.ErrorRow()
                               << "column" << doc.ErrorCol();
    QString target = brokenFileName(path, when);
    // Two breakages within one second keep both files.
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = brokenFileName(path, when) + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(path, target)) {
        qCWarning(lcXml).noquote() << "the broken file" << path << "could not be set aside as" << target;
        return QString();
    }
    qCWarning(lcXml).noquote() << "the broken file" << path << "was set aside as" << target
                               << "and a fresh one takes its place";
    emit BrokenFileNotifier::instance()->fileSetAside(path, target);
    return target;
}

} // namespace vuq
