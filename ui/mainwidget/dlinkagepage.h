// The page behind the main window's "LINKAGE" tab: a title and nothing else.
#pragma once

#include <QWidget>

namespace Ui {
class DLinkagePage;
}

class DLinkagePage : public QWidget
{
    Q_OBJECT
public:
    explicit DLinkagePage(QWidget *parent = nullptr);
    ~DLinkagePage() override;

private:
    Ui::DLinkagePage *ui;
};
