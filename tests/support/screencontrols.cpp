// The controls a window shows, read on its drawn pixels.
#include "screencontrols.h"

#include "contrastreading.h"
#include "ui/mainwidget/devicePage/ddevicelistitem.h"
#include "ui/widgets/readableonground.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QProgressBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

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
    ControlReader(QWidget *top, const QImage &picture, const QString &place)
        : m_top(top)
        , m_picture(picture)
        , m_place(place)
    {
    }

    void read(QWidget *widget)
    {
        if (auto *slider = qobject_cast<QSlider *>(widget))
            readSlider(slider);
        else if (auto *bar = qobject_cast<QProgressBar *>(widget))
            readAround(bar, bar->rect(), QStringLiteral("progress bar"));
        else if (auto *entry = qobject_cast<DDeviceListItem *>(widget))
            readOpenedEntry(entry);
        else if (widget->styleSheet().contains(QLatin1String("dulvexLogo")))
            readAround(widget, widget->rect(), QStringLiteral("logo"));
    }

    void readGroup(QButtonGroup *group)
    {
        QAbstractButton *chosen = group->checkedButton();
        if (!group->exclusive() || !chosen || !isMark(chosen))
            return;
        const QRect chosenArea = seen(chosen, chosen->rect());
        for (QAbstractButton *other : group->buttons()) {
            if (other == chosen || !isMark(other) || other->size() != chosen->size())
                continue;
            const QRect otherArea = seen(other, other->rect());
            // What most of each shows (a tile behind the chosen one), or the strokes of each.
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
            record(chosen, reading, QStringLiteral("chosen, against ") + other->objectName());
        }
    }

    QList<ScreenText> controls;

private:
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
};

} // namespace

QList<ScreenText> readScreenControls(QWidget *top, const QImage &picture, const QString &place)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    ControlReader reader(top, rgb, place);
    for (QWidget *widget : top->findChildren<QWidget *>())
        if (widget->isVisibleTo(top) && widget->window() == top->window())
            reader.read(widget);
    for (QButtonGroup *group : top->findChildren<QButtonGroup *>())
        reader.readGroup(group);
    return reader.controls;
}

} // namespace vuqtest
