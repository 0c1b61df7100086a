// An entry of a vertical side menu: icon, bold caption and a normal, hover and selected look.
#pragma once

#include <QColor>
#include <QString>
#include <QToolButton>

// The colours and caption family a side-menu entry paints with.
struct CustomButtonColors
{
    QColor selectedBgColor;
    QColor hoverBgColor;
    QColor normalBgColor;
    QColor normalTextColor;
    QColor selectedTextColor;
    QString fontFamily;
};

namespace vuq {

// The selected-state picture of an entry: ".../macroDef.png" gives ".../macroSel.png".
// The three characters before the file name's first dot become "Sel"; a name
// without such a dot keeps the path unchanged.
QString selectedIconPath(const QString &iconPath);

} // namespace vuq

class CustomButton : public QToolButton
{
    Q_OBJECT
public:
    explicit CustomButton(QWidget *parent = nullptr);

    void setIconAndText(QString iconPath, QString text);
    void setSelectStatus(bool selected);
    bool getSelectStatus() const { return m_selected; }
    // Repaints with the new colours at once.
    void setThemeColors(CustomButtonColors colors);
    CustomButtonColors themeColors() const;

    QString iconPath() const { return m_iconPath; }
    QString caption() const { return m_caption; }
    // The caption as painted: shortened with "…" when it is wider than its area; the tool tip then holds it whole.
    QString shownCaption() const;
    QFont captionFont() const;
    // Where the caption is painted: from the right of the icon to the right edge, less a margin.
    QRect captionRect() const;

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateCaptionTip();

    QString m_iconPath;
    QString m_caption;
    bool m_selected;
    bool m_hovered;
    QColor m_selectedBgColor;
    QColor m_hoverBgColor;
    QColor m_normalBgColor;
    QColor m_normalTextColor;
    QColor m_selectedTextColor;
    QString m_fontFamily;
};
