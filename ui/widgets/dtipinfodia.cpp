// The prompt that asks whether an unsaved lighting change is saved to the device or dropped.
#include "ui/widgets/dtipinfodia.h"

#include "data/ddatamanager.h"
#include "ui/widgets/themetemplate.h"
#include "ui_dtipinfodia.h"

namespace {

constexpr int kWidth = 450;
constexpr int kHeight = 180;

const char kDialogStyle[] = "QDialog#DTipInfoDia{background-color: rgb(%1);}";
const char kTitleStyle[] = "QFrame#frame_Title{background-color: rgb(%1); border: none;"
                           " border-bottom: 3px solid rgb(%2);}"
                           "QLabel#label_Title{color: rgb(%3); font: bold 13pt \"%4\";}";
const char kBottomStyle[] = "QFrame#frame_Bottom{background-color: rgb(%1);}";
const char kMessageStyle[] = "QLabel#label_TipMessage{color: rgb(%1); font: bold 10pt \"%2\";}";
} // namespace

DTipInfoDia::DTipInfoDia(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DTipInfoDia)
    , m_result(AnswerStay)
    , m_answering(false)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setFixedSize(kWidth, kHeight);
    // The tray's Minimize may hide the main window while it is open: its close must not end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
}

DTipInfoDia::~DTipInfoDia()
{
    delete ui;
}

void DTipInfoDia::updateTheme()
{
    ui->retranslateUi(this);
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    setStyleSheet(vuq::withRgbaForAlpha(QString::fromLatin1(kDialogStyle).arg(theme.MainWidgetBgColor)));
    ui->frame_Title->setStyleSheet(vuq::withRgbaForAlpha(
        QString::fromLatin1(kTitleStyle)
            .arg(theme.MainWidgetBgColor, theme.DeviceBorderColor, theme.TextCheckedColor, theme.TextFont)));
    vuq::usePicturesForGround(ui->pushButton_Close, theme.MainWidgetBgColor);
    ui->frame_Bottom->setStyleSheet(
        vuq::withRgbaForAlpha(QString::fromLatin1(kBottomStyle).arg(theme.MainWidgetBgColor)));
    ui->label_TipMessage->setStyleSheet(QString::fromLatin1(kMessageStyle).arg(theme.TextCheckedColor, theme.TextFont));
    ui->frame_3->setStyleSheet(vuq::withRgbaForAlpha(
        QString::fromLatin1(vuq::kRoundedButtonStyle)
            .arg(theme.DeviceBorderColor, theme.DeviceControlDefaultColor, theme.DeviceControlHoverColor,
                theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont)));
}

void DTipInfoDia::clearResult()
{
    m_result = AnswerStay;
}

int DTipInfoDia::getResult()
{
    return m_result;
}

void DTipInfoDia::reject()
{
    // A button's own close passes through here too; it has signalled already.
    if (!m_answering) {
        emit sigTipInfoDiaClose();
        m_result = AnswerStay;
    }
    QDialog::reject();
}

void DTipInfoDia::on_pushButton_Close_clicked()
{
    answer(AnswerStay);
}

void DTipInfoDia::on_pushButton_SaveChanged_clicked()
{
    answer(AnswerSave);
}

void DTipInfoDia::on_pushButton_Discard_clicked()
{
    answer(AnswerDiscard);
}

// The owner hides its dimming on the signal and reads the answer after the
// modal run returns, so the signal comes first and the answer after it.
void DTipInfoDia::answer(int result)
{
    emit sigTipInfoDiaClose();
    m_result = result;
    m_answering = true;
    close();
    m_answering = false;
}
