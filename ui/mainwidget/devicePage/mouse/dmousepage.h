// The mouse picture of the device page: the mouse in the middle and, for each of its buttons, a callout to a
// caption box that shows the button's assignment in the current profile. A click on a caption chooses that
// button for the key-function pages.
#pragma once

#include "data/customkeyinfo.h"
#include "ui/mainwidget/devicePage/mouse/mouselayoutreader.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>

class QButtonGroup;
class QPushButton;
class xmlInterface;

namespace Ui {
class DMousePage;
}

class DMousePage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPageWidth = 700;
    static constexpr int kPageHeight = 210;
    static constexpr int kSlotCount = 8;
    // Captions are shortened to this width whatever the box's width.
    static constexpr int kCaptionWidth = 110;

    explicit DMousePage(QString model, QWidget *parent = nullptr);
    ~DMousePage() override;

    // Reads the model's layout file: the callouts, the caption boxes and the X/Y flag; reports when done.
    void loadMouseInfo(QString model);
    // The same from a layout already read (not loaded: the page stays unloaded).
    void loadMouseLayout(const MouseLayoutInfo &layout);
    void setKeyNameMap(QMap<int, QString> names);
    void setXmlInterface(xmlInterface *xml);
    // The macro library (local 8-bit encoding, kept whole); macro names come from it.
    void setMacroFilePath(const char *macroFilePath);
    // The current profile file (local 8-bit encoding, kept whole); profile names come from it.
    void setProfilePath(const char *profilePath);
    // Shows the assignment's caption on the first slot with this key code (none: nothing shown).
    void setMouseKeyInfo(int keyCode, CustomKeyInfo info);
    // Sets the text of the first slot with this key code as it is; the tool tip stays.
    void setButtonText(int keyCode, QString text);
    // The eight default captions again, as texts and (slots 1 to 7) tool tips.
    void resetAllButtonText();
    // The default caption on the first slot with this key code; that slot, or -1 when no slot has the code.
    int resetButtonText(int keyCode);
    int getSupportEnableXY() const { return m_supportEnableXY; }
    void changAppTheme();

    // The key code a slot's assignment is stored under; 0 for a slot outside 0 to 7.
    static int slotKeyCode(int slot);
    // The first slot with this key code, or -1.
    static int slotOfKeyCode(int keyCode);
    QPushButton *button(int slot) const;
    bool isMouseInfoLoaded() const { return m_loaded; }
    // The selected slot, -1 before the first click.
    int selectedSlot() const { return m_selected ? m_selectedInfo.index : -1; }
    CustomKeyInfo lastKeyInfo() const { return m_keyInfo; }

Q_SIGNALS:
    void sigMouseInfoAlreadyLoad();
    void sigMouseButtonClicked(int selIndex);

public Q_SLOTS:
    void onCurMouseIndexChanged(int selIndex);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void translateDefaultCaptions();
    void placeCaptionBoxes();
    void showCaption(int slot, const QString &caption);
    QString captionOf(const CustomKeyInfo &info) const;
    void paintCallout(QPainter &painter, const MouseButtonInfo &entry);

    Ui::DMousePage *ui;
    QString m_model;
    QPixmap m_picture;
    QMap<int, QString> m_keyNames;
    xmlInterface *m_xml = nullptr;
    QByteArray m_profilePath;
    QByteArray m_macroFilePath;
    CustomKeyInfo m_keyInfo;
    std::array<QPushButton *, kSlotCount> m_buttons {};
    std::array<QString, kSlotCount> m_defaultCaptions;
    QButtonGroup *m_group = nullptr;
    QList<MouseButtonInfo> m_entries;
    QMap<int, MouseButtonInfo> m_entryOfSlot;
    bool m_loaded = false;
    bool m_selected = false;
    MouseButtonInfo m_selectedInfo;
    int m_boxWidth = MouseLayoutInfo::kDefaultTextWidth;
    int m_boxHeight = MouseLayoutInfo::kDefaultTextHeight;
    int m_supportEnableXY = MouseLayoutInfo::kDefaultSupportEnableXY;
    QFont m_captionFont;
    QColor m_backgroundColour;
    QColor m_lineColour { 160, 160, 160 };
    QColor m_dotColour { 200, 200, 200 };
    QColor m_leftLineColour;
    QColor m_leftDotColour;
    QColor m_selectedColour;
};
