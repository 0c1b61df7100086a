// The mouse picture of the device page with its button callouts and captions.
#include "ui/mainwidget/devicePage/mouse/dmousepage.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "data/macronameinfo.h"
#include "data/modelname.h"
#include "data/profileinfo.h"
#include "data/recordtext.h"
#include "data/xmlinterface.h"
#include "ui/mainwidget/devicePage/mouse/mousebuttoncaption.h"
#include "ui/widgets/readableonground.h"
#include "ui/widgets/themetemplate.h"

#include <QApplication>
#include <QButtonGroup>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadialGradient>
#include <QTextDocument>

#include <algorithm>

#include "ui_dmousepage.h"

namespace {

// By slot: the default caption and the key code the slot's assignment is stored under. The side buttons appear
// on both sides of the picture; only the left pair (slots 2 and 3) carries their codes, the right pair is shown
// disabled.
struct SlotDefault
{
    // Marked with QT_TRANSLATE_NOOP in the DMousePage context, so tr finds its translation at run
    // time.
    const char *caption;
    // The codes in the table are all different, so slotOfKeyCode maps each code back to exactly
    // one slot.
    int keyCode;
};
// Indexed by slot; slot 0 is the left button, which cannot be chosen.
constexpr std::array<SlotDefault, DMousePage::kSlotCount> kSlots = { {
    { QT_TRANSLATE_NOOP("DMousePage", "Left Click"), 1 },
    { QT_TRANSLATE_NOOP("DMousePage", "Dpi Loop"), 32 },
    { QT_TRANSLATE_NOOP("DMousePage", "Forward_L"), 16 },
    { QT_TRANSLATE_NOOP("DMousePage", "Backward_L"), 8 },
    { QT_TRANSLATE_NOOP("DMousePage", "Right Click"), 2 },
    { QT_TRANSLATE_NOOP("DMousePage", "Center Click"), 4 },
    { QT_TRANSLATE_NOOP("DMousePage", "Forward_R"), 6 },
    { QT_TRANSLATE_NOOP("DMousePage", "Backward_R"), 7 },
} };

constexpr int kLeftButtonSlot = 0;
// Alpha used when turning the unavailable caption colour into a QColor for the contrast ratio.
constexpr int kOpaque = 255;
// How much more contrast a caption that can be chosen has than one that cannot.
constexpr double kAvailableStandsOut = 1.5;
// Slots 0 to 3 put their caption box to the left of the callout's end, and slots 4 to 7 put it to
// the right.
constexpr int kLastLeftSideSlot = 3;
constexpr int kCaptionPointSize = 10;
constexpr int kDotSize = 4;
// The glow around a selected dot reaches 6 pixels from its centre and fades to transparent.
constexpr int kGlowRadius = 6;
// On the left the box ends 4 pixels before the callout's end point; on the right it starts 6
// pixels after it.
constexpr int kLeftBoxGap = 4;
constexpr int kRightBoxGap = 6;
// The picture's box, centred on the page, and the background's overhang around the page.
constexpr int kPictureWidth = 100;
constexpr int kPictureHeight = 180;
constexpr int kBackgroundOverhang = 3;

// Offsets from point 1 and point 3 of each slot's callout to the top left corner of its dots.
constexpr std::array<std::array<QPoint, 2>, DMousePage::kSlotCount> kDotOffsets = { {
    { QPoint(0, -1), QPoint(-3, -2) },
    { QPoint(-1, -1), QPoint(-3, -2) },
    { QPoint(0, -3), QPoint(-3, -2) },
    { QPoint(0, -4), QPoint(-3, -2) },
    { QPoint(-5, -1), QPoint(1, -2) },
    { QPoint(-1, -2), QPoint(1, -2) },
    { QPoint(0, 0), QPoint(1, -2) },
    { QPoint(0, 0), QPoint(1, -2) },
} };

// A caption is text on the page's own background; "border: none" keeps the platform's button frame from
// being drawn under it. Captions that cannot be chosen take the left button's colour.
constexpr char kPageStyle[]
    = "QPushButton{color: rgb(%1); font: bold 10pt \"%2\"; background: transparent; border: none;}"
      "QPushButton:hover{border: 1px solid rgb(%3); border-radius: 4px;"
      " background-color: rgb(%4);}"
      "QPushButton:pressed{color: rgb(%3);}"
      "QPushButton:!checked{color: rgb(%1);}"
      "QPushButton:checked{color: rgb(%3);}"
      "QPushButton:disabled{color: rgb(%5);}";
// Selected by object name so it reaches only the left button, which is disabled and takes the
// unavailable colour.
constexpr char kLeftButtonStyle[]
    = "QPushButton#Pushbutton_leftMouse{color: rgb(%1); font: bold 10pt \"%2\"; background: transparent;"
      " border: none;}";
// Used only until changAppTheme, which the constructor calls right after this, replaces it with
// kLeftButtonStyle.
constexpr char kLeftButtonFirstStyle[]
    = "color:rgb(105, 105, 105); font: bold 10pt \"Microsoft YaHei\"; background: transparent;";
// %1 sets only the border colour, and the border is 0 pixels wide.
constexpr char kFrameStyle[] = "QFrame#frame_MouseBg{border: 0px solid rgb(%1);}";

// Guards every index into kSlots, m_buttons and kDotOffsets, since slots from the layout file and
// key code lookups can fall outside 0 to 7.
bool isSlot(int slot)
{
    return slot >= 0 && slot < DMousePage::kSlotCount;
}

// A button shows "&" as a mnemonic and a tool tip reads markup: outside text is shown as it is written.
QString buttonText(const QString &text)
{
    // Doubling each ampersand makes "Copy & Paste" show as written instead of turning the space
    // into a mnemonic.
    return QString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

// Text that Qt would read as rich text is escaped into plain text; other text is used as it is.
QString toolTipText(const QString &text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

} // namespace

// The picture is loaded only for a plain model name and otherwise stays null, so paintEvent skips
// it. The left button is created and given its first style before changAppTheme so the theme
// reaches it; the other seven start hidden and appear when a layout lists their slot.
DMousePage::DMousePage(QString model, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMousePage)
    , m_model(model)
{
    ui->setupUi(this);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(kPageWidth, kPageHeight);
    // The model comes from the device; a name that would leave the picture folder shows no picture.
    if (vuq::isPlainModelName(model))
        m_picture = QPixmap(QApplication::applicationDirPath() + QStringLiteral("/images/hidImages/Keyboard_") + model
            + QStringLiteral(".png"));
    translateDefaultCaptions();

    auto *left = new QPushButton(buttonText(m_defaultCaptions[kLeftButtonSlot]), this);
    left->setObjectName(QStringLiteral("Pushbutton_leftMouse"));
    left->setEnabled(false);
    left->setStyleSheet(QLatin1String(kLeftButtonFirstStyle));
    m_buttons[kLeftButtonSlot] = left;
    changAppTheme();

    // Slots 1 to 7 are checkable so the group can show the chosen one; the left button is not
    // checkable and stays disabled.
    for (int slot = kLeftButtonSlot + 1; slot < kSlotCount; ++slot) {
        auto *button = new QPushButton(buttonText(m_defaultCaptions[std::size_t(slot)]), this);
        button->setCheckable(true);
        button->hide();
        m_buttons[std::size_t(slot)] = button;
    }
    // Slots 6 and 7 are the right-hand side buttons, shown but never chosen.
    m_buttons[6]->setEnabled(false);
    m_buttons[7]->setEnabled(false);

    m_captionFont = QApplication::font();
    m_captionFont.setPointSize(kCaptionPointSize);
    // Button ids equal slot numbers, so idClicked hands onCurMouseIndexChanged the slot itself;
    // the group is exclusive by default, so checking one caption unchecks the others.
    m_group = new QButtonGroup(this);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        m_buttons[std::size_t(slot)]->setFont(m_captionFont);
        m_group->addButton(m_buttons[std::size_t(slot)], slot);
    }
    connect(m_group, &QButtonGroup::idClicked, this, &DMousePage::onCurMouseIndexChanged);
    // The left button gets no tool tip here, nor in showCaption or resetAllButtonText.
    for (int slot = kLeftButtonSlot + 1; slot < kSlotCount; ++slot)
        m_buttons[std::size_t(slot)]->setToolTip(m_defaultCaptions[std::size_t(slot)]);
}

DMousePage::~DMousePage()
{
    delete ui;
}

// E.g. slot 2 gives 16; slot 8 or -1 gives 0.
int DMousePage::slotKeyCode(int slot)
{
    return isSlot(slot) ? kSlots[std::size_t(slot)].keyCode : 0;
}

// Linear search: key code 16 gives slot 2, and 5 gives -1.
int DMousePage::slotOfKeyCode(int keyCode)
{
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (kSlots[std::size_t(slot)].keyCode == keyCode)
            return slot;
    return -1;
}

// Null for a slot outside 0 to 7.
QPushButton *DMousePage::button(int slot) const
{
    return isSlot(slot) ? m_buttons[std::size_t(slot)] : nullptr;
}

// Rebuilt from the table, so a change of language shows at the next reset.
void DMousePage::translateDefaultCaptions()
{
    for (int slot = 0; slot < kSlotCount; ++slot)
        m_defaultCaptions[std::size_t(slot)] = tr(kSlots[std::size_t(slot)].caption);
}

void DMousePage::loadMouseInfo(QString model)
{
    loadMouseLayout(mouseLayoutReader::readMouseLayout(model));
}

// The old entries are cleared before the layout is checked, so an unloaded layout leaves no
// callouts. A slot listed twice keeps its last entry in m_entryOfSlot while m_entries keeps both.
// Buttons are only shown here, never hidden.
void DMousePage::loadMouseLayout(const MouseLayoutInfo &layout)
{
    m_loaded = false;
    m_entries.clear();
    m_entryOfSlot.clear();
    if (!layout.loaded)
        return;
    m_boxWidth = layout.showInfoTextWidth;
    m_boxHeight = layout.showInfoTextHeight;
    m_supportEnableXY = layout.supportEnableXY;
    for (const MouseButtonInfo &entry : layout.buttons) {
        m_entries.append(entry);
        m_entryOfSlot.insert(entry.index, entry);
        if (isSlot(entry.index))
            m_buttons[std::size_t(entry.index)]->show();
    }
    m_loaded = true;
    // The boxes are placed now as well: the page may have had its last resize before it was loaded.
    placeCaptionBoxes();
    update();
    emit sigMouseInfoAlreadyLoad();
}

void DMousePage::setKeyNameMap(QMap<int, QString> names)
{
    m_keyNames = names;
}

void DMousePage::setXmlInterface(xmlInterface *xml)
{
    m_xml = xml;
}

// A null pointer is stored as an empty path, so macro names then come back empty.
void DMousePage::setMacroFilePath(const char *macroFilePath)
{
    m_macroFilePath = QByteArray(macroFilePath ? macroFilePath : "");
}

void DMousePage::setProfilePath(const char *profilePath)
{
    m_profilePath = QByteArray(profilePath ? profilePath : "");
}

// The lambdas capture copies of the interface pointer and the paths, so the caption builder can
// look up macro and profile names by index. A missing interface or an empty path gives an empty
// name.
QString DMousePage::captionOf(const CustomKeyInfo &info) const
{
    vuq::MouseCaptionNames names;
    names.keyNames = m_keyNames;
    xmlInterface *xml = m_xml;
    const QByteArray library = m_macroFilePath;
    names.macroName = [xml, library](const QByteArray &index) {
        if (!xml || library.isEmpty())
            return QString();
        MacroNameInfo macro;
        xml->getNodeIndexAndName(library.constData(), index.constData(), macro);
        return vuq::fieldString(macro.name);
    };
    const QByteArray profilePath = m_profilePath;
    names.profileName = [xml, profilePath](const QByteArray &index) {
        if (!xml || profilePath.isEmpty())
            return QString();
        ProfileInfo profile;
        xml->getProfileInfo(profilePath.constData(), index.constData(), profile);
        return vuq::fieldString(profile.name);
    };
    return vuq::mouseButtonCaption(info, names);
}

// The info is kept even when no slot has the key code; showCaption then ignores slot -1.
void DMousePage::setMouseKeyInfo(int keyCode, CustomKeyInfo info)
{
    m_keyInfo = info;
    showCaption(slotOfKeyCode(keyCode), captionOf(info));
}

// The button text is shortened to kCaptionWidth pixels in the caption font, while the tool tip
// keeps the whole text, so a long macro name can still be read by hovering.
void DMousePage::showCaption(int slot, const QString &caption)
{
    if (!isSlot(slot))
        return;
    const QString shown = DDataManager::getInstance()->elidedText(m_captionFont, caption, kCaptionWidth);
    if (slot != kLeftButtonSlot)
        m_buttons[std::size_t(slot)]->setToolTip(toolTipText(caption));
    m_buttons[std::size_t(slot)]->setText(buttonText(shown));
}

// Unlike showCaption, the text is not shortened here.
void DMousePage::setButtonText(int keyCode, QString text)
{
    const int slot = slotOfKeyCode(keyCode);
    if (isSlot(slot))
        m_buttons[std::size_t(slot)]->setText(buttonText(text));
}

// Translates again first, so the defaults follow the current language.
void DMousePage::resetAllButtonText()
{
    translateDefaultCaptions();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        m_buttons[std::size_t(slot)]->setText(buttonText(m_defaultCaptions[std::size_t(slot)]));
        if (slot != kLeftButtonSlot)
            m_buttons[std::size_t(slot)]->setToolTip(m_defaultCaptions[std::size_t(slot)]);
    }
}

// Translates this one caption straight from the table; m_defaultCaptions is not updated.
int DMousePage::resetButtonText(int keyCode)
{
    const int slot = slotOfKeyCode(keyCode);
    if (isSlot(slot))
        m_buttons[std::size_t(slot)]->setText(buttonText(tr(kSlots[std::size_t(slot)].caption)));
    return slot;
}

// Only slots 1 to 7 get checked; the left button's id still reaches the signal and, if the layout
// lists it, becomes the selected entry. A slot with no layout entry is emitted but leaves the
// highlight as it was.
void DMousePage::onCurMouseIndexChanged(int selIndex)
{
    if (selIndex != kLeftButtonSlot && isSlot(selIndex))
        m_buttons[std::size_t(selIndex)]->setChecked(true);
    // The device page reads the button's assignment first; the highlight follows.
    emit sigMouseButtonClicked(selIndex);
    const auto entry = m_entryOfSlot.constFind(selIndex);
    if (entry != m_entryOfSlot.constEnd()) {
        m_selectedInfo = entry.value();
        m_selected = true;
        update();
    }
}

// The contrast of the unavailable colour sets the target for the others. E.g. if unavailable
// captions reach 4:1, available and chosen ones aim at 6:1; at 2.5:1 the body-text minimum is
// larger and wins.
void DMousePage::changAppTheme()
{
    vuq::prepareForNewTheme(this);
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    // On the mouse's ground the captions that cannot be chosen read at 3:1, and those that can at 4.5:1 and stand
    // out from them by half as much again, in themes whose own colours do not.
    const QString unavailable = vuq::readableTextOnGrounds({ colors.DeviceMouseBgColor }, colors.MainWidgetBgColor,
        colors.DeviceMouseLeftKeyTextColor, vuq::kLargeTextContrast);
    const double unavailableContrast = vuq::contrastRatio(
        vuq::themeColor(unavailable, kOpaque), vuq::shownColour(colors.DeviceMouseBgColor, colors.MainWidgetBgColor));
    const double availableContrast = std::max(vuq::kBodyTextContrast, unavailableContrast * kAvailableStandsOut);
    const QString available = vuq::readableTextOnGrounds(
        { colors.DeviceMouseBgColor }, colors.MainWidgetBgColor, colors.TextDefaultColor, availableContrast);
    // The chosen caption can be chosen too.
    const QString chosen = vuq::readableTextOnGrounds(
        { colors.DeviceMouseBgColor }, colors.MainWidgetBgColor, colors.TextCheckedColor, availableContrast);
    setStyleSheet(vuq::fillThemeTemplate(QLatin1String(kPageStyle),
        { available, colors.TextFont, chosen, colors.DeviceControlHoverColor, unavailable }));
    // The left button's own sheet overrides the page sheet for it, so it keeps the unavailable
    // colour.
    if (QPushButton *left = m_buttons[kLeftButtonSlot])
        left->setStyleSheet(vuq::fillThemeTemplate(QLatin1String(kLeftButtonStyle), { unavailable, colors.TextFont }));
    ui->frame_MouseBg->setStyleSheet(vuq::fillThemeTemplate(QLatin1String(kFrameStyle), { colors.DeviceMouseBgColor }));

    // The background's own fourth number is its alpha: a colour of three numbers leaves the page clear.
    const QStringList background = colors.DeviceMouseBgColor.split(QLatin1Char(','));
    // E.g. "30, 30, 30, 200" gives alpha 200.
    m_backgroundColour = vuq::themeColor(colors.DeviceMouseBgColor, background.value(3).trimmed().toInt());
    m_lineColour = vuq::themeColor(colors.DeviceMouseDrawLineColor, 255);
    m_dotColour = vuq::themeColor(colors.DeviceMouseDrawEllipseColor, 255);
    m_leftLineColour = vuq::themeColor(colors.DeviceMouseDrawLineLeftKeyColor, 255);
    m_leftDotColour = vuq::themeColor(colors.DeviceMouseDrawEllipseLeftKeyColor, 255);
    m_selectedColour = vuq::themeColor(colors.TextCheckedColor, 255);
    update();
}

// Boxes are placed again on every resize, after the base class has handled the event.
void DMousePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeCaptionBoxes();
}

// Does nothing before a layout loads. E.g. box width 110 with the end at x 200: slot 2 gives x =
// 200 - 110 - 4 = 86, and slot 5 gives 206. Each box is centred vertically on the end point.
void DMousePage::placeCaptionBoxes()
{
    if (!m_loaded)
        return;
    for (const MouseButtonInfo &entry : qAsConst(m_entries)) {
        if (!isSlot(entry.index))
            continue;
        const int x
            = entry.index <= kLastLeftSideSlot ? entry.posX03 - m_boxWidth - kLeftBoxGap : entry.posX03 + kRightBoxGap;
        m_buttons[std::size_t(entry.index)]->setGeometry(x, entry.posY03 - m_boxHeight / 2, m_boxWidth, m_boxHeight);
    }
}

// Nothing of its own is painted before a layout loads. The fill reaches 3 pixels past each edge,
// and the picture is scaled into a fixed 100 by 180 box centred in the contents rectangle.
void DMousePage::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!m_loaded)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(-kBackgroundOverhang, -kBackgroundOverhang, kPageWidth + 2 * kBackgroundOverhang,
                         kPageHeight + 2 * kBackgroundOverhang),
        m_backgroundColour);
    if (!m_picture.isNull()) {
        const QRect contents = contentsRect();
        painter.drawPixmap(QRect(contents.width() / 2 - kPictureWidth / 2, contents.height() / 2 - kPictureHeight / 2,
                               kPictureWidth, kPictureHeight),
            m_picture);
    }
    // Callouts are drawn in file order from each slot's last entry, so a slot listed twice is
    // drawn twice with the same entry.
    for (const MouseButtonInfo &entry : qAsConst(m_entries))
        if (m_entryOfSlot.contains(entry.index))
            paintCallout(painter, m_entryOfSlot.value(entry.index));
}

// Each callout is two lines, from the first point to the elbow and on to the end. The left button
// always uses its own colours, even when selected; other selected callouts take the checked text
// colour. Entries outside 0 to 7 get lines but no dots.
void DMousePage::paintCallout(QPainter &painter, const MouseButtonInfo &entry)
{
    const QPoint first(entry.posX01, entry.posY01);
    const QPoint elbow(entry.posX02, entry.posY02);
    const QPoint end(entry.posX03, entry.posY03);
    const bool selected = m_selected && entry.index == m_selectedInfo.index;
    QColor line = m_lineColour;
    QColor dot = m_dotColour;
    if (entry.index == kLeftButtonSlot) {
        line = m_leftLineColour;
        dot = m_leftDotColour;
    } else if (selected) {
        line = dot = m_selectedColour;
    }
    painter.setPen(QPen(line, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(first, elbow);
    painter.drawLine(elbow, end);
    if (!isSlot(entry.index))
        return;
    const auto &offsets = kDotOffsets[std::size_t(entry.index)];
    painter.setBrush(dot);
    const QPoint firstDot = first + offsets[0];
    painter.drawEllipse(QRect(firstDot, QSize(kDotSize, kDotSize)));
    painter.drawEllipse(QRect(end + offsets[1], QSize(kDotSize, kDotSize)));
    if (selected && entry.index != kLeftButtonSlot) {
        // The glow is centred on the first dot: its top-left corner plus half of the 4-pixel dot
        // size.
        const QPointF centre = firstDot + QPointF(kDotSize / 2.0, kDotSize / 2.0);
        QRadialGradient glow(centre, kGlowRadius, centre);
        glow.setColorAt(0, m_selectedColour);
        glow.setColorAt(1, Qt::transparent);
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(centre, kGlowRadius, kGlowRadius);
    }
}
