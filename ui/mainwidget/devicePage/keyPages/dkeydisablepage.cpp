// The disable page: the selected key does nothing.
#include "ui/mainwidget/devicePage/keyPages/dkeydisablepage.h"

#include "data/ddatamanager.h"
#include "hid/keyassignment.h"
#include "ui/mainwidget/devicePage/keyPages/captionpagestyle.h"
#include "ui/widgets/elidedtext.h"
#include "ui_dkeydisablepage.h"

DKeyDisablePage::DKeyDisablePage(QWidget *parent)
    : KeyAssignmentPage(parent)
    , ui(new Ui_DKeyDisablePage)
{
    ui->setupUi(this);
    // The page keeps the form's width; a choice too long for it shows whole in its tool tip.
    ElidedText::attachToChoices(this);
    ui->frame_2->hide();
    setButtonRow(ui->frame, ui->pushButton_OK, ui->pushButton_Cancel);
    changAppTheme();
}

DKeyDisablePage::~DKeyDisablePage()
{
    delete ui;
}

void DKeyDisablePage::setKeyInfo(int keyDec, QString keyCharacter)
{
    KeyAssignmentPage::setKeyInfo(keyDec, keyCharacter);
    ui->label_KeyChar->setText(keyCharacter);
}

void DKeyDisablePage::loadCustomKeyInfo()
{
    ui->checkBox_keyDisable->setChecked(false);
    CustomKeyInfo info;
    ui->checkBox_keyDisable->setChecked(readAssignment(vuq::KindDisable, info));
}

void DKeyDisablePage::updataAllUI()
{
    ui->retranslateUi(this);
    ui->label_KeyChar->setText(m_keyCharacter);
}

void DKeyDisablePage::applyPageTheme(const ThemeColors &theme)
{
    vuq::applyCaptionPageStyle(ui->label_3, ui->label_KeyChar, theme);
}

void DKeyDisablePage::save()
{
    storeAssignment(vuq::KindDisable, "1", "1", "-1");
}
