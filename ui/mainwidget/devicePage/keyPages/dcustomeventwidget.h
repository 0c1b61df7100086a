// The list of a profile's assigned keys on the custom-key list page.
#pragma once

#include "data/customkeyinfo.h"

#include <QMap>
#include <QString>
#include <QWidget>

class FlowLayout;
class Ui_DCustomEventWidget;
class xmlInterface;

// One line per assigned key, in the order the profile file keeps them, placed left to right and wrapped. The list
// only reads the profile file; the page builds a new list for every refresh.
class DCustomEventWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomEventWidget(QWidget *parent = nullptr);
    ~DCustomEventWidget() override;

    // Fills the list from the profile's key items. A missing file leaves it empty without a signal; a file
    // without key items emits sigCustomEventListIsEmpty.
    void loadCustomEventList(
        xmlInterface *xml, const QByteArray &profileFilePath, int profileIndex, const QMap<int, QString> &keyNames);
    void addCustomEventItem(const CustomKeyInfo &info);

signals:
    void sigCustomEventItemMouseClicked(int keyDec, QString keyCharacter);
    void sigCustomEventListIsEmpty();

private:
    Ui_DCustomEventWidget *ui;
    FlowLayout *m_flowLayout = nullptr;
    QMap<int, QString> m_codeNameMap;
    QString m_profileName;
};
