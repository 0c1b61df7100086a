// The mouse's own settings behind the device page: its DPI stages with the DPI and sniper keys, its report rate,
// its buttons' captions and its button table.
#pragma once

#include "data/dpiinfo.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class DDeviceKeyboardLink;
class DMousePage;
class DMousePerformanceView;
class DmouseConfigView;
class MainHidInterFace;
class QWidget;
class xmlInterface;

namespace vuq {
class MouseKeyTableSender;
}

// Plain logic over the two mouse views the page hosts and the button picture of the opened mouse; the page
// forwards its slots here. It reads the opened device through a source the page gives it, so that it always
// sees the page's current profile.
class MouseSettingsController : public QObject
{
    Q_OBJECT
public:
    // The opened device when a call comes: link is null unless a mouse is open.
    struct Opened
    {
        DDeviceKeyboardLink *link = nullptr;
        MainHidInterFace *hid = nullptr;
        QByteArray profilePath;
        int profileIndex = 1;
    };
    using OpenedSource = std::function<Opened()>;

    explicit MouseSettingsController(OpenedSource source, QObject *parent = nullptr);

    void setStore(xmlInterface *xml, const QByteArray &macroFilePath);
    // The DPI view and the report-rate view, built once into their hosts; they live as long as the hosts.
    void createViews(QWidget *dpiHost, QWidget *performanceHost);
    DmouseConfigView *configView() const { return m_configView; }
    DMousePerformanceView *performanceView() const { return m_performanceView; }
    // The opened mouse's button picture; may be null.
    void setButtonPage(DMousePage *page);
    DMousePage *buttonPage() const;

    // A mouse is the opened device and has its profile file.
    bool isOpen() const;
    // The call came from the opened mouse's link (or from no link at all) while a mouse is open.
    bool isFromOpenedMouse(QObject *source) const;

    // The DPI key steps to the next stage of the cycle; the sniper key held names the sniper stage.
    void stepDpiStage(QObject *source);
    void holdSniper(QObject *source, bool held);
    // Sends the stages and the stage in use (0x41) from the profile file.
    void sendDpiStages();
    // Stores the report-rate index in the profile and sends it (0x46).
    void setReportRate(int rateIndex);
    // Sends the reset of the mouse's current profile (0x14); false when it did not go out.
    bool sendProfileReset();
    // The views follow a profile: their index and the DPI view's swatches.
    void loadProfile(int profileIndex);
    // The profile's stored rate shown and sent again, also when the slider did not move.
    void resendStoredRate();
    // The opened mouse's profile file reaches the views.
    void attachProfileFile();

    // The button chosen on the picture, by its index there: its key code and caption.
    void chooseButton(int index);
    int chosenButtonCode() const { return m_buttonCode; }
    QString chosenButtonCaption() const { return m_buttonCaption; }
    // Every button's caption from the current profile's assignments; the key codes the profile assigns.
    QList<QString> refreshCaptions();
    void resetButtonCaptions();
    // The button's caption after a save: its stored assignment, or its name when the profile holds none.
    void showSavedAssignment(int keyDec);
    // The button's name back on the button of a key code whose assignment was removed.
    void resetButtonCaption(int keyDec);
    // Writes the chosen button's entry of the mouse's button table from its stored assignment.
    void sendKeyTable(int keyDec);
    // A confirmation of a 0x47 report from the opened mouse.
    void confirmKeyTable(QObject *source);
    // The DPI view offers separate X and Y values only for a mouse whose layout allows them.
    void showXYControls();

    void restyle();
    void retranslate();

Q_SIGNALS:
    // The stages and the stage the mouse now uses went out; the DPI light shows that stage.
    void dpiStagesSent(const QList<DpiInfo> &stages, int stage);

private:
    vuq::MouseKeyTableSender *keyTableSender();

    OpenedSource m_source;
    xmlInterface *m_xml = nullptr;
    QByteArray m_macroFilePath;
    DmouseConfigView *m_configView = nullptr;
    DMousePerformanceView *m_performanceView = nullptr;
    QPointer<DMousePage> m_buttonPage;
    int m_buttonIndex = 0;
    int m_buttonCode = 1;
    QString m_buttonCaption;
    // The sniper key is held: the DPI report then names the sniper stage.
    bool m_sniperHeld = false;
    // The button-table transfers: queued, each macro paced by the mouse's confirmations.
    vuq::MouseKeyTableSender *m_keyTable = nullptr;
};
