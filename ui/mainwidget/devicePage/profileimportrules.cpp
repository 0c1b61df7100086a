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

// A refusal recorded by the source is reported before readability is checked. For a file that does
// not parse, the log gets the parser's error text, row and column, while the toast stays general.
QString unreadableProfileFileNotice(const XmlImportSource &source)
{
    if (!source.refusal().isEmpty())
        return QCoreApplication::translate("DDevicePage", "The file is too large or too deeply nested to be imported");
    if (source.isReadable())
        return QString();
    const TiXmlDocument &doc = source.document();
    qCWarning(lcUi).noquote() << "the file" << QFile::decodeName(source.localPath())
                              << "is not a profile file that can be read:"
                              << (doc.Error() ? QString::fromUtf8(doc.ErrorDesc()) : QStringLiteral("not readable"))
                              << "row" << doc.ErrorRow() << "column" << doc.ErrorCol();
    return QCoreApplication::translate("DDevicePage", "The file is not a readable profile file");
}

// A null store leaves the list empty, so the profile then counts as not a mouse profile.
bool isMouseProfile(xmlInterface *xml, const QByteArray &path, const QByteArray &index)
{
    QList<DpiInfo> stages;
    if (xml)
        xml->getDpiList(path.constData(), index.constData(), stages);
    return !stages.isEmpty();
}

// Each direction has its own toast. When the kinds match, an empty text is returned and nothing is
// logged.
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
