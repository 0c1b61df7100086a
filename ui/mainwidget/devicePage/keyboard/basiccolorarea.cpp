// The palette strip of a colour editor.
#include "ui/mainwidget/devicePage/keyboard/basiccolorarea.h"

#include "base/logging.h"
#include "ui/mainwidget/devicePage/keyboard/basiccoloritem.h"
#include "ui/mainwidget/devicePage/keyboard/colortoolgeometry.h"
#include "ui/mainwidget/devicePage/keyboard/deletebasiccoloritemtool.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Gap in pixels between neighbouring swatches in a row and between the rows themselves.
constexpr int RowSpacing = 2;
constexpr int AddButtonSize = 12;
// Size of the add-button table and of the click-handler table; slot n of either belongs to user
// slot n.
constexpr int MaxUserSlots = 9;
const char AddButtonStyle[] = "QPushButton{border-image: url(:/images/deviceLed/addColorDef.png);}"
                              "QPushButton:hover{border-image: url(:/images/deviceLed/addColorSel.png);}"
                              "QPushButton:pressed{border-image: url(:/images/deviceLed/addColorSel.png);}";

// The delete bubble: its arrow tip (30, 60) touches the middle of the swatch's upper side.
constexpr int BubbleSize = 60;
constexpr int BubbleArrowPos = 23;
// Mapping this swatch point to the screen and subtracting the offset puts the bubble's tip at the
// swatch's own (6, 0): (8, 16) − (32, 76) + (30, 60).
const QPoint SwatchAnchor(8, 16);
const QPoint BubbleOffset(32, 76);

// The new row has no parent; adding it to the main layout makes that layout its owner.
QHBoxLayout *newRow()
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(RowSpacing);
    return row;
}

} // namespace

// Every add-button entry starts as null, so slots beyond the area type's count stay null.
BasicColorArea::BasicColorArea(QWidget *parent)
    : QWidget(parent)
    , m_mainLayout(new QVBoxLayout(this))
    , m_addButtons(MaxUserSlots, nullptr)
{
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(RowSpacing);
    // Set on the area so its children can inherit it; each add button also gets a copy of this
    // sheet.
    setStyleSheet(QString::fromLatin1(AddButtonStyle));
}

void BasicColorArea::setAreaType(int type)
{
    // Rebuilds from nothing: the previous type's user colours, fixed swatches, buttons and row
    // layouts go first.
    clearRows();
    m_areaType = type;

    const QList<QColor> colours = vuq::fixedSwatchColours(type);
    // The index keeps counting across rows, so row lengths 3 and 4 take colours 0–2 and then 3–6.
    int next = 0;
    for (int length : vuq::fixedSwatchRowLengths(type)) {
        QHBoxLayout *row = newRow();
        for (int i = 0; i < length; ++i, ++next) {
            auto *swatch = new BasicColorItem(colours[next]);
            connect(swatch, &BasicColorItem::itemClickedSignal, this, &BasicColorArea::colorItemSelcSignal);
            row->addWidget(swatch);
            m_fixedSwatches.append(swatch);
        }
        m_mainLayout->addLayout(row);
    }

    using AddSlot = void (BasicColorArea::*)();
    // Lets button n reach a handler that emits sigAddColor(n), without keeping a number on the
    // button.
    static const AddSlot addSlots[MaxUserSlots]
        = { &BasicColorArea::onAddColor01, &BasicColorArea::onAddColor02, &BasicColorArea::onAddColor03,
              &BasicColorArea::onAddColor04, &BasicColorArea::onAddColor05, &BasicColorArea::onAddColor06,
              &BasicColorArea::onAddColor07, &BasicColorArea::onAddColor08, &BasicColorArea::onAddColor09 };
    const int slotCount = vuq::swatchSlotCount(type);
    // With no slots there is no custom row, and addCustomColor then refuses every slot.
    if (slotCount == 0)
        return;
    m_customRow = newRow();
    for (int slot = 0; slot < slotCount; ++slot) {
        auto *button = new QPushButton;
        button->setFixedSize(AddButtonSize, AddButtonSize);
        // Each button carries the area's sheet itself: the pictures are then chosen for the ground on the button
        // too (only inherited, the light "+" was still drawn on a light frame).
        button->setStyleSheet(styleSheet());
        m_customRow->addWidget(button);
        connect(button, &QPushButton::clicked, this, addSlots[slot]);
        m_addButtons[slot] = button;
    }
    m_mainLayout->addLayout(m_customRow);
}

// Fills an empty slot with a new swatch, or recolours the slot's swatch in place; alpha is always
// 255.
void BasicColorArea::addCustomColor(int slot, int r, int g, int b)
{
    if (!vuq::isValidSwatchSlot(m_areaType, slot) || !m_customRow) {
        qCDebug(lcUi) << "colour swatch slot" << slot << "does not exist in area type" << m_areaType;
        return;
    }
    const QColor colour(r, g, b, 255);
    if (BasicColorItem *filled = userSwatchAt(slot)) {
        filled->setColor(colour);
        return;
    }

    auto *swatch = new BasicColorItem(colour);
    swatch->setSlotIndex(slot);
    connect(swatch, &BasicColorItem::itemClickedSignal, this, &BasicColorArea::colorItemSelcSignal);
    connect(swatch, &BasicColorItem::sigBasicColorItemMouseEnter, this, &BasicColorArea::onBasicColorItemMouseEnter);
    connect(swatch, &BasicColorItem::sigBasicColorItemMouseLeave, this, &BasicColorArea::onBasicColorItemMouseLeave);
    connect(swatch, &BasicColorItem::sigBasicColorItemMouseRightButtonPress, this,
        &BasicColorArea::onBasicColorItemMouseRightButtonPress);
    m_userSwatches.append(swatch);

    // The button is only hidden and taken out of the row, not deleted, so emptySlot can put it
    // back.
    QPushButton *button = m_addButtons[slot];
    m_customRow->removeWidget(button);
    button->hide();
    // Each slot holds exactly one widget, either its button or its swatch, so a slot's number is
    // also its place in the row.
    m_customRow->insertWidget(slot, swatch);
    m_customRow->update();
}

// Unlike a delete from the bubble, this empties the slots without emitting sigDeleteColor.
void BasicColorArea::clearCustomColors()
{
    m_bubble.hide();
    m_currentSwatch = nullptr;
    // Each swatch is emptied first, and the list is cleared once afterwards.
    const QList<BasicColorItem *> swatches = m_userSwatches;
    for (BasicColorItem *swatch : swatches)
        emptySlot(swatch);
    m_userSwatches.clear();
    if (m_customRow)
        m_customRow->update();
}

// Accepting the press, release and move events stops them from reaching the parent widget.
void BasicColorArea::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void BasicColorArea::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void BasicColorArea::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void BasicColorArea::onAddColor01()
{
    emit sigAddColor(0);
}

void BasicColorArea::onAddColor02()
{
    emit sigAddColor(1);
}

void BasicColorArea::onAddColor03()
{
    emit sigAddColor(2);
}

void BasicColorArea::onAddColor04()
{
    emit sigAddColor(3);
}

void BasicColorArea::onAddColor05()
{
    emit sigAddColor(4);
}

void BasicColorArea::onAddColor06()
{
    emit sigAddColor(5);
}

void BasicColorArea::onAddColor07()
{
    emit sigAddColor(6);
}

void BasicColorArea::onAddColor08()
{
    emit sigAddColor(7);
}

void BasicColorArea::onAddColor09()
{
    emit sigAddColor(8);
}

// Hovering a swatch changes nothing visible.
void BasicColorArea::onBasicColorItemMouseEnter() { }

void BasicColorArea::onBasicColorItemMouseLeave() { }

// A new delete tool is built for each right click and parented to the area; the swatch is kept for
// onDeleteBasicColor.
void BasicColorArea::onBasicColorItemMouseRightButtonPress()
{
    auto *swatch = qobject_cast<BasicColorItem *>(sender());
    if (!swatch)
        return;
    m_currentSwatch = swatch;

    auto *tool = new deleteBasicColorItemTool(this);
    connect(tool, &deleteBasicColorItemTool::sigDeleteBasicColor, this, &BasicColorArea::onDeleteBasicColor);
    ArrowWidget *bubble = m_bubble.open(vuq::ArrowDown, nullptr);
    bubble->setWidgetSize(BubbleSize, BubbleSize);
    bubble->setArrowPos(BubbleArrowPos);
    bubble->setCenterWidget(tool);
    bubble->move(swatch->mapToGlobal(SwatchAnchor) - BubbleOffset);
    bubble->show();
    bubble->activateWindow();
}

// The slot's number is read before the swatch is emptied and is emitted last, so receivers already
// see the slot showing its add button again.
void BasicColorArea::onDeleteBasicColor()
{
    m_bubble.hide();
    BasicColorItem *swatch = m_currentSwatch;
    m_currentSwatch = nullptr;
    // The swatch may have gone with a profile reload while its bubble was open.
    if (!swatch || !m_userSwatches.contains(swatch))
        return;
    const int slot = swatch->slotIndex();
    emptySlot(swatch);
    m_userSwatches.removeOne(swatch);
    m_customRow->update();
    emit sigDeleteColor(slot);
}

// User colours must be cleared first, while the custom row and the buttons still exist, because
// emptySlot puts each button back into that row.
void BasicColorArea::clearRows()
{
    clearCustomColors();
    qDeleteAll(m_fixedSwatches);
    m_fixedSwatches.clear();
    for (QPushButton *&button : m_addButtons) {
        delete button;
        button = nullptr;
    }
    m_customRow = nullptr;
    // Deleting the taken layout items also removes the row layouts that newRow built.
    while (QLayoutItem *item = m_mainLayout->takeAt(0))
        delete item;
}

// Linear search by slot number; returns null while the slot still shows its add button.
BasicColorItem *BasicColorArea::userSwatchAt(int slot) const
{
    for (BasicColorItem *swatch : m_userSwatches) {
        if (swatch->slotIndex() == slot)
            return swatch;
    }
    return nullptr;
}

void BasicColorArea::emptySlot(BasicColorItem *swatch)
{
    const int slot = swatch->slotIndex();
    m_customRow->removeWidget(swatch);
    swatch->hide();
    // The delete is deferred rather than immediate, so a swatch that is still inside one of its
    // own signals is not destroyed during the call.
    swatch->deleteLater();
    QPushButton *button = m_addButtons[slot];
    m_customRow->insertWidget(slot, button);
    button->show();
}
