// The device page's custom per-key lighting: the list of saved pictures of the opened profile, the keyboard's two
// slots and the per-key transfer (0x09) followed by the effect report.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class ColorWheelTool;
class DCustomLightListItem;
class DDeviceListItem;
class MainHidInterFace;
class QTimer;
class QVBoxLayout;
class QWidget;
class keyboardPage;
class lightDealMain;
class xmlInterface;

// Owns the list's rows and the pause before the effect report; the page forwards its custom-light slots here. It
// reads the opened device through a source the page gives it, so that it always sees the page's current profile.
class CustomLightController : public QObject
{
    Q_OBJECT
public:
    // The opened device when a call comes: its transport, list entry (null when none is open) and key view, its
    // profile, and whether the lighting view is shown.
    struct Opened
    {
        MainHidInterFace *hid = nullptr;
        const DDeviceListItem *item = nullptr;
        keyboardPage *keyboardView = nullptr;
        QByteArray profilePath;
        int profileIndex = 1;
        bool viewShown = false;
    };
    using OpenedSource = std::function<Opened()>;
    // The few widgets and parts of the page it drives: the list's host, its layout and frame, the lighting editor
    // and the keyboard lighting engine.
    struct Widgets
    {
        QWidget *listHost = nullptr;
        QVBoxLayout *listLayout = nullptr;
        QWidget *listFrame = nullptr;
        ColorWheelTool *editor = nullptr;
        lightDealMain *engine = nullptr;
    };
    // What the controller hands back to the page: a toast, and each new row to be wired to the page's slots.
    struct Page
    {
        std::function<void(const QString &)> notice;
        std::function<void(DCustomLightListItem *)> wireRow;
    };

    CustomLightController(OpenedSource source, const Widgets &widgets, Page page, QObject *parent = nullptr);

    void setStore(xmlInterface *xml) { m_xml = xml; }

    // Rebuilds the list of the profile's per-key lightings and shows the entry that holds a device slot.
    void loadList();
    void clearList();
    // Writes the five default entries into a profile of the opened device's file, keys by the model's key count.
    [[nodiscard]] bool createDefaults(int profileIndex);
    // A click on a row: it becomes the current entry and its keys are shown.
    void chooseRow(DCustomLightListItem *row, const QString &customLightIndex);
    // A row's "Using" box: the entry takes a free slot (or shows it has none), or leaves the slot it held.
    void setRowUsing(DCustomLightListItem *row, bool isUsing);
    // OK while Custom is the key-area effect: stores the painted keys into the current entry and sends them. False
    // when a store failed: the painted keys then stay on screen, so that OK can store them again.
    [[nodiscard]] bool sendSetting();
    // The rows follow the theme.
    void restyle();

Q_SIGNALS:
    // Whether the per-key reports of a transfer reached the device's queue (OK's toast tells it).
    void reportsQueued(bool queued);
    // The editor's key-area effect that a transfer stored and is about to send.
    void keyEffectStored(int ledType);

private:
    void storeUsing(DCustomLightListItem *row, bool taken, int slot);
    int takeSlot();
    void applyToSlot(const QString &customLightIndex, int slot, int blankOnly);
    // Sends the shown keys to a slot and stores the editor's setting; false when that setting could not be stored.
    bool sendData(int slot);
    bool sendPacket(MainHidInterFace *hid, int slot, int packetIndex, const QByteArray &colours);
    void blankKeys(keyboardPage *view);
    void showKeys(const Opened &opened, const QString &customLightIndex, int alpha);
    // Shows the current entry's keys and hands them to the preview.
    void showCurrent();
    void writePendingEffect();
    // Replaces the current entry's keys in the profile with the painted ones; false at the first store that failed.
    bool storePaintedKeys(const Opened &opened);

    OpenedSource m_source;
    Widgets m_widgets;
    Page m_page;
    xmlInterface *m_xml = nullptr;
    QList<DCustomLightListItem *> m_items;
    DCustomLightListItem *m_current = nullptr;
    // The pause between a custom light's eight reports and its effect report, and what it then sends where.
    QTimer *m_pause = nullptr;
    QPointer<MainHidInterFace> m_effectTarget;
    QByteArray m_effectReport;
};
