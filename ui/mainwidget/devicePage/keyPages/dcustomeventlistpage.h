// The custom-key list: one line per assigned key of the current profile, or a tip when there is none.
#pragma once

#include "ui/mainwidget/devicePage/keyPages/dcustomeventwidget.h"

#include <QByteArray>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

class Ui_DCustomEventListPage;
class xmlInterface;

class DCustomEventListPage : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomEventListPage(QWidget *parent = nullptr);
    ~DCustomEventListPage() override;

    // Builds the list anew from the profile; without a store or a path the list shown stays.
    void updateCustomEventList(
        xmlInterface *xml, const QByteArray &profileFilePath, int profileIndex, const QMap<int, QString> &keyNames);
    void updataAllUI();
    void changAppTheme();

    DCustomEventWidget *customEventWidget() const { return m_customEventWidget; }

public slots:
    void onCustomEventListIsEmpty();

signals:
    void sigCustomEventItemMouseClicked(int keyDec, QString keyCharacter);

private:
    Ui_DCustomEventListPage *ui;
    QPointer<DCustomEventWidget> m_customEventWidget;
};
