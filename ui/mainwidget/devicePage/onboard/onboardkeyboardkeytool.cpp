#include "ui/mainwidget/devicePage/onboard/onboardkeyboardkeytool.h"

#include "data/ddatamanager.h"
#include "data/devicefacts.h"
#include "ui/widgets/arrowwidget.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

onboardKeyboardKeyTool::onboardKeyboardKeyTool(QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
{
    m_label->setFixedSize(LabelWidth, LabelHeight);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setTextFormat(Qt::PlainText);
    // The light text, made darker where the theme's bubble is light, until the page gives its own style.
    m_label->setStyleSheet(QStringLiteral("color: rgb(%1); font: bold 12pt \"Microsoft YaHei\";")
                               .arg(vuq::bubbleTextEntry(DDataManager::getInstance()->getThemeColors(),
                                   QLatin1String(vuq::kBubbleLightText))));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
}

void onboardKeyboardKeyTool::setTextStyle(QString styleSheet)
{
    m_label->setStyleSheet(styleSheet);
}

void onboardKeyboardKeyTool::setKeyText(QString model, int keyDec, QString text)
{
    // The label's font is the one its style sheet names.
    m_label->ensurePolished();
    if (vuq::keyCannotBeRemapped(model, keyDec)) {
        // The reason is read whole in every language: it takes a second line where it needs one.
        m_label->setWordWrap(true);
        m_label->setText(tr("Cannot be remapped"));
        return;
    }
    m_label->setWordWrap(false);
    m_label->setText(elideText(m_label->font(), text, TextWidth));
}

QString onboardKeyboardKeyTool::text() const
{
    return m_label->text();
}

QString onboardKeyboardKeyTool::elideText(const QFont &font, const QString &text, int width)
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) >= width)
        return metrics.elidedText(text, Qt::ElideRight, width);
    return text;
}
