// The content of a user swatch's delete bubble: one delete button.
#pragma once

#include <QWidget>

class deleteBasicColorItemTool : public QWidget
{
    Q_OBJECT
public:
    explicit deleteBasicColorItemTool(QWidget *parent);

signals:
    void sigDeleteBasicColor();
};
