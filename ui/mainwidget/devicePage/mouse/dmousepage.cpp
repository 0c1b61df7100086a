// The mouse picture of the device page.
#include "ui/mainwidget/devicePage/mouse/dmousepage.h"

#include <QLabel>
#include <QVBoxLayout>

DMousePage::DMousePage(QString model, QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setMinimumSize(300, 300);
    layout->addWidget(m_label);
    m_label->setText(model);
}

void DMousePage::loadMouseInfo(QString model)
{
    m_label->setText(model);
    m_supportEnableXY = mouseLayoutReader::readMouseLayout(model).supportEnableXY;
    emit sigMouseInfoAlreadyLoad();
}

void DMousePage::setXmlInterface(xmlInterface *xml)
{
    m_xml = xml;
}

void DMousePage::setProfilePath(const char *profilePath)
{
    m_profilePath = QByteArray(profilePath);
}

void DMousePage::setKeyNameMap(QMap<int, QString> names)
{
    m_keyNames = names;
}

void DMousePage::changAppTheme() { }

void DMousePage::setMouseKeyInfo(int, CustomKeyInfo) { }

void DMousePage::resetAllButtonText() { }
