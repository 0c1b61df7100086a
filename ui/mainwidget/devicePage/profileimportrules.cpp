// Why a profile file offered for import is not taken, as the toast tells the user.
#include "ui/mainwidget/devicePage/profileimportrules.h"

#include "base/logging.h"
#include "data/dpiinfo.h"
#include "data/xmldocument.h"
#include "data/xmlinterface.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>

namespace vuq {

QString unreadableProfileFileNotice(const QString &path)
{
    if (!xmlFileRefusal(path).isEmpty())
        return QCoreApplication::translate("DDevicePage", "The file is too large or too deeply nested to be imported");
    // Read through the shared parse: the import's own reads of the file that follow find it parsed (a profile
    // file at its largest takes seconds to parse).
    if (XmlDocument(QFile::encodeName(path).constData(), XmlDocument::Read).root())
        return QString();
    TiXmlDocument doc;
    loadXmlFile(path, doc);
    qCWarning(lcUi).noquote() << "the file" << path << "is not a profile file that can be read:"
                              << (doc.Error() ? QString::fromUtf8(doc.ErrorDesc()) : QStringLiteral("not readable"))
                              << "row" << doc.ErrorRow() << "column" << doc.ErrorCol();
    return QCoreApplication::translate("DDevicePage", "The file is not a readable profile file");
}

bool isMouseProfile(xmlInterface *xml, const QByteArray &path, const QByteArray &index)
{
    QList<DpiInfo> stages;
    if (xml)
        xml->getDpiList(path.constData(), index.constData(), stages);
    return !stages.isEmpty();
}

QString otherDeviceKindNotice(bool offeredIsMouse, bool intoMouse)
{
    if (offeredIsMouse == intoMouse)
        return QString();
    qCWarning(lcUi) << "the chosen profile belongs to the other kind of device; not imported";
    return offeredIsMouse
        ? QCoreApplication::translate("DDevicePage", "This is a mouse profile, it cannot be imported for a keyboard")
        : QCoreApplication::translate("DDevicePage", "This is a keyboard profile, it cannot be imported for a mouse");
}

} // namespace vuq
