// The profile switch page: the selected key switches to one of the device's software profiles.
#pragma once

#include "ui/mainwidget/devicePage/keyPages/keyassignmentpage.h"

#include <QMap>

class Ui_DChangProfilePage;

// The list holds every profile of the file in the order of their indexes; an entry is known by its index, so
// two profiles of one name stay apart.
class DChangProfilePage : public KeyAssignmentPage
{
    Q_OBJECT
public:
    explicit DChangProfilePage(QWidget *parent = nullptr);
    ~DChangProfilePage() override;

    // Rebuilds the list from the profile file and selects the stored target, else the first profile.
    void loadCustomKeyInfo() override;
    void updataAllUI() override;

protected:
    void applyPageTheme(const ThemeColors &theme) override;
    void save() override;

private slots:
    void on_comboBox_Profile_currentIndexChanged(const QString &text);

private:
    Ui_DChangProfilePage *ui;
    QMap<int, QString> m_profileNameMap;
};
