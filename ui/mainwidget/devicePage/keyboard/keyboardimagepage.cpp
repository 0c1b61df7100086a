// The picture of the opened keyboard model.
#include "ui/mainwidget/devicePage/keyboard/keyboardimagepage.h"
#include "data/modelname.h"
#include "ui/widgets/stylesheeturl.h"

#include "ui/mainwidget/devicePage/keyboard/keyboardviewrules.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>

namespace {

// The same margin on all four sides, so the picture covers the page less 10 pixels at each edge.
constexpr int kMargin = 10;
// Draws a 1-pixel red border around the page and the frame. The background line sits inside a CSS
// comment and has no effect.
const char kPageStyle[] = "QWidget#keyboardImagePage{\n\tborder: 1px solid rgb(255, 0, 0);\n"
                          "\t/*background-color: rgb(43, 186, 43);*/\n}\n\n"
                          "QFrame#frame{\n\tborder: 1px solid rgb(255, 0, 0);\n}";

} // namespace

keyboardImagePage::keyboardImagePage(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("keyboardImagePage"));
    resize(588, 315);
    setWindowTitle(QStringLiteral("Form"));
    // The selectors match on object names, so the names "keyboardImagePage" and "frame" must stay
    // as set here.
    setStyleSheet(QLatin1String(kPageStyle));

    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);

    // The picture becomes this frame's border-image, which stretches it over the whole frame
    // whatever the image's own size.
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setFrameShape(QFrame::NoFrame);
    m_frame->setFrameShadow(QFrame::Raised);
    auto *frameLayout = new QHBoxLayout(m_frame);
    frameLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
}

QString keyboardImagePage::keyboardImagePath(const QString &model)
{
    // Example: model "ABC" gives <application folder>/images/hidImages/Keyboard_ABC.png.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/images/hidImages/Keyboard_") + model
        + QStringLiteral(".png");
}

void keyboardImagePage::setKeyboardImage(const QString &model)
{
    // The model comes from the device; a name that would leave the picture folder shows nothing.
    if (!vuq::isPlainModelName(model)) {
        m_frame->setStyleSheet(QString());
        return;
    }
    // Each call replaces the frame's whole style sheet, so the previous picture goes whether or
    // not the new one exists.
    m_frame->setStyleSheet(
        QStringLiteral("QFrame#frame{border-image: %1;}").arg(vuq::styleSheetUrl(keyboardImagePath(model))));
}

void keyboardImagePage::setKeyboardImage(const QString &model, int)
{
    setKeyboardImage(model);
}
