// The mouse DPI view of the device page's tool area.
#include "ui/mainwidget/devicePage/mouse/dmouseconfigview.h"

DmouseConfigView::DmouseConfigView(QWidget *parent)
    : QWidget(parent)
{
}

void DmouseConfigView::setProfileXml(const char *profilePath, xmlInterface *xml)
{
    m_profilePath = QByteArray(profilePath);
    m_xml = xml;
}

void DmouseConfigView::setProfileIndex(int index)
{
    m_profileIndex = index;
}

// The view has no controls of its own yet: nothing to restyle or translate.
void DmouseConfigView::changAppTheme() { }

void DmouseConfigView::updataAllUI() { }
