// One row of the device page's list of saved per-key lightings: name, "Using" box and rename.
#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

class Ui_DCustomLightListItem;
class xmlInterface;

// What the device page knows of one saved per-key lighting when it builds its row.
struct CustomLightItemInfo
{
    QString strProfileIndex; // decimal index of the profile holding the entry
    QString strCustomLightIndex;
    QString strCustomLightName;
    QString strUsingStatus; // "Using" or "UnUsing"
    int usingFlagIndex = -1; // 0 or 1 while in use
};

// The row renames its entry in the profile file itself; everything else (clicks, the box, the
// outcome of a rename) it reports, and the device page writes the result back into the row.
class DCustomLightListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomLightListItem(QWidget *parent = nullptr);
    ~DCustomLightListItem() override;

    // Needed before a rename can be stored; the store is kept, not owned.
    void setXmlInfo(const char *profilePath, xmlInterface *xml);
    void setItemInfo(CustomLightItemInfo info);
    void setSelectStatus(bool selected);
    void setUsingChecked(bool checked);
    void updateTheme();

    QString getCustomLightIndex() const;
    QString getCustomLightName() const;
    QString getUsingStatus() const;
    void setUsingStatus(const QString &status);
    int getUsingFlagIndex() const;
    void setUsingFlagIndex(int index);

signals:
    void sigCustomLightItemMouseClicked(QString, QString);
    void sigModifyCustomLightItemNameIsEmpty();
    void sigModifyCustomLightItemNameSuccess();
    void sigCustomLightUsingStatus(bool);
    // The new name could not be written to the profile file; the edit line keeps it.
    void customLightRenameFailed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private slots:
    void on_pushButton_CustomOperate_clicked();
    void on_checkBox_clicked();
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();

private:
    void takeThemeColours();
    void applyRowStyle();
    void applyEditStyle();
    // Cuts the edit line's text to what the profile file's name field holds whole.
    void fitNameToField(const QString &text);

    Ui_DCustomLightListItem *ui;
    QByteArray m_profilePath;
    xmlInterface *m_xmlInterface = nullptr;
    QString strProfileIndex = QStringLiteral("-1");
    QString strCustomLightIndex = QStringLiteral("-1");
    QString strCustomLightName;
    QString strUsingStatus;
    int usingFlagIndex = -1;
    bool m_selected = false;
    QString m_borderColor;
    QString m_backgroundColor;
    QString m_hoverColor;
    QString m_selectedColor;
    QString m_textColor;
    QString m_selectedTextColor;
    QString m_fontFamily;
};
