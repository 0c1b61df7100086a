// The on-screen keyboard: a key picker for the remap and combination pages, and the source of the key names.
#include "ui/mainwidget/devicePage/keyPages/dsoftkeyboardpage.h"

#include "base/logging.h"
#include "base/resourcefont.h"
#include "data/ddatamanager.h"
#include "data/devicefacts.h"
#include "data/onboardfiles.h"
#include "hid/keysendbuffer.h"
#include "ui/mainwidget/devicePage/keyPages/softkeyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardlayoutreader.h"
#include "ui/widgets/themetemplate.h"
#include "ui_dsoftkeyboardpage.h"

#include <QFile>

namespace {

// The built-in US layout; each entry supplies a key's usage, caption, position and size.
const char LayoutResource[] = ":/images/configDir/softKeyInfoNormalUS.config";
const char IconFontResource[] = ":/images/fontawesome-webfont.ttf";
constexpr int IconFontPointSize = 12;
// The setOperateMode value for the combination function; keys are lit and collected only in this
// mode and only while the key field has the focus.
constexpr int OperateCombination = 1;
// A third modifier click is still emitted but is neither lit nor added to the selection.
constexpr int MaxLitModifiers = 2;

// Read only to log that key's caption while the layout loads.
constexpr int UsageSeven = 36;
constexpr int UsageLang1 = 144;
constexpr int UsageLang2 = 145;

// Names of keys the on-screen keyboard has no button for, in the order they are added.
struct ExtraName
{
    int keyDec;
    const char *name; // UTF-8
};
// These names are added after the layout keys, and QMap::insert replaces an existing value, so for
// a usage found in both places the name map holds this name while the button keeps its layout
// caption.
const ExtraName ExtraNames[] = { { vuq::kKeyCodeFn, "Fn" }, { vuq::kOnboardFn1Value, "FN1" }, { 231, "Win/Command" },
    { 215, "Calculator" }, { 251, "FN" }, { 100, "\\|" }, { 50, "~#" }, { 137, "\xef\xbf\xa5|-" }, { 135, "\\-" },
    { 139, "\xe7\x84\xa1\xe5\xa4\x89\xe6\x8f\x9b" }, { 138, "\xe5\xa4\x89\xe6\x8f\x9b" },
    { 136, "\xe3\x82\xab\xe3\x82\xbf\xe3\x82\xab\xe3\x83\x8a/\xe3\x81\xb2\xe3\x82\x89\xe3\x81\x8b\xe3\x81\xaa" } };

// %1 is the border colour and %2 the background; the border is zero pixels wide.
const char FrameStyle[] = "QFrame#frame_bg{border-radius: 8px; border: 0px solid rgb(%1); background-color: rgb(%2);}";

} // namespace

DSoftKeyboardPage::DSoftKeyboardPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_DSoftKeyboardPage)
{
    ui->setupUi(this);
    setFixedSize(PageWidth, PageHeight);
    const QString iconFamily = vuq::resourceFontFamily(QString::fromLatin1(IconFontResource));
    // On failure m_iconFont stays a default QFont, so glyph keys fall back to the default font and
    // show no picture.
    if (iconFamily.isEmpty())
        qCWarning(lcUi) << "the icon font could not be registered; the Windows and menu keys show no picture";
    else
        m_iconFont = QFont(iconFamily, IconFontPointSize);
    changAppTheme();
}

DSoftKeyboardPage::~DSoftKeyboardPage()
{
    delete ui;
}

void DSoftKeyboardPage::loadKeyboardInfo()
{
    // Builds only once: later calls re-emit the signal, so a listener waiting for it is still
    // answered. When the file cannot be opened or parsed, nothing is emitted and the maps stay
    // empty, so the next call tries again.
    if (!m_keyButtons.isEmpty()) {
        emit sigSoftKeyboardAlreadyLoad();
        return;
    }
    QFile file(QString::fromLatin1(LayoutResource));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(lcUi) << "------------------------ loadKeyboardInfo => fp == NULL -------------------------";
        return;
    }
    keyboardLayoutReader reader;
    if (!reader.parseKeyboardInfo(file.readAll()))
        return;

    for (const keyboardKeyItem &key : reader.layoutInfo().keys) {
        QString caption = key.character;
        // These three usages get replacement captions; every other key keeps the text from the
        // layout.
        if (key.dec == vuq::kKeyCodeApostrophe)
            caption = vuq::apostropheKeyCaption();
        else if (key.dec == UsageLang2)
            caption = tr("\xed\x95\x9c\xec\x9e\x90");
        else if (key.dec == UsageLang1)
            caption = tr("\xed\x95\x9c\xec\x98\x81");
        if (key.dec == UsageSeven)
            qCDebug(lcUi) << "------------------------------------------ Soft strChar:" << caption;

        auto *button = new SoftKeyboardButCustom(SoftKeyboardButCustom::SoftKeyboardButton, this);
        // Only the glyph keys use the icon font: it has no letters, so text keys keep the application font.
        if (SoftKeyboardButCustom::showsGlyph(key.dec))
            button->setFont(m_iconFont);
        button->setButtonSize(key.width, key.height);
        button->setGeometry(key.posX, key.posY, key.width, key.height);
        button->setKeyInfo(key.dec, caption);
        // Both maps are keyed by usage. When a usage appears twice in the layout, the later key
        // replaces the earlier one in both maps, and the check in onKeyButtonClicked then ignores
        // the earlier button.
        m_keyCodeNameMap.insert(key.dec, caption);
        m_keyButtons.insert(key.dec, button);
        connect(button, &SoftKeyboardButCustom::clicked, this, &DSoftKeyboardPage::onKeyButtonClicked);
        button->show();
    }
    for (const ExtraName &extra : ExtraNames)
        m_keyCodeNameMap.insert(extra.keyDec, QString::fromUtf8(extra.name));
    // Applies the colours saved by the latest changAppTheme, the constructor's call included,
    // because the buttons did not exist when that call ran.
    for (SoftKeyboardButCustom *button : qAsConst(m_keyButtons))
        button->changAppTheme(m_textColour, m_selectedColour, m_buttonColour);
    emit sigSoftKeyboardAlreadyLoad();
}

QMap<int, QString> DSoftKeyboardPage::getKeyNameMap() const
{
    return m_keyCodeNameMap;
}

void DSoftKeyboardPage::setHidName(QString hidName)
{
    m_hidName = hidName;
}

void DSoftKeyboardPage::setOperateMode(int mode)
{
    m_operateMode = mode;
}

void DSoftKeyboardPage::setKeyFocusStatus(bool focus)
{
    m_keyFocusStatus = focus;
}

bool DSoftKeyboardPage::selectionActive() const
{
    return m_operateMode == OperateCombination && m_keyFocusStatus;
}

void DSoftKeyboardPage::onKeyButtonClicked()
{
    auto *button = qobject_cast<SoftKeyboardButCustom *>(sender());
    // Ignores a sender that is not a key button, or one that is no longer the button mapped to its
    // usage.
    if (!button || m_keyButtons.value(button->getKeyDec()) != button)
        return;
    if (selectionActive()) {
        const int keyDec = button->getKeyDec();
        bool light = true;
        if (vuq::isModifierUsage(keyDec)) {
            // With two modifiers already lit, a third raises the count to 3, which is over
            // MaxLitModifiers, so the count drops back to 2 and the key stays unlit. Keys that are
            // not modifiers are always lit.
            if (++m_modifierCount > MaxLitModifiers) {
                --m_modifierCount;
                light = false;
            }
        }
        if (light) {
            // Paired with resetKeyStatus and resetKeyStatusToDefault, which set the reset status
            // back to true and the button status back to 0.
            button->setLeaveResetStatus(false);
            button->setButtonStatus(1);
            m_selectedKeys.append(button);
        }
    }
    // Every accepted click is emitted, whether or not the key was lit and in every mode.
    emit sigSoftKeyboardClicked(button->getKeyDec(), button->getKeyCharacter());
}

void DSoftKeyboardPage::resetKeyStatus()
{
    for (SoftKeyboardButCustom *button : qAsConst(m_selectedKeys)) {
        button->setLeaveResetStatus(true);
        button->setButtonStatus(0);
    }
    m_selectedKeys.clear();
    // Zeroing the count lets the next combination light two modifiers again.
    m_modifierCount = 0;
}

void DSoftKeyboardPage::resetKeyStatusToDefault(int keyDec)
{
    // Outside a selection no key stays lit, so there is nothing to turn back.
    if (!selectionActive())
        return;
    // A key captured from the physical keyboard may have no button here (the right Windows key).
    SoftKeyboardButCustom *button = m_keyButtons.value(keyDec);
    // Keys in the selection stay lit; only a lit key that the combination page refused is turned
    // back.
    if (!button || m_selectedKeys.contains(button))
        return;
    button->setLeaveResetStatus(true);
    button->setButtonStatus(0);
}

void DSoftKeyboardPage::changAppTheme()
{
    vuq::prepareForNewTheme(this);
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    // The colours are kept so loadKeyboardInfo can apply them to buttons built later; before
    // loading, m_keyButtons is empty and the loop below does nothing.
    m_selectedColour = theme.TextCheckedColor;
    m_textColour = theme.DeviceSoftkeyboardButDefaultTextColor;
    m_buttonColour = theme.DeviceSoftkeyboardButColor;
    ui->frame_bg->setStyleSheet(
        vuq::withRgbaForAlpha(QString::fromLatin1(FrameStyle).arg(theme.DeviceBorderColor, theme.DeviceBottomBgColor)));
    for (SoftKeyboardButCustom *button : qAsConst(m_keyButtons))
        button->changAppTheme(m_textColour, m_selectedColour, m_buttonColour);
}
