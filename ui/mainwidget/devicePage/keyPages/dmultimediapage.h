// The multimedia page: the selected key sends one of twelve media and application functions.
#pragma once

#include "ui/mainwidget/devicePage/keyPages/keyassignmentpage.h"

class Ui_DMultimediaPage;

// Function 7 has no button and cannot be stored here. In auto-save mode every click stores its choice at once.
class DMultimediaPage : public KeyAssignmentPage
{
    Q_OBJECT
public:
    explicit DMultimediaPage(QWidget *parent = nullptr);
    ~DMultimediaPage() override;

    // Shows the stored function; a key without one opens on "Play/Pause". Never saves.
    void loadCustomKeyInfo() override;
    // 1 hides OK and Cancel and stores every click.
    void setAutoSaveMode(int mode);
    void updataAllUI() override;

protected:
    void applyPageTheme(const ThemeColors &theme) override;
    void save() override;

private:
    Ui_DMultimediaPage *ui;
    QVector<RadioChoice> m_choices;
    int m_autoSaveMode = 0;
};
