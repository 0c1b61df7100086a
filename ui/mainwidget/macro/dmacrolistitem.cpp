/*
 * Shows one macro in the macro list: its name, a menu button that opens a bubble menu, and a
 * second page for renaming. setMacroInfo gives the row the index and name that every signal
 * carries, and setXmlInterface gives it the file and writer that renaming uses. The menu's actions
 * hide the bubble and then emit export or delete, or switch the row to its rename page. Saving
 * writes the new name to the macro file first and changes the label only if that write succeeds.
 * setSelected swaps between a hover-styled frame and a fixed selected background.
 */
#include "ui/mainwidget/macro/dmacrolistitem.h"
#include "ui_dmacrolistitem.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "data/xmlinterface.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/macromenutoolwidget.h"
#include "ui/widgets/themetemplate.h"

namespace {

// The menu bubble: 200 x 150, its arrow at 93 px, hung below the middle of the menu button.
constexpr int kBubbleWidth = 200;
// Traced example: a 40 x 30 button at global (500, 300) gives an anchor of (520, 324), and the
// bubble moves to (420, 304); 100 is half of kBubbleWidth, which centres the bubble under the
// anchor.
constexpr int kBubbleHeight = 150;
constexpr int kBubbleArrowPos = 93;
constexpr int kBubbleLift = 6;
constexpr QPoint kBubbleOffset(100, 20);

// The unselected style changes the background only on hover; the selected style fixes it to the
// selected colour and has no hover rule.
const char kUnselectedStyle[] = "QFrame#frame_5{ border: none; border-bottom: 1px solid rgb(%1);}"
                                "QFrame#frame_5:hover{background-color: rgb(%2); }";
const char kSelectedStyle[] = "QFrame#frame_5{ border: none; border-bottom: 1px solid rgb(%1);}"
                              " QFrame#frame_5{background-color: rgb(%2); }";

} // namespace

DMacroListItem::DMacroListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMacroListItem)
{
    ui->setupUi(this);
    ui->label_BindingStatus->hide();
    ui->stackedWidget->setCurrentWidget(ui->page_Default);

    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    m_borderColor = colors.MacroBorderColor;
    m_selectedColor = colors.MacroListItemSelectedColor;
    m_hoverColor = colors.MacroListItemHoverColor;

    ui->label_MacroName->setStyleSheet(QStringLiteral("QLabel#label_MacroName{color: rgb(%1); font: bold 10pt \"%2\";}")
                                           .arg(colors.MacroListItemTextColor, colors.TextFont));
    ui->frame_5->setStyleSheet(
        vuq::withRgbaForAlpha(QString::fromLatin1(kUnselectedStyle).arg(m_borderColor, m_hoverColor)));
    // The five strings fill %1 to %5 in order, so %5 is the font and %4, the checked text colour,
    // colours the hover and pressed borders.
    ui->lineEdit_MacroName->setStyleSheet(vuq::withRgbaForAlpha(
        QStringLiteral("QLineEdit{color: rgb(%1); font: bold 12pt \"%5\"; background-color: rgb(%2);"
                       " border: 1px solid rgb(%3);}"
                       "QLineEdit:hover{border: 1px solid rgb(%4);}"
                       "QLineEdit:pressed{border: 1px solid rgb(%4);}")
            .arg(colors.TextDefaultColor, colors.MacroLeftBgColor, colors.MacroBorderColor, colors.TextCheckedColor,
                colors.TextFont)));
    vuq::usePicturesForGround(this, colors.MacroLeftBgColor);
}

DMacroListItem::~DMacroListItem()
{
    delete ui;
}

void DMacroListItem::setXmlInterface(const char *macroFilePath, xmlInterface *xml)
{
    // The path is copied, so the caller's buffer need not outlive the row; the destructor deletes
    // only ui, never the xmlInterface.
    m_macroFilePath = QByteArray(macroFilePath);
    m_xmlInterface = xml;
}

void DMacroListItem::setMacroInfo(const QString &index, const QString &name)
{
    m_macroIndex = index;
    m_macroName = name;
    ui->label_MacroName->setText(name);
}

void DMacroListItem::setSelected(bool selected)
{
    ui->frame_5->setStyleSheet(
        vuq::withRgbaForAlpha(QString::fromLatin1(selected ? kSelectedStyle : kUnselectedStyle)
                                  .arg(m_borderColor, selected ? m_selectedColor : m_hoverColor)));
}

void DMacroListItem::on_pushButton_MacroOperate_clicked()
{
    // The bubble is built on the first click and reused after that; as a child of this row, it
    // goes when the row goes.
    if (!m_arrowWidget) {
        auto *menu = new macroMenuToolWidget(this);
        menu->setWindowOpacity(1.0);
        connect(menu, &macroMenuToolWidget::sigCloseMenuWidow, this, &DMacroListItem::onCloseMenuWidow);
        connect(menu, &macroMenuToolWidget::sigMacroExport, this, &DMacroListItem::onMacroExport);
        connect(menu, &macroMenuToolWidget::sigMacroDelete, this, &DMacroListItem::onMacroDelete);
        connect(menu, &macroMenuToolWidget::sigMacroModifyNanme, this, &DMacroListItem::onMacroModifyNanme);
        m_arrowWidget = new ArrowWidget(vuq::ArrowUp, this);
        m_arrowWidget->setWidgetSize(kBubbleWidth, kBubbleHeight);
        m_arrowWidget->setArrowPos(kBubbleArrowPos);
        m_arrowWidget->setCenterWidget(menu);
    }
    const QWidget *button = ui->pushButton_MacroOperate;
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height() - kBubbleLift));
    m_arrowWidget->move(anchor - kBubbleOffset);
    m_arrowWidget->show();
    m_arrowWidget->activateWindow();
}

// Before the first menu click there is no bubble to hide.
void DMacroListItem::onCloseMenuWidow()
{
    if (m_arrowWidget)
        m_arrowWidget->hide();
}

void DMacroListItem::onMacroExport()
{
    // The bubble is hidden before the signal, so it is already gone when receivers act.
    onCloseMenuWidow();
    emit sigExportMacroChildList(m_macroIndex, m_macroName);
}

void DMacroListItem::onMacroDelete()
{
    onCloseMenuWidow();
    emit sigDeleteMacro(m_macroIndex, m_macroName);
}

void DMacroListItem::onMacroModifyNanme()
{
    onCloseMenuWidow();
    startRenaming();
}

void DMacroListItem::startRenaming()
{
    // The editor starts from the current name, whatever text was left in it by an earlier cancel.
    ui->lineEdit_MacroName->setText(m_macroName);
    ui->stackedWidget->setCurrentWidget(ui->page_ModifyName);
}

void DMacroListItem::on_pushButton_Cancel_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
}

void DMacroListItem::on_pushButton_Save_clicked()
{
    const QString name = ui->lineEdit_MacroName->text();
    // An empty name keeps the edit page open and only reports the problem.
    if (name.isEmpty()) {
        emit sigModifyMacroItemNameIsEmpty();
        return;
    }
    // With no xmlInterface set, the write is skipped and the new name changes only in the widget.
    // If the write fails, the edit page stays open and m_macroName keeps the old name. The index
    // goes in as Latin-1 and the name as UTF-8.
    if (m_xmlInterface
        && !m_xmlInterface->setNodeName(
            m_macroFilePath.constData(), m_macroIndex.toLatin1().constData(), name.toUtf8().constData())) {
        qCWarning(lcXml) << "The macro's new name could not be written";
        return;
    }
    ui->label_MacroName->setText(name);
    m_macroName = name;
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    emit sigModifyMacroItemNameSuccess();
}

void DMacroListItem::mousePressEvent(QMouseEvent *)
{
    emit sigMacroItemMouseClicked(m_macroIndex, m_macroName);
}

// The base class reports the click (as a press) before renaming starts.
void DMacroListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget::mouseDoubleClickEvent(event);
    startRenaming();
}
