// The macro page's recording: key and mouse events from the global capture, their delays, the limits of a
// macro, and saving what was recorded when the recording stops.
#include "ui/mainwidget/macro/dmacropage.h"
#include "ui_dmacropage.h"

#include "data/ddatamanager.h"
#include "data/xmlfilelimits.h"
#include "data/xmlinterface.h"
#include "platform/inputcapture.h"
#include "platform/tickclock.h"
#include "ui/mainwidget/macro/dcatchkeyandmouseitem.h"
#include "ui/mainwidget/macro/dmacrolistitem.h"
#include "ui/mainwidget/macro/macrolibraryrules.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/readableonground.h"
#include "ui/widgets/themetemplate.h"

#include <QScrollBar>

#include <algorithm>

namespace {

// Where the newest row comes into view: rows are 60 px apart, less the list's height and its margins.
constexpr int kRowPitch = 60;
constexpr int kScrollMargin = 58;

const QString kDown = QStringLiteral("down");
const QString kUp = QStringLiteral("up");

// The press message of a button whose release message this is; 0 for anything else.
int pressOfRelease(int message)
{
    switch (message) {
    case vuq::MouseLeftUp:
        return vuq::MouseLeftDown;
    case vuq::MouseRightUp:
        return vuq::MouseRightDown;
    case vuq::MouseMiddleUp:
        return vuq::MouseMiddleDown;
    default:
        return 0;
    }
}

QString recordFrameStyle(const QString &border, const QString &hover)
{
    return QStringLiteral("QFrame#frame_Record{ border-radius: 8px; border: 2px solid rgb(%1);}"
                          "QFrame#frame_Record:hover{ border: 2px solid rgb(%2);}")
        .arg(border, hover);
}

} // namespace

void DMacroPage::onMouseRecviveStream(int nCode, WPARAM wParam, LPARAM lParam)
{
    Q_UNUSED(nCode)
    Q_UNUSED(lParam)
    if (!m_isRecording || m_ignoreMouseEvent)
        return;
    switch (int(wParam)) {
    case vuq::MouseLeftDown:
        recordMouseDown(QStringLiteral("Left Click Down"), vuq::MouseLeftDown);
        break;
    case vuq::MouseLeftUp:
        recordMouseUp(QStringLiteral("Left Click Up"), vuq::MouseLeftUp);
        break;
    case vuq::MouseRightDown:
        recordMouseDown(QStringLiteral("Right Click Down"), vuq::MouseRightDown);
        break;
    case vuq::MouseRightUp:
        recordMouseUp(QStringLiteral("Right Click Up"), vuq::MouseRightUp);
        break;
    case vuq::MouseMiddleDown:
        recordMouseDown(QStringLiteral("Center Click Down"), vuq::MouseMiddleDown);
        break;
    case vuq::MouseMiddleUp:
        recordMouseUp(QStringLiteral("Center Click Up"), vuq::MouseMiddleUp);
        break;
    default:
        break; // movement, double clicks, the wheel and the side buttons are not recorded
    }
}

bool DMacroPage::pressFits() const
{
    const int pendingReleases = m_keyDownMarkMap.size() + m_mouseDownMarkMap.size();
    return eventRowCount() + pendingReleases + 2 <= vuq::kLargestMacroEvents;
}

void DMacroPage::recordKeyDown(const QString &caption, int usage)
{
    m_currentMark = createEventMark();
    const quint32 now = vuq::tickClock().tickCount();
    if (m_lastEventTick != 0)
        m_eventDelay = now - m_lastEventTick;
    m_lastEventTick = now;
    m_lastKeyCode = usage;
    m_lastKeyName = caption;
    m_keyDownMarkMap.insert(usage, m_currentMark);
    appendRecordedEvent(m_currentMark, m_eventDelay, QStringLiteral("key"), usage, caption, kDown);
}

void DMacroPage::recordKeyUp()
{
    const quint32 now = vuq::tickClock().tickCount();
    m_eventDelay = now - m_lastEventTick;
    m_lastEventTick = now;
    appendRecordedEvent(m_currentMark, m_eventDelay, QStringLiteral("key"), m_lastKeyCode, m_lastKeyName, kUp);
}

void DMacroPage::recordMouseDown(const QString &name, int message)
{
    if (!pressFits())
        return;
    m_currentMark = createEventMark();
    const quint32 now = vuq::tickClock().tickCount();
    if (m_lastEventTick != 0)
        m_eventDelay = now - m_lastEventTick;
    m_lastEventTick = now;
    m_mouseDownMarkMap.insert(message, m_currentMark);
    appendRecordedEvent(m_currentMark, m_eventDelay, QStringLiteral("mouse"), message, name, kDown);
}

void DMacroPage::recordMouseUp(const QString &name, int message)
{
    // A release takes the mark of its own button's press; a release whose press was not recorded (the
    // button was held when recording started, or the press did not fit) is left out.
    const auto press = m_mouseDownMarkMap.find(pressOfRelease(message));
    if (press == m_mouseDownMarkMap.end())
        return;
    m_currentMark = press.value();
    m_mouseDownMarkMap.erase(press);
    const quint32 now = vuq::tickClock().tickCount();
    m_eventDelay = now - m_lastEventTick;
    m_lastEventTick = now;
    appendRecordedEvent(m_currentMark, m_eventDelay, QStringLiteral("mouse"), message, name, kUp);
}

bool DMacroPage::appendRecordedEvent(const QString &mark, quint32 delay, const QString &type, int keyCode,
    const QString &codeName, const QString &operateExplain)
{
    // Presses are let in only with room for their release (pressFits), so only a release can meet a full
    // list here, and a release of a recorded press always has its row.
    if (eventRowCount() >= vuq::kLargestMacroEvents)
        return false;
    quint32 shown = delay;
    if (ui->radioButton_NoDelay->isChecked())
        shown = 0;
    else if (ui->radioButton_DefaultDelay->isChecked())
        shown = quint32(ui->lineEdit_DefaultDelayNum->text().toUInt());
    shown = std::min<quint32>(shown, MaxDelayMs);

    m_macroInfoList.append(
        vuq::makeMacroEvent(mark, QString::number(shown), type, QString::number(keyCode), codeName, operateExplain));
    m_totalDelay += shown;
    showTotalDelay();
    insertEventRow(mark, int(shown), type, keyCode, codeName, operateExplain, eventRowCount());
    const int listHeight = ui->frame_11->height();
    ui->scrollArea_3->verticalScrollBar()->setValue(
        kRowPitch * m_CatchKeyAndMouseItemList.size() - listHeight - kScrollMargin);
    return true;
}

void DMacroPage::switchRecordStatus()
{
    if (m_isRecording)
        stopRecording();
    else
        startRecording();
}

void DMacroPage::applyRecordLook(bool recording)
{
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    ui->label->setStyleSheet(QStringLiteral("QLabel#label{color: rgb(%1);}")
                                 .arg(recording ? colors.TextCheckedColor : colors.TextDefaultColor));
    ui->label->setFont(m_font);
    ui->frame_Record->setStyleSheet(vuq::withRgbaForAlpha(
        recordFrameStyle(
            vuq::frameOnGround(recording ? colors.TextCheckedColor : colors.MacroBorderColor, colors.MacroLeftBgColor),
            colors.TextCheckedColor)));
    // A picture of our own: the dark strokes where the ground is light.
    ui->frame_RecordIco->setStyleSheet(vuq::picturesOnGround(
        QStringLiteral("border-image:url(:/images/macro/%1);").arg(recording ? "recordSel.png" : "recordDef.png"),
        colors.MacroLeftBgColor));
    ui->label->setText(recording ? tr("Stop") : tr("Record"));
}

void DMacroPage::startRecording()
{
    if (!m_currentMacroItem || m_currentMacroIndex.isEmpty()) {
        // A recording goes into the chosen macro, which the page chooses whenever the library holds one: say what
        // to do first, as a key function asks for a key.
        showNotice(tr("Please add a macro first"));
        return;
    }
    if (m_hookInterface.startHook(WindowsHookInterface::MacroEditorRequester) == 0)
        return;
    ui->stackedWidget_2->setCurrentWidget(ui->page_catchList);
    m_isRecording = true;
    m_keyDownMarkMap.clear();
    m_mouseDownMarkMap.clear();
    m_macroInfoList.clear();
    applyRecordLook(true);
    showNotice(tr("Start record macro"));
    m_lastEventTick = 0;
    m_eventDelay = 0;
    showTotalDelay();
    ui->frame_6->setEnabled(false);
    ui->frame_5->setEnabled(false);
    ui->frame_Center->setEnabled(false);
}

void DMacroPage::stopRecording()
{
    if (!m_hookInterface.stopHook())
        return;
    m_isRecording = false;
    applyRecordLook(false);
    showNotice(tr("Stop record macro"));
    // A press whose release was not recorded would stay held when the macro plays; the press of the click
    // that stops the recording can be one, when the pointer came onto the record button faster than the
    // page heard of it.
    const QStringList unpaired = m_keyDownMarkMap.values() + m_mouseDownMarkMap.values();
    for (const QString &mark : unpaired) {
        const QByteArray text = mark.toLatin1();
        m_macroInfoList.erase(std::remove_if(m_macroInfoList.begin(), m_macroInfoList.end(),
                                  [&](const MacroEventInfo &event) { return text == event.mark; }),
            m_macroInfoList.end());
    }
    saveRecordedEvents();
    m_macroInfoList.clear();
    m_keyDownMarkMap.clear();
    m_mouseDownMarkMap.clear();
    ui->frame_5->setEnabled(true);
    ui->frame_6->setEnabled(true);
    ui->frame_Center->setEnabled(true);
    emitMacroListHaveChanged();
}

void DMacroPage::saveRecordedEvents()
{
    const bool saved = m_macroInfoList.isEmpty() || !m_xmlInterface
        || m_xmlInterface->addMacroItems(
            m_macroFilePath.constData(), m_macroInfoList, m_currentMacroIndex.toLatin1().constData());
    // Another program took the macro out of the file while it was recorded into: what was recorded is kept.
    if (currentMacroIsGone()) {
        keepRecordingAsNewMacro();
        return;
    }
    if (saved) {
        onMacroItemMouseClicked(m_currentMacroIndex, m_currentMacroName);
        return;
    }
    // The rows show what the file holds: the macro without the events that could not be stored.
    showEventWriteFailure(tr("Save record macro failed"));
}
