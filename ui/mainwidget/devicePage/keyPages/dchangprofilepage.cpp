// The profile switch page: the selected key switches to one of the device's software profiles.
#include "ui/mainwidget/devicePage/keyPages/dchangprofilepage.h"

#include "data/ddatamanager.h"
#include "data/xmlinterface.h"
#include "hid/keyassignment.h"
#include "ui_dchangprofilepage.h"

#include <QSignalBlocker>

namespace {

const char LabelStyle[] = "color: rgb(%1); font: bold 10pt \"%2\";";

} // namespace

DChangProfilePage::DChangProfilePage(QWidget *parent)
    : KeyAssignmentPage(parent)
    , ui(new Ui_DChangProfilePage)
{
    ui->setupUi(this);
    setButtonRow(ui->frame, ui->pushButton_OK, ui->pushButton_Cancel);
    changAppTheme();
}

DChangProfilePage::~DChangProfilePage()
{
    delete ui;
}

void DChangProfilePage::loadCustomKeyInfo()
{
    // Blocks the combo box's change signal while it is cleared and refilled, so the rebuild does
    // not fire the slot once per item.
    const QSignalBlocker blocker(ui->comboBox_Profile);
    ui->comboBox_Profile->clear();
    xmlInterface::IndexNameList profiles;
    // Without a store the list stays empty, and setCurrentIndex(0) below then leaves the index at
    // -1, which save treats as nothing to store.
    if (m_xml)
        m_xml->getProfileList(profilePath(), profiles);
    for (const auto &profile : qAsConst(profiles)) {
        // Each item's data is the profile's index as text, and that index is what is stored; the
        // shown name is only a caption.
        ui->comboBox_Profile->addItem(profile.second, profile.first);
        m_profileNameMap.insert(profile.first.toInt(), profile.second);
    }
    ui->comboBox_Profile->setCurrentIndex(0);
    CustomKeyInfo info;
    if (!readAssignment(vuq::KindProfileSwitch, info))
        return;
    // The stored Value is matched against each item's index, for example "2" selects the item
    // whose data is "2"; an index not in the list leaves the first profile selected.
    const int target = vuq::fieldNumber(info.Value, -1);
    for (int i = 0; i < ui->comboBox_Profile->count(); ++i) {
        if (ui->comboBox_Profile->itemData(i).toString().toInt() == target) {
            ui->comboBox_Profile->setCurrentIndex(i);
            break;
        }
    }
}

void DChangProfilePage::on_comboBox_Profile_currentIndexChanged(const QString &)
{
    // A choice takes effect through OK only.
}

void DChangProfilePage::save()
{
    if (ui->comboBox_Profile->currentIndex() < 0)
        return; // no profile to switch to
    // The index, not the name, goes into the assignment.
    const int target = ui->comboBox_Profile->currentData().toString().toInt();
    storeAssignment(vuq::KindProfileSwitch, "1", "1", QByteArray::number(target));
}

void DChangProfilePage::updataAllUI()
{
    ui->retranslateUi(this);
}

void DChangProfilePage::applyPageTheme(const ThemeColors &theme)
{
    ui->label_2->setStyleSheet(QString::fromLatin1(LabelStyle).arg(theme.TextDefaultColor, theme.TextFont));
    styleComboBox(ui->comboBox_Profile, theme);
}
