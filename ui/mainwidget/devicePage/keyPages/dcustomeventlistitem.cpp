// One line of the custom-key list.
#include "ui/mainwidget/devicePage/keyPages/dcustomeventlistitem.h"

#include "data/ddatamanager.h"
#include "data/themecolors.h"
#include "hid/fixedtext.h"
#include "hid/keyassignment.h"
#include "ui/mainwidget/devicePage/assignmentcaptions.h"
#include "ui_dcustomeventlistitem.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>

namespace {

const char kLeftFrameStyle[] = "#frame_Left{border:1px solid rgb(%1);}";
// The right frame has no left border, so the two frames share the left frame's line; on hover the
// right frame's border takes the checked color.
const char kRightFrameStyle[] = "#frame_Right{border:1px solid rgb(%1);border-left:none;}"
                                "#frame_Right:hover{border:1px solid rgb(%2);border-left:none;}";
const char kLabelStyle[] = "color:rgb(%1);font:bold 10pt \"%2\";";
// The form's width of the key column.
constexpr int kKeyColumnWidth = 60;

// Texts by the stored number; a number outside the table gives an empty text.
QString fromTable(const char *const *texts, int count, int number)
{
    // A null entry also gives an empty text, for example number 7 in kMultimedia.
    if (number < 0 || number >= count || !texts[number])
        return QString();
    return DCustomEventListItem::tr(texts[number]);
}

// Entry 0 is null, so a macro with mode 0 reads "Macro:" with nothing after it.
const char *const kPlayModes[] = { nullptr, QT_TRANSLATE_NOOP("DCustomEventListItem", "Play once"),
    QT_TRANSLATE_NOOP("DCustomEventListItem", "Play multiple times"),
    QT_TRANSLATE_NOOP("DCustomEventListItem", "Continous playback on/off"),
    QT_TRANSLATE_NOOP("DCustomEventListItem", "Play while assigned key is pressed") };
// 7 is no function of the multimedia page.
const char *const kMultimedia[] = { QT_TRANSLATE_NOOP("DCustomEventListItem", "Volume Up"),
    QT_TRANSLATE_NOOP("DCustomEventListItem", "Volume Down"), QT_TRANSLATE_NOOP("DCustomEventListItem", "Mute"),
    QT_TRANSLATE_NOOP("DCustomEventListItem", "Play/Pause"), QT_TRANSLATE_NOOP("DCustomEventListItem", "Next track"),
    QT_TRANSLATE_NOOP("DCustomEventListItem", "Prev track"), QT_TRANSLATE_NOOP("DCustomEventListItem", "Stop"), nullptr,
    QT_TRANSLATE_NOOP("DCustomEventListItem", "Player"), QT_TRANSLATE_NOOP("DCustomEventListItem", "Calculator"),
    QT_TRANSLATE_NOOP("DCustomEventListItem", "Computer"), QT_TRANSLATE_NOOP("DCustomEventListItem", "Browser"),
    QT_TRANSLATE_NOOP("DCustomEventListItem", "Email") };
// 7, the sniper key, is left without a text.
const char *const kMouseFunctions[] = { QT_TRANSLATE_NOOP("DCustomEventListItem", "Mouse Left"),
    QT_TRANSLATE_NOOP("DCustomEventListItem", "Mouse Center"), QT_TRANSLATE_NOOP("DCustomEventListItem", "Mouse Right"),
    QT_TRANSLATE_NOOP("DCustomEventListItem", "Wheel Up"), QT_TRANSLATE_NOOP("DCustomEventListItem", "Wheel Down"),
    QT_TRANSLATE_NOOP("DCustomEventListItem", "Mouse left side key-Go"),
    QT_TRANSLATE_NOOP("DCustomEventListItem", "Mouse left side key-Back") };
// 1 has no text.
const char *const kShortcuts[] = { QT_TRANSLATE_NOOP("DCustomEventListItem", "Close window"), nullptr,
    QT_TRANSLATE_NOOP("DCustomEventListItem", "Show desktop"),
    QT_TRANSLATE_NOOP("DCustomEventListItem", "Open my computer"),
    QT_TRANSLATE_NOOP("DCustomEventListItem", "Lock computer"), QT_TRANSLATE_NOOP("DCustomEventListItem", "Copy"),
    QT_TRANSLATE_NOOP("DCustomEventListItem", "Cut"), QT_TRANSLATE_NOOP("DCustomEventListItem", "Stick"),
    QT_TRANSLATE_NOOP("DCustomEventListItem", "Find"), QT_TRANSLATE_NOOP("DCustomEventListItem", "New"),
    QT_TRANSLATE_NOOP("DCustomEventListItem", "Print"), QT_TRANSLATE_NOOP("DCustomEventListItem", "Save") };

// N is taken from the array, so the bound always matches the table. Text that is not a number
// gives an empty text; " 3" is trimmed to 3 and in kMultimedia gives "Play/Pause".
template <int N> QString fromTable(const char *const (&texts)[N], const QString &number)
{
    bool isNumber = false;
    const int value = number.trimmed().toInt(&isNumber);
    return isNumber ? fromTable(texts, N, value) : QString();
}

} // namespace

DCustomEventListItem::DCustomEventListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_DCustomEventListItem)
{
    ui->setupUi(this);
    changAppTheme();
}

DCustomEventListItem::~DCustomEventListItem()
{
    delete ui;
}

void DCustomEventListItem::setProfileName(const QString &name)
{
    m_profileName = name;
}

void DCustomEventListItem::setCustomEventInfo(const QMap<int, QString> &keyNames, const CustomKeyInfo &info)
{
    bool isNumber = false;
    const int code = vuq::fixedText(info.keyCode).toInt(&isNumber);
    // A key code that is not a number becomes -1, and a click on such a line reports -1.
    m_keyDec = isNumber ? code : -1;
    m_keyCharacter = vuq::fixedText(info.keyChar);
    m_customKeyInfo = info;
    m_codeNameMap = keyNames;
    // m_isElided is reset again after the caption, so in the end it only records whether the
    // description was cut.
    m_isElided = false;
    // The key column is as wide as the keyboard's widest key name, so that a key's name shows whole and the
    // columns of all lines stand in line.
    ui->label_Key->ensurePolished();
    ui->frame_Left->ensurePolished();
    const int keyWidth = keyTextWidth(ui->label_Key->font(), keyNames);
    const QMargins margins = ui->frame_Left->layout()->contentsMargins();
    // For example, with keyWidth 54, margins of 3 on each side and a frame width of 1, the frame
    // is 54 + 6 + 2 = 62 wide, since that is more than 60.
    ui->frame_Left->setFixedWidth(qMax(
        kKeyColumnWidth, keyWidth + margins.left() + margins.right() + 2 * ui->frame_Left->frameWidth()));
    showElided(ui->label_Key, m_keyCharacter, keyWidth);
    m_isElided = false;
    showElided(ui->label_CustomEvent, describe(info, keyNames, m_profileName), kDescriptionWidth);
}

int DCustomEventListItem::keyTextWidth(const QFont &font, const QMap<int, QString> &keyNames)
{
    const QFontMetrics metrics(font);
    // The widest name starts at kKeyTextWidth, so an empty map or short names give 54.
    int widest = kKeyTextWidth;
    // A name as wide as the room is elided (DDataManager::elidedText): the room is one more.
    for (const QString &name : keyNames)
        widest = qMax(widest, metrics.horizontalAdvance(name) + 1);
    return widest;
}

QString DCustomEventListItem::describe(
    const CustomKeyInfo &info, const QMap<int, QString> &keyNames, const QString &profileName)
{
    const QString value = vuq::fixedText(info.Value);
    bool isKind = false;
    const int kind = vuq::fixedText(info.operateType).toInt(&isKind);
    // A kind that is not a number is handled as KindDefault.
    switch (isKind ? kind : vuq::KindDefault) {
    case vuq::KindRemap:
        // A remap shows the target's key name; a usage missing from the map gives an empty text.
        return keyNames.value(value.toInt());
    case vuq::KindMacro:
        return tr("Macro:") + fromTable(kPlayModes, vuq::fixedText(info.mode));
    case vuq::KindCombination:
        return vuq::combinationCaption(value.toUtf8(), keyNames);
    case vuq::KindMultimedia:
        return fromTable(kMultimedia, value);
    case vuq::KindMouseFunction:
        return fromTable(kMouseFunctions, value);
    case vuq::KindDisable:
        return tr("Disable");
    case vuq::KindText:
    case vuq::KindLaunchApplication:
        return value;
    case vuq::KindProfileSwitch:
        // The profile's name comes from the caller, not from Value.
        return tr("Profile:") + profileName;
    case vuq::KindShortcut:
        return fromTable(kShortcuts, value);
    default:
        return tr("Unknow");
    }
}

void DCustomEventListItem::showElided(QLabel *label, const QString &text, int width)
{
    label->ensurePolished();
    // Whether the text was cut is found by comparing the shown text with the whole one; only a cut
    // text gets a tool tip, and an uncut one clears an old tip.
    const QString shown = DDataManager::getInstance()->elidedText(label->font(), text, width);
    m_isElided = shown != text;
    label->setText(shown);
    label->setToolTip(m_isElided ? text : QString());
}

void DCustomEventListItem::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    // The base handler runs first; the signal then carries the line's key code and caption to
    // whoever rebuilds the page.
    emit sigCustomEventItemMouseClicked(m_keyDec, m_keyCharacter);
}

void DCustomEventListItem::changAppTheme()
{
    // The left frame and the key caption use the checked color, the right frame and the
    // description use the default color.
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    ui->frame_Left->setStyleSheet(QString::fromLatin1(kLeftFrameStyle).arg(theme.TextCheckedColor));
    ui->frame_Right->setStyleSheet(
        QString::fromLatin1(kRightFrameStyle).arg(theme.TextDefaultColor, theme.TextCheckedColor));
    ui->label_Key->setStyleSheet(QString::fromLatin1(kLabelStyle).arg(theme.TextCheckedColor, theme.TextFont));
    ui->label_CustomEvent->setStyleSheet(QString::fromLatin1(kLabelStyle).arg(theme.TextDefaultColor, theme.TextFont));
}
