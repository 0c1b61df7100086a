// Program entry point.
#include <QApplication>
#include <QIcon>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("VuqGamingKeyboard"));
    window.setWindowTitle(QStringLiteral("VuqGamingKeyboard"));
    window.setWindowIcon(QIcon(QStringLiteral(":/images/appIcon.png")));
    window.resize(1280, 800);
    window.show();
    return app.exec();
}
