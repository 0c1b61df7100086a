// The mouse DPI view of the device page: the profile's six DPI stages as rows, and the editors (resolution sliders,
// colour wheel, swatches, R/G/B boxes, "Enable X/Y") of the row being edited. Every change is stored in the profile
// file before sigDpiConfigChanged() tells the device page to send the stages to the mouse.
#pragma once

#include "ui/mainwidget/devicePage/mouse/ddpiconfiglistitem.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QWidget>

class BasicColorArea;
class QLineEdit;
class SVColorArea;
class xmlInterface;

namespace Ui {
class DmouseConfigView;
}

class DmouseConfigView : public QWidget
{
    Q_OBJECT
public:
    explicit DmouseConfigView(QWidget *parent = nullptr);
    ~DmouseConfigView() override;

    // The profile file and its store; nothing is read until the next load.
    void setProfileXml(const char *profilePath, xmlInterface *xml);
    void setProfileIndex(int index);
    // Rebuilds the stage rows from the profile (which makes the stage in use current once more and so sends the
    // stages to the mouse), then the five user swatches.
    void loadCustomColors();
    // The mouse's DPI key: the next of stages 1 to 5 that takes part in the cycle becomes the stage in use.
    void selectNextDpiStage();
    void setEnableXYVisible(bool visible);
    void updataAllUI();
    void changAppTheme();

    // The rows in profile order, the row being edited (null when none) and the stage in use.
    QList<DDpiConfigListItem *> rows() const { return m_rows; }
    DDpiConfigListItem *editedRow() const { return m_editedRow; }
    int currentStage() const { return m_currentStage; }

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void sigDpiConfigChanged();

public Q_SLOTS:
    void onDpiConfigItemMouseClicked(int selIndex);
    void onDpiConfigSetToMouse();
    void onDpiConfigHaveChanged();
    void onSetValueX(int ValueX);
    void onSetValueY(int ValueY);
    void onSliderReleased();
    void onGetRGB(int r, int g, int b);
    void onMoveingStatus(int valueRotate, int degRotate);
    void onSVColorAreaMouseIsPress(bool isMousePress);
    void onColorItemSelcSignal(QColor colour);
    void onAddColor(int addIndex);
    void onDeleteColor(int delIndex);

private Q_SLOTS:
    void on_checkBox_EnableXY_clicked();
    void on_lineEdit_R_textChanged(QString text);
    void on_lineEdit_G_textChanged(QString text);
    void on_lineEdit_B_textChanged(QString text);

private:
    void loadDpiStages();
    void clearDpiStages();
    void saveDpiStage(DDpiConfigListItem *row);
    void showSelectColor(const QColor &colour);
    void applyRgbEdits();
    void takeRgbEntry(QLineEdit *box, const QString &text);
    void showRangeLabels();
    QByteArray profileText() const { return QByteArray::number(m_profileIndex); }
    bool hasProfile() const { return m_xml && !m_profilePath.isEmpty(); }

    Ui::DmouseConfigView *ui;
    int m_currentStage = 0;
    int m_profileIndex = 1;
    QByteArray m_profilePath;
    xmlInterface *m_xml = nullptr;
    SVColorArea *m_wheel = nullptr;
    BasicColorArea *m_swatches = nullptr;
    bool m_wheelPressed = false;
    // The ring value last darkened with; 0 when the ring is at its start.
    int m_lastRingValue = 0;
    QColor m_picked { 0, 0, 0 };
    int m_lastAcceptedEntry = 0;
    QList<DDpiConfigListItem *> m_rows;
    QMap<int, DDpiConfigListItem *> m_rowsByStage;
    QPointer<DDpiConfigListItem> m_editedRow;
};
