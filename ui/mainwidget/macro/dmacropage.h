// The macro editor page: the macro library's list and the recording of macros.
#pragma once

#include <QByteArray>
#include <QWidget>

class xmlInterface;

class DMacroPage : public QWidget
{
    Q_OBJECT
public:
    explicit DMacroPage(QWidget *parent = nullptr);

    // The macro library's path (local 8-bit encoding, copied) and the shared XML store.
    void setXmlInterface(const char *macroFilePath, xmlInterface *xml);
    // Whether the macro tab is the shown one.
    void setPageActive(bool active);
    bool isPageActive() const { return m_pageActive; }
    void loadKeyboardInfo();
    void loadMacroList();
    bool isRecording() const { return m_recording; }
    // Turns recording on or off.
    void switchRecordStatus();
    void updataAllUI();
    void changAppTheme();

Q_SIGNALS:
    void sigMacroListHaveChanged(QString strMacroIndex, QString strMacroName);
    void sigHookKeyboardRecviveStream(int dataFrom, int keyCode, int flag);

private:
    QByteArray m_macroFilePath;
    xmlInterface *m_xml = nullptr;
    bool m_pageActive = false;
    bool m_recording = false;
};
