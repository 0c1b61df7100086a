// The default page: the selected key gets its own function back; the last key bound to a macro takes the
// profile's copy of that macro with it.
#pragma once

#include "ui/mainwidget/devicePage/keyPages/keyassignmentpage.h"

class Ui_DResetDefaultPage;

class DResetDefaultPage : public KeyAssignmentPage
{
    Q_OBJECT
public:
    explicit DResetDefaultPage(QWidget *parent = nullptr);
    ~DResetDefaultPage() override;

    // Also shows the caption: the key's, or with no key (-1) "Empty" in onboard editing and "Default" otherwise,
    // given untranslated.
    void setKeyInfo(int keyDec, QString keyCharacter) override;
    // Kept only: the page always waits for OK.
    void setAutoSaveMode(int mode);
    void updataAllUI() override;

protected:
    void applyPageTheme(const ThemeColors &theme) override;
    void save() override;

private:
    QString shownCaption() const;

    Ui_DResetDefaultPage *ui;
    int m_autoSaveMode = 0;
};
