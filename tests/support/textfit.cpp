#include "textfit.h"

#include "ui/widgets/custombutton.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QToolButton>

namespace vuqtest {

namespace {

const QChar Ellipsis(0x2026);

QString pathOf(const QWidget *widget, const QWidget *root)
{
    QStringList parts;
    for (const QWidget *w = widget; w && w != root; w = w->parentWidget())
        parts.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return parts.join(QLatin1Char('/'));
}

// The text as drawn: mnemonic ampersands gone.
QString shownText(const QAbstractButton *button)
{
    QString text = button->text();
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

int iconRoom(const QAbstractButton *button)
{
    return button->icon().isNull() ? 0 : button->iconSize().width() + 4;
}

// The width the button's style leaves its text.
int buttonRoom(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (qobject_cast<const QRadioButton *>(button))
        return button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button).width()
            - iconRoom(button);
    if (qobject_cast<const QCheckBox *>(button))
        return button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button).width()
            - iconRoom(button);
    if (qobject_cast<const QPushButton *>(button))
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width()
            - iconRoom(button);
    // Tool buttons draw their text inside their frame.
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    const auto *tool = qobject_cast<const QToolButton *>(button);
    const bool iconBeside = tool && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon;
    return button->width() - 2 * frame - (iconBeside ? iconRoom(button) : 0);
}

bool elidedWithWholeTip(const QString &shown, const QString &toolTip)
{
    return shown.contains(Ellipsis) && !toolTip.isEmpty() && !toolTip.contains(Ellipsis);
}

void checkLabel(const QLabel *label, const QWidget *root, QList<TextMisfit> &misfits)
{
    QString text = label->text();
    if (text.isEmpty())
        return;
    if (Qt::mightBeRichText(text) && label->textFormat() != Qt::PlainText) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    if (text.trimmed().isEmpty() || elidedWithWholeTip(text, label->toolTip()))
        return;
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            misfits.append({ pathOf(label, root), text, needed, label->height() });
        return;
    }
    const int indent = label->indent() > 0 ? label->indent() : 0;
    const int needed = widestLine(label->fontMetrics(), text) + indent;
    if (needed > room.width())
        misfits.append({ pathOf(label, root), text, needed, room.width() });
}

void checkButton(const QAbstractButton *button, const QWidget *root, QList<TextMisfit> &misfits)
{
    const QString text = shownText(button);
    if (text.trimmed().isEmpty() || elidedWithWholeTip(text, button->toolTip()))
        return;
    const int needed = widestLine(button->fontMetrics(), text);
    const int room = buttonRoom(button);
    if (needed > room)
        misfits.append({ pathOf(button, root), text, needed, room });
}

void checkSideMenuEntry(const CustomButton *entry, const QWidget *root, QList<TextMisfit> &misfits)
{
    const QString caption = entry->caption();
    if (caption.isEmpty() || elidedWithWholeTip(entry->shownCaption(), entry->toolTip()))
        return;
    const int needed = QFontMetrics(entry->captionFont()).horizontalAdvance(caption);
    const int room = entry->captionRect().width();
    if (needed > room)
        misfits.append({ pathOf(entry, root), caption, needed, room });
}

} // namespace

QList<TextMisfit> textMisfits(const QWidget *root)
{
    QList<TextMisfit> misfits;
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        if (!widget->isVisibleTo(root))
            continue;
        if (const auto *entry = qobject_cast<const CustomButton *>(widget))
            checkSideMenuEntry(entry, root, misfits);
        else if (const auto *label = qobject_cast<const QLabel *>(widget))
            checkLabel(label, root, misfits);
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            checkButton(button, root, misfits);
    }
    return misfits;
}

QString describe(const QList<TextMisfit> &misfits)
{
    QStringList lines;
    for (const TextMisfit &misfit : misfits)
        lines << QStringLiteral("%1 \"%2\": needs %3, has %4")
                     .arg(misfit.widget, misfit.text)
                     .arg(misfit.needed)
                     .arg(misfit.room);
    return lines.join(QLatin1Char('\n'));
}

} // namespace vuqtest
