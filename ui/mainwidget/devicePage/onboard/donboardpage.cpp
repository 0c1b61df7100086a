/*
 * Builds the onboard editor's keyboard from the model's layout file: one SoftKeyboardButCustom per
 * key, placed at the size and position the file gives, kept both in a map by key code and in a
 * list in file order. Each button's clicks, right clicks and hover come back through the private
 * slots. A left click marks the button selected and emits sigKeyboardClicked, unless the model
 * forbids remapping that key. A right click is passed on except for Fn. Hover shows one
 * ArrowWidget bubble with the key's caption, closed on leave or destruction. Theme colours are
 * read in changAppTheme and pushed to each button in the map.
 */
#include "ui/mainwidget/devicePage/onboard/donboardpage.h"

#include "base/logging.h"
#include "base/resourcefont.h"
#include "data/ddatamanager.h"
#include "data/devicefacts.h"
#include "ui/mainwidget/devicePage/keyPages/softkeyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardlayoutreader.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardviewrules.h"
#include "ui/mainwidget/devicePage/onboard/onboardkeyboardkeytool.h"
#include "ui/mainwidget/devicePage/onboard/onboardlayoutrules.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/themetemplate.h"
#include "ui_donboardpage.h"

#include <QFile>

namespace {

const char IconFontResource[] = ":/images/fontawesome-webfont.ttf";
constexpr int PageFontPointSize = 12;
// The hover bubble's size in pixels and its arrow's offset from the bubble's left edge.
constexpr int BubbleWidth = 230;
constexpr int BubbleHeight = 90;
constexpr int BubbleArrowPos = 108;
// Half the bubble width, used to centre the bubble on the key's middle.
constexpr int BubbleHalfWidth = BubbleWidth / 2;

// %1 is the border colour and %2 the background, filled by fillThemeTemplate in changAppTheme.
const char FrameStyle[] = "QFrame#frame_bg{border-radius: 8px; border: 0px solid rgb(%1); background-color: rgb(%2);}";
// The tip's text: %1 the light text or the accent, each made readable on the bubble, %2 the font family.
const char TipStyle[] = "color: rgb(%1); font: bold 12pt \"%2\";";

} // namespace

DOnboardPage::DOnboardPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_DOnboardPage)
{
    ui->setupUi(this);
    setFocusPolicy(Qt::StrongFocus);
    // Sized with an empty model until initKeyboardLayout knows the model and resizes the page.
    setFixedSize(vuq::onboardPageWidth(QString()), vuq::OnboardPageHeight);
    const QString iconFamily = vuq::resourceFontFamily(QString::fromLatin1(IconFontResource));
    // When the resource font gives no family, m_pageFont stays a default QFont, and glyph keys get
    // that font.
    if (!iconFamily.isEmpty())
        m_pageFont = QFont(iconFamily, PageFontPointSize);
    // Fills the colours before any key exists, so loadKeyboardInfo can give new buttons the theme;
    // the loops over the still empty map do nothing here.
    changAppTheme();
}

DOnboardPage::~DOnboardPage()
{
    // The bubble is built with no parent passed, so it is hidden and deleted here rather than left
    // on screen after the page.
    closeHoverBubble();
    delete ui;
}

void DOnboardPage::initKeyboardLayout(QString model)
{
    m_model = model;
    setFixedSize(vuq::onboardPageWidth(model), vuq::OnboardPageHeight);
    loadKeyboardInfo(model);
}

void DOnboardPage::loadKeyboardInfo(QString model)
{
    // Reset first, so a layout that fails to open or parse leaves no split Enter behind.
    m_specialEnter = false;
    QFile file(vuq::onboardLayoutPath(model));
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcUi) << "------------------------ loadKeyboardInfo => fp == NULL -------------------------";
        // With no file there are no buttons and sigOnboardLayoutUIAlreadyLoad is not emitted; the
        // same holds for a file that does not parse.
        return;
    }
    keyboardLayoutReader reader;
    if (!reader.parseKeyboardInfo(file.readAll()))
        return;
    m_specialEnter = reader.layoutInfo().specialEnterKey;

    for (const keyboardKeyItem &key : reader.layoutInfo().keys) {
        // The apostrophe key's caption comes from apostropheKeyCaption, not from the file's
        // character.
        const QString caption = key.dec == vuq::kKeyCodeApostrophe ? vuq::apostropheKeyCaption() : key.character;
        auto *button = new SoftKeyboardButCustom(SoftKeyboardButCustom::OnboardButton, this);
        // Only layouts that flag a special Enter get the split, L-shaped Enter, cut at a fixed
        // point.
        if (key.dec == vuq::KeyDecEnter && m_specialEnter) {
            button->setSplitShape(1);
            button->setSplitPoint(vuq::OnboardEnterSplitX, vuq::OnboardEnterSplitY);
        }
        // Only the glyph keys take the icon font: it has no letters, and text keys measured in it were cut.
        if (SoftKeyboardButCustom::showsGlyph(key.dec))
            button->setFont(m_pageFont);
        button->setButtonSize(key.width, key.height);
        button->setGeometry(key.posX, key.posY, key.width, key.height);
        button->setKeyInfo(key.dec, caption);
        // A code that stands twice keeps its last button here; every button stays in the list.
        m_keyMap.insert(key.dec, button);
        m_keyList.append(button);
        connect(button, &SoftKeyboardButCustom::clicked, this, &DOnboardPage::onKeyButtonClicked);
        connect(button, &SoftKeyboardButCustom::sigButtonMouseRightKeyClicked, this,
            &DOnboardPage::onButtonMouseRightKeyClicked);
        connect(button, &SoftKeyboardButCustom::sigCustomButMouseEnter, this, &DOnboardPage::onCustomButMouseEnter);
        connect(button, &SoftKeyboardButCustom::sigCustomButMouseLeave, this, &DOnboardPage::onCustomButMouseLeave);
        button->show();
    }
    // Colours are applied once every button exists; buttons that are only in the list, such as a
    // duplicated code's earlier buttons, are not reached by this loop.
    for (SoftKeyboardButCustom *button : qAsConst(m_keyMap))
        button->changAppTheme(m_keyTextColour, m_highlightColour, m_keyBackgroundColour);
    // Emitted only after a successful parse and build.
    emit sigOnboardLayoutUIAlreadyLoad();
}

void DOnboardPage::resetKeyText(int mode)
{
    if (mode != 0 && mode != 1)
        return;
    for (SoftKeyboardButCustom *button : qAsConst(m_keyMap))
        button->setShowText(mode == 0 ? button->getKeyCharacter() : QString());
}

void DOnboardPage::clearSelectedKey()
{
    // m_selectedKey is a QPointer, so a button deleted meanwhile reads as null and is skipped.
    if (m_selectedKey) {
        m_selectedKey->setButtonStatus(0);
        m_selectedKey = nullptr;
    }
}

void DOnboardPage::changAppTheme()
{
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    m_highlightColour = theme.TextCheckedColor;
    m_keyTextColour = theme.DeviceOnboardButDefaultTextColor;
    m_keyBackgroundColour = theme.DeviceOnboardButColor;
    m_fontFamily = theme.TextFont;
    ui->frame_bg->setStyleSheet(vuq::fillThemeTemplate(
        QString::fromLatin1(FrameStyle), { theme.DeviceBorderColor, theme.DeviceOnboardBgColor }));
    for (SoftKeyboardButCustom *button : qAsConst(m_keyMap))
        button->changAppTheme(m_keyTextColour, m_highlightColour, m_keyBackgroundColour);
}

void DOnboardPage::onKeyButtonClicked()
{
    auto *button = qobject_cast<SoftKeyboardButCustom *>(sender());
    // A key the model cannot remap is ignored entirely: no selection and no signal.
    if (!button || vuq::keyCannotBeRemapped(m_model, button->getKeyDec()))
        return;
    // Clicking the key that is already selected keeps it selected instead of toggling it off.
    if (m_selectedKey && m_selectedKey != button)
        m_selectedKey->setButtonStatus(0);
    button->setButtonStatus(1);
    m_selectedKey = button;
    emit sigKeyboardClicked(button->getKeyDec(), button->getKeyCharacter());
}

void DOnboardPage::onButtonMouseRightKeyClicked(int keyDec, QString keyCharacter)
{
    // Right clicks on Fn go no further.
    if (keyDec == vuq::kKeyCodeFn)
        return;
    emit sigKeyboardMouseRightKeyClicked(keyDec, keyCharacter);
}

void DOnboardPage::onCustomButMouseEnter()
{
    auto *button = qobject_cast<SoftKeyboardButCustom *>(sender());
    if (!button)
        return;
    // An enter without a leave before it: one bubble at a time.
    closeHoverBubble();

    auto *tip = new onboardKeyboardKeyTool;
    QString text = button->getShowText();
    // Quote marks are stripped from the caption shown in the bubble.
    text.remove(QLatin1Char('"'));
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    // The highlight style uses the accent colour, made readable on the bubble, and is reserved for
    // empty and locked keys; every other key gets the light-text style set next.
    const QString highlight = vuq::fillThemeTemplate(
        QString::fromLatin1(TipStyle), { vuq::bubbleTextEntry(theme, m_highlightColour), m_fontFamily });
    tip->setTextStyle(vuq::fillThemeTemplate(QString::fromLatin1(TipStyle),
        { vuq::bubbleTextEntry(theme, QLatin1String(vuq::kBubbleLightText)), m_fontFamily }));
    if (text.isEmpty()) {
        text = tr("Empty");
        tip->setTextStyle(highlight);
    }
    if (vuq::keyCannotBeRemapped(m_model, button->getKeyDec()))
        tip->setTextStyle(highlight);
    tip->setKeyText(m_model, button->getKeyDec(), text);

    m_hoverBubble = new ArrowWidget(vuq::ArrowDown);
    m_hoverBubble->setWidgetSize(BubbleWidth, BubbleHeight);
    m_hoverBubble->setArrowPos(BubbleArrowPos);
    m_hoverBubble->setCenterWidget(tip);
    // The anchor is the key's bottom centre in screen coordinates. For a key 40 px high anchored
    // at (500, 300), the bubble goes to (385, 170), so it spans 170 to 260 and its bottom meets
    // the key's top at 260.
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    m_hoverBubble->move(anchor - QPoint(BubbleHalfWidth, button->height() + BubbleHeight));
    m_hoverBubble->show();
}

ArrowWidget *DOnboardPage::hoverBubble() const
{
    return m_hoverBubble;
}

void DOnboardPage::onCustomButMouseLeave()
{
    closeHoverBubble();
}

void DOnboardPage::closeHoverBubble()
{
    if (!m_hoverBubble)
        return;
    m_hoverBubble->hide();
    // Hidden at once but deleted later, since this can run from the button's own leave signal;
    // m_hoverBubble is a QPointer and also reads null if the bubble was deleted elsewhere.
    m_hoverBubble->deleteLater();
    m_hoverBubble = nullptr;
}
