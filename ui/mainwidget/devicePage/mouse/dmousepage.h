// The mouse picture of the device page. For now it names the model only; its eight button widgets come with the
// mouse pages.
#pragma once

#include "data/customkeyinfo.h"
#include "ui/mainwidget/devicePage/mouse/mouselayoutreader.h"

#include <QMap>
#include <QString>
#include <QWidget>

class QLabel;
class xmlInterface;

class DMousePage : public QWidget
{
    Q_OBJECT
public:
    explicit DMousePage(QString model, QWidget *parent = nullptr);

    // Shows the model, then reports that the mouse is loaded.
    void loadMouseInfo(QString model);
    void setXmlInterface(xmlInterface *xml);
    void setProfilePath(const char *profilePath);
    void setKeyNameMap(QMap<int, QString> names);
    // The layout file's supportEnableXY: 1 when the mouse takes separate X and Y resolutions (1 until loaded).
    int getSupportEnableXY() const { return m_supportEnableXY; }
    void changAppTheme();
    // The caption of a button's assignment, and the eight default captions; the button widgets come with the
    // mouse pages.
    void setMouseKeyInfo(int keyCode, CustomKeyInfo info);
    void resetAllButtonText();

Q_SIGNALS:
    void sigMouseButtonClicked(int selIndex);
    void sigMouseInfoAlreadyLoad();

private:
    QLabel *m_label = nullptr;
    xmlInterface *m_xml = nullptr;
    QByteArray m_profilePath;
    QMap<int, QString> m_keyNames;
    int m_supportEnableXY = MouseLayoutInfo::kDefaultSupportEnableXY;
};
