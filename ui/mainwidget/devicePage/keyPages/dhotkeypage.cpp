// The shortcuts page: the selected key sends one of eleven system shortcuts.
#include "ui/mainwidget/devicePage/keyPages/dhotkeypage.h"

#include "data/ddatamanager.h"
#include "hid/keyassignment.h"
#include "ui/widgets/elidedtext.h"
#include "ui_dhotkeypage.h"

namespace {

constexpr int ShowDesktop = 2;

} // namespace

DHotKeyPage::DHotKeyPage(QWidget *parent)
    : KeyAssignmentPage(parent)
    , ui(new Ui_DHotKeyPage)
{
    ui->setupUi(this);
    // The page keeps the form's width; a choice too long for it shows whole in its tool tip.
    ElidedText::attachToChoices(this);
    m_choices = { { 0, ui->radioButton_CloseWindow }, { 2, ui->radioButton_ShowDesktop },
        { 3, ui->radioButton_OpenMyComputer }, { 4, ui->radioButton_LockingComputer }, { 5, ui->radioButton_Copy },
        { 6, ui->radioButton_Cut }, { 7, ui->radioButton_Paste }, { 8, ui->radioButton_Find },
        { 9, ui->radioButton_CreateNew }, { 10, ui->radioButton_Print }, { 11, ui->radioButton_Save } };
    setButtonRow(ui->frame, ui->pushButton_OK, ui->pushButton_Cancel);
    changAppTheme();
}

DHotKeyPage::~DHotKeyPage()
{
    delete ui;
}

void DHotKeyPage::loadCustomKeyInfo()
{
    CustomKeyInfo info;
    showChoice(m_choices, readAssignment(vuq::KindShortcut, info) ? vuq::fieldNumber(info.Value, -1) : ShowDesktop);
}

void DHotKeyPage::updataAllUI()
{
    ui->retranslateUi(this);
}

void DHotKeyPage::applyPageTheme(const ThemeColors &theme)
{
    setStyleSheet(radioPageStyle(theme));
}

void DHotKeyPage::save()
{
    const int shortcut = checkedChoice(m_choices);
    if (shortcut < 0)
        return;
    storeAssignment(vuq::KindShortcut, "1", "1", QByteArray::number(shortcut));
}
