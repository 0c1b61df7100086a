// The device page: the hub of the connected devices, their links, and the opened device's settings.
#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

class xmlInterface;

class DDevicePage : public QWidget
{
    Q_OBJECT
public:
    // Answers of askSaveLightChanges.
    enum SaveAnswer { AnswerStay = 0, AnswerSave = 1, AnswerDiscard = 2 };

    explicit DDevicePage(QWidget *parent = nullptr);

    // The macro library's path (local 8-bit encoding, copied) and the shared XML store.
    void setXmlInterface(const char *macroFilePath, xmlInterface *xml);
    // The window over which the page places its prompts and overlays.
    void setMainWidget(QWidget *mainWidget);

    // Unsaved lighting changes of the lighting editor.
    bool getPendingChangeFlag() const { return m_lightChangedFlag; }
    int askSaveLightChanges();
    void saveLightChanges();
    void clearLightChangedFlag();
    void loadCurrentDeviceView();
    void updataAllUI();
    void changAppTheme();

    // Closes every device link and waits for its threads; the page keeps no link afterwards.
    void closeAllLinks();

Q_SIGNALS:
    void sigHomePageDeviceItemClicked(QString hidPath);
    void sigMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    void sigHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag);
    void sigCloseWindowForThis_DevicePage();

public Q_SLOTS:
    void onHomePageDeviceItemClicked(QString hidPath);

private:
    QByteArray macroFilePath;
    xmlInterface *xml = nullptr;
    QWidget *m_mainWidget = nullptr;
    bool m_lightChangedFlag = false;
    QString m_currentHidPath;
};
