// One key of an on-screen keyboard: the key picker's (type 0) and the onboard editor's (type 1).
#include "ui/mainwidget/devicePage/keyPages/softkeyboardbutcustom.h"

#include "base/logging.h"
#include "ui/mainwidget/devicePage/keyPages/keycaptionfit.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QRegion>
#include <QStyle>
#include <QToolTip>

namespace {

constexpr int UsageLeftAlt = 226;
constexpr int UsageRightAlt = 230;
constexpr int UsageLeftWindows = 227;
constexpr int UsageMenu = 101;
constexpr int UsageLang1 = 144;
constexpr int UsageLang2 = 145;

// Templates for changAppTheme, each taking one "r,g,b" text as %1. A selected picker key (type 0)
// is underlined and a selected onboard key (type 1) is framed. Both types share the normal text
// and the background template.
const char SelectedText0[] = "color:rgb(%1); font: normal 8pt; border-bottom: 1px solid rgb(%1); border-radius:3px;";
const char SelectedText1[] = "color:rgb(%1); font: normal 8pt; border: 1px solid rgb(%1); border-radius:3px;";
const char NormalText[] = "color:rgb(%1); font: normal 8pt; border-bottom: 0px solid #7F8386; border-radius:3px;";
const char Background[] = "background-color:rgb(%1);";
// Used only by fitCaption. A name with this prefix loses it when too wide, except "Num Lock",
// which has its own keycap short forms.
const char KeypadPrefix[] = "Num ";
const char NumLockName[] = "Num Lock";

} // namespace

// The literal colours are the look until changAppTheme first runs, and showLook(false) applies the
// normal one at once. Only an onboard key filters its own events, which is how its right click
// becomes a signal.
SoftKeyboardButCustom::SoftKeyboardButCustom(int buttonType, QWidget *parent)
    : QToolButton(parent)
    , m_buttonType(buttonType)
    , m_selectedText0(
          QStringLiteral("color:#FF3135; font: normal 8pt; border-bottom: 1px solid #FF3135; border-radius:3px;"))
    , m_selectedText1(QStringLiteral("color:#FF3135; font: normal 8pt; border: 1px solid #FF3135; border-radius:3px;"))
    , m_normalText0(QStringLiteral("color:#c3c3c3; font: normal 8pt; border-bottom: 0px solid #7F8386; border-radius:3px;"))
    , m_normalText1(QStringLiteral("color:#f5f5f5; font: normal 8pt; border-bottom: 0px solid #7F8386; border-radius:3px;"))
    , m_background0(QStringLiteral("background-color:#4b4b4b;"))
    , m_background1(QStringLiteral("background-color:#1e1e1e;"))
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    showLook(false);
    if (m_buttonType == OnboardButton)
        installEventFilter(this);
}

void SoftKeyboardButCustom::setButtonSize(int width, int height)
{
    m_width = width;
    m_height = height;
    setFixedSize(width, height);
    // A hidden key gets its resize event only when shown.
    fitCaption();
    // The mask is built from m_width and m_height, so it must follow their assignment.
    applySplitMask();
}

bool SoftKeyboardButCustom::showsGlyph(int keyDec)
{
    return keyDec == UsageLeftWindows || keyDec == UsageMenu;
}

// m_keyCharacter is kept as given whatever the caption becomes. The key code alone picks a glyph
// or a fixed caption, and any other code shows the character itself.
void SoftKeyboardButCustom::setKeyInfo(int keyDec, QString keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
    switch (keyDec) {
    case UsageLeftWindows:
    case UsageMenu:
        qCDebug(lcUi) << "--------------------------Dec:" << keyDec;
        showCaption(QString(QChar(keyDec == UsageLeftWindows ? WindowsGlyph : MenuGlyph)));
        break;
    case UsageLang2:
        showCaption(tr("Chinese"));
        break;
    case UsageLang1:
        showCaption(tr("Korean/English"));
        break;
    case UsageLeftAlt:
    case UsageRightAlt:
        showCaption(QStringLiteral("Alt"));
        break;
    default:
        showCaption(keyCharacter);
        break;
    }
}

// m_showText keeps the text as given. A picker key with a glyph keeps showing its glyph for any
// non-empty text, while an onboard key shows the text itself. An empty text shows an empty
// caption.
void SoftKeyboardButCustom::setShowText(QString text)
{
    m_showText = text;
    if (m_buttonType == SoftKeyboardButton && !text.isEmpty() && showsGlyph(m_keyDec))
        showCaption(QString(QChar(m_keyDec == UsageLeftWindows ? WindowsGlyph : MenuGlyph)));
    else
        showCaption(text);
}

void SoftKeyboardButCustom::showCaption(const QString &caption)
{
    m_caption = caption;
    fitCaption();
}

void SoftKeyboardButCustom::fitCaption()
{
    // Refitting calls setFont, which sends a FontChange to changeEvent and would call this again;
    // the flag stops that loop.
    if (m_fitting)
        return;
    m_fitting = true;
    // The style sheet's font applies from the first polish on.
    ensurePolished();
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    // The room is the width less the frame on both sides: a 40-pixel key with a 1-pixel frame
    // gives 38.
    const int room = width() - 2 * frame;
    QFont font = this->font();
    // Measuring starts from the unstretched width of a copy of the font, so a key condensed by an
    // earlier fit can widen again when the room grows.
    font.setStretch(QFont::Unstretched);
    QString caption = m_caption;
    // A keypad key too narrow for its name shows the legend of its keycap ("Num 7" shows "7").
    if (QFontMetrics(font).horizontalAdvance(caption) > room && caption.startsWith(QLatin1String(KeypadPrefix))
        && caption != QLatin1String(NumLockName))
        caption = caption.mid(int(qstrlen(KeypadPrefix)));
    // Other names too long for the key show their keycap short form, whole in the tool tip.
    const vuq::FittedKeyCaption fitted = vuq::fitKeyCaption(font, caption, room);
    const QString shown = fitted.text;
    // The widget's font is replaced only when the stretch differs, which spares a FontChange on
    // every fit.
    if (this->font().stretch() != fitted.stretch) {
        font.setStretch(fitted.stretch);
        setFont(font);
    }
    // A single ampersand would mark a shortcut letter.
    setText(QString(shown).replace(QLatin1Char('&'), QStringLiteral("&&")));
    // The tip is compared with m_caption, not with the stripped caption: "Num 7" shown as "7" gets
    // "Num 7" as its tip. A caption shown whole gets no tip.
    setToolTip(shown == m_caption ? QString() : m_caption);
    m_fitting = false;
}

void SoftKeyboardButCustom::resizeEvent(QResizeEvent *event)
{
    QToolButton::resizeEvent(event);
    // The room depends on the width, so every resize refits.
    fitCaption();
}

void SoftKeyboardButCustom::changeEvent(QEvent *event)
{
    QToolButton::changeEvent(event);
    // A style sheet or font change alters the measured width of the text.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitCaption();
}

bool SoftKeyboardButCustom::isSelected() const
{
    return m_buttonType == SoftKeyboardButton ? m_selected0 : m_selected1;
}

// A look is the text fragment and the background fragment of the button's own type, set as one
// style sheet.
void SoftKeyboardButCustom::showLook(bool selected)
{
    if (m_buttonType == SoftKeyboardButton)
        setStyleSheet((selected ? m_selectedText0 : m_normalText0) + m_background0);
    else
        setStyleSheet((selected ? m_selectedText1 : m_normalText1) + m_background1);
}

void SoftKeyboardButCustom::setButtonStatus(int state)
{
    // Only the flag of the button's type changes; the other type's flag stays as it was.
    if (state != 0 && state != 1)
        return;
    if (m_buttonType == SoftKeyboardButton)
        m_selected0 = state == 1;
    else
        m_selected1 = state == 1;
    showLook(state == 1);
}

void SoftKeyboardButCustom::setLeaveResetStatus(bool reset)
{
    m_leaveReset = reset;
}

void SoftKeyboardButCustom::changAppTheme(QString textColour, QString selectedColour, QString backgroundColour)
{
    // The selected look is the only one that differs between the types; both get the same normal
    // text and background. The current look is then rebuilt from isSelected, not from the hover
    // state.
    m_selectedText0 = QString::fromLatin1(SelectedText0).arg(selectedColour);
    m_selectedText1 = QString::fromLatin1(SelectedText1).arg(selectedColour);
    m_normalText0 = QString::fromLatin1(NormalText).arg(textColour);
    m_normalText1 = m_normalText0;
    m_background0 = QString::fromLatin1(Background).arg(backgroundColour);
    m_background1 = m_background0;
    showLook(isSelected());
}

void SoftKeyboardButCustom::setSplitShape(int shape)
{
    m_splitShape = shape;
    applySplitMask();
}

void SoftKeyboardButCustom::setSplitPoint(int x, int y)
{
    m_splitPoint = QPoint(x, y);
    applySplitMask();
}

void SoftKeyboardButCustom::applySplitMask()
{
    // A rectangle key, or one whose size was never set through setButtonSize, has no mask.
    if (m_splitShape != 1 || m_width <= 0 || m_height <= 0) {
        clearMask();
        return;
    }
    // Drawing and clicks both stop at the mask.
    QRegion shape(0, 0, m_width, m_splitPoint.y());
    // For a 60x40 key split at (20, 20), the mask is the top strip 60x20 plus the band from x 20
    // to 60 at full height. The lower-left 20x20 corner is cut away.
    shape += QRegion(m_splitPoint.x(), 0, m_width - m_splitPoint.x(), m_height);
    setMask(shape);
}

bool SoftKeyboardButCustom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && m_buttonType == OnboardButton && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
        emit sigButtonMouseRightKeyClicked(m_keyDec, m_keyCharacter);
    // The base result is returned, so the press still reaches the button after the signal.
    return QToolButton::eventFilter(watched, event);
}

bool SoftKeyboardButCustom::event(QEvent *event)
{
    // The key's look is a style sheet without selectors, which its tool tip would take on (without a
    // background); the tip is shown for the keyboard instead, in the plain tool-tip look, while over the key.
    if (event->type() == QEvent::ToolTip && parentWidget()) {
        if (toolTip().isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            // The key's geometry in parent coordinates bounds the tip, so the tip goes away once
            // the mouse leaves the key.
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), toolTip(), parentWidget(), geometry());
        }
        // True in both branches keeps the base class from showing its own tip in the key's style.
        return true;
    }
    return QToolButton::event(event);
}

void SoftKeyboardButCustom::enterEvent(QEvent *event)
{
    // Hovering shows the selected look whatever the stored state.
    showLook(true);
    if (m_buttonType == OnboardButton)
        emit sigCustomButMouseEnter();
    QToolButton::enterEvent(event);
}

void SoftKeyboardButCustom::leaveEvent(QEvent *event)
{
    // An onboard key that is selected keeps its selected look when the mouse leaves; any other key
    // returns to normal only when leave reset is on.
    if (m_leaveReset && !(m_buttonType == OnboardButton && m_selected1))
        showLook(false);
    if (m_buttonType == OnboardButton)
        emit sigCustomButMouseLeave();
    QToolButton::leaveEvent(event);
}
