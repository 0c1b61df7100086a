// The home page: arrangement by device count, tiles, link buttons, QR bubbles and company line.
#include "ui/mainwidget/dhomepage.h"
#include "ui_dhomepage.h"

#include "base/logging.h"
#include "ui/mainwidget/dhomedevicelistwidget.h"
#include "ui/mainwidget/qrcodeshowtool.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/noticetheme.h"
#include "ui/widgets/themetemplate.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

namespace {

// Three 460-pixel tiles need 1380 pixels, more than this width.
constexpr int DeviceListPageWidth = 1000;
constexpr int LinkButtonSpacing = 60;
constexpr int TipFontPointSize = 22;

// The QR bubble: 200 x 200 with its arrow under the middle, its bottom on the button's top.
constexpr QSize QrBubbleSize(200, 200);
// QrBubbleHalfWidth is half of QrBubbleSize's 200 width. With the button's height plus
// QrBubbleRise, it forms the offset handed to menuBubblePosition: a 40-pixel button gives (100,
// 235).
constexpr int QrBubbleArrowPos = 93;
constexpr int QrBubbleLift = 5;
constexpr int QrBubbleHalfWidth = 100;
constexpr int QrBubbleRise = 195;

const char WeChatQrPicture[] = ":/images/LoadImages/WeChatQR.png";
const char WeiBoQrPicture[] = ":/images/LoadImages/WeiBoQR.png";

// Only the add-page and sub-page background takes the theme colour through %1; the handle colours
// are fixed, partly transparent black.
const char ScrollBarTemplate[]
    = "QScrollBar:vertical{ width: 3px; margin: 3px 0px 3px 0px; background: transparent; }"
      "QScrollBar::handle:vertical{ background: rgba(0, 0, 0, 20%); min-height: 20px; border-radius: 1px; }"
      "QScrollBar::handle:vertical:hover{ background: rgba(0, 0, 0, 30% ); }"
      "QScrollBar::add-line:vertical{ height: 0px; subcontrol-position: bottom; subcontrol-origin: margin; }"
      "QScrollBar::sub-line:vertical{ height: 0px; subcontrol-position: top; subcontrol-origin: margin; }"
      "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{ background: rgb(%1); border-radius: 3px; }";

// A link the user clicked that no browser takes is logged and shown in a toast over the page.
void openAddress(QWidget *page, const QString &address)
{
    // openUrl reports false when no handler takes the address, so an empty or malformed address
    // from the INI ends up in the toast too.
    if (QDesktopServices::openUrl(QUrl(address)))
        return;
    qCWarning(lcUi) << "no program opened the address" << address;
    // A new notice is made for each failure, owned by the page and deleted once it reports
    // sigFinished.
    auto *notice = new CbNotice(page);
    vuq::themeNotice(*notice, DDataManager::getInstance()->getThemeColors());
    QObject::connect(notice, &CbNotice::sigFinished, notice, &QObject::deleteLater);
    notice->showNotice(DHomePage::tr("Could not open %1").arg(address));
}

} // namespace

DHomePage::DHomePage(QWidget *parent, const QString &builtInIniPath)
    : QWidget(parent)
    , ui(new Ui::DHomePage)
{
    ui->setupUi(this);

    for (QPushButton *button : { ui->pushButton_Dulvex, ui->pushButton_JD, ui->pushButton_TaoBao,
             ui->pushButton_WeChatPublic, ui->pushButton_WeiBo })
        button->setCursor(Qt::PointingHandCursor);
    // The device list page keeps this width whatever the window size.
    ui->page_DeviceListShow->setFixedWidth(DeviceListPageWidth);
    ui->gridLayout->setVerticalSpacing(LinkButtonSpacing);

    // The tile grid sits inside the scroll area's contents, so rows past the visible height
    // scroll.
    m_deviceListWidget = new DHomeDeviceListWidget(ui->scrollAreaWidgetContents);
    ui->verticalLayout_3->addWidget(m_deviceListWidget);
    connect(m_deviceListWidget, &DHomeDeviceListWidget::sigHidStructInfoListWidget, this, &DHomePage::sigHomePage);
    // The page's own signal is the way in for lists. DMainWidget forwards the device page's list
    // signal to it, and this connection lands it in the slot that filters repeats.
    connect(this, &DHomePage::sigHidDeviceListUpdateHome, this, &DHomePage::onHidDeviceListUpdateHome);

    m_links = vuq::readHomeLinks(builtInIniPath);
    ui->frame_Link->setVisible(m_links.showLinkButtons);
    connect(ui->label_CompanyLink, &QLabel::linkActivated, this, &DHomePage::onLickActivited);
    connect(ui->label_CompanyLink_EN, &QLabel::linkActivated, this, &DHomePage::onLickActivited_EN);
    // Filled here only when the line is shown; changAppTheme and updataAllUI refill the labels
    // regardless.
    if (m_links.showCompanyLine)
        fillCompanyLinks();
    ui->frame_4->setVisible(m_links.showCompanyLine);

    // The English company label starts hidden, and nothing on this page shows it again.
    ui->label_CompanyLink_EN->hide();
}

DHomePage::~DHomePage()
{
    delete ui;
}

void DHomePage::updateDeviceList(const QList<hidStructInfo> &hidStructInfoList)
{
    const vuq::HomeArrangement arrangement = vuq::homeArrangement(hidStructInfoList.size());
    // With no tiles to show, the tip page is raised, and the old tiles and padding frames are left
    // as they were.
    if (!arrangement.showTiles) {
        ui->stackedWidget->setCurrentWidget(ui->page_TipShow);
        return;
    }
    ui->frame_Top->setVisible(arrangement.padTopBottom);
    ui->frame_Bottom->setVisible(arrangement.padTopBottom);
    ui->frame_Left->setVisible(arrangement.padLeftRight);
    ui->frame_Right->setVisible(arrangement.padLeftRight);
    ui->stackedWidget->setCurrentWidget(ui->page_DeviceListShow);
    // Every call rebuilds all tiles, even for an unchanged list.
    m_deviceListWidget->setHidStructInfoList(hidStructInfoList);
}

void DHomePage::onHidDeviceListUpdateHome(QList<hidStructInfo> hidStructInfoList)
{
    // A scan that found what the tiles show (a silent device asked again, say) rebuilds nothing.
    if (m_listShown && vuq::sameTiles(hidStructInfoList, m_hidStructInfoList))
        return;
    // m_listShown turns true only here. A direct updateDeviceList call is not remembered, so the
    // first signalled list always rebuilds.
    m_hidStructInfoList = hidStructInfoList;
    m_listShown = true;
    updateDeviceList(hidStructInfoList);
}

void DHomePage::setSerialNumbers(const QMap<QString, QString> &serialByPath)
{
    // The list widget keeps the map, so tiles built later still get their serial number's end.
    m_deviceListWidget->setSerialNumbers(serialByPath);
}

void DHomePage::changAppTheme()
{
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    ui->frame->setStyleSheet(
        vuq::withRgbaForAlpha(QStringLiteral("QFrame#frame{ background-color: rgb(%1);}").arg(theme.HomeBgColor)));
    ui->widget_4->setStyleSheet(
        vuq::withRgbaForAlpha(QString::fromLatin1(ScrollBarTemplate).arg(theme.HomeScrollBarBgColor)));
    ui->scrollArea->setStyleSheet(vuq::withRgbaForAlpha(
        QStringLiteral("QScrollArea#scrollArea{ background-color: rgb(%1);\t}").arg(theme.HomeBgColor)));
    ui->scrollAreaWidgetContents->setStyleSheet(vuq::withRgbaForAlpha(
        QStringLiteral("QWidget#scrollAreaWidgetContents{ background-color: rgb(%1);}").arg(theme.HomeBgColor)));
    ui->frame_Link->setStyleSheet(
        vuq::withRgbaForAlpha(QStringLiteral("QFrame#frame_Link{\tborder: none; border-left:3px solid rgb(%1);}")
                                  .arg(theme.HomeScrollBarBgColor)));
    ui->label_Tip->setStyleSheet(QStringLiteral("QLabel#label_Tip { color:rgb(%1);}").arg(theme.TextCheckedColor));

    // New tiles take the new colours when they are built.
    updateDeviceList(m_hidStructInfoList);

    QFont tipFont = DDataManager::getInstance()->getFont(0);
    tipFont.setPointSize(TipFontPointSize);
    ui->label_Tip->setFont(tipFont);

    // The company line's colour and font come from the theme, so it is filled again.
    fillCompanyLinks();
}

void DHomePage::updataAllUI()
{
    // retranslateUi sets the form's texts again, so the company labels, built by fillCompanyLinks,
    // are filled after it.
    ui->retranslateUi(this);
    fillCompanyLinks();
    // The tiles' names beside a serial number's end are sentences of their own.
    m_deviceListWidget->retranslate();
}

void DHomePage::mouseMoveEvent(QMouseEvent *event)
{
    // The base handler would ignore the event. Overriding it without calling the base leaves the
    // event accepted, so it never reaches the parent.
    Q_UNUSED(event)
}

void DHomePage::on_pushButton_Dulvex_clicked()
{
    // The address comes from the built-in settings read in the constructor.
    openAddress(this, m_links.webUrl);
}

void DHomePage::on_pushButton_JD_clicked()
{
    openAddress(this, m_links.jdUrl);
}

void DHomePage::on_pushButton_TaoBao_clicked()
{
    openAddress(this, m_links.taoBaoUrl);
}

void DHomePage::on_pushButton_WeChatPublic_clicked()
{
    showQrCode(ui->pushButton_WeChatPublic, QString::fromLatin1(WeChatQrPicture));
}

void DHomePage::on_pushButton_WeiBo_clicked()
{
    showQrCode(ui->pushButton_WeiBo, QString::fromLatin1(WeiBoQrPicture));
}

// The label's own link target is ignored: a translation may have changed it.
void DHomePage::onLickActivited(QString link)
{
    Q_UNUSED(link)
    openAddress(this, m_links.companyUrl);
}

void DHomePage::onLickActivited_EN(QString link)
{
    Q_UNUSED(link)
    openAddress(this, m_links.companyUrlEN);
}

void DHomePage::showQrCode(QPushButton *button, const QString &picture)
{
    // Each click builds a new QR tool showing the picture; it becomes the bubble's centre widget.
    auto *tool = new QRcodeShowTool(this);
    tool->setWindowOpacity(1.0);
    tool->setImage(picture);

    ArrowWidget *bubble = m_qrBubble.open(vuq::ArrowDown, this);
    bubble->setWidgetSize(QrBubbleSize.width(), QrBubbleSize.height());
    bubble->setArrowPos(QrBubbleArrowPos);
    bubble->setCenterWidget(tool);
    // The bubble's size and arrow position are passed again here for placing it against the
    // button.
    const vuq::MenuBubblePlacement placement { QrBubbleSize, QrBubbleArrowPos, QrBubbleLift,
        QPoint(QrBubbleHalfWidth, button->height() + QrBubbleRise) };
    bubble->move(vuq::menuBubblePosition(button, placement));
    bubble->show();
    // Activated after show, because a hidden window cannot take focus.
    bubble->activateWindow();
}

void DHomePage::fillCompanyLinks()
{
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    // Translated at each call through the DHomePage context, so a language change picks up the new
    // pattern.
    const QString pattern = QCoreApplication::translate("DHomePage", vuq::CompanyLinkTemplate);
    // The lambda captures theme and pattern by reference and runs only within this function.
    const auto fill = [&](QLabel *label, const QString &address) {
        label->setAlignment(Qt::AlignCenter);
        label->setText(vuq::companyLinkText(pattern, address, theme.TextCheckedColor, theme.TextFont));
    };
    fill(ui->label_CompanyLink, m_links.companyUrl);
    // The hidden English label is filled too, so it is ready if it is shown.
    fill(ui->label_CompanyLink_EN, m_links.companyUrlEN);
}
