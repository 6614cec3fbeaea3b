#include "main/Main.h"
#include "main/WallClock.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // The strip places itself on the screen and stays above other windows, which only X11
    // lets a program do; under Wayland it runs through XWayland unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vandrelix Timer"));
    // A tool window does not count as the last window, so a closing message box could end
    // the program; only unloading Main does.
    QApplication::setQuitOnLastWindowClosed(false);

    SystemClock clock;
    Main form(clock);
    form.Form_Load();
    form.show();
    return app.exec();
}
