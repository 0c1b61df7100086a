#include "ui/widgets/elidedtext.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// A single ampersand of a button text marks a shortcut letter and is not drawn.
QString drawnButtonText(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

} // namespace

ElidedText *ElidedText::attach(QWidget *widget)
{
    if (!widget || !(qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget)))
        return nullptr;
    if (auto *existing = widget->findChild<ElidedText *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new ElidedText(widget);
}

void ElidedText::attachToChoices(QWidget *page)
{
    for (QRadioButton *button : page->findChildren<QRadioButton *>())
        attach(button);
    for (QCheckBox *box : page->findChildren<QCheckBox *>())
        attach(box);
}

ElidedText::ElidedText(QWidget *widget)
    : QObject(widget)
    , m_widget(widget)
    , m_text(widgetText())
    , m_shown(m_text)
    , m_toolTip(widget->toolTip())
{
    widget->installEventFilter(this);
    fit();
}

QString ElidedText::widgetText() const
{
    if (auto *label = qobject_cast<QLabel *>(m_widget))
        return label->text();
    return drawnButtonText(static_cast<QAbstractButton *>(m_widget)->text());
}

void ElidedText::setWidgetText(const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(m_widget))
        label->setText(text);
    else
        static_cast<QAbstractButton *>(m_widget)->setText(
            QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")));
}

int ElidedText::room() const
{
    if (auto *label = qobject_cast<QLabel *>(m_widget))
        return label->contentsRect().width() - 2 * label->margin() - qMax(0, label->indent());
    auto *button = static_cast<QAbstractButton *>(m_widget);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QRadioButton *>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<QCheckBox *>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (!qobject_cast<QPushButton *>(button))
        return button->width() - 2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button) - icon;
    return button->style()->subElementRect(contents, &option, button).width() - icon;
}

void ElidedText::fit()
{
    if (m_fitting)
        return;
    m_fitting = true;
    // A text the owner set since the last fit (a translation made while the widget was hidden, say) is the new
    // whole text; fitting the old one would put it back.
    if (widgetText() != m_shown)
        m_text = widgetText();
    m_widget->ensurePolished();
    m_shown = m_widget->fontMetrics().elidedText(m_text, Qt::ElideRight, qMax(0, room()));
    if (widgetText() != m_shown)
        setWidgetText(m_shown);
    m_widget->setToolTip(m_shown == m_text ? m_toolTip : m_text);
    m_fitting = false;
}

bool ElidedText::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_widget || m_fitting)
        return false;
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::Show:
        fit();
        break;
    case QEvent::ToolTipChange:
        // The owner set a tool tip of its own.
        m_toolTip = m_widget->toolTip();
        fit();
        break;
    case QEvent::Paint:
        // The owner set a new text (a translation, a value): fitting takes it as the new whole text.
        if (widgetText() != m_shown)
            fit();
        break;
    default:
        break;
    }
    return false;
}
