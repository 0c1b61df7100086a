// A device page in a test: the data manager's model tables, an XML store, the page itself and simulated devices
// it opens through a scan, with the reports the devices received.
#pragma once

#include "data/xmlinterface.h"
#include "hid/hidstructinfo.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "hidsim.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <string>

class ColorWheelTool;

namespace vuqtest {

class DevicePageFixture
{
public:
    static constexpr const char *kKeyboardModel = "Kbx027QQQQ";
    static constexpr const char *kMouseModel = "Kq9";
    static const QString kSerialA;
    static const QString kSerialB;
    static const QString kSerialM;

    // Resets the simulated bus, empties the user folder, sets the model tables (104 keys, 8 mouse buttons) and
    // builds a page (1400 x 800) whose prompts answer `AnswerDiscard` without waiting. Keyboards report the
    // model given (its tables are those of the 104-key model).
    explicit DevicePageFixture(const char *keyboardModel = kKeyboardModel);
    // The page goes first, then the devices.
    ~DevicePageFixture();
    DevicePageFixture(const DevicePageFixture &) = delete;
    DevicePageFixture &operator=(const DevicePageFixture &) = delete;

    DDevicePage *page() const { return m_page.get(); }
    xmlInterface *xml() const { return m_xml.get(); }

    // A simulated keyboard (or mouse) with that path and serial; the config given can change effect lists etc.
    hidStructInfo addKeyboard(const char *path = "/dev/hidraw3", const QString &serial = kSerialA);
    hidStructInfo addKeyboard(hidsim::DeviceConfig config);
    hidStructInfo addMouse(const char *path = "/dev/hidraw6", const QString &serial = kSerialM);
    // Adds a keyboard, scans it and waits until the page opened it; false when it did not.
    bool openKeyboard(const char *path = "/dev/hidraw3", const QString &serial = kSerialA);
    bool openKeyboard(hidsim::DeviceConfig config);
    // Adds the mouse beside the devices of the last scan, scans them and opens the mouse as a tile click does;
    // false when the page did not open it.
    bool openMouseBeside();
    // One scan as the main window delivers it: the list, then the change it was made for (-1 none, 0 removal,
    // 1 arrival).
    void scan(const QList<hidStructInfo> &list, int change = -1);

    hidsim::Device &device(const char *path = "/dev/hidraw3");
    // "<user folder>/<model>/<serial>/dulvexProFile.xml".
    static QString profileFile(const QString &model = QLatin1String(kKeyboardModel), const QString &serial = kSerialA);
    // Replaces the opened keyboard's profile file with a fixture (below tests/fixtures) before it is opened;
    // call before openKeyboard.
    static bool placeProfile(
        const QString &fixture, const QString &model = QLatin1String(kKeyboardModel), const QString &serial = kSerialA);

    // Loads a fixture theme (below tests/fixtures) into the data manager, with or without the background image
    // (which keeps the colours' fourth number); the page takes it with changAppTheme.
    static void loadTheme(const QString &fixture, bool backgroundImage);

    // The reports written to the device at path, handshakes left out, as raw bytes, from index on.
    static QList<QByteArray> reportsTo(const char *path = "/dev/hidraw3", int from = 0);
    // Only those whose command byte (byte 1) is command.
    static QList<QByteArray> reportsOf(uint8_t command, const char *path = "/dev/hidraw3", int from = 0);
    static int reportCount(const char *path = "/dev/hidraw3") { return reportsTo(path).size(); }
    // Waits until `count` reports of command reached the device at path (counted from the start of the log).
    static bool waitForReports(uint8_t command, int count, const char *path = "/dev/hidraw3", int timeoutMs = 5000);
    // The flush marker on the link of the opened device at path (reportflush.h): once it returns true, every
    // report the page sent so far has reached the device, and a report not among them was not sent.
    bool flush(const char *path = "/dev/hidraw3") const;

    // The text of the page's toast shown last; empty before the first.
    QString lastNotice() const;
    // The page's lighting editor.
    ColorWheelTool *lightingEditor() const;

    // The page's own widget of that name and type, else one of its components' (they reuse some names); fails
    // the test and returns null when there is none.
    template <typename T> T *widget(const char *name) const
    {
        return qobject_cast<T *>(findOwnWidget(name, &T::staticMetaObject));
    }

private:
    QObject *findOwnWidget(const char *name, const QMetaObject *type) const;

    const char *m_keyboardModel;
    std::unique_ptr<xmlInterface> m_xml;
    std::unique_ptr<DDevicePage> m_page;
    std::map<std::string, hidsim::Device> m_devices;
};

// A hidStructInfo record for a simulated device with that model and type (0 keyboard, 1 mouse).
hidStructInfo deviceRecord(const hidsim::DeviceConfig &config, const char *model, int type);

} // namespace vuqtest
