// The content of a user swatch's delete bubble.
#include "ui/mainwidget/devicePage/keyboard/deletebasiccoloritemtool.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {

// Edge in pixels of the square delete button; setFixedSize keeps the button from growing with the
// layout.
constexpr int DeleteButtonSize = 18;
const char DeleteButtonStyle[] = "QPushButton{border-image: url(:/images/macro/deleteDef.png);}"
                                 "QPushButton:hover{border-image: url(:/images/macro/deleteSel.png);}"
                                 "QPushButton:pressed{border-image: url(:/images/macro/deleteSel.png);}";

} // namespace

deleteBasicColorItemTool::deleteBasicColorItemTool(QWidget *parent)
    : QWidget(parent)
{
    auto *button = new QPushButton(this);
    button->setFixedSize(DeleteButtonSize, DeleteButtonSize);
    button->setStyleSheet(QString::fromLatin1(DeleteButtonStyle));
    auto *layout = new QHBoxLayout(this);
    // Zero margins leave the bubble's content exactly the button's 18 by 18 area.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(button);
    // Signal-to-signal connection: each click is re-emitted as sigDeleteBasicColor, so the owner
    // connects to this widget and never reaches the button itself.
    connect(button, &QPushButton::clicked, this, &deleteBasicColorItemTool::sigDeleteBasicColor);
}
