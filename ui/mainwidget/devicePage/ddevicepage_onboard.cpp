// The device page's onboard controls: the explanation bubble, the mode and layer switches, the confirmations.
#include "ui/mainwidget/devicePage/ddevicepage.h"

#include "base/logging.h"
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
    else if (event->type() == QEvent::Leave && explainBubble)
        explainBubble->hide();
}

void DDevicePage::showOnboardExplain()
{
    // One bubble and one panel for the page's life: every hover shows the same ones again.
    if (!explainBubble) {
        auto *panel = new onboardExplainDia(this);
        panel->setWindowOpacity(1);
        explainBubble = new ArrowWidget(0, nullptr);
        explainBubble->setWidgetSize(kBubbleWidth, kBubbleHeight);
        explainBubble->setArrowPos(kBubbleArrowX);
        explainBubble->setCenterWidget(panel);
    }
    QWidget *button = ui->toolButton_Explain;
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    explainBubble->move(anchor - QPoint(kBubbleLeft, button->height() - kBubbleBelowTop));
    explainBubble->show();
}

void DDevicePage::onRuningOnboard0x19Cmd()
{
    qDebug() << "-------------------------- *** Onboard Download [Write 0x19 Recv] *** --------------------------";
    m_onboardMacroConfirmed = true;
}

void DDevicePage::onRuningOnboard0x18Cmd()
{
    m_onboardKeyConfirmed = true;
}

// The onboard editor comes with its own issue; until then its switches change nothing.
void DDevicePage::onCurIndexChangedSelMode(int) { }
void DDevicePage::onCurIndexChangedOn_board(int) { }
void DDevicePage::onOnboardProfileComboxCurrentIndexChanged(QString) { }
