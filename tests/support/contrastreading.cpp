// Reading what a user sees on a drawn widget: the contrast of each shown text against the ground it stands on.
#include "contrastreading.h"

#include "data/ddatamanager.h"
#include "ui/widgets/themetemplate.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QtTest>

namespace vuqtest {

// Gives for example "title: 3.20 (#ffffff on #202020)": the contrast to two decimals, then the
// strongest and ground colours as #rrggbb.
QString Reading::describe() const
{
    return QStringLiteral("%1: %2 (%3 on %4)").arg(name).arg(contrast, 0, 'f', 2).arg(strongest.name(), ground.name());
}

Reading readArea(const QImage &picture, const QRect &area, const QString &name)
{
    Reading reading;
    reading.name = name;
    // The area is clipped to the picture. An area wholly outside leaves no counts, so the ground
    // comes from 0, the contrast stays at its starting 1 and strongest stays an invalid QColor.
    const QRect inside = area & picture.rect();
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y)];
    // The ground is the most frequent pixel colour. On a tie the winner is whichever QHash yields
    // first, and that order is unspecified.
    QRgb ground = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    reading.ground = QColor(ground);
    // Strongest is the pixel colour that contrasts most with the ground, whatever colour the text
    // was meant to have. The comparison is strict against a start of 1, so a one-colour area keeps
    // contrast 1 and no strongest.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double contrast = vuq::contrastRatio(QColor(it.key()), reading.ground);
        if (contrast > reading.contrast) {
            reading.contrast = contrast;
            reading.strongest = QColor(it.key());
        }
    }
    return reading;
}

// The style's sub-element rectangles keep indicator and arrow pixels out of the count. Widgets of
// other types fall back to their contents rectangle.
QRect textArea(QWidget *widget)
{
    if (auto *radio = qobject_cast<QRadioButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        return radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    }
    if (auto *check = qobject_cast<QCheckBox *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        return check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
    }
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    }
    return widget->contentsRect();
}

namespace {

QString shownText(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->currentText();
    return QString();
}

} // namespace

// Takes every descendant of root, not only direct children. isVisibleTo(page) judges visibility
// relative to page, so page itself need not be shown. Areas are mapped into page coordinates, so
// the picture must be a rendering of page from its top-left corner.
QList<Reading> readTexts(QWidget *page, const QImage &picture, QWidget *root)
{
    QList<Reading> readings;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        // Texts that are empty or only whitespace give no reading.
        if (!widget->isVisibleTo(page) || shownText(widget).trimmed().isEmpty())
            continue;
        if (!qobject_cast<QLabel *>(widget) && !qobject_cast<QAbstractButton *>(widget)
            && !qobject_cast<QComboBox *>(widget))
            continue;
        const QRect area = textArea(widget).translated(widget->mapTo(page, QPoint()));
        readings << readArea(picture, area, widget->objectName() + QStringLiteral(" \"") + shownText(widget) + '"');
    }
    return readings;
}

// Returns an empty string when no reading is below the floor; otherwise the descriptions are
// joined by "; ".
QString weakReadings(const QList<Reading> &readings, double floor)
{
    QStringList weak;
    for (const Reading &reading : readings)
        if (reading.contrast < floor)
            weak << reading.describe();
    return weak.join(QStringLiteral("; "));
}

// For a QTest data function: the test then fetches the int column "theme".
void addThemeRows()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("dark") << 0;
    QTest::newRow("light") << 1;
}

namespace {

// The built-in themes by number.
const char *const kThemeNames[kBuiltInThemeCount] = { "dark", "light", "blue", "pink", "other" };

} // namespace

// Numbers outside 0..kBuiltInThemeCount-1 give "?".
const char *themeName(int theme)
{
    return theme >= 0 && theme < kBuiltInThemeCount ? kThemeNames[theme] : "?";
}

void addAllThemeRows()
{
    QTest::addColumn<int>("theme");
    for (int theme = 0; theme < kBuiltInThemeCount; ++theme)
        QTest::newRow(kThemeNames[theme]) << theme;
}

// The theme's main-widget background colour is set with alpha 255, so it is opaque. Auto-fill
// makes the page paint that Window colour under its children.
void standOnMainWindow(QWidget *page)
{
    QPalette ground = page->palette();
    ground.setColor(QPalette::Window,
        vuq::themeColor(DDataManager::getInstance()->getThemeColors().MainWidgetBgColor, 255));
    page->setPalette(ground);
    page->setAutoFillBackground(true);
}

} // namespace vuqtest
