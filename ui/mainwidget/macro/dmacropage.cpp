#include "ui/mainwidget/macro/dmacropage.h"

DMacroPage::DMacroPage(QWidget *parent)
    : QWidget(parent)
{
}

void DMacroPage::setXmlInterface(const char *macroFilePath, xmlInterface *xml)
{
    m_macroFilePath = QByteArray(macroFilePath);
    m_xml = xml;
}

void DMacroPage::setPageActive(bool active)
{
    m_pageActive = active;
}

void DMacroPage::loadKeyboardInfo() { }

void DMacroPage::loadMacroList() { }

void DMacroPage::switchRecordStatus()
{
    m_recording = !m_recording;
}

void DMacroPage::updataAllUI() { }

void DMacroPage::changAppTheme() { }
