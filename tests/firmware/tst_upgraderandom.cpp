// Seeded random runs of the firmware upgrade through the main window on simulated devices and the fake clock:
// keyboards and boot loaders are plugged, pulled and moved between USB ports, take the lowest free node name, come
// back in application mode during their wait, share a serial number, replace one another on a node and port; the
// mouse visits a port; the user presses Upgrade, answers the question, closes and opens the window; the program is
// restarted and killed, and the bus changes while it is down (a boot loader put on a noted port, found at the start);
// the system's notifications of boot loaders, the mouse and removals are lost for the rest of a run (a transfer is
// cut then, and a boot loader takes the cut one's node on its port unheard).
//
// The test keeps its own account of what happened (which arrival is which keyboard's, which notes the program must
// hold, when each keyboard and each cut-off boot loader left its port) and after every step judges the program from
// outside, by the bus, the write log and what the windows show:
// - a boot loader took reports only when, in the run that wrote it, it was seen arriving on a noted port within 5 s
//   of the noted keyboard's own leaving of that port, or of the leaving of a boot loader there whose transfer of
//   the note's image was cut off, with no other device seen on that port meanwhile and no note of another keyboard
//   naming the port; or when it stood on the port a question named and the question was answered Yes. The image it
//   took is the one of that note's model, or of the keyboard the question named;
// - a row says "Complete" only after its keyboard's image went whole to a boot loader while it was the row upgraded;
// - while no upgrade runs or waits, a noted keyboard whose boot loader waits on its noted port has a row with Upgrade
//   in the open window that shows the version it was noted with.
//
// VUQ_UPGRADE_RANDOM_SEED=<n> plays that sequence alone; VUQ_UPGRADE_RANDOM_RUNS=<n> plays n sequences from seed
// VUQ_UPGRADE_RANDOM_FIRST (1). A few hundred: tools/upgrade-random.sh. A broken sequence's seed and steps, and what
// the sequences reached, go to the standard output beside the test log, which may drop messages past its cap.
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

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <random>

namespace {

constexpr int kDefaultRuns = 8; // a process; the suite runs four (seeds 1 to 32)
constexpr int kStepsPerRun = 22;
constexpr int kImageBlocks = 1366;
constexpr int kBlockBytes = 48;
constexpr int kSettleMs = 10000;
// A keyboard told to restart is back on its port as a boot loader within this long of leaving it, and so is one
// whose transfer was cut off.
constexpr quint32 kWindowMs = 5000;
constexpr int kKeyboardPid = 0xC345;
constexpr int kLoaderPid = 0x3F00;
constexpr int kInfoOffset = 0xFE1C;
// The question shows this many of a serial number's last characters.
constexpr int kSerialEndChars = 6;
const QStringList kPorts { "1-1", "1-2", "1-3", "1-4" };

// A keyboard as the user holds it.
struct Keyboard
{
    QString name;
    QString model;
    QString serial;
    std::string info; // what it reports in application mode
    bool updateMode = false; // it restarted into its boot loader and stays there until written
    int arrival = -1; // its arrival on the bus now, or -1
    // Told to restart (in run `toldRun`, on `toldPort`), and not seen answering since; its first leaving after that
    // is counted once.
    bool awaited = false;
    int toldRun = -1;
    QString toldPort;
    bool leftSinceTold = false;

    QString version() const { return QString::fromStdString(info).section(QLatin1Char(','), 5, 5); }
    bool sameSerial(const QString &m, const QString &s) const { return model == m && serial == s; }
};

// An upgrade the program must have noted: a keyboard (model and serial number) on a port. `sure` while nothing
// let the program end it (a keyboard of its serial number answering on its port, its image gone whole to a boot
// loader there, a Yes that may have moved it).
struct Note
{
    QString model;
    QString serial;
    QString port;
    QString version;
    std::string node; // the keyboard's node when it was told to restart
    bool sure = true;
};

// A leaving that a boot loader on the same port may follow unasked: a told keyboard's own, or a boot loader's whose
// transfer of `model`'s image was cut off (`serial` empty: of any note of that model on the port).
struct Anchor
{
    int keyboard = -1;
    QString model;
    QString serial;
    QString port;
    quint32 at = 0;
    int firstLater = 0; // the arrivals from this index on came after it
    int run = 0;
    QString what;
    std::string node; // a cut: the node of the boot loader that left
};

// Why a boot loader may take an image in one run of the program.
struct Permit
{
    int run = 0;
    QString model;
    QString why;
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
    bool seen = false; // the program was running when it came: it heard it arrive, or may find it at a look
    bool heard = false; // the program heard it arrive
    bool plugged = true;
    QList<Permit> permits;
    int reportsTaken = 0; // boot loader: the reports that reached it
    QMap<int, QSet<QString>> written; // boot loader: by run, the models whose blocks it took ("" unknown)
};

// An image that went whole into a boot loader, and the row that was upgraded then.
struct WholeWrite
{
    int arrival;
    QString imageModel;
    QPointer<UpdateFirmwareInfoItem> row;
};

std::string flashInfo(const hidsim::Bytes &flash)
{
    std::string text;
    for (size_t i = kInfoOffset; i < flash.size() && flash[i] && text.size() < 50; ++i)
        text.push_back(char(flash[i]));
    return text;
}

QString flashModel(const hidsim::Bytes &flash)
{
    return QString::fromStdString(flashInfo(flash)).section(QLatin1Char(','), 4, 4);
}

// A built-in image as its Intel HEX records place it (only data records carry bytes).
QByteArray readImage(const QString &model)
{
    QByteArray image(0x10000, '\0');
    QFile file(QStringLiteral(":/images/UpdateHex/%1.hex").arg(model));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QByteArray record = QByteArray::fromHex(line.trimmed().mid(1));
        if (record.size() < 5 || record.at(3) != 0)
            continue;
        const int address = (quint8(record.at(1)) << 8) | quint8(record.at(2));
        for (int i = 0; i < quint8(record.at(0)) && 4 + i < record.size() && address + i < image.size(); ++i)
            image[address + i] = record.at(4 + i);
    }
    return image;
}

QPushButton *upgradeButton(UpdateFirmwareInfoItem *row)
{
    return row->findChild<QPushButton *>(QStringLiteral("pushButton_Update"));
}

QString shownVersion(UpdateFirmwareInfoItem *row)
{
    const QLabel *label = row->findChild<QLabel *>(QStringLiteral("label_OldVer"));
    return label ? label->text() : QString();
}

QString userIniPath()
{
    return QStringLiteral("%1/%2").arg(
        DDataManager::getInstance()->getUserConfigPath(), QString::fromLatin1(vuq::UserIniName));
}

// Beside the test log, which drops messages past its cap.
void report(const QString &text)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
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
        for (const char *model : { "Kbx054Q", "Kbx074QQQQ" }) {
            m_images.insert(QString::fromLatin1(model), readImage(QString::fromLatin1(model)));
            QVERIFY(!m_images.value(QString::fromLatin1(model)).isEmpty());
        }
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
            report(QStringLiteral("seed %1 (VUQ_UPGRADE_RANDOM_SEED=%1): %2\n  %3")
                       .arg(s)
                       .arg(failure, m_steps.join(QStringLiteral("\n  "))));
        }
        // What the sequences reached, so that a change that makes them miss the rule's cases shows.
        QStringList reached;
        for (auto it = m_tally.cbegin(); it != m_tally.cend(); ++it)
            reached.append(QStringLiteral("%1: %2").arg(it.key()).arg(it.value()));
        report(QStringLiteral("reached in %1 sequences: %2").arg(seeds.size()).arg(reached.join(QStringLiteral("; "))));
        QVERIFY2(failed.isEmpty(),
            qPrintable(QStringLiteral("%1 of %2 sequences broke the rule; seeds %3 (their steps are printed above)")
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
        m_notes.clear();
        m_anchors.clear();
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
                                  a.permits.isEmpty() ? QStringLiteral("no permit")
                                                      : a.permits.last().why.section(QLatin1Char(':'), 0, 0))];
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
        enum Action {
            Advance,
            Plug,
            Unplug,
            Move,
            Replace,
            Mouse,
            Press,
            Close,
            Open,
            EndWait,
            Restart,
            Kill,
            AfterLeaving,
            AnswerElsewhere,
            SecondOnNode,
            StartWithBootLoader,
            UnheardAfterCut,
            BackAfterLeaving
        };
        static const std::vector<std::pair<Action, int>> weights { { Advance, 14 }, { Plug, 12 }, { Unplug, 10 },
            { Move, 6 }, { Replace, 4 }, { Mouse, 4 }, { Press, 18 }, { Close, 4 }, { Open, 6 }, { EndWait, 4 },
            { Restart, 3 }, { Kill, 3 }, { AfterLeaving, 6 }, { AnswerElsewhere, 3 }, { SecondOnNode, 4 },
            { StartWithBootLoader, 4 }, { UnheardAfterCut, 6 }, { BackAfterLeaving, 4 } };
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
        case AfterLeaving:
            followALeaving();
            break;
        case AnswerElsewhere:
            answerElsewhere();
            break;
        case SecondOnNode:
            secondOnNotedNode();
            break;
        case StartWithBootLoader:
            startWithBootLoader();
            break;
        case UnheardAfterCut:
            cutThenUnheard();
            break;
        case BackAfterLeaving:
            backAfterLeaving();
            break;
        }
    }

    // ---- the program ----

    void startProgram(bool openWindow, bool bootLoaderOnNotedPort = false)
    {
        m_window.reset();
        m_source.reset();
        takeWrites(); // what the ended run wrote is judged by its permits
        ++m_run;
        m_deaf = false;
        if (bootLoaderOnNotedPort) {
            step(QStringLiteral("while the program is not running:"));
            bootLoaderOnANotedPort();
        } else if (m_run > 1 && pickInt(0, 2) == 0) {
            // The bus changes while no program runs.
            step(QStringLiteral("while the program is not running:"));
            const int change = pickInt(0, 2);
            if (change == 0)
                plugSomeKeyboard(true);
            else if (change == 1)
                unplugSomething();
            else
                foreignBootLoaderOnNotedPort();
        }
        // The keyboards on the bus in application mode answer the new run.
        for (int index : pluggedArrivals()) {
            const Arrival &a = m_arrivals[index];
            if (a.keyboard >= 0 && !a.bootLoader)
                keyboardAnswers(a.keyboard, a.port);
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

    vuq::FakeDeviceNotifier *notifier() const { return m_source->latest(); }

    // Whether the program hears of this device change: an application-mode keyboard's arrival always (the program
    // would find it at its next scan anyway); nothing else while notifications are lost.
    bool hears(bool keyboardArrival) const { return m_window && (keyboardArrival || !m_deaf); }

    int runDialog(QDialog *shown)
    {
        auto *question = qobject_cast<QMessageBox *>(shown);
        if (!question) {
            shown->show();
            return 0;
        }
        const bool yes = pickInt(0, 1) == 0;
        // The question names the boot loader's port first, and the noted keyboard by the end of its serial number.
        const QString text = question->text();
        QStringList named;
        const QRegularExpression portName(QStringLiteral("\\b\\d+-\\d+(?:\\.\\d+)*"));
        for (auto it = portName.globalMatch(text); it.hasNext();)
            named.append(it.next().captured(0));
        int keyboard = -1;
        int keyboardAt = -1;
        for (int i = 0; i < m_keyboards.size(); ++i) {
            const int at = text.indexOf(m_keyboards[i].serial.right(kSerialEndChars));
            if (at >= 0 && (keyboardAt < 0 || at < keyboardAt)) {
                keyboard = i;
                keyboardAt = at;
            }
        }
        step(QStringLiteral("question naming %1 and ports %2: %3")
                 .arg(keyboard >= 0 ? m_keyboards[keyboard].model : QStringLiteral("no keyboard"),
                     named.join(QLatin1Char(',')), yes ? "Yes" : "No"));
        ++m_tally[yes ? QStringLiteral("questions answered Yes") : QStringLiteral("questions answered No")];
        if (yes && keyboard >= 0 && !named.isEmpty())
            permitByYes(m_keyboards[keyboard], named.first());
        if (!named.isEmpty() && pickInt(0, 3) == 0)
            replaceBootLoader(named.at(pickInt(0, named.size() - 1)));
        return yes ? QMessageBox::Yes : QMessageBox::No;
    }

    // A Yes to a question that named a boot loader's port and a keyboard: that boot loader, as it stands there now,
    // may take that keyboard's image, and the keyboard's note may move to its port.
    void permitByYes(const Keyboard &named, const QString &port)
    {
        for (int i : pluggedArrivals(true)) {
            if (m_arrivals[i].port == port)
                m_arrivals[i].permits.append({ m_run, named.model, QStringLiteral("Yes: to a question naming %1 and %2")
                                                                        .arg(port, named.model) });
        }
        QString version;
        bool onPort = false;
        for (Note &n : m_notes) {
            if (n.model != named.model || n.serial != named.serial)
                continue;
            n.sure = false;
            version = n.version;
            onPort = onPort || n.port == port;
        }
        if (!onPort && !version.isEmpty())
            m_notes.append({ named.model, named.serial, port, version, std::string(), false });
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

    bool nodeHeld(const std::string &path) const
    {
        return std::any_of(m_arrivals.cbegin(), m_arrivals.cend(),
            [&path](const Arrival &a) { return a.plugged && a.path == path; });
    }

    // The lowest hidraw number no plugged device holds, as Linux hands them out; `besides` is not taken.
    std::string freeNode(const std::string &besides = std::string()) const
    {
        for (int n = 0;; ++n) {
            const std::string path = "/dev/hidraw" + std::to_string(n);
            if (!nodeHeld(path) && path != besides)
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
        a.seen = bool(m_window);
        a.heard = hears(keyboard >= 0 && !bootLoader);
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
            judgeBootLoaderArrival(index);
        else if (keyboard >= 0)
            keyboardAnswers(keyboard, port);
        step(QStringLiteral("%1 %2 plugged into %3 as %4")
                 .arg(deviceName(index), bootLoader ? "in update mode" : "", port, QString::fromStdString(a.path)));
        if (a.heard)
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
        // Unheard, a keyboard's link finds it gone within a handshake, long before a person plugs anything else: the
        // program is let see it (its link's end) before the clock moves on.
        std::unique_ptr<QSignalSpy> vanished;
        if (m_window && !hears(false) && a.keyboard >= 0 && !a.bootLoader && device.isPlugged()) {
            const DDeviceKeyboardLink *link
                = m_window->devicePage()->getKeyboardLinkMap().value(QString::fromStdString(a.path));
            if (link && link->getHidInterface() && link->getHidInterface()->isRunning())
                vanished = std::make_unique<QSignalSpy>(m_window->devicePage(), &DDevicePage::linkedDeviceVanished);
        }
        if (device.isPlugged())
            device.unplug();
        a.plugged = false;
        if (vanished && vanished->isEmpty())
            vanished->wait(kSettleMs);
        if (a.keyboard >= 0) {
            Keyboard &k = m_keyboards[a.keyboard];
            k.arrival = -1;
            // A told keyboard's first leaving of the port it was told on, seen by the run that told it.
            if (!a.bootLoader && k.awaited && k.toldRun == m_run && k.toldPort == a.port && !k.leftSinceTold
                && m_window) {
                k.leftSinceTold = true;
                m_anchors.append({ a.keyboard, k.model, k.serial, a.port, m_clock->tickCount(), m_arrivals.size(),
                    m_run, QStringLiteral("%1 left").arg(k.name) });
            }
        } else {
            m_mouse = -1;
        }
        followCut(index);
        const QString taken = a.reportsTaken > 0 ? QStringLiteral(", %1 reports taken").arg(a.reportsTaken) : QString();
        step(QStringLiteral("%1 left %2 (%3%4)").arg(deviceName(index), a.port, QString::fromStdString(a.path), taken));
        if (hears(false)) {
            const int pid = a.keyboard < 0 ? int(hidsim::DeviceConfig::mouse().pid)
                : a.bootLoader             ? kLoaderPid
                                           : kKeyboardPid;
            const int vid = a.keyboard < 0 ? int(hidsim::DeviceConfig::mouse().vid) : 0x0416;
            notifier()->remove(vid, pid, QString::fromStdString(a.path));
        }
    }

    // A boot loader that leaves with part of an image written in this run: its transfer was cut off there.
    void followCut(int index)
    {
        const Arrival &a = m_arrivals[index];
        if (!a.bootLoader || !m_window || !a.written.contains(m_run)
            || hidsim::Device(a.id).blocksTaken() >= kImageBlocks)
            return;
        QSet<QString> models = a.written.value(m_run);
        models.remove(QString());
        if (models.isEmpty())
            models.insert(QString()); // no block told whose: of any model
        for (const QString &model : qAsConst(models))
            m_anchors.append({ -1, model, QString(), a.port, m_clock->tickCount(), m_arrivals.size(), m_run,
                QStringLiteral("the transfer to %1 was cut off").arg(deviceName(index)), a.path });
    }

    void plugKeyboard(int keyboard, const QString &port, const std::string &node = std::string())
    {
        plugArrival(keyboard, m_keyboards[keyboard].updateMode, port, node);
    }

    // The program has seen the keyboard answer in application mode: its wait is over, and the note of its serial
    // number on that port may go.
    void keyboardAnswers(int keyboard, const QString &port)
    {
        Keyboard &k = m_keyboards[keyboard];
        k.awaited = false;
        m_anchors.erase(std::remove_if(m_anchors.begin(), m_anchors.end(),
                            [keyboard](const Anchor &x) { return x.keyboard == keyboard; }),
            m_anchors.end());
        for (Note &n : m_notes) {
            if (k.sameSerial(n.model, n.serial) && n.port == port)
                n.sure = false;
        }
    }

    // In the run that hears it arrive, a boot loader on a noted port is the note's within 5 s of the leaving of
    // its keyboard or of a cut-off boot loader there, when nothing else came to the port meanwhile and no note of
    // another keyboard names the port.
    void judgeBootLoaderArrival(int index)
    {
        Arrival &a = m_arrivals[index];
        if (!a.seen)
            return;
        for (const Anchor &x : qAsConst(m_anchors)) {
            if (x.run != m_run || x.port != a.port || a.at - x.at > kWindowMs)
                continue;
            // A device the program did not hear come and go there is one it cannot know of.
            bool between = false;
            for (int i = x.firstLater; i < index; ++i)
                between = between || (m_arrivals[i].port == a.port && m_arrivals[i].heard);
            if (between)
                continue;
            for (const Note &n : qAsConst(m_notes)) {
                if (n.port != a.port || (n.model != x.model && !x.model.isEmpty())
                    || (!x.serial.isEmpty() && n.serial != x.serial))
                    continue;
                const bool otherNote = std::any_of(m_notes.cbegin(), m_notes.cend(), [&n](const Note &o) {
                    return o.sure && o.port == n.port && (o.model != n.model || o.serial != n.serial);
                });
                if (!otherNote)
                    a.permits.append({ m_run, n.model,
                        QStringLiteral("rule: %1 ms after %2 on %3").arg(a.at - x.at).arg(x.what, a.port) });
            }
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
        // A keyboard in update mode often goes back into a port its serial number is noted on.
        if (m_keyboards[keyboard].updateMode) {
            for (const Note &n : qAsConst(m_notes)) {
                if (m_keyboards[keyboard].sameSerial(n.model, n.serial) && ports.contains(n.port)
                    && pickInt(0, 2) != 0) {
                    plugKeyboard(keyboard, n.port);
                    return;
                }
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

    QList<int> keyboardsOut() const
    {
        QList<int> out;
        for (int i = 0; i < m_keyboards.size(); ++i) {
            if (m_keyboards[i].arrival < 0)
                out.append(i);
        }
        return out;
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

    // A keyboard out of reach, started in update mode, goes to that port.
    void plugOtherBootLoader(const QString &port, const std::string &node = std::string())
    {
        const QList<int> out = keyboardsOut();
        if (out.isEmpty())
            return;
        const int keyboard = out.at(pickInt(0, out.size() - 1));
        m_keyboards[keyboard].updateMode = true;
        plugArrival(keyboard, true, port, node);
    }

    // A boot loader is pulled and another keyboard's plugged in its place: the same node, the same port.
    void replaceBootLoader(const QString &port)
    {
        QList<int> loaders;
        for (int i : pluggedArrivals(true)) {
            if (port.isEmpty() || m_arrivals[i].port == port)
                loaders.append(i);
        }
        if (loaders.isEmpty() || keyboardsOut().isEmpty())
            return;
        const int old = loaders.at(pickInt(0, loaders.size() - 1));
        const std::string node = m_arrivals[old].path;
        const QString at = m_arrivals[old].port;
        leave(old);
        plugOtherBootLoader(at, node);
    }

    // While the program is down, another keyboard's boot loader goes to a noted port.
    void foreignBootLoaderOnNotedPort()
    {
        const QStringList ports = freePorts();
        QStringList noted;
        for (const Note &n : qAsConst(m_notes)) {
            if (ports.contains(n.port))
                noted.append(n.port);
        }
        if (noted.isEmpty())
            return;
        const int before = m_arrivals.size();
        plugOtherBootLoader(noted.at(pickInt(0, noted.size() - 1)));
        if (m_arrivals.size() > before)
            ++m_tally[QStringLiteral("a boot loader put on a noted port while the program was down")];
    }

    // While the program is down a boot loader goes to a noted port: the noted keyboard's own (of its serial number,
    // in update mode) or another keyboard's.
    void bootLoaderOnANotedPort()
    {
        const QStringList ports = freePorts();
        QList<Note> noted;
        for (const Note &n : qAsConst(m_notes)) {
            if (ports.contains(n.port))
                noted.append(n);
        }
        if (noted.isEmpty())
            return;
        const Note n = noted.at(pickInt(0, noted.size() - 1));
        for (int keyboard : keyboardsOut()) {
            if (m_keyboards[keyboard].updateMode && m_keyboards[keyboard].sameSerial(n.model, n.serial)
                && pickInt(0, 1) == 0) {
                plugArrival(keyboard, true, n.port);
                ++m_tally[QStringLiteral("a noted keyboard's boot loader found at a start")];
                return;
            }
        }
        const int before = m_arrivals.size();
        plugOtherBootLoader(n.port);
        if (m_arrivals.size() > before)
            ++m_tally[QStringLiteral("another boot loader found on a noted port at a start")];
    }

    // The program is killed, a boot loader goes to a noted port meanwhile, and at the next start Upgrade is pressed
    // on the row of that port's note.
    void startWithBootLoader()
    {
        step(QStringLiteral("the program is killed"));
        startProgram(true, true);
        for (const Arrival &a : qAsConst(m_arrivals)) {
            if (!a.plugged || !a.bootLoader || a.run != m_run)
                continue;
            for (const Note &n : qAsConst(m_notes)) {
                if (n.port == a.port) {
                    openTheWindow();
                    pressUpgrade(n.model, n.serial);
                    return;
                }
            }
        }
    }

    // The notifications of boot loaders, the mouse and removals are lost from now on in this run. Upgrade is pressed
    // on a row of a keyboard in update mode, whose boot loader is pulled during the transfer; then a boot loader takes
    // the cut one's node on its port, in time or late, and Upgrade is pressed on that port's note's row.
    void cutThenUnheard()
    {
        DUpdateFirmwareDia *shown = dialog();
        if (!shown)
            return;
        m_deaf = true;
        step(QStringLiteral("notifications of boot loaders, the mouse and removals are lost from now on"));
        QList<UpdateFirmwareInfoItem *> inUpdateMode;
        for (UpdateFirmwareInfoItem *row : shown->rows()) {
            if (upgradeButton(row)->isVisibleTo(row) && upgradeButton(row)->isEnabled() && !row->keyboardAnswers())
                inUpdateMode.append(row);
        }
        if (inUpdateMode.isEmpty())
            return;
        for (int i : pluggedArrivals(true))
            hidsim::device(m_arrivals[i].id).unplugAfterWrites(pickInt(1, 300));
        const int anchorsBefore = m_anchors.size();
        UpdateFirmwareInfoItem *row = inUpdateMode.at(pickInt(0, inUpdateMode.size() - 1));
        pressUpgrade(row->getHidName(), row->getSn());
        settle();
        const QStringList ports = freePorts();
        QList<Anchor> cuts;
        for (int i = anchorsBefore; i < m_anchors.size(); ++i) {
            const Anchor &x = m_anchors[i];
            if (x.keyboard < 0 && x.run == m_run && ports.contains(x.port) && !nodeHeld(x.node))
                cuts.append(x);
        }
        if (cuts.isEmpty() || !m_window)
            return;
        const Anchor cut = cuts.at(pickInt(0, cuts.size() - 1));
        const quint32 since = m_clock->tickCount() - cut.at;
        if (pickInt(0, 2) != 0) {
            if (since <= kWindowMs)
                advance(int(kWindowMs - since) + pickInt(1, 60000));
            ++m_tally[QStringLiteral("unheard, a boot loader on a cut one's node more than 5 s after the cut")];
        } else if (since < kWindowMs - 500) {
            advance(pickInt(0, int(kWindowMs - 500 - since)));
            ++m_tally[QStringLiteral("unheard, a boot loader on a cut one's node within 5 s of the cut")];
        }
        plugOtherBootLoader(cut.port, cut.node);
        settle();
        for (const Note &n : qAsConst(m_notes)) {
            if (n.port == cut.port && (cut.model.isEmpty() || n.model == cut.model)) {
                openTheWindow();
                pressUpgrade(n.model, n.serial);
                return;
            }
        }
    }

    // A keyboard in application mode is told to restart and pulled out before it restarts; soon after it answers on
    // another port, is pulled again, and within 5 s of its first leaving another keyboard's boot loader comes on the
    // port it left. Upgrade is pressed on that port's note's row.
    void backAfterLeaving()
    {
        QList<int> candidates;
        for (int i = 0; i < m_keyboards.size(); ++i) {
            const Keyboard &k = m_keyboards[i];
            if (k.arrival >= 0 && !m_arrivals[k.arrival].bootLoader && !k.awaited)
                candidates.append(i);
        }
        if (candidates.isEmpty() || freePorts().isEmpty() || !m_window)
            return;
        const int keyboard = candidates.at(pickInt(0, candidates.size() - 1));
        const Keyboard &k = m_keyboards[keyboard];
        const QString port = m_arrivals[k.arrival].port;
        openTheWindow();
        m_pullBeforeRestart = true;
        const int anchorsBefore = m_anchors.size();
        pressUpgrade(k.model, k.serial);
        followRestartReports();
        m_pullBeforeRestart = false;
        if (m_anchors.size() == anchorsBefore || m_anchors.last().keyboard != keyboard || k.arrival >= 0)
            return; // another row was pressed, or the keyboard was not told
        const quint32 leftAt = m_anchors.last().at;
        settle();
        advance(pickInt(100, 1500));
        const QStringList ports = freePorts();
        QStringList elsewhere = ports;
        elsewhere.removeAll(port);
        if (elsewhere.isEmpty() || !ports.contains(port))
            return;
        plugKeyboard(keyboard, elsewhere.at(pickInt(0, elsewhere.size() - 1)));
        settle();
        if (k.arrival < 0)
            return;
        leave(k.arrival);
        settle();
        const quint32 since = m_clock->tickCount() - leftAt;
        if (since > kWindowMs - 500 || !freePorts().contains(port))
            return;
        advance(pickInt(0, int(kWindowMs - 500 - since)));
        const int before = m_arrivals.size();
        plugOtherBootLoader(port);
        if (m_arrivals.size() == before)
            return;
        ++m_tally[QStringLiteral("a boot loader within 5 s of a keyboard's leaving, the keyboard back meanwhile")];
        settle();
        openTheWindow();
        pressUpgrade(k.model, k.serial);
    }

    // After a keyboard told to restart left its port, or a transfer there was cut off, the port gets a boot loader
    // (the keyboard's own or another's): more than 5 s later, within the 5 s, or within the 5 s after the mouse came
    // and went there.
    void followALeaving()
    {
        const QStringList ports = freePorts();
        QList<Anchor> leavings;
        for (const Anchor &x : qAsConst(m_anchors)) {
            if (x.run == m_run && ports.contains(x.port))
                leavings.append(x);
        }
        if (leavings.isEmpty())
            return;
        const Anchor left = leavings.at(pickInt(0, leavings.size() - 1));
        const quint32 since = m_clock->tickCount() - left.at;
        const QString what = left.keyboard < 0 ? QStringLiteral("a cut") : QStringLiteral("a keyboard's leaving");
        switch (pickInt(0, 2)) {
        case 0:
            if (since <= kWindowMs)
                advance(int(kWindowMs - since) + pickInt(1, 20000));
            ++m_tally[QStringLiteral("a boot loader more than 5 s after %1").arg(what)];
            break;
        case 1:
            if (since > kWindowMs - 500)
                return;
            advance(pickInt(0, int(kWindowMs - 500 - since)));
            ++m_tally[QStringLiteral("a boot loader within 5 s of %1").arg(what)];
            break;
        default:
            if (since > 1000 || !visitWithTheMouse(left.port))
                return;
            ++m_tally[QStringLiteral("the mouse on the port within 5 s of %1").arg(what)];
            break;
        }
        const int own = left.keyboard;
        if (own >= 0 && m_keyboards[own].arrival < 0 && m_keyboards[own].updateMode && pickInt(0, 1) == 0)
            plugArrival(own, true, left.port);
        else
            plugOtherBootLoader(left.port);
    }

    // The mouse comes to the port, the program hears it, and it leaves again, all within 4 s; false when it is in
    // use.
    bool visitWithTheMouse(const QString &port)
    {
        if (m_mouse >= 0)
            return false;
        advance(pickInt(300, 900));
        const int mouse = plugArrival(-1, false, port);
        settle();
        advance(pickInt(1000, 2200));
        leave(mouse);
        settle();
        advance(pickInt(200, 900));
        return true;
    }

    void openTheWindow()
    {
        if (!dialog() && m_window) {
            step(QStringLiteral("open the window from the settings"));
            m_window->onFirmwareUpgradeCheck();
            settle();
        }
    }

    // A keyboard whose serial number is noted, pulled before it restarted, answers on another port than the noted
    // one, and is upgraded there.
    void answerElsewhere()
    {
        const QStringList ports = freePorts();
        for (int keyboard : keyboardsOut()) {
            const Keyboard &k = m_keyboards[keyboard];
            const auto noted = std::find_if(m_notes.cbegin(), m_notes.cend(),
                [&k](const Note &n) { return k.sameSerial(n.model, n.serial); });
            if (k.updateMode || noted == m_notes.cend())
                continue;
            QStringList elsewhere = ports;
            elsewhere.removeAll(noted->port);
            if (elsewhere.isEmpty())
                return;
            plugKeyboard(keyboard, elsewhere.at(pickInt(0, elsewhere.size() - 1)));
            settle();
            ++m_tally[QStringLiteral("a noted keyboard answering on another port")];
            openTheWindow();
            pressUpgrade(k.model, k.serial);
            return;
        }
    }

    // A noted keyboard waits in update mode on its port (put back there with the window closed when it is out); a
    // second keyboard of its serial number comes on the node the first one had, and is upgraded first.
    void secondOnNotedNode()
    {
        const QStringList ports = freePorts();
        for (const Note &n : qAsConst(m_notes)) {
            if (!n.sure || n.node.empty() || nodeHeld(n.node))
                continue;
            int noted = -1;
            int second = -1;
            for (int i = 0; i < m_keyboards.size(); ++i) {
                const Keyboard &k = m_keyboards[i];
                if (!k.sameSerial(n.model, n.serial))
                    continue;
                const bool waiting
                    = k.arrival >= 0 && m_arrivals[k.arrival].bootLoader && m_arrivals[k.arrival].port == n.port;
                if (waiting || (k.arrival < 0 && k.updateMode && ports.contains(n.port)))
                    noted = i;
                else if (k.arrival < 0 && !k.updateMode)
                    second = i;
            }
            if (noted < 0 || second < 0 || ports.size() < 2)
                continue;
            if (m_keyboards[noted].arrival < 0) {
                closeWindow();
                plugArrival(noted, true, n.port);
                settle();
            }
            const QStringList others = freePorts();
            if (others.isEmpty() || nodeHeld(n.node))
                return;
            plugKeyboard(second, others.at(pickInt(0, others.size() - 1)), n.node);
            settle();
            ++m_tally[QStringLiteral("a second keyboard of one serial number on the noted node")];
            openTheWindow();
            pressUpgrade(n.model, n.serial);
            return;
        }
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

    // Upgrade on a row that offers it; one of that model and serial number when there is one.
    void pressUpgrade(const QString &model = QString(), const QString &serial = QString())
    {
        DUpdateFirmwareDia *shown = dialog();
        if (!shown)
            return;
        QList<UpdateFirmwareInfoItem *> ready;
        QList<UpdateFirmwareInfoItem *> preferred;
        for (UpdateFirmwareInfoItem *row : shown->rows()) {
            if (!upgradeButton(row)->isVisibleTo(row) || !upgradeButton(row)->isEnabled())
                continue;
            ready.append(row);
            if (row->getHidName() == model && row->getSn() == serial)
                preferred.append(row);
        }
        if (!preferred.isEmpty())
            ready = preferred;
        if (ready.isEmpty())
            return;
        UpdateFirmwareInfoItem *row = ready.at(pickInt(0, ready.size() - 1));
        step(QStringLiteral("Upgrade on the row of %1 %2 (%3, showing %4)")
                 .arg(row->getHidName(), row->getSn().right(6), row->getHidPath(), shownVersion(row)));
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
                const QString model = flashModel(device.flash());
                if (whole)
                    m_wholeWrites.append({ i, model, row });
                const int keyboard = a.keyboard;
                const QString port = a.port;
                const std::string info = flashInfo(device.flash());
                leave(i);
                if (!whole || keyboard < 0)
                    continue;
                // The note of that model on that port ends; the keyboard comes back with what it took.
                for (Note &n : m_notes) {
                    if (n.model == model && n.port == port)
                        n.sure = false;
                }
                Keyboard &k = m_keyboards[keyboard];
                k.info = info;
                k.updateMode = false;
                plugKeyboard(keyboard, port);
                continue;
            }
        }
        followRestartReports();
    }

    // Which built-in image a block report carries: its model, or empty when it fits both or neither.
    QString blockModel(const hidsim::WriteRecord &record) const
    {
        const int block = (record.at(3) << 8) | record.at(4);
        const int bytes = record.at(5) - 2;
        QString found;
        for (auto it = m_images.cbegin(); it != m_images.cend(); ++it) {
            bool same = bytes > 0 && bytes <= kBlockBytes;
            for (int i = 0; same && i < bytes && block * kBlockBytes + i < it.value().size(); ++i)
                same = quint8(~record.at(size_t(6 + i))) == quint8(it.value().at(block * kBlockBytes + i));
            if (same && !found.isEmpty())
                return QString();
            if (same)
                found = it.key();
        }
        return found;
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
                if (a.bootLoader) {
                    ++a.reportsTaken;
                    const bool block = log[i].command() == vuq::cmd::FirmwareBlock
                        && !(log[i].at(3) == 0xFF && log[i].at(4) == 0xFF);
                    a.written[m_run].insert(block ? blockModel(log[i]) : QString());
                } else if (a.keyboard >= 0 && log[i].command() == vuq::cmd::EnterBootLoader
                    && !std::any_of(m_told.cbegin(), m_told.cend(),
                        [&a](const std::pair<int, int> &t) { return t.first == a.keyboard; })) {
                    m_told.append({ a.keyboard, m_run });
                }
            }
        }
        m_logSeen = log.size();
    }

    // The keyboards that a restart report reached since the last look.
    void followRestartReports()
    {
        takeWrites();
        while (!m_told.isEmpty()) {
            const std::pair<int, int> told = m_told.takeFirst();
            restartReported(told.first, told.second);
        }
    }

    // The keyboard was told to restart in its boot loader in run `run`: it was noted on its port just before.
    void restartReported(int keyboard, int run)
    {
        Keyboard &k = m_keyboards[keyboard];
        const int index = k.arrival;
        if (index < 0 || m_arrivals[index].bootLoader)
            return;
        const QString port = m_arrivals[index].port;
        m_notes.erase(std::remove_if(m_notes.begin(), m_notes.end(),
                          [&](const Note &n) { return k.sameSerial(n.model, n.serial) && n.port == port; }),
            m_notes.end());
        m_notes.append({ k.model, k.serial, port, k.version(), m_arrivals[index].path, true });
        k.awaited = true;
        k.toldRun = run;
        k.toldPort = port;
        k.leftSinceTold = false;
        const int reaction = m_pullBeforeRestart ? 2 : pickInt(0, 7);
        m_pullBeforeRestart = false;
        if (reaction < 2) {
            step(QStringLiteral("%1 takes the restart report but stays").arg(k.name));
            m_notes.last().sure = false; // it answers on: the program may let its note go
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
        // Its boot loader's node is the lowest free one, or more often (the keyboard's other interfaces held more)
        // another than the keyboard's.
        plugArrival(keyboard, true, port, pickInt(0, 3) == 0 ? std::string() : freeNode(m_arrivals[index].path));
    }

    void settleAndCheck()
    {
        settle();
        if (!m_failure.isEmpty())
            return;
        takeWrites();
        m_failure = unpermittedWrite();
        if (!m_failure.isEmpty())
            return;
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
        m_failure = waitingWithoutRow(shown);
    }

    // A boot loader that took reports in a run without a permit of that run, or took an image no permit of that
    // run names.
    QString unpermittedWrite() const
    {
        for (int i = 0; i < m_arrivals.size(); ++i) {
            const Arrival &a = m_arrivals[i];
            for (auto it = a.written.cbegin(); it != a.written.cend(); ++it) {
                QSet<QString> permitted;
                QStringList why;
                for (const Permit &p : a.permits) {
                    if (p.run == it.key()) {
                        permitted.insert(p.model);
                        why.append(p.why);
                    }
                }
                const QString where = QStringLiteral("%1 on %2 (%3)").arg(deviceName(i), a.port,
                    QString::fromStdString(a.path));
                if (permitted.isEmpty())
                    return QStringLiteral("%1 took %2 reports (%3 blocks), unasked and under no rule")
                        .arg(where)
                        .arg(a.reportsTaken)
                        .arg(hidsim::Device(a.id).blocksTaken());
                for (const QString &model : it.value()) {
                    if (!model.isEmpty() && !permitted.contains(model))
                        return QStringLiteral("%1 took blocks of the %2 image, but only %3 permit it")
                            .arg(where, model, why.join(QStringLiteral("; ")));
                }
            }
        }
        return QString();
    }

    // While no upgrade runs or waits: a keyboard that waits in update mode on a port its note surely names has a
    // row of that note offering Upgrade, with the version it was noted with.
    QString waitingWithoutRow(DUpdateFirmwareDia *shown) const
    {
        const QList<UpdateFirmwareInfoItem *> rows = shown->rows();
        if (!shown->canClose()
            || std::any_of(rows.cbegin(), rows.cend(), [](UpdateFirmwareInfoItem *row) { return row->isUpgradeStarted(); }))
            return QString(); // an upgrade runs or waits for its keyboard: the other rows wait
        if (m_deaf)
            return QString(); // a boot loader not heard of is offered only once a look finds it
        for (const Keyboard &k : qAsConst(m_keyboards)) {
            if (k.arrival < 0 || !m_arrivals[k.arrival].bootLoader)
                continue;
            const QString port = m_arrivals[k.arrival].port;
            for (const Note &n : qAsConst(m_notes)) {
                if (!n.sure || n.port != port || !k.sameSerial(n.model, n.serial))
                    continue;
                const bool offered = std::any_of(rows.cbegin(), rows.cend(), [&n](UpdateFirmwareInfoItem *row) {
                    return row->getHidName() == n.model && row->getSn() == n.serial && upgradeButton(row)->isEnabled()
                        && upgradeButton(row)->isVisibleTo(row) && shownVersion(row) == n.version;
                });
                if (!offered)
                    return QStringLiteral("%1 waits in update mode on its noted port %2, but no row offers Upgrade "
                                          "with its noted version %3")
                        .arg(k.name, port, n.version);
            }
        }
        return QString();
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
    QMap<QString, QByteArray> m_images;
    QList<Keyboard> m_keyboards;
    QList<Arrival> m_arrivals;
    QList<Note> m_notes;
    QList<Anchor> m_anchors;
    QList<WholeWrite> m_wholeWrites;
    int m_mouse = -1;
    int m_run = 0;
    bool m_deaf = false; // the notifications of boot loaders, the mouse and removals are lost in this run
    bool m_pullBeforeRestart = false; // the next keyboard told to restart is pulled out before it restarts
    size_t m_logSeen = 0;
    QList<std::pair<int, int>> m_told; // keyboard, run
    QStringList m_steps;
    QString m_failure;
    QMap<QString, int> m_tally;
};

QTEST_MAIN(TestUpgradeRandom)
#include "tst_upgraderandom.moc"
