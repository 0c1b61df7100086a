// A themed level slider with tick marks and a title.
#include "ui/mainwidget/devicePage/keyboard/slidertoolarea.h"

#include "data/ddatamanager.h"
#include "ui/mainwidget/devicePage/keyboard/colortoolgeometry.h"
#include "ui/widgets/readableonground.h"
#include "ui/widgets/themetemplate.h"

#include <QPainter>
#include <QSlider>

namespace {

// The slider occupies y 20 to 50, the ticks hang from 50 to 55 just below it, and the title sits
// in an 80 x 25 box at the top left.
constexpr int SliderTop = 20;
constexpr int SliderHeight = 30;
constexpr int TickTop = 50;
constexpr int TickBottom = 55;
constexpr int TitlePointSize = 11;
const QRect TitleRect(0, 0, 80, 25);

// %1 the part right of the handle, %2 the filled part left of it. The part right of the handle is outlined in the
// filled part's colour, so that the whole track shows where the theme's light colour hardly stands out from the
// panel.
const char SliderStyleTemplate[] = "QSlider::add-page:Horizontal{\tbackground-color: rgb(%1);\theight:8px;\t"
                                   "border-radius:4px;\tborder: 1px solid rgb(%2);}\t"
                                   "QSlider::sub-page:Horizontal{\tbackground-color: rgb(%2);\theight:8px;\t"
                                   "border-radius:4px;}\t"
                                   "QSlider::groove:Horizontal{\tbackground:transparent;\theight:8px;\t"
                                   "border-radius:4px;}\t"
                                   "QSlider::handle:Horizontal{\theight: 16px;\twidth:  20px;\t"
                                   "border-image: url(:/images/deviceLed/sliderDef.png);\tmargin: -8 0px;}";

// A missing field or one that is not a number reads as 0. Trimming lets "150, 150, 150" parse,
// while "150,150" gives blue 0.
int colourField(const QStringList &fields, int i)
{
    return i < fields.size() ? fields[i].trimmed().toInt() : 0;
}

} // namespace

SliderToolArea::SliderToolArea(QWidget *parent)
    : QWidget(parent)
    , m_slider(new QSlider(Qt::Horizontal, this))
    , m_fontFamily(QString::fromLatin1(vuq::DefaultFontFamily))
{
    // Only the minimum and step are fixed here; the maximum comes later through setMaximum.
    m_slider->setMinimum(0);
    m_slider->setPageStep(1);
    // Signal-to-signal forwarding, so programmatic changes through setValue are relayed as well as
    // drags.
    connect(m_slider, &QSlider::valueChanged, this, &SliderToolArea::sigValueChanged);

    // The initial look comes from the current theme: the slider text colour is an "r,g,b" text
    // split into three numbers.
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    const QStringList text = theme.DeviceColorToolSliderTextColor.split(QLatin1Char(','));
    setThemeColors(colourField(text, 0), colourField(text, 1), colourField(text, 2),
        theme.DeviceColorToolSliderTopColor, filledColorOnPanel(theme), theme.TextFont);
}

QString SliderToolArea::filledColorOnPanel(const ThemeColors &theme)
{
    // The right-panel background, the main background, the theme's bottom colour and
    // kControlContrast go to readableTextEntry, whose result becomes the filled colour and the
    // outline.
    return vuq::readableTextEntry(theme.DeviceRightBgColor, theme.MainWidgetBgColor,
        theme.DeviceColorToolSliderBottomColor, vuq::kControlContrast);
}

void SliderToolArea::setMaximum(int n)
{
    // The tick count is kept at least 1, so sliderTickPositions never gets zero or a negative
    // count. For example, n = 0 gives the slider a maximum of 0 but still draws one interval.
    m_tickIntervals = n > 0 ? n : 1;
    m_slider->setMaximum(n);
    update();
}

void SliderToolArea::setValue(int n)
{
    // QSlider clamps the value to its range and emits valueChanged only when the value actually
    // changes.
    m_slider->setValue(n);
}

void SliderToolArea::setTexts(const QString &title, const QString &second, const QString &third)
{
    m_title = title;
    m_secondText = second;
    m_thirdText = third;
}

void SliderToolArea::setThemeColors(
    int red, int green, int blue, const QString &topColor, const QString &bottomColor, const QString &fontFamily)
{
    // arg replaces %1 with the top colour (the part right of the handle) and %2 with the bottom
    // colour (the filled part and the outline). Both are placed inside rgb(...) in the style
    // sheet.
    m_slider->setStyleSheet(QString::fromLatin1(SliderStyleTemplate).arg(topColor, bottomColor));
    m_textRed = red;
    m_textGreen = green;
    m_textBlue = blue;
    m_fontFamily = fontFamily;
    // A repaint is needed because the ticks and title are drawn in paintEvent with the new colour
    // and font.
    update();
}

void SliderToolArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QColor(m_textRed, m_textGreen, m_textBlue));
    // The tick positions are recomputed from the current width on every paint, so they follow
    // resizes.
    for (int x : vuq::sliderTickPositions(width(), m_tickIntervals))
        painter.drawLine(x, TickTop, x, TickBottom);
    painter.setFont(QFont(m_fontFamily, TitlePointSize));
    painter.drawText(TitleRect, Qt::AlignLeft | Qt::AlignVCenter, m_title);
}

void SliderToolArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The slider spans the full content width and is only laid out here, so its geometry follows
    // each resize of the area.
    m_slider->setGeometry(0, SliderTop, contentsRect().width(), SliderHeight);
}
