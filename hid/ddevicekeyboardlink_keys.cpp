// The device controller's key assignments: what each kind does on a press and a release, and macro playback.
#include "hid/ddevicekeyboardlink.h"

#include "base/logging.h"
#include "data/customkeyinfo.h"
#include "data/recordtext.h"
#include "hid/ddevicehidcmdsend.h"
#include "hid/keyassignment.h"
#include "hid/macrostep.h"
#include "hid/playmacrothread.h"
#include "platform/launcher.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

using namespace vuq;

namespace {

QByteArray valueText(const CustomKeyInfo &info)
{
    return QByteArray::fromStdString(fieldText(info.Value));
}

} // namespace

// The result is true for every kind, and the command is not used. Mouse functions are written
// straight to the mouse report by runMouseKey. Every other kind goes through runKind, and
// runKind's answer on whether to send the six-key buffer is dropped here.
bool DDeviceKeyboardLink::runAssignment(int kind, const CustomKeyInfo &info, int command, int keyCode, int pressed)
{
    Q_UNUSED(command);
    if (kind == KindMouseFunction)
        runMouseKey(fieldNumber(info.Value), pressed);
    else
        runKind(kind, info, keyCode, pressed);
    return true;
}

// Returns true only for the kinds that changed the six-key buffer: remap, combination, text and
// shortcut. The caller then writes that buffer. The other kinds act on their own, through a macro
// thread, the multimedia report, a signal or a launch, so they return false.
bool DDeviceKeyboardLink::runKind(int kind, const CustomKeyInfo &info, int keyCode, int pressed)
{
    const QByteArray value = valueText(info);
    // Parsed once for all kinds, though only remap, macro, multimedia, profile switch and shortcut
    // use it.
    const int number = fieldNumber(value);
    switch (kind) {
    case KindRemap:
        setSixKeyBuf(number, pressed);
        return true;
    case KindMacro:
        // The macro's mode and repeat count come from the assignment's own fields. The key code
        // names the playback held for that key.
        runMacroEvent(fieldNumber(info.mode), fieldNumber(info.repeatNum), number, keyCode, pressed);
        return false;
    case KindCombination:
        runKeyCombination(QString::fromUtf8(value), pressed);
        return true;
    case KindMultimedia:
        runMultimediaKey(number, pressed);
        return false;
    case KindText:
        runTextKey(QString::fromUtf8(value), pressed);
        return true;
    case KindProfileSwitch:
        emitChangProfile(number, pressed);
        return false;
    case KindLaunchApplication:
        runProgram(QString::fromUtf8(value), pressed);
        return false;
    case KindShortcut:
        runShortcutKey(number, pressed);
        return true;
    default:
        // Disabled, and kinds this program does not know: the key does nothing and is withheld.
        return false;
    }
}

// Once and Count start a playback that is not kept per key, so pressing again starts another one
// alongside it. A release reaches only a While-held playback.
void DDeviceKeyboardLink::runMacroEvent(int mode, int count, int macroIndex, int keyCode, int pressed)
{
    if (pressed == 1) {
        switch (mode) {
        case MacroOnce:
        case MacroCount:
            startMacro(mode, count, macroIndex, pressed);
            break;
        case MacroToggle:
            // Toggle: the first press starts a playback and stores it under the key. The next
            // press takes it out and hands the press to it. A third press finds nothing stored and
            // starts a new one.
            if (playMacroThread *running = m_macroThreads.take(keyCode))
                running->setPlay(mode, count, macroIndex, pressed);
            else
                m_macroThreads.insert(keyCode, startMacro(mode, count, macroIndex, pressed));
            break;
        case MacroWhileHeld:
            // A key can only hold one playback: one whose release never came is stopped, not left running.
            if (playMacroThread *stale = m_macroThreads.take(keyCode))
                stale->setPlay(mode, count, macroIndex, 0);
            m_macroThreads.insert(keyCode, startMacro(mode, count, macroIndex, pressed));
            break;
        default:
            break;
        }
    } else if (mode == MacroWhileHeld) {
        if (playMacroThread *running = m_macroThreads.take(keyCode))
            running->setPlay(mode, count, macroIndex, pressed);
    }
}

// The queued connection runs the step slot on the link's thread, where the send buffers live.
// onThreadFinished is connected before deleteLater, so it runs while the thread object still
// exists. The macro source is set before setPlay receives the press.
playMacroThread *DDeviceKeyboardLink::startMacro(int mode, int count, int macroIndex, int pressed)
{
    // A child of the link, so that a link that ends stops its playbacks; a finished one is deleted.
    auto *thread = new playMacroThread(this, this);
    connect(thread, &playMacroThread::sigPlayMacroKeyDecSend, this, &DDeviceKeyboardLink::onPlayMacroKeyDecSend,
        Qt::QueuedConnection);
    connect(thread, &QThread::finished, this, &DDeviceKeyboardLink::onThreadFinished);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->setMacroSource(m_xml, m_profilePath.constData(), m_currentProfileIndex);
    thread->setPlay(mode, count, macroIndex, pressed);
    return thread;
}

// Every usage of the combination is pressed or released together in the six-key buffer. The caller
// sends it.
void DDeviceKeyboardLink::runKeyCombination(QString text, int pressed)
{
    for (int usage : combinationUsages(text.toLatin1()))
        setSixKeyBuf(usage, pressed);
}

// The device's held-key answer is ORed in, so the assignment never clears bits the device already
// reports. For example, with an answer of 0x02 and an assigned value of 0x08 at the same byte, a
// press sends 0x0A and the release sends 0x02.
void DDeviceKeyboardLink::runMultimediaKey(int function, int pressed)
{
    const MultimediaFunction target = multimediaFunction(function);
    const auto byte = static_cast<size_t>(target.byte);
    m_multimediaAssigned[byte] = pressed == 1 ? target.value : 0;
    m_multimediaSendBuffer[byte] = static_cast<unsigned char>(m_heldKeyAnswer[byte] | m_multimediaAssigned[byte]);
    // A held key's assignment goes out with the answer to its report.
    if (!m_decodingHeldKeys)
        m_cmdSend->sendMultimediaWebToolData(m_multimediaSendBuffer.data());
}

// Unlike a button function on the mouse itself, this is written to the device at once.
void DDeviceKeyboardLink::runMouseKey(int function, int pressed)
{
    m_mouseSendState.applyFunction(function, pressed == 1);
    m_cmdSend->writeMouseKey(m_mouseSendState.bytes().data());
}

// On a press the text goes to the clipboard, then the paste chord follows the key down and up.
// Without a GUI application only a warning is logged, and the chord still goes out and pastes
// whatever the clipboard holds.
void DDeviceKeyboardLink::runTextKey(QString text, int pressed)
{
    if (pressed == 1) {
        if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            app->clipboard()->setText(text);
        else
            qCWarning(lcHid) << "no clipboard for a text assignment";
    }
    for (int usage : pasteUsages())
        setSixKeyBuf(usage, pressed);
}

// Only a press switches the profile; a release does nothing.
void DDeviceKeyboardLink::emitChangProfile(int profileIndex, int pressed)
{
    if (pressed == 1)
        emit sigCustomEventChangProfile(profileIndex);
}

void DDeviceKeyboardLink::runProgram(QString path, int pressed)
{
    if (pressed == 1)
        launcher().launch(path);
}

// The close-window shortcut is handled this way only on a press and only while the program has an
// active window. Every other case, including that key's release, presses or releases the chord as
// the key goes.
void DDeviceKeyboardLink::runShortcutKey(int shortcut, int pressed)
{
    qCDebug(lcHid).noquote()
        << "------------------------------------------ ***Start*** ------------------------------------------ flag:"
        << pressed;
    const QVector<int> chord = shortcutUsages(shortcut);
    if (shortcut == kShortcutCloseWindow && pressed == 1) {
        QWidget *active = QApplication::activeWindow();
        qCDebug(lcHid).noquote() << "---------------------------------- *** GetActiveWindow:" << active;
        if (active) {
            // Closing the program's own window minimises the program instead.
            for (int usage : chord)
                setSixKeyBuf(usage, 0);
            emit sigCloseWindowForThis();
            return;
        }
    }
    for (int usage : chord)
        setSixKeyBuf(usage, pressed);
}

// Key steps are sent at once. Mouse steps are recorded twice: in the shared mouse state, and per
// playback under the sending thread. onThreadFinished can then release only what that playback
// held. Clearing the wheel before the write keeps a past scroll out of a button step.
void DDeviceKeyboardLink::onPlayMacroKeyDecSend(int sendType, int keyDec, int keyFlags)
{
    if (m_closing || !m_cmdSend)
        return;
    if (sendType == MacroStep::Key) {
        setSixKeyBuf(keyDec, keyFlags);
        m_cmdSend->writeSixKey(m_keySendBuffer.data());
        return;
    }
    m_mouseSendState.setButtons(keyDec, keyFlags == 1);
    m_macroButtons[sender()].setButtons(keyDec, keyFlags == 1);
    m_mouseSendState.clearWheel();
    m_cmdSend->writeMouseKey(m_mouseSendState.bytes().data());
}

void DDeviceKeyboardLink::onThreadFinished()
{
    // The record is taken before the closing check, so a finished playback's entry is dropped even
    // when nothing is sent.
    const MouseSendState heldButtons = m_macroButtons.take(sender());
    if (m_closing || !m_cmdSend)
        return;
    // Every key of the program's report is released, also keys the user still holds.
    m_keySendBuffer.clear();
    m_cmdSend->writeSixKey(m_keySendBuffer.data());
    // A button is released only when the playback held it: a key or another playback may hold it as well.
    if (heldButtons.buttons() != 0) {
        m_mouseSendState.releaseHolds(heldButtons);
        m_cmdSend->writeMouseKey(m_mouseSendState.bytes().data());
    }
}
