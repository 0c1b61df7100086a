// The multimedia page: the selected key sends one of twelve media and application functions.
#include "ui/mainwidget/devicePage/keyPages/dmultimediapage.h"

#include "data/ddatamanager.h"
#include "hid/keyassignment.h"
#include "ui/widgets/elidedtext.h"
#include "ui_dmultimediapage.h"

namespace {

// This is the choice shown for a key without a multimedia assignment.
constexpr int PlayPause = 3;

} // namespace

DMultimediaPage::DMultimediaPage(QWidget *parent)
    : KeyAssignmentPage(parent)
    , ui(new Ui_DMultimediaPage)
{
    ui->setupUi(this);
    // The page keeps the form's width; a choice too long for it shows whole in its tool tip.
    ElidedText::attachToChoices(this);
    // The numbers are the values stored for each choice, and the list order is the order in which
    // they are laid out, not numeric order; for example, volume up is stored as 0.
    m_choices = { { 3, ui->radioButton_playOrPause }, { 6, ui->radioButton_videoStop }, { 5, ui->radioButton_previous },
        { 4, ui->radioButton_next }, { 0, ui->radioButton_volAdd }, { 1, ui->radioButton_volLower },
        { 2, ui->radioButton_mute }, { 8, ui->radioButton_Player }, { 9, ui->radioButton_Calculator },
        { 10, ui->radioButton_Computer }, { 12, ui->radioButton_Email }, { 11, ui->radioButton_Browser } };
    for (const RadioChoice &choice : qAsConst(m_choices)) {
        // In auto-save mode each click stores its choice at once; otherwise nothing is stored
        // until OK.
        connect(choice.button, &QRadioButton::clicked, this, [this] {
            if (m_autoSaveMode == 1)
                save();
        });
    }
    setButtonRow(ui->frame, ui->pushButton_OK, ui->pushButton_Cancel);
    changAppTheme();
}

DMultimediaPage::~DMultimediaPage()
{
    delete ui;
}

void DMultimediaPage::loadCustomKeyInfo()
{
    CustomKeyInfo info;
    // An unreadable stored value is passed on as -1; a key with no multimedia assignment opens on
    // play/pause.
    showChoice(m_choices, readAssignment(vuq::KindMultimedia, info) ? vuq::fieldNumber(info.Value, -1) : PlayPause);
}

void DMultimediaPage::setAutoSaveMode(int mode)
{
    m_autoSaveMode = mode;
    // ui->frame holds OK and Cancel, which auto-save mode 1 hides.
    ui->frame->setVisible(mode != 1);
}

void DMultimediaPage::updataAllUI()
{
    ui->retranslateUi(this);
}

void DMultimediaPage::applyPageTheme(const ThemeColors &theme)
{
    setStyleSheet(radioPageStyle(theme));
}

void DMultimediaPage::save()
{
    const int function = checkedChoice(m_choices);
    // -1 means no button is checked, so nothing is stored.
    if (function < 0)
        return;
    // The value is stored as decimal text; Browser, for example, stores "11".
    storeAssignment(vuq::KindMultimedia, "1", "1", QByteArray::number(function));
}
