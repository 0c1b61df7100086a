// The custom-key list page.
#include "ui/mainwidget/devicePage/keyPages/dcustomeventlistpage.h"

#include "data/ddatamanager.h"
#include "data/themecolors.h"
#include "ui/mainwidget/devicePage/keyPages/dcustomeventwidget.h"
#include "ui/widgets/layoutrows.h"
#include "ui/widgets/themetemplate.h"
#include "ui_dcustomeventlistpage.h"

#include <QLayoutItem>

namespace {

constexpr int kPageWidth = 700;
constexpr int kPageHeight = 150;
constexpr int kTipPoints = 16;

const char kFrameStyle[] = "#frame{border-radius:8px;border:0px solid rgb(%1);background-color:rgb(%2);}";
const char kNoHaveStyle[] = "#page_NoHave{border-radius:8px;background-color:rgba(%1);}";
const char kTipStyle[] = "color:rgb(%1);";
const char kScrollStyle[] = "#scrollArea,#scrollAreaWidgetContents{background-color:rgba(%1);}";
const char kScrollBarStyle[]
    = "QScrollBar:vertical{width:3px;margin:3px 0px 3px 0px;background:transparent;}"
      "QScrollBar::handle:vertical{background:rgba(0,0,0,20%);min-height:20px;border-radius:1px;}"
      "QScrollBar::handle:vertical:hover{background:rgba(0,0,0,30%);}"
      "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;border:none;}"
      "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:rgb(%1);border-radius:3px;}";

} // namespace

DCustomEventListPage::DCustomEventListPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_DCustomEventListPage)
{
    ui->setupUi(this);
    // The page is 700 by 150 whatever its content; longer lists scroll.
    setFixedSize(kPageWidth, kPageHeight);
    // The list page is shown first; the tip page only appears when a list reports that it is
    // empty.
    ui->stackedWidget->setCurrentWidget(ui->page_CustomList);
    changAppTheme();
}

DCustomEventListPage::~DCustomEventListPage()
{
    delete ui;
}

void DCustomEventListPage::updateCustomEventList(
    xmlInterface *xml, const QByteArray &profileFilePath, int profileIndex, const QMap<int, QString> &keyNames)
{
    // No store or no path leaves the current list and page as they are.
    if (!xml || profileFilePath.isEmpty())
        return;
    // The list page is shown again before the rebuild, so a profile that now has keys leaves the
    // tip page. If it is still empty, the list's signal switches back during loadCustomEventList.
    ui->stackedWidget->setCurrentWidget(ui->page_CustomList);
    // Everything but the closing spacer goes. The old list with its lines is deleted once the running event is
    // over: a click on one of its lines is what rebuilds it.
    vuq::removeRowsAboveLast(ui->verticalLayout);

    m_customEventWidget = new DCustomEventWidget(ui->scrollAreaWidgetContents);
    // The list goes in before the last item, the spacer, which stays at the bottom.
    ui->verticalLayout->insertWidget(ui->verticalLayout->count() - 1, m_customEventWidget);
    connect(m_customEventWidget, &DCustomEventWidget::sigCustomEventItemMouseClicked, this,
        &DCustomEventListPage::sigCustomEventItemMouseClicked);
    // Connected before loading, because the empty signal is emitted from inside
    // loadCustomEventList and would otherwise be lost.
    connect(m_customEventWidget, &DCustomEventWidget::sigCustomEventListIsEmpty, this,
        &DCustomEventListPage::onCustomEventListIsEmpty);
    m_customEventWidget->loadCustomEventList(xml, profileFilePath, profileIndex, keyNames);
}

void DCustomEventListPage::onCustomEventListIsEmpty()
{
    ui->stackedWidget->setCurrentWidget(ui->page_NoHave);
}

void DCustomEventListPage::updataAllUI()
{
    ui->retranslateUi(this);
}

void DCustomEventListPage::changAppTheme()
{
    vuq::prepareForNewTheme(this);
    DDataManager *store = DDataManager::getInstance();
    const ThemeColors theme = store->getThemeColors();
    ui->frame->setStyleSheet(vuq::withRgbaForAlpha(
        QString::fromLatin1(kFrameStyle).arg(theme.DeviceBorderColor, theme.DeviceBottomBgColor)));
    ui->page_NoHave->setStyleSheet(QString::fromLatin1(kNoHaveStyle).arg(QLatin1String(vuq::kNearlyClear)));
    ui->label_Tip->setStyleSheet(QString::fromLatin1(kTipStyle).arg(theme.TextCheckedColor));
    // The tip uses the data manager's font 0 at 16 points.
    QFont tipFont = store->getFont(0);
    tipFont.setPointSize(kTipPoints);
    ui->label_Tip->setFont(tipFont);
    ui->scrollArea->setStyleSheet(QString::fromLatin1(kScrollStyle).arg(QLatin1String(vuq::kNearlyClear)));
    // The scroll bar sheet is set on widget_4, so it reaches the scroll bars inside it. The track
    // above and below the handle takes the theme's scroll bar color, and the handle is translucent
    // black.
    ui->widget_4->setStyleSheet(
        vuq::withRgbaForAlpha(QString::fromLatin1(kScrollBarStyle).arg(theme.HomeScrollBarBgColor)));
}
