// The look of the questions the firmware upgrade asks.
#include "ui/firmware/firmwarequestion.h"

#include "data/themecolors.h"
#include "ui/widgets/readableonground.h"
#include "ui/widgets/themetemplate.h"

#include <QMessageBox>

namespace {
// %1 ground, %2 border, %3 text, %4 font family. The answers keep a button's room around their words: a framed
// button without it hugs its text.
constexpr char kQuestionStyle[] = "QMessageBox{background-color: rgb(%1); border: 1px solid rgb(%2);}"
                                  "QMessageBox QLabel{color: rgb(%3); font: 11pt \"%4\";}"
                                  "QMessageBox QPushButton{min-width: 72px; min-height: 26px; padding: 0px 12px;}";
// The answer that Return gives: a thicker frame in the accent. %1 the accent. It comes before the rules of the
// pointer's states, which show as on the other answer.
constexpr char kDefaultAnswerStyle[] = "QPushButton:default{border: 2px solid rgb(%1);}";
} // namespace

namespace vuq {

QString upgradeFrameEntry(const QString &frame, const QString &ground)
{
    return readableTextEntry(ground, ground, frame, kControlContrast);
}

void themeFirmwareQuestion(QMessageBox &question, const ThemeColors &theme)
{
    const QString ground = theme.UpgradeBgColor;
    // The rounded button's rules: its own, then the default answer's mark, then hover and pressed.
    const QString buttons = fillThemeTemplate(QLatin1String(kRoundedButtonStyle),
        { upgradeFrameEntry(theme.DeviceBorderColor, ground), theme.DeviceControlDefaultColor,
            theme.DeviceControlHoverColor, theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont });
    const int pointerRules = buttons.indexOf(QLatin1String("QPushButton:hover"));
    const QString defaultAnswer
        = fillThemeTemplate(QLatin1String(kDefaultAnswerStyle), { upgradeFrameEntry(theme.TextCheckedColor, ground) });
    question.setStyleSheet(fillThemeTemplate(QLatin1String(kQuestionStyle),
                               { ground, upgradeFrameEntry(theme.MainWidgetBorderColor, ground), theme.TextDefaultColor,
                                   theme.TextFont })
        + buttons.left(pointerRules) + defaultAnswer + buttons.mid(pointerRules));
}

} // namespace vuq
