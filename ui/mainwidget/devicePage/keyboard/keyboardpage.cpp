// The clickable keyboard of the device page.
#include "ui/mainwidget/devicePage/keyboard/keyboardpage.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "ui/mainwidget/devicePage/keyboard/buildupcolorshowarea.h"
#include "ui/mainwidget/devicePage/keyboard/dragshowarea.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardkeytool.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardlayoutreader.h"
#include "ui/mainwidget/devicePage/keyboard/keyboardviewrules.h"
#include "ui/mainwidget/devicePage/keyboard/sidelightbuttoncustom.h"
#include "ui/widgets/arrowwidget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A light grey page background with zero-width borders. The selectors depend on the object names
// "keyboardPage" and "frame".
const char kPageStyle[] = "QWidget#keyboardPage{\n\tbackground-color: rgb(249, 249, 249);\n"
                          "\tborder: 0px solid rgb(255, 0, 0);\n}\n\nQFrame#frame{\n"
                          "\tborder: 0px solid rgb(255, 0, 0);\n}";
const QSize kInitialSize(556, 315);

// Picked keys show their new colour over the picture.
constexpr int kPickedColorAlpha = 180;

// The tip bubble stands centred above its key, the arrow's tip on the key's upper edge.
constexpr int kTipWidth = 230;
constexpr int kTipHeight = 120;
constexpr int kTipArrowPos = 108;

// The tip's texts: %1 the font family, %2 the light text or, for a key that cannot be remapped, the accent, each
// made readable on the bubble.
const char kTipTextStyle[] = "color: rgb(%2); font: bold 12pt \"%1\";";

} // namespace

keyboardPage::keyboardPage(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("keyboardPage"));
    resize(kInitialSize);
    setWindowTitle(QStringLiteral("Form"));
    setStyleSheet(QLatin1String(kPageStyle));
    // Lets the page take keyboard focus by click or tab.
    setFocusPolicy(Qt::StrongFocus);

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    // The frame sits at the origin offset on every side. buildFromLayout adds the same offset to
    // each key, so a file position of (0,0) lands on the frame's inner corner.
    layout->setContentsMargins(
        vuq::KeyboardViewOrigin, vuq::KeyboardViewOrigin, vuq::KeyboardViewOrigin, vuq::KeyboardViewOrigin);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setFrameShape(QFrame::NoFrame);
    m_frame->setFrameShadow(QFrame::Raised);
    m_frame->setLineWidth(0);
    layout->addWidget(m_frame);
    auto *frameLayout = new QHBoxLayout(m_frame);
    frameLayout->setObjectName(QStringLiteral("horizontalLayout"));
    frameLayout->setContentsMargins(0, 0, 0, 0);

    // The build-up area and the drag area share the frame and both start hidden.
    // setCustomLightMode shows and hides the drag area.
    m_buildUpArea = new buildUpColorShowArea(m_frame);
    frameLayout->addWidget(m_buildUpArea);
    m_buildUpArea->hide();

    m_dragArea = new dragShowArea(m_frame);
    connect(m_dragArea, &dragShowArea::sigDragAreaMousePress, this, &keyboardPage::onDragAreaMousePress);
    connect(m_dragArea, &dragShowArea::sigDragArea, this, &keyboardPage::onDragArea);
    frameLayout->addWidget(m_dragArea);
    m_dragArea->hide();

    // No key exists yet, so this only sets the tip colours and the drag band colour.
    updateTheme();
}

keyboardPage::~keyboardPage()
{
    // The keys go with the base class; they must not call back into a view already gone.
    forEachGridKey([this](keyboardButCustom *key) { disconnect(key, nullptr, this, nullptr); });
    // The bubble is made without a parent, so nothing else deletes it. A null pointer here deletes
    // nothing.
    delete m_keyTip.data();
}

// Visits only occupied cells, row by row and column by column within each row.
template <typename Fn> void keyboardPage::forEachGridKey(Fn fn) const
{
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (keyButtons[row][column])
                fn(keyButtons[row][column]);
        }
    }
}

void keyboardPage::setKeyboardName(const QString &model)
{
    m_model = model;
    loadKeyboardInfo(model);
}

void keyboardPage::setKeyboardName(const QString &model, int)
{
    setKeyboardName(model);
}

void keyboardPage::loadKeyboardInfo(const QString &model)
{
    keyboardLayoutReader reader;
    reader.setUserConfig(DDataManager::getInstance()->getUserConfig());
    // If the read fails, buildFromLayout is not called and the keys already shown stay as they
    // are.
    if (!reader.loadKeyboardInfo(model))
        return;
    buildFromLayout(reader.layoutInfo());
}

void keyboardPage::buildFromLayout(const keyboardLayoutInfo &layout)
{
    m_sideLightHave = layout.sideLightHave;
    m_supportOnboard = layout.supportOnboard;
    m_specialEnterKey = layout.specialEnterKey;
    // A view shows one model; should a layout be loaded again, it starts from an empty view.
    forEachGridKey([](keyboardButCustom *key) { delete key; });
    qDeleteAll(m_sideLights);
    m_sideLights.clear();
    m_keyMap.clear();

    // A LED is drawn rounded only if the model allows it, the LED is valid and the file asks for
    // it.
    const bool roundedModel = vuq::modelHasRoundedSideLights(m_model);
    for (const sideLightItem &item : layout.sideLights)
        addSideLight(item.posX, item.posY, item.width, item.height, item.index, item.validStatus,
            roundedModel && item.validStatus != 0 && item.isDrawRounded != 0);

    const vuq::EnterNotch notch = vuq::enterNotchForModel(m_model);
    for (const keyboardKeyItem &item : layout.keys) {
        // Cells outside the grid are skipped, so keyButtons is never indexed out of range.
        if (item.row < 0 || item.row >= kRows || item.column < 0 || item.column >= kColumns)
            continue;
        const QString fixed = vuq::fixedKeyCaption(item.dec);
        // A fixed caption for the key's usage ID replaces the file's caption.
        const QString caption = fixed.isEmpty() ? item.character : fixed;
        // Example: PosX 12 gives x = 12 + KeyboardViewOrigin, the same shift the layout margins
        // give the frame.
        const int x = item.posX + vuq::KeyboardViewOrigin;
        const int y = item.posY + vuq::KeyboardViewOrigin;

        auto *key = new keyboardButCustom(this);
        key->setButtonSize(item.width, item.height);
        // Only an Enter key on a model flagged with a special Enter key becomes L-shaped, using
        // the notch looked up once per model above.
        if (item.dec == vuq::KeyDecEnter) {
            key->setSpecialEnterKey(m_specialEnterKey);
            if (m_specialEnterKey) {
                key->setEnterKeyShape(1);
                key->setEnterNotch(notch.x, notch.y);
            }
        }
        key->setGeometry(x, y, item.width, item.height);
        key->setButtonPos(x, y);
        // No repaint is needed because the key is not shown yet.
        key->setSelectStatus(false, false);
        key->setKeyInfo(item.dec, caption);
        key->setRowColumn(item.row, item.column);
        // insert replaces the entry for a repeated dec, such as several placeholders at 0. The map
        // then holds only the last such key, while the grid holds all of them. The map-based loops
        // in setCustomLightMode, setKeysDrawStatus and onDragArea reach only the keys in the map.
        m_keyMap.insert(item.dec, key);
        connect(key, &keyboardButCustom::clicked, this, &keyboardPage::onKeyButtonClicked);
        connect(key, &keyboardButCustom::sigCustomButMouseEnter, this, &keyboardPage::onCustomButMouseEnter);
        connect(key, &keyboardButCustom::sigCustomButMouseLeave, this, &keyboardPage::onCustomButMouseLeave);
        connect(key, &QObject::destroyed, this, &keyboardPage::forgetKey);
        // A file repeating a cell keeps its last item there.
        delete keyButtons[item.row][item.column];
        // The old occupant is deleted first. Its destroyed signal has already run forgetKey, so
        // this assignment is the last write to the cell.
        keyButtons[item.row][item.column] = key;
        key->show();
    }

    Q_EMIT sigKeyboardAlreadyLoad();
    // Replaces each key's initial colours with the current theme's colours.
    applyKeyColors();
}

// LEDs start hidden until setSideLightShow.
void keyboardPage::addSideLight(int posX, int posY, int width, int height, int index, int validStatus, int drawRounded)
{
    auto *led = new sideLightButtonCustom(this);
    led->setButtonSize(width, height);
    const int x = posX + vuq::KeyboardViewOrigin;
    const int y = posY + vuq::KeyboardViewOrigin;
    led->setGeometry(x, y, width, height);
    led->setButtonPos(x, y);
    led->setLedInfo(index, validStatus);
    led->setDrawRounded(drawRounded != 0);
    led->hide();
    m_sideLights.append(led);
}

// The device page deletes the grid's widgets itself before it switches devices.
void keyboardPage::forgetKey(QObject *object)
{
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (keyButtons[row][column] == object)
                keyButtons[row][column] = nullptr;
        }
    }
    for (auto it = m_keyMap.begin(); it != m_keyMap.end();) {
        // erase returns the next iterator, so an entry can be removed without skipping the one
        // after it.
        it = it.value() == object ? m_keyMap.erase(it) : std::next(it);
    }
    // The key is half destroyed: it is only compared as the object it still is.
    const auto isGone = [object](keyboardButCustom *key) { return static_cast<QObject *>(key) == object; };
    m_pickedKeys.erase(std::remove_if(m_pickedKeys.begin(), m_pickedKeys.end(), isGone), m_pickedKeys.end());
    m_markedKeys.erase(std::remove_if(m_markedKeys.begin(), m_markedKeys.end(), isGone), m_markedKeys.end());
    if (m_currentKey == object)
        m_currentKey = nullptr;
}

void keyboardPage::setXmlInfo(const char *profileFilePath, const char *macroFilePath, xmlInterface *xml)
{
    // Null paths are stored as empty arrays, since they are passed on through constData to every
    // tip.
    m_profileFilePath = QByteArray(profileFilePath ? profileFilePath : "");
    m_macroFilePath = QByteArray(macroFilePath ? macroFilePath : "");
    m_xml = xml;
}

void keyboardPage::setProfileIndex(int index)
{
    m_profileIndex = index;
}

void keyboardPage::setKeyNameMap(const QMap<int, QString> &names)
{
    m_keyNames = names;
}

void keyboardPage::setLightPageStatus(bool on)
{
    m_lightPage = on;
}

void keyboardPage::setCustomLightMode(bool on)
{
    m_customLightMode = on;
    // Leaving the mode hides the drag area and resets every picked and marked key.
    if (on) {
        m_dragArea->show();
    } else {
        m_dragArea->hide();
        clearSelectKeys();
    }
    for (keyboardButCustom *key : qAsConst(m_keyMap))
        key->setCustomLightStatus(on);
}

void keyboardPage::setKeysDrawStatus(bool currentKeySelected, bool drawStatus)
{
    for (keyboardButCustom *key : qAsConst(m_keyMap))
        key->setDrawStatus(drawStatus);
    // Only the current key is repainted here. Other keys show their new draw status at their next
    // paint.
    if (m_currentKey)
        m_currentKey->setSelectStatus(currentKeySelected, true);
}

void keyboardPage::clearCurrentKey()
{
    if (m_currentKey)
        m_currentKey->setSelectStatus(false, true);
    m_currentKey = nullptr;
}

void keyboardPage::hideKeyTips()
{
    closeKeyTip();
}

void keyboardPage::closeKeyTip()
{
    if (!m_keyTip)
        return;
    m_keyTip->hide();
    // m_keyTip is read through data() and returns null after this, so a second call returns early.
    delete m_keyTip.data();
}

ArrowWidget *keyboardPage::currentKeyTip() const
{
    return m_keyTip;
}

void keyboardPage::setSideLightShow(bool show)
{
    if (!m_sideLightHave)
        return;
    for (sideLightButtonCustom *led : qAsConst(m_sideLights))
        led->setVisible(show && led->getValidStatus() == 1);
}

void keyboardPage::clearSelectKeys()
{
    // m_pickedKeys holds the keys picked now. m_markedKeys holds every key selected since the last
    // clear, so every one of them gets reset here.
    m_pickedKeys.clear();
    for (keyboardButCustom *key : qAsConst(m_markedKeys)) {
        key->setSelectStatus(false, true);
        key->setLightSelectStatus(false);
    }
    m_markedKeys.clear();
}

void keyboardPage::setSelectKeysColor(int r, int g, int b)
{
    if (m_pickedKeys.isEmpty())
        return;
    for (keyboardButCustom *key : qAsConst(m_pickedKeys))
        key->setLightColor(QColor(r, g, b, kPickedColorAlpha));
    Q_EMIT sigUpdateCustomLight();
}

void keyboardPage::clearAllKeyLightColor()
{
    // Opaque black, which the keys read as unlit in custom-light mode.
    forEachGridKey([](keyboardButCustom *key) { key->setLightColor(QColor(0, 0, 0, 255)); });
}

void keyboardPage::setColorBuildUp(const QList<double> &positions, const QList<QColor> &colours)
{
    m_buildUpArea->setColorBuildUp(positions, colours);
}

void keyboardPage::updateTheme()
{
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    m_fontFamily = theme.TextFont;
    m_tipText = vuq::bubbleTextEntry(theme, QLatin1String(vuq::kBubbleLightText));
    m_tipAccent = vuq::bubbleTextEntry(theme, theme.TextCheckedColor);
    // The drag band uses the custom-key colour made opaque.
    const QColor band = vuq::opaqueThemeColor(theme.DeviceKeyHaveCustomColor);
    m_dragArea->setDragColor(band.red(), band.green(), band.blue());
    // Before any layout is built there are no keys to recolour.
    if (!m_keyMap.isEmpty())
        applyKeyColors();
}

void keyboardPage::applyKeyColors()
{
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    const QColor clicked = vuq::opaqueThemeColor(theme.DeviceKeyClickedColor);
    const QColor custom = vuq::opaqueThemeColor(theme.DeviceKeyHaveCustomColor);
    forEachGridKey([&](keyboardButCustom *key) { key->setKeyColors(clicked, custom); });
}

QMap<int, keyboardButCustom *> keyboardPage::getKeyButtonMap() const
{
    return m_keyMap;
}

QMap<int, QPoint> keyboardPage::getKeyPositions() const
{
    QMap<int, QPoint> positions;
    for (auto it = m_keyMap.cbegin(); it != m_keyMap.cend(); ++it)
        if (it.value())
            positions.insert(it.key(), QPoint(it.value()->getColumn(), it.value()->getRow()));
    return positions;
}

QList<keyboardButCustom *> keyboardPage::getSelectedKeyList() const
{
    return m_pickedKeys;
}

QList<sideLightButtonCustom *> keyboardPage::getSideLightButtonList() const
{
    return m_sideLights;
}

void keyboardPage::paintEvent(QPaintEvent *)
{
    // Nothing: the keyboard picture beneath shows through.
}

void keyboardPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

void keyboardPage::onKeyButtonClicked()
{
    auto *key = qobject_cast<keyboardButCustom *>(sender());
    if (!key)
        return;
    // Off the light page, a click makes the key the single current key and reports it. Clicks the
    // model rules ignore change nothing and emit nothing.
    if (!m_lightPage) {
        if (vuq::keyClickIgnored(m_model, key->getKeyDec(), key->getKeyCharacter(), key == m_currentKey))
            return;
        if (m_currentKey)
            m_currentKey->setSelectStatus(false, true);
        key->setSelectStatus(true, true);
        m_currentKey = key;
        Q_EMIT sigKeyboardClicked(key->getKeyDec(), key->getKeyCharacter());
        return;
    }
    // On the light page, clicks pick keys only in custom-light mode.
    if (!m_customLightMode)
        return;
    // A second click unpicks the key. It stays in m_markedKeys, where clearSelectKeys will still
    // find it.
    if (key->getSelectStatus()) {
        m_pickedKeys.removeAll(key);
        key->setSelectStatus(false, true);
        // An unpicked key must not keep the picked outline a drag gave it.
        key->setLightSelectStatus(false);
        return;
    }
    key->setSelectStatus(true, true);
    m_pickedKeys.append(key);
    if (!m_markedKeys.contains(key))
        m_markedKeys.append(key);
}

void keyboardPage::onDragArea(int startX, int startY, int endX, int endY)
{
    // A drag replaces the previous pick instead of adding to it, so every marked key is reset
    // first.
    for (keyboardButCustom *key : qAsConst(m_markedKeys)) {
        key->setSelectStatus(false, true);
        key->setLightSelectStatus(false);
    }
    qCDebug(lcUi) << "-------------------------------- startX:" << startX << "startY:" << startY << "endX:" << endX
                  << "endY:" << endY;
    m_pickedKeys.clear();
    const QPoint start(startX, startY), end(endX, endY);
    for (keyboardButCustom *key : qAsConst(m_keyMap)) {
        // Each key is tested at one point derived from its stored position, against the rectangle
        // between the drag's start and end.
        if (!vuq::dragPicksPoint(vuq::keyDragTestPoint(key->getPosX(), key->getPosY()), start, end))
            continue;
        key->setSelectStatus(true, true);
        key->setLightSelectStatus(true);
        m_pickedKeys.append(key);
        if (!m_markedKeys.contains(key))
            m_markedKeys.append(key);
    }
}

void keyboardPage::onDragAreaMousePress() { }

void keyboardPage::onCustomButMouseEnter()
{
    auto *key = qobject_cast<keyboardButCustom *>(sender());
    if (m_lightPage || !key)
        return;
    // Only one bubble exists at a time.
    closeKeyTip();

    auto *tool = new keyboardKeyTool;
    tool->setXmlInfo(m_profileFilePath.constData(), m_macroFilePath.constData(), m_xml, m_profileIndex, m_keyNames);
    const int dec = key->getKeyDec();
    const QString text = dec == vuq::kKeyCodeApostrophe ? vuq::apostropheKeyCaption()
                                                        : QString(key->getKeyCharacter()).remove(QLatin1Char('"'));
    tool->setLabelStyle(QString::fromLatin1(kTipTextStyle)
                            .arg(m_fontFamily, vuq::keyCannotBeRemapped(m_model, dec) ? m_tipAccent : m_tipText));
    tool->setKeyInfo(m_model, dec, text);
    tool->setWindowOpacity(1);

    // A top-level bubble placed in screen coordinates.
    auto *bubble = new ArrowWidget(vuq::ArrowDown, nullptr);
    // A detail on more than one line makes the bubble taller; its arrow still touches the key.
    const int tipHeight = kTipHeight + tool->extraHeight();
    bubble->setWidgetSize(kTipWidth, tipHeight);
    bubble->setArrowPos(kTipArrowPos);
    bubble->setCenterWidget(tool);
    const int h = key->height();
    // Example: a 40x40 key whose top-left is at (100,200) on screen maps (20,40) to (120,240).
    // Subtracting (115,160) gives (5,80), so the 120-pixel bubble ends at y=200, the key's top
    // edge, centred over the key.
    bubble->move(key->mapToGlobal(QPoint(key->width() / 2, h)) - QPoint(kTipWidth / 2, h + tipHeight));
    m_keyTip = bubble;
    bubble->show();
}

// Also on the light page: a tip opened just before the page switched must not stay behind.
void keyboardPage::onCustomButMouseLeave()
{
    closeKeyTip();
}
