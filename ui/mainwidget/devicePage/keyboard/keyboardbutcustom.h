// One key of the on-screen keyboard: a transparent button that marks its state or shows its light colour.
#pragma once

#include <QColor>
#include <QList>
#include <QToolButton>

namespace vuq {

// What decides a key's look at one paint.
struct KeyPaintState
{
    bool customLight = false; // the view edits per-key colours
    bool drawStatus = true; // marks are shown; off shows the light colour
    bool assigned = false;
    bool selected = false;
    bool hovered = false;
    bool picked = false;
    QColor lightColor;
    QColor hoverFill, hoverOutline;
    QColor selectFill, selectOutline;
    QColor assignedFill, assignedOutline;
    QColor customLightOutline;
};

// One shape to draw: fill and outline.
struct KeyLook
{
    QColor fill;
    QColor outline;
};

// The shapes a key draws, bottom first: none, one, or the assigned look under the selection.
QList<KeyLook> keyLooks(const KeyPaintState &state);

} // namespace vuq

class keyboardButCustom : public QToolButton
{
    Q_OBJECT
public:
    explicit keyboardButCustom(QWidget *parent = nullptr);

    void setButtonSize(int width, int height);
    // Stores the position; the caller moves the widget.
    void setButtonPos(int x, int y);
    int getPosX() const { return m_x; }
    int getPosY() const { return m_y; }

    void setKeyInfo(int keyDec, const QString &keyCharacter);
    int getKeyDec() const { return m_keyDec; }
    QString getKeyCharacter() const { return m_keyCharacter; }

    void setRowColumn(int row, int column);
    int getRow() const { return m_row; }
    int getColumn() const { return m_column; }
    int getRowIndex() const { return m_row; }
    int getColumnIndex() const { return m_column; }

    void setCustomKeyStatus(bool assigned);
    void setSelectStatus(bool selected, bool repaint);
    // The form some callers use; the last argument has no effect.
    void setSelectStatus(bool selected, bool repaint, int unused);
    bool getSelectStatus() const { return m_selected; }
    bool getCustomKeyStatus() const { return m_assigned; }
    void setDrawStatus(bool on);
    void setCustomLightStatus(bool on);
    void setLightSelectStatus(bool picked);
    // While off, setLightColor stores the colour without repainting.
    void setLightRefreshStatus(bool on);
    void setLightColor(const QColor &color);
    QColor getLightColor() const { return m_lightColor; }

    void setSpecialEnterKey(bool special);
    void setEnterKeyShape(int shape);
    // Call after setButtonSize: the notch is cut from the size set there.
    void setEnterNotch(int notchX, int notchY);

    // Hover, assigned and custom-light looks from customColor, the selection from clickedColor.
    void setKeyColors(const QColor &clickedColor, const QColor &customColor);
    // The fills keep alpha 50 whatever alpha is given.
    void setHoverBgColor(const QColor &color);
    void setHoverBorderColor(const QColor &color);
    void setSelectBgColor(const QColor &color);
    void setSelectBorderColor(const QColor &color);
    void setCustomKeyBgColor(const QColor &color);
    void setCustomKeyBorderColor(const QColor &color);

Q_SIGNALS:
    void sigCustomButMouseEnter();
    void sigCustomButMouseLeave();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    vuq::KeyPaintState paintState() const;
    void drawPlainKey(QPainter &painter, const vuq::KeyLook &look);
    void drawEnterKey(QPainter &painter, const vuq::KeyLook &look);
    bool isLShaped() const;
    void updateEnterMask();

    bool m_hovered = false;
    int m_width = 34;
    int m_height = 38;
    bool m_assigned = false;
    bool m_selected = false;
    int m_x = 0;
    int m_y = 0;
    int m_row = 0;
    int m_column = 0;
    int m_keyDec = 0;
    QString m_keyCharacter;
    int m_enterShape = 0;
    bool m_specialEnter = false;
    int m_notchX = 0;
    int m_notchY = 0;
    bool m_drawStatus = true;
    bool m_customLight = false;
    bool m_lightRefresh = false;
    QColor m_hoverFill;
    QColor m_hoverOutline;
    QColor m_selectFill;
    QColor m_selectOutline;
    QColor m_assignedFill;
    QColor m_assignedOutline;
    QColor m_lightColor;
    QColor m_customLightOutline;
    bool m_picked = false;
};
