#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "ui_ddevicepage.h"

DDevicePage::DDevicePage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DDevicePage)
{
    ui->setupUi(this);
    connect(this, &DDevicePage::sigHomePageDeviceItemClicked, this, &DDevicePage::onHomePageDeviceItemClicked);
}

DDevicePage::~DDevicePage()
{
    closeAllLinks();
    delete ui;
}

void DDevicePage::setXmlInterface(const char *path, xmlInterface *store)
{
    macroFilePath = QByteArray(path);
    xml = store;
}

void DDevicePage::setMainWidget(QWidget *mainWidget)
{
    m_mainWidget = mainWidget;
}

int DDevicePage::askSaveLightChanges()
{
    // Nothing can be edited on the page yet, so there is never a change to keep.
    return AnswerDiscard;
}

void DDevicePage::saveLightChanges() { }

void DDevicePage::clearLightChangedFlag()
{
    m_lightChangedFlag = false;
}

void DDevicePage::loadCurrentDeviceView() { }

void DDevicePage::updataAllUI() { }

void DDevicePage::changAppTheme() { }

void DDevicePage::onHomePageDeviceItemClicked(QString hidPath)
{
    if (!knownHidPaths.contains(hidPath) || hidPath == m_currentHidPath)
        return;
    m_currentHidPath = hidPath;
}
