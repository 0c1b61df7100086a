// The mouse DPI view of the device page's tool area. For now it keeps the profile it will show.
#pragma once

#include <QByteArray>
#include <QWidget>

class xmlInterface;

class DmouseConfigView : public QWidget
{
    Q_OBJECT
public:
    explicit DmouseConfigView(QWidget *parent = nullptr);

    void setProfileXml(const char *profilePath, xmlInterface *xml);
    void setProfileIndex(int index);
    void changAppTheme();
    void updataAllUI();

Q_SIGNALS:
    void sigDpiConfigChanged();

private:
    QByteArray m_profilePath;
    xmlInterface *m_xml = nullptr;
    int m_profileIndex = 1;
};
