// The key combination page: a chord of one or two modifiers and one ordinary key, fed key by key.
#include "ui/mainwidget/devicePage/keyPages/dkeycombinationpage.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "hid/keyassignment.h"
#include "hid/keysendbuffer.h"
#include "hid/windowshookinterface.h"
#include "ui/mainwidget/devicePage/assignmentcaptions.h"
#include "ui_dkeycombinationpage.h"

#include <QEvent>
#include <QLineEdit>

namespace {

// A chord holds at most two modifiers; a third name is refused.
constexpr int MaxHeldNames = 2;

} // namespace

DKeyCombinationPage::DKeyCombinationPage(QWidget *parent)
    : KeyAssignmentPage(parent)
    , ui(new Ui_DKeyCombinationPage)
    , m_hook(new WindowsHookInterface(this))
{
    ui->setupUi(this);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    ui->lineEdit_keyCombination->installEventFilter(this);
    setButtonRow(ui->frame, ui->pushButton_OK, ui->pushButton_Cancel);
    changAppTheme();
}

DKeyCombinationPage::~DKeyCombinationPage()
{
    delete ui;
}

int DKeyCombinationPage::modifierBit(int usage)
{
    // A modifier's bit is its offset from the first modifier usage; an offset without a modifier
    // name gives 0, which marks an ordinary key. For example, offset 1 gives bit value 2.
    const int bit = usage - vuq::kFirstModifierUsage;
    return vuq::modifierName(bit).isEmpty() ? 0 : 1 << bit;
}

QString DKeyCombinationPage::modifierName(int usage)
{
    return vuq::modifierName(usage - vuq::kFirstModifierUsage);
}

void DKeyCombinationPage::setInterface(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    KeyAssignmentPage::setInterface(hidInterface, xml);
    ui->lineEdit_keyCombination->setFocus();
}

void DKeyCombinationPage::setKeyNameMap(const QMap<int, QString> &keyCodeNameMap)
{
    m_keyCodeNameMap = keyCodeNameMap;
}

// Clears the caption, the names and both halves of the chord; whether a capture has started is
// left to setKey.
void DKeyCombinationPage::clearChord()
{
    ui->lineEdit_keyCombination->clear();
    m_names.clear();
    m_nameCount = 0;
    m_SpeciaKeyDec = 0;
    m_NormalKeyDec = 0;
}

void DKeyCombinationPage::loadCustomKeyInfo()
{
    // The on-screen keyboard's held keys are reset, since a new page starts with no chord in
    // progress.
    emit sigSoftKeyboardClickedKeyReset();
    clearChord();
    CustomKeyInfo info;
    if (!readAssignment(vuq::KindCombination, info))
        return;
    const QByteArray value = QByteArray::fromStdString(vuq::fieldText(info.Value));
    // A capture may have shortened the field; a stored chord is always shown whole.
    ui->lineEdit_keyCombination->setMaxLength(32767);
    ui->lineEdit_keyCombination->setText(vuq::combinationCaption(value, m_keyCodeNameMap));
    ui->lineEdit_keyCombination->setFocus();
}

void DKeyCombinationPage::setAutoSaveMode(int mode)
{
    m_autoSaveMode = mode;
    ui->frame->setVisible(mode != 1);
}

void DKeyCombinationPage::clearKeyText()
{
    ui->lineEdit_keyCombination->clear();
}

void DKeyCombinationPage::addName(const QString &name)
{
    // A modifier pressed twice is shown and counted once.
    if (m_names.contains(name))
        return;
    m_names << name;
    m_nameCount = m_names.size();
    const QString text = m_names.join(QLatin1Char('+'));
    ui->lineEdit_keyCombination->setMaxLength(text.size());
    ui->lineEdit_keyCombination->setText(text);
}

void DKeyCombinationPage::setKey(int keyDec)
{
    // The first key after a finished or cancelled chord clears the old caption and values.
    if (!m_captureStarted)
        clearChord();
    m_captureStarted = true;
    const int bit = modifierBit(keyDec);
    if (m_nameCount == 0 && bit == 0) {
        // A chord may not begin with an ordinary key.
        emit sigSoftKeyboardClickedKeyReset();
        return;
    }
    qCDebug(lcUi) << "--------------------------charDec:" << keyDec << " SpeciaKeyDec:" << bit;
    // Example: Ctrl gives a name count of 1 and sets the mask bit. A then ends the chord: the
    // field reads "Ctrl+A", the count and names are cleared, and the code falls through, adding
    // nothing more because its bit is 0.
    if (m_nameCount > 0 && bit == 0) {
        // The ordinary key ends the chord; one without a caption ends it without a key.
        m_captureStarted = false;
        if (m_keyCodeNameMap.contains(keyDec)) {
            m_NormalKeyDec = keyDec;
            const QString caption = m_keyCodeNameMap.value(keyDec);
            qCDebug(lcUi) << "---- KeyCombinationPag => Read usb info data[8]) strKeyChar:" << caption;
            addName(caption);
            // The names are cleared but the field keeps the caption; the next key finds the
            // capture ended and clears it.
            m_nameCount = 0;
            m_names.clear();
            emit sigSoftKeyboardClickedKeyReset();
            if (m_autoSaveMode == 1)
                saveChord();
        }
    }
    // Two modifiers are already held, so a third is refused and the on-screen keyboard is told to
    // release that key.
    if (m_nameCount == MaxHeldNames) {
        emit sigResetSoftKeyStatusToDefault(keyDec);
        return;
    }
    m_SpeciaKeyDec |= bit;
    qCDebug(lcUi) << "---- KeyCombinationPag => Read usb info data[5]) charDec:" << bit;
    if (bit != 0)
        addName(modifierName(keyDec));
}

void DKeyCombinationPage::saveChord()
{
    // A chord needs at least one modifier and an ordinary key; a partial one is not stored.
    if (m_SpeciaKeyDec == 0 || m_NormalKeyDec == 0)
        return;
    // The value is "mask,usage"; for example, modifiers with bits 0 and 1 and usage 4 give "3,4".
    const QByteArray value = QByteArray::number(m_SpeciaKeyDec) + ',' + QByteArray::number(m_NormalKeyDec);
    // Cleared before storing, so a second OK stores nothing.
    m_SpeciaKeyDec = 0;
    m_NormalKeyDec = 0;
    storeAssignment(vuq::KindCombination, "1", "1", value);
    emit sigSoftKeyboardClickedKeyReset();
}

void DKeyCombinationPage::updataAllUI()
{
    ui->retranslateUi(this);
}

void DKeyCombinationPage::applyPageTheme(const ThemeColors &theme)
{
    setStyleSheet(fieldPageStyle(theme, QStringLiteral("QLineEdit")));
}

bool DKeyCombinationPage::eventFilter(QObject *watched, QEvent *event)
{
    // As on the remap page, the key field's focus installs or removes the capture, here for the
    // combination requester.
    followCaptureFocus(watched, event, ui->lineEdit_keyCombination, m_hook, WindowsHookInterface::CombinationRequester,
        "Combination Key", [this](bool focused) { emit sigChangKeyOrCombinationKeyFocusIn(focused); });
    return KeyAssignmentPage::eventFilter(watched, event);
}

void DKeyCombinationPage::save()
{
    saveChord();
}

void DKeyCombinationPage::cancel()
{
    // The on-screen keyboard and the chord are reset before the base cancel, so a half-made chord
    // does not survive the cancel.
    emit sigSoftKeyboardClickedKeyReset();
    clearChord();
    KeyAssignmentPage::cancel();
}
