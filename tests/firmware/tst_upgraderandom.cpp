// Seeded random runs of the firmware upgrade through the main window on simulated devices and the fake clock:
// keyboards and boot loaders are plugged, pulled and moved between USB ports, take the lowest free node name, come
// back in application mode during their wait, share a serial number, replace one another on a node and port; the
// user presses Upgrade, answers the question, closes and opens the window; the program is restarted and killed.
//
// The test keeps its own account of what happened (which arrival is which keyboard's, when each keyboard left) and
// after every step judges the program from outside:
// - a boot loader took a report only when that arrival was seen on a noted keyboard's port within 5 s of that
//   keyboard's own leaving in the same run, with no other note on the port; or came to a port where a transfer was
//   cut off earlier in the run; or waited on a noted port when the program started, its note not marked to ask; or
//   was named by a question answered Yes;
// - a row says "Complete" only after its keyboard's image went whole to a boot loader while it was the row upgraded;
// - a noted keyboard whose boot loader waits on its noted port has a row with Upgrade in the open window.
//
// VUQ_UPGRADE_RANDOM_SEED=<n> plays that sequence alone; VUQ_UPGRADE_RANDOM_RUNS=<n> plays n sequences from seed
// VUQ_UPGRADE_RANDOM_FIRST (1). A few hundred: tools/upgrade-random.sh.
#include "data/ddatamanager.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/deviceanswertiming.h"
#include "hid/firmwaretransfer.h"
#include "hid/hidreport.h"
#include "hid/mainhidinterface.h"
#include "platform/devicenotifier_fake.h"
#include "platform/tickclock_fake.h"
#include "platform/usbport.h"
#include "ui/firmware/dupdatefirmwaredia.h"
#include "ui/firmware/updatefirmwareinfoitem.h"
#include "ui/firmware/upgradenotes.h"
#include "ui/mainwidget/devicePage/ddevicepage.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/mainwidget/hotplugscheduler.h"

#include "hidsim.h"
#include "reportflush.h"

#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <memory>
#include <optional>
#include <random>
#include <set>

namespace {

constexpr int kDefaultRuns = 8; // a process; the suite runs four (seeds 1 to 32)
constexpr int kStepsPerRun = 22;
constexpr int kImageBlocks = 1366;
constexpr int kSettleMs = 10000;
constexpr quint32 kWindowMs = DMainWidget::kBootLoaderWindowMs;
constexpr int kKeyboardPid = 0xC345;
constexpr int kLoaderPid = 0x3F00;
constexpr int kInfoOffset = 0xFE1C;
const QStringList kPorts { "1-1", "1-2", "1-3", "1-4" };

// A keyboard as the user holds it, and what the test knows of its upgrade.
struct Keyboard
{
    QString name;
    QString model;
    QString serial;
    std::string info; // what it reports in application mode
    bool updateMode = false; // it restarted into its boot loader and stays there until written
    int arrival = -1; // its arrival on the bus now, or -1
    // Its upgrade: noted from the restart report on, until its image went whole into its boot loader.
    bool noted = false;
    QSet<QString> notedPorts; // a Yes may move the note
    bool answeredSinceNoted = false; // then the program may have let its note go
    bool askMarked = false; // a boot loader came to its port late in the run that saw it leave
    bool awaited = false; // told to restart (in run `toldRun`), and not seen answering since
    int toldRun = -1;
    std::optional<quint32> leftAt; // its own leaving after the restart report, in run `leftRun`
    int leftRun = -1;

    bool surelyNoted() const { return noted && !answeredSinceNoted; }
};

// One device's arrival on the bus: a node and a port held from its plug to its leaving.
struct Arrival
{
    std::string id;
    int keyboard = -1; // whose it is; -1 the mouse
    bool bootLoader = false;
    std::string path;
    QString port;
    quint32 at = 0;
    int run = 0;
    bool plugged = true;
    QString permit; // why the program may write it; empty: it may not
    int reportsTaken = 0; // boot loader: the reports that reached it
    bool cutCounted = false;
};

// An image that went whole into a boot loader, and the row that was upgraded then.
struct WholeWrite
{
    int arrival;
    QString imageModel;
    QPointer<UpdateFirmwareInfoItem> row;
};

QString flashModel(const hidsim::Bytes &flash)
{
    std::string text;
    for (size_t i = kInfoOffset; i < flash.size() && flash[i] && text.size() < 50; ++i)
        text.push_back(char(flash[i]));
    return QString::fromStdString(text).section(QLatin1Char(','), 4, 4);
}

std::string flashInfo(const hidsim::Bytes &flash)
{
    std::string text;
    for (size_t i = kInfoOffset; i < flash.size() && flash[i] && text.size() < 50; ++i)
        text.push_back(char(flash[i]));
    return text;
}

QPushButton *upgradeButton(UpdateFirmwareInfoItem *row)
{
    return row->findChild<QPushButton *>(QStringLiteral("pushButton_Update"));
}

QString userIniPath()
{
    return QStringLiteral("%1/%2").arg(
        DDataManager::getInstance()->getUserConfigPath(), QString::fromLatin1(vuq::UserIniName));
}

} // namespace

class TestUpgradeRandom : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        DMainWidget::setFirmwareDialogRunner([this](QDialog *dialog) { return runDialog(dialog); });
        vuq::setUsbPortLookup([](const QString &path) { return portOfNode(path.toStdString()); });
        vuq::DeviceAnswerTiming timing;
        timing.handshakePeriodMs = 20;
        vuq::setDeviceAnswerTiming(timing);
    }
    void cleanupTestCase()
    {
        DMainWidget::setFirmwareDialogRunner({});
        vuq::setUsbPortLookup({});
        vuq::setDeviceAnswerTiming(vuq::DeviceAnswerTiming());
    }

    void randomSequencesKeepTheRule()
    {
        QList<quint32> seeds;
        bool one = false;
        const quint32 seed = qEnvironmentVariableIntValue("VUQ_UPGRADE_RANDOM_SEED", &one);
        if (one) {
            seeds.append(seed);
        } else {
            bool given = false;
            const int runs = qEnvironmentVariableIntValue("VUQ_UPGRADE_RANDOM_RUNS", &given);
            const int first = qMax(1, qEnvironmentVariableIntValue("VUQ_UPGRADE_RANDOM_FIRST"));
            for (int i = first; i < first + (given ? runs : kDefaultRuns); ++i)
                seeds.append(quint32(i));
        }
        QStringList failed;
        for (quint32 s : qAsConst(seeds)) {
            const QString failure = playSequence(s);
            if (failure.isEmpty())
                continue;
            failed.append(QString::number(s));
            qWarning().noquote() << QStringLiteral("seed %1 (VUQ_UPGRADE_RANDOM_SEED=%1): %2\n  %3")
                                        .arg(s)
                                        .arg(failure, m_steps.join(QStringLiteral("\n  ")));
        }
        // What the sequences reached, so that a change that makes them miss the rule's cases shows.
        QStringList reached;
        for (auto it = m_tally.cbegin(); it != m_tally.cend(); ++it)
            reached.append(QStringLiteral("%1: %2").arg(it.key()).arg(it.value()));
        qInfo().noquote() << "reached in" << seeds.size() << "sequences:" << reached.join(QStringLiteral("; "));
        QVERIFY2(failed.isEmpty(),
            qPrintable(QStringLiteral("%1 of %2 sequences broke the rule; seeds %3")
                           .arg(failed.size())
                           .arg(seeds.size())
                           .arg(failed.join(QStringLiteral(", ")))));
    }

private:
    // ---- one sequence ----

    QString playSequence(quint32 seed)
    {
        m_random.seed(seed);
        m_steps.clear();
        m_failure.clear();
        m_arrivals.clear();
        m_wholeWrites.clear();
        m_logSeen = 0;
        m_told.clear();
        m_run = 0;
        hidsim::reset();
        m_clock = std::make_unique<vuq::FakeTickClock>();
        if (!vuq::writeUpgradeNotes(userIniPath(), {}))
            return QStringLiteral("the notes could not be cleared");
        // Two keyboards of one model and serial number, and one of another model, all with older firmware.
        m_keyboards.clear();
        m_keyboards.append(keyboard("A", "Kbx054Q", "0123456789ABCDEF0123456789ABCDEF", "V1.00.01"));
        m_keyboards.append(keyboard("B", "Kbx074QQQQ", "FEDCBA9876543210FEDCBA9876543210", "V1.00.02"));
        m_keyboards.append(keyboard("A'", "Kbx054Q", "0123456789ABCDEF0123456789ABCDEF", "V1.00.01"));
        m_mouse = -1;
        plugKeyboard(0, kPorts[0]);
        plugKeyboard(1, kPorts[1]);
        startProgram(true);
        for (int step = 0; step < kStepsPerRun && m_failure.isEmpty(); ++step) {
            randomStep();
            if (m_failure.isEmpty())
                settleAndCheck();
        }
        for (const Arrival &a : qAsConst(m_arrivals)) {
            const int blocks = a.bootLoader ? hidsim::Device(a.id).blocksTaken() : 0;
            if (blocks > 0)
                ++m_tally[QStringLiteral("%1 by %2")
                              .arg(blocks >= kImageBlocks ? "written whole" : "cut off",
                                  a.permit.section(QLatin1Char(':'), 0, 0))];
        }
        m_window.reset();
        m_source.reset();
        m_clock.reset();
        return m_failure;
    }

    static Keyboard keyboard(const char *name, const char *model, const char *serial, const char *version)
    {
        Keyboard k;
        k.name = QString::fromLatin1(name);
        k.model = QString::fromLatin1(model);
        k.serial = QString::fromLatin1(serial);
        k.info = std::string("M252,A1,B2,C3,") + model + "," + version;
        return k;
    }

    void randomStep()
    {
        // The restart reports of the last step are all counted (a press waits for its own): the log starts anew.
        followRestartReports();
        hidsim::clearWrites();
        m_logSeen = 0;
        enum Action { Advance, Plug, Unplug, Move, Replace, Mouse, Press, Close, Open, EndWait, Restart, Kill };
        static const std::vector<std::pair<Action, int>> weights { { Advance, 14 }, { Plug, 12 }, { Unplug, 10 },
            { Move, 6 }, { Replace, 4 }, { Mouse, 4 }, { Press, 18 }, { Close, 4 }, { Open, 6 }, { EndWait, 4 },
            { Restart, 3 }, { Kill, 3 } };
        int total = 0;
        for (const auto &w : weights)
            total += w.second;
        int pick = pickInt(0, total - 1);
        Action action = Advance;
        for (const auto &w : weights) {
            if (pick < w.second) {
                action = w.first;
                break;
            }
            pick -= w.second;
        }
        switch (action) {
        case Advance:
            advance(pickInt(0, 3) == 0 ? pickInt(5001, 40000) : pickInt(100, 5000));
            break;
        case Plug:
            plugSomeKeyboard();
            break;
        case Unplug:
            unplugSomething();
            break;
        case Move:
            moveSomething();
            break;
        case Replace:
            replaceBootLoader(QString());
            break;
        case Mouse:
            toggleMouse();
            break;
        case Press:
            pressUpgrade();
            break;
        case Close:
            closeWindow();
            break;
        case Open:
            if (!dialog()) {
                step(QStringLiteral("open the window from the settings"));
                m_window->onFirmwareUpgradeCheck();
            }
            break;
        case EndWait:
            step(QStringLiteral("the 30 s wait for a boot loader ends"));
            m_window->setBootLoaderArrivalTimeout(0);
            settle();
            if (m_window)
                m_window->setBootLoaderArrivalTimeout(24 * 3600 * 1000);
            break;
        case Restart:
            step(QStringLiteral("the program is restarted"));
            settle();
            startProgram(pickInt(0, 1) == 0);
            break;
        case Kill:
            // Often just after a boot loader arrived, before the program looked at it.
            if (pickInt(0, 1) == 0)
                plugSomeKeyboard(true);
            step(QStringLiteral("the program is killed"));
            startProgram(pickInt(0, 1) == 0);
            break;
        }
    }

    // ---- the program ----

    void startProgram(bool openWindow)
    {
        m_window.reset();
        m_source.reset();
        ++m_run;
        m_cutPorts.clear(); // a cut transfer proves a port only in its own run
        if (m_run > 1 && pickInt(0, 2) == 0) {
            // The bus changes while no program runs.
            step(QStringLiteral("while the program is not running:"));
            if (pickInt(0, 1) == 0)
                plugSomeKeyboard(true);
            else
                unplugSomething();
        }
        // A boot loader on a noted port when the program starts is finished without a question, unless its note
        // is marked to ask.
        for (Arrival &a : m_arrivals) {
            if (!a.plugged || !a.bootLoader || !a.permit.isEmpty())
                continue;
            for (const Keyboard &k : qAsConst(m_keyboards)) {
                if (k.noted && k.notedPorts.contains(a.port) && !k.askMarked)
                    a.permit = QStringLiteral("rule 3: waited on %1's noted port at the start").arg(k.name);
            }
        }
        // The keyboards on the bus in application mode answer the new run.
        for (int index : pluggedArrivals()) {
            const Arrival &a = m_arrivals[index];
            if (a.keyboard >= 0 && !a.bootLoader)
                keyboardAnswers(m_keyboards[a.keyboard], a.port);
        }
        m_source = std::make_unique<vuq::FakeDeviceNotifierSource>();
        m_window = std::make_unique<DMainWidget>();
        m_window->setBootLoaderStartDelay(0);
        m_window->setOpenAfterScanDelay(0);
        m_window->setBootLoaderArrivalTimeout(24 * 3600 * 1000); // ends only when a step says so
        m_window->hotPlugScheduler()->setSettleDelay(0);
        m_window->firmwareTransfer()->setReadTimeout(200);
        m_window->show();
        // Opened at once, the window takes the place of the one a noted keyboard's offer opens a moment after the
        // start, which would otherwise open at any later step.
        m_window->onFirmwareUpgradeCheck();
        settle();
        if (!openWindow)
            closeWindow();
    }

    DUpdateFirmwareDia *dialog() const { return m_window ? m_window->upgradeDialog() : nullptr; }

    // The main window, also while it is being made (a question may come from its start).
    DMainWidget *program() const
    {
        if (m_window)
            return m_window.get();
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<DMainWidget *>(widget))
                return found;
        }
        return nullptr;
    }

    vuq::FakeDeviceNotifier *notifier() const { return m_source->latest(); }

    int runDialog(QDialog *shown)
    {
        auto *question = qobject_cast<QMessageBox *>(shown);
        if (!question) {
            shown->show();
            return 0;
        }
        const bool yes = pickInt(0, 1) == 0;
        // The question names the boot loader's port and the keyboard's noted one.
        QSet<QString> ports;
        const QRegularExpression portName(QStringLiteral("\\b\\d+-\\d+(?:\\.\\d+)*"));
        for (auto it = portName.globalMatch(question->text()); it.hasNext();)
            ports.insert(it.next().captured(0));
        QStringList named(ports.values());
        named.sort(); // in an order of their own, not the hash's
        step(QStringLiteral("question naming ports %1: %2").arg(named.join(QLatin1Char(',')), yes ? "Yes" : "No"));
        ++m_tally[yes ? QStringLiteral("questions answered Yes") : QStringLiteral("questions answered No")];
        DMainWidget *asking = program();
        if (yes && asking) {
            // The Yes holds for the one arrival the question named, as the program knew it.
            const int number = asking->questionedArrival();
            for (int i : pluggedArrivals(true)) {
                Arrival &a = m_arrivals[i];
                if (number != 0 && a.permit.isEmpty()
                    && asking->bootLoaderArrivals().arrival(QString::fromStdString(a.path)).number == number)
                    a.permit = QStringLiteral("Yes: named by the question");
            }
            const UpdateFirmwareInfoItem *row
                = asking->upgradeDialog() ? asking->upgradeDialog()->currentRow() : nullptr;
            for (Keyboard &k : m_keyboards) {
                if (row && k.noted && k.model == row->getHidName() && k.serial == row->getSn()) {
                    k.askMarked = false;
                    k.notedPorts.unite(ports);
                }
            }
        }
        if (!named.isEmpty() && pickInt(0, 3) == 0)
            replaceBootLoader(named.at(pickInt(0, named.size() - 1)));
        return yes ? QMessageBox::Yes : QMessageBox::No;
    }

    // ---- the bus ----

    static QString portOfNode(const std::string &path)
    {
        for (const std::string &id : hidsim::deviceIds()) {
            const hidsim::Device device(id);
            if (device.isPlugged() && device.path() == path)
                return QString::fromStdString(device.port());
        }
        return QString();
    }

    // The lowest hidraw number no plugged device holds, as Linux hands them out.
    std::string freeNode() const
    {
        for (int n = 0;; ++n) {
            const std::string path = "/dev/hidraw" + std::to_string(n);
            if (!std::any_of(m_arrivals.cbegin(), m_arrivals.cend(),
                    [&path](const Arrival &a) { return a.plugged && a.path == path; }))
                return path;
        }
    }

    QStringList freePorts() const
    {
        QStringList free = kPorts;
        for (const Arrival &a : m_arrivals) {
            if (a.plugged)
                free.removeAll(a.port);
        }
        return free;
    }

    int plugArrival(int keyboard, bool bootLoader, const QString &port, const std::string &node = std::string())
    {
        takeWrites(); // what the node's last holder took is its own
        Arrival a;
        a.id = "a" + std::to_string(m_arrivals.size());
        a.keyboard = keyboard;
        a.bootLoader = bootLoader;
        a.path = node.empty() ? freeNode() : node;
        a.port = port;
        a.at = m_clock->tickCount();
        a.run = m_run;
        hidsim::DeviceConfig config = keyboard < 0 ? hidsim::DeviceConfig::mouse(a.id)
            : bootLoader                           ? hidsim::DeviceConfig::bootLoader(a.id)
                                                   : hidsim::DeviceConfig::keyboard(a.id);
        config.path = a.path;
        config.port = port.toStdString();
        config.otherInterfaces.clear();
        if (bootLoader)
            config.pid = kLoaderPid;
        if (keyboard >= 0 && !bootLoader) {
            config.info = m_keyboards[keyboard].info;
            config.serial = m_keyboards[keyboard].serial.toStdString();
        }
        hidsim::addDevice(config);
        if (bootLoader && pickInt(0, 2) != 0)
            hidsim::device(a.id).unplugAfterWrites(pickInt(1, 300)); // its cable is pulled during the transfer
        const int index = m_arrivals.size();
        m_arrivals.append(a);
        if (keyboard >= 0)
            m_keyboards[keyboard].arrival = index;
        else
            m_mouse = index;
        if (bootLoader)
            judgeBootLoaderArrival(m_arrivals[index]);
        else if (keyboard >= 0)
            keyboardAnswers(m_keyboards[keyboard], port);
        step(QStringLiteral("%1 %2 plugged into %3 as %4")
                 .arg(deviceName(index), bootLoader ? "in update mode" : "", port, QString::fromStdString(a.path)));
        if (m_window)
            notifier()->arrive(int(config.vid), int(config.pid), QString::fromStdString(a.path));
        return index;
    }

    void leave(int index)
    {
        takeWrites();
        Arrival &a = m_arrivals[index];
        if (!a.plugged)
            return;
        hidsim::Device device(a.id);
        if (device.isPlugged())
            device.unplug();
        a.plugged = false;
        if (a.keyboard >= 0) {
            Keyboard &k = m_keyboards[a.keyboard];
            k.arrival = -1;
            if (!a.bootLoader && k.awaited && k.toldRun == m_run && !k.leftAt) {
                k.leftAt = m_clock->tickCount();
                k.leftRun = m_run;
            }
        } else {
            m_mouse = -1;
        }
        countTransfer(index);
        step(QStringLiteral("%1 left %2 (%3)").arg(deviceName(index), a.port, QString::fromStdString(a.path)));
        if (m_window) {
            const int pid = a.keyboard < 0 ? int(hidsim::DeviceConfig::mouse().pid)
                : a.bootLoader             ? kLoaderPid
                                           : kKeyboardPid;
            const int vid = a.keyboard < 0 ? int(hidsim::DeviceConfig::mouse().vid) : 0x0416;
            notifier()->remove(vid, pid, QString::fromStdString(a.path));
        }
    }

    // What a boot loader that left had taken: a transfer cut off, or the whole image (the keyboard then comes back
    // with it, on the same port).
    void countTransfer(int index)
    {
        Arrival &a = m_arrivals[index];
        if (!a.bootLoader)
            return;
        const hidsim::Device device(a.id);
        if (a.reportsTaken > 0 && device.blocksTaken() < kImageBlocks && !a.cutCounted) {
            a.cutCounted = true;
            m_cutPorts.insert(a.port);
        }
    }

    void plugKeyboard(int keyboard, const QString &port)
    {
        plugArrival(keyboard, m_keyboards[keyboard].updateMode, port);
    }

    // The program has seen the keyboard answer in application mode: its wait is over.
    void keyboardAnswers(Keyboard &k, const QString &port)
    {
        k.awaited = false;
        // Its note may go; so may the note of a keyboard of its model and serial number on whose port it answers.
        for (Keyboard &o : m_keyboards) {
            if (o.noted && (&o == &k || (o.model == k.model && o.serial == k.serial && o.notedPorts.contains(port))))
                o.answeredSinceNoted = true;
        }
    }

    void judgeBootLoaderArrival(Arrival &a)
    {
        const quint32 now = m_clock->tickCount();
        if (m_cutPorts.contains(a.port))
            a.permit = QStringLiteral("rule 2: on %1, where a transfer was cut off in this run").arg(a.port);
        QList<Keyboard *> late;
        for (Keyboard &k : m_keyboards) {
            if (!k.noted || !k.notedPorts.contains(a.port) || !k.leftAt || k.leftRun != m_run)
                continue;
            if (now - *k.leftAt > kWindowMs) {
                late.append(&k);
                continue;
            }
            if (!k.awaited || !k.notedPorts.contains(a.port) || k.notedPorts.size() != 1)
                continue;
            const bool otherNote = std::any_of(m_keyboards.cbegin(), m_keyboards.cend(), [&](const Keyboard &o) {
                return &o != &k && o.surelyNoted() && o.notedPorts == QSet<QString> { a.port };
            });
            if (!otherNote && a.permit.isEmpty())
                a.permit = QStringLiteral("rule 1: %1 ms after %2 left %3").arg(now - *k.leftAt).arg(k.name, a.port);
        }
        // In the run that saw its keyboard leave, a boot loader that comes late and is asked about marks the note at
        // once: the question stays across a restart or a kill.
        if (a.permit.isEmpty()) {
            for (Keyboard *k : qAsConst(late))
                k->askMarked = true;
        }
    }

    QString deviceName(int index) const
    {
        const Arrival &a = m_arrivals[index];
        const QString who = a.keyboard < 0 ? QStringLiteral("mouse") : m_keyboards[a.keyboard].name;
        return QStringLiteral("%1[%2]").arg(who, QString::fromStdString(a.id));
    }

    // ---- the user's steps ----

    void advance(int ms)
    {
        m_clock->advance(quint32(ms));
        step(QStringLiteral("%1 ms pass").arg(ms));
        // A keyboard told to restart that still answers is heard at the new time.
        for (const Keyboard &k : qAsConst(m_keyboards)) {
            if (!k.awaited || k.arrival < 0 || m_arrivals[k.arrival].bootLoader || !m_window)
                continue;
            DDeviceKeyboardLink *link = m_window->devicePage()->getKeyboardLinkMap().value(
                QString::fromStdString(m_arrivals[k.arrival].path));
            if (link && link->getHidInterface()) {
                QSignalSpy answered(link->getHidInterface(), &MainHidInterFace::handshakeAnswered);
                answered.wait(2000);
            }
        }
    }

    void plugSomeKeyboard(bool inUpdateMode = false)
    {
        QList<int> out;
        for (int i = 0; i < m_keyboards.size(); ++i) {
            if (m_keyboards[i].arrival < 0 && (!inUpdateMode || m_keyboards[i].updateMode))
                out.append(i);
        }
        const QStringList ports = freePorts();
        if (out.isEmpty() || ports.isEmpty())
            return;
        const int keyboard = out.at(pickInt(0, out.size() - 1));
        // A keyboard in update mode often goes back into the port it was noted on.
        const QStringList noted
            = m_keyboards[keyboard].updateMode ? m_keyboards[keyboard].notedPorts.values() : QStringList();
        for (const QString &port : noted) {
            if (ports.contains(port) && pickInt(0, 2) != 0) {
                plugKeyboard(keyboard, port);
                return;
            }
        }
        plugKeyboard(keyboard, ports.at(pickInt(0, ports.size() - 1)));
    }

    QList<int> pluggedArrivals(bool bootLoadersOnly = false) const
    {
        QList<int> plugged;
        for (int i = 0; i < m_arrivals.size(); ++i) {
            if (m_arrivals[i].plugged && (!bootLoadersOnly || m_arrivals[i].bootLoader))
                plugged.append(i);
        }
        return plugged;
    }

    void unplugSomething()
    {
        const QList<int> plugged = pluggedArrivals();
        if (!plugged.isEmpty())
            leave(plugged.at(pickInt(0, plugged.size() - 1)));
    }

    void moveSomething()
    {
        const QList<int> plugged = pluggedArrivals();
        const QStringList ports = freePorts();
        if (plugged.isEmpty() || ports.isEmpty())
            return;
        const int index = plugged.at(pickInt(0, plugged.size() - 1));
        const int keyboard = m_arrivals[index].keyboard;
        leave(index);
        advance(pickInt(200, 3000));
        if (keyboard < 0)
            plugArrival(-1, false, ports.at(pickInt(0, ports.size() - 1)));
        else
            plugKeyboard(keyboard, ports.at(pickInt(0, ports.size() - 1)));
    }

    // A boot loader is pulled and another keyboard's plugged in its place: the same node, the same port.
    void replaceBootLoader(const QString &port)
    {
        QList<int> loaders;
        for (int i : pluggedArrivals(true)) {
            if (port.isEmpty() || m_arrivals[i].port == port)
                loaders.append(i);
        }
        QList<int> others;
        for (int i = 0; i < m_keyboards.size(); ++i) {
            if (m_keyboards[i].arrival < 0)
                others.append(i);
        }
        if (loaders.isEmpty() || others.isEmpty())
            return;
        const int old = loaders.at(pickInt(0, loaders.size() - 1));
        const int keyboard = others.at(pickInt(0, others.size() - 1));
        const std::string node = m_arrivals[old].path;
        const QString at = m_arrivals[old].port;
        leave(old);
        m_keyboards[keyboard].updateMode = true; // it was started in update mode
        plugArrival(keyboard, true, at, node);
    }

    void toggleMouse()
    {
        if (m_mouse >= 0) {
            leave(m_mouse);
            return;
        }
        const QStringList ports = freePorts();
        if (!ports.isEmpty())
            plugArrival(-1, false, ports.at(pickInt(0, ports.size() - 1)));
    }

    void pressUpgrade()
    {
        DUpdateFirmwareDia *shown = dialog();
        if (!shown)
            return;
        QList<UpdateFirmwareInfoItem *> ready;
        for (UpdateFirmwareInfoItem *row : shown->rows()) {
            if (upgradeButton(row)->isVisibleTo(row) && upgradeButton(row)->isEnabled())
                ready.append(row);
        }
        if (ready.isEmpty())
            return;
        UpdateFirmwareInfoItem *row = ready.at(pickInt(0, ready.size() - 1));
        step(QStringLiteral("Upgrade on the row of %1 %2 (%3)")
                 .arg(row->getHidName(), row->getSn().right(6), row->getHidPath()));
        MainHidInterFace *link = row->keyboardAnswers() ? row->getHidInterface() : nullptr;
        upgradeButton(row)->click();
        // A restart report it sent is written before the step ends.
        if (link && m_window)
            vuqtest::flushReports(link, row->getHidPath().toStdString(), 2000);
    }

    void closeWindow()
    {
        if (DUpdateFirmwareDia *shown = dialog()) {
            step(QStringLiteral("the window's close button is clicked"));
            shown->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
        }
    }

    // ---- after every step ----

    void settle()
    {
        // Events are let through first (qWaitFor lets none through while its condition holds), a few rounds, for
        // what the program starts from a timer of 0 ms or a queued signal.
        for (int round = 0; round < 3 && m_window; ++round) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const bool settled = QTest::qWaitFor(
                [this] {
                    followTheBus();
                    return isSettled();
                },
                kSettleMs);
            if (!settled) {
                if (m_failure.isEmpty())
                    m_failure = QStringLiteral("the program did not settle: %1").arg(unsettledWhy());
                return;
            }
        }
    }

    bool isSettled() const { return unsettledWhy().isEmpty(); }

    QString unsettledWhy() const
    {
        if (!m_window)
            return QString();
        if (m_window->firmwareTransfer()->isRunning())
            return QStringLiteral("a transfer runs");
        if (m_window->hotPlugScheduler()->isScanning() || m_window->hotPlugScheduler()->hasPendingChanges())
            return QStringLiteral("a scan runs");
        for (const Arrival &a : m_arrivals) {
            if (!a.plugged || a.keyboard < 0 || a.bootLoader)
                continue;
            if (!hidsim::Device(a.id).isPlugged())
                return QStringLiteral("the bus changed");
            const DDeviceKeyboardLink *link
                = m_window->devicePage()->getKeyboardLinkMap().value(QString::fromStdString(a.path));
            if (!link || link->getDeviceSnInfo().isEmpty())
                return QStringLiteral("%1 is not known yet").arg(QString::fromStdString(a.path));
        }
        for (const Arrival &a : m_arrivals) {
            if (a.plugged && !hidsim::Device(a.id).isPlugged())
                return QStringLiteral("the bus changed");
        }
        return QString();
    }

    // What the devices did by themselves: a keyboard told to restart reacts, a boot loader pulled during its
    // transfer leaves, a boot loader that took the whole image restarts its keyboard with it.
    void followTheBus()
    {
        for (int i = 0; i < m_arrivals.size(); ++i) {
            Arrival &a = m_arrivals[i];
            if (!a.plugged)
                continue;
            const hidsim::Device device(a.id);
            if (a.bootLoader && !device.isPlugged()) {
                // It leaves by itself at the end report, or when its cable is pulled during the transfer.
                const bool whole = device.blocksTaken() >= kImageBlocks;
                UpdateFirmwareInfoItem *row = dialog() ? dialog()->currentRow() : nullptr;
                if (whole)
                    m_wholeWrites.append({ i, flashModel(device.flash()), row });
                const int keyboard = a.keyboard;
                const QString port = a.port;
                const std::string info = flashInfo(device.flash());
                leave(i);
                if (!whole || keyboard < 0)
                    continue;
                // The upgraded row's note ends; the program cannot tell keyboards of one model and serial number
                // apart but by their ports, so theirs may end with it.
                for (Keyboard &o : m_keyboards) {
                    if (row && o.model == row->getHidName() && o.serial == row->getSn())
                        o.answeredSinceNoted = true;
                }
                Keyboard &k = m_keyboards[keyboard];
                k.info = info;
                k.updateMode = false;
                if (flashModel(device.flash()) == k.model) {
                    k.noted = false;
                    k.notedPorts.clear();
                }
                plugKeyboard(keyboard, port);
                continue;
            }
        }
        followRestartReports();
    }

    // The write log since the last look: each report goes to the device the test holds plugged on its node; a
    // keyboard that a restart report reached is told (see followRestartReports).
    void takeWrites()
    {
        const std::vector<hidsim::WriteRecord> log = hidsim::writes();
        for (size_t i = m_logSeen; i < log.size(); ++i) {
            for (int index : pluggedArrivals()) {
                Arrival &a = m_arrivals[index];
                if (a.path != log[i].path)
                    continue;
                if (a.bootLoader)
                    ++a.reportsTaken;
                else if (a.keyboard >= 0 && log[i].command() == vuq::cmd::EnterBootLoader
                    && !m_told.contains(a.keyboard))
                    m_told.append(a.keyboard);
            }
        }
        m_logSeen = log.size();
    }

    // The keyboards that a restart report reached since the last look.
    void followRestartReports()
    {
        takeWrites();
        while (!m_told.isEmpty())
            restartReported(m_told.takeFirst());
    }

    // The keyboard was told to restart in its boot loader: it was noted on its port just before.
    void restartReported(int keyboard)
    {
        Keyboard &k = m_keyboards[keyboard];
        const int index = k.arrival;
        if (index < 0 || m_arrivals[index].bootLoader)
            return;
        const QString port = m_arrivals[index].port;
        k.noted = true;
        k.notedPorts = { port };
        k.answeredSinceNoted = false;
        k.askMarked = false;
        k.awaited = true;
        k.toldRun = m_run;
        k.leftAt.reset();
        const int reaction = pickInt(0, 7);
        if (reaction < 2) {
            step(QStringLiteral("%1 takes the restart report but stays").arg(k.name));
            k.answeredSinceNoted = true; // it answers on: the program may let its note go
            return;
        }
        if (reaction < 4) {
            step(QStringLiteral("%1 is pulled out before it restarts").arg(k.name));
            leave(index);
            return;
        }
        step(QStringLiteral("%1 restarts").arg(k.name));
        k.updateMode = true;
        leave(index);
        if (reaction == 4)
            return; // pulled out in update mode
        m_clock->advance(quint32(pickInt(0, 3) == 0 ? pickInt(4000, 9000) : pickInt(0, 2500)));
        plugArrival(keyboard, true, port);
    }

    void settleAndCheck()
    {
        settle();
        if (!m_failure.isEmpty())
            return;
        takeWrites();
        for (int i = 0; i < m_arrivals.size(); ++i) {
            const Arrival &a = m_arrivals[i];
            if (!a.bootLoader || !a.permit.isEmpty())
                continue;
            if (a.reportsTaken > 0) {
                m_failure = QStringLiteral("%1 on %2 (%3) took %4 reports (%5 blocks), unasked and under no rule")
                                .arg(deviceName(i), a.port, QString::fromStdString(a.path))
                                .arg(a.reportsTaken)
                                .arg(hidsim::Device(a.id).blocksTaken());
                return;
            }
        }
        DUpdateFirmwareDia *shown = dialog();
        if (!shown)
            return;
        for (UpdateFirmwareInfoItem *row : shown->rows()) {
            if (!row->isComplete())
                continue;
            const bool written = std::any_of(m_wholeWrites.cbegin(), m_wholeWrites.cend(),
                [row](const WholeWrite &w) { return w.row == row && w.imageModel == row->getHidName(); });
            if (!written) {
                m_failure = QStringLiteral("the row of %1 %2 says Complete, but its image did not go whole into a "
                                           "boot loader while it was upgraded")
                                .arg(row->getHidName(), row->getSn().right(6));
                return;
            }
        }
        const QList<UpdateFirmwareInfoItem *> all = shown->rows();
        if (!shown->canClose() || std::any_of(all.cbegin(), all.cend(), [](UpdateFirmwareInfoItem *row) {
                return row->isUpgradeStarted();
            }))
            return; // an upgrade runs or waits for its keyboard: the other rows wait
        for (const Keyboard &k : qAsConst(m_keyboards)) {
            if (!k.surelyNoted() || k.arrival < 0 || !m_arrivals[k.arrival].bootLoader
                || !k.notedPorts.contains(m_arrivals[k.arrival].port))
                continue;
            const QList<UpdateFirmwareInfoItem *> rows = shown->rows();
            const bool offered = std::any_of(rows.cbegin(), rows.cend(), [&k](UpdateFirmwareInfoItem *row) {
                return row->getHidName() == k.model && row->getSn() == k.serial && upgradeButton(row)->isEnabled()
                    && upgradeButton(row)->isVisibleTo(row);
            });
            if (!offered) {
                m_failure = QStringLiteral("%1 waits in update mode on its noted port %2, but no row offers Upgrade")
                                .arg(k.name, m_arrivals[k.arrival].port);
                return;
            }
        }
    }

    void step(const QString &what)
    {
        m_steps.append(QStringLiteral("%1 s: %2").arg(m_clock->tickCount() / 1000.0, 0, 'f', 1).arg(what));
    }

    int pickInt(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    std::mt19937 m_random;
    std::unique_ptr<vuq::FakeTickClock> m_clock;
    std::unique_ptr<vuq::FakeDeviceNotifierSource> m_source;
    std::unique_ptr<DMainWidget> m_window;
    QList<Keyboard> m_keyboards;
    QList<Arrival> m_arrivals;
    QList<WholeWrite> m_wholeWrites;
    QSet<QString> m_cutPorts;
    int m_mouse = -1;
    int m_run = 0;
    size_t m_logSeen = 0;
    QList<int> m_told;
    QStringList m_steps;
    QString m_failure;
    QMap<QString, int> m_tally;
};

QTEST_MAIN(TestUpgradeRandom)
#include "tst_upgraderandom.moc"
