// The controls a window shows, read on its drawn pixels.
#include "screencontrols.h"

#include "contrastreading.h"
#include "ui/mainwidget/devicePage/ddevicelistitem.h"
#include "ui/widgets/readableonground.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>

namespace vuqtest {

namespace {

// Round a part, this much of what lies beside it is read as its ground.
constexpr int kMargin = 3;
// A slider's track is read this far above and below its middle: its height and a margin of the ground.
constexpr int kTrackReach = 7;
// Buttons up to this size that show a picture are the marks of controls.
constexpr int kMarkSize = 24;
// The bar under the opened device is read against this many rows above it.
constexpr int kBandRows = 3;
// A progress bar's fill and track are read this far from their ends and from the point where they meet.
constexpr int kBarInset = 4;
// A bar's fill and track are both read only while the value lies within this far of either end.
constexpr int kLeastShare = 10;

// The colour most of the area shows.
QColor prevailing(const QImage &picture, const QRect &area)
{
    return readArea(picture, area, QString()).ground;
}

bool showsPicture(QWidget *widget)
{
    return widget->styleSheet().contains(QLatin1String("url("));
}

class ControlReader
{
public:
    ControlReader(QWidget *top, const QImage &picture, const QString &place, Frames frames)
        : m_top(top)
        , m_picture(picture)
        , m_place(place)
        , m_frames(frames)
    {
    }

    void read(QWidget *widget)
    {
        if (auto *slider = qobject_cast<QSlider *>(widget))
            readSlider(slider);
        else if (auto *bar = qobject_cast<QProgressBar *>(widget)) {
            readAround(bar, bar->rect(), QStringLiteral("progress bar"));
            readFillOnTrack(bar);
        } else if (auto *entry = qobject_cast<DDeviceListItem *>(widget))
            readOpenedEntry(entry);
        else if (widget->styleSheet().contains(QLatin1String("dulvexLogo")))
            readAround(widget, widget->rect(), QStringLiteral("logo"));
        else if (auto *button = qobject_cast<QPushButton *>(widget); button && m_frames == Frames::Read)
            readButtonFrame(button);
    }

    void readGroup(QButtonGroup *group)
    {
        QAbstractButton *chosen = group->checkedButton();
        if (!group->exclusive() || !chosen)
            return;
        if (isTab(chosen)) {
            for (QAbstractButton *other : group->buttons())
                if (other != chosen && isTab(other))
                    readChosenTab(chosen, other);
            return;
        }
        if (!isMark(chosen))
            return;
        const QRect chosenArea = seen(chosen, chosen->rect());
        for (QAbstractButton *other : group->buttons()) {
            if (other == chosen || !isMark(other) || other->size() != chosen->size())
                continue;
            record(chosen, chosenAgainstOther(chosenArea, seen(other, other->rect())),
                QStringLiteral("chosen, against ") + other->objectName());
        }
        // Inside the tile's rounded corners, where the ground round it shows.
        record(chosen, readInk(m_picture, chosenArea.adjusted(kMargin, kMargin, -kMargin, -kMargin)),
            QStringLiteral("chosen one's picture on its tile"));
    }

    // The bar under the opened device against what another entry draws where its bar would lie (its own frame's
    // bottom edge, or the strip), so that no entry that is not opened looks like the opened one.
    void readOtherEntries(const QList<DDeviceListItem *> &entries)
    {
        const auto opened = std::find_if(entries.cbegin(), entries.cend(), [this](DDeviceListItem *entry) {
            auto *bar = entry->findChild<QFrame *>(QStringLiteral("frame"));
            return entry->isSelected() && bar && bar->isVisibleTo(m_top);
        });
        if (opened == entries.cend())
            return;
        auto *bar = (*opened)->findChild<QFrame *>(QStringLiteral("frame"));
        const QColor barColour = prevailing(m_picture, seen(bar, bar->rect()));
        for (DDeviceListItem *entry : entries) {
            if (entry == *opened || !entry->isVisibleTo(m_top))
                continue;
            const QPoint where = entry->mapTo(m_top, QPoint(entry->width() / 2, entry->height() - 1));
            if (!m_picture.rect().contains(where))
                continue;
            ScreenText reading;
            reading.ink = barColour;
            reading.ground = m_picture.pixelColor(where);
            reading.contrast = vuq::contrastRatio(reading.ink, reading.ground);
            record(entry, reading, QStringLiteral("opened device's bar, against this entry's edge"));
        }
    }

    // A framed control (a push button, a panel that acts as one), at the middle of its top edge, against the ground
    // just above it.
    void readFrame(QWidget *control)
    {
        if (!control->isVisibleTo(m_top))
            return;
        const QPoint edge = control->mapTo(m_top, QPoint(control->width() / 2, 0));
        const QRect above = QRect(edge.x() - control->width() / 4, edge.y() - kBandRows - 1, control->width() / 2,
                                kBandRows)
            & m_picture.rect();
        if (above.isEmpty() || !m_picture.rect().contains(edge))
            return;
        ScreenText reading;
        reading.ink = m_picture.pixelColor(edge);
        reading.ground = prevailing(m_picture, above);
        reading.contrast = vuq::contrastRatio(reading.ink, reading.ground);
        record(control, reading, QStringLiteral("frame"));
    }

    // Top's own border, at the middle of its top edge, against the ground just inside.
    void readBorder()
    {
        const int middle = m_top->width() / 2;
        ScreenText reading;
        reading.ink = m_picture.pixelColor(middle, 0);
        reading.ground = prevailing(m_picture, QRect(middle - kMarkSize, kMargin, 2 * kMarkSize, kMargin));
        reading.contrast = vuq::contrastRatio(reading.ink, reading.ground);
        record(m_top, reading, QStringLiteral("border"));
    }

    QList<ScreenText> controls;

private:
    // A tab: a push button with a text that stays chosen.
    bool isTab(QAbstractButton *button) const
    {
        return qobject_cast<QPushButton *>(button) && button->isCheckable() && !button->text().isEmpty()
            && button->isVisibleTo(m_top) && !showsPicture(button);
    }

    // The longest run, along a row of the area, of pixels that stand out at 3:1 from the face: a line drawn under
    // (or over) a text, where glyphs alone make only runs as wide as one letter.
    int longestLine(const QRect &area, const QColor &face) const
    {
        int longest = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            int run = 0;
            for (int x = area.left(); x <= area.right(); ++x) {
                run = vuq::contrastRatio(m_picture.pixelColor(x, y), face) >= vuq::kControlContrast ? run + 1 : 0;
                longest = std::max(longest, run);
            }
        }
        return longest;
    }

    // The chosen control against another: what most of each shows (a tile behind the chosen one), or the strokes of
    // each, whichever differs more.
    ScreenText chosenAgainstOther(const QRect &chosenArea, const QRect &otherArea) const
    {
        const QColor chosenFace = prevailing(m_picture, chosenArea);
        const QColor otherFace = prevailing(m_picture, otherArea);
        const ScreenText chosenInk = readInk(m_picture, chosenArea);
        const ScreenText otherInk = readInk(m_picture, otherArea);
        ScreenText reading;
        reading.ink = chosenFace;
        reading.ground = otherFace;
        reading.contrast = vuq::contrastRatio(chosenFace, otherFace);
        const double byStrokes = vuq::contrastRatio(chosenInk.ink, otherInk.ink);
        if (byStrokes > reading.contrast) {
            reading.ink = chosenInk.ink;
            reading.ground = otherInk.ink;
            reading.contrast = byStrokes;
        }
        return reading;
    }

    // The chosen tab told from another by more than hue: their faces, or their texts, at 3:1 apart, or a line (an
    // underline) at 3:1 on the chosen one's face, as long as most of its text, that the other does not draw.
    void readChosenTab(QAbstractButton *chosen, QAbstractButton *other)
    {
        const QRect chosenArea = seen(chosen, chosen->rect());
        const QRect otherArea = seen(other, other->rect());
        if (chosenArea.isEmpty() || otherArea.isEmpty())
            return;
        ScreenText reading = chosenAgainstOther(chosenArea, otherArea);
        const QColor chosenFace = prevailing(m_picture, chosenArea);
        const QColor otherFace = prevailing(m_picture, otherArea);
        const int chosenText = chosen->fontMetrics().horizontalAdvance(chosen->text());
        const int otherText = other->fontMetrics().horizontalAdvance(other->text());
        if (reading.contrast < vuq::kControlContrast && longestLine(chosenArea, chosenFace) >= chosenText * 3 / 4
            && longestLine(otherArea, otherFace) < otherText / 2) {
            const ScreenText chosenInk = readInk(m_picture, chosenArea);
            reading.ink = chosenInk.ink;
            reading.ground = chosenFace;
            reading.contrast = chosenInk.contrast;
        }
        record(chosen, reading, QStringLiteral("chosen tab, against ") + other->objectName());
    }

    bool isMark(QAbstractButton *button) const
    {
        return button->isVisibleTo(m_top) && button->width() <= kMarkSize && button->height() <= kMarkSize
            && showsPicture(button);
    }

    // The part of box (the widget's coordinates) inside the widget's window, in the top widget's coordinates.
    QRect seen(QWidget *widget, const QRect &box) const
    {
        return box.translated(widget->mapTo(m_top, QPoint())) & m_picture.rect();
    }

    void record(QWidget *widget, ScreenText reading, const QString &part)
    {
        reading.place = m_place;
        reading.widget = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                        : widget->objectName();
        reading.text = part;
        reading.floor = vuq::kControlContrast;
        controls << reading;
    }

    // The part's strongest colour against the ground round it.
    void readAround(QWidget *widget, const QRect &part, const QString &name)
    {
        const QRect area = seen(widget, part.adjusted(-kMargin, -kMargin, kMargin, kMargin));
        if (area.width() > 2 * kMargin && area.height() > 2 * kMargin)
            record(widget, readInk(m_picture, area), name);
    }

    void readSlider(QSlider *slider)
    {
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = slider->orientation();
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = slider->sliderPosition();
        option.sliderValue = slider->value();
        option.singleStep = slider->singleStep();
        option.pageStep = slider->pageStep();
        option.upsideDown = slider->invertedAppearance() != (slider->layoutDirection() == Qt::RightToLeft);
        option.subControls = QStyle::SC_All;
        QStyle *style = slider->style();
        const QRect handle = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
        const QRect groove = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
        readAround(slider, handle, QStringLiteral("slider handle"));
        const int middle = handle.center().y();
        const QRect before(
            QPoint(groove.left() + 1, middle - kTrackReach), QPoint(handle.left() - 2, middle + kTrackReach));
        const QRect after(
            QPoint(handle.right() + 2, middle - kTrackReach), QPoint(groove.right() - 1, middle + kTrackReach));
        for (const QRect &part : { before, after }) {
            const QRect area = seen(slider, part);
            if (area.width() >= kMargin && area.height() > 2 * kMargin)
                record(slider, readInk(m_picture, area),
                    part == before ? QStringLiteral("slider track, left of the handle")
                                   : QStringLiteral("slider track, right of the handle"));
        }
    }

    // Where the bar shows both, its fill against its empty track, by the colour most of each shows.
    void readFillOnTrack(QProgressBar *bar)
    {
        const int span = bar->maximum() - bar->minimum();
        const int share = span > 0 ? (bar->value() - bar->minimum()) * 100 / span : 0;
        if (share < kLeastShare || share > 100 - kLeastShare || bar->orientation() != Qt::Horizontal)
            return;
        const int meet = bar->width() * share / 100;
        const int middle = bar->height() / 2;
        const QRect fill = seen(bar, QRect(QPoint(kBarInset, middle - 1), QPoint(meet - kBarInset, middle + 1)));
        const QRect track
            = seen(bar, QRect(QPoint(meet + kBarInset, middle - 1), QPoint(bar->width() - kBarInset, middle + 1)));
        if (fill.isEmpty() || track.isEmpty())
            return;
        ScreenText reading;
        reading.ink = prevailing(m_picture, fill);
        reading.ground = prevailing(m_picture, track);
        reading.contrast = vuq::contrastRatio(reading.ink, reading.ground);
        record(bar, reading, QStringLiteral("progress fill, against its empty track"));
    }

    // A push button's frame, at the middle of its top edge, against the ground just above the button.
    void readButtonFrame(QPushButton *button)
    {
        // What cannot be pressed needs no frame that reads.
        if (button->text().isEmpty() || !button->isEnabled() || showsPicture(button))
            return;
        readFrame(button);
    }

    // The bar under the opened device against the strip just above it.
    void readOpenedEntry(DDeviceListItem *entry)
    {
        auto *bar = entry->findChild<QFrame *>(QStringLiteral("frame"));
        if (!entry->isSelected() || !bar || !bar->isVisibleTo(m_top))
            return;
        const QRect barArea = seen(bar, bar->rect());
        const QRect above = seen(bar, QRect(0, -kBandRows, bar->width(), kBandRows));
        ScreenText reading;
        reading.ink = prevailing(m_picture, barArea);
        reading.ground = prevailing(m_picture, above);
        reading.contrast = vuq::contrastRatio(reading.ink, reading.ground);
        record(entry, reading, QStringLiteral("opened device's bar"));
    }

    QWidget *m_top;
    const QImage &m_picture;
    QString m_place;
    Frames m_frames;
};

} // namespace

QList<ScreenText> readControlFrames(
    QWidget *top, const QImage &picture, const QString &place, const QList<QWidget *> &controls)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    ControlReader reader(top, rgb, place, Frames::Read);
    for (QWidget *control : controls)
        reader.readFrame(control);
    return reader.controls;
}

QList<ScreenText> readScreenControls(QWidget *top, const QImage &picture, const QString &place, Frames frames)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    ControlReader reader(top, rgb, place, frames);
    if (frames == Frames::Read)
        reader.readBorder();
    for (QWidget *widget : top->findChildren<QWidget *>())
        if (widget->isVisibleTo(top) && widget->window() == top->window())
            reader.read(widget);
    for (QButtonGroup *group : top->findChildren<QButtonGroup *>())
        reader.readGroup(group);
    reader.readOtherEntries(top->findChildren<DDeviceListItem *>());
    return reader.controls;
}

} // namespace vuqtest
