// The help panel of the onboard area, styled once from the theme.
#include "ui/mainwidget/devicePage/onboard/onboardexplaindia.h"

#include "data/ddatamanager.h"
#include "ui/widgets/themetemplate.h"
#include "ui_onboardexplaindia.h"

namespace {

constexpr int kWidth = 430;
constexpr int kHeight = 470;

const char kLabelStyle[] = "QLabel{color: rgb(%1); font: bold 10pt \"%2\";}";
const char kHeadingStyle[] = "QLabel{color: rgb(%1); font: bold 13pt \"%2\";}";
// The lines under the APP-mode section and above the layers.
const char kSeparatorStyle[] = "QFrame#%1{border: none; border-bottom: 1px solid rgb(%2);}";

} // namespace

onboardExplainDia::onboardExplainDia(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_onboardExplainDia)
{
    // setupUi must run first: it creates every widget the style sheets below are set on.
    ui->setupUi(this);
    setFixedSize(kWidth, kHeight);
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    const QStringList text = { theme.TextCheckedColor, theme.TextFont };
    // The sheet on the background frame reaches every QLabel inside it; the three headings then
    // get their own 13pt sheet, which wins for them.
    ui->frame_Bg->setStyleSheet(vuq::fillThemeTemplate(QString::fromLatin1(kLabelStyle), text));
    for (QWidget *heading : { ui->label_Title01, ui->label_Title02, ui->label_Title03 })
        heading->setStyleSheet(vuq::fillThemeTemplate(QString::fromLatin1(kHeadingStyle), text));
    // Each frame's object name fills the selector, so the border rule matches that frame alone and
    // not any frame nested in it; the casts give the list one element type.
    for (QWidget *separator : { static_cast<QWidget *>(ui->frame), static_cast<QWidget *>(ui->frame_13) })
        separator->setStyleSheet(vuq::fillThemeTemplate(
            QString::fromLatin1(kSeparatorStyle), { separator->objectName(), theme.DeviceBorderColor }));
}

onboardExplainDia::~onboardExplainDia()
{
    // The form was allocated in the constructor and is owned here.
    delete ui;
}
