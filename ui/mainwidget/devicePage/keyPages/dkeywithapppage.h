// The launch-application page: the selected key starts a program.
#pragma once

#include "ui/mainwidget/devicePage/keyPages/keyassignmentpage.h"

#include <QFileInfo>

class Ui_DKeyWithAppPage;

// The program is an executable file picked with the file chooser, or the one the key already starts.
class DKeyWithAppPage : public KeyAssignmentPage
{
    Q_OBJECT
public:
    explicit DKeyWithAppPage(QWidget *parent = nullptr);
    ~DKeyWithAppPage() override;

    // Shows the key's stored program and makes it the page's program; a key without one leaves none chosen.
    void loadCustomKeyInfo() override;
    QString appPath() const { return m_appPath; }
    void updataAllUI() override;

protected:
    void applyPageTheme(const ThemeColors &theme) override;
    void save() override;

private slots:
    void on_pushButton_selectAppPath_clicked();

private:
    void setProgram(const QString &path);

    Ui_DKeyWithAppPage *ui;
    QString m_appPath;
    QFileInfo m_appFileInfo;
};
