#include "main/Main.h"
#include "main/WallClock.h"

#include <QApplication>

int main(int argc, char* argv[]) {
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
