// The mouse lighting picture of the device page.
#include "ui/mainwidget/devicePage/mouse/dmouselightpage.h"

#include "data/xmlinterface.h"

DMouseLightPage::DMouseLightPage(QString model, QWidget *parent)
    : QWidget(parent)
{
    Q_UNUSED(model)
}

void DMouseLightPage::loadMouseInfo(QString model)
{
    Q_UNUSED(model)
}

void DMouseLightPage::setProfileXml(const char *profilePath, xmlInterface *xml)
{
    m_profilePath = QByteArray(profilePath);
    m_xml = xml;
}

void DMouseLightPage::setProfileIndex(int index)
{
    m_profileIndex = index;
}

void DMouseLightPage::readLinkStatus()
{
    if (!m_xml || m_profilePath.isEmpty())
        return;
    const QByteArray profile = QByteArray::number(m_profileIndex);
    emit sigScrollLinkStatus(m_xml->getLightLinkStatus(m_profilePath.constData(), profile.constData(), 1));
    emit sigLogoLinkStatus(m_xml->getLightLinkStatus(m_profilePath.constData(), profile.constData(), 2));
}

void DMouseLightPage::changAppTheme() { }

void DMouseLightPage::updataAllUI() { }
