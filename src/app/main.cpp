#include <QApplication>
#include <QTimer>

#include "app/form1.h"
#include "platform/qt_platform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Ostravelin");
    platform::QtPlatform platform;
    Form1 window(platform);
    platform.SetParent(&window);
    window.show();
    // The Load event runs inside the event loop, so the start-up animation can yield to it.
    QTimer::singleShot(0, &window, [&window] { window.Load(); });
    return QApplication::exec();
}
