// Every text a window shows, read on its drawn pixels.
#include "screentexts.h"

#include "ui/widgets/custombutton.h"
#include "ui/widgets/themetemplate.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>

#include <functional>

namespace vuqtest {

namespace {

// A colour must fill this many pixels of the area to count as the ink: anti-aliasing leaves single pixels of
// blended colours at the glyphs' edges.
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
            add(widget, custom->captionRect(), custom->shownCaption(), custom->captionFont());
        else if (auto *check = qobject_cast<QCheckBox *>(widget))
            readIndicatorButton(check, QStyle::SE_CheckBoxContents);
        else if (auto *radio = qobject_cast<QRadioButton *>(widget))
            readIndicatorButton(radio, QStyle::SE_RadioButtonContents);
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            readButton(button);
        else if (auto *label = qobject_cast<QLabel *>(widget))
            readLabel(label);
        else if (auto *tabs = qobject_cast<QTabBar *>(widget))
            readTabs(tabs);
        else if (auto *view = qobject_cast<QAbstractItemView *>(widget))
            readItems(view);
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            add(edit, edit->rect().adjusted(4, 2, -4, -2), edit->text(), edit->font());
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            readCombo(combo);
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            readGroup(group);
    }

    QList<ScreenText> texts;

private:
    // A text shown in area (the widget's coordinates), read where the widget can be seen.
    void add(QWidget *widget, const QRect &area, const QString &text, const QFont &font, bool available = true,
        QWidget *viewport = nullptr, bool mark = false)
    {
        if (text.trimmed().isEmpty())
            return;
        QWidget *shownIn = viewport ? viewport : widget;
        const QPoint offset = shownIn->mapTo(m_top, QPoint());
        const int pad = mark ? 0 : kPad;
        QRect seen = (area.adjusted(-pad, -pad, pad, pad) & shownIn->rect()).translated(offset);
        // Scroll areas and frames above cut off what lies outside them.
        for (QWidget *above = shownIn->parentWidget(); above && above != m_top; above = above->parentWidget())
            seen &= QRect(above->mapTo(m_top, QPoint()), above->size());
        seen &= m_picture.rect();
        if (seen.width() < 4 || seen.height() < 4)
            return;
        ScreenText reading = readInk(m_picture, seen);
        reading.place = m_place;
        reading.widget = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                        : widget->objectName();
        reading.text = text.simplified();
        const bool soft = mark || !available || !widget->isEnabled() || isLargeText(font) || isMark(text);
        reading.floor = soft ? vuq::kLargeTextContrast : vuq::kBodyTextContrast;
        texts << reading;
    }

    void readIndicatorButton(QAbstractButton *button, QStyle::SubElement contents)
    {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect area = button->style()->subElementRect(contents, &option, button);
        add(button, alignedText(button, button->font(), button->text(), Qt::AlignLeft | Qt::AlignVCenter, area),
            button->text(), button->font());
    }

    void readButton(QAbstractButton *button)
    {
        // A button that paints its own caption (a key of the on-screen keyboard) is read whole.
        if (!qobject_cast<QPushButton *>(button) && !qobject_cast<QToolButton *>(button)) {
            add(button, button->rect(), button->text(), button->font());
            return;
        }
        // A small push button that shows only a picture of its style sheet is the mark of a control ("+", an
        // arrow). (Tool buttons with pictures are coloured badges, read on their own colours by their own tests.)
        if (button->text().isEmpty()) {
            if (qobject_cast<QPushButton *>(button) && button->width() <= kMarkSize && button->height() <= kMarkSize
                && showsPicture(button))
                add(button, button->rect(), QStringLiteral("(picture)"), button->font(), true, nullptr, true);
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
        add(button, area, button->text(), button->font());
    }

    void readLabel(QLabel *label)
    {
        if (label->pixmap() && !label->pixmap()->isNull())
            return;
        const QString text = plainText(label->text());
        const QRect contents
            = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        const QRect area = Qt::mightBeRichText(label->text())
            ? contents
            : alignedText(label, label->font(), text, label->alignment(), contents, label->wordWrap());
        add(label, area, text, label->font());
    }

    void readTabs(QTabBar *tabs)
    {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (!tabs->isTabVisible(tab))
                continue;
            const QRect area = alignedText(tabs, tabs->font(), tabs->tabText(tab), Qt::AlignCenter, tabs->tabRect(tab));
            add(tabs, area, tabs->tabText(tab), tabs->font(), tabs->isTabEnabled(tab));
        }
    }

    void readItems(QAbstractItemView *view)
    {
        const QAbstractItemModel *model = view->model();
        if (!model)
            return;
        const std::function<void(const QModelIndex &)> readBelow = [&](const QModelIndex &parent) {
            for (int row = 0; row < model->rowCount(parent); ++row)
                for (int column = 0; column < model->columnCount(parent); ++column) {
                    const QModelIndex index = model->index(row, column, parent);
                    if (view->indexWidget(index))
                        continue;
                    const QRect cell = view->visualRect(index);
                    if (!cell.intersects(view->viewport()->rect()))
                        continue;
                    QFont font = view->font();
                    const QVariant itemFont = index.data(Qt::FontRole);
                    if (itemFont.canConvert<QFont>())
                        font = itemFont.value<QFont>();
                    const QString text = index.data(Qt::DisplayRole).toString();
                    QVariant alignment = index.data(Qt::TextAlignmentRole);
                    const Qt::Alignment align
                        = alignment.isValid() ? Qt::Alignment(alignment.toInt()) : Qt::AlignLeft | Qt::AlignVCenter;
                    const bool available = index.flags() & Qt::ItemIsEnabled;
                    QRect area = alignedText(view, font, text, align, cell.adjusted(2, 0, -2, 0));
                    if (!index.data(Qt::DecorationRole).isNull())
                        area = cell;
                    add(view, area, text, font, available, view->viewport());
                    if (model->hasChildren(index) && column == 0)
                        readBelow(index);
                }
        };
        readBelow(view->rootIndex());
    }

    void readCombo(QComboBox *combo)
    {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const QRect field
            = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        add(combo, alignedText(combo, combo->font(), combo->currentText(), Qt::AlignLeft | Qt::AlignVCenter, field),
            combo->currentText(), combo->font());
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
        add(group, label, group->title(), group->font());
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
    ScreenText reading;
    const QRect inside = area & picture.rect();
    const auto at = [&picture](int x, int y) {
        return reinterpret_cast<const QRgb *>(picture.constScanLine(y))[x] | 0xff000000u;
    };
    // The ground is read on the area's edge, which glyphs seldom reach: in a tight box round large bold text the
    // glyphs can fill more of the area than the ground does.
    QHash<QRgb, int> edge;
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = at(x, y);
            ++counts[pixel];
            if (y == inside.top() || y == inside.bottom() || x == inside.left() || x == inside.right())
                ++edge[pixel];
        }
    int most = 0;
    for (auto it = edge.cbegin(); it != edge.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            reading.ground = QColor(it.key());
        }
    reading.ink = reading.ground;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() < kInkPixels)
            continue;
        const double contrast = vuq::contrastRatio(QColor(it.key()), reading.ground);
        if (contrast > reading.contrast) {
            reading.contrast = contrast;
            reading.ink = QColor(it.key());
        }
    }
    return reading;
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
