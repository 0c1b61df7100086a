// The picture of the opened keyboard model, under the keys of the keyboard view.
#pragma once

#include <QWidget>

class QFrame;

class keyboardImagePage : public QWidget
{
    Q_OBJECT
public:
    explicit keyboardImagePage(QWidget *parent = nullptr);

    // Shows "images/hidImages/Keyboard_<model>.png" beside the executable, stretched over the
    // page less its 10-pixel margins. A missing picture leaves the frame empty.
    void setKeyboardImage(const QString &model);
    // The form the device page uses; the key count has no effect.
    void setKeyboardImage(const QString &model, int keyCount);

    static QString keyboardImagePath(const QString &model);

private:
    QFrame *m_frame = nullptr;
};
