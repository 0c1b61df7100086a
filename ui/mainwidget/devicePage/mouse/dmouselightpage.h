// The mouse lighting view of the device page: the mouse picture with one glowing marker per LED of the layout
// file, three zone buttons (Around, Scroll, Logo) and two link buttons that tie the scroll and logo zones to
// the ring and store that in the profile.
#pragma once

#include "ui/mainwidget/devicePage/mouse/mouselayoutreader.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QWidget>

class mouseLightButtonCustom;
class xmlInterface;

namespace Ui {
class DMouseLightPage;
}

class DMouseLightPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPageWidth = 700;
    static constexpr int kPageHeight = 280;
    // The profile's light areas of the two small zones.
    static constexpr int kScrollArea = 1;
    static constexpr int kLogoArea = 2;

    explicit DMouseLightPage(QString model, QWidget *parent = nullptr);
    ~DMouseLightPage() override;

    // Reads the model's layout file and makes one marker per LED entry; the markers of an earlier read go.
    void loadMouseInfo(QString model);
    // The same from a layout already read.
    void loadMouseLayout(const MouseLayoutInfo &layout);
    bool isMouseInfoLoaded() const { return m_loaded; }
    QList<MouseLedInfo> getLedInfoList() const { return m_ledInfo; }
    // The markers in file order, for the lighting engine.
    QList<mouseLightButtonCustom *> getLightButtonList() const { return m_markers; }

    void setProfileXml(const char *profilePath, xmlInterface *xml);
    void setProfileIndex(int index);
    // Takes the stored links of the scroll wheel (light1) and logo (light2), shows them and re-emits both.
    void readLinkStatus();
    // 1 disables the zone and link buttons; the picture and markers stay.
    void setLightDisabled(int off);
    int selectedZone() const { return m_selectedZone; }
    int scrollLinkStatus() const { return m_scrollLink; }
    int logoLinkStatus() const { return m_logoLink; }

    void changAppTheme();
    void updataAllUI();

Q_SIGNALS:
    void sigScrollLinkStatus(int status);
    void sigLogoLinkStatus(int status);
    void sigSelectMouseLightType(int selLightType);

private Q_SLOTS:
    void on_checkBox_ScrollLink_clicked();
    void on_checkBox_LogoLink_clicked();
    void on_pushButton_LinkScroll_clicked();
    void on_pushButton_LinkLogo_clicked();
    void on_toolButton_AroundType_clicked();
    void on_toolButton_ScrollType_clicked();
    void on_toolButton_LogoType_clicked();

private:
    void setToolTips();
    int readLink(int area) const;
    void storeLink(int area, int status);

    Ui::DMouseLightPage *ui;
    QList<MouseLedInfo> m_ledInfo;
    bool m_loaded = false;
    QList<mouseLightButtonCustom *> m_markers;
    int m_selectedZone = 0;
    int m_scrollLink = 0;
    int m_logoLink = 0;
    QString m_lineStyleUnlinked;
    QString m_lineStyleLinked;
    QByteArray m_profilePath;
    xmlInterface *m_xml = nullptr;
    int m_profileIndex = 1;
};
