/*
 * Checks the texts of a laid-out window. textMisfits visits every widget visible under a root. For
 * side-menu entries, labels, buttons and combo boxes it compares the text's width in its font with
 * the room the style leaves it. A misfit is recorded with needed and available pixels, or with -1
 * when a shortened text has no whole tool tip or reads like a neighbour. A widget that fits is
 * then checked for being cut off by its window or a scroll area. shownTexts, textsKeptAsEnglish
 * and untranslatedTexts compare an English run with a translated one. leftToRightBreak probes a
 * run inside a right-to-left sentence.
 */
#include "textfit.h"

#include "ui/mainwidget/devicePage/keyPages/softkeyboardbutcustom.h"
#include "ui/widgets/custombutton.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>
#include <QXmlStreamReader>

namespace vuqtest {

namespace {

const QChar Ellipsis(0x2026);
constexpr int ButtonTextMargin = 4;

QString pathOf(const QWidget *widget, const QWidget *root)
{
    QStringList parts;
    // Object names are collected from the widget up to but not including root, using the class
    // name where a name is empty, e.g. "page_Main/QLabel".
    for (const QWidget *w = widget; w && w != root; w = w->parentWidget())
        parts.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return parts.join(QLatin1Char('/'));
}

// The text as drawn: mnemonic ampersands gone.
QString shownText(const QAbstractButton *button)
{
    QString text = button->text();
    // An escaped "&&" is parked on \x01 so that removing single ampersands spares it. "Save &&
    // &Quit" becomes "Save & Quit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    // Multi-line text needs the width of its widest line.
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

int iconRoom(const QAbstractButton *button)
{
    // The room is the icon width plus a 4-pixel gap, or 0 without an icon.
    return button->icon().isNull() ? 0 : button->iconSize().width() + 4;
}

// The width the button's style leaves its text.
int buttonRoom(const QAbstractButton *button)
{
    // The option mirrors the button so the style computes the same contents rectangle it paints
    // with.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (qobject_cast<const QRadioButton *>(button))
        return button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button).width()
            - iconRoom(button);
    if (qobject_cast<const QCheckBox *>(button))
        return button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button).width() - iconRoom(button);
    if (qobject_cast<const QPushButton *>(button))
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width()
            - iconRoom(button);
    // Tool buttons draw their text inside their frame.
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    const auto *tool = qobject_cast<const QToolButton *>(button);
    const bool iconBeside = tool && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon;
    // The icon's room is subtracted only when the text sits beside the icon.
    return button->width() - 2 * frame - (iconBeside ? iconRoom(button) : 0);
}

bool elidedWithWholeTip(const QString &shown, const QString &toolTip)
{
    return shown.contains(Ellipsis) && !toolTip.isEmpty() && !toolTip.contains(Ellipsis);
}

// A shortened text only helps when it still tells its entry from the entries beside it.
void checkToldApart(const QWidget *widget, const QString &shown, const QWidget *root, QList<TextMisfit> &misfits)
{
    // Texts that are not shortened have nothing to tell apart.
    if (!shown.contains(Ellipsis))
        return;
    if (!elidedWithWholeTip(shown, widget->toolTip())) {
        misfits.append({ pathOf(widget, root),
            shown + QStringLiteral(" is shortened without its whole text as tool tip"), -1, -1 });
        return;
    }
    if (!widget->parentWidget())
        return;
    const QList<QWidget *> siblings
        = widget->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (const QWidget *sibling : siblings) {
        // Only visible siblings of exactly the same class are compared. A same-class sibling that
        // is neither label nor button gives an empty text, which never equals a shortened one.
        if (sibling == widget || sibling->metaObject() != widget->metaObject() || !sibling->isVisibleTo(root))
            continue;
        const auto *label = qobject_cast<const QLabel *>(sibling);
        const auto *button = qobject_cast<const QAbstractButton *>(sibling);
        const QString other = label ? label->text() : button ? shownText(button) : QString();
        // Only the first clash is reported, with both tool tips so the two entries can be told
        // apart.
        if (other == shown) {
            misfits.append({ pathOf(widget, root),
                shown + QStringLiteral(" (") + widget->toolTip() + QStringLiteral(") reads as its neighbour ")
                    + sibling->toolTip(),
                -1, -1 });
            return;
        }
    }
}

void checkLabel(const QLabel *label, const QWidget *root, QList<TextMisfit> &misfits)
{
    QString text = label->text();
    if (text.isEmpty())
        return;
    // Rich text is measured as its plain text unless the label is forced to plain text.
    if (Qt::mightBeRichText(text) && label->textFormat() != Qt::PlainText) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    if (text.trimmed().isEmpty())
        return;
    if (text.contains(Ellipsis)) {
        checkToldApart(label, text, root, misfits);
        return;
    }
    // The label's margin is taken off every side of its contents rectangle.
    const QRect room
        = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    if (label->wordWrap()) {
        // A wrapping label can always break its lines, so its height is what is checked.
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            misfits.append({ pathOf(label, root), text, needed, label->height() });
        return;
    }
    // A negative indent counts as none.
    const int indent = label->indent() > 0 ? label->indent() : 0;
    const int needed = widestLine(label->fontMetrics(), text) + indent;
    if (needed > room.width())
        misfits.append({ pathOf(label, root), text, needed, room.width() });
}

void checkButton(const QAbstractButton *button, const QWidget *root, QList<TextMisfit> &misfits)
{
    const QString text = shownText(button);
    if (text.trimmed().isEmpty())
        return;
    if (text.contains(Ellipsis)) {
        checkToldApart(button, text, root, misfits);
        return;
    }
    const int needed = widestLine(button->fontMetrics(), text);
    int room = buttonRoom(button);
    // A framed button whose text runs from edge to edge no longer reads as a button.
    const auto *push = qobject_cast<const QPushButton *>(button);
    if (push && !push->isFlat())
        room = qMin(room, button->width() - 2 * ButtonTextMargin);
    if (needed > room)
        misfits.append({ pathOf(button, root), text, needed, room });
}

void checkSideMenuEntry(const CustomButton *entry, const QWidget *root, QList<TextMisfit> &misfits)
{
    const QString caption = entry->caption();
    // An entry that shows a shortened caption with its whole text as tool tip passes. Any other
    // entry is measured by its full caption.
    if (caption.isEmpty() || elidedWithWholeTip(entry->shownCaption(), entry->toolTip()))
        return;
    const int needed = QFontMetrics(entry->captionFont()).horizontalAdvance(caption);
    const int room = entry->captionRect().width();
    if (needed > room)
        misfits.append({ pathOf(entry, root), caption, needed, room });
}

void checkComboBox(const QComboBox *combo, const QWidget *root, QList<TextMisfit> &misfits)
{
    const QString text = combo->currentText();
    if (text.trimmed().isEmpty())
        return;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.currentText = text;
    // Only the current text is checked, against the style's edit field.
    const int room
        = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
    const int needed = combo->fontMetrics().horizontalAdvance(text);
    if (needed > room)
        misfits.append({ pathOf(combo, root), text, needed, room });
}

bool isKeyCaption(const QWidget *widget)
{
    const QByteArray type = widget->metaObject()->className();
    // The class is matched by name, so key captions are left out of the translation comparison.
    return type == "SoftKeyboardButCustom" || type == "keyboardButCustom";
}

// Names, numbers and short upper-case marks read the same in every language.
bool needsNoTranslation(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    static const QRegularExpression mark(QStringLiteral("^[\\p{Lu}\\d\\s/+&_.:-]{1,6}$"));
    // Model names, versions and the default profile names: a word of letters and digits.
    static const QRegularExpression code(QStringLiteral("\\b(\\p{L}+\\d|\\d+\\p{L})\\w*"));
    static const QStringList names { QStringLiteral("VuqGamingKeyboard"), QStringLiteral("Vuq Gaming"),
        QStringLiteral("Dvorak"), QStringLiteral("Mac"), QStringLiteral("Alt"), QStringLiteral("Ctrl"),
        QStringLiteral("Shift"), QStringLiteral("Win"), QStringLiteral("Fn") };
    // Each test below exempts a text. A text with no run of two letters passes (e.g. "F1"), as
    // does a whole text of up to six capitals, digits and marks, a word mixing letters with digits
    // such as "K2", or an exact listed name.
    const QString trimmed = text.trimmed();
    // Web addresses and the maker's copyright line are the maker's own words.
    if (trimmed.contains(QLatin1String("://")) || trimmed.contains(QChar(0x00A9)))
        return true;
    return !trimmed.contains(word) || trimmed.contains(mark) || trimmed.contains(code) || names.contains(trimmed);
}

// The language list names each language in its own words.
const char LanguageList[] = "comboBox_Language";

} // namespace

QSet<QString> textsKeptAsEnglish(const QString &tsPath)
{
    QSet<QString> kept;
    QFile file(tsPath);
    if (!file.open(QIODevice::ReadOnly))
        return kept;
    QXmlStreamReader reader(&file);
    QString source;
    while (!reader.atEnd()) {
        // Each translation is compared with the source read most recently before it.
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("source")) {
            source = reader.readElementText();
        } else if (reader.name() == QLatin1String("translation")) {
            const bool unfinished = reader.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            // Only a finished translation identical to its source counts as deliberately kept.
            if (reader.readElementText() == source && !unfinished)
                kept.insert(source);
        }
    }
    return kept;
}

QMultiMap<QString, QString> shownTexts(const QWidget *root)
{
    QMultiMap<QString, QString> texts;
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        // Key captions are skipped here, not in textMisfits, and placeholder keys are not.
        if (!widget->isVisibleTo(root) || isKeyCaption(widget))
            continue;
        QString text;
        if (const auto *entry = qobject_cast<const CustomButton *>(widget))
            text = entry->caption();
        else if (const auto *label = qobject_cast<const QLabel *>(widget))
            text = label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            text = shownText(button);
        else if (const auto *combo = qobject_cast<const QComboBox *>(widget))
            text = combo->currentText();
        // A shortened text is compared by its tool tip, which holds the whole text.
        if (text.contains(Ellipsis) && !widget->toolTip().isEmpty())
            text = widget->toolTip();
        if (Qt::mightBeRichText(text)) {
            QTextDocument document;
            document.setHtml(text);
            text = document.toPlainText();
        }
        if (!text.trimmed().isEmpty())
            texts.insert(pathOf(widget, root), text);
    }
    return texts;
}

QStringList untranslatedTexts(const QMultiMap<QString, QString> &translated, const QMultiMap<QString, QString> &english,
    const QSet<QString> &keptAsEnglish)
{
    QStringList lines;
    for (auto it = translated.cbegin(); it != translated.cend(); ++it) {
        // A text counts as untranslated when the English run shows the same text at the same path
        // and no exemption applies. Any path under the language list is exempt.
        if (english.contains(it.key(), it.value()) && !needsNoTranslation(it.value())
            && !keptAsEnglish.contains(it.value()) && !it.key().contains(QLatin1String(LanguageList)))
            lines << QStringLiteral("%1 \"%2\": untranslated").arg(it.key(), it.value());
    }
    // Duplicates arise when several widgets share one path and text.
    lines.removeDuplicates();
    return lines;
}

// The empty positions of an onboard layout are keys of no size.
bool isPlaceholderKey(const QWidget *widget)
{
    const auto *key = qobject_cast<const SoftKeyboardButCustom *>(widget);
    // Placeholder keys are recognised by a key code of 0.
    return key && key->getKeyDec() == 0;
}

bool isScrollAreaViewport(const QWidget *widget)
{
    // A widget is a viewport only when its parent is a scroll area that uses it as such.
    const auto *area = qobject_cast<const QAbstractScrollArea *>(widget->parentWidget());
    return area && area->viewport() == widget;
}

// A widget with a text stands whole inside its window and the scroll areas around it: one that runs past their edge
// is cut off where they end, its frame and text too. A scroll area lets its contents run past it in the directions
// it scrolls.
void checkInsideAncestors(const QWidget *widget, const QWidget *root, QList<TextMisfit> &misfits)
{
    const QRect whole(widget->mapTo(root, QPoint(0, 0)), widget->size());
    QRect shown = whole;
    for (const QWidget *around = widget->parentWidget(); around; around = around->parentWidget()) {
        // The window and the scroll areas are where a widget grown past its room is cut; inside a page a picture
        // of a keyboard may hold keys past its own edge on purpose.
        if (around != root && !isScrollAreaViewport(around))
            continue;
        QRect room(around->mapTo(root, QPoint(0, 0)), around->size());
        // Along a direction in which the area scrolls, the room is widened to what is shown so
        // far, so nothing is clipped on that axis.
        if (isScrollAreaViewport(around)) {
            const auto *area = static_cast<const QAbstractScrollArea *>(around->parentWidget());
            if (area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
                room.setLeft(shown.left());
                room.setRight(shown.right());
            }
            if (area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
                room.setTop(shown.top());
                room.setBottom(shown.bottom());
            }
        }
        shown &= room;
        // A widget 120 pixels wide at x 50 in a 150-pixel window keeps 100 pixels and reads "needs
        // 120, has 100". When only the height is cut, both numbers are equal.
        if (shown.size() != whole.size()) {
            misfits.append({ pathOf(widget, root),
                QStringLiteral("is cut off by %1")
                    .arg(around == root ? QStringLiteral("its window") : pathOf(around, root)),
                whole.width(), shown.width() });
            return;
        }
        // Ancestors above root are never checked.
        if (around == root)
            return;
    }
}

QList<TextMisfit> textMisfits(const QWidget *root)
{
    QList<TextMisfit> misfits;
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        if (!widget->isVisibleTo(root) || isPlaceholderKey(widget))
            continue;
        const int before = misfits.size();
        if (const auto *entry = qobject_cast<const CustomButton *>(widget))
            checkSideMenuEntry(entry, root, misfits);
        else if (const auto *label = qobject_cast<const QLabel *>(widget))
            checkLabel(label, root, misfits);
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            checkButton(button, root, misfits);
        else if (const auto *combo = qobject_cast<const QComboBox *>(widget))
            checkComboBox(combo, root, misfits);
        else
            continue;
        // The clipping check runs only when the text check found nothing.
        if (misfits.size() == before)
            checkInsideAncestors(widget, root, misfits);
    }
    return misfits;
}

QString describe(const QList<TextMisfit> &misfits)
{
    QStringList lines;
    for (const TextMisfit &misfit : misfits)
        if (misfit.needed < 0)
            lines << QStringLiteral("%1 \"%2\"").arg(misfit.widget, misfit.text);
        else
            lines << QStringLiteral("%1 \"%2\": needs %3, has %4")
                         .arg(misfit.widget, misfit.text)
                         .arg(misfit.needed)
                         .arg(misfit.room);
    return lines.join(QLatin1Char('\n'));
}

QString leftToRightBreak(const QString &sentence, int start, int length)
{
    QTextLayout layout(sentence);
    QTextOption option;
    // The sentence is laid out right to left on one line too wide to wrap.
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    // Within a left-to-right run, x grows from each cursor position to the next. The first
    // position where it does not is returned as an offset into the run; an empty result means the
    // run held its order.
    for (int i = start; i < start + length - 1; ++i) {
        if (line.cursorToX(i) >= line.cursorToX(i + 1))
            return QStringLiteral("at %1 of %2").arg(i - start).arg(sentence.mid(start, length));
    }
    return QString();
}

} // namespace vuqtest
