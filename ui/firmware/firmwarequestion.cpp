// The look of the questions the firmware upgrade asks.
#include "ui/firmware/firmwarequestion.h"

#include "data/themecolors.h"
#include "ui/widgets/themetemplate.h"

#include <QMessageBox>

namespace {
// %1 ground, %2 border, %3 text, %4 font family.
constexpr char kQuestionStyle[] = "QMessageBox{background-color: rgb(%1); border: 1px solid rgb(%2);}"
                                  "QMessageBox QLabel{color: rgb(%3); font: 11pt \"%4\";}";
} // namespace

namespace vuq {

void themeFirmwareQuestion(QMessageBox &question, const ThemeColors &theme)
{
    question.setStyleSheet(fillThemeTemplate(QLatin1String(kQuestionStyle),
                               { theme.UpgradeBgColor, theme.MainWidgetBorderColor, theme.TextDefaultColor,
                                   theme.TextFont })
        + fillThemeTemplate(QLatin1String(kRoundedButtonStyle),
            { theme.DeviceBorderColor, theme.DeviceControlDefaultColor, theme.DeviceControlHoverColor,
                theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont }));
}

} // namespace vuq
