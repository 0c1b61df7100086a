// The macro page's event list: selecting, inserting, modifying, deleting, moving and clearing events. Every
// change is written to the macro library at once and announced to the device page.
#include "ui/mainwidget/macro/dmacropage.h"
#include "ui_dmacropage.h"

#include "data/xmlfilelimits.h"
#include "data/xmlinterface.h"
#include "ui/mainwidget/macro/dcatchkeyandmouseitem.h"
#include "ui/mainwidget/macro/dmacrolistitem.h"
#include "ui/mainwidget/macro/macrolibraryrules.h"

namespace {

// Texts stored in an event's fields: the operate explain holds down or up, and the type holds key
// or mouse.
const QString kDown = QStringLiteral("down");
const QString kUp = QStringLiteral("up");
const QString kKey = QStringLiteral("key");
const QString kMouse = QStringLiteral("mouse");

// Builds the stored form of a row from its own fields, in the order mark, delay, type, key code,
// code name, operate explain; rewriteCurrentMacro calls it once for each row.
MacroEventInfo eventOf(const DCatchKeyAndMouseItem *row)
{
    return vuq::makeMacroEvent(row->getMark(), row->getDelay(), row->getType(), row->getKeyCode(), row->getCodeName(),
        row->getOperateExplain());
}

} // namespace

// Runs when a row reports a click, so sender() is that row. It fills the property panel and
// records the selection that insert, modify and move rely on: the row, its direction, its mark and
// its position in the layout.
void DMacroPage::onKeyOrMouseEventClick(
    QString delay, QString type, QString keyCode, QString codeName, QString operateExplain)
{
    Q_UNUSED(keyCode)
    auto *row = qobject_cast<DCatchKeyAndMouseItem *>(sender());
    if (!row)
        return;
    ui->lineEdit_PressKey->clear();
    m_selectedEventItem = row;
    // Any explain without "down" counts as a release (1); the modify path later passes this value
    // as the isUp of the stored event.
    m_selectedEventIsUp = operateExplain.contains(kDown) ? 0 : 1;
    m_selectedEventMark = row->getMark();
    // The layout position is where insert and move start from; indexOf gives -1 for a widget that
    // is not in the layout.
    m_selectedEventPos = m_eventListLayout->indexOf(row);
    ui->lineEdit_DelayNum->setText(delay);
    // Only the exact texts switch the property page; any other type leaves the page and radio as
    // they were.
    if (type == kKey) {
        ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
        ui->radioButton_KeyboardEvent->setChecked(true);
    } else if (type == kMouse) {
        ui->stackedWidget_Property->setCurrentWidget(ui->page_2);
        ui->radioButton_MouseEvent->setChecked(true);
    }
    if (type.contains(kMouse)) {
        // A code name with none of these words leaves the previous button radio checked.
        if (codeName.contains(QLatin1String("Left")))
            ui->radioButton_1left->setChecked(true);
        else if (codeName.contains(QLatin1String("Center")))
            ui->radioButton_2center->setChecked(true);
        else if (codeName.contains(QLatin1String("Right")))
            ui->radioButton_3right->setChecked(true);
    } else {
        // Key rows put their code name in the edit, which was cleared above. Modify compares the
        // edit with this name to tell whether a new key was typed.
        ui->lineEdit_PressKey->setText(codeName);
    }
    m_isEventSelected = true;

    // Leaves only the partner highlighted: the other row of the same mark with the other explain.
    // Every other row is cleared.
    for (DCatchKeyAndMouseItem *other : m_CatchKeyAndMouseItemList) {
        other->setHighlighted(other->getMark() == row->getMark() && other->getOperateExplain() != operateExplain);
    }
    row->setHighlighted(true);
    // This matches the clicked row itself, and any other row that shares both its mark and its
    // explain.
    for (DCatchKeyAndMouseItem *other : m_CatchKeyAndMouseItemList) {
        if (other->getMark() == row->getMark() && other->getOperateExplain() == operateExplain)
            other->setSelected(true);
    }
}

// Hovering a row highlights its partner. The loop stops at the first match, so one row at most
// changes.
void DMacroPage::onMouseEnter(QString selectMark, QString selectOperateExplain)
{
    for (DCatchKeyAndMouseItem *row : m_CatchKeyAndMouseItemList) {
        if (row->getMark() == selectMark && row->getOperateExplain() != selectOperateExplain) {
            row->setHighlighted(true);
            return;
        }
    }
}

// Clears the highlight of the first partner found, the same row onMouseEnter lit.
void DMacroPage::onMouseLeave(QString selectMark, QString selectOperateExplain)
{
    for (DCatchKeyAndMouseItem *row : m_CatchKeyAndMouseItemList) {
        if (row->getMark() == selectMark && row->getOperateExplain() != selectOperateExplain) {
            row->setHighlighted(false);
            return;
        }
    }
}

bool DMacroPage::rewriteCurrentMacro()
{
    if (!m_xmlInterface)
        return false;
    QList<MacroEventInfo> events;
    // Events are collected in layout order, so the stored order follows the rows on screen.
    // Positions without a row are skipped.
    for (int position = 0; position < eventRowCount(); ++position) {
        if (const DCatchKeyAndMouseItem *row = eventRowAt(position))
            events << eventOf(row);
    }
    // The macro's new entry replaces the old one in one write: a failure leaves the stored macro as it was.
    // The caller says why when this fails: the macro may be gone rather than the file unwritable.
    return m_xmlInterface->replaceMacro(m_macroFilePath.constData(), m_currentMacroIndex.toLatin1().constData(),
        m_currentMacroName.toUtf8().constData(), events);
}

// Inserts a press and release pair with a fresh shared mark and delay 0, next to the selected row.
void DMacroPage::on_pushButton_InsertMacro_clicked()
{
    if (!m_isEventSelected) {
        showNotice(tr("Please select a specific location first"));
        return;
    }
    if (m_insertKeyName.isEmpty() && ui->radioButton_Key->isChecked()) {
        showNotice(tr("Please enter a key"));
        return;
    }
    // The pair must fit as a whole: a macro never holds more than its limit of events.
    if (eventRowCount() + 2 > vuq::kLargestMacroEvents) {
        showNotice(tr("The record of events has reached the limit"));
        return;
    }
    const bool key = ui->radioButton_Key->isChecked();
    // With neither key nor mouse checked, for example on the delay page, nothing happens and no
    // notice is shown.
    if (!key && !ui->radioButton_Mouse->isChecked())
        return;
    // Left is the default, but it is used only when the left radio is actually checked. If no
    // button radio is checked, the insert stops.
    vuq::MacroMouseButton button = vuq::MouseLeftButton;
    if (!key) {
        if (ui->radioButton_MouseCenter->isChecked())
            button = vuq::MouseCenterButton;
        else if (ui->radioButton_MouseRight->isChecked())
            button = vuq::MouseRightButton;
        else if (!ui->radioButton_MouseLeft->isChecked())
            return;
    }

    m_currentMark = createEventMark();
    // This changes the stored selection position itself. With row 3 selected, "after" inserts at 4
    // and 5, while "before" inserts at 3 and 4 and pushes the selected row to 5.
    if (ui->radioButton_InsertAfter->isChecked())
        ++m_selectedEventPos;
    const int position = m_selectedEventPos;
    if (key) {
        // The press goes in first and the release directly after it, so the release always follows
        // its press.
        insertEventRow(m_currentMark, 0, kKey, m_insertKeyCode, m_insertKeyName, kDown, position);
        insertEventRow(m_currentMark, 0, kKey, m_insertKeyCode, m_insertKeyName, kUp, position + 1);
    } else {
        const vuq::MacroMouseEvent down = vuq::macroMouseEvent(button, false);
        const vuq::MacroMouseEvent up = vuq::macroMouseEvent(button, true);
        insertEventRow(m_currentMark, 0, kMouse, down.message, QLatin1String(down.codeName), kDown, position);
        insertEventRow(m_currentMark, 0, kMouse, up.message, QLatin1String(up.codeName), kUp, position + 1);
    }
    ui->stackedWidget_2->setCurrentWidget(ui->page_catchList);
    // The rows were already inserted. On failure, showEventWriteFailure either rereads the list,
    // if the macro is gone, or shows the macro again from the file, which drops the new rows.
    if (!rewriteCurrentMacro()) {
        showEventWriteFailure(tr("Insert failed"));
        return;
    }
    showNotice(tr("Insert successful"));
    emitMacroListHaveChanged();
    // One more press event for each inserted pair.
    ++m_recordMacroListDownOperateNum;
}

void DMacroPage::on_pushButton_ModifyMacro_clicked()
{
    if (!m_isEventSelected) {
        showNotice(tr("Please select a specific location first"));
        return;
    }
    DCatchKeyAndMouseItem *row = m_selectedEventItem;
    if (!row)
        return;
    const QString typed = ui->lineEdit_PressKey->text();
    const bool keyEvent = ui->radioButton_KeyboardEvent->isChecked();
    if (typed.isEmpty() && keyEvent) {
        showNotice(tr("Please enter a key"));
        return;
    }

    // The row's own key is kept unless the edit differs from its code name; then the key code last
    // taken for insertion (m_insertKeyCode) is paired with the typed text.
    int keyCode = row->getKeyCode().toInt();
    QString codeName = row->getCodeName();
    if (typed != codeName) {
        keyCode = m_insertKeyCode;
        codeName = typed;
    }
    const QString type = keyEvent ? kKey : kMouse;
    // For a mouse event the code is rebuilt for the chosen button, keeping the event's direction.
    // A press stays a press.
    const int button = chosenMouseButton();
    if (button >= 0) {
        const vuq::MacroMouseEvent event
            = vuq::macroMouseEvent(vuq::MacroMouseButton(button), m_selectedEventIsUp == 1);
        keyCode = event.message;
        codeName = QLatin1String(event.codeName);
    }

    const QString delayText = ui->lineEdit_DelayNum->text();
    // The typed text is stored as it is, while the total uses toInt, which gives 0 for a
    // non-number.
    const int delay = delayText.toInt();
    // The row shows the change only once the file holds it; a failure shows the file's events again.
    if (!writeSelectedEvent(m_selectedEventIsUp, row, delayText, type, keyCode, codeName)) {
        showEventWriteFailure(tr("Modify failed"));
        return;
    }
    // This must run before setDelay, because it reads the old delay. For a total of 500 and a
    // change of the row from 100 to 250, the total becomes 650.
    m_totalDelay = m_totalDelay - row->getDelay().toInt() + delay;
    showTotalDelay();
    row->setDelay(delay);
    row->setItemInfo(delay, type, keyCode, codeName, row->getOperateExplain());

    if (!modifyPartner(row, button, type, keyCode, codeName)) {
        // The selected event is changed in the file already; the rows show the pair as it now is.
        showEventWriteFailure(tr("Modify failed"));
        emitMacroListHaveChanged();
        return;
    }
    showNotice(tr("Modify successful"));
    emitMacroListHaveChanged();
}

// Returns -1 when a keyboard event is chosen or no button radio is checked; otherwise it returns
// the button value as an int, which callers cast back.
int DMacroPage::chosenMouseButton() const
{
    if (ui->radioButton_KeyboardEvent->isChecked())
        return -1;
    if (ui->radioButton_1left->isChecked())
        return vuq::MouseLeftButton;
    if (ui->radioButton_2center->isChecked())
        return vuq::MouseCenterButton;
    if (ui->radioButton_3right->isChecked())
        return vuq::MouseRightButton;
    return -1;
}

// The stored event is found by the selected mark and by isUp. Its mark and explain are written
// back unchanged from the row, and only the delay, type, key code and code name change.
bool DMacroPage::writeSelectedEvent(int isUp, const DCatchKeyAndMouseItem *row, const QString &delay,
    const QString &type, int keyCode, const QString &codeName)
{
    const QByteArray index = m_currentMacroIndex.toLatin1();
    const QByteArray mark = m_selectedEventMark.toLatin1();
    return m_xmlInterface
        && m_xmlInterface->modifyMacroItem(m_macroFilePath.constData(), index.constData(), mark.constData(), isUp,
            vuq::makeMacroEvent(
                row->getMark(), delay, type, QString::number(keyCode), codeName, row->getOperateExplain()));
}

// With no partner there is nothing more to write, and this counts as success.
bool DMacroPage::modifyPartner(
    const DCatchKeyAndMouseItem *row, int button, const QString &type, int keyCode, QString codeName)
{
    DCatchKeyAndMouseItem *partner = partnerOf(row);
    if (!partner)
        return true;
    // A mouse partner gets the same button in the opposite direction. A key partner takes the same
    // key code and name.
    if (button >= 0) {
        const vuq::MacroMouseEvent event
            = vuq::macroMouseEvent(vuq::MacroMouseButton(button), m_selectedEventIsUp != 1);
        keyCode = event.message;
        codeName = QLatin1String(event.codeName);
    }
    // The partner keeps its own delay and is stored with the other isUp value.
    if (!writeSelectedEvent(1 - m_selectedEventIsUp, partner, partner->getDelay(), type, keyCode, codeName))
        return false;
    // The partner row changes only after the file holds the change.
    partner->setItemInfo(partner->getDelay().toInt(), type, keyCode, codeName, partner->getOperateExplain());
    return true;
}

void DMacroPage::onDeleteKeyAndMouseEvent()
{
    auto *row = qobject_cast<DCatchKeyAndMouseItem *>(sender());
    // Ignores signals from rows that are no longer in the list.
    if (!row || !m_CatchKeyAndMouseItemList.contains(row))
        return;
    const QString mark = row->getMark();
    // Without a mark the pair cannot be told apart from other events: nothing is deleted.
    if (mark.isEmpty())
        return;
    // The partner is the first other row with the same mark.
    DCatchKeyAndMouseItem *partner = nullptr;
    for (DCatchKeyAndMouseItem *other : m_CatchKeyAndMouseItemList) {
        if (other != row && other->getMark() == mark) {
            partner = other;
            break;
        }
    }
    // The delete is done by mark, so one write removes both events of the pair from the file.
    if (!m_xmlInterface
        || !m_xmlInterface->deleteMacroItems(
            m_macroFilePath.constData(), m_currentMacroIndex.toLatin1().constData(), mark.toLatin1().constData())) {
        showEventWriteFailure(tr("Delete failed"));
        return;
    }
    removeEventRow(row);
    m_totalDelay -= row->getDelay().toInt();
    showTotalDelay();
    if (partner) {
        removeEventRow(partner);
        m_totalDelay -= partner->getDelay().toInt();
        showTotalDelay();
    }
    emitMacroListHaveChanged();
    m_isEventSelected = false;
    m_selectedEventItem = nullptr;
    // Each deleted pair counts as one press fewer; the count never goes below 0.
    m_recordMacroListDownOperateNum = std::max(0, m_recordMacroListDownOperateNum - 1);
    if (eventRowCount() == 0)
        ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
}

void DMacroPage::moveSelectedEvent(bool up)
{
    if (!m_isEventSelected) {
        showNotice(tr("Please select a specific location first"));
        return;
    }
    const int position = m_selectedEventPos;
    // Moving up needs position > 0, and moving down needs position < count - 1. With 4 rows,
    // position 3 cannot move down.
    if (up ? position <= 0 : position >= eventRowCount() - 1)
        return;
    DCatchKeyAndMouseItem *row = eventRowAt(position);
    DCatchKeyAndMouseItem *neighbour = eventRowAt(up ? position - 1 : position + 1);
    if (!row || !neighbour)
        return;
    // An event never passes its own partner, so a release always stays after its press.
    if (neighbour->getMark() == row->getMark() && neighbour->getOperateExplain() != row->getOperateExplain())
        return;
    if (!m_xmlInterface
        || !m_xmlInterface->moveMacroItem(m_macroFilePath.constData(), m_currentMacroIndex.toLatin1().constData(),
            row->getMark().toLatin1().constData(), up ? 1 : 0, row->getOperateExplain() == kDown ? 0 : 1)) {
        showEventWriteFailure(tr("Move failed"));
        return;
    }
    // The row moves on screen only after the file holds the move. The stored position follows the
    // row, so repeated clicks keep moving the same event.
    m_eventListLayout->removeWidget(row);
    m_eventListLayout->insertWidget(up ? position - 1 : position + 1, row);
    m_selectedEventPos = up ? position - 1 : position + 1;
    emitMacroListHaveChanged();
}

void DMacroPage::on_pushButton_MoveUp_clicked()
{
    moveSelectedEvent(true);
}

void DMacroPage::on_pushButton_MoveDown_clicked()
{
    moveSelectedEvent(false);
}

void DMacroPage::on_pushButton_ClearMacroLst_clicked()
{
    if (m_currentMacroName.isEmpty()) {
        showNotice(tr("Please select a macro first"));
        return;
    }
    // The rows go first, so the rewrite below stores an empty macro.
    clearEventRows();
    m_CatchKeyAndMouseItemList.clear();
    const bool cleared = rewriteCurrentMacro();
    // The recording's list of events is dropped too; keepRecordingAsNewMacro rereads the list when
    // this list is empty.
    m_macroInfoList.clear();
    // If the macro is gone, showEventWriteFailure rereads the list instead of showing an empty
    // page.
    if (!cleared && currentMacroIsGone()) {
        showEventWriteFailure(tr("Clear record macro failed"));
        return;
    }
    // Otherwise the page still shows the macro as empty, even though the file kept its events, and
    // the notice reports the failure.
    if (!cleared)
        warnLibraryNotWritten();
    m_isEventSelected = false;
    m_selectedEventItem = nullptr;
    m_totalDelay = 0;
    showTotalDelay();
    ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
    showNotice(cleared ? tr("Clear record macro successful") : tr("Clear record macro failed"));
    emitMacroListHaveChanged();
    m_recordMacroListDownOperateNum = 0;
}

void DMacroPage::on_radioButton_Key_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Key);
}

void DMacroPage::on_radioButton_Mouse_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Mouse);
}

void DMacroPage::on_radioButton_Delay_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Delay);
}

void DMacroPage::on_radioButton_KeyboardEvent_clicked()
{
    // Switching to a keyboard event empties the key edit, so modify asks for a key before it
    // writes.
    ui->lineEdit_PressKey->clear();
    ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
}

void DMacroPage::on_radioButton_MouseEvent_clicked()
{
    // Switching to a mouse event starts from the left button.
    ui->radioButton_1left->setChecked(true);
    ui->stackedWidget_Property->setCurrentWidget(ui->page_2);
}
