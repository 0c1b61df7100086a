// The hidden start-up widget whose completed login creates the main window.
#pragma once

#include <QWidget>

namespace Ui {
class DLoginWidget;
}

// Never shown: it only sends the completion signal, at once, when its login is pressed.
class DLoginWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DLoginWidget(QWidget *parent = nullptr);
    ~DLoginWidget() override;

    // Fades the widget out over 100 ms and hides it at the end.
    void fadeOut();

Q_SIGNALS:
    void sigLoginFinished(bool bok);

public Q_SLOTS:
    void on_pushButton_Login_clicked();

private:
    Ui::DLoginWidget *ui;
};
