// The clickable keyboard of the device page: one invisible key widget over every key of the picture.
#pragma once

#include "data/devicefacts.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class ArrowWidget;
class QFrame;
class buildUpColorShowArea;
class dragShowArea;
class keyboardButCustom;
class sideLightButtonCustom;
class xmlInterface;
struct keyboardLayoutInfo;

class keyboardPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRows = vuq::kKeyGridRows;
    static constexpr int kColumns = vuq::kKeyGridColumns;

    explicit keyboardPage(QWidget *parent = nullptr);
    ~keyboardPage() override;

    // Row-major grid of the key widgets; a slot stays null until a layout fills it.
    keyboardButCustom *keyButtons[kRows][kColumns] = {};

    // Builds the view from the model's layout file; called once per view.
    void setKeyboardName(const QString &model);
    // Reads "KeyInfo_<model>.config" (built in, or from "configDir" beside the program when the
    // built-in setting MyselfConfig/userConfig is on) and builds the widgets; a missing or
    // unreadable file builds nothing and announces nothing.
    void loadKeyboardInfo(const QString &model);
    // Builds the widgets from a layout already read (the layout reader's result).
    void buildFromLayout(const keyboardLayoutInfo &layout);
    // The form the device page uses; the key count has no effect.
    void setKeyboardName(const QString &model, int keyCount);
    // Handed on to every key tip; the store is kept, not owned.
    void setXmlInfo(const char *profileFilePath, const char *macroFilePath, xmlInterface *xml);
    void setProfileIndex(int index);
    void setKeyNameMap(const QMap<int, QString> &names);

    // The lighting tab: no tips, and clicks pick keys only in the custom-light mode.
    void setLightPageStatus(bool on);
    // Per-key colouring: shows the drag overlay; leaving it clears every pick.
    void setCustomLightMode(bool on);
    void setKeysDrawStatus(bool currentKeySelected, bool drawStatus);
    void clearCurrentKey();
    void hideKeyTips();
    // Shows the real side LEDs or hides them all; nothing on a model without side LEDs.
    void setSideLightShow(bool show);
    void clearSelectKeys();
    // Colours the picked keys at alpha 180 and reports it; nothing when no key is picked.
    void setSelectKeysColor(int r, int g, int b);
    void clearAllKeyLightColor();
    void setColorBuildUp(const QList<double> &positions, const QList<QColor> &colours);
    void updateTheme();

    QMap<int, keyboardButCustom *> getKeyButtonMap() const;
    // Key code -> the key's place (column, row) in the key grid.
    QMap<int, QPoint> getKeyPositions() const;
    QList<keyboardButCustom *> getSelectedKeyList() const;
    QList<sideLightButtonCustom *> getSideLightButtonList() const;
    bool getSideLightHave() const { return m_sideLightHave; }
    bool getSupportOnboard() const { return m_supportOnboard; }

    // For the device page and tests: the open tip bubble, if any.
    ArrowWidget *currentKeyTip() const;
    dragShowArea *dragArea() const { return m_dragArea; }

Q_SIGNALS:
    // The layout was read and every widget built (before the keys get their theme colours).
    void sigKeyboardAlreadyLoad();
    void sigKeyboardClicked(int keyDec, QString keyCharacter);
    void sigUpdateCustomLight();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private Q_SLOTS:
    void onKeyButtonClicked();
    void onCustomButMouseEnter();
    void onCustomButMouseLeave();
    void onDragArea(int startX, int startY, int endX, int endY);
    void onDragAreaMousePress();

private:
    void addSideLight(int posX, int posY, int width, int height, int index, int validStatus, int drawRounded);
    void forgetKey(QObject *key);
    void applyKeyColors();
    void closeKeyTip();
    template <typename Fn> void forEachGridKey(Fn fn) const;

    QFrame *m_frame = nullptr;
    buildUpColorShowArea *m_buildUpArea = nullptr;
    dragShowArea *m_dragArea = nullptr;

    QMap<int, keyboardButCustom *> m_keyMap;
    QList<sideLightButtonCustom *> m_sideLights;
    QList<keyboardButCustom *> m_pickedKeys;
    QList<keyboardButCustom *> m_markedKeys;
    keyboardButCustom *m_currentKey = nullptr;
    QPointer<ArrowWidget> m_keyTip;

    bool m_sideLightHave = false;
    bool m_supportOnboard = false;
    bool m_specialEnterKey = false;
    bool m_lightPage = false;
    bool m_customLightMode = false;
    QString m_model;
    QString m_fontFamily;
    // The tip's text colours, readable on the theme's bubble.
    QString m_tipText;
    QString m_tipAccent;

    QByteArray m_profileFilePath;
    QByteArray m_macroFilePath;
    xmlInterface *m_xml = nullptr;
    int m_profileIndex = 1;
    QMap<int, QString> m_keyNames;
};
