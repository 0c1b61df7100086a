// The QR-code frame of the home page's bubbles.
#include "ui/widgets/stylesheeturl.h"
#include "ui/mainwidget/qrcodeshowtool.h"

#include <QFrame>
#include <QHBoxLayout>

namespace {

constexpr int QrCodeSide = 145;

} // namespace

QRcodeShowTool::QRcodeShowTool(QWidget *parent)
    : QWidget(parent)
    , m_frame(new QFrame(this))
{
    // With zero margins, the widget takes exactly this square.
    m_frame->setFixedSize(QrCodeSide, QrCodeSide);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
}

void QRcodeShowTool::setImage(const QString &path)
{
    // border-image stretches the picture over the whole square.
    m_frame->setStyleSheet(QStringLiteral("border-image: %1;").arg(vuq::styleSheetUrl(path)));
}
