// The mouse function page: the selected key or mouse button acts as one of eight mouse functions.
#include "ui/mainwidget/devicePage/keyPages/dmousekeypage.h"

#include "data/ddatamanager.h"
#include "data/devicefacts.h"
#include "hid/keyassignment.h"
#include "ui/widgets/elidedtext.h"
#include "ui_dmousekeypage.h"

namespace {

constexpr int MouseLeft = 0;

} // namespace

DMouseKeyPage::DMouseKeyPage(QWidget *parent)
    : KeyAssignmentPage(parent)
    , ui(new Ui_DMouseKeyPage)
{
    ui->setupUi(this);
    // The page keeps the form's width; a choice too long for it shows whole in its tool tip.
    ElidedText::attachToChoices(this);
    m_choices = { { 0, ui->radioButton_mouseLeft }, { 1, ui->radioButton_mouseCenter },
        { 2, ui->radioButton_mouseRight }, { 3, ui->radioButton_mouseWheelUp }, { 4, ui->radioButton_mouseWheelDown },
        { 5, ui->radioButton_Going }, { 6, ui->radioButton_Return }, { 7, ui->radioButton_SniperKey } };
    for (const RadioChoice &choice : qAsConst(m_choices)) {
        if (choice.button == ui->radioButton_SniperKey)
            continue; // offered for a mouse only, never in onboard editing
        connect(choice.button, &QRadioButton::clicked, this, [this] {
            if (m_autoSaveMode == 1)
                save();
        });
    }
    ui->radioButton_SniperKey->hide();
    setButtonRow(ui->frame, ui->pushButton_OK, ui->pushButton_Cancel);
    changAppTheme();
}

DMouseKeyPage::~DMouseKeyPage()
{
    delete ui;
}

void DMouseKeyPage::loadCustomKeyInfo()
{
    CustomKeyInfo info;
    showChoice(m_choices, readAssignment(vuq::KindMouseFunction, info) ? vuq::fieldNumber(info.Value, -1) : MouseLeft);
}

void DMouseKeyPage::setSniperKeyVisible(int deviceType)
{
    ui->radioButton_SniperKey->setVisible(deviceType == vuq::kDeviceTypeMouse);
}

void DMouseKeyPage::setAutoSaveMode(int mode)
{
    m_autoSaveMode = mode;
    ui->frame->setVisible(mode != 1);
}

void DMouseKeyPage::updataAllUI()
{
    ui->retranslateUi(this);
}

void DMouseKeyPage::applyPageTheme(const ThemeColors &theme)
{
    setStyleSheet(radioPageStyle(theme));
}

void DMouseKeyPage::save()
{
    const int function = checkedChoice(m_choices);
    if (function < 0)
        return;
    storeAssignment(vuq::KindMouseFunction, "1", "1", QByteArray::number(function));
}
