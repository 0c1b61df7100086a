// The device page's onboard controls: the explanation bubble, the mode and layer switches, the confirmations.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "base/logging.h"
#include "hid/onboarddownload.h"
#include "ui/mainwidget/devicePage/onboard/onboardexplaindia.h"
#include "ui/widgets/arrowwidget.h"
#include "ui_ddevicepage.h"

#include <QEvent>

namespace {

constexpr int kBubbleWidth = 460;
constexpr int kBubbleHeight = 510;
constexpr int kBubbleArrowX = 408;
constexpr int kBubbleLeft = 413;
constexpr int kBubbleBelowTop = 12;

} // namespace

void DDevicePage::explainButtonHovered(QEvent *event)
{
    if (event->type() == QEvent::Enter)
        showOnboardExplain();
    else if (event->type() == QEvent::Leave && m_onboard.explainBubble)
        m_onboard.explainBubble->hide();
}

void DDevicePage::showOnboardExplain()
{
    // One bubble and one panel for the page's life: every hover shows the same ones again.
    if (!m_onboard.explainBubble) {
        auto *panel = new onboardExplainDia(this);
        panel->setWindowOpacity(1);
        m_onboard.explainBubble = new ArrowWidget(0, nullptr);
        m_onboard.explainBubble->setWidgetSize(kBubbleWidth, kBubbleHeight);
        m_onboard.explainBubble->setArrowPos(kBubbleArrowX);
        m_onboard.explainBubble->setCenterWidget(panel);
    }
    QWidget *button = ui->toolButton_Explain;
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    m_onboard.explainBubble->move(anchor - QPoint(kBubbleLeft, button->height() - kBubbleBelowTop));
    m_onboard.explainBubble->show();
}

void DDevicePage::onRuningOnboard0x19Cmd()
{
    qCDebug(lcUi).noquote()
        << "-------------------------- *** Onboard Download [Write 0x19 Recv] *** --------------------------"
        << (m_onboardDownload ? m_onboardDownload->macroReportCount() : -1);
    m_onboard.macroConfirmed = true;
}

void DDevicePage::onRuningOnboard0x18Cmd()
{
    m_onboard.keyConfirmed = true;
}

// The onboard editor comes with its own issue; until then its switches change nothing.
void DDevicePage::onCurIndexChangedSelMode(int) { }
void DDevicePage::onCurIndexChangedOn_board(int) { }
void DDevicePage::onOnboardProfileComboxCurrentIndexChanged(QString) { }

// The onboard editor's buttons, connected by name to the form.
void DDevicePage::on_pushButton_OnboardMoreOperate_clicked() { }
void DDevicePage::on_pushButton_OnboardConfigMoreOperate_clicked() { }
void DDevicePage::on_pushButton_OnboardSave_clicked() { }
void DDevicePage::on_pushButton_OnboardCancel_clicked() { }
void DDevicePage::on_pushButton_Fn1Key_clicked() { }
void DDevicePage::on_toolButton_RestoreFactorySettings_clicked() { }
