// One macro of the macro library list: its name, a click to select it, a menu and renaming in place.
#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

class ArrowWidget;
class macroMenuToolWidget;
class xmlInterface;

namespace Ui {
class DMacroListItem;
}

class DMacroListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DMacroListItem(QWidget *parent = nullptr);
    ~DMacroListItem() override;

    void setXmlInterface(const char *macroFilePath, xmlInterface *xml);
    void setMacroInfo(const QString &index, const QString &name);
    void setSelected(bool selected);

    QString macroIndex() const { return m_macroIndex; }
    QString macroName() const { return m_macroName; }

Q_SIGNALS:
    void sigMacroItemMouseClicked(QString strMacroIndex, QString strMacroName);
    void sigExportMacroChildList(QString strMacroIndex, QString strMacroName);
    void sigDeleteMacro(QString strMacroIndex, QString strMacroName);
    void sigModifyMacroItemNameIsEmpty();
    void sigModifyMacroItemNameSuccess();

public Q_SLOTS:
    void on_pushButton_MacroOperate_clicked();
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();
    void onCloseMenuWidow();
    void onMacroExport();
    void onMacroDelete();
    void onMacroModifyNanme();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void startRenaming();

    Ui::DMacroListItem *ui;
    QByteArray m_macroFilePath;
    xmlInterface *m_xmlInterface = nullptr;
    QString m_macroName;
    QString m_macroIndex = QStringLiteral("-1");
    // Built on the first click of the menu button and shown again on every later one.
    ArrowWidget *m_arrowWidget = nullptr;
    QString m_borderColor;
    QString m_selectedColor;
    QString m_hoverColor;
};
