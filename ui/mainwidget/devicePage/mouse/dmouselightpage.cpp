// The mouse lighting picture of the device page.
#include "ui/mainwidget/devicePage/mouse/dmouselightpage.h"

#include "base/logging.h"
#include "data/ddatamanager.h"
#include "data/modelname.h"
#include "data/xmlinterface.h"
#include "ui/mainwidget/devicePage/mouse/mouselightbuttoncustom.h"
#include "ui/widgets/stylesheeturl.h"
#include "ui/widgets/themetemplate.h"

#include <QCoreApplication>

#include "ui_dmouselightpage.h"

namespace {

// %1, %2 and %3 are the red, green and blue channels, filled in that order by the chained arg
// calls in readLinkStatus.
const char kLineStyle[] = "QFrame{background-color: rgb(%1, %2, %3);}";
// %1 appears twice and takes one comma-separated colour string, so the frame's border and fill
// always get the same colour.
const char kBackgroundStyle[] = "QFrame#frame_bg{\tborder: 1px solid rgb(%1);\tbackground-color: rgb(%1);\t}";

// Builds a path under the executable's folder; the constructor checks the model name with
// isPlainModelName before this path is used.
QString mousePicturePath(const QString &model)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/images/hidImages/Keyboard_") + model
        + QStringLiteral(".png");
}

} // namespace

// Sets up the form, fixes the page size, points the mouse frame at the model picture, hides the
// separator lines and link check boxes, and sets the zone tool tips. No layout is read here:
// loadMouseInfo or loadMouseLayout must follow before any marker exists.
DMouseLightPage::DMouseLightPage(QString model, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMouseLightPage)
{
    ui->setupUi(this);
    setFixedSize(kPageWidth, kPageHeight);
    setFocusPolicy(Qt::StrongFocus);
    // The model comes from the device; a name that would leave the picture folder shows no picture.
    ui->frame_Mouse->setStyleSheet(vuq::isPlainModelName(model)
            ? QStringLiteral("border-image: %1;").arg(vuq::styleSheetUrl(mousePicturePath(model)))
            : QString());
    // The casts give the initializer list a single element type; lines and check boxes of
    // different classes could not form one std::initializer_list without them.
    for (QWidget *hidden : { static_cast<QWidget *>(ui->line_1), static_cast<QWidget *>(ui->line_2),
             static_cast<QWidget *>(ui->line_Around), static_cast<QWidget *>(ui->line_Scroll),
             static_cast<QWidget *>(ui->line_Logo), static_cast<QWidget *>(ui->checkBox_ScrollLink),
             static_cast<QWidget *>(ui->checkBox_LogoLink) })
        hidden->hide();
    setToolTips();
}

DMouseLightPage::~DMouseLightPage()
{
    delete ui;
}

// Called from the constructor and again from updataAllUI, so the tool tips follow the current
// language.
void DMouseLightPage::setToolTips()
{
    ui->toolButton_AroundType->setToolTip(tr("Light Around"));
    ui->toolButton_ScrollType->setToolTip(tr("Scroll"));
    ui->toolButton_LogoType->setToolTip(tr("Logo"));
}

// An unreadable layout comes back with loaded false, which leaves the page unloaded with no
// markers.
void DMouseLightPage::loadMouseInfo(QString model)
{
    loadMouseLayout(mouseLayoutReader::readMouseLayout(model));
}

// m_loaded stays false until every marker is built, so a layout with loaded false only clears the
// old markers. Each LED gets one marker owned by the page at its file position; m_ledInfo and
// m_markers are filled in the same order, so index i of one matches index i of the other.
void DMouseLightPage::loadMouseLayout(const MouseLayoutInfo &layout)
{
    m_loaded = false;
    m_ledInfo.clear();
    // A second read replaces the markers instead of leaving the old ones on the picture.
    qDeleteAll(m_markers);
    m_markers.clear();
    if (!layout.loaded)
        return;
    for (const MouseLedInfo &led : layout.leds) {
        m_ledInfo.append(led);
        auto *marker = new mouseLightButtonCustom(this);
        // Negative sizes become 0: an LED of width -5 gives a marker 0 pixels wide instead of a
        // negative rectangle.
        marker->setLedSize(qMax(0, led.Width), qMax(0, led.Height));
        marker->setGeometry(led.PosX, led.PosY, qMax(0, led.Width), qMax(0, led.Height));
        marker->setLedPos(led.PosX, led.PosY);
        marker->setLedIndex(led.Index, led.validStatus);
        // Keeps the markers out of the tab chain, so keyboard focus stays on the page itself.
        marker->setFocusPolicy(Qt::NoFocus);
        marker->show();
        m_markers.append(marker);
    }
    m_loaded = true;
}

// The path bytes are copied, so the caller's buffer need not stay alive. A null or empty path
// makes readLink return 0 and storeLink do nothing.
void DMouseLightPage::setProfileXml(const char *profilePath, xmlInterface *xml)
{
    m_profilePath = QByteArray(profilePath);
    m_xml = xml;
}

// Passed as the profile node in link reads and writes; it starts at 1.
void DMouseLightPage::setProfileIndex(int index)
{
    m_profileIndex = index;
}

// Without an interface or path the link reads as 0, unlinked. The profile index goes in as its
// decimal text, e.g. 3 becomes "3".
int DMouseLightPage::readLink(int area) const
{
    if (!m_xml || m_profilePath.isEmpty())
        return 0;
    const QByteArray profile = QByteArray::number(m_profileIndex);
    return m_xml->getLightLinkStatus(m_profilePath.constData(), profile.constData(), area);
}

// A failed write is only logged; the callers still update m_scrollLink or m_logoLink, so the page
// shows the new state even when the file did not keep it.
void DMouseLightPage::storeLink(int area, int status)
{
    if (!m_xml || m_profilePath.isEmpty())
        return;
    const QByteArray profile = QByteArray::number(m_profileIndex);
    if (!m_xml->setLightLinkStatus(m_profilePath.constData(), profile.constData(), area, status))
        qCWarning(lcUi) << "could not store the link of light area" << area << "in" << m_profilePath;
}

// Only a stored value of exactly 1 counts as linked; 0, -1 or 2 all give 0. The scroll link is
// applied and emitted before the logo link, and Around ends up checked whatever either link is.
void DMouseLightPage::readLinkStatus()
{
    m_lineStyleUnlinked = QString::fromLatin1(kLineStyle).arg(100).arg(100).arg(100);
    m_lineStyleLinked = QString::fromLatin1(kLineStyle).arg(200).arg(10).arg(10);

    m_scrollLink = readLink(kScrollArea) == 1 ? 1 : 0;
    ui->toolButton_AroundType->setChecked(m_scrollLink == 1);
    ui->toolButton_ScrollType->setChecked(m_scrollLink == 1);
    ui->pushButton_LinkScroll->setChecked(m_scrollLink == 1);
    emit sigScrollLinkStatus(m_scrollLink);

    m_logoLink = readLink(kLogoArea) == 1 ? 1 : 0;
    ui->toolButton_AroundType->setChecked(m_logoLink == 1);
    ui->toolButton_LogoType->setChecked(m_logoLink == 1);
    ui->pushButton_LinkLogo->setChecked(m_logoLink == 1);
    emit sigLogoLinkStatus(m_logoLink);

    ui->toolButton_AroundType->setChecked(true);
}

// Only the value 1 turns lighting off; 0, 2 or any other value enables the controls and lights the
// markers.
void DMouseLightPage::setLightDisabled(int off)
{
    ui->frame_4->setEnabled(off != 1);
    // The picture shows the mouse as it is: dark while its lights are off.
    for (mouseLightButtonCustom *marker : qAsConst(m_markers))
        marker->setLit(off != 1);
}

// The theme's mouse background colour goes both to the frame and to the zone link pictures, so the
// two grounds match; call again after each theme change.
void DMouseLightPage::changAppTheme()
{
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    ui->frame_bg->setStyleSheet(QString::fromLatin1(kBackgroundStyle).arg(colors.DeviceMouseBgColor));
    // The zone links are pictures on the mouse's own ground.
    vuq::usePicturesForOwnGround(ui->frame_LightTypeSelect, colors.DeviceMouseBgColor);
}

// retranslateUi resets the form's texts, so the tool tips set in code are applied again after it.
void DMouseLightPage::updataAllUI()
{
    ui->retranslateUi(this);
    setToolTips();
}

// The check boxes stay hidden; the link buttons do their work.
void DMouseLightPage::on_checkBox_ScrollLink_clicked() { }

void DMouseLightPage::on_checkBox_LogoLink_clicked() { }

// Around is always checked; Scroll and Logo stay checked only when linked to it, so a linked zone
// shows as lit together with the ring. The zone numbers 0, 1 and 2 are what
// sigSelectMouseLightType carries.
void DMouseLightPage::on_toolButton_AroundType_clicked()
{
    ui->toolButton_AroundType->setChecked(true);
    ui->toolButton_ScrollType->setChecked(m_scrollLink == 1);
    ui->toolButton_LogoType->setChecked(m_logoLink == 1);
    m_selectedZone = 0;
    emit sigSelectMouseLightType(0);
}

// Around follows only when the scroll wheel is linked, and Logo only when both links are on. E.g.
// scroll linked, logo unlinked: Scroll and Around checked, Logo not.
void DMouseLightPage::on_toolButton_ScrollType_clicked()
{
    ui->toolButton_ScrollType->setChecked(true);
    ui->toolButton_AroundType->setChecked(m_scrollLink == 1);
    ui->toolButton_LogoType->setChecked(m_scrollLink == 1 && m_logoLink == 1);
    m_selectedZone = 1;
    emit sigSelectMouseLightType(1);
}

// Mirrors the Scroll case: Around follows the logo link, and Scroll is checked only when both
// links are on.
void DMouseLightPage::on_toolButton_LogoType_clicked()
{
    ui->toolButton_LogoType->setChecked(true);
    ui->toolButton_AroundType->setChecked(m_logoLink == 1);
    ui->toolButton_ScrollType->setChecked(m_scrollLink == 1 && m_logoLink == 1);
    m_selectedZone = 2;
    emit sigSelectMouseLightType(2);
}

// The link is stored and emitted before the zone buttons change. When linking, a selected Logo
// zone keeps its selection; otherwise Around is selected with Scroll checked. Logo is checked
// again afterwards when it is linked too, since the click handlers may have unchecked it.
void DMouseLightPage::on_pushButton_LinkScroll_clicked()
{
    const int status = ui->pushButton_LinkScroll->isChecked() ? 1 : 0;
    storeLink(kScrollArea, status);
    m_scrollLink = status;
    emit sigScrollLinkStatus(status);

    if (status == 1) {
        if (m_selectedZone == 2) {
            on_toolButton_LogoType_clicked();
        } else {
            ui->toolButton_AroundType->setChecked(true);
            ui->toolButton_ScrollType->setChecked(true);
            on_toolButton_AroundType_clicked();
        }
        ui->pushButton_LinkScroll->setChecked(true);
        if (m_logoLink == 1)
            ui->toolButton_LogoType->setChecked(true);
        return;
    }
    // When unlinking, Scroll is unchecked; if the logo is not linked either, the selection moves
    // to Logo when its button is still checked and to Around otherwise. With the logo linked,
    // m_selectedZone is left as it was.
    ui->toolButton_ScrollType->setChecked(false);
    ui->pushButton_LinkScroll->setChecked(false);
    if (m_logoLink != 1) {
        if (!ui->toolButton_LogoType->isChecked()) {
            m_selectedZone = 0;
            ui->toolButton_AroundType->setChecked(true);
        } else {
            m_selectedZone = 2;
        }
    }
}

// Mirrors the scroll link with the roles of Scroll and Logo swapped: a selected Scroll zone keeps
// its selection, otherwise Around is selected.
void DMouseLightPage::on_pushButton_LinkLogo_clicked()
{
    const int status = ui->pushButton_LinkLogo->isChecked() ? 1 : 0;
    storeLink(kLogoArea, status);
    m_logoLink = status;
    emit sigLogoLinkStatus(status);

    if (status == 1) {
        if (m_selectedZone == 1) {
            on_toolButton_ScrollType_clicked();
        } else {
            ui->toolButton_AroundType->setChecked(true);
            ui->toolButton_LogoType->setChecked(true);
            on_toolButton_AroundType_clicked();
        }
        ui->pushButton_LinkLogo->setChecked(true);
        if (m_scrollLink == 1)
            ui->toolButton_ScrollType->setChecked(true);
        return;
    }
    // When unlinking, the selection falls back to Scroll or Around only if the scroll wheel is not
    // linked either.
    ui->toolButton_LogoType->setChecked(false);
    ui->pushButton_LinkLogo->setChecked(false);
    if (m_scrollLink != 1) {
        if (!ui->toolButton_ScrollType->isChecked()) {
            m_selectedZone = 0;
            ui->toolButton_AroundType->setChecked(true);
        } else {
            m_selectedZone = 1;
        }
    }
}
