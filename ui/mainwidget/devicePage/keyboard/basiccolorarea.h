// The palette strip of a colour editor: fixed swatches and a row of user colour slots.
#pragma once

#include "ui/widgets/bubbleslot.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QVector>
#include <QWidget>

class BasicColorItem;
class QBoxLayout;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// Area type 0 has ten fixed swatches in two rows and user slots 0 to 4; type 1 nine fixed
// swatches in one row and slots 0 to 8. An empty slot shows its add button. The area stores
// nothing: its host keeps the user colours and fills the slots back with addCustomColor.
class BasicColorArea : public QWidget
{
    Q_OBJECT
public:
    explicit BasicColorArea(QWidget *parent = nullptr);

    // Builds the rows of that type; a later call rebuilds them, user colours dropped.
    void setAreaType(int type);
    // Fills the slot with a swatch of (r, g, b), or recolours the swatch already there. A slot
    // the area type does not have is ignored.
    void addCustomColor(int slot, int r, int g, int b);
    // Empties every slot; emits nothing.
    void clearCustomColors();

signals:
    void colorItemSelcSignal(const QColor &);
    void sigCurrentColor(QColor);
    void sigAddColor(int);
    void sigDeleteColor(int);

protected:
    // Presses between the swatches stop here.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private slots:
    void onAddColor01();
    void onAddColor02();
    void onAddColor03();
    void onAddColor04();
    void onAddColor05();
    void onAddColor06();
    void onAddColor07();
    void onAddColor08();
    void onAddColor09();
    void onBasicColorItemMouseEnter();
    void onBasicColorItemMouseLeave();
    void onBasicColorItemMouseRightButtonPress();
    void onDeleteBasicColor();

private:
    void clearRows();
    BasicColorItem *userSwatchAt(int slot) const;
    // Puts the add button back at its slot's place in place of the swatch.
    void emptySlot(BasicColorItem *swatch);

    int m_areaType = 1;
    QVBoxLayout *m_mainLayout;
    QHBoxLayout *m_customRow = nullptr;
    QList<BasicColorItem *> m_fixedSwatches;
    QVector<QPushButton *> m_addButtons;
    vuq::BubbleSlot m_bubble;
    QPointer<BasicColorItem> m_currentSwatch;
    QList<BasicColorItem *> m_userSwatches;
};
