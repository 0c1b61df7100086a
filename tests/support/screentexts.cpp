// Every text a window shows, read on its drawn pixels.
#include "screentexts.h"

#include "ui/widgets/custombutton.h"
#include "ui/widgets/themetemplate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QToolButton>

#include <functional>

namespace vuqtest {

namespace {

// A colour must fill this many pixels of a picture to count as its ink: anti-aliasing leaves single pixels of
// blended colours at the edges of what it shows.
constexpr int kInkPixels = 3;
// Large text: 24 px, or 18.66 px in bold.
constexpr double kLargePixels = 24;
constexpr double kLargeBoldPixels = 18.66;
// A text's box is widened by this much (within its widget) so that its edge lies on the ground.
constexpr int kPad = 2;

// Buttons up to this size that show a picture and no text are the marks of controls.
constexpr int kMarkSize = 24;

// Whether the style sheet that reaches the widget (its own, else the nearest above it that has one) draws a
// picture on it.
bool showsPicture(QWidget *widget)
{
    for (QWidget *at = widget; at; at = at->parentWidget()) {
        const QString sheet = at->styleSheet();
        if (!sheet.isEmpty())
            return sheet.contains(QLatin1String("image")) && sheet.contains(QLatin1String("url("));
    }
    return false;
}

// Texts of one glyph that mark what a control does ("+", "-", "×", "<", ">", "…").
bool isMark(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.size() == 1 && !trimmed.at(0).isLetterOrNumber();
}

QString plainText(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// The rectangle a text of that font takes when aligned in area.
QRect alignedText(QWidget *widget, const QFont &font, const QString &text, Qt::Alignment alignment, const QRect &area,
    bool wrap = false)
{
    const QFontMetrics metrics(font);
    const QSize size = wrap ? metrics.boundingRect(area, int(alignment) | Qt::TextWordWrap, text).size()
                            : metrics.size(Qt::TextShowMnemonic, text);
    return QStyle::alignedRect(widget->layoutDirection(), alignment, size.boundedTo(area.size()), area);
}

// Takes a widget's text away and puts it back, so that what differs between the widget drawn with and without it
// is the text's own glyphs. Neither sends a signal nor lays anything out anew. What would move or change with the
// text (a button's icon, centred together with it; a line edit's caret, which follows it) is held still by hold for
// both drawings, and let go by release.
struct TextSwap
{
    std::function<void()> hide;
    std::function<void()> show;
    std::function<void()> hold = [] {};
    std::function<void()> release = [] {};
};

// A swap through the widget's own text setter, with its signals held back.
template <typename Widget, typename Setter> TextSwap swapThrough(Widget *widget, const QString &text, Setter set)
{
    return { [=] {
                const QSignalBlocker quiet(widget);
                std::invoke(set, widget, QString());
            },
        [=] {
            const QSignalBlocker quiet(widget);
            std::invoke(set, widget, text);
        } };
}

// A button's icon is centred together with its text and would move without it: for both drawings it is a clear
// picture of the same size, which leaves the text where it is on screen.
TextSwap buttonSwap(QAbstractButton *button)
{
    TextSwap swap = swapThrough(button, button->text(), &QAbstractButton::setText);
    const QIcon icon = button->icon();
    if (!icon.isNull()) {
        QPixmap clear(icon.actualSize(button->iconSize()));
        clear.fill(Qt::transparent);
        swap.hold = [=] { button->setIcon(QIcon(clear)); };
        swap.release = [=] { button->setIcon(icon); };
    }
    return swap;
}

// A line edit shows nothing while it echoes nothing; its text, cursor, undo history and modified mark stay. It is
// read-only for both drawings, which draws no caret: the caret inverts what it covers and follows the text.
TextSwap lineEditSwap(QLineEdit *edit)
{
    const QLineEdit::EchoMode mode = edit->echoMode();
    const Qt::InputMethodHints hints = edit->inputMethodHints();
    const bool readOnly = edit->isReadOnly();
    return { [=] { edit->setEchoMode(QLineEdit::NoEcho); },
        [=] {
            edit->setEchoMode(mode);
            edit->setInputMethodHints(hints);
        },
        [=] { edit->setReadOnly(true); }, [=] { edit->setReadOnly(readOnly); } };
}

// The combo box paints its current entry's text from its model; the model is changed with its signals held back.
TextSwap comboSwap(QComboBox *combo)
{
    if (combo->isEditable() && combo->lineEdit())
        return lineEditSwap(combo->lineEdit());
    const int index = combo->currentIndex();
    const QString text = combo->itemText(index);
    const auto set = [combo, index](const QString &shown) {
        const QSignalBlocker quietModel(combo->model());
        const QSignalBlocker quietCombo(combo);
        combo->setItemText(index, shown);
    };
    return { [=] { set(QString()); }, [=] { set(text); } };
}

// The pixels a widget draws in box (its own coordinates), alone, without what lies beneath or over it.
QImage drawing(QWidget *widget, const QRect &box)
{
    return widget->grab(box).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QRgb opaque(const QImage &picture, int x, int y)
{
    return reinterpret_cast<const QRgb *>(picture.constScanLine(y))[x] | 0xff000000u;
}


// The colours most of the area's edge has: glyphs seldom reach it, while in a tight box round large bold text they
// can fill more of the area than the ground does. Where two or more colours fill the edge equally (a ground split
// in two), each is a ground.
QList<QRgb> groundsOf(const QImage &picture, const QRect &area)
{
    QHash<QRgb, int> edge;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (y == area.top() || y == area.bottom() || x == area.left() || x == area.right())
                ++edge[opaque(picture, x, y)];
    QList<QRgb> grounds;
    int most = 0;
    for (auto it = edge.cbegin(); it != edge.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            grounds.clear();
        }
        if (it.value() == most)
            grounds << it.key();
    }
    return grounds;
}

// The ink among the colours counted that fill at least least pixels: the one that stands out most from the ground.
// Against a ground split in two, the text reads as well as it does on the part where it reads worst.
ScreenText strongestOf(const QImage &picture, const QRect &area, const QHash<QRgb, int> &counts, int least)
{
    ScreenText worst;
    bool first = true;
    for (const QRgb ground : groundsOf(picture, area)) {
        ScreenText reading;
        reading.ground = QColor(ground);
        reading.ink = reading.ground;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() < least)
                continue;
            const double contrast = vuq::contrastRatio(QColor(it.key()), reading.ground);
            if (contrast > reading.contrast) {
                reading.contrast = contrast;
                reading.ink = QColor(it.key());
            }
        }
        if (first || reading.contrast < worst.contrast)
            worst = reading;
        first = false;
    }
    return worst;
}

class Reader
{
public:
    Reader(QWidget *top, const QImage &picture, const QString &place)
        : m_top(top)
        , m_picture(picture)
        , m_place(place)
    {
    }

    void read(QWidget *widget)
    {
        // Keys of the on-screen keyboards paint their captions themselves; their own tests read them.
        if (widget->inherits("SoftKeyboardButCustom") || widget->inherits("keyboardButCustom"))
            return;
        if (auto *custom = qobject_cast<CustomButton *>(widget))
            readSideMenuEntry(custom);
        else if (auto *check = qobject_cast<QCheckBox *>(widget))
            readIndicatorButton(check, QStyle::SE_CheckBoxContents);
        else if (auto *radio = qobject_cast<QRadioButton *>(widget))
            readIndicatorButton(radio, QStyle::SE_RadioButtonContents);
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            readButton(button);
        else if (auto *label = qobject_cast<QLabel *>(widget))
            readLabel(label);
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            add(edit, edit->rect().adjusted(4, 2, -4, -2), edit->text(), edit->font(), lineEditSwap(edit));
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            readCombo(combo);
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            readGroup(group);
    }

    QList<ScreenText> texts;

private:
    // The part of box (the widget's coordinates) that can be seen in the top widget's picture, in its coordinates:
    // scroll areas and frames above cut off what lies outside them.
    QRect seenArea(QWidget *widget, const QRect &box) const
    {
        QRect seen = box.translated(widget->mapTo(m_top, QPoint()));
        for (QWidget *above = widget->parentWidget(); above && above != m_top; above = above->parentWidget())
            seen &= QRect(above->mapTo(m_top, QPoint()), above->size());
        return seen & m_picture.rect();
    }

    void record(QWidget *widget, ScreenText reading, const QString &text, bool soft)
    {
        reading.place = m_place;
        reading.widget = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                        : widget->objectName();
        reading.text = text.simplified();
        reading.floor = soft ? vuq::kLargeTextContrast : vuq::kBodyTextContrast;
        texts << reading;
    }

    // A text shown in area (the widget's coordinates), read where the widget can be seen. Its ink is read only on
    // the pixels that change when the text is taken away (its glyphs), so that an icon, an indicator, a frame or a
    // caret beside it does not stand in for it; the ground is read on the edge of its box.
    void add(QWidget *widget, const QRect &area, const QString &text, const QFont &font, const TextSwap &swap,
        bool available = true)
    {
        if (text.trimmed().isEmpty())
            return;
        const QRect box = area.adjusted(-kPad, -kPad, kPad, kPad) & widget->rect();
        const QRect seen = seenArea(widget, box);
        if (seen.width() < 4 || seen.height() < 4)
            return;
        swap.hold();
        const QImage withText = drawing(widget, box);
        swap.hide();
        const QImage without = drawing(widget, box);
        swap.show();
        swap.release();
        // A glyph's pixel is read where the widget's drawing is opaque and is what the picture shows: where the
        // drawing lets the ground through, or something lies over it (a caret, another widget), it is not the
        // text's own colour.
        const QPoint offset = widget->mapTo(m_top, box.topLeft());
        QHash<QRgb, int> glyphs;
        for (int y = 0; y < withText.height() && y < without.height(); ++y) {
            const auto *drawn = reinterpret_cast<const QRgb *>(withText.constScanLine(y));
            const auto *bare = reinterpret_cast<const QRgb *>(without.constScanLine(y));
            for (int x = 0; x < withText.width() && x < without.width(); ++x) {
                const QPoint at = offset + QPoint(x, y);
                if (drawn[x] == bare[x] || qAlpha(drawn[x]) != 255 || !seen.contains(at))
                    continue;
                const QRgb shown = opaque(m_picture, at.x(), at.y());
                if (shown == drawn[x])
                    ++glyphs[shown];
            }
        }
        const bool soft = !available || !widget->isEnabled() || isLargeText(font) || isMark(text);
        // The strongest of the glyphs' pixels is the ink at a glyph's core, which one narrow glyph may show in a single
        // pixel.
        record(widget, strongestOf(m_picture, seen, glyphs, 1), text, soft);
    }

    // A small push button that shows only a picture of its style sheet is the mark of a control ("+", an arrow): the
    // picture is its mark, read whole.
    void addMark(QPushButton *button)
    {
        const QRect seen = seenArea(button, button->rect());
        if (seen.width() < 4 || seen.height() < 4)
            return;
        record(button, readInk(m_picture, seen), QStringLiteral("(picture)"), true);
    }

    void readSideMenuEntry(CustomButton *entry)
    {
        const QString icon = entry->iconPath();
        const QString caption = entry->caption();
        add(entry, entry->captionRect(), entry->shownCaption(), entry->captionFont(),
            { [=] { entry->setIconAndText(icon, QString()); }, [=] { entry->setIconAndText(icon, caption); } });
    }

    void readIndicatorButton(QAbstractButton *button, QStyle::SubElement contents)
    {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect area = button->style()->subElementRect(contents, &option, button);
        add(button, alignedText(button, button->font(), button->text(), Qt::AlignLeft | Qt::AlignVCenter, area),
            button->text(), button->font(), buttonSwap(button));
    }

    void readButton(QAbstractButton *button)
    {
        // A button that paints its own caption is read whole.
        if (!qobject_cast<QPushButton *>(button) && !qobject_cast<QToolButton *>(button)) {
            add(button, button->rect(), button->text(), button->font(), buttonSwap(button));
            return;
        }
        // (Tool buttons with pictures are coloured badges, read on their own colours by their own tests.)
        if (button->text().isEmpty()) {
            auto *push = qobject_cast<QPushButton *>(button);
            if (push && button->width() <= kMarkSize && button->height() <= kMarkSize && showsPicture(button))
                addMark(push);
            return;
        }
        // The text, with the icon beside it where there is one, stands in the middle of the button.
        QRect area = alignedText(button, button->font(), button->text(), Qt::AlignCenter, button->rect());
        if (!button->icon().isNull()) {
            const auto *tool = qobject_cast<QToolButton *>(button);
            if (!tool || tool->toolButtonStyle() != Qt::ToolButtonIconOnly)
                area = button->rect().adjusted(2, 2, -2, -2);
            else
                return;
        }
        add(button, area, button->text(), button->font(), buttonSwap(button));
    }

    void readLabel(QLabel *label)
    {
        if (!label->pixmap(Qt::ReturnByValue).isNull())
            return;
        const QString text = plainText(label->text());
        const QRect contents
            = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        const QRect area = Qt::mightBeRichText(label->text())
            ? contents
            : alignedText(label, label->font(), text, label->alignment(), contents, label->wordWrap());
        add(label, area, text, label->font(), swapThrough(label, label->text(), &QLabel::setText));
    }

    void readCombo(QComboBox *combo)
    {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const QRect field
            = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        add(combo, alignedText(combo, combo->font(), combo->currentText(), Qt::AlignLeft | Qt::AlignVCenter, field),
            combo->currentText(), combo->font(), comboSwap(combo));
    }

    void readGroup(QGroupBox *group)
    {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        option.textAlignment = group->alignment();
        const QRect label
            = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        add(group, label, group->title(), group->font(), swapThrough(group, group->title(), &QGroupBox::setTitle));
    }

    QWidget *m_top;
    const QImage &m_picture;
    QString m_place;
};

} // namespace

QString ScreenText::describe() const
{
    return QStringLiteral("%1 | %2 | \"%3\" | %4 (%5 on %6, needs %7)")
        .arg(place, widget, text)
        .arg(contrast, 0, 'f', 2)
        .arg(ink.name(), ground.name())
        .arg(floor, 0, 'f', 1);
}

ScreenText readInk(const QImage &picture, const QRect &area)
{
    const QRect inside = area & picture.rect();
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[opaque(picture, x, y)];
    return strongestOf(picture, inside, counts, kInkPixels);
}

bool isLargeText(const QFont &font)
{
    const double pixels = QFontInfo(font).pixelSize();
    return pixels >= kLargePixels || (font.bold() && pixels >= kLargeBoldPixels);
}

QList<ScreenText> readScreenTexts(QWidget *top, const QImage &picture, const QString &place)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    Reader reader(top, rgb, place);
    for (QWidget *widget : top->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(top) || widget->window() != top->window())
            continue;
        reader.read(widget);
    }
    return reader.texts;
}

QStringList weakScreenTexts(const QList<ScreenText> &texts)
{
    QStringList weak;
    for (const ScreenText &text : texts)
        if (text.contrast < text.floor)
            weak << text.describe();
    return weak;
}

} // namespace vuqtest
