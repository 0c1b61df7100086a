// A 145 x 145 frame showing one QR-code picture, the content of a home page bubble.
#pragma once

#include <QWidget>

class QFrame;

class QRcodeShowTool : public QWidget
{
    Q_OBJECT
public:
    explicit QRcodeShowTool(QWidget *parent = nullptr);

    // A missing picture leaves the frame empty.
    void setImage(const QString &path);

private:
    QFrame *m_frame;
};
