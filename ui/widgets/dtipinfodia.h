// The prompt that asks whether an unsaved lighting change is saved to the device or dropped.
#pragma once

#include <QDialog>

namespace Ui {
class DTipInfoDia;
}

class DTipInfoDia : public QDialog
{
    Q_OBJECT
public:
    // The answers getResult() gives once the prompt has closed.
    enum Answer { AnswerStay = 0, AnswerSave = 1, AnswerDiscard = 2 };

    explicit DTipInfoDia(QWidget *parent = nullptr);
    ~DTipInfoDia() override;

    // Texts in the current language and style sheets from the current theme.
    void updateTheme();
    void clearResult();
    int getResult();

    // Escape and the window's own close count as the close button: the prompt
    // says it is closing and the answer stays "stay".
    void reject() override;

Q_SIGNALS:
    // Emitted however the prompt closes, before the answer is stored.
    void sigTipInfoDiaClose();

private Q_SLOTS:
    void on_pushButton_Close_clicked();
    void on_pushButton_SaveChanged_clicked();
    void on_pushButton_Discard_clicked();

private:
    void answer(int result);

    Ui::DTipInfoDia *ui;
    int m_result;
    bool m_answering;
};
