// One event row of the macro editor: delay, kind, press or release and caption of a recorded event.
#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class DCatchKeyAndMouseItem;
}

class DCatchKeyAndMouseItem : public QWidget
{
    Q_OBJECT
public:
    DCatchKeyAndMouseItem(const QString &mark, QWidget *parent = nullptr);
    ~DCatchKeyAndMouseItem() override;

    void setItemInfo(
        int delay, const QString &type, int keyCode, const QString &codeName, const QString &operateExplain);
    void setDelay(int delay);
    // The partner's look: the selected background.
    void setHighlighted(bool highlighted);
    // The clicked row's look: the selected background and the checked text colour.
    void setSelected(bool selected);

    QString getMark() const { return m_mark; }
    QString getDelay() const { return m_delay; }
    QString getType() const { return m_type; }
    QString getKeyCode() const { return m_keyCode; }
    QString getCodeName() const { return m_codeName; }
    QString getOperateExplain() const { return m_operateExplain; }

    // The text the row shows for its event.
    QString shownCaption() const;

Q_SIGNALS:
    void sigKeyOrMouseEventClick(
        QString delay, QString type, QString keyCode, QString codeName, QString operateExplain);
    void sigDeleteKeyAndMouseEvent();
    // Entering and leaving the row, with its mark and explanation.
    void sigMouseEnter(QString mark, QString operateExplain);
    void sigMouseLeave(QString mark, QString operateExplain);

public Q_SLOTS:
    void on_pushButton_Delete_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void paintState(bool filled, const QString &textColor);

    Ui::DCatchKeyAndMouseItem *ui;
    QString m_mark;
    QString m_delay;
    QString m_type;
    QString m_keyCode;
    QString m_codeName;
    QString m_operateExplain;
    QString m_borderColor;
    QString m_selectedColor;
    QString m_centerBgColor;
    QString m_textColor;
    QString m_checkedTextColor;
    QString m_fontFamily;
};
