// One row of the device page's software-profile list: the profile's name, a click to choose it, and a bubble menu
// with Export and Delete.
#pragma once

#include <QString>
#include <QWidget>

class ArrowWidget;
class QEvent;
class QMouseEvent;

namespace Ui {
class profileListItem;
}

// The row knows no file: it carries the profile's index and name and hands them back with every signal.
class profileListItem : public QWidget
{
    Q_OBJECT
public:
    explicit profileListItem(QWidget *parent = nullptr);
    ~profileListItem() override;

    void setProfileInfo(QString index, QString name);
    void setSelected(bool selected);

    QString profileIndex() const { return m_index; }
    QString profileName() const { return m_name; }
    bool isSelected() const { return m_selected; }
    // The operate bubble; null until the operate button was clicked once.
    ArrowWidget *operateBubble() const { return m_bubble; }

Q_SIGNALS:
    void sigProfileItemMouseClicked(QString index, QString name);
    void sigExportProfileChildList(QString index, QString name);
    void sigDeleteProfile(QString index, QString name);

public Q_SLOTS:
    void onCloseMenuWidow();
    void onProfileExport();
    void onProfileDelete();
    // Renaming is done in the page's editor; nothing is connected to this.
    void onProfileModifyNanme();
    void on_pushButton_ProfileOperate_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    Ui::profileListItem *ui;
    // Built on the first click of the operate button and shown again on every later one.
    ArrowWidget *m_bubble = nullptr;
    QString m_name;
    QString m_index = QStringLiteral("-1");
    QString m_borderColor;
    QString m_selectedColor;
    QString m_hoverColor;
    bool m_selected = false;
};
