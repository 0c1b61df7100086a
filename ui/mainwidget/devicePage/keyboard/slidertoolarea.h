// A themed level slider with tick marks under it and a title at its top left.
#pragma once

#include <QString>
#include <QWidget>

class QSlider;
struct ThemeColors;

// The value lives in the slider; every change of it is relayed as sigValueChanged.
class SliderToolArea : public QWidget
{
    Q_OBJECT
public:
    explicit SliderToolArea(QWidget *parent = nullptr);

    // The slider takes n as its maximum unchanged; the ticks show at least one interval.
    void setMaximum(int n);
    void setValue(int n);
    // Only the title is drawn; it shows at the next repaint.
    void setTexts(const QString &title, const QString &second, const QString &third);
    // Top and bottom colours are theme colour texts "r,g,b[,a]".
    void setThemeColors(
        int red, int green, int blue, const QString &topColor, const QString &bottomColor, const QString &fontFamily);
    // The theme's colour of the filled part, made lighter or darker where it would not stand out from the lighting
    // editor's panel: it also outlines the rest of the track.
    static QString filledColorOnPanel(const ThemeColors &theme);

signals:
    void sigValueChanged(int value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QSlider *m_slider;
    int m_tickIntervals = 1;
    QString m_title;
    QString m_secondText;
    QString m_thirdText;
    int m_textRed = 150;
    int m_textGreen = 150;
    int m_textBlue = 150;
    QString m_fontFamily;
};
