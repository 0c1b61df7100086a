// The text page: the selected key types a text of at most 5000 characters.
#pragma once

#include "ui/mainwidget/devicePage/keyPages/keyassignmentpage.h"

class Ui_DKeyWithTextPage;

// The text is plain text. Besides the 5000 UTF-16 code units a user may type, the stored text also fits the
// record's field in UTF-8: what goes past either limit is cut from what was typed or pasted last, never inside
// a character.
class DKeyWithTextPage : public KeyAssignmentPage
{
    Q_OBJECT
public:
    static constexpr int MaxTextLength = 5000;
    // The record's Value field less its terminator.
    static constexpr int MaxTextBytes = int(sizeof(CustomKeyInfo::Value)) - 1;

    explicit DKeyWithTextPage(QWidget *parent = nullptr);
    ~DKeyWithTextPage() override;

    // Shows the stored text and gives the edit the focus.
    void loadCustomKeyInfo() override;
    // Forgets the text saved last (another profile was picked).
    void clearText();
    QString currentText() const { return m_currentText; }
    void updataAllUI() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void applyPageTheme(const ThemeColors &theme) override;
    void save() override;

private slots:
    void on_textEdit_keyText_textChanged();

private:
    Ui_DKeyWithTextPage *ui;
    QString m_currentText;
    QString m_lastSavedText;
};
