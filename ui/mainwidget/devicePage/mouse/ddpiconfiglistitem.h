// One line of the mouse DPI view's stage list: whether the stage is in the DPI key's cycle, whether it is the stage
// in use, its colour and its resolution. It keeps its own copy of the stage; the view stores it.
#pragma once

#include "data/dpiinfo.h"

#include <QColor>
#include <QString>
#include <QWidget>

namespace Ui {
class DDpiConfigListItem;
}

class DDpiConfigListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DDpiConfigListItem(int stage, QWidget *parent = nullptr);
    ~DDpiConfigListItem() override;

    // Shows a stored stage; currentStage is the stage the mouse uses now.
    void setDpiInfo(DpiInfo stage, int currentStage);
    // The highlight of the row the view's editors act on.
    void setSelectStyle(bool selected);
    // The stage in use shows its radio button checked and no select box; the others their select box.
    void setUsingStage(bool using_);
    void setXYMode(int isXY);
    // dpiX (and dpiY in single-value mode) with the single-value text.
    void setDpiValue(int dpi);
    void setDpiX(int dpi);
    void setDpiY(int dpi);
    // Stores and shows the colour; reports a change unless the colour wheel is held down.
    void setColor(QColor colour);
    void setColorPressing(bool pressing);

    int stageNumber() const { return m_stageNumber; }
    DpiInfo dpiInfo() const { return m_stage; }
    int isXY() const { return m_stage.isXY; }
    int dpiX() const { return m_stage.dpiX; }
    int dpiY() const { return m_stage.dpiY; }
    QColor color() const { return m_colour; }

    // What the view makes the row say: the row was clicked, the row's stage is to be used now.
    void emitClicked();
    void emitSetToMouse();

Q_SIGNALS:
    void sigDpiConfigItemMouseClicked(int index);
    void sigDpiConfigSetToMouse();
    void sigDpiConfigHaveChanged();

private Q_SLOTS:
    void on_checkBox_Select_clicked();
    void on_radioButton_hasSet_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void showColourSwatch();

    Ui::DDpiConfigListItem *ui;
    int m_stageNumber = 1;
    DpiInfo m_stage;
    QColor m_colour;
    bool m_colourPressing = false;
    // Theme texts taken when the row is built; a new theme gets new rows.
    QString m_normalBackground;
    QString m_hoverBackground;
    QString m_selectedBackground;
    QString m_textColour;
    QString m_accentColour;
    QString m_fontFamily;
};
