// The page behind the "HOME" tab: one tile per connected device, the maker's links and company line.
#pragma once

#include "data/ddatamanager.h"
#include "hid/hidstructinfo.h"
#include "ui/mainwidget/homepagemodel.h"
#include "ui/widgets/bubbleslot.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class DHomeDeviceListWidget;
class QPushButton;

namespace Ui {
class DHomePage;
}

class DHomePage : public QWidget
{
    Q_OBJECT
public:
    // The links come from the built-in settings; a test may name another INI.
    explicit DHomePage(
        QWidget *parent = nullptr, const QString &builtInIniPath = QString::fromLatin1(vuq::BuiltInIniPath));
    ~DHomePage() override;

    // Arranges the page for the list and rebuilds the tiles; the list is not remembered.
    void updateDeviceList(const QList<hidStructInfo> &hidStructInfoList);
    // Restyles the page and rebuilds the tiles of the last list from the current theme.
    void changAppTheme();
    // Re-translates the page.
    void updataAllUI();

signals:
    // The input of device lists: remembered, then shown unless the tiles show that list already.
    void sigHidDeviceListUpdateHome(QList<hidStructInfo> hidStructInfoList);
    // A tile was clicked; the argument is the device's HID path.
    void sigHomePage(QString hidPath);

public slots:
    void onHidDeviceListUpdateHome(QList<hidStructInfo> hidStructInfoList);
    // The serial numbers of devices that share their model with another, by HID path: their tiles show the end.
    void setSerialNumbers(const QMap<QString, QString> &serialByPath);

protected:
    // Swallowed, so that moving over the page never drags or resizes the main window.
    void mouseMoveEvent(QMouseEvent *event) override;

private slots:
    void on_pushButton_Dulvex_clicked();
    void on_pushButton_JD_clicked();
    void on_pushButton_TaoBao_clicked();
    void on_pushButton_WeChatPublic_clicked();
    void on_pushButton_WeiBo_clicked();
    void onLickActivited(QString link);
    void onLickActivited_EN(QString link);

private:
    void showQrCode(QPushButton *button, const QString &picture);
    void fillCompanyLinks();

    Ui::DHomePage *ui;
    QList<hidStructInfo> m_hidStructInfoList;
    bool m_listShown = false; // the page shows m_hidStructInfoList
    DHomeDeviceListWidget *m_deviceListWidget;
    vuq::BubbleSlot m_qrBubble;
    vuq::HomeLinks m_links;
};
