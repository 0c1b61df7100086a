// One row of the device page's software-profile list.
#include "ui/mainwidget/devicePage/profilelistitem.h"
#include "ui_profilelistitem.h"

#include "data/ddatamanager.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/bubbleslot.h"
#include "ui/widgets/profileoperatemenutoolwidget.h"
#include "ui/widgets/themetemplate.h"

namespace {

// %1 is the theme's text colour and %2 its font family.
const char kLabelStyle[] = "QLabel#label_ProfileName{ color: rgb(%1); font: bold 10pt \"%2\"; }";
// The first frame style: a bottom border in %1 and a background of %2 only while hovered.
const char kFrameStyle[] = "QFrame#frame{ border: none; border-bottom: 1px solid rgb(%1); }\t\t\t\t\t\t\t"
                           "QFrame#frame:hover{background-color: rgb(%2);}\t\t";
// The selected style gives a fixed background of %2, with no hover rule.
const char kSelectedStyle[] = "QFrame#frame{ border: none; border-bottom: 1px solid rgb(%1);} "
                              "QFrame#frame{background-color: rgb(%2); }";
// The unselected style repeats the first style: border %1, with the hover background %2.
const char kNormalStyle[] = "QFrame#frame{ border: none; border-bottom: 1px solid rgb(%1);} "
                            "QFrame#frame:hover{\tbackground-color: rgb(%2); }";

} // namespace

profileListItem::profileListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::profileListItem)
{
    ui->setupUi(this);
    // Plain text format keeps a profile name that contains markup characters shown as it is.
    ui->label_ProfileName->setTextFormat(Qt::PlainText);
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    ui->label_ProfileName->setStyleSheet(
        QString::fromLatin1(kLabelStyle).arg(colors.MacroListItemTextColor, colors.TextFont));
    // The colours are kept because setSelected rebuilds the frame's whole style sheet from them.
    m_borderColor = colors.MacroBorderColor;
    m_selectedColor = colors.MacroListItemSelectedColor;
    m_hoverColor = colors.MacroListItemHoverColor;
    ui->frame->setStyleSheet(vuq::withRgbaForAlpha(QString::fromLatin1(kFrameStyle).arg(m_borderColor, m_hoverColor)));
    vuq::usePicturesForGround(this, colors.DeviceRightBgColor);
}

profileListItem::~profileListItem()
{
    delete ui;
}

void profileListItem::setProfileInfo(QString index, QString name)
{
    m_index = index;
    m_name = name;
    ui->label_ProfileName->setText(name);
}

// Each call replaces the frame's sheet. A selected row gets the selected colour as a constant
// background, and any other row gets the hover colour only on hover.
void profileListItem::setSelected(bool selected)
{
    m_selected = selected;
    ui->frame->setStyleSheet(vuq::withRgbaForAlpha(QString::fromLatin1(selected ? kSelectedStyle : kNormalStyle)
                                                       .arg(m_borderColor, selected ? m_selectedColor : m_hoverColor)));
}

// The menu and its bubble are built once, as children of the row. Every click places the bubble
// under the operate button again before showing it.
void profileListItem::on_pushButton_ProfileOperate_clicked()
{
    const vuq::MenuBubblePlacement &placement = vuq::ProfileRowMenuBubble;
    if (!m_bubble) {
        auto *menu = new proFileOperateMenuToolWidget(this);
        menu->setWindowOpacity(1.0);
        connect(menu, &proFileOperateMenuToolWidget::sigCloseMenuWidow, this, &profileListItem::onCloseMenuWidow);
        connect(menu, &proFileOperateMenuToolWidget::sigProfileExport, this, &profileListItem::onProfileExport);
        connect(menu, &proFileOperateMenuToolWidget::sigProfileDelete, this, &profileListItem::onProfileDelete);
        m_bubble = new ArrowWidget(vuq::ArrowUp, this);
        m_bubble->setWidgetSize(placement.size.width(), placement.size.height());
        m_bubble->setArrowPos(placement.arrowPos);
        m_bubble->setCenterWidget(menu);
    }
    m_bubble->move(vuq::menuBubblePosition(ui->pushButton_ProfileOperate, placement));
    m_bubble->show();
    m_bubble->activateWindow();
}

// The bubble is null until the operate button was first clicked, so a close before then does
// nothing.
void profileListItem::onCloseMenuWidow()
{
    if (m_bubble)
        m_bubble->hide();
}

// The menu closes itself first; the bubble is hidden here as well, so that it is gone before the page acts.
void profileListItem::onProfileExport()
{
    onCloseMenuWidow();
    emit sigExportProfileChildList(m_index, m_name);
}

void profileListItem::onProfileDelete()
{
    onCloseMenuWidow();
    emit sigDeleteProfile(m_index, m_name);
}

void profileListItem::onProfileModifyNanme() { }

// Every button chooses the row; the press goes no further.
void profileListItem::mousePressEvent(QMouseEvent *)
{
    // The index and name travel with the signal, so the page can act on the row without looking it
    // up.
    emit sigProfileItemMouseClicked(m_index, m_name);
}

// The first click of a double click was reported as a press already.
void profileListItem::mouseDoubleClickEvent(QMouseEvent *) { }

// This only forwards to QWidget. Hover colouring comes from the frame's style sheet.
void profileListItem::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
}

// This only forwards to QWidget, like enterEvent.
void profileListItem::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}
