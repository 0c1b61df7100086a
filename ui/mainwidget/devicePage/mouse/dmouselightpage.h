// The mouse lighting picture of the device page. For now it keeps the profile whose zone links it reads; its LED
// widgets come with the mouse pages.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QWidget>

class xmlInterface;

class DMouseLightPage : public QWidget
{
    Q_OBJECT
public:
    explicit DMouseLightPage(QString model, QWidget *parent = nullptr);

    void loadMouseInfo(QString model);
    QList<QWidget *> getLightButtonList() const { return {}; }
    void setProfileXml(const char *profilePath, xmlInterface *xml);
    void setProfileIndex(int index);
    // Reports the stored links of the scroll wheel (light1) and logo (light2) to the around zone.
    void readLinkStatus();
    void changAppTheme();
    void updataAllUI();

Q_SIGNALS:
    void sigSelectMouseLightType(int zone);
    void sigScrollLinkStatus(int status);
    void sigLogoLinkStatus(int status);

private:
    QByteArray m_profilePath;
    xmlInterface *m_xml = nullptr;
    int m_profileIndex = 1;
};
