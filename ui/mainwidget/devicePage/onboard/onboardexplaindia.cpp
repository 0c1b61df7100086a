// The help panel of the onboard area.
#include "ui/mainwidget/devicePage/onboard/onboardexplaindia.h"

#include "data/ddatamanager.h"
#include "data/themecolors.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 430;
constexpr int kHeight = 470;

} // namespace

onboardExplainDia::onboardExplainDia(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("onboardExplainDia"));
    setFixedSize(kWidth, kHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    auto add = [&](const char *text, int points) {
        auto *label = new QLabel(QCoreApplication::translate("onboardExplainDia", text), this);
        label->setWordWrap(true);
        label->setStyleSheet(
            QStringLiteral("QLabel{color: rgb(%1); font: 75 %2pt \"%3\";}").arg(theme.TextCheckedColor).arg(points).arg(theme.TextFont));
        layout->addWidget(label);
    };
    add("APP mode:", 13);
    add("<html><head/><body><p>In app mode, the function of button customization can only be used when the app is "
        "opened. The customized content can only be saved on the computer, and it does not support downloading to "
        "the keyboard.</p></body></html>",
        10);
    add("Onboard Editor:", 13);
    add("In onboard editing mode, the interactive light effect is invalid.", 10);
    add("<html><head/><body><p>The key can be downloaded and saved to the keyboard according to the customized "
        "content. The board can be divided into two layers, the default layer and the FN1 layer.</p></body></html>",
        10);
    add("Layers:", 13);
    add("Default Layer.", 10);
    add("FN Layer \u2013 Factory Preset FN functions.", 10);
    add("FN1 Layer \u2013 Can be customized.", 10);
    layout->addStretch(1);
}
